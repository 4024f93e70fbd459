// The citizen requests over the local server with lasting accounts: a guest's shelter with
// citizens at home, waiting outside and carried home, the client in its lobby; each request's
// exact body, what the server's account store makes of it, and what the answer does to the
// client's state, the sheet and the figures, refusals included.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "citizens/BanishPointOpener.h"
#include "citizens/LobbyCitizenList.h"
#include "citizens/LobbyBanishPoint.h"
#include "citizens/LobbyCitizenLists.h"
#include "citizens/LobbyCitizenSheet.h"
#include "citizens/LobbyScene_CitizenInfoPanel.h"
#include "data/LanguageManager.h"
#include "data/SampleBundleFixture.h"
#include "data/SceneController.h"
#include "engine/core/Config.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WallClock.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRoot.h"
#include "lobby/LobbyDialogs.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "model/InventoryManager.h"
#include "model/PlayerManager.h"
#include "platform/JsonReader.h"
#include "platform/Services.h"
#include "model/RoomManager.h"
#include "model/SceneTransManager.h"
#include "shell/DialogActions.h"
#include "shell/UI_BanishOkCancel.h"
#include "shell/UI_FeedbackPanel.h"
#include "shell/WebServer.h"
#include "stubserver/StoredAccount.h"
#include "stubserver/StubGameServer.h"
#include "support/FramesUntil.h"
#include "support/StoredAccounts.h"
#include "support/TempFolder.h"
#include "tools/LoopbackAsk.h"

namespace {

using Json = nlohmann::ordered_json;
using Sheet = LobbyScene_CitizenInfoPanel;
using State = Sheet::PanelState;
using Own = CharacterManager::CharacterOwn;
using stubserver::StoredAccount;

// The citizen and mutant lists and the banish point panel as the answers tell them, written down.
class ListsRecorder : public engine::Cloneable<ListsRecorder>, public LobbyCitizenLists, public BanishPointOpener {
public:
    // Reports success for any serial, so the code that handles an answer goes on as if a row had
    // gone.
    bool RemoveCitizenRow(std::int32_t srl) override { return Note("RemoveCitizenRow " + std::to_string(srl)); }
    // Answers yes without a note, so this question does not turn up among the recorded calls.
    bool HasCitizenRows() const override { return true; }
    void UpdateCitizenCell(std::int32_t srl) override { Note("UpdateCitizenCell " + std::to_string(srl)); }
    void SetCitizenWaitCount() override { Note("SetCitizenWaitCount"); }
    // The panel's state is kept as its number, which is how the tests tell the kinds of banish
    // apart.
    void OpenBanishPointPanel(State state) override { Note("OpenBanishPointPanel " + std::to_string(static_cast<int>(state))); }
    // Hands over the calls and leaves the record empty, so each check sees what came after the
    // check before it, in order.
    std::vector<std::string> Took() { return std::exchange(calls, {}); }

private:
    // Returns true for the sake of RemoveCitizenRow, which passes it on; the other methods drop
    // it.
    bool Note(std::string call) {
        calls.push_back(std::move(call));
        return true;
    }
    std::vector<std::string> calls;
};
// 205 is made by MakeShelter as a copy of 201, so that two citizens wait and the last one can be
// told from the one before.
constexpr std::int32_t kHome = 101, kWished = 102, kWaiting = 201, kWaitingToo = 205, kMutant = 202;

// Runs the client against a server on the same machine, so each fact exists twice: in the server's
// store, read with Stored(), and in the client's own objects, read with Citizen() and
// PlayerManager. Most tests do one action, take its request from Sent() and then compare both
// sides. The tables behind the prices come from the server's side.
class CitizenRequestsTest : public SampleBundleFixture {
protected:
    // The order matters. The accounts are installed before the server starts, the shelter is
    // filled before the client logs in so that the login answer brings it, and the lobby is built
    // from what that login left in PlayerManager. The requests are cleared last, so a test does
    // not see those of the set-up.
    void SetUp() override {
        SampleBundleFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadAll());
        engine::Config::Clear();
        // UiRoot gets a plain pointer while the fixture owns the renderer, so TearDown has to take
        // the pointer back.
        m_renderer = std::make_unique<engine::HeadlessRenderer>(1080, 1920);
        engine::UiRoot::SetRenderer(m_renderer.get());
        ASSERT_TRUE(m_accounts.Install(m_server, m_folder.Path()));
        ASSERT_TRUE(m_server.Start());
        ASSERT_NO_FATAL_FAILURE(MakeShelter());
        WebServer::Instance()->SetServerDomain(m_server.BaseUrl());
        ASSERT_NO_FATAL_FAILURE(Login());
        engine::Resources::SetRoot(std::string(DH_FIXTURES_DIR) + "/../../assets");
        // Set before GoToLobbyScene, which changes the scene through this loader.
        SceneTransManager::SetSceneLoader([](std::string_view scene) { engine::SceneManager::LoadScene(scene); });
        PlayerManager& player = PlayerManager::GetInst();
        SceneTransManager::GetInst().GoToLobbyScene(SceneTransManager::ViewPoint::ePlayerView, RoomManager::GetInst().m_lRoomFloorData,
                                                    player.m_lCharacterList, nullptr, player.m_iGateHP);
        engine::FrameLoop::Tick(0.001f);
        engine::FrameLoop::Tick(0.001f);
        lobby = SceneController::Find<LobbyScene_Controller>();
        ASSERT_NE(lobby, nullptr);
        sheet = LobbyCitizenSheet::Panel();
        ASSERT_NE(sheet, nullptr);
        m_server.ClearRequests();
    }
    // The server stops before the client's side is taken down. The renderer is withdrawn after the
    // base has finished, while the object still exists, so UiRoot is not left with a dangling
    // pointer.
    void TearDown() override {
        m_server.Stop();
        SampleBundleFixture::TearDown();
        engine::UiRoot::SetRenderer(nullptr);
    }

