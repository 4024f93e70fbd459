// Item rules on the sample bundle: serials, levels from experience, tiers and shown levels, the
// progress rate, stats and ability texts, recipes, and the lock marks in the stored settings.
#include <gtest/gtest.h>

#include <cstdint>

#include "data/GlobalManager.h"
#include "data/SampleBundleFixture.h"
#include "data/json/JsonTextParser.h"
#include "data/json/JsonArrayCollection.h"
#include "engine/core/GameObject.h"
#include "engine/io/Settings.h"
#include "engine/ui/UiLabel.h"
#include "model/ItemManager.h"
#include "model/PlayerManager.h"
#include "model/PublicFunction.h"

namespace {

using Item = ItemManager::Item;

// Sample suits 201 and 202: "item_grades" weight 10 for (2, 1, 1), so NextExp(L) = 10 x (2L + L(L+1)/2):
// 30, 70, 120, 180, 250, 330, 420, 520, 630, 750 for levels 1 to 10.
constexpr std::int64_t kSuit = 201;
constexpr std::int64_t kHazmat = 202;  // rarity 2: its "item_grades" row has weight 10 too
constexpr std::int64_t kMask = 302;
constexpr std::int64_t kBot = 401;

// Short form for the cases below: experience x 10000 + id, so Serial(12, 3456) is 123456.
std::int64_t Serial(std::int64_t exp, std::int32_t id) { return ItemManager::MakeSerial(exp, id); }

class Items : public SampleBundleFixture {
protected:
    // The level limit can only be changed once LoadAll has filled the global map.
    void SetUp() override {
        SampleBundleFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadAll());
        SetMaxLevel("10");  // the level cases below are written for ten levels
    }
    static ItemManager& items() { return ItemManager::GetInst(); }
    // Overwrites a row that must already be in the map, since the result of find is used directly.
    // Levels follow the new value at once, which lets a test change the limit midway.
    static void SetMaxLevel(const char* value) { GlobalManager::GetInst().m_dGlobalMap.find("ITEM_LEVEL_MAX")->second = value; }
};

}  // namespace

TEST_F(Items, SerialsSplitIntoIdAndExperience) {
    struct Case {
        std::int64_t srl;
        std::int32_t id;
        std::int64_t exp;
    };
    // The last four digits are the id and the rest is experience: 9999 is still all id, while
    // 10000 is id 0 with experience 1. The last case needs 64 bits.
    const Case cases[] = {
        {9999, 9999, 0},
        {10000, 0, 1},
        {Serial(123, 7), 7, 123},
        {Serial(12, 3456), 3456, 12},
        {Serial(300000, 201), 201, 300000},  // 3000000201: above 2^31
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.srl);
        EXPECT_EQ(PublicFunction::GetItemId(c.srl), c.id);
        const Item item(c.srl, 2);
        EXPECT_EQ(item.m_iSrl, c.srl) << "the serial is kept whole";
        EXPECT_EQ(item.m_iId, c.id);
        EXPECT_EQ(item.m_iExp, c.exp);
        EXPECT_EQ(item.m_iCount, 2);
    }
    const Item suit(Serial(300000, 201), 1);
    ASSERT_TRUE(suit.tableData);
    EXPECT_EQ(suit.tableData->m_iId, 201);

    // Serial 0 means no item, so the count of 5 passed in is dropped and there is no table row.
    const Item empty(0, 5);
    EXPECT_EQ(empty.m_iId, 0);
    EXPECT_EQ(empty.m_iCount, 0);
    EXPECT_FALSE(empty.tableData);
}

