// The workshop's rules on the sample bundle's suits (expWeight 10, materialExpWeight 5, goldWeight 2,
// rarity 1 and grade level 1: leaving levels 1, 2, 3 takes 30, 70 and 120 experience): the mode and
// "+N" by level, the preview's cap and gauge, what a material slot and the confirm button do, the
// grade-up row's downward search, and the items the panel holds out of the inventory.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "data/SampleBundleFixture.h"
#include "engine/core/GameObject.h"
#include "items/LobbyScene_WorkshopPanel.h"
#include "model/InventoryManager.h"
#include "model/ItemManager.h"

namespace {

using Panel = LobbyScene_WorkshopPanel;
using Item = ItemManager::Item;
// The item id and the experience share one serial: experience times 10000 plus 201. So 500201 is
// the work suit with 50 experience and 4000201 the same suit with 400.
constexpr std::int64_t kSuit = 201;            // level 1
constexpr std::int64_t kSuitExp50 = 500201;    // level 2, half way to 3
constexpr std::int64_t kSuitExp400 = 4000201;  // level 7

// The inventory is a singleton that outlives a test, so it is emptied on both sides of each one.
// The rule tests call the panel's static functions and need only the loaded tables; the last test
// makes a real panel.
class WorkshopRulesTest : public SampleBundleFixture {
protected:
    void SetUp() override {
        SampleBundleFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadAll());
        InventoryManager::GetInst().m_lItemInventory.clear();
    }
    void TearDown() override {
        // The panel goes first, while the tables and the inventory are still there, and the
        // inventory is cleared after it. Tests that made no panel leave the pointer null.
        if (m_pObject) engine::GameObject::DestroyImmediate(m_pObject);
        InventoryManager::GetInst().m_lItemInventory.clear();
        SampleBundleFixture::TearDown();
    }

    // The fixture keeps the object, so the returned reference holds until TearDown. Call it once
    // per test, since a second call would overwrite the only pointer that TearDown destroys.
    Panel& MakePanel() {
        m_pObject = engine::GameObject::Create("WorkshopBack");
        return *m_pObject->AddComponent<Panel>();
    }
    // Returns shared ownership, so a caller can go on using the stack after the panel has taken
    // its last unit. Empty entries in the list are passed over.
    static std::shared_ptr<Item> Stack(std::int64_t serial) {
        for (const auto& stack : InventoryManager::GetInst().m_lItemInventory)
            if (stack && stack->m_iSrl == serial) return stack;
        return nullptr;
    }
    // A serial without a stack counts as 0, so tests need not care whether a used-up stack is
    // removed or kept empty.
    static std::int32_t Count(std::int64_t serial) {
        const auto stack = Stack(serial);
        return stack ? stack->m_iCount : 0;
    }

    engine::GameObject* m_pObject = nullptr;
};

}  // namespace

TEST_F(WorkshopRulesTest, ModeGradeAndCapFollowTheTierOfTen) {
    struct Case {
        std::int32_t level;
        bool lvUpMode;
        std::string grade;
        std::int32_t cap;
    };
    // The tops of the tiers are the edges: level 10 is already in grade-up mode and previews up to
    // 20, yet still reads "+0". The text changes only at 11, because (10 - 1) / 10 is 0 and (11 -
    // 1) / 10 is 1.
    const Case cases[] = {
        {1, true, "+0", 10}, {7, true, "+0", 10}, {10, false, "+0", 20},
        {11, true, "+1", 20}, {20, false, "+1", 30}, {21, true, "+2", 30},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Panel::IsLvUpModeAt(c.level), c.lvUpMode) << "level " << c.level;
        EXPECT_EQ(Panel::GradeText(c.level), c.grade) << "level " << c.level;
        EXPECT_EQ(Panel::PreviewCap(c.level), c.cap) << "level " << c.level;
    }
}

