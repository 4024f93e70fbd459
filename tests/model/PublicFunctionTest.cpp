// The shared icon, grade, name and stack helpers on the sample bundle, and where an item is found
// on a small world of its own.
#include <gtest/gtest.h>

#include "data/GlobalManager.h"
#include "data/SampleBundleFixture.h"
#include "engine/core/GameObject.h"
#include "engine/io/Settings.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "model/MapManager.h"
#include "model/MonsterManager.h"
#include "model/PlayerManager.h"
#include "model/PublicFunction.h"
#include "model/StageManager.h"

namespace {

// Loads the sample bundle for each test, since the expected icon names, texts and levels come from
// its tables. Tests that change those tables do so on the loaded copy.
class Helpers : public SampleBundleFixture {
protected:
    void SetUp() override {
        SampleBundleFixture::SetUp();
        // A fatal failure inside LoadAll would only leave that function; the wrapper turns it into
        // a failed SetUp, after which the test body does not run on half-loaded tables.
        ASSERT_NO_FATAL_FAILURE(LoadAll());
    }
    static engine::UiSprite* Sprite(const char* name) { return engine::GameObject::Create(name)->AddComponent<engine::UiSprite>(); }
    // The parent matters where a helper is handed only a widget and has to reach the label beneath
    // it; free-standing labels are passed to the helper directly.
    static engine::UiLabel* Label(const char* name, engine::GameObject* parent = nullptr) {
        return engine::GameObject::Create(name, parent)->AddComponent<engine::UiLabel>();
    }
};

}  // namespace

TEST_F(Helpers, StacksAddAndRemoveBySerial) {
    ItemManager::ItemList list;
    PublicFunction::AddItem(list, 20101, 2);
    // Pushed by hand because AddItem would merge it into the first stack. The next AddItem then
    // has two candidates and must raise only the first, 2 + 3 = 5.
    list.push_back(std::make_shared<ItemManager::Item>(20101, 1));  // the same serial twice
    PublicFunction::AddItem(list, 20101, 3);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->m_iCount, 5) << "the first stack only";
    EXPECT_EQ(list[1]->m_iCount, 1);

    PublicFunction::RemoveItem(list, 30101, 1);
    EXPECT_EQ(list.size(), 2u) << "a serial not held changes nothing";
    // Asks for 9 where the first stack holds 5. That stack goes, and the 4 left over are not taken
    // from the second one, which still holds 1.
    PublicFunction::RemoveItem(list, 20101, 9);
    ASSERT_EQ(list.size(), 1u) << "more than the stack holds removes it";
    EXPECT_EQ(list[0]->m_iCount, 1);
    // Removing exactly what a stack holds also drops the stack, so no entry with a count of 0
    // stays behind.
    PublicFunction::RemoveItem(list, 20101, 1);
    EXPECT_TRUE(list.empty());
}

TEST_F(Helpers, IconNamesByRewardType) {
    struct Case {
        std::int32_t type;
        std::int64_t refId;
        const char* icon;
    };
    // The reference id means something different per type. Type 1 ignores it, type 3 uses it to
    // pick the start item, and type 7 reads it as an item: 50201 gives the worker suit, the look
    // item 201 has in the equipment test. Types 10 and 11 show that neighbouring types may or may
    // not depend on it.
    const Case cases[] = {
        {1, 0, "lobby_icon_gold"},
        {2, 0, "lobby_icon_ruby"},
        {3, 2, "lobby_start_item_concentration"},
        {3, 9, ""},
        {4, 1, "lobby_icon_packagebox"},
        {5, 1, "lobby_icon_randombox"},
        {6, 0, ""},
        {7, 101, "item_scrap"},
        {7, 104, "item_recipe_gasmask"},
        {7, 50201, "inven_suit_worker"},
        {7, 301, "inven_mask_mask_cloth"},
        {7, 401, "inven_pet_bot_drone"},
        {7, 105, "lobby_icon_randombox"},
        {7, 9876, ""},
        {8, 0, "lobby_icon_list_mu"},
        {9, 0, "lobby_icon_list_cha"},
        {10, 1, "lobby_icon_list_cha"},
        {11, 3, "lobby_icon_shield"},
        {11, 1, "lobby_icon_skip"},
        {12, 0, "lobby_icon_fuel"},
        {13, 0, ""},
    };
    // Both numbers go into the message because several rows share a type.
    for (const Case& c : cases) EXPECT_EQ(PublicFunction::GetIconName(c.type, c.refId), c.icon) << c.type << " " << c.refId;
    EXPECT_EQ(PublicFunction::GetGradeBG(2), "lobby_content_profilebox_rare");
    EXPECT_EQ(PublicFunction::GetGradeBG(4), "");
    EXPECT_EQ(PublicFunction::GetGradeBG_Big(3), "lobby_content_box_small_uniq");
    EXPECT_EQ(PublicFunction::GetGradeBG_Big(0), "");
}