TEST_F(Items, LevelFollowsTheExperienceCurve) {
    // Level 0 needs no experience, so level 1 starts at 0. A missing grade row gives 0 as well.
    EXPECT_EQ(items().GetNextExp(2, 1, 1, 0), 0);
    EXPECT_EQ(items().GetNextExp(2, 1, 1, 3), 120);
    EXPECT_EQ(items().GetNextExp(2, 1, 1, 10), 750);
    EXPECT_EQ(items().GetNextExp(2, 3, 1, 3), 0) << "no \"item_grades\" row";

    struct Case {
        std::int64_t exp;
        std::int32_t level;
    };
    // The level is the first one whose NextExp lies above the experience: 119 is below 120, so
    // level 3, and 120 itself is already level 4. At 750 the curve would go on to 11, but the
    // limit holds it at 10.
    for (const Case c : {Case{0, 1}, Case{29, 1}, Case{30, 2}, Case{119, 3}, Case{120, 4}, Case{749, 10}, Case{750, 10},
                         Case{3000000000LL, 10}}) {
        SCOPED_TRACE(c.exp);
        EXPECT_EQ(items().GetLevel(Serial(c.exp, 201)), c.level);
        EXPECT_EQ(Item(Serial(c.exp, 201), 1).GetLevel(), c.level);
    }
    EXPECT_EQ(items().GetMaterialExp(2, 1, 1, 3), 60) << "weight 5 x S(3) = 5 x 12";
    // The same sum with the gold weight: 2 x 12.
    EXPECT_EQ(items().GetGoldPriceForUpgrade(2, 1, 1, 3), 24);
    // Experience 120 is level 4, where the sum is 2 x 4 + 4 x 5 / 2 = 18.
    EXPECT_EQ(Item(Serial(120, 201), 1).GetMaterialExp(), 5 * 18) << "at level 4";
    EXPECT_EQ(Item(Serial(120, 201), 1).GetGoldForMaterial(), 2 * 18);
}

TEST_F(Items, AnItemWithoutAGradeRowIsAtTheLastLevel) {
    auto row = std::make_shared<ItemManager::ItemData>();
    row->m_iId = 209;
    row->m_iType = 2;
    row->m_iGrade = 3;  // no (2, 3, 1) row
    row->m_iGradeLevel = 1;
    // Has to be in the list before the Item is made, because the constructor looks up the table
    // row.
    items().m_lItemDataList.push_back(row);
    const Item item(209, 1);
    // Without a row there is no curve to climb, so the level goes straight to the limit, and the
    // sums that need a weight come out as 0.
    EXPECT_EQ(item.GetLevel(), 10);
    EXPECT_EQ(item.GetUILevel(), 10);
    EXPECT_EQ(item.GetMaterialExp(), 0);
    EXPECT_EQ(item.GetGoldForMaterial(), 0);
    EXPECT_EQ(item.GetNextLvUpRate(), 1.0f) << "a full bar, not a division by zero";
}

TEST_F(Items, TiersAndShownLevels) {
    SetMaxLevel("30");
    struct Case {
        std::int64_t exp;
        std::int32_t level, tier, shown;
    };
    // NextExp(10) = 750, NextExp(19) = 2280, NextExp(20) = 2500, NextExp(29) = 4930, NextExp(30) = 5250.
    for (const Case c : {Case{0, 1, 0, 1}, Case{749, 10, 0, 10}, Case{750, 11, 1, 1}, Case{2280, 20, 1, 10},
                         Case{2500, 21, 2, 1}, Case{4930, 30, 2, 10}, Case{999999, 30, 2, 10}}) {
        SCOPED_TRACE(c.exp);
        const Item item(Serial(c.exp, 201), 1);
        EXPECT_EQ(item.GetLevel(), c.level);
        EXPECT_EQ(item.GetGrade(), c.tier);
        EXPECT_EQ(item.GetUILevel(), c.shown);
    }
    // A limit that is no multiple of ten: 25 would show as 5 by the usual count, but the last
    // level reads as full, while 24 still shows 4.
    SetMaxLevel("25");
    EXPECT_EQ(items().GetUILevel(25), 10) << "the last level shows as 10";
    EXPECT_EQ(items().GetUILevel(24), 4);
}

