// The workshop's result view and smith in the lobby over the stand-in server with lasting accounts
// (the sample bundle's work suit: leaving levels 1, 2, 3 takes 30, 70 and 120 experience, level 10
// starts at 630): what the view shows before and after a level-up that stays in its level, one that
// reaches the tier's top, and the mode the panel comes back in; the smith's skip by the back key on a
// worn suit, whose result shows what the citizen wears after the answer; the kit slot's shop offer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Input.h"
#include "items/LobbyItemLists.h"
#include "items/LobbyScene_GradeUpCondiSlotContent.h"
#include "items/LobbyScene_WorkshopPanel.h"
#include "items/PanelProbe.h"
#include "lobby/StoredLobbyFixture.h"
#include "model/CharacterManager.h"
#include "stubserver/ItemShopAnswers.h"

namespace {

using panel_probe::Label;
using panel_probe::Shown;
using Hub = LobbyHubPanel::Id;
constexpr std::int32_t kCitizen = 1;

class WorkshopResultTest : public StoredLobbyFixture {
protected:
    void TearDown() override {
        stubserver::ItemShopAnswers::SetGradeUpDraw(nullptr);
        StoredLobbyFixture::TearDown();
    }
    void EnterWith(const std::function<void(stubserver::StoredAccount&)>& seed) {
        ASSERT_NO_FATAL_FAILURE(SeedAndEnter(
            [&](stubserver::StoredAccount& a) {
                a.tutorialProcType = 2;
                a.maps[1].isClear = true;
                seed(a);
            },
            false));
        lobby->OpenWorkshopPanel();
        workshop = LobbyItemLists::Workshop();
        ASSERT_TRUE(workshop && workshop->IsShown());
        panel = workshop->Owner();
        view = panel->FindChild("UpgradeResult/TargetItem");
    }
    // The stack as the inventory's row hands it: the target, or the material of that slot.
    void Place(std::int64_t serial, int slot = 0) {
        const auto stack = InventoryManager::GetInst().GetItem(serial);
        ASSERT_NE(stack, nullptr) << serial;
        workshop->m_isMaterialSelected = slot > 0;
        workshop->m_iMatIndex = slot - 1;
        workshop->SetTargetEquip(stack, true, 0);
    }
    static void BackKey() {
        EXPECT_TRUE(Idle());
        engine::Input::Feed({{engine::InputEvent::Type::Back}});
        engine::FrameLoop::Tick(1.0f / 60);
        engine::Input::Feed({});
    }

    LobbyScene_WorkshopPanel* workshop = nullptr;
    const engine::GameObject* panel = nullptr;
    const engine::GameObject* view = nullptr;
};

}  // namespace

TEST_F(WorkshopResultTest, ALevelUpShowsTheLevelBeforeAndAfterAndComesBackInTheModeOfTheNewLevel) {
    struct Case {
        const char* name;
        std::int64_t target;
        std::vector<std::int64_t> materials;
        const char* title;
        const char* level;  // the level label after
        bool next;          // the next level's parts shown
        const char* percent;
        bool gradeUpAfter;
    };
    const Case cases[] = {
        // One more level-1 work suit: 15 experience, half way to level 2.
        {"same level", 201, {201}, "LV_EXP_SUCCESS", "Lv.1", false, "50%", false},
        // Two level-7 suits (210 each) lift a level-7 suit to the tier's top and stop there.
        {"to the top", 4000201, {4000201, 4000201}, "LV_UP_SUCCESS", "Lv.10", true, "MAX", true},
    };
    ASSERT_NO_FATAL_FAILURE(EnterWith([](stubserver::StoredAccount& a) {
        a.AddItem(201, 2);
        a.AddItem(4000201, 3);
    }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Place(c.target));
        for (std::size_t i = 0; i < c.materials.size(); ++i) ASSERT_NO_FATAL_FAILURE(Place(c.materials[i], static_cast<int>(i) + 1));
        const std::int32_t before = workshop->m_iPrevLevel;
        panel_probe::Press(panel, "ButtonConfirm");
        Sent();
        ASSERT_TRUE(workshop->IsResultShown());
        EXPECT_FALSE(Shown(panel, "TargetItem"));
        EXPECT_EQ(Label(view, "MainTitle"), Text(c.title));
        EXPECT_EQ(Label(view, "itemLevel/value"), std::to_string(before));
        EXPECT_EQ(Label(view, "Level"), c.level);
        EXPECT_EQ(Shown(view, "itemNextLevel"), c.next);
        EXPECT_EQ(Shown(view, "UpIcon"), c.next);
        EXPECT_EQ(Label(view, "ProgressBar/Percent"), c.percent);
        EXPECT_NE(view->FindChild("SlotBtn/CureEffect(Clone)"), nullptr);
        // Back to the main view: the slots emptied without anything given back.
        const std::int32_t held = InventoryManager::GetInst().GetItemHaveCount(201);
        panel_probe::Press(panel, "UpgradeResult/CloseBtn");
        EXPECT_FALSE(workshop->IsResultShown());
        EXPECT_EQ(InventoryManager::GetInst().GetItemHaveCount(201), held);
        EXPECT_EQ(workshop->GetTotalMaterialAddExp(), 0);
        EXPECT_EQ(Shown(panel, "GradeUp"), c.gradeUpAfter);
        EXPECT_EQ(Shown(panel, "LvUp"), !c.gradeUpAfter);
    }
}

