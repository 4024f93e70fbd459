// Two shelters of the local server, played through the input layer: the second player opens the
// PvP panel, searches, picks two raiders and raids the first player's shelter until its gate
// falls; the banner and the result panel follow, and the raiders come home to the gate. Both
// players' next logins show the battle points and gold that moved. The first player finds the
// report in its mailbox and replays it: the replay repeats the live raid frame for frame (the
// gate's HP and every raider's HP, RP and step), shows the loss and the gold and items lost.
// Pictures of the raid go to raid_attack.png and raid_replay.png.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "battle/LobbyScene_BattleResultPanel.h"
#include "battle/LobbyScene_PvPControl.h"
#include "citizens/LobbyScene_CitizenListContent.h"
#include "citizens/LobbyScene_CitizenListPanel.h"
#include "data/SceneController.h"
#include "data/SubUtill.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Transform.h"
#include "engine/core/Input.h"
#include "engine/io/Settings.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSprite.h"
#include "items/LobbyRewardPanels.h"
#include "items/LobbyScene_StorageContent.h"
#include "items/LobbyScene_StoragePanel.h"
#include "items/PanelProbe.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/StoredLobbyFixture.h"
#include "model/PvPManager.h"
#include "shell/AutoFade.h"
#include "model/SceneTransManager.h"
#include "stubserver/PvPRecord.h"

