// The one registry of game state: the login's drop takes the per-login single instances and keeps
// those of the whole run; a reset takes every instance, every kept object and every registration.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CsvManager.h"
#include "data/GameState.h"
#include "data/KeptInstance.h"
#include "data/SingleInstance.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"

namespace {

int g_dropped = 0;

class PerLoginHolder : public SingleInstance<PerLoginHolder> {
public:
    ~PerLoginHolder() { ++g_dropped; }
    int value = 0;

private:
    friend class SingleInstance<PerLoginHolder>;
    PerLoginHolder() = default;
};

class RunHolder : public SingleInstance<RunHolder> {
public:
    static constexpr GameState::Life kLife = GameState::Life::Run;
    int value = 0;

private:
    friend class SingleInstance<RunHolder>;
    RunHolder() = default;
};

class KeptService : public KeptInstance<KeptService> {
public:
    static constexpr std::string_view kObjectName = "KeptService";
};


class GameStateTest : public enginetest::EngineFixture {
protected:
    void TearDown() override {
        GameState::Reset();
        EngineFixture::TearDown();
    }
};

TEST_F(GameStateTest, TheLoginDropsPerLoginInstancesAndKeepsThoseOfTheRun) {
    GameState::Reset();
    g_dropped = 0;
    PerLoginHolder::GetInst().value = 5;
    RunHolder::GetInst().value = 6;
    KeptService* kept = KeptService::Instance();
    EXPECT_EQ(GameState::LiveInstances(), (std::vector<std::string>{"PerLoginHolder", "RunHolder"}));

    GameState::DropLoginState();
    EXPECT_EQ(g_dropped, 1);
    EXPECT_EQ(GameState::LiveInstances(), std::vector<std::string>{"RunHolder"});
    EXPECT_EQ(PerLoginHolder::Existing(), nullptr);
    EXPECT_EQ(PerLoginHolder::GetInst().value, 0) << "the next use builds a new one";
    EXPECT_EQ(RunHolder::GetInst().value, 6);
    EXPECT_EQ(KeptService::Existing(), kept) << "service objects outlive the login";
}

TEST_F(GameStateTest, AResetDropsEveryInstanceKeptObjectAndRegistration) {
    PerLoginHolder::GetInst();
    RunHolder::GetInst().value = 6;
    KeptService::Instance();
    CsvManager::RegisterTable("global", &CsvManager::GlobalSetting);
    ASSERT_NE(CsvManager::FindReader("global"), nullptr);

    GameState::Reset();
    EXPECT_TRUE(GameState::LiveInstances().empty());
    EXPECT_EQ(RunHolder::Existing(), nullptr);
    EXPECT_EQ(KeptService::Existing(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("KeptService"), nullptr);
    EXPECT_EQ(CsvManager::FindReader("global"), nullptr);
}

TEST_F(GameStateTest, ATableOutsideTheLoadOrderTakesNoParserAndAMissingOneFailsTheLoad) {
    GameState::Reset();
    CsvManager::RegisterTable("packages", &CsvManager::GlobalSetting);
    CsvManager::RegisterTable("no_such_table", &CsvManager::GlobalSetting);
    EXPECT_EQ(CsvManager::FindReader("packages"), nullptr) << "never read";
    EXPECT_EQ(CsvManager::FindReader("no_such_table"), nullptr);
    EXPECT_EQ(Count(engine::LogType::Error), 2);

    const auto fault = CsvManager::GetInst().CsvFileRead();
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->Table(), "language_system");
    EXPECT_EQ(fault->Reason(), "no parser is registered for the table");
}

}  // namespace
