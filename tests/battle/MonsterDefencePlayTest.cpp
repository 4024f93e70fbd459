// Monster defence's start, end and give-up question in the lobby: the game's flag, the lobby parts
// hidden while it runs, and the give-up dialog over a paused game.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/LobbyMonsterDefence.h"
#include "data/LanguageManager.h"
#include "engine/core/Time.h"
#include "engine/io/Device.h"
#include "model/MonsterDefenceLobby.h"
#include "model/MonsterDefenceManager.h"
#include "shell/DialogActions.h"
#include "support/RequestFixture.h"

namespace {

class RecordingLobby : public engine::Component, public MonsterDefenceLobby {
public:
    void SetActiveInGameUI(bool active) override { calls.push_back(std::string("in-game UI ") + (active ? "on" : "off")); }
    void SetActiveGateObject(bool active) override { calls.push_back(std::string("gate ") + (active ? "on" : "off")); }
    void OpenGiveUpDialog() override { calls.push_back("give up?"); }
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }
    std::vector<std::string> calls;
};

class MonsterDefencePlayTest : public requesttest::RequestFixture {
protected:
    static MonsterDefenceManager& Defence() { return *MonsterDefenceManager::Instance(); }
};

}  // namespace

TEST_F(MonsterDefencePlayTest, TheGameHidesTheLobbyPartsWhileItRuns) {
    auto* lobby = scene->Owner()->AddComponent<RecordingLobby>();
    Defence().StartMonsterDefence();
    EXPECT_TRUE(Defence().isPlaying);
    Defence().EndMonsterDefence();
    EXPECT_FALSE(Defence().isPlaying);
    EXPECT_EQ(lobby->calls, (std::vector<std::string>{"in-game UI off", "gate off", "in-game UI on", "gate on"}));
}

TEST_F(MonsterDefencePlayTest, GivingUpPausesTheGameAndAsksOnTheLobbysDialogs) {
    engine::Device::SetSystemLanguage("Korean");
    LanguageManager::GetInst().SetLanguageText("Korean", "MONSTER_DEFENCE_GIVE_UP", "Give up?");
    scene->Owner()->AddComponent<LobbyMonsterDefence>();
    Defence().OpenGiveUpPopup();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(scene->dialogs, std::vector<std::string>{"okcancel 47: Give up?"});
    DialogActions::Run(UI_OkCancel::State::MonsterDefenceGiveUp, DialogActions::Button::Cancel, nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << "Cancel plays on";
}
