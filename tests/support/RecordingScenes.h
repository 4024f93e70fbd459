/*
 * Turns calls on scene interfaces into lines of text, so a test can compare the order and
 * arguments of what was called. Each concrete class passes a fixed prefix and a log pointer to a
 * shared base, and its overrides hand their name and arguments to the base's Record, which formats
 * them and appends one line. Recorders given the same log interleave their lines in call order.
 * The login, play, invasion, PvP and driver overrides are written by hand, while the lobby's are
 * generated by macros from the answer lists.
 */
#pragma once
// Scene components that write down every answer handler called on them ("Lobby.UpgradeFloorComplete
// {"id":3}", "Login.LoginFail 5"), one class per scene's answer interface, and a lobby driver that
// writes down what the answer routing asks of the lobby itself. Put them on "SceneController" (the
// PvP controller on "PvPController") to stand for the scenes that are not built yet.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/InvasionSceneAnswers.h"
#include "battle/LobbyBattleAnswers.h"
#include "citizens/CitizenAnswers.h"
#include "battle/PvPControlAnswers.h"
#include "engine/core/Component.h"
#include "explore/LobbyExploreAnswers.h"
#include "explore/PlaySceneAnswers.h"
#include "items/ItemAnswers.h"
#include "items/RewardAnswers.h"
#include "lobby/LobbyAnswerHost.h"
#include "lobby/LobbyEventAnswers.h"
#include "lobby/LobbyFloorAnswers.h"
#include "lobby/LobbyMenuAnswers.h"
#include "platform/JsonWriter.h"
#include "services/AccountAnswers.h"
#include "services/MissionAnswers.h"
#include "services/SidePanelAnswers.h"
#include "shell/LoginSceneAnswers.h"
#include "shell/SceneDialogHost.h"
#include "shell/WebServer.h"

namespace recording {

// Holds the prefix and the formatting, so a derived class needs no state of its own. Clone gives
// null, so a recorder can't be duplicated along with its object.
class Recorder : public engine::Component {
public:
    // The log is borrowed and is used without a null check, so it must be a real vector that
    // outlives the component.
    Recorder(std::string scene, std::vector<std::string>* log) : m_scene(std::move(scene)), m_log(log) {}
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

protected:
    // The fold over the comma operator runs left to right, so arguments appear in call order, each
    // after one space. With the prefix "Play", Record("MarketBuyComplete", 7, true) gives
    // "Play.MarketBuyComplete 7 true"; with no arguments the line ends at the name.
    template <class... Args>
    void Record(const char* name, const Args&... args) {
        std::string line = m_scene + "." + name;
        ((line += " " + Text(args)), ...);
        m_log->push_back(line);
    }

private:
    // The Text overload is picked by the argument's static type. A scoped enum matches none and
    // has to be cast first, and a 64-bit integer is ambiguous between this overload and the bool
    // one.
    static std::string Text(std::int32_t value) { return std::to_string(value); }
    // A string literal passed to Record would land here and be written as "true", because pointer
    // to bool beats the conversion to std::string. Pass a std::string instead.
    static std::string Text(bool value) { return value ? "true" : "false"; }
    // Written raw, without quotes or escapes, so a text with spaces can't be told apart from
    // several arguments.
    static std::string Text(const std::string& value) { return value; }
    static std::string Text(const platform::JsonMap& value) {
        return platform::JsonWriter::Write(platform::JsonValue(value));
    }
    static std::string Text(const platform::JsonList& value) {
        return platform::JsonWriter::Write(platform::JsonValue(value));
    }
    // This type formats itself, so its text doesn't go through JsonWriter as the map and list
    // above do.
    static std::string Text(const TovikJson::JsonObjectCollection& value) { return value.ToString(); }

