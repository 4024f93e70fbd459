// The factory's recipe rows and found recipes in the lobby over the stand-in server with lasting
// accounts. The sample bundle's recipe 1 makes a gas mask of 3 scrap and 1 circuit for 200 gold,
// recipe 7521 a work suit of 2 scrap and 1 upgrade kit for 150. A row counts only the stack without
// experience; it answers its production button by the lock, the counts and the gold; a list opened to
// look has no production buttons. Recipes found on a run are announced in their order, one per close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/LobbyItemLists.h"
#include "items/LobbyScene_ItemRecipeGetPanel.h"
#include "items/LobbyScene_ItemRecipeListContent.h"
#include "items/PanelProbe.h"
#include "lobby/StoredLobbyFixture.h"
#include "model/ItemManager.h"

namespace {

using panel_probe::Label;
using panel_probe::Shown;
using Press = LobbyScene_ItemRecipeListContent::Press;
constexpr std::int32_t kGasMask = 1, kWorkSuit = 7521;

class FactoryRecipesTest : public StoredLobbyFixture {
protected:
    void EnterWith(const std::function<void(stubserver::StoredAccount&)>& seed) {
        ASSERT_NO_FATAL_FAILURE(SeedAndEnter(
            [&](stubserver::StoredAccount& a) {
                a.tutorialProcType = 2;
                a.items.clear();
                seed(a);
            },
            false));
        list = lobby->m_pItemRecipeListPanel.Get();
    }
    LobbyScene_ItemRecipeListContent* RowOf(std::int32_t recipe) const {
        for (LobbyScene_ItemRecipeListContent* row : list->GetComponentsInChildren<LobbyScene_ItemRecipeListContent>())
            if (row->m_pItemRecipeData && row->m_pItemRecipeData->m_iId == recipe) return row;
        return nullptr;
    }
    std::size_t Rows() const { return list->GetComponentsInChildren<LobbyScene_ItemRecipeListContent>().size(); }

    engine::GameObject* list = nullptr;
};

}  // namespace

TEST_F(FactoryRecipesTest, TheProductionButtonAnswersByLockCountsAndGold) {
    struct Case {
        bool locked, enough;
        std::int64_t gold;
        Press press;
    };
    const Case cases[] = {
        {true, true, 1000, Press::LockedItem}, {true, false, 0, Press::LockedItem}, {false, false, 1000, Press::Short},
        {false, true, 200, Press::Start},      {false, true, 199, Press::LackGold},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LobbyScene_ItemRecipeListContent::PressOf(c.locked, c.enough ? 2 : 1, 2, c.gold, 200), c.press)
            << c.locked << c.enough << c.gold;
}

TEST_F(FactoryRecipesTest, ARowCountsTheStackWithoutExperienceAndShowsItsLock) {
    ASSERT_NO_FATAL_FAILURE(EnterWith([](stubserver::StoredAccount& a) {
        a.AddItem(101, 2);
        a.AddItem(20101, 5);  // scrap with experience: not a material of the recipe
        a.AddItem(102, 1);
        a.recipes = {kGasMask, kWorkSuit};
    }));
    lobby->OpenItemRecipeList(true);
    ASSERT_EQ(Rows(), 2u);
    LobbyScene_ItemRecipeListContent* mask = RowOf(kGasMask);
    ASSERT_NE(mask, nullptr);
    const engine::GameObject* row = mask->Owner();
    EXPECT_EQ(Label(row, "Gold"), "200");
    EXPECT_EQ(Label(row, "MaterialItems/Item1/Count"), "2/3");
    EXPECT_EQ(Label(row, "MaterialItems/Item2/Count"), "1/1");
    EXPECT_FALSE(Shown(row, "MaterialItems/Item3"));
    EXPECT_EQ(mask->m_iCompleteConditionCnt, 1);
    const std::size_t sent = m_server.RequestCount();
    panel_probe::Press(row, "ProductBtn");
    EXPECT_EQ(m_server.RequestCount(), sent) << "short: nothing happens";
    EXPECT_EQ(Dialog(UI_FeedbackPanel::kOkCancelBack), nullptr);

    // Every need held, the circuit locked: green counts, the lock on its cell, and the way to the
    // inventory.
    InventoryManager::GetInst().AddItems(101, 1);
    ItemManager::GetInst().SetLockItem(102, true);
    lobby->OpenItemRecipeList(false);
    row = RowOf(kGasMask)->Owner();
    EXPECT_FALSE(Shown(row, "ProductBtn")) << "opened to look";
    lobby->OpenItemRecipeList(true);
    mask = RowOf(kGasMask);
    row = mask->Owner();
    EXPECT_EQ(Label(row, "MaterialItems/Item1/Count"), "3/3");
    EXPECT_TRUE(Shown(row, "MaterialItems/Item2/LockIcon"));
    EXPECT_FALSE(Shown(row, "MaterialItems/Item1/LockIcon"));
    EXPECT_TRUE(mask->isLock);
    panel_probe::Press(row, "ProductBtn");
    const engine::GameObject* ask = Dialog(UI_FeedbackPanel::kOkCancelBack);
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(Label(ask, "Label"), Text("LOCK_ITEM_ERROR"));
    ItemManager::GetInst().SetLockItem(102, false);
}

TEST_F(FactoryRecipesTest, FoundRecipesAreAnnouncedInTheirOrderOnePerClose) {
    ASSERT_NO_FATAL_FAILURE(EnterWith([](stubserver::StoredAccount&) {}));
    ItemManager& items = ItemManager::GetInst();
    items.m_lNewItemRecipeDataList = {items.GetItemRecipeData(kWorkSuit), items.GetItemRecipeData(kGasMask)};
    lobby->OpenHubPanel(LobbyHubPanel::Id::ItemRecipeGet);
    LobbyScene_ItemRecipeGetPanel* found = LobbyItemLists::ItemRecipeGet();
    ASSERT_TRUE(found && found->IsShown());
    const engine::GameObject* panel = found->Owner();
    const std::vector<std::string> names = {items.GetItemName(201), items.GetItemName(302)};
    for (const std::string& name : names) {
        ASSERT_TRUE(found->IsShown()) << name;
        EXPECT_EQ(Label(panel, "Label"), LanguageManager::GetInst().GetText("ITEM_RECIPE_GET", name));
        panel_probe::Press(panel, "CloseBtn");
    }
    EXPECT_FALSE(found->IsShown());
    EXPECT_FALSE(lobby->m_pBlackBG->ActiveSelf());
    EXPECT_TRUE(items.m_lNewItemRecipeDataList.empty());
}