TEST_F(Helpers, IconSettingDrawsFrameIconCountAndAtlas) {
    engine::UiSprite* frame = Sprite("Frame");
    engine::UiSprite* icon = Sprite("Icon");
    engine::UiLabel* count = Label("Count");

    // The same three widgets serve all the calls, so each call must overwrite what the one before
    // left. The atlas names are optional and left out here.
    PublicFunction::IconSetting(1, 0, 0, frame, icon, count);
    EXPECT_EQ(count->Text(), "") << "an amount of 0 shows no count";
    EXPECT_EQ(frame->SpriteName(), "lobby_content_profilebox_etc");
    EXPECT_EQ(icon->SpriteName(), "lobby_icon_gold");
    EXPECT_EQ(icon->Atlas(), "");

    // The three atlas names are for materials, equipment and everything else, in that order. A
    // ruby is no item, so it takes the third.
    PublicFunction::IconSetting(2, 0, 30, frame, icon, count, "items", "inven", "lobby");
    EXPECT_EQ(count->Text(), "x30");
    EXPECT_EQ(icon->Atlas(), "lobby");

    // Item 302 is a mask and takes the equipment atlas, while material 101 below takes the first
    // one.
    PublicFunction::IconSetting(7, 302, 1, frame, icon, count, "items", "inven", "lobby");
    EXPECT_EQ(frame->SpriteName(), "lobby_content_profilebox_rare") << "the item's rarity frame";
    EXPECT_EQ(icon->Atlas(), "inven");
    EXPECT_EQ(icon->SpriteName(), "inven_mask_mask_gas");
    // A caller without a count label passes null; icon and frame are still set.
    PublicFunction::IconSetting(7, 101, 1, frame, icon, nullptr, "items", "inven");
    EXPECT_EQ(icon->Atlas(), "items");
    EXPECT_EQ(frame->SpriteName(), "lobby_content_profilebox");
}

TEST_F(Helpers, UpgradeLabelsAndLockIcon) {
    engine::GameObject* widget = engine::GameObject::Create("Cell");
    // The helper gets only the widget, so these object names are what connects the labels and the
    // lock icon to it. Renaming one here breaks the lookup.
    engine::UiLabel* grade = Label("GradeLevel", widget);
    engine::UiLabel* level = Label("Level", widget);
    engine::GameObject* lock = engine::GameObject::Create("LockIcon", widget);

    // The serial combines 30 experience with item 201; the level shown is worked out from that
    // experience, here 2.
    PublicFunction::IconSetting_Upgrade(ItemManager::MakeSerial(30, 201), widget);
    EXPECT_EQ(grade->Text(), "+0");
    EXPECT_EQ(level->Text(), "LV.2");
    // The level cap is lowered to where 750 experience lands, so the next call reaches the cap and
    // shows MAX instead of a number. The lookup is dereferenced unchecked, so the key has to be in
    // the loaded bundle.
    GlobalManager::GetInst().m_dGlobalMap.find("ITEM_LEVEL_MAX")->second = "10";  // 750 experience is level 10's
    PublicFunction::IconSetting_Upgrade(ItemManager::MakeSerial(750, 201), widget);
    EXPECT_EQ(level->Text(), "MAX");
    PublicFunction::IconSetting_Upgrade(101, widget);
    EXPECT_EQ(grade->Text(), "");
    EXPECT_EQ(level->Text(), "") << "materials show no level";
    PublicFunction::IconSetting_Upgrade(nullptr, widget);
    EXPECT_EQ(grade->Text(), "");

    PlayerManager::GetInst().m_strSrl = "17";
    ItemManager::GetInst().SetLockItem(20201, true);
    const ItemManager::Item locked(20201, 1);
    // The four calls alternate between locked and not locked, so each has to switch the icon and
    // none can pass on the state left by the last. They also cover both ways in, by item and by
    // serial, with null and -1 as "no item".
    PublicFunction::IconLockSetting(&locked, widget);
    EXPECT_TRUE(lock->ActiveSelf());
    PublicFunction::IconLockSetting(nullptr, widget);
    EXPECT_FALSE(lock->ActiveSelf());
    PublicFunction::IconLockSetting(20201, widget);
    EXPECT_TRUE(lock->ActiveSelf());
    PublicFunction::IconLockSetting(-1, widget);
    EXPECT_FALSE(lock->ActiveSelf());
}