namespace {

using Event = engine::InputEvent;
using Control = LobbyScene_PvPControl;
using ViewPoint = SceneTransManager::ViewPoint;
using panel_probe::Label;
using panel_probe::Shown;

constexpr float kStep = 0.02f;  // one physics step a frame

std::string Txt(std::string_view key, std::string_view a = {}) { return LanguageManager::GetInst().GetText(key, a); }

class RaidPlayTest : public StoredLobbyFixture {
protected:
    static void Frame(std::vector<Event> events = {}) {
        engine::Input::Feed(events);
        engine::FrameLoop::Tick(kStep);
        if (WebServer::Instance()->GetIsRequesting()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Frames until done holds; false past the bound.
    static bool FramesUntilDone(const std::function<bool()>& done, int limit = 6000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    static void Tap(engine::Vector2 p) {
        Frame({{Event::Type::PointerDown, p.x, p.y}});
        Frame({{Event::Type::PointerUp, p.x, p.y}});
        Frame();
    }
    // A tap on the interface object at path under root (shown).
    static void TapOn(const engine::GameObject* root, std::string_view path) {
        const engine::GameObject* part = root ? root->FindChild(path) : nullptr;
        ASSERT_NE(part, nullptr) << path;
        ASSERT_TRUE(part->ActiveInHierarchy()) << path;
        Tap(engine::UiRoot::WorldToScreen(engine::Transform::Of(const_cast<engine::GameObject*>(part))->Position()));
    }
    static bool Open(const engine::WeakRef<engine::GameObject>& panel) { return panel && panel->ActiveInHierarchy(); }

    // One frame of the raid: the gate's HP, then each raider's serial, HP, RP and step.
    static std::string RaidState() {
        const Control* control = Control::Find();
        const PvPRaid* raid = control ? control->Raid() : nullptr;
        if (!raid) return "no raid";
        std::string state = "gate " + std::to_string(SceneTransManager::GetInst().GetGateHp());
        for (const PvPRaid::Raider& r : raid->Raiders())
            state += " | " + std::to_string(r.own->m_iId) + ":" + std::to_string(r.own->m_iHp) + "/" + std::to_string(r.own->m_iRp) +
                     " s" + std::to_string(r.m_iBattleStep);
        return state;
    }
    // The frames of a raid from the scene's first frame until decided holds.
    static std::vector<std::string> RaidTrace(const std::function<bool()>& decided) {
        std::vector<std::string> trace;
        EXPECT_TRUE(FramesUntilDone([] {
            const Control* control = Control::Find();
            return control && control->Raid();
        }));
        for (int i = 0; i < 20000 && !decided(); ++i) {
            trace.push_back(RaidState());
            Frame();
        }
        trace.push_back(RaidState());
        return trace;
    }
    std::int64_t StoredBP(std::int64_t srl) {
        return m_accounts.Store().Write(
            [&](stubserver::SqliteDb& db) { return stubserver::PvPRecord::Load(db, srl, SubUtill::GetServerTime()).bp; });
    }
    std::size_t Requests(const std::string& path) const {
        std::size_t n = 0;
        for (const auto& r : m_server.Requests()) n += r.path == path;
        return n;
    }
};

}  // namespace

TEST_F(RaidPlayTest, TheSecondShelterRaidsTheFirstAndTheFirstReplaysTheReportFromItsMailbox) {
    engine::Settings::SetInt("FirstExploreReturn", 1);
    // The defender: the shelter registered first, with gold, scrap to take, a citizen at its gate.
    const std::string defenderSession = m_accounts.GuestSession();
    const std::int64_t defenderSrl = Stored().srl;
    ChangeStored([](stubserver::StoredAccount& a) {
        a.tutorialProcType = 2;
        a.gold = 5000;
        a.AddItem(101, 3);
        Json& guard = a.citizens[1];
        guard["shelterFloorId"] = 1;
        guard["shelterRoomSlot"] = 1;
        guard["dex"] = 10;
        guard["str"] = 8;
    });
    m_accounts.Store().Write([&](stubserver::SqliteDb& db) {
        stubserver::PvPRecord r = stubserver::PvPRecord::Load(db, defenderSrl, SubUtill::GetServerTime());
        r.bp = 50;
        r.ranked = true;
        r.Save(db);
        return 0;
    });

    // The attacker, with two raiders strong enough to bring the gate down.
    ASSERT_NO_FATAL_FAILURE(FreshLogin());
    ASSERT_TRUE(m_accounts.Register("Raider"));
    const std::int64_t attackerSrl = Stored().srl;
    ASSERT_NO_FATAL_FAILURE(SeedAndEnter([](stubserver::StoredAccount& a) {
        a.tutorialProcType = 2;
        Json first = a.citizens[1];
        first["str"] = 12;
        first["dex"] = 20;
        first["luck"] = 10;
        first["hp"] = 300;
        first["rp"] = 40;
        Json second = first;
        second["srl"] = 2;
        second["str"] = 6;
        second["dex"] = 4;
        second["name"] = "Second";
        a.citizens[1] = first;
        a.citizens[2] = second;
    }));
    const std::int64_t attackerGold = Stored().gold;
    for (int i = 0; i < 30; ++i) Frame();

    // The PvP panel by the lobby's PvP button (the weekly ranks first), a search by its button, the
    // shelter found.
    ASSERT_NO_FATAL_FAILURE(TapOn(lobby->m_pTopMenu.Get(), "PvPBtn"));
    Control* control = Control::Find();
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(FramesUntilDone([&] { return Open(control->m_pPvPPanel); }));
    for (int i = 0; i < 20; ++i) Frame();  // slid in
    ASSERT_NO_FATAL_FAILURE(TapOn(control->m_pPvPPanel.Get(), "SearchBtn"));
    ASSERT_TRUE(FramesUntilDone([&] { return Open(control->m_pPvPTargetPanel) && !WebServer::Instance()->GetIsRequesting(); }));
    EXPECT_EQ(Label(control->m_pPvPTargetPanel.Get(), "Title"), Txt("MY_SHELTER_NICKNAME", "Tester"));
    for (int i = 0; i < 20; ++i) Frame();
    ASSERT_NO_FATAL_FAILURE(TapOn(control->m_pPvPTargetPanel.Get(), "AttackBtn"));

    // The two raiders picked in the citizen list, then its send button.
    auto* list = lobby->m_pCitizenListPanel->GetComponentInChildren<LobbyScene_CitizenListPanel>(true);
    ASSERT_TRUE(list && list->IsShown());
    for (int i = 0; i < 20; ++i) Frame();
    for (int srl : {1, 2}) {
        LobbyScene_CitizenListContent* row = nullptr;
        for (auto* r : list->Owner()->GetComponentsInChildren<LobbyScene_CitizenListContent>())
            if (r->GetCharacterOwn() && r->GetCharacterOwn()->m_iId == srl) row = r;
        ASSERT_NE(row, nullptr) << srl;
        Tap(engine::UiRoot::WorldToScreen(engine::Transform::Of(row->Owner())->Position()));
    }
    ASSERT_EQ(lobby->m_pSelectCharacterList.size(), 2u);
    EXPECT_EQ(lobby->m_pSelectCharacterList[0]->m_iId, 1);
    ASSERT_NO_FATAL_FAILURE(TapOn(list->Owner(), "SendPvP"));

    // The raid, in the attacker's view, until its report goes out (nothing else is sent meanwhile).
    const std::vector<std::string> live = RaidTrace([] { return WebServer::Instance()->GetIsRequesting(); });
    ASSERT_EQ(SceneTransManager::GetInst().GetLobbyViewPoint(), ViewPoint::eAttackerView);
    ASSERT_GT(live.size(), 100u);
    EXPECT_TRUE(FramesUntilDone([&] { return Requests("pvp/battleEnd") == 1; }));
    EXPECT_EQ(live.back().rfind("gate 1 ", 0), 0u) << live.back() << ": the gate fell and is reported as 1";
    Screenshot("raid_attack.png");
    const std::int32_t seed = PvPManager::GetInst().GetSeed();
    const LobbyScene_BattleResultPanel* banner = nullptr;
    ASSERT_TRUE(FramesUntilDone([&] {
        banner = LobbyScene_BattleResultPanel::Find();
        return banner && banner->IsShown();
    }));
    EXPECT_EQ(Label(banner->Owner(), "PVP/BattlePoint"), "20");
    EXPECT_EQ(banner->Owner()->FindChild("PVP")->GetComponent<engine::UiSprite>()->SpriteName(), "lobby_pvp_arrorw_up");
    EXPECT_EQ(banner->Owner()->FindChild("Result")->GetComponent<engine::UiSprite>()->SpriteName(), "lobby_pvp_result_win");
    control = Control::Find();
    ASSERT_TRUE(FramesUntilDone([&] { return Open(control->m_pPvPResultPanel); }, 400));
    const engine::GameObject* result = control->m_pPvPResultPanel.Get();
    EXPECT_EQ(Label(result, "Title"), Txt("PVP_WIN_REWARD"));
    EXPECT_EQ(Label(result, "Body"), Txt("PVP_GOLD_REWARD", "500"));
    EXPECT_EQ(Label(result, "Body2"), Txt("PVP_ITEM_REWARD", "1"));
    EXPECT_EQ(result->FindChild("Scroll View/Table")->Children().size(), 1u);
    for (int i = 0; i < 20; ++i) Frame();
    ASSERT_NO_FATAL_FAILURE(TapOn(result, "OkBtn"));
    ASSERT_TRUE(FramesUntilDone([] { return SceneTransManager::GetInst().GetLobbyViewPoint() == ViewPoint::ePlayerView; }));
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(PlayerManager::GetInst().m_lExploreWaitList.size(), 2u) << "the raiders wait at the gate";
    // Home again, the raiders' first return plays the gate's show; after it the lobby's menus, its
    // scroll and its camera on the floors come back.
    EXPECT_TRUE(FramesUntilDone([] {
        const auto* home = SceneController::Find<LobbyScene_Controller>();
        const engine::Camera* camera = engine::Camera::Main();
        if (AutoFade::Fading() || !home || !camera || home->m_isRoomScrollLock || !home->m_pTopMenu ||
            !home->m_pTopMenu->ActiveInHierarchy() || !home->m_pBelowMenus->ActiveInHierarchy())
            return false;
        const engine::Vector3 at = engine::Transform::Of(camera->Owner())->LocalPosition();
        return std::abs(at.x) < 0.01f && at.y <= home->GetCameraTopY() && at.y >= home->GetCameraBottomY();
    }, 500)) << "the lobby after the raid";
    EXPECT_EQ(PlayerManager::GetInst().m_lExploreWaitList[0]->m_lHaveItem.size(), 1u) << "carrying the scrap";

    // Both next logins show what moved.
    EXPECT_EQ(StoredBP(attackerSrl), 20);
    EXPECT_EQ(StoredBP(defenderSrl), 40);
    ASSERT_NO_FATAL_FAILURE(LogInAgain());
    EXPECT_EQ(PlayerManager::GetInst().m_iPvPBP, 20);
    EXPECT_EQ(PlayerManager::GetInst().GetGold(), attackerGold - 200 + 500) << "the search for two citizens, the gold taken";
    EXPECT_EQ(PlayerManager::GetInst().m_iPvPWin, 1);
    m_accounts.SetGuest(defenderSession);
    ASSERT_NO_FATAL_FAILURE(SeedAndEnter([](stubserver::StoredAccount&) {}));
    EXPECT_EQ(PlayerManager::GetInst().m_iPvPBP, 40);
    EXPECT_EQ(PlayerManager::GetInst().GetGold(), 4500);
    EXPECT_EQ(PlayerManager::GetInst().m_iPvPLose, 1);

    // The defender's mailbox holds the report; its replay button plays it again.
    ASSERT_TRUE(Call("post/gets", {}, WebServer::Type::Play));
    LobbyScene_StoragePanel* mailbox = LobbyRewardPanels::Storage();
    ASSERT_TRUE(mailbox && mailbox->IsShown());
    LobbyScene_StorageContent* report = nullptr;
    for (LobbyScene_StorageContent* row : mailbox->Rows())
        if (row->m_pStorageData.m_iStorageType == 3) report = row;
    ASSERT_NE(report, nullptr);
    for (int i = 0; i < 20; ++i) Frame();
    const std::size_t sentBefore = m_server.RequestCount();
    ASSERT_NO_FATAL_FAILURE(TapOn(report->Owner(), "OkBtn"));
    const std::vector<std::string> replay = RaidTrace([] {
        const LobbyScene_BattleResultPanel* shown = LobbyScene_BattleResultPanel::Find();
        return shown && shown->IsShown();
    });
    ASSERT_EQ(SceneTransManager::GetInst().GetLobbyViewPoint(), ViewPoint::eDefenderView);
    EXPECT_EQ(PvPManager::GetInst().GetSeed(), seed);
    EXPECT_EQ(replay, live) << "the same seed and report: the same hits, gate HP and end";
    EXPECT_EQ(m_server.RequestCount(), sentBefore) << "a replay sends nothing";
    Screenshot("raid_replay.png");
    banner = LobbyScene_BattleResultPanel::Find();
    EXPECT_EQ(banner->Owner()->FindChild("Result")->GetComponent<engine::UiSprite>()->SpriteName(), "lobby_pvp_result_lose");
    EXPECT_EQ(Label(banner->Owner(), "PVP/BattlePoint"), "10");
    EXPECT_EQ(banner->Owner()->FindChild("PVP")->GetComponent<engine::UiSprite>()->SpriteName(), "lobby_pvp_arrorw_down");
    control = Control::Find();
    ASSERT_TRUE(FramesUntilDone([&] { return Open(control->m_pPvPResultPanel); }, 400));
    result = control->m_pPvPResultPanel.Get();
    EXPECT_EQ(Label(result, "Title"), Txt("PVP_LOSE_STOLEN"));
    EXPECT_EQ(Label(result, "Body"), Txt("PVP_GOLD_STOLEN", "500"));
    EXPECT_EQ(Label(result, "Body2"), Txt("PVP_ITEM_STOLEN", "1"));
    for (int i = 0; i < 20; ++i) Frame();
    ASSERT_NO_FATAL_FAILURE(TapOn(result, "OkBtn"));
    ASSERT_TRUE(FramesUntilDone([] { return SceneTransManager::GetInst().GetLobbyViewPoint() == ViewPoint::ePlayerView; }));
    EXPECT_TRUE(PlayerManager::GetInst().m_lExploreWaitList.empty()) << "a replay's raiders are nobody's";
    EXPECT_EQ(PlayerManager::GetInst().GetGold(), 4500) << "a replay changes nothing";
}
