// Monster defence's start, stop, end and give-up question in the lobby: the game's flag, the lobby
// parts hidden while it runs and back at its end, and the give-up dialog over a paused game.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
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

// Stands in for the lobby and writes down each call as text, so one vector comparison checks which
// parts were switched, which way and in what order. The first test drives the manager through
// start, stop and end against this recorder. The second puts the real LobbyMonsterDefence on the
// scene instead and follows the give-up question by the time scale and the dialog log.
class RecordingLobby : public engine::Component, public MonsterDefenceLobby {
public:
    void SetActiveUI(bool active) override { Call("menus", active); }
    void SetActiveInGameUI(bool active) override { Call("in-game UI", active); }
    void SetActiveWorkShop(bool active) override { Call("workshop", active); }
    void SetActiveGateObject(bool active) override { Call("gate", active); }
    void SetActiveMonsterDefenceGiveUp(bool active) override { Call("give-up button", active); }
    void MoveCameraToGate() override { calls.push_back("camera"); }
    void HideMonsterDefencePanel() override { calls.push_back("panel off"); }
    void StartRun() override { calls.push_back("run"); }
    void StopRun() override { calls.push_back("stop"); }
    void RemoveMonsters() override { calls.push_back("monsters removed"); }
    void OpenGiveUpDialog() override { calls.push_back("give up?"); }
    // Turns a switch into one line, so "gate" with false is logged as "gate off".
    void Call(const std::string& what, bool on) { calls.push_back(what + (on ? " on" : " off")); }
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }
    std::vector<std::string> calls;
};

class MonsterDefencePlayTest : public requesttest::RequestFixture {
protected:
    static MonsterDefenceManager& Defence() { return *MonsterDefenceManager::Instance(); }
};

}  // namespace

TEST_F(MonsterDefencePlayTest, TheGameHidesTheLobbyPartsWhileItRunsAndTheExitBringsThemBack) {
    // Added before the start, so that the manager has a lobby to call when the game begins.
    auto* lobby = scene->Owner()->AddComponent<RecordingLobby>();
    Defence().StartMonsterDefence();
    EXPECT_TRUE(Defence().isPlaying);
    // The exchange empties the log while handing it over, so the comparison at the end sees only
    // the calls made after the start.
    EXPECT_EQ(std::exchange(lobby->calls, {}), (std::vector<std::string>{"menus off", "in-game UI off", "workshop off", "gate off",
                                                                         "give-up button on", "camera", "panel off", "run"}));
    // Stopping and ending are separate steps: the flag stays true after this one and falls only
    // with EndMonsterDefence.
    Defence().StopAllUpdate();
    EXPECT_TRUE(Defence().isPlaying) << "the banner shows: over, not yet ended";
    Defence().EndMonsterDefence();
    EXPECT_FALSE(Defence().isPlaying);
    // The monsters are gone before the menus return, and the four parts come back in the order
    // they were hidden.
    EXPECT_EQ(lobby->calls, (std::vector<std::string>{"stop", "monsters removed", "menus on", "in-game UI on", "workshop on", "gate on"}));
}

TEST_F(MonsterDefencePlayTest, GivingUpPausesTheGameAndAsksOnTheLobbysDialogs) {
    // The language and its text are set before the popup opens, because the dialog's expected line
    // ends with this very text.
    engine::Device::SetSystemLanguage("Korean");
    LanguageManager::GetInst().SetLanguageText("Korean", "MONSTER_DEFENCE_GIVE_UP", "Give up?");
    scene->Owner()->AddComponent<LobbyMonsterDefence>();
    Defence().OpenGiveUpPopup();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(scene->dialogs, std::vector<std::string>{"okcancel 47: Give up?"});
    // Runs the button's action directly by its state, without a tap. The scale was 0 just before,
    // so 1 can only come from this action.
    DialogActions::Run(UI_OkCancel::State::MonsterDefenceGiveUp, DialogActions::Button::Cancel, nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << "Cancel plays on";
}
