// The whole game played end to end, headless, against the local server that keeps its accounts:
// a cold start registers a new player, who plays the tutorial and takes day 1 of the calendar; the
// next day (the account's stock for the road given behind the client's back) the player collects
// production, upgrades a floor, opens every panel the hub offers, runs map 1 from a citizen's sheet
// with a prepare buff and hands the loot in, sells and fuels in the inventory, levels a suit up in
// the workshop, puts a guard back at the gate the run emptied and wins a monster defence stage,
// buys in the shop with rubies and through the store stand-in, raids a second account and welcomes
// the raiders home, takes the mail, climbs a tower floor, claims a collection reward, conquers an
// invasion area, changes the language and logs out; a second start returns to the same shelter
// with all of it kept. The road is a table of steps: a step still to be scripted is a named TODO
// entry that is reported, never faked.
//
// After every step the screen must be readable (each shown text: no bare or unknown text key, no
// sprite name, inside its box, on the screen), no placeholder panel may show, no error dialog the
// step did not ask for, and no seam call may have found its seam unbound. Each step's picture goes
// to end_to_end/NN_step.png in the build folder, and the screen points tapped to
// end_to_end/taps.txt (what scripts/play-road.sh taps in a window).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "battle/InvasionScene_Buff.h"
#include "battle/LobbyMonsterDefence.h"
#include "battle/MonsterDefenceGate.h"
#include "battle/MonsterDefencePanel.h"
#include "battle/LobbyScene_BattleResultPanel.h"
#include "battle/LobbyScene_PvPControl.h"
#include "battle/InvasionScene_Controller.h"
#include "battle/InfinityShelterPanel.h"
#include "battle/LobbyTowerPanels.h"
#include "citizens/LobbyCitizenList.h"
#include "citizens/LobbyCitizenSheet.h"
#include "citizens/LobbyScene_CitizenInfoPanel.h"
#include "citizens/LobbyScene_CitizenListContent.h"
#include "citizens/LobbyScene_CitizenListPanel.h"
#include "citizens/LobbyScene_CitizenSlotContent.h"
#include "citizens/LobbyScene_PrepareBuffContent.h"
#include "citizens/LobbyScene_OccupationContent.h"
#include "citizens/LobbyScene_OccupationInfoPanel.h"
#include "citizens/LobbyScene_OccupationPanel.h"
#include "data/GlobalManager.h"
#include "data/SceneParts.h"
#include "data/Seam.h"
#include "data/SubUtill.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "explore/LobbyExploreRequests.h"
#include "explore/RunWalker.h"
#include "explore/select/LobbyScene_MapSelectPanel.h"
#include "items/CollectionEventContent.h"
#include "items/CollectionEventPanel.h"
#include "items/LobbyCollectionPanels.h"
#include "items/LobbyMarketHost.h"
#include "items/LobbyScene_MarketNormalContent.h"
#include "items/LobbyScene_MarketPanel.h"
#include "items/LobbyScene_WorkshopPanel.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSprite.h"
#include "items/LobbyItemLists.h"
#include "items/LobbyRewardPanels.h"
#include "items/LobbyScene_BoxRewardInfoPanel.h"
#include "items/LobbyScene_InventoryPanel.h"
#include "items/LobbyScene_ItemListContent.h"
#include "items/LobbyScene_RewardResultPanel.h"
#include "items/LobbyScene_StorageContent.h"
#include "items/LobbyScene_StoragePanel.h"
#include "items/RewardResultScene.h"
#include "lobby/LobbyHubPanel.h"
#include "lobby/LobbyScene_RoomPanel.h"
#include "model/InventoryManager.h"
#include "model/MapManager.h"
#include "model/MonsterDefenceManager.h"
#include "model/InvasionManager.h"
#include "model/PvPManager.h"
#include "model/SceneTransManager.h"
#include "model/StorageManager.h"
#include "stubserver/PvPRecord.h"
#include "services/LobbyAccountPanelHost.h"
#include "services/LobbyGuidePanels.h"
#include "services/LobbyScene_DailyRewardPanel.h"
#include "services/LobbyScene_LanguagePanel.h"
#include "services/LobbyScene_SettingPanel.h"
#include "services/TutorialPlayFixture.h"
#include "support/LabelsInBoxes.h"

namespace {

namespace fd = feedback_dialogs;
using Event = engine::InputEvent;
using Hub = LobbyHubPanel::Id;

constexpr std::int64_t kScrap = 101, kCircuit = 102;
constexpr std::int64_t kBot = 401;       // the bot drone at experience 0, which does the shooting
constexpr std::int32_t kMap = 1;
constexpr std::int32_t kExplorer = 1;    // citizen 1, who wears the bot
constexpr std::int32_t kClimber = 3;     // citizen 3, who climbs the tower with a bot of its own
constexpr std::int32_t kPrepareBuff = 1;  // the radiation blocker, chosen on the sheet
constexpr std::uint32_t kSeed = 3;       // the stages' layout and what lies on them
constexpr std::int32_t kGoldForRuby = 3;     // the shop's 10000 gold for 50 rubies
constexpr std::int32_t kStoreRubies = 7306;  // 550 rubies through the store
constexpr std::int32_t kScrapDrive = 7701;   // the collection event: 3 scrap for 10 rubies
constexpr std::int64_t kSuit = 201, kOtherSuit = 202;  // the workshop's target and its material
const std::filesystem::path kOut = std::filesystem::path(DH_BUILD_DIR) / "end_to_end";

class EndToEndRoadTest : public TutorialPlayFixture {
protected:
    void SetUp() override {
        TutorialPlayFixture::SetUp();
        s_byTouch = true;
    }
    void TearDown() override {
        s_byTouch = false;
        TutorialPlayFixture::TearDown();
    }
    struct RoadStep {
        const char* name;
        void (EndToEndRoadTest::*play)();  // null: still to be scripted
        const char* todo = "";
    };

    static LobbyScene_Controller* Lobby() { return SceneController::Find<LobbyScene_Controller>(); }
    static bool InLobby() { return Settled(SceneTransManager::kLobbyScene); }
    // The lobby as a player drives it: its menus shown, the floors scrollable, the camera on them.
    static bool LobbyBack() {
        const LobbyScene_Controller* lobby = Lobby();
        const engine::Camera* camera = engine::Camera::Main();
        if (!lobby || !camera || lobby->m_isRoomScrollLock || !lobby->m_pTopMenu || !lobby->m_pTopMenu->ActiveInHierarchy()) return false;
        const engine::Vector3 at = engine::Transform::Of(camera->Owner())->LocalPosition();
        return std::abs(at.x) < 0.01f && at.y <= lobby->GetCameraTopY() && at.y >= lobby->GetCameraBottomY();
    }
    static engine::GameObject* Menu(std::string_view path) {
        LobbyScene_Controller* lobby = Lobby();
        return lobby ? lobby->m_pBasicPanel->Owner()->FindChild(path) : nullptr;
    }

    // ---- Input ----

    // A tap through the input layer on an interface object's middle, then frames until no request
    // is in flight or waiting; the point is written down for the window's road.
    void Tap(const engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        ASSERT_TRUE(object->ActiveInHierarchy()) << object->Path();
        TapAt(engine::UiRoot::WorldToScreen(engine::Transform::Of(const_cast<engine::GameObject*>(object))->Position()),
              object->Path());
    }
    void TapAt(engine::Vector2 at, const std::string& what) {
        m_taps.push_back(std::string(m_step) + " tap " + std::to_string(static_cast<int>(at.x)) + " " +
                         std::to_string(static_cast<int>(at.y)) + " " + what);
        engine::Input::Feed({{Event::Type::PointerDown, at.x, at.y}});
        Frame();
        engine::Input::Feed({{Event::Type::PointerUp, at.x, at.y}});
        Frame();
        engine::Input::Feed({});
        RunUntil([] {
            const WebServer* web = WebServer::Existing();
            return !AutoFade::Fading() && !(web && (web->GetIsRequesting() || web->QueuedCount() > 0));
        });
        RunFor(0.4f);  // slides
    }
    // A point of the screen where a touch reaches the shelter's object first (no interface over
    // it, no figure in front of a floor), or {-1, -1}.
    static engine::Vector2 PointOn(const engine::GameObject* target) {
        static constexpr std::string_view kFront[] = {"Character", "AdBox", "Workshop"};
        for (float y = 160; y < 1760; y += 30)
            for (float x = 30; x < 1060; x += 30) {
                if (engine::UiRoot::IsOverUi({x, y})) continue;
                const engine::Vector3 world = engine::Camera::Main()->ScreenToWorld({x, y});
                bool hit = false, covered = false;
                for (const auto& found : engine::Physics2D::Raycast(world.XY(), world.XY())) {
                    const engine::GameObject* object = found.collider ? found.collider->Owner() : nullptr;
                    if (!object) continue;
                    bool mine = false;
                    for (const engine::GameObject* up = object; up && !mine; up = up->Parent()) mine = up == target;
                    if (mine) hit = true;
                    else if (std::find(std::begin(kFront), std::end(kFront), object->Tag()) != std::end(kFront)) covered = true;
                }
                if (hit && !covered) return {x, y};
            }
        return {-1, -1};
    }
    void TapOnShelter(const engine::GameObject* target, const std::string& what) {
        const engine::Vector2 at = PointOn(target);
        ASSERT_GE(at.x, 0) << what << " shows nowhere a touch reaches it";
        ASSERT_NO_FATAL_FAILURE(TapAt(at, what));
    }
    // A drag from one screen point straight down or up to another, the fling come to rest.
    void Drag(engine::Vector2 from, engine::Vector2 to) {
        m_taps.push_back(std::string(m_step) + " drag " + std::to_string(int(from.x)) + " " + std::to_string(int(from.y)) + " " +
                         std::to_string(int(to.y - from.y)));
        engine::Input::Feed({{Event::Type::PointerDown, from.x, from.y}});
        Frame();
        for (int i = 1; i <= 6; ++i) {
            engine::Input::Feed({{Event::Type::PointerMove, from.x, from.y + (to.y - from.y) * i / 6}});
            Frame();
        }
        engine::Input::Feed({{Event::Type::PointerUp, to.x, to.y}});
        Frame();
        engine::Input::Feed({});
        RunFor(1);
    }
    // A tap on a shelter object's point (its position plus offset in world units), the shelter
    // dragged until that point shows clear of the interface.
    void TapInShelter(const engine::GameObject* object, engine::Vector2 offset, const std::string& what) {
        ASSERT_NE(object, nullptr);
        for (int drags = 0; drags < 12; ++drags) {
            const engine::Vector3 at = engine::Transform::Of(const_cast<engine::GameObject*>(object))->Position();
            const engine::Vector2 point = engine::Camera::Main()->WorldToScreen({at.x + offset.x, at.y + offset.y, 0});
            if (point.y > 200 && point.y < 1700 && !engine::UiRoot::IsOverUi(point)) {
                ASSERT_NO_FATAL_FAILURE(TapAt(point, what));
                return;
            }
            ASSERT_NO_FATAL_FAILURE(Drag({540, 1300}, {540, point.y > 1700 ? 1100.0f : 1500.0f}));
        }
        FAIL() << what << " never came into view";
    }
    // The back key (Escape in a window).
    void BackKey() {
        m_taps.push_back(std::string(m_step) + " key Escape");
        engine::Input::Feed({Event{Event::Type::Back}});
        Frame();
        engine::Input::Feed({});
        RunFor(0.4f);
    }