TEST_F(Items, NextLevelRateUsesTheWholeExperience) {
    // The rate is the part of the current level already covered: (50 - 30) / (70 - 30) = 0.5.
    EXPECT_FLOAT_EQ(Item(Serial(50, 201), 1).GetNextLvUpRate(), 0.5f) << "level 2 runs from 30 to 70";
    EXPECT_FLOAT_EQ(Item(201, 1).GetNextLvUpRate(), 0.0f);
    // Cut to 32 bits, 3000000000 would turn negative and the bar would not be full.
    EXPECT_FLOAT_EQ(Item(Serial(3000000000LL, 201), 1).GetNextLvUpRate(), 1.0f) << "experience above 2^31 is not cut to 32 bits";

    const Item item(Serial(30, 201), 1);
    std::int32_t level = 0;
    // The second argument is experience to be added and the first receives the level reached: 30 +
    // 60 = 90, so level 3 and (90 - 70) / (120 - 70) = 0.4.
    EXPECT_FLOAT_EQ(item.GetNextLvUpRate(level, 60), 0.4f) << "90 of level 3 (70 to 120)";
    EXPECT_EQ(level, 3);
    EXPECT_FLOAT_EQ(item.GetNextLvUpRate(level, 3000000000LL), 1.0f);
    EXPECT_EQ(level, 10);
    EXPECT_EQ(item.m_iExp, 30) << "the preview leaves the stack as it was";
}

TEST_F(Items, StatsDamageAndAbilityTexts) {
    // Mask 302, rarity 2: con 1, dex 1, luck 2, RP 8; level 2 adds RP 4 (exp 40).
    const ItemManager::ItemStat mask = items().GetMaskStat(Serial(40, 302));
    // Base 8 plus 4 for level 2. The other stats do not grow with the level.
    EXPECT_EQ(mask.rp, 12);
    EXPECT_EQ(mask.con, 1);
    EXPECT_EQ(mask.luck, 2);
    EXPECT_EQ(mask.str, 0);
    EXPECT_EQ(Item(Serial(40, 302), 1).GetRP(), 12);
    // Hazmat suit 202, rarity 2: con 2, dex 1, str 1, RP 10, level 1 adds 2.
    EXPECT_EQ(Item(kHazmat, 1).GetRP(), 12);
    // Plain serials carry no experience, so both are at level 1: RP 8 + 2 for the mask and 10 + 2
    // for the suit. The sum is taken stat by stat, so con is 1 + 2.
    const ItemManager::ItemStat sum = items().GetMaskStat(kMask) + items().GetSuitStat(kHazmat);
    EXPECT_EQ(sum.rp, 10 + 12);
    EXPECT_EQ(sum.con, 3);

    // Bot 401: damage 10 + 2 at level 1, delay 0.75, detect range 4.5, missile 1 (no effects).
    EXPECT_EQ(items().GetBotDamage(kBot), 12);
    // Damage divided by the delay: 12 / 0.75. Items of other types have neither and give 0.
    EXPECT_FLOAT_EQ(Item(kBot, 1).GetDPS(), 16.0f);
    EXPECT_EQ(Item(kSuit, 1).GetDPS(), 0.0f);
    EXPECT_EQ(Item(101, 1).GetRP(), 0);

    const ItemManager::AbilityDesc bot{{"공격력", "12"}, {"공격 속도", "0.75"}, {"탐지 범위", "4.5"}};
    EXPECT_EQ(items().GetAbilityDesc(kBot), bot);
    // Stats of 0 are left out, which is why Str is missing. The order matters too, as the labels
    // are filled from it line by line.
    const ItemManager::AbilityDesc maskDesc{{"Con", "1"}, {"Dex", "1"}, {"Luck", "2"}, {"Rp", "10"}};
    EXPECT_EQ(items().GetAbilityDesc(kMask), maskDesc);
    // An empty list and no list differ: the first is a known item without abilities, the second an
    // unknown id.
    EXPECT_EQ(items().GetAbilityDesc(101), ItemManager::AbilityDesc{}) << "a material has none";
    EXPECT_EQ(items().GetAbilityDesc(9876), std::nullopt) << "no such item";
}