TEST_F(WorkshopResultTest, TheBackKeySkipsTheSmithThenClosesTheResultThenTheWorkshop) {
    ASSERT_NO_FATAL_FAILURE(EnterWith([](stubserver::StoredAccount& a) {
        a.AddItem(192, 1);
        a.citizens[kCitizen]["itemSuitId"] = 6300201;
    }));
    const auto citizen = CharacterManager::FindCharacter(PlayerManager::GetInst().m_lCharacterList, kCitizen);
    ASSERT_NE(citizen, nullptr);
    lobby->m_pSelectCharacter = citizen;
    lobby->OpenHubPanel(Hub::Workshop, {.id = 6300201});
    ASSERT_NE(workshop->GetTargetEquip(), nullptr);
    stubserver::ItemShopAnswers::SetGradeUpDraw([] { return 1; });
    panel_probe::Press(panel, "ButtonConfirm");
    Sent();
    ASSERT_TRUE(workshop->isUpgradeEffecting);
    EXPECT_TRUE(Shown(panel, "SmithAnim"));
    EXPECT_EQ(InventoryManager::GetInst().GetItemHaveCount(192), 0);
    for (int i = 0; i < 60; ++i) engine::FrameLoop::Tick(1.0f / 60);  // into the strikes
    BackKey();
    ASSERT_TRUE(workshop->IsResultShown());
    EXPECT_FALSE(workshop->isUpgradeEffecting);
    EXPECT_FALSE(Shown(panel, "SmithAnim"));
    ASSERT_NE(workshop->GetTargetEquip(), nullptr);
    EXPECT_EQ(workshop->GetTargetEquip()->m_iSrl, 7500201) << "what the citizen wears now";
    EXPECT_EQ(workshop->GetTargetEquip(), citizen->GetEquipItem(ItemManager::kTypeSuit));
    EXPECT_EQ(Label(view, "MainTitle"), Text("GRADE_UP_SUCCESS"));
    EXPECT_EQ(Label(view, "itemLevel/value"), "+0");
    EXPECT_EQ(Label(view, "itemNextLevel"), "+1");
    EXPECT_TRUE(Shown(panel, "UpgradeResult/effect_Success"));
    BackKey();
    EXPECT_FALSE(workshop->IsResultShown());
    EXPECT_TRUE(workshop->IsShown());
    EXPECT_TRUE(Shown(panel, "LvUp"));
    BackKey();
    EXPECT_FALSE(workshop->IsShown());
    EXPECT_EQ(InventoryManager::GetInst().GetItem(7500201), nullptr) << "a worn target stays on its citizen";
}

TEST_F(WorkshopResultTest, AShortKitOffersItsShopTab) {
    using State = LobbyScene_GradeUpCondiSlotContent::State;
    struct Case {
        std::int32_t kit, have, need;
        bool isMax;
        State state;
    };
    const Case cases[] = {
        {192, 0, 1, false, State::Armor}, {193, 1, 2, false, State::Robot}, {192, 1, 1, false, State::None},
        {193, 0, 1, true, State::None},   {103, 0, 1, false, State::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LobbyScene_GradeUpCondiSlotContent::StateOf(c.kit, c.have, c.need, c.isMax), c.state) << c.kit << " " << c.have;

    // The level-10 suit without its armour kit: the slot's tap asks to go to the shop's kit tab.
    ASSERT_NO_FATAL_FAILURE(EnterWith([](stubserver::StoredAccount& a) { a.AddItem(6300201, 1); }));
    ASSERT_NO_FATAL_FAILURE(Place(6300201));
    EXPECT_FALSE(Shown(panel, "ButtonConfirm"));
    const engine::GameObject* grid = panel->FindChild("GradeUp/Grid");
    ASSERT_EQ(grid->Children().size(), 1u);
    const engine::GameObject* kit = grid->Children()[0];
    EXPECT_EQ(Label(kit, "Count"), "0 / 1");
    kit->GetComponent<engine::UiButton>()->Click();
    const engine::GameObject* ask = Dialog(UI_FeedbackPanel::kOkCancelBack);
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(Label(ask, "Label"), Text("LACK_SUITKIT_GO_MARKET"));
}