    // Frames (of game time) until done holds, at most n; whether it holds.
    static bool FramesUntil(int n, const std::function<bool()>& done) {
        for (int i = 0; i < n && !done(); ++i) Frame();
        return done();
    }

    // ---- What shows ----

    static bool Shows(const engine::WeakRef<engine::GameObject>& object) { return object && object->ActiveInHierarchy(); }
    static constexpr std::string_view kDialogs[] = {UI_FeedbackPanel::kOkBack, UI_FeedbackPanel::kOkCancelBack,
                                                    UI_FeedbackPanel::kImgOkBack, UI_FeedbackPanel::kImgOkCancelBack,
                                                    UI_FeedbackPanel::kBanishOkCancelBack};
    static bool AnythingOpen(const LobbyScene_Controller& lobby) {
        for (const auto back : kDialogs)
            if (fd::Dialog(back)) return true;
        if (Shows(lobby.m_pRoomPanel)) return true;
        for (int id = 0; id <= static_cast<int>(Hub::DecomposeItemList); ++id)
            if (lobby.IsHubPanelOpen(static_cast<Hub>(id))) return true;
        return false;
    }
    // Closes what the lobby shows as a player would: a dialog by its Cancel (else its OK), a panel
    // by its close button, else the back key.
    void CloseAll() {
        for (int tries = 0; tries < 12; ++tries) {
            LobbyScene_Controller* lobby = Lobby();
            if (!lobby || !AnythingOpen(*lobby)) return;
            const engine::GameObject* button = nullptr;
            for (const auto back : kDialogs)
                if (const engine::GameObject* dialog = fd::Dialog(back); dialog && !button) {
                    for (const char* name : {"CancelBtn", "OkBtn"})
                        if (const engine::GameObject* b = dialog->FindChild(name); b && b->ActiveInHierarchy() && !button) button = b;
                }
            for (int id = 0; !button && id <= static_cast<int>(Hub::DecomposeItemList); ++id) {
                const engine::GameObject* panel = lobby->HubObject(static_cast<Hub>(id)).Get();
                if (!panel || !panel->ActiveInHierarchy()) continue;
                const engine::GameObject* close = panel->FindChild("CloseBtn");
                if (close && close->ActiveInHierarchy()) button = close;
            }
            if (button) {
                ASSERT_NO_FATAL_FAILURE(Tap(button));
            } else {
                ASSERT_NO_FATAL_FAILURE(BackKey());
            }
        }
        EXPECT_FALSE(Lobby() && AnythingOpen(*Lobby())) << "the lobby stays covered";
    }

    // ---- The screen's check ----

    // Each shown text of the screen that a player could not read, as "why: path: text".
    std::vector<std::string> Unreadable() const {
        std::vector<std::string> bad;
        const LanguageManager& language = LanguageManager::GetInst();
        const engine::GameObject* root = engine::GameObject::Find("UI Root");
        if (!root) return bad;
        static const std::regex key("[A-Z][A-Z0-9]*(_[A-Z0-9]+)+");
        const engine::Vector2 canvas = engine::UiRoot::CanvasSize();
        labels_in_boxes::ForEachShown(root, [&](const engine::GameObject* object) {
            if (object->Name() == LobbyScene_Controller::kPlaceholderName) bad.push_back("placeholder: " + object->Path());
            const auto* label = object->GetComponent<engine::UiLabel>();
            if (!label || label->Text().empty() || !label->Visible() || label->FinalAlpha() <= 0.01f) return;
            const engine::Rect r = label->ScreenRect();
            if (!engine::UiWidget::InsideClipping(object, {r.x + r.w / 2, r.y + r.h / 2})) return;  // scrolled away
            const std::string& text = label->Text();
            const std::string where = object->Path() + ": " + text;
            if (language.HasKey(text) && language.GetText(text) != text) bad.push_back("bare key: " + where);
            else if (std::regex_match(text, key) && !language.HasKey(text)) bad.push_back("unknown key: " + where);
            if (engine::UiRoot::SpriteSize(text)) bad.push_back("sprite name: " + where);
            // A text that starts in its box and runs over its edge (one set beside its icon or below
            // its strip does not start in it).
            if (const engine::UiSprite* box = labels_in_boxes::ScreenBoxOf(object)) {
                const engine::Rect b = box->ScreenRect();
                const float cx = r.x + r.w / 2, cy = r.y + r.h / 2;
                const bool starts = cx > b.x && cx < b.x + b.w && cy > b.y && cy < b.y + b.h;
                if (starts && !labels_in_boxes::InsideBox(*label, box)) bad.push_back("out of its box: " + where);
            }
            // Cut by the screen's edge (a panel parked wholly off the screen is not seen).
            constexpr float kSlack = 1;
            const bool seen = r.x < canvas.x && r.y < canvas.y && r.x + r.w > 0 && r.y + r.h > 0;
            if (seen && (r.x < -kSlack || r.y < -kSlack || r.x + r.w > canvas.x + kSlack || r.y + r.h > canvas.y + kSlack))
                bad.push_back("off screen: " + where);
        });
        for (const std::string& missing : language.MissingKeys()) bad.push_back("no text for key: " + missing);
        return bad;
    }
    // The checks after each step, and its picture.
    void CheckScreen(int n) {
        SCOPED_TRACE(m_step);
        char name[96];
        std::snprintf(name, sizeof name, "%02d_%s.png", n, m_step);
        std::string file = name;
        for (char& c : file)
            if (c == ' ') c = '_';
        Shot("end_to_end/" + file);
        EXPECT_EQ(Unreadable(), std::vector<std::string>{});
        LanguageManager::GetInst().ClearMissingKeys();
        EXPECT_EQ(fd::Dialog(UI_FeedbackPanel::kOkBack), nullptr) << "a dialog the road did not ask for: " << fd::DialogText(UI_FeedbackPanel::kOkBack);
        EXPECT_EQ(Seam::UnboundCount(), 0u) << testing::PrintToString(Seam::UnboundCalls());
    }
    // Each hub panel's own look, while it shows.
    void CheckPanel(const std::string& what) {
        std::string file = std::to_string(++m_shots) + "_" + std::string(m_step) + "-" + what + ".png";
        for (char& c : file)
            if (c == ' ' || c == '/' || c == '\'') c = '_';
        Shot("end_to_end/panels/" + file);
        const std::vector<std::string> bad = Unreadable();
        EXPECT_EQ(bad, std::vector<std::string>{}) << what;
        LanguageManager::GetInst().ClearMissingKeys();
    }

    // ---- The steps ----