    // A guest registers; its shelter gets the sample login's citizens, out of the work slots:
    // 101 and 102 at home, 201 and 205 waiting citizens, 202 a waiting mutant, 301 a mutant that
    // 101 carried home. Gold and rubies are plenty.
    void MakeShelter() {
        // Asks the server directly instead of through the client's request queue. The parse is
        // told not to throw: unreadable text gives a discarded value without "ret", and the next
        // line then fails with the answer in its message.
        const Json answer = Json::parse(loopback::AskText(m_server.BaseUrl(), "/auth/regist",
                                                          Json{{"platformType", 1}, {"channel", {0, nullptr}}, {"clientVer", "84"},
                                                               {"assetBundleVer", 198}, {"deviceId", "d1"}, {"name", "Tess"},
                                                               {"email", nullptr}}
                                                              .dump()),
                                        nullptr, false);
        ASSERT_TRUE(answer.contains("ret")) << answer.dump();
        // Ties the helper to the account just registered; Change() and Stored() work on this guest
        // from here on.
        m_accounts.SetGuest(answer["ret"]["sessId"].get<std::string>());
        std::ifstream in(StoredAccounts::kAnswers + "/auth/login.json");
        std::ostringstream text;
        text << in.rdbuf();
        const Json sample = Json::parse(text.str());
        // All edits are made within one change of the stored account, before the client has seen
        // any of it.
        Change([&](StoredAccount& a) {
            a.citizens.clear();
            for (Json c : sample["ret"]["characters"]) {
                const std::int32_t srl = c["srl"];
                // Five of the sample's characters are kept; the rest are dropped to keep the
                // shelter small.
                if (srl != kHome && srl != kWished && srl != kWaiting && srl != kMutant && srl != 301) continue;
                c["shelterFloorId"] = 0;
                c["shelterRoomSlot"] = 0;
                c["isExplore"] = false;
                // Where a character belongs hangs on this flag: true for 101 and 102, false for
                // the other three, of which 301 is set apart by its owner.
                c["isInside"] = srl == kHome || srl == kWished;
                if (srl == 301) c["ownerSrl"] = kHome;
                a.citizens[srl] = c;
            }
            // Copied after the loop, so it has the cleared slots and flags of 201 too and differs
            // in its serial alone.
            Json another = a.citizens[kWaiting];
            another["srl"] = kWaitingToo;
            a.citizens[kWaitingToo] = another;
            // Round starting sums, written as fixed numbers; the equipment test counts on the 500
            // rubies.
            a.gold = 100000;
            a.ruby = 500;
            a.AddItem(50201, 1);  // a worker's suit of 5 experience
        });
    }
    void Login() {
        ASSERT_TRUE(m_accounts.LogIn());
        ASSERT_NE(Citizen(kHome), nullptr);
    }

    template <class F>
    void Change(F f) {
        // Changes the server's store behind the client's back: the client keeps its old numbers
        // until an answer brings new ones. The tests use this to make the server refuse something
        // the client still believes it can pay for.
        EXPECT_TRUE(m_accounts.ChangeGuest(f));
    }
    // Returns a copy of the account as it is now. A copy taken before a request keeps the old
    // values, so the tests call this again afterwards.
    StoredAccount Stored() { return m_accounts.Guest(); }

    // Looks among the citizens at home first, then among the waiting ones; null means the client
    // has neither. The shared pointer is the client's own object, so a test that holds it sees the
    // changes an answer makes.
    static std::shared_ptr<Own> Citizen(std::int32_t srl) {
        const PlayerManager& player = PlayerManager::GetInst();
        if (auto own = CharacterManager::FindCharacter(player.m_lCharacterList, srl)) return own;
        return CharacterManager::FindCharacter(player.m_lWaitCharacterList, srl);
    }
    static bool Waits(std::int32_t srl) {
        return CharacterManager::FindCharacter(PlayerManager::GetInst().m_lWaitCharacterList, srl) != nullptr;
    }
    // A figure may be gone or may have no citizen, so both are checked before its serial is read.
    bool Figure(std::int32_t srl) const {
        return std::any_of(lobby->m_lCharacterUnitList.begin(), lobby->m_lCharacterUnitList.end(), [&](const auto& f) {
            return f.Get() && f->GetCharacterOwn() && f->GetCharacterOwn()->m_iId == srl;
        });
    }
    // The lobby's selected citizen is set first, because the opening call itself passes just a
    // state number and not whom to show.
    void Open(std::int32_t srl, State state) {
        lobby->m_pSelectCharacter = Citizen(srl);
        ASSERT_NE(lobby->m_pSelectCharacter, nullptr);
        lobby->OpenCitizenInfoPanel(static_cast<int>(state));
    }
    // Counts a part as shown when it and its parents are active, so with the sheet closed every
    // path gives false.
    bool Shown(std::string_view path) const {
        const engine::GameObject* part = sheet->Owner()->FindChild(path);
        return part && part->ActiveInHierarchy();
    }
    bool SheetOpen() const { return lobby->m_pCitizenInfoPanel->ActiveSelf(); }

