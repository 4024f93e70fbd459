// The one registry of game state: the login's drop takes the per-login single instances and keeps
// those of the whole run; a reset takes every instance, every kept object and every registration.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/CsvManager.h"
#include "data/GameState.h"
#include "data/KeptInstance.h"
#include "data/Seam.h"
#include "data/SingleInstance.h"
#include "data/SubUtill.h"
#include "engine/EngineFixture.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/core/Config.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/io/Device.h"
#include "engine/io/Settings.h"
#include "engine/ui/UiTemplates.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

namespace {

// Counts destructor runs of PerLoginHolder, which shows that an instance was really destroyed and
// not just hidden from the lookup.
int g_dropped = 0;

// Declares no kLife and is dropped at login, so per login is the life a class gets unless it says
// otherwise.
class PerLoginHolder : public SingleInstance<PerLoginHolder> {
public:
    ~PerLoginHolder() { ++g_dropped; }
    int value = 0;

private:
    // The constructor is private, so the base needs friendship to build the one instance.
    friend class SingleInstance<PerLoginHolder>;
    PerLoginHolder() = default;
};

class RunHolder : public SingleInstance<RunHolder> {
public:
    // This constant is what makes the instance survive DropLoginState; a full Reset still takes
    // it.
    static constexpr GameState::Life kLife = GameState::Life::Run;
    int value = 0;

private:
    friend class SingleInstance<RunHolder>;
    RunHolder() = default;
};

class KeptService : public KeptInstance<KeptService> {
public:
    // The name of the game object that carries the service, under which GameObject::Find is asked
    // for it after a reset.
    static constexpr std::string_view kObjectName = "KeptService";
};


class GameStateTest : public enginetest::EngineFixture {};

TEST_F(GameStateTest, TheLoginDropsPerLoginInstancesAndKeepsThoseOfTheRun) {
    GameState::Reset();
    // Zeroed after the reset, because the reset may itself destroy a holder left by an earlier
    // test and raise the count.
    g_dropped = 0;
    PerLoginHolder::GetInst().value = 5;
    RunHolder::GetInst().value = 6;
    KeptService* kept = KeptService::Instance();
    // The kept service exists by now but isn't listed: LiveInstances names the SingleInstance
    // classes alone.
    EXPECT_EQ(GameState::LiveInstances(), (std::vector<std::string>{"PerLoginHolder", "RunHolder"}));

    GameState::DropLoginState();
    EXPECT_EQ(g_dropped, 1);
    EXPECT_EQ(GameState::LiveInstances(), std::vector<std::string>{"RunHolder"});
    // Existing looks without building. It has to be asked before the GetInst below, which makes a
    // new instance.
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
    // Without this check the null reader after the reset would prove nothing, as the registration
    // might not have been taken.
    ASSERT_NE(CsvManager::FindReader("global"), nullptr);

    GameState::Reset();
    EXPECT_TRUE(GameState::LiveInstances().empty());
    EXPECT_EQ(RunHolder::Existing(), nullptr);
    EXPECT_EQ(KeptService::Existing(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("KeptService"), nullptr);
    EXPECT_EQ(CsvManager::FindReader("global"), nullptr);
}

// Each piece of process-wide state planted, then one reset: every piece is as in a fresh process.
TEST_F(GameStateTest, AResetTakesEveryPieceOfEngineStateBackToAFreshProcess) {
    TempFolder dir;
    // Set before the reset, so that the settings opened afterwards are default.json in this folder
    // and not a file of the machine.
    const ScopedEnv defaultSettings("DUSKHOLLOW_SETTINGS", (dir / "default.json").c_str());
    GameState::Reset();
    // Read after the reset and before anything is planted, so it is the language that a later
    // reset has to bring back.
    const std::string language = engine::Device::SystemLanguage();
    const auto draws = [] {
        std::vector<int> out;
        for (int i = 0; i < 8; ++i) out.push_back(engine::Random::Range(0, 1 << 30));
        return out;
    };
    engine::Random::Seed(7);
    // The reference sequence for seed 7. Eight draws from so wide a range won't match it by
    // chance, so equal draws mean that the planted seed is still in force.
    const std::vector<int> seven = draws();
    // Parses a template with a single component of the given type and tells whether that worked;
    // an unknown type or a failing builder gives null.
    const auto builds = [](const char* type) {
        std::string error;
        return engine::UiTemplates::Parse(std::string(R"({"name":"t","components":[{"type":")") + type + "\"}]}",
                                          "planted", &error) != nullptr;
    };
    // Null when the current output is of another kind, which the audio check then counts as not
    // fresh.
    const auto recording = [] { return dynamic_cast<engine::RecordingAudio*>(&engine::Audio::Output()); };

    struct Piece {
        const char* name;
        std::function<void()> plant;
        // Has to be false once plant has run and true after the reset, so a check that can't
        // notice its own plant is caught.
        std::function<bool()> fresh;
    };
    const std::vector<Piece> pieces{
        {"stored settings",
         [&] {
             engine::Settings::Open(dir / "planted.json");
             engine::Settings::SetInt("planted", 3);
         },
         [&] {
             // The last condition also demands that the reset leaves the planted value unwritten:
             // planted.json must not appear on disk.
             return engine::Settings::Path() == dir / "default.json" && !engine::Settings::HasKey("planted") &&
                    !std::filesystem::exists(dir / "planted.json");
         }},
        {"config", [] { engine::Config::Set("planted", "1"); }, [] { return engine::Config::Get("planted", "") == ""; }},
        {"device overrides",
         [] {
             engine::Device::SetSystemLanguage("Planted");
             engine::Device::SetNetworkReachable(false);
         },
         [&] { return engine::Device::SystemLanguage() == language && engine::Device::IsNetworkReachable(); }},
        {"wall clock", [] { engine::WallClock::SetFake(5000); }, [] { return !engine::WallClock::IsFake(); }},
        {"random source", [] { engine::Random::Seed(7); }, [&] { return draws() != seven; }},
        {"game clock",
         [] {
             engine::Time::SetTimeScale(0.5f);
             // One tick makes the frame count differ from 0, so both halves of the check below
             // have something to undo.
             engine::FrameLoop::Tick(0.02f);
         },
         [] { return engine::Time::FrameCount() == 0 && engine::Time::TimeScale() == 1.0f; }},
        {"screen",
         [] {
             engine::Screen::SetTargetFrameRate(30);
             engine::Screen::SetNeverSleep(true);
             engine::Screen::SetResolution(720, 1280, true);
         },
         [] {
             return engine::Screen::TargetFrameRate() == 60 && !engine::Screen::NeverSleep() &&
                    engine::Screen::Width() == engine::Screen::kDefaultWidth &&
                    engine::Screen::Height() == engine::Screen::kDefaultHeight && !engine::Screen::FullScreen();
         }},
        {"template types",
         [] {
             engine::UiTemplates::Register("Planted", [](engine::GameObject&, const engine::UiTemplateFields&) {});
             // Replaces a type that exists already with a builder that fails, so the reset has to
             // restore "Label" as well as remove "Planted".
             engine::UiTemplates::Register("Label", [](engine::GameObject&, const engine::UiTemplateFields& f) {
                 f.Fail("replaced");
             });
         },
         [&] { return !builds("Planted") && builds("Label"); }},
        {"audio output", [] { engine::Audio::Output().Play("planted", false, 1); },
         [&] { return recording() && recording()->Entries().empty(); }},
        {"server time", [] { SubUtill::m_iServerTimeStamp = 99; }, [] { return SubUtill::m_iServerTimeStamp == 0; }},
        {"unbound seam calls", [] { Seam::Unbound("Planted", "plant"); }, [] { return Seam::UnboundCount() == 0; }},
    };
    // Everything is planted before anything is checked, so a single reset faces all the pieces at
    // once.
    for (const Piece& piece : pieces) piece.plant();
    for (const Piece& piece : pieces) ASSERT_FALSE(piece.fresh()) << piece.name << " was not planted";
    // Without this, the eight draws of the check above would have moved the sequence on. The next
    // draws would then differ from the reference even if the reset left the source alone.
    engine::Random::Seed(7);  // the random piece's plant again, after the checks drew from it

    GameState::Reset();
    for (const Piece& piece : pieces) EXPECT_TRUE(piece.fresh()) << piece.name;
}

TEST_F(GameStateTest, ATableOutsideTheLoadOrderTakesNoParserAndAMissingOneFailsTheLoad) {
    GameState::Reset();
    // GlobalSetting serves here as a parser of the right type; both registrations are refused
    // before it could run.
    CsvManager::RegisterTable("packages", &CsvManager::GlobalSetting);
    CsvManager::RegisterTable("no_such_table", &CsvManager::GlobalSetting);
    EXPECT_EQ(CsvManager::FindReader("packages"), nullptr) << "never read";
    EXPECT_EQ(CsvManager::FindReader("no_such_table"), nullptr);
    // One error for each refused name: a table that exists but is outside the load order, and one
    // that isn't known.
    EXPECT_EQ(Count(engine::LogType::Error), 2);

    const auto fault = CsvManager::GetInst().CsvFileRead();
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->Table(), "language_system");
    // The reset removed the registrations, so the load fails at the first table of its order for
    // want of a parser, and returns the fault instead of throwing it.
    EXPECT_EQ(fault->Reason(), "no parser is registered for the table");
}

}  // namespace