    void Register() {
        Launch("Nova");
        ASSERT_TRUE(RunUntil(InLobby, 60));
        RunFor(0.5f);
        ASSERT_NE(fd::Dialog(UI_FeedbackPanel::kOkCancelBack), nullptr) << "the tutorial is offered";
        m_accounts.SetGuest(PlayerManager::GetInst().m_strSessionId);
    }
    void Tutorial() {
        if (!std::getenv("ROAD_TUTORIAL")) {
            ASSERT_NO_FATAL_FAILURE(Tap(fd::Dialog(UI_FeedbackPanel::kOkCancelBack)->FindChild("CancelBtn")));
            if (const engine::GameObject* notice = fd::Dialog(UI_FeedbackPanel::kOkBack)) {
                ASSERT_NO_FATAL_FAILURE(Tap(notice->FindChild("OkBtn")));
            }
            return;
        }
        ASSERT_NO_FATAL_FAILURE(Tap(fd::Dialog(UI_FeedbackPanel::kOkCancelBack)->FindChild("OkBtn")));
        ASSERT_TRUE(RunUntil([] { return Step() >= TutorialManager::kFirstStep; }));
        ASSERT_NO_FATAL_FAILURE(PlayTutorial());
        ASSERT_TRUE(RunUntil(InLobby));
        RunFor(1);
    }
    // The first lobby's popup queue: the calendar with day 1 stamped in, closed by its button.
    void DailyReward() {
        ASSERT_TRUE(RunUntil([] { return Lobby() && Lobby()->IsHubPanelOpen(Hub::DailyReward); }, 10)) << "the popup queue's calendar";
        EXPECT_EQ(PlayerManager::GetInst().m_iLastDailyRewardDay, 1);
        RunFor(1.6f);  // the stamp
        LobbyScene_DailyRewardPanel* calendar = LobbyGuidePanels::DailyReward();
        ASSERT_NE(calendar, nullptr);
        const auto tick = [calendar](int day) { return calendar->m_pDailyRewardGrid->Children().at(day - 1)->FindChild("Checker"); };
        EXPECT_TRUE(tick(1)->ActiveSelf()) << "day 1 stamped";
        EXPECT_FALSE(tick(2)->ActiveSelf());
        ASSERT_NO_FATAL_FAILURE(CheckPanel("the calendar"));
        ASSERT_NO_FATAL_FAILURE(Tap(calendar->Owner()->FindChild("CloseBtn")));
        EXPECT_FALSE(Lobby()->IsHubPanelOpen(Hub::DailyReward));
    }
    // The next day: production due, and the stock the road spends (gold, rubies, scrap to sell,
    // burn and hand in for a collection event).
    void NextDay() {
        ASSERT_TRUE(m_accounts.ChangeGuest([](stubserver::StoredAccount& a) {
            a.gold = 100000;
            a.ruby = 1000;
            a.lastProductTs -= 100000;
            a.fuel = 20;
            a.AddItem(kScrap, 10);
            a.AddItem(kCircuit, 2);
            a.AddItem(kSuit, 1);
            a.AddItem(kOtherSuit, 1);
            a.citizens.at(1)["itemBotId"] = kBot;
            a.prepareBuffs[kPrepareBuff] = 1;
            // Two more citizens, and the invasion opened, for a team of three strong ones.
            a.maps[GlobalManager::GetInst().GetConstValue_Int("INVASION_UNLOCK_MAP_ID")] = {true, 3, 0};
            for (std::int32_t srl = 2; srl <= 3; ++srl) {
                stubserver::StoredAccount::Json citizen = a.citizens.at(1);
                citizen["srl"] = srl;
                citizen["name"] = "Fighter " + std::to_string(srl);
                citizen.erase("itemBotId");
                a.citizens[srl] = citizen;
            }
            a.citizens.at(kClimber)["itemBotId"] = kBot;
            for (auto& [srl, citizen] : a.citizens) {
                citizen["str"] = 20;
                citizen["dex"] = 20;
                citizen["luck"] = 10;
                citizen["hp"] = 300;
                citizen["rp"] = 40;
            }
            a.maps[kMap].isClear = true;  // the workshop's unlock
            // Citizen 1 on duty at the gate, strong enough to hold it.
            a.citizens.at(1)["shelterFloorId"] = 1;
            a.citizens.at(1)["shelterRoomSlot"] = 1;
            a.citizens.at(1)["str"] = 40;
        }));
        // The second local account, a shelter to raid: gold, scrap to take, a citizen at its gate.
        stubserver::StoredAccount defender = m_accounts.Guest();
        defender.srl = 0;
        defender.channelId = "road-defender";
        defender.session.clear();
        defender.name = "Rook";
        defender.gold = 5000;
        defender.items.clear();
        defender.AddItem(kScrap, 3);
        defender.citizens = {{1, m_accounts.Guest().citizens.at(1)}};
        defender.citizens[1]["shelterFloorId"] = 1;
        defender.citizens[1]["shelterRoomSlot"] = 1;
        defender.citizens[1]["str"] = 8;
        defender.citizens[1]["dex"] = 10;
        defender.citizens[1]["hp"] = 100;
        m_accounts.Add(defender);
        m_accounts.Store().Write([&](stubserver::SqliteDb& db) {
            stubserver::PvPRecord r = stubserver::PvPRecord::Load(db, defender.srl, SubUtill::GetServerTime());
            r.bp = 50;
            r.ranked = true;
            r.Save(db);
            return 0;
        });
        ASSERT_NO_FATAL_FAILURE(StartAgain());
        RunFor(1);
        ASSERT_NO_FATAL_FAILURE(CloseAll());  // the popup queue's
    }
    void CollectProduction() {
        LobbyScene_Controller* lobby = Lobby();
        const std::int32_t gold = PlayerManager::GetInst().GetGold();
        RunFor(1.2f);  // the next one-second tick shows what is made
        ASSERT_TRUE(lobby->m_pCreateBtn->FindChild("Create")->ActiveSelf()) << "production is due";
        ASSERT_NO_FATAL_FAILURE(Tap(lobby->m_pCreateBtn.Get()));
        EXPECT_GT(PlayerManager::GetInst().GetGold(), gold);
        RunUntil([lobby] { return !lobby->m_isControllLock; }, 20);
    }
    void UpgradeFloor() {
        LobbyScene_Controller* lobby = Lobby();
        const LobbyScene_Room* room = lobby->GetRoomByNowFloor(1);
        ASSERT_NE(room, nullptr);
        const auto floor = RoomManager::GetInst().GetRoomFloorData(1);
        ASSERT_NE(floor, nullptr);
        const std::int32_t level = floor->m_iLevel;
        ASSERT_NO_FATAL_FAILURE(TapOnShelter(room->Owner(), "floor 1"));
        ASSERT_TRUE(Shows(lobby->m_pRoomPanel)) << "the floor's panel";
        ASSERT_NO_FATAL_FAILURE(CheckPanel("the floor's panel"));
        ASSERT_NO_FATAL_FAILURE(Tap(lobby->m_pRoomPanel->FindChild("UpgradeBtn")));
        EXPECT_EQ(floor->m_iLevel, level + 1);
        ASSERT_NO_FATAL_FAILURE(CloseAll());
    }
    // Each button the hub's menus show (the sub-menu's once its arrow opened it), what it opens
    // looked at and closed again; the figures' touch toggle opens nothing.
    void HubPanels() {
        std::vector<std::string> buttons;
        for (const char* menu : {"TopMenu", "BelowMenus/MenuGrid", "BelowMenus/SubMenuGrid"})
            for (const engine::GameObject* b : Menu(menu)->Children())
                if (b->GetComponent<engine::UiButton>() && b->Name() != "CitizenTouchAbleBtn") buttons.push_back(std::string(menu) + "/" + b->Name());
        for (const std::string& button : buttons) {
            SCOPED_TRACE(button);
            if (button.rfind("BelowMenus/SubMenuGrid/", 0) == 0 && !Lobby()->m_bBelowMenusOpen) {
                ASSERT_NO_FATAL_FAILURE(Tap(Menu("BelowMenus/MenuPopupBtn")));
            }
            engine::GameObject* b = Menu(button);
            ASSERT_NE(b, nullptr);
            if (!b->ActiveInHierarchy()) {
                std::cout << "[ ROAD     ] " << button << " does not show\n";
                continue;
            }
            ASSERT_NO_FATAL_FAILURE(Tap(b));
            RunFor(0.3f);
            ASSERT_NO_FATAL_FAILURE(CheckPanel(button));
            ASSERT_NO_FATAL_FAILURE(CloseAll());
        }
        if (Lobby()->m_bBelowMenusOpen) {
            ASSERT_NO_FATAL_FAILURE(Tap(Menu("BelowMenus/MenuPopupBtn")));
        }
    }
    // The inventory: a stack of scrap sold, the circuits burnt for fuel.
    void Inventory() {
        ASSERT_NO_FATAL_FAILURE(Tap(Menu("BelowMenus/MenuGrid/InventoryBtn")));
        LobbyScene_InventoryPanel* inventory = LobbyItemLists::Inventory();
        ASSERT_TRUE(inventory && inventory->IsShown());
        const engine::GameObject* root = inventory->Owner();
        const auto row = [inventory](std::int64_t serial) -> const engine::GameObject* {
            for (LobbyScene_ItemListContent* r : inventory->Rows())
                if (r->m_pItemOwn->m_iSrl == serial) return r->Owner();
            return nullptr;
        };
        const std::int32_t gold = PlayerManager::GetInst().GetGold();
        const std::int32_t scrap = InventoryManager::GetInst().GetItemHaveCount(kScrap);
        ASSERT_GE(scrap, 5);
        ASSERT_NO_FATAL_FAILURE(Tap(root->FindChild("BundleBtn/SellBtn")));
        for (int i = 0; i < 5; ++i) { ASSERT_NO_FATAL_FAILURE(Tap(row(kScrap)->FindChild("SellCount/UpBtn"))); }
        ASSERT_NO_FATAL_FAILURE(CheckPanel("the sale"));
        ASSERT_NO_FATAL_FAILURE(Tap(root->FindChild("BundlesBack/OkBtn")));
        // The sale's answer may take frames on a loaded machine.
        EXPECT_TRUE(RunUntil([gold] { return PlayerManager::GetInst().GetGold() > gold; }, 30));
        EXPECT_EQ(InventoryManager::GetInst().GetItemHaveCount(kScrap), scrap - 5);
        ASSERT_TRUE(RunUntil([root] { const engine::GameObject* b = root->FindChild("BundleBtn/FuelBtn"); return b && b->ActiveInHierarchy(); }, 30));

        const std::int32_t fuel = PlayerManager::GetInst().GetFuel();
        ASSERT_NO_FATAL_FAILURE(Tap(root->FindChild("BundleBtn/FuelBtn")));
        ASSERT_NE(row(kCircuit), nullptr);
        ASSERT_NO_FATAL_FAILURE(Tap(row(kCircuit)->FindChild("SellCount/UpBtn")));
        ASSERT_NO_FATAL_FAILURE(CheckPanel("the burning"));
        ASSERT_NO_FATAL_FAILURE(Tap(root->FindChild("BundlesBack/OkBtn")));
        if (const engine::GameObject* ask = fd::Dialog(UI_FeedbackPanel::kOkCancelBack)) { ASSERT_NO_FATAL_FAILURE(Tap(ask->FindChild("OkBtn"))); }
        EXPECT_TRUE(RunUntil([fuel] { return PlayerManager::GetInst().GetFuel() > fuel; }, 30));
        ASSERT_NO_FATAL_FAILURE(Tap(root->FindChild("CloseBtn")));
    }
    // The mailbox: every post taken, its reveal tapped through.
    void Mail() {
        LobbyScene_Controller* lobby = Lobby();
        if (!Shows(lobby->m_pStorageBtn)) {
            std::cout << "[ ROAD     ] no mail waits\n";
            return;
        }
        ASSERT_NO_FATAL_FAILURE(Tap(lobby->m_pStorageBtn.Get()));
        LobbyScene_StoragePanel* panel = LobbyRewardPanels::Storage();
        ASSERT_TRUE(panel && panel->IsShown());
        ASSERT_NO_FATAL_FAILURE(CheckPanel("the mailbox"));
        // Every post with a take button taken, its reveal tapped through.
        int taken = 0;
        for (int posts = 0; posts < 10; ++posts) {
            const engine::GameObject* take = nullptr;
            for (const LobbyScene_StorageContent* row : panel->Rows())
                if (const engine::GameObject* b = row->Owner()->FindChild("OkBtn"); b && b->ActiveInHierarchy()) take = b;
            if (!take) break;
            ASSERT_NO_FATAL_FAILURE(Tap(take));
            ASSERT_NO_FATAL_FAILURE(TapThroughReveal());
            ++taken;
        }
        EXPECT_GT(taken, 0) << "the welcome gift";
        if (panel->IsShown()) { ASSERT_NO_FATAL_FAILURE(Tap(panel->Owner()->FindChild("CloseBtn"))); }
    }
    static const engine::GameObject* RevealTouchArea() {
        const auto* reveal = SceneController::Find<RewardResultScene>();
        const auto* panel = reveal ? reveal->Panel() : nullptr;
        return panel ? panel->Owner()->FindChild("TouchArea") : nullptr;
    }
    void TapThroughReveal() {
        for (int touch = 0; touch < 8 && RevealTouchArea(); ++touch) {
            if (touch == 0) { ASSERT_NO_FATAL_FAILURE(CheckPanel("the reveal")); }
            ASSERT_NO_FATAL_FAILURE(Tap(RevealTouchArea()));
            RunFor(1.0f);
        }
        ASSERT_EQ(RevealTouchArea(), nullptr) << "the reveal closed";
    }
    // ---- A run ----