    // Waits for the queue to empty; the last request as "path body".
    std::string Sent() {
        // Waits until the client has no request under way, so the effects of the answer can be
        // checked right after this call. The requests have piled up since the set-up: when an
        // action sends nothing, the text is that of the request before it, or empty if there was
        // none.
        EXPECT_TRUE(FramesUntil([] { return !WebServer::Instance()->GetIsRequesting(); }));
        const auto requests = m_server.Requests();
        return requests.empty() ? "" : requests.back().path + " " + requests.back().body;
    }
    // Empty when the dialog does not exist or is closed, so comparing with an empty text checks
    // that no refusal is on screen.
    static std::string OkText() {
        const auto* host = engine::GameObject::Find("UI Root/" + std::string(UI_FeedbackPanel::kObjectName));
        const auto* dialog = host ? host->FindChild(UI_FeedbackPanel::kOkBack) : nullptr;
        if (!dialog || !dialog->ActiveSelf()) return "";
        return dialog->FindChild("Label")->GetComponent<engine::UiLabel>()->Text();
    }
    static void CloseOk() {
        auto* host = engine::GameObject::Find("UI Root/" + std::string(UI_FeedbackPanel::kObjectName));
        if (auto* dialog = host ? host->FindChild(UI_FeedbackPanel::kOkBack) : nullptr) dialog->SetActive(false);
    }
    static std::string Text(std::string_view key) { return LanguageManager::GetInst().GetText(key); }
    // Does what the OK button of a dialog does, without opening the dialog. The type of the state
    // selects the kind of dialog, hence the template. The data is written as JSON text and must be
    // an object; without it the action gets a null pointer.
    template <class S>
    static void Ok(S state, const char* data = nullptr) {
        DialogActions::Data params;
        if (data) {
            params = std::make_shared<TovikJson::JsonObjectCollection>(platform::JsonText(), platform::JsonReader::Read(data)->AsMap());
        }
        DialogActions::Run(state, DialogActions::Button::Ok, params);
    }

    // Counts the reported level-ups by name, since the service's event list may hold others as
    // well.
    static std::size_t LevelUpEvents() {
        const auto& events = platform::Services::OfferWall().Events();
        return static_cast<std::size_t>(std::count_if(events.begin(), events.end(), [](const auto& e) { return e.name == "CitizenLevelUp"; }));
    }

    // Members are destroyed in reverse order, so the server and the accounts go before the folder
    // they keep their files in.
    TempFolder m_folder;
    // Holds a fixed time for as long as the fixture lives, so results do not depend on the day the
    // tests run.
    engine::ScopedFakeClock m_clock{1767225600000};
    StoredAccounts m_accounts;
    stubserver::StubGameServer m_server;
    std::unique_ptr<engine::HeadlessRenderer> m_renderer;
    LobbyScene_Controller* lobby = nullptr;
    Sheet* sheet = nullptr;
};

TEST_F(CitizenRequestsTest, AnRpCureFromTheSheetPaysTheMissingPointsAndRedrawsIt) {
    const auto own = Citizen(kHome);
    const StoredAccount before = Stored();
    // The expected price is worked out from the server's tables before the cure: missing points
    // times the gold for one point at this level. Three points missing at 10 gold each would cost
    // 30. It has to be read now, as the cure changes the points.
    const std::int32_t serverMax = m_accounts.Tables().MaxRp(own->GetExp());
    const std::int64_t price = (serverMax - own->m_iRp) * m_accounts.Tables().CitizenLevelOf(own->GetExp())->rpCureGold;
    Open(kHome, State::ListSelect);
    ASSERT_TRUE(Shown("BackGround/RpCureBtn"));
    Ok(UI_OkCancel::State::RpCureInfo);
    EXPECT_EQ(Sent(), R"(character/cureRp {"srl":101,"type":1})");
    EXPECT_EQ(Stored().gold, before.gold - price);
    EXPECT_EQ(Stored().citizens[kHome]["rp"], serverMax);
    EXPECT_EQ(PlayerManager::GetInst().GetGold(), before.gold - price);
    // The client's maximum comes from its own tables, not from serverMax, so both sides' figures
    // are checked.
    EXPECT_EQ(own->m_iRp, CharacterManager::GetInst().GetMaxRp(*own));
    EXPECT_TRUE(SheetOpen());
    // The button belongs to a citizen with points missing, so its absence shows that the open
    // sheet was drawn again.
    EXPECT_FALSE(Shown("BackGround/RpCureBtn"));

    // Again at the maximum: refused, the keyed error shown, nothing changes.
    Ok(UI_OkCancel::State::RpCureList);
    // The sheet's dialog sends type 1 and the list's sends type 2; the cure asked for is the same.
    EXPECT_EQ(Sent(), R"(character/cureRp {"srl":101,"type":2})");
    EXPECT_EQ(OkText(), Text("CURE_RP_ERROR_2"));
    EXPECT_EQ(Stored().gold, before.gold - price);
}