TEST_F(Items, AbilityTextsGoIntoLabels) {
    engine::GameObject* object = engine::GameObject::Create("Labels");
    auto* names = engine::GameObject::Create("Names", object)->AddComponent<engine::UiLabel>();
    auto* values = engine::GameObject::Create("Values", object)->AddComponent<engine::UiLabel>();
    auto* last = engine::GameObject::Create("Last", object)->AddComponent<engine::UiLabel>();
    last->SetText("untouched");

    // Without a third label every pair goes into the two columns, one line each, so names and
    // values stay level with each other.
    items().SetAbilityDesc(kMask, names, values, nullptr);
    EXPECT_EQ(names->Text(), "Con\nDex\nLuck\nRp");
    EXPECT_EQ(values->Text(), ": 1\n: 1\n: 2\n: 10");

    // With a third label the last pair leaves both columns, and its value is written there without
    // the ": " in front.
    items().SetAbilityDesc(kMask, names, values, last);
    EXPECT_EQ(names->Text(), "Con\nDex\nLuck");
    EXPECT_EQ(values->Text(), ": 1\n: 1\n: 2");
    EXPECT_EQ(last->Text(), "10") << "the last value alone, without its label";

    last->SetText("untouched");
    // An unknown item clears the columns, so no texts of the item shown before remain, but the
    // third label is not written.
    items().SetAbilityDesc(9876, names, values, last);
    EXPECT_EQ(names->Text(), "");
    EXPECT_EQ(values->Text(), "");
    EXPECT_EQ(last->Text(), "untouched");
}

TEST_F(Items, RecipesNamesAndCollectionMarks) {
    const auto recipes = TovikJson::JsonTextParser().Parse(R"([1, "1", 77])");
    const auto recipe = items().GetItemRecipeData(1);
    ASSERT_TRUE(recipe);
    EXPECT_TRUE(recipe->m_isLock);
    // Unlocks the row in place, so the pointer fetched before the call sees the change. The list
    // mixes a number, the same id as text and a further id.
    items().ParseRecipeData(recipes->GetValue().AsList());
    EXPECT_FALSE(recipe->m_isLock);

    EXPECT_EQ(items().GetItemName(Serial(40, 201)), LanguageManager::GetInst().GetText("ITEM_201"));
    EXPECT_TRUE(items().isNewCollectItem(201));
    // The mark sits on the table row of the item, so it holds for every serial of 201, whatever
    // its experience.
    items().GetItemData(201)->m_isCollect = true;
    EXPECT_FALSE(items().isNewCollectItem(Serial(3, 201)));
    EXPECT_FALSE(items().isNewCollectItem(104)) << "not shown in the book";
    EXPECT_FALSE(items().isNewCollectItem(9876));
}

TEST_F(Items, LockMarksLiveInTheStoredSettingsPerSerial) {
    PlayerManager::GetInst().m_strSrl = "17";
    EXPECT_FALSE(items().IsLockItem(20003)) << "never written";
    items().SetLockItem(20003, true);
    // The default of -1 tells a stored value from a missing key. Unlocking below stores 0 and does
    // not remove the key.
    EXPECT_EQ(engine::Settings::GetInt("17_LockItemID_20003", -1), 1);
    EXPECT_TRUE(items().IsLockItem(20003));
    // Serial 30003 is the same item 3 with one more experience. The key holds the whole serial, so
    // the lock does not follow an item whose experience changes.
    EXPECT_FALSE(items().IsLockItem(30003)) << "a new serial starts unlocked";
    items().SetLockItem(20003, false);
    EXPECT_EQ(engine::Settings::GetInt("17_LockItemID_20003", -1), 0);
    EXPECT_FALSE(items().IsLockItem(20003));

    items().SetLockItem(Serial(300000, 201), true);
    EXPECT_EQ(engine::Settings::GetInt("17_LockItemID_3000000201", -1), 1);
}

TEST_F(Items, LockKeysAreBuiltFromDigitsOnly) {
    EXPECT_EQ(ItemManager::LockItemKey("17", 20003), "17_LockItemID_20003");
    // The player's serial has to be digits from start to end and not empty. Anything else gives no
    // key, so callers must handle the missing value.
    for (const char* userSrl : {"", "17x", "../17", "1 7", "-17"}) {
        SCOPED_TRACE(userSrl);
        EXPECT_EQ(ItemManager::LockItemKey(userSrl, 20003), std::nullopt);
    }
    EXPECT_EQ(ItemManager::LockItemKey("17", -5), std::nullopt);

    PlayerManager::GetInst().m_strSrl = "17/../x";
    m_warnings.clear();
    // Without a key nothing is written, and the read after it answers unlocked. Each of the two
    // calls warns once.
    items().SetLockItem(20003, true);
    EXPECT_FALSE(items().IsLockItem(20003));
    EXPECT_FALSE(engine::Settings::HasKey("17/../x_LockItemID_20003"));
    EXPECT_EQ(m_warnings.size(), 2u) << "each refusal is a warning";
}