    // The sheet of the citizen with that serial, from the citizen list a start button opened.
    LobbyScene_CitizenInfoPanel* SheetOf(std::int32_t srl) {
        LobbyScene_CitizenListPanel* list = LobbyCitizenList::Panel();
        if (!list || list->m_pReuseGrid->Cells().empty()) {
            ADD_FAILURE() << "the citizen list of the run's start";
            return nullptr;
        }
        CheckPanel("the run's citizen list");
        const engine::GameObject* row = nullptr;
        for (auto* cell : list->m_pReuseGrid->Cells())
            if (auto* r = dynamic_cast<LobbyScene_CitizenListContent*>(cell); r && r->GetCharacterOwn() && r->GetCharacterOwn()->m_iId == srl)
                row = r->Owner();
        if (!row) {
            ADD_FAILURE() << "citizen " << srl << " in the list";
            return nullptr;
        }
        Tap(row);
        LobbyScene_CitizenInfoPanel* sheet = LobbyCitizenSheet::Panel();
        if (!sheet || !sheet->IsShown()) {
            ADD_FAILURE() << "the sheet";
            return nullptr;
        }
        return sheet;
    }
    // The run the sheet's start button began, played by a finger on the stick through its stages
    // to its result screen, whose OK leads home.
    void PlayRunToResult(const char* what) {
        ASSERT_TRUE(RunUntil([] { return SceneController::Find<PlayScene_Controller>() != nullptr && !AutoFade::Fading(); }, 30));
        RunFor(0.1f);
        PlayScene_Controller* run = SceneController::Find<PlayScene_Controller>();
        ASSERT_NE(run, nullptr);
        RunFor(0.5f);
        ASSERT_NO_FATAL_FAILURE(CheckPanel(std::string(what) + "'s first stage"));
        // The first run's hint, once the stage has come in. The wait counts frames, not real
        // time: the stage's monsters move meanwhile and draw on the run's seeded random numbers,
        // so a wait as long as a loaded machine makes it would change the whole run.
        if (FramesUntil(150, [] { return fd::Dialog(UI_FeedbackPanel::kOkBack) != nullptr; })) {
            ASSERT_NO_FATAL_FAILURE(CheckPanel("the first run's hint"));
            ASSERT_NO_FATAL_FAILURE(Tap(fd::Dialog(UI_FeedbackPanel::kOkBack)->FindChild("OkBtn")));
        }
        RunWalker walker(*run);
        walker.StartPlay();
        ASSERT_TRUE(walker.PlayStages(static_cast<int>(run->m_dStageMap.size())));
        ASSERT_TRUE(walker.FramesUntil(300, [&] { return run->m_pResultPanel && run->m_pResultPanel->ActiveInHierarchy(); }))
            << walker.Log();
        RunFor(1);
        ASSERT_NO_FATAL_FAILURE(CheckPanel(std::string(what) + "'s result"));
        ASSERT_NO_FATAL_FAILURE(Tap(run->m_pResultPanel->FindChild("OkBtn")));
        ASSERT_TRUE(RunUntil([] {
            platform::Services::Pump(0.05f);  // an interstitial ad plays to its end
            return InLobby();
        }, 40));
        RunUntil([] { return Lobby() && Lobby()->m_pBasicPanel->Owner()->ActiveSelf(); }, 10);
        RunFor(3);  // the return's show
    }
    std::string LastBody(std::string_view path) const {
        std::string body;
        for (const auto& r : m_server.Requests())
            if (r.path == path) body = r.body;
        return body;
    }

    // From the map button through the map selection, the explore type, the citizen list and the
    // sheet, where prepare buff 1 is chosen before the start; the run played to its result screen
    // and home, where the explorer's loot is handed in at the gate.
    void Run() {
        const char* seedText = std::getenv("RUN_WALKER_SEED");
        const std::uint32_t seed = seedText ? static_cast<std::uint32_t>(std::atoi(seedText)) : kSeed;
        SceneParts::Register(PlayScene_Controller::kSceneName, "EndToEndRoadTest", [seed] { engine::Random::Seed(seed); });
        ASSERT_NO_FATAL_FAILURE(Tap(Menu("BelowMenus/MenuGrid/MapSelectBtn")));
        LobbyScene_MapSelectPanel* maps = LobbyExploreRequests::MapSelectPanel();
        ASSERT_TRUE(maps && maps->IsOpen());
        ASSERT_NO_FATAL_FAILURE(Tap(maps->MapIcon(kMap)));
        ASSERT_NO_FATAL_FAILURE(Tap(maps->Part("Start/StartBtn")));
        ASSERT_NO_FATAL_FAILURE(CheckPanel("the explore types"));
        ASSERT_NO_FATAL_FAILURE(Tap(maps->Part("ExploreTypeSelect/ExploreReadyBtn")));
        LobbyScene_CitizenInfoPanel* sheet = SheetOf(kExplorer);
        ASSERT_NE(sheet, nullptr);
        LobbyScene_PrepareBuffContent* buff = nullptr;
        for (LobbyScene_PrepareBuffContent* cell : sheet->PrepareBuffCells())
            if (cell->Id() == kPrepareBuff) buff = cell;
        ASSERT_NE(buff, nullptr) << "prepare buff " << kPrepareBuff << " on the sheet";
        ASSERT_NO_FATAL_FAILURE(Tap(buff->Owner()));
        EXPECT_TRUE(buff->IsSelected());
        ASSERT_NO_FATAL_FAILURE(CheckPanel("the sheet's run start with a prepare buff"));
        ASSERT_NO_FATAL_FAILURE(Tap(sheet->Owner()->FindChild("ExploreBack/StartBtn")));
        EXPECT_NE(LastBody("explore/start").find("\"prepareBuffIds\":[1]"), std::string::npos) << LastBody("explore/start");
        ASSERT_NO_FATAL_FAILURE(PlayRunToResult("the run"));
        m_accounts.SetGuest(PlayerManager::GetInst().m_strSessionId);
        EXPECT_EQ(m_accounts.Guest().prepareBuffs[kPrepareBuff], 0) << "the prepare buff is spent";
        ASSERT_NO_FATAL_FAILURE(CloseAll());
        ASSERT_NO_FATAL_FAILURE(HandInLoot());
    }
    // A tap on the explorer's figure where no interface covers it (it strolls: frames until a
    // point shows), then the loot panel's hand-in.
    void HandInLoot(std::shared_ptr<CharacterManager::CharacterOwn> citizen = PlayerManager::GetInst().m_pSelectCharacter,
                    bool loot = true) {
        LobbyScene_Controller* lobby = Lobby();
        ASSERT_NE(citizen, nullptr);
        LobbyScene_CharacterUnit* figure = lobby->GetCharacterUnitByCharOwn(*citizen);
        ASSERT_NE(figure, nullptr);
        if (loot) { ASSERT_FALSE(citizen->m_lHaveItem.empty()) << "the explorer brought loot home"; }
        std::map<std::int32_t, std::int32_t> expected;
        for (const auto& item : citizen->m_lHaveItem)
            if (item) {
                m_lootIds.insert(item->m_iId);
                if (!expected.contains(item->m_iId)) expected[item->m_iId] = InventoryManager::GetInst().GetItemHaveCount(item->m_iId);
                expected[item->m_iId] += item->m_iCount;
            }
        for (int tries = 0; tries < 300 && !Shows(lobby->m_pExploreReturnPanel); ++tries) {
            const engine::Vector2 at = PointOn(figure->Owner());
            if (at.x >= 0) {
                ASSERT_NO_FATAL_FAILURE(TapAt(at, "the explorer"));
                if (!Shows(lobby->m_pExploreReturnPanel)) {
                    ASSERT_NO_FATAL_FAILURE(CloseAll());  // another figure's
                }
            } else {
                Frame();
            }
        }
        engine::GameObject* loot = lobby->m_pExploreReturnPanel.Get();
        ASSERT_TRUE(Shows(lobby->m_pExploreReturnPanel)) << "the loot panel";
        ASSERT_NO_FATAL_FAILURE(CheckPanel("the loot panel"));
        ASSERT_NO_FATAL_FAILURE(Tap(loot->FindChild("ExploreRetrunBack(Clone)/ReturnBtn")));
        RunFor(1);
        ASSERT_NO_FATAL_FAILURE(CloseAll());
        EXPECT_TRUE(citizen->m_lHaveItem.empty()) << "the loot is in the inventory";
        EXPECT_EQ(citizen->m_iExploreWaitType, 0) << "home, no longer waiting at the gate";
        for (const auto& [id, count] : expected) EXPECT_EQ(InventoryManager::GetInst().GetItemHaveCount(id), count) << "loot item " << id;
    }