TEST_F(CitizenRequestsTest, AllRpCureCuresEveryCitizenAtHome) {
    // The gold in the dialog's data is not sent: the body carries the type and nothing of the
    // price.
    Ok(UI_OkCancel::State::AllRpCureOccupationPanel, R"({"gold":1})");
    EXPECT_EQ(Sent(), R"(character/cureAllRp {"type":1})");
    for (const std::int32_t srl : {kHome, kWished}) {
        EXPECT_EQ(Stored().citizens[srl]["rp"], m_accounts.Tables().MaxRp(Citizen(srl)->GetExp())) << srl;
        EXPECT_EQ(Citizen(srl)->m_iRp, CharacterManager::GetInst().GetMaxRp(*Citizen(srl))) << srl;
    }
    // Waiting citizens are not cured.
    EXPECT_EQ(Stored().citizens[kWaiting]["rp"], Citizen(kWaiting)->m_iRp);
    Ok(UI_OkCancel::State::AllRpCureOccupationCitizenListPanel, R"({"gold":1})");
    EXPECT_EQ(Sent(), R"(character/cureAllRp {"type":2})");
    // Both citizens are at their maximum after the first cure, so nothing is left to pay for. This
    // refusal has no text key of its own and shows the general text made from the path and the
    // code 2.
    EXPECT_EQ(OkText(), LobbyDialogs::RefusalText("character/cureAllRp", 2));
}

TEST_F(CitizenRequestsTest, ARenameIsStoredAndAnEmptyNameRefused) {
    Open(kHome, State::DirectSelect);
    LobbyScene_WebRequest::ChangeCharacterName(kHome, "Ada Vale");
    EXPECT_EQ(Sent(), R"(character/updateName {"srl":101,"name":"Ada Vale"})");
    EXPECT_EQ(Stored().citizens[kHome]["name"], "Ada Vale");
    EXPECT_EQ(Citizen(kHome)->m_pData->m_strName, "Ada Vale");
    LobbyScene_WebRequest::ChangeCharacterName(kHome, "");
    EXPECT_EQ(Sent(), R"(character/updateName {"srl":101,"name":""})");
    EXPECT_EQ(OkText(), Text("CHANGE_NAME_ERROR_2"));
    // The new name is not taken over in advance: after a refusal the client still has the one from
    // the accepted request.
    EXPECT_EQ(Citizen(kHome)->m_pData->m_strName, "Ada Vale");
}

TEST_F(CitizenRequestsTest, AWishClearedForRubiesLeavesTheSheetWithoutItsBox) {
    const auto own = Citizen(kWished);
    // Read before the request, because the wish's number is the key to its price and the answer
    // sets it to 0. A wish missing from the table would throw here.
    const std::int32_t price = m_accounts.Tables().desireRuby.at(own->m_iDesireId);
    const std::int64_t ruby = Stored().ruby;
    Open(kWished, State::ListSelect);
    ASSERT_TRUE(Shown("DesireBack"));
    Ok(UI_OkCancel::State::DesireClear);
    EXPECT_EQ(Sent(), R"(character/desireReset {"srl":102})");
    EXPECT_EQ(Stored().ruby, ruby - price);
    EXPECT_EQ(Stored().citizens[kWished]["desireId"], 0);
    EXPECT_EQ(own->m_iDesireId, 0);
    EXPECT_EQ(PlayerManager::GetInst().GetRuby(), ruby - price);
    EXPECT_TRUE(SheetOpen());
    EXPECT_FALSE(Shown("DesireBack"));
    // No wish left to clear.
    Ok(UI_OkCancel::State::DesireClear);
    // The same text as the first request, so it is the dialog on the next line that shows a second
    // answer came. The refusal uses the same text key as the one for an empty name.
    EXPECT_EQ(Sent(), R"(character/desireReset {"srl":102})");
    EXPECT_EQ(OkText(), Text("CHANGE_NAME_ERROR_2"));
}