TEST_F(Helpers, RewardNamesAndPackageDescriptions) {
    EXPECT_EQ(PublicFunction::GetRewardName(1, 0, 50), "골드 x 50");
    EXPECT_EQ(PublicFunction::GetRewardName(2, 0, 3), "루비 x 3");
    EXPECT_EQ(PublicFunction::GetRewardName(12, 0, 5), "연료 x 5");
    EXPECT_EQ(PublicFunction::GetRewardName(5, 2, 0), "변이체 뽑기");
    EXPECT_EQ(PublicFunction::GetRewardName(5, 3, 0), "REWARD_GACHA_NAME_3") << "a key without a text comes back";
    // The serial carries 4 experience on item 302, and the name is still found by the item alone.
    // Item rewards show no "x 1", unlike gold, ruby and fuel.
    EXPECT_EQ(PublicFunction::GetRewardName(7, ItemManager::MakeSerial(4, 302), 1), "방독면");
    EXPECT_EQ(PublicFunction::GetRewardName(7, 401, 1), "드론 봇");
    for (const std::int32_t none : {3, 4, 6, 8, 9, 10, 11}) EXPECT_EQ(PublicFunction::GetRewardName(none, 1, 1), "NONE") << none;
    for (const std::int32_t unknown : {0, 13, -1}) EXPECT_EQ(PublicFunction::GetRewardName(unknown, 1, 1), "???") << unknown;

    // A package is described by its contents, one reward per line, each worded as the reward name
    // helper words it. A type that is no package, as in the last check, gives just its own reward
    // name.
    EXPECT_EQ(PublicFunction::GetItemDesc(4, 1, 0), "골드 x 5000\n루비 x 100\n작업복");
    EXPECT_EQ(PublicFunction::GetItemDesc(4, 10004, 0), "골드 x 2000\n연료 x 5") << "the package id by the item-id rule";
    EXPECT_EQ(PublicFunction::GetItemDesc(4, 99, 0), "");
    EXPECT_EQ(PublicFunction::GetItemDesc(1, 0, 7), "골드 x 7");
}

TEST_F(Helpers, ThumbnailAndEquipmentSprites) {
    struct Case {
        std::int32_t skin, sex, mutant;
        const char* name;
    };
    // Sex 2 adds "_w". The mutant look comes either from the flag, as in {2, 2, 1}, or from skin 4
    // with the flag at 0. Skin 9 is unknown and falls back to the plain "thumbnail".
    for (const Case c : {Case{1, 1, 0, "thumbnail_caucasian"}, Case{4, 1, 0, "thumbnail_mu_asian"}, Case{2, 2, 1, "thumbnail_mu_asian_w"},
                         Case{3, 2, 0, "thumbnail_african_w"}, Case{9, 1, 0, "thumbnail"}})
        EXPECT_EQ(PublicFunction::GetCharacterSkinName(c.skin, c.sex, c.mutant), c.name);

    engine::UiSprite* mask = Sprite("Mask");
    engine::UiSprite* suit = Sprite("Suit");
    // Item 0 is neither suit nor mask and has to be passed over without disturbing the two sprites
    // already chosen.
    ItemManager::ItemList worn{std::make_shared<ItemManager::Item>(201, 1), std::make_shared<ItemManager::Item>(302, 1),
                               std::make_shared<ItemManager::Item>(0, 1)};
    PublicFunction::SetEquipItemSprite(worn, mask, suit, "_w", false);
    EXPECT_EQ(suit->SpriteName(), "thumbnail_suit_worker") << "a look shared by both sexes takes no suffix";
    EXPECT_EQ(mask->SpriteName(), "thumbnail_mask_mask_gas");
    EXPECT_TRUE(suit->Owner()->ActiveSelf());

    worn.push_back(std::make_shared<ItemManager::Item>(202, 1));
    // Suit 202 follows 201 in the list and replaces it; its look differs by sex, so here the
    // suffix is used. The last argument changes only the mask, which gains "mu_"; the suit name
    // stays as for others.
    PublicFunction::SetEquipItemSprite(worn, mask, suit, "_w", true);
    EXPECT_EQ(suit->SpriteName(), "thumbnail_suit_hazmat_w") << "the later suit wins";
    EXPECT_EQ(mask->SpriteName(), "thumbnail_mu_mask_mask_gas");

    // With nothing worn both sprites' objects are switched off, so the looks set by the calls
    // before do not stay visible.
    PublicFunction::SetEquipItemSprite({}, mask, suit, "", false);
    EXPECT_FALSE(mask->Owner()->ActiveSelf());
    EXPECT_FALSE(suit->Owner()->ActiveSelf());
}