    // ---- The shop ----

    // The product's row brought into the shop's view by drags of its list (at most maxDrags), then
    // tapped.
    void TapInList(const engine::GameObject* row, engine::Vector2 list, int maxDrags = 30) {
        ASSERT_NE(row, nullptr);
        for (int drags = 0; drags <= maxDrags; ++drags) {
            const engine::Vector2 at = engine::UiRoot::WorldToScreen(engine::Transform::Of(const_cast<engine::GameObject*>(row))->Position());
            if (engine::UiWidget::InsideClipping(row, at) && engine::UiRoot::Raycast(at) && at.y > list.y - 500 && at.y < list.y + 500) {
                ASSERT_NO_FATAL_FAILURE(TapAt(at, row->Path()));
                return;
            }
            if (drags == maxDrags) break;
            const float dy = at.y > list.y ? -300.0f : 300.0f;
            ASSERT_NO_FATAL_FAILURE(Drag(list, {list.x, list.y + dy}));
        }
        FAIL() << "the row stays out of view: " << row->Path();
    }
    static engine::GameObject* SaleRow(const LobbyScene_MarketPanel& shop, LobbyScene_MarketPanel::Section section, std::int32_t id) {
        for (engine::GameObject* row : shop.Grid(section)->ChildList())
            if (const auto* r = row->GetComponent<LobbyScene_MarketNormalContent>(); r && r->m_pMarketSaleData->m_iId == id)
                return row->FindChild("Back");
        return nullptr;
    }
    // Gold for rubies, then rubies through the store stand-in.
    void Shop() {
        using Section = LobbyScene_MarketPanel::Section;
        PlayerManager& player = PlayerManager::GetInst();
        ASSERT_NO_FATAL_FAILURE(Tap(Menu("TopMenu/Gold")));
        LobbyScene_MarketPanel* shop = LobbyMarketHost::Panel();
        ASSERT_NE(shop, nullptr);
        const std::int32_t gold = player.GetGold(), ruby = player.GetRuby();
        ASSERT_NO_FATAL_FAILURE(TapInList(SaleRow(*shop, Section::Gold, kGoldForRuby), {540, 1000}));
        ASSERT_NE(fd::Dialog(UI_FeedbackPanel::kOkCancelBack), nullptr) << "the purchase is asked";
        ASSERT_NO_FATAL_FAILURE(CheckPanel("the purchase's question"));
        ASSERT_NO_FATAL_FAILURE(Tap(fd::Dialog(UI_FeedbackPanel::kOkCancelBack)->FindChild("OkBtn")));
        if (const engine::GameObject* done = fd::Dialog(UI_FeedbackPanel::kOkBack)) { ASSERT_NO_FATAL_FAILURE(Tap(done->FindChild("OkBtn"))); }
        EXPECT_EQ(player.GetRuby(), ruby - 50) << "the price leaves with the answer";
        // The gold comes with the reveal's touches, which the answer opens over the closed shop;
        // its close opens a new shop.
        ASSERT_NE(RevealTouchArea(), nullptr) << "the reveal shows the gold";
        ASSERT_NO_FATAL_FAILURE(TapThroughReveal());
        EXPECT_EQ(player.GetGold(), gold + 10000);
        shop = LobbyMarketHost::Panel();
        ASSERT_NE(shop, nullptr) << "the reveal's close opens the shop again";

        // The ruby button's shop springs to its ruby section: once it rests, the row is where the
        // layout puts it, with no drag (a window's fling would leave the list anywhere).
        ASSERT_NO_FATAL_FAILURE(Tap(shop->Owner()->FindChild("CloseBtn")));
        ASSERT_NO_FATAL_FAILURE(Tap(Menu("TopMenu/Ruby")));
        RunFor(2);
        shop = LobbyMarketHost::Panel();
        ASSERT_NE(shop, nullptr);
        ASSERT_NO_FATAL_FAILURE(TapInList(SaleRow(*shop, Section::Ruby, kStoreRubies), {540, 1000}, 0));
        RunUntil([] { return fd::Dialog(UI_FeedbackPanel::kLoadingPanel) == nullptr && !WebServer::Existing()->GetIsRequesting(); });
        RunFor(1);
        TapThroughReveal();
        if (const engine::GameObject* done = fd::Dialog(UI_FeedbackPanel::kOkBack)) { ASSERT_NO_FATAL_FAILURE(Tap(done->FindChild("OkBtn"))); }
        EXPECT_EQ(player.GetRuby(), ruby - 50 + 550) << "the store's rubies";
        ASSERT_NO_FATAL_FAILURE(CloseAll());
    }

    // ---- The workshop ----

    // The bench on floor 1 tapped; a suit as the target, another as its material, the level-up and
    // its result closed.
    void Workshop() {
        LobbyScene_Controller* lobby = Lobby();
        const engine::GameObject* workshop = lobby->GetRoomByNowFloor(1)->Owner()->FindChild("workshop");
        ASSERT_NE(workshop, nullptr);
        ASSERT_NO_FATAL_FAILURE(TapInShelter(workshop, {0, 0.6f}, "the workshop"));
        LobbyScene_WorkshopPanel* bench = LobbyItemLists::Workshop();
        ASSERT_TRUE(bench && bench->IsShown()) << "the workshop";
        const engine::GameObject* root = bench->Owner();
        ASSERT_NO_FATAL_FAILURE(CheckPanel("the empty workshop"));
        const auto pick = [this](std::int64_t serial) {
            LobbyScene_InventoryPanel* inventory = LobbyItemLists::Inventory();
            ASSERT_TRUE(inventory && inventory->IsShown()) << "the inventory to pick from";
            const engine::GameObject* row = nullptr;
            for (LobbyScene_ItemListContent* r : inventory->Rows())
                if (r->m_pItemOwn->m_iSrl == serial) row = r->Owner();
            ASSERT_NE(row, nullptr) << serial;
            ASSERT_NO_FATAL_FAILURE(TapInList(row, {540, 1000}));
            if (const engine::GameObject* ask = fd::Dialog(UI_FeedbackPanel::kOkCancelBack)) {
                ASSERT_NO_FATAL_FAILURE(Tap(ask->FindChild("OkBtn")));
            }
        };
        ASSERT_NO_FATAL_FAILURE(Tap(root->FindChild("TargetItem/SlotBtn")));
        ASSERT_NO_FATAL_FAILURE(pick(kSuit));
        ASSERT_NE(bench->GetTargetEquip(), nullptr) << "the target placed";
        ASSERT_NO_FATAL_FAILURE(Tap(root->FindChild("LvUp/Grid/SlotBtn1")));
        ASSERT_NO_FATAL_FAILURE(pick(kOtherSuit));
        ASSERT_NE(bench->m_pMaterials[0], nullptr) << "the material placed";
        ASSERT_NO_FATAL_FAILURE(CheckPanel("the workshop's preview"));
        ASSERT_NO_FATAL_FAILURE(Tap(root->FindChild("ButtonConfirm")));
        if (const engine::GameObject* ask = fd::Dialog(UI_FeedbackPanel::kOkCancelBack)) {
            ASSERT_NO_FATAL_FAILURE(Tap(ask->FindChild("OkBtn")));
        }
        ASSERT_TRUE(RunUntil([bench] { return bench->IsResultShown(); }, 10)) << "the level-up's result";
        ASSERT_NO_FATAL_FAILURE(CheckPanel("the workshop's result"));
        ASSERT_NO_FATAL_FAILURE(Tap(root->FindChild("UpgradeResult/CloseBtn")));
        ASSERT_NO_FATAL_FAILURE(Tap(root->FindChild("CloseBtn")));
        bool sent = false;
        for (const auto& r : m_server.Requests()) sent = sent || r.path == "lobby/levelupItem";
        EXPECT_TRUE(sent) << "the level-up asked";
        EXPECT_EQ(InventoryManager::GetInst().GetItemHaveCount(kOtherSuit), 0) << "the material is spent";
        ASSERT_NO_FATAL_FAILURE(CloseAll());
    }