TEST_F(CitizenRequestsTest, LevelUpTriesFailThenSucceedAtTheServersRoll) {
    const auto own = Citizen(kHome);
    const std::int32_t exp = own->GetExp();
    // The target and the price are read at the starting experience; after a success the same
    // lookups would give those of the next level.
    const std::int32_t next = m_accounts.Tables().CitizenLevelOf(exp)->nextExp;
    const std::int64_t price = m_accounts.Tables().CitizenLevelOf(exp)->levelUpGold;
    const std::int64_t gold = Stored().gold;
    Open(kHome, State::ListSelect);
    sheet->OpenLevelUp();
    // Changes the table the running server rolls against, which makes the outcome certain in both
    // directions: 0 here, 100 further down.
    m_accounts.Tables().levelUpBasicRate = 0;  // every try fails
    sheet->LevelUpBtn();
    EXPECT_EQ(Sent(), R"(character/lvUpByGold {"characterSrl":101,"failCount":0})");
    EXPECT_EQ(PlayerManager::GetInst().m_iLevelUpFailCount, 1);
    EXPECT_EQ(own->GetExp(), exp);
    EXPECT_EQ(LevelUpEvents(), 0u);  // a failure reports no level-up
    // A failed try is paid for like a successful one.
    EXPECT_EQ(Stored().gold, gold - price);
    EXPECT_TRUE(Shown("LevelUpBack/Info/FailCount"));

    m_accounts.Tables().levelUpBasicRate = 100;  // every try succeeds
    sheet->LevelUpBtn();
    // The client sends its own count of failures: 0 on the first try, 1 after the failure, and 0
    // again on the third try because the success reset it.
    EXPECT_EQ(Sent(), R"(character/lvUpByGold {"characterSrl":101,"failCount":1})");
    EXPECT_EQ(PlayerManager::GetInst().m_iLevelUpFailCount, 0);
    // A success lifts the experience exactly to the start of the next level, whatever it was
    // within the old one.
    EXPECT_EQ(own->GetExp(), next);
    EXPECT_EQ(Stored().citizens[kHome]["exp"], next);
    EXPECT_EQ(LevelUpEvents(), 1u);
    // The event names the level reached, not the one left: it is worked out from the new
    // experience.
    EXPECT_EQ(platform::Services::OfferWall().Events().back().parameter1,
              "Type_GoldLevelUp,Level_" + std::to_string(CharacterManager::GetInst().GetCitizenLevelByExp(next)));
    // The level-up also fills the HP, up to the maximum that belongs to the new level.
    EXPECT_EQ(own->m_iHp, CharacterManager::GetInst().GetMaxHp(*own));
    EXPECT_TRUE(Shown("LevelUpBack/Result"));

    // Short of gold at the server: the raw error, the counter kept.
    Change([](StoredAccount& a) { a.gold = 0; });
    sheet->LevelUpBtn();
    EXPECT_EQ(Sent(), R"(character/lvUpByGold {"characterSrl":101,"failCount":0})");
    EXPECT_EQ(OkText(), LobbyDialogs::RefusalText("character/lvUpByGold", 3));
    EXPECT_EQ(own->GetExp(), next);
}

TEST_F(CitizenRequestsTest, AWaitingCitizenComesInWithAFigure) {
    // Switched on by hand, so that the list staying open after the first citizen and closing after
    // the last can both be seen.
    lobby->m_pCitizenListPanel->SetActive(true);
    LobbyScene_WebRequest::CitizenConvertInside(kWaiting);
    EXPECT_EQ(Sent(), R"(character/convertInside {"srl":201})");
    EXPECT_EQ(Stored().citizens[kWaiting]["isInside"], true);
    EXPECT_FALSE(Waits(kWaiting));
    EXPECT_TRUE(Figure(kWaiting));
    // It comes in on floor 1 from the left and walks to another open floor.
    const LobbyScene_CharacterUnit* figure = lobby->GetCharacterUnitByCharOwn(*Citizen(kWaiting));
    ASSERT_NE(figure, nullptr);
    const LobbyScene_Room* first = lobby->GetRoomByNowFloor(1);
    ASSERT_NE(first, nullptr);
    // The figure must hang under the room's object as well as carry the floor number, since the
    // two are kept separately.
    EXPECT_EQ(figure->Owner()->Parent(), first->Owner());
    EXPECT_EQ(figure->m_iNowFloor, 1);
    // The target is checked by its limits, a floor other than 1 and a place within the strolling
    // width, and not by one exact spot.
    EXPECT_NE(figure->GetNextPos().m_iFloor, 1);
    EXPECT_LE(std::abs(figure->GetNextPos().m_vPos.x), LobbyScene_CharacterUnit::kStrollHalfWidth);
    EXPECT_TRUE(lobby->m_pCitizenListPanel->ActiveSelf());  // another citizen still waits

    LobbyScene_WebRequest::CitizenConvertInside(kWaitingToo);
    EXPECT_EQ(Sent(), R"(character/convertInside {"srl":205})");
    EXPECT_TRUE(Figure(kWaitingToo));
    // The mutant 202 is still waiting at this point, but does not keep the citizens' list open.
    EXPECT_FALSE(lobby->m_pCitizenListPanel->ActiveSelf());  // the last one: the list closes

    // A mutant does not come in this way.
    LobbyScene_WebRequest::CitizenConvertInside(kMutant);
    EXPECT_EQ(Sent(), R"(character/convertInside {"srl":202})");
    EXPECT_EQ(OkText(), Text("CONVERT_INSIDE_ERROR_2"));
    EXPECT_TRUE(Waits(kMutant));
}