TEST_F(WorkshopRulesTest, ThePreviewStopsAtTheTopOfTheTierWithAFullGauge) {
    struct Case {
        std::int64_t target;
        std::int64_t addExp;
        std::int32_t nextLevel;
        float gauge;
    };
    // The experience figures are running totals: level 2 begins at 30, level 3 at 70. Adding 35 to
    // a fresh suit gives (35 - 30) / (70 - 30) = 0.125, and exactly 70 is level 3 with an empty
    // gauge. For the level-7 suit 400 + 1000 is far beyond the 630 of level 10, so the level stays
    // at 10 and the gauge reads 1 instead of starting over.
    const Case cases[] = {
        {kSuit, 0, 1, 0.0f},          {kSuitExp50, 0, 2, 0.5f}, {kSuit, 35, 2, 0.125f},
        {kSuit, 50, 2, 0.5f},         {kSuit, 70, 3, 0.0f},     {kSuitExp400, 1000, 10, 1.0f},
        {kSuitExp400, 0, 7, 70.0f / 90.0f},
    };
    for (const Case& c : cases) {
        const Item target(c.target, 1);
        const Panel::Preview preview = Panel::PreviewOf(target, c.addExp);
        EXPECT_EQ(preview.nextLevel, c.nextLevel) << c.target << " + " << c.addExp;
        EXPECT_FLOAT_EQ(preview.gauge, c.gauge) << c.target << " + " << c.addExp;
    }
}

TEST_F(WorkshopRulesTest, SlotsAndConfirmAnswerByTargetGaugeGoldAndLocks) {
    using Press = Panel::SlotPress;
    struct SlotCase {
        bool hasTarget, filled;
        float gauge;
        Press press;
    };
    // A missing target outranks everything else, and a filled slot outranks a full gauge. Without
    // that second rule a material could no longer be taken out once the gauge was full.
    const SlotCase slots[] = {
        {false, false, 0, Press::NoTarget}, {false, true, 1, Press::NoTarget}, {true, true, 1, Press::Clear},
        {true, false, 0.5f, Press::Pick},   {true, false, 1, Press::AlreadyFull},
    };
    for (const SlotCase& c : slots)
        EXPECT_EQ(Panel::SlotPressOf(c.hasTarget, c.filled, c.gauge), c.press) << c.hasTarget << c.filled << " " << c.gauge;

    using Confirm = Panel::Confirm;
    struct ConfirmCase {
        bool lvUpMode;
        std::int64_t gold;
        std::int32_t price;
        bool kitLocked;
        Confirm confirm;
    };
    // Gold equal to the price is enough. Lack of gold is answered before a locked kit, as the 99
    // of 100 row with a locked kit shows.
    const ConfirmCase confirms[] = {
        {true, 19, 20, false, Confirm::LackGold}, {true, 20, 20, false, Confirm::LevelUp},
        {false, 99, 100, true, Confirm::LackGold}, {false, 100, 100, true, Confirm::LockedKit},
        {false, 100, 100, false, Confirm::GradeUp},
    };
    for (const ConfirmCase& c : confirms)
        EXPECT_EQ(Panel::ConfirmOf(c.lvUpMode, c.gold, c.price, c.kitLocked), c.confirm) << c.lvUpMode << " " << c.gold;
}

TEST_F(WorkshopRulesTest, AGradeUpRowIsTheLevelsOrTheNearestLowerOneAtTheLast) {
    struct Case {
        std::int32_t materialId, level;
        std::int32_t rowLevel;  // 0: none
        bool atLast;
    };
    // Level 30 has no row of its own for material 1, so the search goes down to the one at 20 and
    // reports the last. Level 0 has nothing below it and material 99 has no rows, so both end
    // without a row but still at the last.
    const Case cases[] = {{1, 2, 2, false}, {1, 10, 10, false}, {1, 30, 20, true}, {1, 0, 0, true}, {99, 10, 0, true}};
    for (const Case& c : cases) {
        const Panel::GradeUpRow found = Panel::GradeUpRowOf(c.materialId, c.level);
        EXPECT_EQ(found.row ? found.row->m_iITemLevel : 0, c.rowLevel) << c.materialId << " at " << c.level;
        EXPECT_EQ(found.atLast, c.atLast) << c.materialId << " at " << c.level;
    }
    // A search that finds nothing must also log. The text is compared whole, so a change to the
    // message breaks this check.
    EXPECT_TRUE(std::count(m_errors.begin(), m_errors.end(), "Don't have Table Data. plz Check!") >= 1);
}