    // ---- The monster defence ----

    // The top menu's button, the current stage started with citizen 1 at the gate; every shot hits
    // (the gate's draws fixed), the banner's confirm, the clear's reveal tapped through, home.
    void MonsterDefence() {
        LobbyScene_Controller* lobby = Lobby();
        const std::int32_t stage = PlayerManager::GetInst().m_MonsterDefenceStage;
        ASSERT_NO_FATAL_FAILURE(Tap(Menu("TopMenu/MonsterDefence")));
        MonsterDefencePanel* panel = LobbyMonsterDefence::Panel();
        ASSERT_TRUE(panel && panel->IsShown()) << "the monster defence panel";
        MonsterDefenceGate* gate = MonsterDefenceGate::Find();
        ASSERT_NE(gate, nullptr);
        gate->SetDraws([](int, int) { return 99; }, [](float min, float) { return min; });
        ASSERT_NO_FATAL_FAILURE(Tap(panel->Owner()->FindChild("BackGround/StartButton")));
        if (!MonsterDefenceManager::Instance()->isPlaying) {
            // The explorer left its post at the gate for the run: the start asks for a guard first.
            ASSERT_NO_FATAL_FAILURE(PlaceAtGate(kExplorer));
            ASSERT_NO_FATAL_FAILURE(Tap(Menu("TopMenu/MonsterDefence")));
            panel = LobbyMonsterDefence::Panel();
            ASSERT_TRUE(panel && panel->IsShown()) << "the monster defence panel again";
            ASSERT_NO_FATAL_FAILURE(Tap(panel->Owner()->FindChild("BackGround/StartButton")));
        }
        ASSERT_TRUE(MonsterDefenceManager::Instance()->isPlaying) << "the stage started";
        ASSERT_TRUE(RunUntil(MonstersCame, 30)) << "the monsters come";
        ASSERT_NO_FATAL_FAILURE(CheckPanel("the fight at the gate"));
        const auto banner = [] {
            const LobbyScene_BattleResultPanel* b = LobbyScene_BattleResultPanel::Find();
            return b && b->IsShown();
        };
        ASSERT_TRUE(RunUntil(banner, 120)) << "the result banner";
        RunFor(0.5f);
        LobbyScene_BattleResultPanel* result = LobbyScene_BattleResultPanel::Find();
        EXPECT_TRUE(result->isWin);
        ASSERT_NO_FATAL_FAILURE(CheckPanel("the defence's result"));
        ASSERT_NO_FATAL_FAILURE(Tap(result->Owner()->FindChild("MonsterDefence/ConfirmBtn")));
        EXPECT_FALSE(MonsterDefenceManager::Instance()->isPlaying);
        RunFor(1);
        ASSERT_NO_FATAL_FAILURE(TapThroughReveal());
        ASSERT_NO_FATAL_FAILURE(CloseAll());
        EXPECT_TRUE(Menu("TopMenu")->ActiveSelf()) << "the menus are back";
        EXPECT_FALSE(lobby->m_isControllLock);
        EXPECT_EQ(PlayerManager::GetInst().m_MonsterDefenceStage, stage + 1);
    }
    // No citizen guards the gate: the start's question, whose OK opens the gate floor's panel; its
    // empty slot opens the citizen list, where the citizen is picked for the post.
    void PlaceAtGate(std::int32_t srl) {
        const engine::GameObject* ask = fd::Dialog(UI_FeedbackPanel::kOkCancelBack);
        ASSERT_NE(ask, nullptr) << "the start asks for a guard at the gate";
        EXPECT_EQ(fd::DialogText(UI_FeedbackPanel::kOkCancelBack), LanguageManager::GetInst().GetText("MONSTER_DEFENCE_ERR_CITIZEN"));
        ASSERT_NO_FATAL_FAILURE(CheckPanel("no guard at the gate"));
        ASSERT_NO_FATAL_FAILURE(Tap(ask->FindChild("OkBtn")));
        LobbyScene_Controller* lobby = Lobby();
        ASSERT_TRUE(Shows(lobby->m_pRoomPanel)) << "the gate floor's panel";
        ASSERT_NO_FATAL_FAILURE(CheckPanel("the gate floor's panel"));
        const engine::GameObject* slot = nullptr;
        for (const auto* cell : lobby->m_pRoomPanel->GetComponentsInChildren<LobbyScene_CitizenSlotContent>())
            if (!slot && cell->IsSlotOpen() && cell->GetCellData() && !cell->GetCellData()->Worker() && cell->Owner()->ActiveInHierarchy())
                slot = cell->Owner();
        ASSERT_NE(slot, nullptr) << "an open empty slot at the gate";
        ASSERT_NO_FATAL_FAILURE(Tap(slot));
        auto* list = LobbyCitizenList::Panel();
        ASSERT_TRUE(list && list->IsShown()) << "the citizens to place";
        ASSERT_NO_FATAL_FAILURE(CheckPanel("the citizens to place at the gate"));
        const engine::GameObject* row = nullptr;
        for (auto* r : list->Owner()->GetComponentsInChildren<LobbyScene_CitizenListContent>())
            if (r->GetCharacterOwn() && r->GetCharacterOwn()->m_iId == srl) row = r->Owner();
        ASSERT_NE(row, nullptr) << "citizen " << srl;
        ASSERT_NO_FATAL_FAILURE(Tap(row));
        if (const engine::GameObject* confirm = fd::Dialog(UI_FeedbackPanel::kOkCancelBack)) { ASSERT_NO_FATAL_FAILURE(Tap(confirm->FindChild("OkBtn"))); }
        const auto guarded = [srl] {
            const auto gate = RoomManager::GetInst().GetRoomFloorData(MonsterDefencePanel::kGateFloorId);
            if (!gate) return false;
            for (const auto& [n, citizen] : gate->m_dWorkSlotList)
                if (citizen && citizen->m_iId == srl) return true;
            return false;
        };
        EXPECT_TRUE(RunUntil(guarded, 10)) << "citizen " << srl << " at the gate";
        ASSERT_NO_FATAL_FAILURE(CloseAll());
    }
    static bool MonstersCame() {
        const MonsterDefenceGate* gate = MonsterDefenceGate::Find();
        return gate && gate->Monsters().size() >= 2;
    }

    // ---- A raid ----

    // The PvP panel by the lobby's button, a search, the second account's shelter attacked by two
    // raiders picked in the citizen list, the raid to its result and home.
    void Raid() {
        LobbyScene_Controller* lobby = Lobby();
        ASSERT_NO_FATAL_FAILURE(Tap(lobby->m_pTopMenu->FindChild("PvPBtn")));
        LobbyScene_PvPControl* control = LobbyScene_PvPControl::Find();
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(RunUntil([control] { return Shows(control->m_pPvPPanel); }, 10));
        RunFor(0.5f);
        ASSERT_NO_FATAL_FAILURE(CheckPanel("the PvP panel"));
        ASSERT_NO_FATAL_FAILURE(Tap(control->m_pPvPPanel->FindChild("SearchBtn")));
        ASSERT_TRUE(RunUntil([control] { return Shows(control->m_pPvPTargetPanel); }, 10)) << "a shelter found";
        RunFor(0.5f);
        ASSERT_NO_FATAL_FAILURE(CheckPanel("the shelter found"));
        ASSERT_NO_FATAL_FAILURE(Tap(control->m_pPvPTargetPanel->FindChild("AttackBtn")));
        auto* list = lobby->m_pCitizenListPanel->GetComponentInChildren<LobbyScene_CitizenListPanel>(true);
        ASSERT_TRUE(list && list->IsShown()) << "the raiders' list";
        for (const int srl : {1, 2}) {
            const engine::GameObject* row = nullptr;
            for (auto* r : list->Owner()->GetComponentsInChildren<LobbyScene_CitizenListContent>())
                if (r->GetCharacterOwn() && r->GetCharacterOwn()->m_iId == srl) row = r->Owner();
            ASSERT_NE(row, nullptr) << srl;
            ASSERT_NO_FATAL_FAILURE(Tap(row));
        }
        ASSERT_EQ(lobby->m_pSelectCharacterList.size(), 2u);
        ASSERT_NO_FATAL_FAILURE(Tap(list->Owner()->FindChild("SendPvP")));
        bool ended = false;
        ASSERT_TRUE(RunUntil([&] {
            for (const auto& r : m_server.Requests()) ended = ended || r.path == "pvp/battleEnd";
            return ended;
        }, 240)) << "the raid's report";
        ASSERT_TRUE(RunUntil([] {
            const LobbyScene_BattleResultPanel* banner = LobbyScene_BattleResultPanel::Find();
            return banner && banner->IsShown();
        }, 30));
        control = LobbyScene_PvPControl::Find();
        ASSERT_TRUE(RunUntil([control] { return Shows(control->m_pPvPResultPanel); }, 30));
        RunFor(0.5f);
        ASSERT_NO_FATAL_FAILURE(CheckPanel("the raid's result"));
        Shot("end_to_end/raid_result.png");
        ASSERT_NO_FATAL_FAILURE(Tap(control->m_pPvPResultPanel->FindChild("OkBtn")));
        ASSERT_TRUE(RunUntil([] { return SceneTransManager::GetInst().GetLobbyViewPoint() == SceneTransManager::ViewPoint::ePlayerView; }, 20));
        // The raiders' first return home plays the gate's show: the menus come back after it.
        ASSERT_TRUE(RunUntil([] { return InLobby() && LobbyBack(); }, 20)) << "the lobby's menus and camera back";
        ASSERT_NO_FATAL_FAILURE(CloseAll());
        EXPECT_GT(PlayerManager::GetInst().m_iPvPWin, 0) << "the raid was won";
        // The raiders wait at the gate, with what they took, until they are welcomed home.
        int carriers = 0;
        for (const auto& citizen : PlayerManager::GetInst().m_lCharacterList)
            if (citizen && citizen->m_iExploreWaitType != 0) {
                SCOPED_TRACE("raider " + std::to_string(citizen->m_iId));
                carriers += !citizen->m_lHaveItem.empty();
                ASSERT_NO_FATAL_FAILURE(HandInLoot(citizen, false));
            }
        EXPECT_GT(carriers, 0) << "the raid's loot came home";
    }