TEST_F(CitizenRequestsTest, ABanishFromTheSheetSendsTheCitizenAwayAndClosesIt) {
    // Without a figure at the start, the checks on the removal would prove less, so it is asserted
    // first.
    ASSERT_TRUE(Figure(kWished));
    Open(kWished, State::DirectSelect);
    sheet->KickBtn();
    // The dialog's state and the false isListKick together lead to type 5, a banish from the
    // sheet.
    Ok(UI_BanishOkCancel::State::CitizenKick, R"({"isListKick":false})");
    EXPECT_EQ(Sent(), R"(character/remove {"srls":[102],"type":5})");
    EXPECT_FALSE(Stored().citizens.contains(kWished));
    EXPECT_EQ(Citizen(kWished), nullptr);
    EXPECT_FALSE(SheetOpen());

    // The last citizen at home stays: the refusal says so with the path and type.
    Open(kHome, State::ListSelect);
    // With 102 gone, 101 is the last one inside; neither the waiting ones nor the carried 301
    // count as company. The request is made directly, without the button or the dialog.
    LobbyScene_WebRequest::RemoveCharacter({kHome}, 5);
    EXPECT_EQ(Sent(), R"(character/remove {"srls":[101],"type":5})");
    EXPECT_EQ(OkText(), LobbyDialogs::RefusalText("character/remove", 2));
    EXPECT_NE(Citizen(kHome), nullptr);
    EXPECT_TRUE(Stored().citizens.contains(kHome));
    // A refusal leaves the sheet open, whereas the accepted banish above closed it.
    EXPECT_TRUE(SheetOpen());
}

TEST_F(CitizenRequestsTest, ABanishFromASheetInAnotherStateLeavesItOpen) {
    // The same type 5 request as in the test before, but with the sheet in another state: the
    // citizen goes and the sheet stays. What happens to the sheet therefore depends on its state
    // and not on the type alone.
    Open(kWished, State::InvasionSelect);
    LobbyScene_WebRequest::RemoveCharacter({kWished}, 5);
    EXPECT_EQ(Sent(), R"(character/remove {"srls":[102],"type":5})");
    EXPECT_EQ(Citizen(kWished), nullptr);
    EXPECT_TRUE(SheetOpen());
}

TEST_F(CitizenRequestsTest, WaitingOnesAndCarriedMutantsGoByTheirTypes) {
    // Every waiting citizen (2), the waiting mutant (3), the mutant 101 carried (4).
    Ok(UI_OkCancel::State::CitizenAllRemoveOk);
    // The serials are gathered by the action itself. The mutant 202 waits too but is not among
    // them; it needs its own dialog and type 3.
    EXPECT_EQ(Sent(), R"(character/remove {"srls":[201,205],"type":2})");
    EXPECT_FALSE(Waits(kWaiting));
    EXPECT_FALSE(Waits(kWaitingToo));
    EXPECT_TRUE(Waits(kMutant));
    Ok(UI_OkCancel::State::MutationAllRemoveOk);
    EXPECT_EQ(Sent(), R"(character/remove {"srls":[202],"type":3})");
    EXPECT_FALSE(Waits(kMutant));
    LobbyScene_WebRequest::RemoveCharacter({301}, 4);
    EXPECT_EQ(Sent(), R"(character/remove {"srls":[301],"type":4})");
    // One copy of the store, taken after all three requests, so it also shows that no later
    // removal brought an earlier one back.
    const StoredAccount after = Stored();
    for (const std::int32_t srl : {kWaiting, kWaitingToo, kMutant, 301}) EXPECT_FALSE(after.citizens.contains(srl)) << srl;
    // No dialog is open, so none of the three removals was refused.
    EXPECT_EQ(OkText(), "");

    // A type that does not fit the character is refused and changes nothing.
    LobbyScene_WebRequest::RemoveCharacter({kHome}, 2);
    // Type 2 is for waiting citizens and 101 lives at home, so the server turns it down although
    // the citizen exists.
    EXPECT_EQ(Sent(), R"(character/remove {"srls":[101],"type":2})");
    EXPECT_EQ(OkText(), LobbyDialogs::RefusalText("character/remove", 2));
    EXPECT_TRUE(Stored().citizens.contains(kHome));
}

TEST_F(CitizenRequestsTest, ACuredMutantsSheetBanishesItFromTheWaitingList) {
    Open(kWaiting, State::ChangeCitizen);
    sheet->KickBtn();
    Ok(UI_BanishOkCancel::State::WaitCitizenKick, R"({"isListKick":false})");
    // 201 is sent as type 6 from this sheet, while the clearing of the whole waiting list sends
    // the same citizen as type 2.
    EXPECT_EQ(Sent(), R"(character/remove {"srls":[201],"type":6})");
    EXPECT_FALSE(Waits(kWaiting));
    EXPECT_FALSE(SheetOpen());
}

