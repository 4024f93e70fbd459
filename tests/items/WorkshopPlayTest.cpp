// A player in the lobby through the input layer alone, over the stand-in server with lasting
// accounts: opens the workshop from its bench on the first floor, levels a work suit up with two
// hazmat suits, grades a level-10 suit up twice with the server's draw fixed (a failure, then a
// success whose smith is skipped), goes to the factory floor and starts a recipe for its worker from
// the recipe list, and logs in again: the upgraded suits, the kits used and the worker's recipe are
// there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRoot.h"
#include "citizens/LobbyScene_CitizenSlotContent.h"
#include "items/LobbyItemLists.h"
#include "items/LobbyScene_InventoryPanel.h"
#include "items/LobbyScene_ItemListContent.h"
#include "items/LobbyScene_ItemRecipeListContent.h"
#include "items/LobbyScene_WorkshopPanel.h"
#include "lobby/LobbyScene_Room.h"
#include "lobby/StoredLobbyFixture.h"
#include "model/CharacterManager.h"
#include "stubserver/ItemShopAnswers.h"

namespace {

using Event = engine::InputEvent;
using Row = LobbyScene_ItemListContent;

// The citizen, floor and recipe used both for seeding the account and for the checks after the
// second login.
constexpr std::int32_t kWorker = 1, kFactoryFloor = 5, kRecipe = 1;
constexpr std::int64_t kWorkSuit = 201, kHazmat = 202, kSuitAt10 = 6300201, kArmorKit = 192;
// An upgraded suit goes by a new serial: 201 becomes 400201 at level 2, and 6300201 becomes
// 7500201 at level 11. The checks therefore look for the old one to vanish and the new one to
// appear.
constexpr std::int64_t kWorkSuitLv2 = 400201, kSuitAt11 = 7500201;

class WorkshopPlayTest : public StoredLobbyFixture {
protected:
    void TearDown() override {
        // The draw is shared by the whole program, so a fixed one left behind would decide the
        // upgrades of later tests.
        stubserver::ItemShopAnswers::SetGradeUpDraw(nullptr);
        StoredLobbyFixture::TearDown();
    }
    // One frame at 60 per second. The input is fed before the tick, so it is handled in that same
    // frame.
    static void Frame(std::vector<Event> events = {}) {
        engine::Input::Feed(events);
        engine::FrameLoop::Tick(1.0f / 60);
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Press, move and release each get a frame of their own, because a drag is only seen as one
    // when the positions change between frames.
    static void Swipe(engine::Vector2 from, engine::Vector2 to) {
        Frame({{Event::Type::PointerDown, from.x, from.y}});
        Frame({{Event::Type::PointerMove, to.x, to.y}});
        Frame({{Event::Type::PointerUp, to.x, to.y}});
        Frame();
    }
    // The extra frame at the end lets the effect of the release settle before the caller looks at
    // it.
    static void Tap(engine::Vector2 p) {
        Frame({{Event::Type::PointerDown, p.x, p.y}});
        Frame({{Event::Type::PointerUp, p.x, p.y}});
        Frame();
    }
    // Turns an interface object into the screen point to tap. A missing or hidden object fails the
    // test here with its path; a missing one also gives a point off the screen, so the tap that
    // follows hits nothing.
    static engine::Vector2 Ui(const engine::GameObject* root, std::string_view path = {}) {
        const engine::GameObject* object = path.empty() ? root : root ? root->FindChild(path) : nullptr;
        EXPECT_TRUE(object && object->ActiveInHierarchy()) << path;
        if (!object) return {-1, -1};
        return engine::UiRoot::WorldToScreen(engine::Transform::Of(const_cast<engine::GameObject*>(object))->Position());
    }
    // A world point on the screen, the shelter swiped until it shows clear of the interface.
    engine::Vector2 InView(const engine::GameObject* object, engine::Vector2 offset) {
        engine::Camera* camera = engine::Camera::Main();
        for (int swipe = 0; swipe < 12; ++swipe) {
            // Worked out anew in each round, since the swipe before has moved the camera.
            const engine::Vector3 at = engine::Transform::Of(const_cast<engine::GameObject*>(object))->Position();
            const engine::Vector2 point = camera->WorldToScreen({at.x + offset.x, at.y + offset.y, 0});
            if (point.y > 200 && point.y < 1700 && !engine::UiRoot::IsOverUi(point)) return point;
            // A point past 1700 is brought back by dragging from 1300 to 1100. Otherwise, also
            // when the interface covers it, the drag goes from 1300 to 1500.
            Swipe({540, 1300}, {540, point.y > 1700 ? 1100.0f : 1500.0f});
            Frames(60);  // the fling comes to rest
        }
        ADD_FAILURE() << "never came into view";
        return {-1, -1};
    }
    static const engine::GameObject* Dialog(std::string_view back) { return StoredLobbyFixture::Dialog(back); }
    static std::string Label(const engine::GameObject* root, std::string_view path) {
        const engine::GameObject* part = root ? root->FindChild(path) : nullptr;
        const auto* label = part ? part->GetComponent<engine::UiLabel>() : nullptr;
        return label ? label->Text() : "<none>";
    }
    // Rows are told apart by the serial of their stack, and null means that the inventory does not
    // list it.
    static Row* RowOf(const LobbyScene_InventoryPanel& panel, std::int64_t serial) {
        for (Row* row : panel.Rows())
            if (row->m_pItemOwn->m_iSrl == serial) return row;
        return nullptr;
    }
    // The inventory the workshop opened: the stack's row tapped, back to the workshop.
    void Pick(std::int64_t serial) {
        LobbyScene_InventoryPanel* inventory = LobbyItemLists::Inventory();
        ASSERT_TRUE(inventory && inventory->IsShown());
        // Gives the list time to settle, because the row's position is read for the tap.
        Frames(20);
        Row* row = RowOf(*inventory, serial);
        ASSERT_NE(row, nullptr) << serial;
        Tap(Ui(row->Owner()));
        // Choosing a row closes the inventory by itself; no separate step leads back to the
        // workshop.
        EXPECT_FALSE(inventory->IsShown());
        Frames(10);
    }
    // Waits for the server first, then gives path and body of the newest request as one string. It
    // must be called before anything else is sent, or it would describe the wrong request.
    std::string Last() {
        EXPECT_TRUE(Idle());
        const auto requests = m_server.Requests();
        return requests.empty() ? "" : requests.back().path + " " + requests.back().body;
    }
    // A stack that is used up or was never there counts as 0, so callers need no null check.
    static std::int32_t Held(std::int64_t serial) {
        const auto stack = InventoryManager::GetInst().GetItem(serial);
        return stack ? stack->m_iCount : 0;
    }
};

}  // namespace

TEST_F(WorkshopPlayTest, LevelUpGradeUpTwiceAndAFactoryRecipeByTouchAndTheNextLoginKeepsThem) {
    ASSERT_NO_FATAL_FAILURE(SeedAndEnter(
        [](stubserver::StoredAccount& a) {
            // Starts from an empty inventory, so the counts checked later come from the items
            // added here alone.
            a.items.clear();
            a.AddItem(kWorkSuit, 1);
            a.AddItem(kHazmat, 2);
            a.AddItem(kSuitAt10, 1);
            a.AddItem(kArmorKit, 2);
            // These two stacks are the recipe's materials: three of 101 are exactly what it takes,
            // so the count reads "3/3" and drops to 0 afterwards.
            a.AddItem(101, 3);
            a.AddItem(102, 1);
            a.maps[1].isClear = true;  // the workshop's unlock
            a.floors[kFactoryFloor] = 1;
            // The recipe needs a citizen working on the factory floor, so the worker is placed
            // there in the seed and not by touch.
            a.citizens[kWorker]["shelterFloorId"] = kFactoryFloor;
            a.citizens[kWorker]["shelterRoomSlot"] = 1;
            a.recipes = {kRecipe};
        },
        false));
    Frames(30);
    ASSERT_NE(Dialog(UI_FeedbackPanel::kOkCancelBack), nullptr);
    // Two dialogs greet the player after entering. Both have to be dismissed, or they would cover
    // the bench and catch the taps.
    Tap(Ui(Dialog(UI_FeedbackPanel::kOkCancelBack), "CancelBtn"));
    ASSERT_TRUE(Idle());
    ASSERT_NE(Dialog(UI_FeedbackPanel::kOkBack), nullptr);
    Tap(Ui(Dialog(UI_FeedbackPanel::kOkBack), "OkBtn"));
    Frames(10);
    // Taken once the dialogs are gone, as the base for the costs below: 16 for the level, 600 for
    // two grade tries and 200 for the recipe.
    const std::int32_t gold = PlayerManager::GetInst().GetGold();

    // The bench on the first floor opens the workshop.
    const LobbyScene_Room* first = lobby->GetRoomByNowFloor(1);
    ASSERT_NE(first, nullptr);
    const engine::GameObject* bench = first->Owner()->FindChild("workshop");
    ASSERT_NE(bench, nullptr);
    Tap(InView(bench, {0, 0.6f}));
    LobbyScene_WorkshopPanel* workshop = LobbyItemLists::Workshop();
    ASSERT_TRUE(workshop && workshop->IsShown());
    Frames(20);
    const engine::GameObject* panel = workshop->Owner();
    const engine::GameObject* result = panel->FindChild("UpgradeResult/TargetItem");

    // The work suit with two hazmat suits (20 experience and 8 gold each): level 2.
    Tap(Ui(panel, "TargetItem/SlotBtn"));
    ASSERT_NO_FATAL_FAILURE(Pick(kWorkSuit));
    // The same stack of two is picked twice, once for each slot, so the second pick proves that
    // one suit was still on offer after the first.
    for (const int slot : {1, 2}) {
        Tap(Ui(panel, "LvUp/Grid/SlotBtn" + std::to_string(slot)));
        ASSERT_NO_FATAL_FAILURE(Pick(kHazmat));
    }
    EXPECT_EQ(Label(panel, "ButtonConfirm/Label"), "16");
    Tap(Ui(panel, "ButtonConfirm"));
    // The two suits go out as two entries of one each and are not merged into one entry of two.
    EXPECT_EQ(Last(), R"(lobby/levelupItem {"upgradeItem":201,"materialItems":[[202,1],[202,1]]})");
    ASSERT_TRUE(workshop->IsResultShown());
    EXPECT_EQ(Label(result, "MainTitle"), Text("LV_UP_SUCCESS"));
    EXPECT_EQ(Label(result, "Level"), "Lv.2");
    EXPECT_EQ(Label(result, "itemNextLevel"), "2");
    EXPECT_EQ(PlayerManager::GetInst().GetGold(), gold - 16);
    EXPECT_EQ(Held(kWorkSuitLv2), 0) << "held by the workshop";
    Tap(Ui(panel, "UpgradeResult/CloseBtn"));
    EXPECT_FALSE(workshop->IsResultShown());
    ASSERT_NE(workshop->GetTargetEquip(), nullptr);
    EXPECT_EQ(workshop->GetTargetEquip()->m_iSrl, kWorkSuitLv2);
    EXPECT_EQ(Held(kHazmat), 0) << "the materials were used";

    // The suit at level 10: one armour kit and 300 gold a try, a failure first.
    Tap(Ui(panel, "TargetItem/SlotBtn"));
    ASSERT_NO_FATAL_FAILURE(Pick(kSuitAt10));
    EXPECT_EQ(Held(kWorkSuitLv2), 1) << "the old target came back";
    // A suit at the top of its tier switches the workshop from the level view to the grade view.
    ASSERT_TRUE(panel->FindChild("GradeUp")->ActiveSelf());
    // The server's chance is replaced by a fixed number: 100 makes the try fail, and the 1 set
    // further down makes it succeed.
    stubserver::ItemShopAnswers::SetGradeUpDraw([] { return 100; });
    Tap(Ui(panel, "ButtonConfirm"));
    EXPECT_EQ(Last(), R"(lobby/upgradeItem {"upgradeItem":6300201})");
    EXPECT_TRUE(workshop->isUpgradeEffecting);
    EXPECT_EQ(Held(kArmorKit), 1) << "a failure uses its kit too";
    EXPECT_FALSE(panel->FindChild("TargetItem")->ActiveSelf()) << "the smith covers the view";
    // The 192 frames let the smith play to the end, after which the result appears without a
    // touch.
    Frames(static_cast<int>(3.2f * 60));
    ASSERT_TRUE(workshop->IsResultShown());
    EXPECT_FALSE(workshop->isUpgradeEffecting);
    EXPECT_EQ(Label(result, "MainTitle"), Text("GRADE_UP_FAIL"));
    EXPECT_EQ(Label(result, "Level"), "Lv.10");
    // A failure leaves the level as it was, so there is no next level to show.
    EXPECT_FALSE(result->FindChild("itemNextLevel")->ActiveSelf());
    EXPECT_FALSE(panel->FindChild("UpgradeResult/effect_Success")->ActiveSelf());
    Tap(Ui(panel, "UpgradeResult/CloseBtn"));
    ASSERT_TRUE(panel->FindChild("GradeUp")->ActiveSelf()) << "still at the tier's top";

    // A success, its smith skipped: the suit is +1.
    stubserver::ItemShopAnswers::SetGradeUpDraw([] { return 1; });
    Tap(Ui(panel, "ButtonConfirm"));
    EXPECT_EQ(Last(), R"(lobby/upgradeItem {"upgradeItem":6300201})");
    // Half a second in, the smith is still working, so the skip below really cuts it short.
    Frames(30);
    ASSERT_TRUE(workshop->isUpgradeEffecting);
    Tap(Ui(panel, "SkipBtn"));
    ASSERT_TRUE(workshop->IsResultShown());
    EXPECT_EQ(Label(result, "MainTitle"), Text("GRADE_UP_SUCCESS"));
    EXPECT_EQ(Label(result, "itemNextLevel"), "+1");
    EXPECT_TRUE(panel->FindChild("UpgradeResult/effect_Success")->ActiveSelf());
    EXPECT_EQ(Held(kArmorKit), 0);
    // Both tries cost 300 gold, the failed one too: 16 + 2 × 300 gives 616 below the starting
    // amount.
    EXPECT_EQ(PlayerManager::GetInst().GetGold(), gold - 16 - 600);
    Tap(Ui(panel, "UpgradeResult/CloseBtn"));
    EXPECT_TRUE(panel->FindChild("LvUp")->ActiveSelf()) << "level 11 levels up again";
    Tap(Ui(panel, "CloseBtn"));
    EXPECT_FALSE(workshop->IsShown());
    // A suit in the target slot is missing from the inventory until the workshop lets go of it.
    // Closing has to return it, or it would seem lost.
    EXPECT_EQ(Held(kSuitAt11), 1) << "given back on closing";
    Frames(30);

    // The factory floor's worker: its recipe button, the recipe list, the gas mask's recipe.
    const LobbyScene_Room* factory = lobby->GetRoomByNowFloor(kFactoryFloor);
    ASSERT_NE(factory, nullptr);
    Tap(InView(factory->Owner(), {0, -0.3f}));
    engine::GameObject* room = lobby->m_pRoomPanel.Get();
    ASSERT_TRUE(room && room->ActiveSelf());
    // The room's panel needs a moment before its buttons can be tapped where they are drawn.
    Frames(20);
    LobbyScene_CitizenSlotContent* slot = nullptr;
    for (LobbyScene_CitizenSlotContent* row : room->GetComponentsInChildren<LobbyScene_CitizenSlotContent>())
        if (row->GetCharacterOwn() && row->GetCharacterOwn()->m_iId == kWorker) slot = row;
    ASSERT_NE(slot, nullptr);
    Tap(Ui(slot->Owner(), "SlotState/Product/SelectBtn"));
    engine::GameObject* list = lobby->m_pItemRecipeListPanel.Get();
    ASSERT_TRUE(list && list->ActiveSelf());
    Frames(20);
    LobbyScene_ItemRecipeListContent* recipe = nullptr;
    for (LobbyScene_ItemRecipeListContent* row : list->GetComponentsInChildren<LobbyScene_ItemRecipeListContent>())
        if (row->m_pItemRecipeData && row->m_pItemRecipeData->m_iId == kRecipe) recipe = row;
    ASSERT_NE(recipe, nullptr);
    // Held against needed: the three seeded pieces just cover the recipe.
    EXPECT_EQ(Label(recipe->Owner(), "MaterialItems/Item1/Count"), "3/3");
    Tap(Ui(recipe->Owner(), "ProductBtn"));
    EXPECT_EQ(Last(), R"(shelterFloor/procFactorySetItemRecipe {"characterSrl":1,"itemRecipeId":1})");
    EXPECT_FALSE(list->ActiveSelf());
    EXPECT_TRUE(room->ActiveSelf()) << "back to the floor's production";
    EXPECT_EQ(Held(101), 0);

    // The next login.
    ASSERT_NO_FATAL_FAILURE(LogInAgain());
    // From here the values come from the account the server kept, so they prove that the upgrades
    // were stored and not just shown.
    EXPECT_EQ(Held(kWorkSuitLv2), 1);
    EXPECT_EQ(Held(kSuitAt11), 1);
    EXPECT_EQ(Held(kSuitAt10), 0);
    EXPECT_EQ(Held(kArmorKit), 0);
    // The recipe's 200 gold joins the 616 spent in the workshop, 816 in total.
    EXPECT_EQ(PlayerManager::GetInst().GetGold(), gold - 16 - 600 - 200);
    const auto worker = CharacterManager::FindCharacter(PlayerManager::GetInst().m_lCharacterList, kWorker);
    ASSERT_NE(worker, nullptr);
    EXPECT_EQ(worker->m_iProductItemRecipeId, kRecipe);
    EXPECT_FALSE(ItemManager::GetInst().GetItemRecipeData(kRecipe)->m_isLock);
}