    // ---- A tower floor ----

    // The tower's floor list from the top menu, its start through the citizen list and the sheet;
    // the floor played to its end, the lobby's popups after the clear closed, the list one floor up.
    void Tower() {
        const std::int32_t floor = TowerFloor();
        ASSERT_GT(floor, InfinityShelterPanel::kTowerMaps) << "the tower's first floor is open";
        ASSERT_NO_FATAL_FAILURE(Tap(Menu("TopMenu/InfinityTower")));
        ASSERT_TRUE(RunUntil([] { return LobbyTowerPanels::Floors() && LobbyTowerPanels::Floors()->IsShown(); }, 10)) << "the floor list";
        EXPECT_EQ(LobbyTowerPanels::Floors()->currentFloorID, floor);
        ASSERT_NO_FATAL_FAILURE(CheckPanel("the tower's floors"));
        ASSERT_NO_FATAL_FAILURE(Tap(LobbyTowerPanels::Floors()->Owner()->FindChild("BackGround/StartBtn")));
        LobbyScene_CitizenInfoPanel* sheet = SheetOf(kClimber);
        ASSERT_NE(sheet, nullptr);
        ASSERT_NO_FATAL_FAILURE(CheckPanel("the sheet's tower start"));
        ASSERT_NO_FATAL_FAILURE(Tap(sheet->Owner()->FindChild("ExploreBack/InfinityStartBtn")));
        EXPECT_NE(LastBody("explore/start").find("\"playType\":3"), std::string::npos) << LastBody("explore/start");
        ASSERT_NO_FATAL_FAILURE(PlayRunToResult("the tower floor"));
        EXPECT_NE(LastBody("explore/exit").find("\"isClear\":true"), std::string::npos) << LastBody("explore/exit");
        for (int popups = 0; popups < 6; ++popups) {
            if (RevealTouchArea()) { ASSERT_NO_FATAL_FAILURE(TapThroughReveal()); }
            if (const LobbyScene_BoxRewardInfoPanel* box = LobbyRewardPanels::BoxRewardInfo(); box && box->IsShown()) {
                ASSERT_NO_FATAL_FAILURE(CheckPanel("the floor's reward box"));
                ASSERT_NO_FATAL_FAILURE(Tap(box->Owner()->FindChild("OkBtn")));
                continue;
            }
            ASSERT_NO_FATAL_FAILURE(CloseAll());
            if (!RevealTouchArea()) break;
        }
        // The floor list's ranking answer brings the next floor's map in.
        ASSERT_NO_FATAL_FAILURE(Tap(Menu("TopMenu/InfinityTower")));
        ASSERT_TRUE(RunUntil([] { return LobbyTowerPanels::Floors() && LobbyTowerPanels::Floors()->IsShown(); }, 10));
        EXPECT_EQ(LobbyTowerPanels::Floors()->currentFloorID, floor + 1);
        EXPECT_EQ(TowerFloor(), floor + 1) << "one floor up";
        ASSERT_NO_FATAL_FAILURE(CheckPanel("the tower one floor up"));
        ASSERT_NO_FATAL_FAILURE(CloseAll());
    }

    // ---- The collection event ----
    void CollectionReward() {
        const std::int32_t ruby = PlayerManager::GetInst().GetRuby();
        ASSERT_NO_FATAL_FAILURE(Tap(Lobby()->go_collectionEventButton.Get()));
        CollectionEventPanel* events = LobbyCollectionPanels::Events();
        ASSERT_TRUE(events && events->IsShown());
        const engine::GameObject* drive = nullptr;
        for (const auto& row : events->EventRows())
            if (row && row->srl == kScrapDrive) drive = row->Owner();
        ASSERT_NE(drive, nullptr) << "the scrap drive";
        ASSERT_NO_FATAL_FAILURE(Tap(drive->FindChild("ResiveButton")));
        ASSERT_NO_FATAL_FAILURE(TapThroughReveal());
        EXPECT_EQ(PlayerManager::GetInst().GetRuby(), ruby + 10);
        ASSERT_NO_FATAL_FAILURE(CloseAll());
    }

    // ---- An invasion ----

    // The occupation list from the lobby's menu, the current area's details and start; the battle
    // runs on its own, the timing bar's button tapped when an icon passes the marker; the result's
    // end button leads home.
    void Invasion() {
        const std::int32_t area = InvasionManager::GetInst().GetNowActiveOccupation();
        ASSERT_NO_FATAL_FAILURE(Tap(Menu("TopMenu/OccupationBtn")));
        LobbyScene_OccupationPanel* list = LobbyScene_OccupationPanel::Find();
        ASSERT_TRUE(list && list->Owner()->ActiveInHierarchy()) << "the area list";
        engine::GameObject* entry = nullptr;
        for (engine::GameObject* e : list->m_pOccupationScrollView.Get()->Children())
            if (e->GetComponent<LobbyScene_OccupationContent>()->m_iId == area) entry = e;
        ASSERT_NE(entry, nullptr);
        ASSERT_NO_FATAL_FAILURE(Tap(entry));
        LobbyScene_OccupationInfoPanel* details = LobbyScene_OccupationInfoPanel::Find();
        ASSERT_TRUE(details && details->IsShown()) << "the area's details";
        ASSERT_NO_FATAL_FAILURE(CheckPanel("the area's details"));
        ASSERT_NO_FATAL_FAILURE(Tap(details->Owner()->FindChild("StartBtn")));
        ASSERT_TRUE(RunUntil([] { return SceneController::Find<InvasionScene_Controller>() != nullptr && !AutoFade::Fading(); }, 30));
        InvasionScene_Controller* scene = SceneController::Find<InvasionScene_Controller>();
        RunFor(0.5f);
        const engine::GameObject* button = scene->m_pInGamePanel->FindChild("TouchBtn");
        for (int frame = 0; frame < 60 * 120 && !scene->m_pGameResultImg->ActiveSelf(); ++frame) {
            const float marker = engine::Transform::Of(scene->m_pBuffDestination.Get())->LocalPosition().x;
            bool near = false;
            for (const auto& icon : *scene->m_lBuffIconList)
                if (icon && std::abs(engine::Transform::Of(icon.Get())->LocalPosition().x - marker) <= 0.08f * scene->m_fBuffGetMaxDistance)
                    near = !icon->GetComponent<InvasionScene_Buff>()->GetIsDestroy();
            if (scene->m_isAttacking && near) {
                const engine::Vector2 at = engine::UiRoot::WorldToScreen(engine::Transform::Of(const_cast<engine::GameObject*>(button))->Position());
                engine::Input::Feed({{Event::Type::PointerDown, at.x, at.y}});
                Frame();
                engine::Input::Feed({{Event::Type::PointerUp, at.x, at.y}});
                Frame();
                engine::Input::Feed({});
            }
            Frame();
        }
        ASSERT_TRUE(scene->m_pGameResultImg->ActiveSelf()) << "the result screen";
        RunFor(0.5f);
        ASSERT_NO_FATAL_FAILURE(CheckPanel("the invasion's result"));
        Shot("end_to_end/invasion_result.png");
        const bool won = scene->m_pMyTeams.m_iNowDp > 0;
        ASSERT_NO_FATAL_FAILURE(Tap(scene->m_pGameResultImg->FindChild("EndBtn")));
        ASSERT_TRUE(RunUntil(InLobby, 30));
        RunFor(2);
        // The occupation's reward box has neither a close button nor a back step: its OK opens the reveal.
        const LobbyScene_BoxRewardInfoPanel* box = LobbyRewardPanels::BoxRewardInfo();
        ASSERT_TRUE(box && box->IsShown()) << "the occupation's reward box";
        ASSERT_NO_FATAL_FAILURE(CheckPanel("the occupation's reward box"));
        ASSERT_NO_FATAL_FAILURE(Tap(box->Owner()->FindChild("OkBtn")));
        ASSERT_NO_FATAL_FAILURE(TapThroughReveal());
        ASSERT_NO_FATAL_FAILURE(CloseAll());
        EXPECT_TRUE(LobbyBack());
        EXPECT_TRUE(won) << "the strong team conquers";
        EXPECT_EQ(InvasionManager::GetInst().GetOccupationData(area)->m_isClear, won);
        m_areaWon = won ? area : 0;
    }