TEST_F(CitizenRequestsTest, EquippingUsesUpTheWornItemAndUnequippingReturnsIt) {
    const auto own = Citizen(kHome);  // wears suit 201 and mask 301
    // The test is about replacing a worn item, so the slot must be filled at the start.
    ASSERT_NE(own->GetEquipItem(2), nullptr);
    lobby->m_pSelectCharacter = own;
    lobby->m_pEquipItemListPanel->SetActive(true);
    LobbyScene_WebRequest::EquipItem(kHome, 2, 50201, false);
    EXPECT_EQ(Sent(), R"(character/equipItem {"srl":101,"itemType":2,"itemId":50201,"isUnequip":false})");
    EXPECT_EQ(Stored().citizens[kHome]["itemSuitId"], 50201);
    // The single suit that MakeShelter added is now worn, so none is left in store. The replaced
    // 201 is not given back, which the next line checks.
    EXPECT_EQ(Stored().ItemCount(50201), 0);
    EXPECT_EQ(Stored().ItemCount(201), 0);
    EXPECT_EQ(own->GetEquipItem(2)->m_iSrl, 50201);
    EXPECT_EQ(InventoryManager::GetInst().GetItemHaveCount(201), 0);
    EXPECT_FALSE(lobby->m_pEquipItemListPanel->ActiveSelf());

    // Taking off sends item 0 and the flag; the slot alone says what comes off.
    LobbyScene_WebRequest::EquipItem(kHome, 3, 0, true);
    EXPECT_EQ(Sent(), R"(character/equipItem {"srl":101,"itemType":3,"itemId":0,"isUnequip":true})");
    // The server drops the field instead of storing a 0, so the test looks for its absence.
    EXPECT_FALSE(Stored().citizens[kHome].contains("itemMaskId"));
    EXPECT_EQ(Stored().ItemCount(301), 1);
    EXPECT_EQ(own->GetEquipItem(3), nullptr);
    EXPECT_EQ(InventoryManager::GetInst().GetItemHaveCount(301), 1);
    // Taking the mask off costs rubies: 500 at the start less 5 leaves 495. Putting the suit on
    // before it cost none.
    EXPECT_EQ(Stored().ruby, 500 - 5) << "the cloth mask's clear ruby";

    // Not in the inventory any more: the keyed error, nothing worn changes.
    LobbyScene_WebRequest::EquipItem(kHome, 2, 50201, false);
    // The one suit of this kind is on the citizen and the store counts 0, so even the item already
    // worn is refused when asked for again.
    EXPECT_EQ(Sent(), R"(character/equipItem {"srl":101,"itemType":2,"itemId":50201,"isUnequip":false})");
    EXPECT_EQ(OkText(), Text("EQUIP_ITEM_ERROR_2"));
    EXPECT_EQ(own->GetEquipItem(2)->m_iSrl, 50201);
}

TEST_F(CitizenRequestsTest, ANewLookIsPaidPartByPartOrByAnAdAndRedressesTheFigure) {
    const auto own = Citizen(kHome);
    lobby->m_pSelectCharacter = own;
    const std::int64_t ruby = Stored().ruby;
    LobbyScene_WebRequest::ChangeCharacterCustomize(kHome, LobbyScene_WebRequest::CustomizeType::Hair, 3, 0);
    // The body names just the part that changes, next to the citizen and the ad flag; the other
    // parts are left out and not sent with their old values.
    EXPECT_EQ(Sent(), R"(character/skinChange {"characterSrl":101,"hairId":3,"ad":0})");
    EXPECT_EQ(own->m_pData->m_iHairId, 3);
    EXPECT_EQ(Stored().ruby, ruby - m_accounts.Tables().hairPrice);

    // A new sex brings a face of that sex, and the figure's skin follows.
    const std::int32_t sex = own->m_pData->m_iSexType == 1 ? 2 : 1;
    LobbyScene_WebRequest::ChangeCharacterCustomize(kHome, LobbyScene_WebRequest::CustomizeType::Gender, sex, 0);
    EXPECT_EQ(Sent(), "character/skinChange {\"characterSrl\":101,\"sexType\":" + std::to_string(sex) + ",\"ad\":0}");
    EXPECT_EQ(own->m_pData->m_iSexType, sex);
    const auto* face = CharacterManager::GetInst().GetFaceData(own->m_pData->m_iFaceId);
    ASSERT_NE(face, nullptr);
    // Faces of type 3 fit both sexes, so they are right after either change.
    EXPECT_TRUE(face->m_iSexType == sex || face->m_iSexType == 3);
    LobbyScene_CharacterUnit* figure = lobby->GetCharacterUnitByCharOwn(*own);
    ASSERT_NE(figure, nullptr);
    const std::string skin = figure->m_pSkeletonAnim->Skin();
    // The underscore matters: a name ending in "_woman" also ends in "man", but not in "_man".
    EXPECT_TRUE(skin.ends_with(sex == 1 ? "_man" : "_woman")) << skin;

    // After an ad: all three drawn, free.
    const std::int64_t before = Stored().ruby;
    LobbyScene_WebRequest::ChangeCharacterCustomize(kHome, LobbyScene_WebRequest::CustomizeType::Random, 0, 1);
    // The drawn numbers are not known in advance, so the fixed start, the field names and the end
    // are checked. The text is kept because several checks need it.
    const std::string sent = Sent();
    EXPECT_TRUE(sent.starts_with(R"(character/skinChange {"characterSrl":101,"hairId":)")) << sent;
    EXPECT_NE(sent.find(R"(,"skinColorId":)"), std::string::npos);
    EXPECT_NE(sent.find(R"(,"sexType":)"), std::string::npos);
    EXPECT_TRUE(sent.ends_with(R"(,"ad":1})")) << sent;
    EXPECT_EQ(Stored().ruby, before);
    // Compared with the store for the same reason: the server's value is the one sure thing to
    // hold the client to.
    EXPECT_EQ(own->m_pData->m_iSkinColorId, Stored().citizens[kHome]["skinColorId"]);

    // Short of rubies: the raw error.
    Change([](StoredAccount& a) { a.ruby = 0; });
    LobbyScene_WebRequest::ChangeCharacterCustomize(kHome, LobbyScene_WebRequest::CustomizeType::Skin, 2, 0);
    EXPECT_EQ(Sent(), R"(character/skinChange {"characterSrl":101,"skinColorId":2,"ad":0})");
    // Emptied in the store alone, so the client still sends the request and the refusal comes from
    // the server.
    EXPECT_EQ(OkText(), LobbyDialogs::RefusalText("character/skinChange", 3));
}