TEST_F(Helpers, FindAppearMapCollectsThemesWhereTheItemIsFound) {
    constexpr std::int32_t kItem = 555;
    MonsterManager& monsters = MonsterManager::GetInst();
    // The bundle's monsters and sets are dropped so that only the sources built below can lead to
    // the item.
    monsters.m_lMonsterDataList.clear();
    monsters.m_lMonsterSetDataList.clear();
    auto drop = std::make_shared<MonsterManager::MonsterDropData>();
    drop->m_aMonsterItemSetRate = IntGrid{{101, 5}, {kItem, 10}};
    // Only monster 21 drops the item; 22 drops nothing. Set 7 holds both and so leads to it, while
    // set 8 holds only 22 and does not.
    monsters.m_lMonsterDataList.resize(2);
    monsters.m_lMonsterDataList[0].m_iId = 21;
    monsters.m_lMonsterDataList[0].li_MonsterDrop = {drop};
    monsters.m_lMonsterDataList[1].m_iId = 22;
    monsters.m_lMonsterSetDataList.push_back({7, IntGrid{{22, 1}, {21, 1}}});
    monsters.m_lMonsterSetDataList.push_back({8, IntGrid{{22, 1}}});

    auto& stages = StageManager::GetInst().m_lStageDataList;
    // Stages 1 to 3 each offer the item in one way: box, stage monster drops, monster set. Stage 4
    // offers it in none, so a map on stage 4 counts only through its own boss or first-clear
    // reward.
    stages.assign(4, {});
    stages[0].m_iId = 1;
    stages[0].m_aBoxItemSetRate = IntGrid{{kItem, 1}};
    stages[1].m_iId = 2;
    stages[1].m_aMonsterItemSetRate = IntGrid{{kItem, 1}};
    stages[2].m_iId = 3;
    // The entry -1 names none of the sets and comes first, so the search must go past it to reach
    // set 7.
    stages[2].m_aMonsterSetRate = IntGrid{{-1, 50}, {7, 50}};
    stages[3].m_iId = 4;
    stages[3].m_aMonsterSetRate = IntGrid{{8, 100}};
    stages[3].m_aBoxItemSetRate = IntGrid{{101, 1}};

    auto& maps = MapManager::GetInst().m_lMapDataList;
    maps.clear();
    // Returns the pointer it has just stored, so boss and reward fields set afterwards change the
    // map in the list.
    const auto map = [&](std::int32_t id, std::int32_t thema, std::int32_t stage) {
        auto m = std::make_shared<MapManager::MapData>();
        m->m_iId = id;
        m->m_iThemaId = thema;
        m->m_aStageData = {stage};
        maps.push_back(m);
        return m;
    };
    map(100, 9, 1);                  // the tutorial's map is skipped
    map(1, 5, 4)->m_iBossId = 21;    // a dropping boss without a boss rate does not count
    map(2, 2, 3);                    // through a monster set
    map(3, 1, 2);                    // monster drops of the stage
    auto firstClear = map(4, 3, 4);  // a boss map's first-clear reward
    firstClear->m_iBossRate = 50;
    firstClear->m_aFirstClearItemSetRate = IntGrid{{kItem, 100}};
    auto boss = map(5, 4, 4);  // a boss map's dropping boss
    boss->m_iBossRate = 10;
    boss->m_iBossId = 21;
    map(6, 2, 1);  // stage box; its theme is listed already

    // Themes come in the order of the maps that first yield them: map 2 gives 2, map 3 gives 1,
    // map 4 gives 3, map 5 gives 4. Map 6 would give 2 again and adds nothing; theme 9 of map 100
    // and theme 5 of map 1 stay out.
    EXPECT_EQ(PublicFunction::FindAppearMap(kItem), (std::vector<std::int32_t>{2, 1, 3, 4}));
    EXPECT_EQ(PublicFunction::FindAppearMap(777), std::vector<std::int32_t>{});
}