    // The settings' language: Korean, the lobby reloaded in it.
    void Language() {
        ASSERT_NO_FATAL_FAILURE(Tap(Menu("BelowMenus/MenuGrid/SettingBtn")));
        const engine::GameObject* settings = LobbyAccountPanelHost::SettingPanel() ? LobbyAccountPanelHost::SettingPanel()->Owner() : nullptr;
        ASSERT_TRUE(settings && settings->ActiveInHierarchy());
        ASSERT_NO_FATAL_FAILURE(Tap(settings->FindChild("MenuGrid2/LanguageBtn")));
        const engine::GameObject* languages = LobbyAccountPanelHost::LanguagePanel() ? LobbyAccountPanelHost::LanguagePanel()->Owner() : nullptr;
        ASSERT_TRUE(languages && languages->ActiveInHierarchy());
        ASSERT_NO_FATAL_FAILURE(CheckPanel("the languages"));
        ASSERT_NO_FATAL_FAILURE(Tap(languages->FindChild("GlobalLanguageGrid/KoreanBtn")));
        ASSERT_TRUE(RunUntil([] { return !AutoFade::Fading() && InLobby(); }));
        RunFor(0.5f);
        EXPECT_EQ(LanguageManager::GetInst().GetBaseLanguage(), "Korean");
    }
    // What the shelter holds as the client shows it, to be found again at the next start.
    struct Kept {
        std::int32_t gold = 0, ruby = 0, fuel = 0, scrap = 0, circuits = 0, floor = 0, mail = 0, towerFloor = 0;
        bool areaClear = false;
        std::map<std::int32_t, std::int32_t> loot;  // the run's loot: item id -> count held
        std::string language;
        bool operator==(const Kept&) const = default;
    };
    Kept Holds(std::int32_t area) const {
        const PlayerManager& player = PlayerManager::GetInst();
        const InventoryManager& inventory = InventoryManager::GetInst();
        const auto* occupation = area ? InvasionManager::GetInst().GetOccupationData(area) : nullptr;
        Kept k{player.GetGold(), player.GetRuby(), player.GetFuel(), inventory.GetItemHaveCount(kScrap),
               inventory.GetItemHaveCount(kCircuit), RoomManager::GetInst().GetRoomFloorData(1)->m_iLevel,
               StorageManager::GetInst().m_iNowStorageCount, TowerFloor(), occupation && occupation->m_isClear,
               {}, LanguageManager::GetInst().GetBaseLanguage()};
        for (const std::int32_t id : m_lootIds) k.loot[id] = inventory.GetItemHaveCount(id);
        return k;
    }
    // The tower floor the player stands on: the highest open tower map.
    static std::int32_t TowerFloor() {
        std::int32_t floor = 0;
        for (const auto& map : MapManager::GetInst().m_lMapDataList)
            if (map && !map->m_isLock && map->m_iId > InfinityShelterPanel::kTowerMaps) floor = std::max(floor, map->m_iId);
        return floor;
    }
    friend void PrintTo(const Kept& k, std::ostream* os) {
        *os << "gold " << k.gold << ", ruby " << k.ruby << ", fuel " << k.fuel << ", scrap " << k.scrap << ", circuits " << k.circuits
            << ", floor 1 at " << k.floor << ", mail " << k.mail << ", tower floor " << k.towerFloor << ", area "
            << (k.areaClear ? "clear" : "open") << ", " << k.language << ", loot";
        for (const auto& [id, count] : k.loot) *os << " " << id << "x" << count;
    }

    void Logout() {
        m_kept = Holds(m_areaWon);
        ASSERT_NO_FATAL_FAILURE(Tap(Menu("BelowMenus/MenuGrid/SettingBtn")));
        const engine::GameObject* settings = LobbyAccountPanelHost::SettingPanel() ? LobbyAccountPanelHost::SettingPanel()->Owner() : nullptr;
        ASSERT_TRUE(settings && settings->ActiveInHierarchy());
        ASSERT_NO_FATAL_FAILURE(CheckPanel("the settings in Korean"));
        ASSERT_NO_FATAL_FAILURE(Tap(settings->FindChild("MenuGrid4/Logout")));
        if (const engine::GameObject* ask = fd::Dialog(UI_FeedbackPanel::kOkCancelBack)) { ASSERT_NO_FATAL_FAILURE(Tap(ask->FindChild("OkBtn"))); }
        ASSERT_TRUE(RunUntil([] { return engine::SceneManager::CurrentName() == LoginScene_Controller::kSceneName && !AutoFade::Fading(); }));
        RunFor(0.5f);
    }
    // The next start of the program: the guest login chosen again, the same shelter with all of it.
    void SecondStart() {
        Launch();
        const LoginScene_Controller* login = nullptr;
        ASSERT_TRUE(RunUntil([&login] {
            login = SceneController::Find<LoginScene_Controller>();
            return login && Shows(login->m_pSelectLoginTypePanel);
        })) << "the choice of login after the logout";
        ASSERT_NO_FATAL_FAILURE(CheckPanel("the choice of login"));
        ASSERT_NO_FATAL_FAILURE(Tap(login->m_pSelectLoginTypePanel->FindChild("GuestBtn")));
        // What the login asks on the way: its dialogs answered, the returning guest's tap on the screen.
        for (int asks = 0; asks < 6 && !RunUntil(InLobby, 10); ++asks) {
            std::string seen = "login: ";
            if (const engine::GameObject* ask = fd::Dialog(UI_FeedbackPanel::kOkCancelBack)) {
                seen += fd::DialogText(UI_FeedbackPanel::kOkCancelBack);
                ASSERT_NO_FATAL_FAILURE(Tap(ask->FindChild("OkBtn")));
            } else if (const engine::GameObject* notice = fd::Dialog(UI_FeedbackPanel::kOkBack)) {
                seen += fd::DialogText(UI_FeedbackPanel::kOkBack);
                ASSERT_NO_FATAL_FAILURE(Tap(notice->FindChild("OkBtn")));
            } else if ((login = SceneController::Find<LoginScene_Controller>()) != nullptr) {
                seen += login->m_pStateLabel ? login->m_pStateLabel->Text() : "";
                ASSERT_NO_FATAL_FAILURE(Tap(login->m_pRootPanel->FindChild("Main/BackGround")));
            }
            std::cout << "[ ROAD     ] " << seen << "\n";
            Shot("end_to_end/second_start_" + std::to_string(asks) + ".png");
        }
        ASSERT_TRUE(RunUntil(InLobby, 30));
        RunFor(1);
        ASSERT_NO_FATAL_FAILURE(CloseAll());
        EXPECT_EQ(Holds(m_areaWon), m_kept);
        EXPECT_EQ(m_kept.language, "Korean");
        EXPECT_EQ(m_kept.towerFloor, InfinityShelterPanel::kTowerMaps + 2) << "the tower's second floor reached";
        EXPECT_FALSE(m_kept.loot.empty()) << "the run's loot";
        m_accounts.SetGuest(PlayerManager::GetInst().m_strSessionId);
        const stubserver::StoredAccount stored = m_accounts.Guest();
        EXPECT_EQ(stored.gold, m_kept.gold);
        EXPECT_EQ(stored.ruby, m_kept.ruby);
        EXPECT_EQ(stored.ItemCount(kScrap), m_kept.scrap);
        EXPECT_FALSE(TutorialManager::Existing() && TutorialManager::Existing()->isEnable()) << "the tutorial stays done";
    }

    // The road, in order.
    const std::vector<RoadStep> kRoad = {
        {"register", &EndToEndRoadTest::Register},
        {"tutorial", &EndToEndRoadTest::Tutorial},
        {"daily reward", &EndToEndRoadTest::DailyReward},
        {"next day", &EndToEndRoadTest::NextDay},
        {"collect production", &EndToEndRoadTest::CollectProduction},
        {"upgrade a floor", &EndToEndRoadTest::UpgradeFloor},
        {"every hub panel", &EndToEndRoadTest::HubPanels},
        {"a run with a prepare buff", &EndToEndRoadTest::Run},
        {"inventory sell and fuel", &EndToEndRoadTest::Inventory},
        {"workshop level-up", &EndToEndRoadTest::Workshop},
        {"monster defence", &EndToEndRoadTest::MonsterDefence},
        {"shop", &EndToEndRoadTest::Shop},
        {"raid", &EndToEndRoadTest::Raid},
        {"mail", &EndToEndRoadTest::Mail},
        {"tower floor", &EndToEndRoadTest::Tower},
        {"collection reward", &EndToEndRoadTest::CollectionReward},
        {"invasion", &EndToEndRoadTest::Invasion},
        {"language", &EndToEndRoadTest::Language},
        {"logout", &EndToEndRoadTest::Logout},
        {"second start", &EndToEndRoadTest::SecondStart},
    };

    const char* m_step = "";
    std::vector<std::string> m_taps;
    std::int32_t m_areaWon = 0;
    std::set<std::int32_t> m_lootIds;
    int m_shots = 0;
    Kept m_kept;
};

}  // namespace

TEST_F(EndToEndRoadTest, ANewPlayerPlaysTheWholeRoadAndTheNextStartKeepsIt) {
    std::error_code gone;
    std::filesystem::remove_all(kOut, gone);
    std::filesystem::create_directories(kOut / "panels");
    std::vector<std::string> todo;
    int n = 0;
    for (const RoadStep& step : kRoad) {
        ++n;
        m_step = step.name;
        if (!step.play) {
            todo.push_back(std::string(step.name) + ": " + step.todo);
            std::cout << "[ TODO     ] " << step.name << ": " << step.todo << "\n";
            continue;
        }
        SCOPED_TRACE(step.name);
        (this->*step.play)();
        if (HasFatalFailure()) break;
        CheckScreen(n);
    }
    std::ofstream taps(kOut / "taps.txt");
    for (const std::string& tap : m_taps) taps << tap << "\n";
    std::ofstream left(kOut / "todo.txt");
    for (const std::string& step : todo) left << step << "\n";
}