TEST_F(CitizenRequestsTest, TheListsAndTheBanishPanelHearOfEachChangeWhenTheLobbyHasThem) {
    using Calls = std::vector<std::string>;
    // The recorder in place of the lobby's own lists and banish point panel.
    lobby->Owner()->RemoveComponent(lobby->Owner()->GetComponent<LobbyCitizenList>());
    lobby->Owner()->RemoveComponent(lobby->Owner()->GetComponent<LobbyBanishPoint>());
    // The recorder implements both interfaces and takes their place on the lobby's object. The
    // real components are removed first, so the answers find the recorder and not them.
    auto* lists = lobby->Owner()->AddComponent<ListsRecorder>();
    Ok(UI_OkCancel::State::RpCureList);
    Sent();
    EXPECT_EQ(lists->Took(), Calls{});  // no citizen selected: nothing sent
    lobby->m_pSelectCharacter = Citizen(kWished);
    Ok(UI_OkCancel::State::RpCureList);
    EXPECT_EQ(Sent(), R"(character/cureRp {"srl":102,"type":2})");
    // A single citizen changed, so one cell is redrawn and no row is removed.
    EXPECT_EQ(lists->Took(), (Calls{"UpdateCitizenCell 102"}));

    LobbyScene_WebRequest::CitizenConvertInside(kWaiting);
    Sent();
    // The row goes first and the count is set after it; the comparison is strict about the order.
    EXPECT_EQ(lists->Took(), (Calls{"RemoveCitizenRow 201", "SetCitizenWaitCount"}));

    // A banish from the list: the figure walks out, the list closes, the banish panel opens.
    lobby->m_pCitizenListPanel->SetActive(true);
    // Type 1 is a banish from the list. The three kinds noted in this test open the point panel in
    // different states: type 1 gives 1, type 2 gives 2 and type 5 gives 0.
    LobbyScene_WebRequest::RemoveCharacter({kWished}, 1);
    EXPECT_EQ(Sent(), R"(character/remove {"srls":[102],"type":1})");
    EXPECT_EQ(lists->Took(), (Calls{"RemoveCitizenRow 102", "OpenBanishPointPanel 1"}));
    EXPECT_FALSE(lobby->m_pCitizenListPanel->ActiveSelf());
    EXPECT_EQ(Citizen(kWished), nullptr);

    LobbyScene_WebRequest::RemoveCharacter({kWaitingToo}, 2);
    Sent();
    EXPECT_EQ(lists->Took(), (Calls{"OpenBanishPointPanel 2"}));  // none waits now: no rows to remove
    LobbyScene_WebRequest::RemoveCharacter({kMutant}, 3);
    Sent();
    EXPECT_EQ(lists->Took(), Calls{});  // the last waiting mutant: the mutant list closes instead

    Open(kHome, State::DirectSelect);
    // Puts a 102 back into the store as a copy of 101, so the server has company for 101 and lets
    // it go. The client is not told of it.
    Change([](StoredAccount& a) { a.citizens[kWished] = a.citizens[kHome]; a.citizens[kWished]["srl"] = kWished; });
    LobbyScene_WebRequest::RemoveCharacter({kHome}, 5);
    EXPECT_EQ(Sent(), R"(character/remove {"srls":[101],"type":5})");
    // Even a banish from the sheet removes the citizen's row, so the list behind it is right when
    // it is next seen.
    EXPECT_EQ(lists->Took(), (Calls{"RemoveCitizenRow 101", "OpenBanishPointPanel 0"}));
    EXPECT_FALSE(SheetOpen());
}

}  // namespace