    std::string m_scene;
    std::vector<std::string>* m_log;
};

class RecordingLogin : public Recorder, public LoginSceneAnswers {
public:
    explicit RecordingLogin(std::vector<std::string>* log) : Recorder("Login", log) {}
    void GetAssetBundleVerComplete() override { Record("GetAssetBundleVerComplete"); }
    void GetAssetBundleVerFail(std::int32_t failType) override { Record("GetAssetBundleVerFail", failType); }
    void LoginComplete() override { Record("LoginComplete"); }
    void LoginFail(std::int32_t failType) override { Record("LoginFail", failType); }
    void RegistComplete() override { Record("RegistComplete"); }
    void RegistFail(std::int32_t failType) override { Record("RegistFail", failType); }
    void SetNationCodeComplete() override { Record("SetNationCodeComplete"); }
    void SetNationCodeFail(std::int32_t failType) override { Record("SetNationCodeFail", failType); }
};

// Each handler of the lobby's answer groups writes down its name and arguments.
#define RECORDING_DONE(name) void name() override { Record(#name); }
#define RECORDING_BODY(name) void name(const platform::JsonMap& request) override { Record(#name, request); }
// The answer's data is written before the request it answers.
#define RECORDING_RETBODY(name) \
    void name(const TovikJson::JsonObjectCollection& data, const platform::JsonMap& request) override { \
        Record(#name, data, request); \
    }
#define RECORDING_FLAG(name) void name(bool value) override { Record(#name, value); }
#define RECORDING_INT(name) void name(std::int32_t value) override { Record(#name, value); }
#define RECORDING_ITEMS(name) void name(const platform::JsonList& items) override { Record(#name, items); }
// The mixed-case names exist for token pasting: they match the kind column of the answer lists and
// forward to the macros above.
#define RECORDING_Done(name) RECORDING_DONE(name)
#define RECORDING_Body(name) RECORDING_BODY(name)
#define RECORDING_RetBody(name) RECORDING_RETBODY(name)
#define RECORDING_Flag(name) RECORDING_FLAG(name)
#define RECORDING_Int(name) RECORDING_INT(name)
#define RECORDING_Items(name) RECORDING_ITEMS(name)
// An answer of this kind has no success handler, so nothing is generated for it.
#define RECORDING_None(name)
#define RECORDING_FAIL_Fail(name) void name(std::int32_t failType) override { Record(#name, failType); }
#define RECORDING_FAIL_FailBody(name) \
    void name(std::int32_t failType, const platform::JsonMap& request) override { Record(#name, failType, request); }
#define RECORDING_FAIL_NoFail(name)
// Takes one row of an answer list and ignores its path and key. A row with kind Int, success A,
// failKind Fail and fail B becomes A(std::int32_t) and B(std::int32_t), each recording its own
// name. A kind without a matching macro doesn't compile.
#define RECORDING_ANSWER(path, kind, key, success, failKind, fail) RECORDING_##kind(success) RECORDING_FAIL_##failKind(fail)

// Every lobby answer group at once.
#define RECORDING_LOBBY_GROUPS(X) \
    X(LobbyFloorAnswers, DH_LOBBY_FLOOR_ANSWERS) \
    X(LobbyMenuAnswers, DH_LOBBY_MENU_ANSWERS) \
    X(LobbyEventAnswers, DH_LOBBY_EVENT_ANSWERS) \
    X(LobbyExploreAnswers, DH_LOBBY_EXPLORE_ANSWERS) \
    X(CitizenAnswers, DH_CITIZEN_ANSWERS) \
    X(ItemAnswers, DH_ITEM_ANSWERS) \
    X(RewardAnswers, DH_REWARD_ANSWERS) \
    X(LobbyBattleAnswers, DH_LOBBY_BATTLE_ANSWERS) \
    X(SidePanelAnswers, DH_SIDE_PANEL_ANSWERS) \
    X(AccountAnswers, DH_ACCOUNT_ANSWERS) \
    X(MissionAnswers, DH_MISSION_ANSWERS)

// The leading comma continues a base list, so another base has to stand before the first group.
#define RECORDING_BASE(group, list) , public group
#define RECORDING_METHODS(group, list) list(RECORDING_ANSWER)

// The group list is expanded twice, first into base classes and then into overrides, so a new row
// in an answer list is recorded without an edit here, while a new group needs its own X line. Two
// rows giving the same handler name and parameters would define it twice and fail to compile.
class RecordingLobby : public Recorder RECORDING_LOBBY_GROUPS(RECORDING_BASE) {
public:
    explicit RecordingLobby(std::vector<std::string>* log) : Recorder("Lobby", log) {}
    RECORDING_LOBBY_GROUPS(RECORDING_METHODS)
};

class RecordingPlay : public Recorder, public PlaySceneAnswers {
public:
    explicit RecordingPlay(std::vector<std::string>* log) : Recorder("Play", log) {}
    void ExploreExitComplete(bool isDropout) override { Record("ExploreExitComplete", isDropout); }
    void ExploreExitFail(std::int32_t failType) override { Record("ExploreExitFail", failType); }
    void ExploreResurrectionComplete() override { Record("ExploreResurrectionComplete"); }
    void ExploreResurrectionFail(std::int32_t failType) override { Record("ExploreResurrectionFail", failType); }
    void MarketBuyComplete(std::int32_t id, bool isInAppPaid) override { Record("MarketBuyComplete", id, isInAppPaid); }
    // Writes the failure number first, then the request as JSON.
    void MarketBuyFail(std::int32_t failType, const platform::JsonMap& request) override {
        Record("MarketBuyFail", failType, request);
    }
    void ClearTutorialComplete() override { Record("ClearTutorialComplete"); }
    void ClearTutorialFail(std::int32_t failType) override { Record("ClearTutorialFail", failType); }
};

class RecordingInvasion : public Recorder, public InvasionSceneAnswers {
public:
    explicit RecordingInvasion(std::vector<std::string>* log) : Recorder("Invasion", log) {}
    void InvasionEndComplete() override { Record("InvasionEndComplete"); }
    void InvasionEndFail(std::int32_t failType) override { Record("InvasionEndFail", failType); }
};

class RecordingPvP : public Recorder, public PvPControlAnswers {
public:
    explicit RecordingPvP(std::vector<std::string>* log) : Recorder("PvP", log) {}
    void PvPMatchingComplete() override { Record("PvPMatchingComplete"); }
    void PvPMatchingFail(std::int32_t failType) override { Record("PvPMatchingFail", failType); }
    void PvPAttackComplete() override { Record("PvPAttackComplete"); }
    void PvPBattleEndComplete(bool isWin) override { Record("PvPBattleEndComplete", isWin); }
};

// The lobby's driver: its dialogs (the OK dialog's text and state), the refreshes the answers ask
// of it and the guide alarm.
class RecordingLobbyDriver : public Recorder,
                             public SceneDialogHost,
                             public LobbyAnswerHost,
                             public WebServer::LobbyHost,
                             public WebServer::GuideAlarmHost {
public:
    // The prefix differs from RecordingLobby's "Lobby", so both can share a log and stay
    // distinguishable.
    explicit RecordingLobbyDriver(std::vector<std::string>* log) : Recorder("Driver", log) {}
    Scene DialogScene() const override { return Scene::Lobby; }
    // Loading panels leave no line, so they don't show up between the recorded calls.
    void OpenLoadingPanel(const std::string&) override {}
    void CloseLoadingPanel() override {}
    // The state is a scoped enum in the log's terms: it is cast so that it is written as its
    // number after the text.
    void OpenOkPanel(const std::string& text, UI_Ok::State state) override {
        Record("OpenOkPanel", text, static_cast<std::int32_t>(state));
    }
    // Not recorded either: a test can't see from the log that this dialog was asked for, and the
    // data handed over is dropped.
    void OpenOkCancelPanel(const std::string&, UI_OkCancel::State, bool, Data) override {}
    void ParseUpdateExpAll(const TovikJson::JsonObjectCollection& data, const platform::JsonMap& request) override {
        Record("ParseUpdateExpAll", data, request);
    }
    // The recorded name keeps the interface's spelling, so expected lines must use it too.
    void RefershCollectionEventPanel() override { Record("RefershCollectionEventPanel"); }
    void StorageCountUpdate() override { Record("StorageCountUpdate"); }
    void GuideStepClearCheck() override { Record("GuideStepClearCheck"); }
};

}  // namespace recording