TEST_F(WorkshopRulesTest, HeldItemsLeaveTheInventoryAndComeBackUnlessUsed) {
    InventoryManager& inventory = InventoryManager::GetInst();
    inventory.AddItems(kSuit, 2);
    inventory.AddItems(kSuitExp50, 1);
    Panel& panel = MakePanel();

    // A stack of two as the target leaves one, which can then be a material.
    panel.SetTargetEquip(Stack(kSuit), true, 0);
    EXPECT_EQ(Count(kSuit), 1);
    // These two fields steer SetTargetEquip: with the flag set, the stack goes into the material
    // slot of this zero-based index instead of replacing the target.
    panel.m_isMaterialSelected = true;
    panel.m_iMatIndex = 0;
    // Kept in a variable because the next call takes the last unit, after which a lookup by serial
    // may find nothing.
    const auto second = Stack(kSuit);
    panel.SetTargetEquip(second, true, 0);
    EXPECT_EQ(Count(kSuit), 0);
    EXPECT_FALSE(panel.IsPossibleTarget(*second));
    panel.m_iMatIndex = 1;
    panel.SetTargetEquip(Stack(kSuitExp50), true, 0);
    EXPECT_EQ(Count(kSuitExp50), 0);
    // A level-1 and a level-2 suit: 15 + 35 experience, 6 + 14 gold.
    EXPECT_EQ(panel.GetTotalMaterialAddExp(), 50);
    EXPECT_EQ(panel.GetTotalGoldPrice(), 20);
    // The target has no experience of its own, so the 50 added lies between 30 and 70, which is
    // level 2.
    EXPECT_EQ(panel.m_iNextLevel, 2);

    // Emptying a slot gives its material back.
    panel.ClearMaterialSlot(2);
    // ClearMaterialSlot counts slots from 1, while m_iMatIndex counts from 0: slot 2 is the one
    // filled at index 1.
    EXPECT_EQ(Count(kSuitExp50), 1);
    EXPECT_EQ(panel.GetTotalGoldPrice(), 6);

    // A new target gives the old one and every material back before one unit of it is taken.
    panel.m_isMaterialSelected = false;
    panel.SetTargetEquip(Stack(kSuitExp50), true, 0);
    // One unit comes back from the target and one from the first material slot, which makes the
    // stack of two whole again.
    EXPECT_EQ(Count(kSuit), 2);
    EXPECT_EQ(Count(kSuitExp50), 0);
    EXPECT_EQ(panel.GetTotalMaterialAddExp(), 0);

    // Closing gives the target back; a worn target never touches the inventory.
    panel.ClosePanel();
    EXPECT_EQ(Count(kSuitExp50), 1);
    EXPECT_EQ(panel.GetTargetEquip(), nullptr);
    // This suit is made outside the inventory. The false argument marks it as worn, and 7 is the
    // serial of the citizen wearing it.
    const auto worn = std::make_shared<Item>(kSuitExp400, 1);
    panel.SetTargetEquip(worn, false, 7);
    EXPECT_TRUE(panel.IsPossibleTarget(*Stack(kSuit)));
    EXPECT_EQ(panel.m_iEquipedCharSrl, 7);
    panel.ClosePanel();
    EXPECT_EQ(Count(kSuit), 2);
    // If closing treated the worn suit like a held one, a copy would turn up here while the
    // citizen still had the original.
    EXPECT_EQ(Stack(kSuitExp400), nullptr);
}
