/*
 * Runs the complete table load over a bundle of fixture assets and checks what the managers hold
 * afterwards. Tests change the bundle through Csvs(), Csv() and Remove() and then call
 * CsvFileRead, which returns nothing on success and the fault otherwise. Tables are read in a
 * fixed order, so after a fault the earlier managers are filled and the later ones are empty. The
 * text store differs from the other holders: it refuses a table that repeats one of its keys, so
 * loading twice needs a fresh store. One test calls a language reader directly and catches the
 * exception it throws.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/CsvFixtures.h"
#include "data/CsvManager.h"
#include "data/GlobalManager.h"
#include "data/LanguageManager.h"
#include "data/TextStoreFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "model/StageManager.h"
#include "model/CharacterManager.h"
#include "model/ItemManager.h"
#include "model/MapManager.h"
#include "model/RoomManager.h"
#include "model/TutorialManager.h"

namespace {

// Puts a full set of fixture tables into the bundle and records error log lines for the length of
// a test.
class CsvManagerTest : public TextStoreFixture {
protected:
    void SetUp() override {
        TextStoreFixture::SetUp();
        // The assets go in after the base set-up, just as they are put back after Fresh() in the
        // loop over broken tables.
        Csvs() = LoadedTableAssets();
        // Only errors are kept; warnings and plain messages are dropped. The hook writes to a
        // member of this object, so it must not outlive it.
        m_hook.emplace([this](const std::string& m, const std::string&, engine::LogType t) {
            if (t == engine::LogType::Error) m_errors.push_back(m);
        });
    }
    void TearDown() override {
        // Removed before the base cleans up, so whatever is logged from there on no longer reaches
        // m_errors.
        m_hook.reset();
        TextStoreFixture::TearDown();
    }
    // Asks for the manager on each call, so the result is right even after the manager has been
    // built anew.
    static std::vector<AssetBundle::Asset>& Csvs() { return CsvManager::GetInst().m_pCsvs; }
    // Gives access to the first asset of a name, for replacing or editing it in place. The
    // reference points into the bundle's vector and must not be kept across an insertion or
    // removal.
    static AssetBundle::Asset& Csv(std::string_view name) {
        for (auto& asset : Csvs())
            if (asset.m_strName == name) return asset;
        // A misspelt table name stops the test here; otherwise it would go on with an unbroken
        // bundle.
        throw std::logic_error("no fixture asset " + std::string(name));
    }
    // Takes out each asset of that name, so a second one cannot stand in for the first.
    static void Remove(std::string_view name) { std::erase_if(Csvs(), [&](const auto& a) { return a.m_strName == name; }); }
    // Keeps list order, so a comparison of ids also checks the order in which the tables were
    // appended.
    static std::vector<int> MapIds(const std::vector<std::shared_ptr<MapManager::MapData>>& maps) {
        std::vector<int> ids;
        for (const auto& map : maps) ids.push_back(map->m_iId);
        return ids;
    }

    // Optional because the hook starts in SetUp and ends in TearDown, not with the object itself.
    std::optional<engine::ScopedLogHook> m_hook;
    std::vector<std::string> m_errors;
};

}  // namespace

TEST(CsvManagerLoadOrder, SeventyFourTablesEachNamedOnce) {
    std::set<std::string_view> names;
    // insert() reports false in its second member when the name is already in the set, which is
    // how a repeated table shows up.
    for (const auto& table : CsvManager::kLoadOrder) EXPECT_TRUE(names.insert(table.m_strName).second) << table.m_strName;
    EXPECT_EQ(names.size(), 74u);
    // The first and last names pin the ends of the order. Other tests rely on it when they expect
    // tables before a fault to be loaded and later ones not.
    EXPECT_EQ(CsvManager::kLoadOrder.front().m_strName, "language_system");
    EXPECT_EQ(CsvManager::kLoadOrder.back().m_strName, "monsterdefence_stage");
}

TEST_F(CsvManagerTest, LoadsTextsConstantsMapsThemesStagesAndConditions) {
    ASSERT_EQ(CsvManager::GetInst().CsvFileRead(), std::nullopt);
    EXPECT_TRUE(m_errors.empty());

    const LanguageManager& store = LanguageManager::GetInst();
    EXPECT_EQ(store.GetLanguageText("Korean", "LACK_GOLD"), "Need #1 gold@now 한국어") << "texts are stored with their markers";
    EXPECT_EQ(store.GetLanguageText("English", "LACK_GOLD"), "Need #1 gold@now english");
    // A key that is absent gives a result that tests as false, as later tests check. An empty
    // string here thus means that the key exists with an empty text.
    EXPECT_EQ(store.GetLanguageText("Thai", "ITEM_1"), "") << "an empty cell still adds its key";
    EXPECT_EQ(store.GetLanguageText("Indonesian", "ITEM_1"), "");
    for (const auto& language : LanguageManager::kLanguages) {
        SCOPED_TRACE(language.name);
        // The count is the same for each language because a row adds its key to each of them, even
        // where the cell is empty.
        EXPECT_EQ(store.TextCount(language.name), 4u);
        // Each column's texts end in the column's name (Korean in its own script); "language_monster"
        // has its columns in another order.
        const std::string suffix = language.column == "korean" ? "한국어" : std::string(language.column);
        // With the language's own name in the text, a column assigned to the wrong language fails
        // here. "MONSTER_1" comes from the table with reordered columns, so columns must be found
        // by their header name and not by position.
        EXPECT_EQ(store.GetLanguageText(language.name, "OK"), "ok " + suffix);
        EXPECT_EQ(store.GetLanguageText(language.name, "MONSTER_1"), "Rat " + suffix);
    }

    const auto& constants = GlobalManager::GetInst().m_dGlobalMap;
    EXPECT_EQ(constants.size(), 3u);
    // Constants stay text; turning "1.5" into a number is left to whoever uses it. An empty value
    // is allowed.
    EXPECT_EQ(constants.at("REVIVAL_RATE"), "1.5");
    EXPECT_EQ(constants.at("EMPTY"), "");

    const MapManager& maps = MapManager::GetInst();
    // The rows of "maps" come first and those of "maps_infinity" are appended to the same list.
    // The second reader must therefore not empty the list.
    EXPECT_EQ(MapIds(maps.m_lMapDataList), (std::vector<int>{1, 2, 3, 1001, 1002}));
    const MapManager::MapData& map = *maps.m_lMapDataList[0];
    EXPECT_EQ(map.m_iNextId, 2);
    EXPECT_EQ(map.m_strName, "Map 1");
    EXPECT_EQ(map.m_iThemaId, 3);
    EXPECT_TRUE(map.m_isActive);
    EXPECT_FALSE(maps.m_lMapDataList[2]->m_isActive);
    EXPECT_EQ(map.m_aChallengeRecordData, (std::vector<std::int32_t>{120, 90, 60}));
    EXPECT_EQ(map.m_aChallengeJob, (std::vector<std::int32_t>{1, 2}));
    EXPECT_TRUE(map.m_aChallengeLockPrepareBuff.empty());
    EXPECT_EQ(map.m_iChallengeMask, 10001);
    EXPECT_EQ(map.m_iChallengeSuit, 20002);
    EXPECT_EQ(map.m_iChallengeBot, 30003);
    EXPECT_EQ(map.m_aUnlockCondition, (std::vector<std::int32_t>{1}));
    EXPECT_EQ(map.m_iUnlockGold, 500);
    EXPECT_TRUE(map.m_isDefault);
    EXPECT_FALSE(maps.m_lMapDataList[1]->m_isDefault);
    EXPECT_EQ(map.m_iLevel, 4);
    EXPECT_EQ(map.m_aStageData, (std::vector<std::int32_t>{11, 12}));
    EXPECT_EQ(map.m_iAdBoxRate, 20);
    // Grids come from nested JSON arrays: "[[1,30],[2,70]]" becomes two rows of two numbers.
    EXPECT_EQ(map.m_aAdBoxSetRate, (IntGrid{{1, 30}, {2, 70}}));
    EXPECT_EQ(map.m_iBossRate, 50);
    EXPECT_EQ(map.m_iBossId, 901);
    EXPECT_EQ(map.m_iBossClearPackageId, 7001);
    EXPECT_EQ(map.m_aFirstClearItemCntRate, (IntGrid{{1, 60}, {2, 40}}));
    EXPECT_EQ(map.m_aFirstClearItemSetRate, (IntGrid{{101, 30}, {102, 70}}));
    EXPECT_EQ(map.m_aSecondClearItemCntRate, (IntGrid{{1, 100}}));
    EXPECT_EQ(map.m_aSecondClearItemSetRate, (IntGrid{{103, 100}}));
    // Record, stars, lock and clear state are progress, not table data, and must have their
    // starting values for the rows of both map tables.
    for (const auto& m : maps.m_lMapDataList) {
        EXPECT_EQ(m->m_iNowChallengeRecord, 0);
        EXPECT_EQ(m->m_iNowStar, 0);
        EXPECT_TRUE(m->m_isLock);
        EXPECT_FALSE(m->m_isClear);
    }

    ASSERT_EQ(maps.m_lThemaDataList.size(), 3u);
    const MapManager::ThemaData& thema = *maps.m_lThemaDataList[0];
    EXPECT_EQ(thema.m_iId, 1);
    EXPECT_EQ(thema.m_strName, "Ruins");
    EXPECT_EQ(thema.m_aItemBoxIds, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(thema.m_aBuffBoxIds, (std::vector<std::int32_t>{3}));
    EXPECT_EQ(thema.m_aAEJobIds, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(thema.m_iAEDamageValue, 15);
    EXPECT_EQ(thema.m_iAEEventDelayTs, 600);
    EXPECT_EQ(thema.m_iAEFuel, 2);
    EXPECT_EQ(thema.m_iAEGold, 100);
    EXPECT_EQ(thema.m_iAERevivalRuby, 30);
    ASSERT_EQ(thema.m_lChallengeRewardData.size(), 2u);
    // The inner array gives id, star, reward type, reference id and amount in this order, so
    // [2,6,7,1001,1] becomes this record. More than five values is a fault, as a later test shows.
    const auto& reward = thema.m_lChallengeRewardData[1];
    EXPECT_EQ(std::tie(reward.m_iId, reward.m_iStar, reward.m_iRewardType, reward.m_iRewardRefId, reward.m_iRewardRef),
              std::make_tuple(2, 6, 7, 1001, 1));
    EXPECT_FALSE(reward.m_isGet);
    EXPECT_TRUE(maps.m_lThemaDataList[1]->m_lChallengeRewardData.empty()) << "\"[]\" gives no rewards";
    const auto& shortReward = maps.m_lThemaDataList[2]->m_lChallengeRewardData.at(0);
    EXPECT_EQ(std::tie(shortReward.m_iId, shortReward.m_iStar, shortReward.m_iRewardType, shortReward.m_iRewardRefId,
                       shortReward.m_iRewardRef),
              std::make_tuple(9, 1, 1, 0, 0))
        << "an inner array of 3 leaves reference id and amount 0";
    // The remaining members describe an exploration in progress; after a load nobody is on the
    // way.
    for (const auto& t : maps.m_lThemaDataList) {
        EXPECT_FALSE(t->m_isClear);
        EXPECT_EQ(std::tie(t->m_iAECharacterSrl, t->m_iAECharacterState, t->m_iAEStartTs, t->m_iAERefreshTs,
                           t->m_iAERetrunCompleteTs, t->m_iAETotalExploreTs),
                  std::make_tuple(0, 0, 0, 0, 0, 0));
    }

    const auto& stages = StageManager::GetInst().m_lStageDataList;
    ASSERT_EQ(stages.size(), 3u);
    EXPECT_EQ(stages[2].m_iId, 5001) << "map_stages rows, then map_stages_infinity rows";
    const StageManager::StageData& stage = stages[0];
    EXPECT_EQ(std::tie(stage.m_iId, stage.m_iSizeX, stage.m_iSizeY, stage.m_iBuffBoxCnt, stage.m_iItemBoxCnt),
              std::make_tuple(11, 40, 30, 2, 3));
    // Pairs a pointer to each grid of the stage with its expected content. No two of the expected
    // grids are equal, so a grid filled from another grid's column fails. The first also shows
    // that an id may be negative: -1 is kept as it stands.
    const std::pair<const IntGrid*, IntGrid> grids[] = {
        {&stage.m_aMonsterSetRate, {{-1, 20}, {5, 80}}},  {&stage.m_aMonsterItemCntRate, {{1, 60}, {2, 40}}},
        {&stage.m_aMonsterItemSetRate, {{101, 60}, {102, 40}}}, {&stage.m_aBoxBuffCntRate, {{1, 70}, {2, 30}}},
        {&stage.m_aBoxBuffSetRate, {{11, 60}, {12, 40}}},   {&stage.m_aBuffCntRate, {{0, 60}, {1, 40}}},
        {&stage.m_aBuffSetRate, {{13, 60}, {14, 40}}},      {&stage.m_aBoxItemCntRate, {{1, 60}, {3, 40}}},
        {&stage.m_aBoxItemSetRate, {{104, 60}, {105, 40}}}, {&stage.m_aCitizenCntRate, {{0, 80}, {1, 20}}},
        {&stage.m_aCitizenSetRate, {{21, 60}, {22, 40}}},   {&stage.m_aCitizenDefault, {{31, 60}, {32, 40}}},
        {&stage.m_aMutationCntRate, {{0, 90}, {1, 10}}},    {&stage.m_aMutationSetRate, {{41, 60}, {42, 40}}},
        {&stage.m_aMutationDefault, {{51, 60}, {52, 40}}},
    };
    for (const auto& [grid, expected] : grids) EXPECT_EQ(*grid, expected) << (grid - &stage.m_aMonsterSetRate);
    EXPECT_EQ(std::tie(stage.m_iGoldRate, stage.m_iMinGold, stage.m_iMaxGold, stage.m_iMinRuby, stage.m_iMaxRuby),
              std::make_tuple(25, 10, 50, 1, 4));
    // Rates, times and damage with fractions are floats, so they are compared with a small
    // tolerance, unlike the integer fields around them.
    EXPECT_FLOAT_EQ(stage.m_fRubyRate, 0.5f);
    EXPECT_EQ(stage.m_aMapPieces, (std::vector<std::int32_t>{7, 8, 9}));
    EXPECT_FLOAT_EQ(stage.m_fSufferDamageTime, 2.5f);
    EXPECT_FLOAT_EQ(stage.m_fSufferDamage, 1.25f);
    EXPECT_EQ(std::tie(stage.m_iRescueExp, stage.m_iBoxExp, stage.m_iRevivalRuby), std::make_tuple(15, 5, 45));
    EXPECT_FLOAT_EQ(stage.m_fItemBoxOpenTime, 1.5f);
    EXPECT_FLOAT_EQ(stage.m_fBuffBoxOpenTime, 0.75f);
    EXPECT_FLOAT_EQ(stage.m_fRescueTime, 3.5f);
    // The lookup returns the address of the record inside the list, not a copy, and null for an
    // unknown id. Such a pointer must not be kept across another load, which empties the list.
    EXPECT_EQ(StageManager::GetInst().GetStageById(5001), &stages[2]);
    EXPECT_EQ(StageManager::GetInst().GetStageById(99), nullptr);

    const auto& conditions = maps.m_lUnlockConditionDataList;
    ASSERT_EQ(conditions.size(), 2u);
    EXPECT_EQ(std::tie(conditions[1].m_iId, conditions[1].m_iType, conditions[1].m_iRefId, conditions[1].m_iRef),
              std::make_tuple(2, 3, 0, 5));
}

TEST_F(CsvManagerTest, TutorialCopiesShareNoRecordWithTheManagers) {
    ASSERT_EQ(CsvManager::GetInst().CsvFileRead(), std::nullopt);
    const auto& maps = MapManager::GetInst().m_lMapDataList;
    const auto& tutoMaps = TutorialManager::Instance()->m_lTutoMapData;
    // The list of the manager has five maps at this point; the two rows of "maps_infinity" do not
    // reach the tutorial.
    EXPECT_EQ(MapIds(tutoMaps), (std::vector<int>{1, 2, 3})) << "the \"maps\" rows only";
    tutoMaps[0]->m_isLock = false;
    // Clearing a nested list checks that the copy goes deeper than the map record and includes the
    // vectors within it.
    tutoMaps[0]->m_aStageData.clear();
    EXPECT_TRUE(maps[0]->m_isLock);
    EXPECT_EQ(maps[0]->m_aStageData.size(), 2u);

    const auto& themas = MapManager::GetInst().m_lThemaDataList;
    const auto& tutoThemas = TutorialManager::Instance()->m_lTutoThemaData;
    ASSERT_EQ(tutoThemas.size(), 3u);
    // The rewards sit in a list inside the theme, so this again needs a copy of the nested data
    // and not only of the outer object.
    tutoThemas[0]->m_lChallengeRewardData[0].m_isGet = true;
    EXPECT_FALSE(themas[0]->m_lChallengeRewardData[0].m_isGet);
}

TEST_F(CsvManagerTest, EveryLoadEmptiesAndRefills) {
    ASSERT_EQ(CsvManager::GetInst().CsvFileRead(), std::nullopt);
    LanguageManager::Destroy();  // the text store only adds: a second load needs a fresh one
    // With the old store this load would stop at "language_system", the first table, because its
    // keys would already be present.
    ASSERT_EQ(CsvManager::GetInst().CsvFileRead(), std::nullopt);
    // The sizes are those of a single load. Holders fed by two tables are the delicate ones: five
    // maps must not become ten, nor may the second table's rows replace the first's.
    EXPECT_EQ(MapManager::GetInst().m_lMapDataList.size(), 5u);
    EXPECT_EQ(TutorialManager::Instance()->m_lTutoMapData.size(), 3u);
    EXPECT_EQ(MapManager::GetInst().m_lThemaDataList.size(), 3u);
    EXPECT_EQ(TutorialManager::Instance()->m_lTutoThemaData.size(), 3u);
    EXPECT_EQ(StageManager::GetInst().m_lStageDataList.size(), 3u);
    EXPECT_EQ(MapManager::GetInst().m_lUnlockConditionDataList.size(), 2u);
    EXPECT_EQ(GlobalManager::GetInst().m_dGlobalMap.size(), 3u);
    // Grouped data has to be emptied by the map as a whole; if the old lists survived, room 3
    // would have four level rows here.
    EXPECT_EQ(RoomManager::GetInst().m_dRoomLevelData.at(3).size(), 2u);
    EXPECT_EQ(RoomManager::GetInst().m_lRoomFloorData.size(), 5u);
    EXPECT_EQ(RoomManager::GetInst().m_lOriginalRoomFloorData.size(), 5u);
    EXPECT_EQ(TutorialManager::Instance()->m_lTutoRoomFloorData.size(), 5u);
    EXPECT_EQ(ItemManager::GetInst().m_lItemDataList.size(), 9u);
    EXPECT_EQ(CharacterManager::GetInst().m_lHairDataList.size(), 4u);
    EXPECT_EQ(CharacterManager::GetInst().m_lLastNameList.size(), 2u);
}

TEST_F(CsvManagerTest, TheFirstAssetOfANameIsReadAndMustBeText) {
    // Placed in front of the fixture's own "global" table. The result tells which was read: this
    // one has a single constant, the other three.
    Csvs().insert(Csvs().begin(), AssetBundle::Asset{"global", "key;value\r\nONLY;1\r\n", true});
    ASSERT_EQ(CsvManager::GetInst().CsvFileRead(), std::nullopt);
    EXPECT_EQ(GlobalManager::GetInst().m_dGlobalMap.size(), 1u);
    EXPECT_EQ(CsvManager::GetInst().FindCsv("Global"), nullptr) << "names compare case-sensitively";

    // The flag false marks an asset that is not text. Two text assets of the same name still
    // follow it, yet the search ends at the first match and returns null; it does not go on to the
    // next.
    Csvs().insert(Csvs().begin(), AssetBundle::Asset{"global", "", false});
    EXPECT_EQ(CsvManager::GetInst().FindCsv("global"), nullptr);
}

// One broken table: the load stops there with one fault naming table, line and column; the
// failing table's holder is left empty (or as its base table left it), the tables before keep
// their records and those after stay unread.
TEST_F(CsvManagerTest, AFaultStopsTheLoadAndLeavesNoHalfFilledHolder) {
    struct Case {
        // Name of the table to break; it is also the name the fault must report.
        const char* table;
        const char* fixture;  // null: the table is missing
        // A missing table has no place to point at, so its line is 0 and its column empty.
        int line;
        const char* column;
        const char* reason;
        // Sizes expected after the fault. Stages show how they come about: a fault in "map_stages"
        // leaves 0, while one in "map_stages_infinity" leaves the 2 rows of "map_stages", although
        // its own first data row was good. Likewise a missing "maps_infinity" leaves 3 maps and a
        // missing "maps" leaves none.
        std::size_t maps, themas, stages, conditions;
    } cases[] = {
        {"map_themas", "faults/map_themas_six_rewards.csv", 2, "challengeReward",
         "inner array 1 has more than 5 values (cell \"[[1,3,2,0,50,6]]\")", 5, 0, 0, 0},
        {"map_stages", "faults/map_stages_bad_grid.csv", 3, "boxItemSetRate",
         "inner array 2, element 2 is not a number (cell \"[[104,60],[105,x]]\")", 5, 3, 0, 0},
        {"map_stages_infinity", nullptr, 0, "", "no text asset of this name in the bundle", 5, 3, 2, 0},
        {"map_stages_infinity", "faults/map_stages_bad_grid.csv", 3, "boxItemSetRate",
         "inner array 2, element 2 is not a number (cell \"[[104,60],[105,x]]\")", 5, 3, 2, 0},
        {"map_unlock_conditions", "faults/map_unlock_conditions_no_ref.csv", 2, "ref", "the header has no such column", 5,
         3, 3, 0},
        {"maps_infinity", nullptr, 0, "", "no text asset of this name in the bundle", 3, 0, 0, 0},
        {"maps", nullptr, 0, "", "no text asset of this name in the bundle", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        // Starts each case from empty managers; otherwise records of the previous case could pass
        // for those of this one. The bundle has to be filled again afterwards.
        Fresh();
        Csvs() = LoadedTableAssets();
        // The broken asset takes the place of the good one under the same name. A null fixture
        // removes the table instead.
        if (c.fixture) Csv(c.table) = TableAsset(c.table, c.fixture);
        else Remove(c.table);
        // Errors of the previous case must not count towards the single line expected below.
        m_errors.clear();

        const auto fault = CsvManager::GetInst().CsvFileRead();
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->Table(), c.table);
        EXPECT_EQ(fault->Line(), c.line);
        EXPECT_EQ(fault->Column(), c.column);
        EXPECT_EQ(fault->Reason(), c.reason);
        // The logged line must equal the message of the returned fault, and no second line may
        // stand beside it.
        EXPECT_EQ(m_errors, std::vector<std::string>{fault->what()}) << "one error line";

        EXPECT_EQ(MapManager::GetInst().m_lMapDataList.size(), c.maps);
        EXPECT_EQ(MapManager::GetInst().m_lThemaDataList.size(), c.themas);
        // The tutorial's themes are filled from the same table, so they have to be dropped or kept
        // together with the manager's.
        EXPECT_EQ(TutorialManager::Instance()->m_lTutoThemaData.size(), c.themas);
        EXPECT_EQ(StageManager::GetInst().m_lStageDataList.size(), c.stages);
        EXPECT_EQ(MapManager::GetInst().m_lUnlockConditionDataList.size(), c.conditions);
        EXPECT_EQ(GlobalManager::GetInst().m_dGlobalMap.size(), 3u) << "read before the fault";
    }
}

TEST_F(CsvManagerTest, AConstantNamedTwiceIsAFault) {
    Csv("global") = TableAsset("global", "faults/global_twice.csv");
    const auto fault = CsvManager::GetInst().CsvFileRead();
    ASSERT_TRUE(fault);
    EXPECT_STREQ(fault->what(), "table \"global\", line 3, column \"key\": the key \"MAX_FLOOR\" occurs twice");
    // The constant from the good first row is discarded too, so no partly filled map is left.
    EXPECT_TRUE(GlobalManager::GetInst().m_dGlobalMap.empty());
    EXPECT_TRUE(MapManager::GetInst().m_lMapDataList.empty()) << "later tables are not read";
}

TEST_F(CsvManagerTest, BuiltInLanguageTablesComeFirstAndNoKeyTwice) {
    // The built-in tables are read through Resources by path and not from the bundle, so the root
    // has to point at the fixture assets.
    engine::Resources::SetRoot(std::string(DH_FIXTURES_DIR) + "/assets");
    CsvManager& csv = CsvManager::GetInst();
    // Both calls add to one store, so the two built-in tables must not share a key with each other
    // either.
    ASSERT_EQ(csv.BuiltInLanguageSetting(CsvManager::kLanguageFixPath), std::nullopt);
    ASSERT_EQ(csv.BuiltInLanguageSetting(CsvManager::kLanguageWebErrorPath), std::nullopt);
    // GetText names no language; in this state it answers in Korean.
    EXPECT_EQ(LanguageManager::GetInst().GetText("TOUCH_SCREEN"), "Touch 한국어");
    EXPECT_EQ(LanguageManager::GetInst().GetLanguageText("English", "WEB_SERVER_ERROR_96"), "Update english");

    // This version of the system table holds the key "LOADING", which the store already has from a
    // built-in table.
    Csv("language_system") = TableAsset("language_system", "faults/language_system_known_key.csv");
    const auto fault = csv.CsvFileRead();
    ASSERT_TRUE(fault);
    EXPECT_STREQ(fault->what(),
                 "table \"language_system\", line 3, column \"id\": the text key \"LOADING\" is already in the text store");
    EXPECT_EQ(m_errors, (std::vector<std::string>{"Language 테이블 문제. 인덱스 : 2", fault->what()}));
    EXPECT_FALSE(LanguageManager::GetInst().HasKey("NEW_KEY")) << "a failing language table adds nothing";
    EXPECT_EQ(LanguageManager::GetInst().TextCount("Korean"), 5u) << "the built-in texts stay";

    const auto again = csv.BuiltInLanguageSetting(CsvManager::kLanguageFixPath);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Line(), 2) << "its keys are in the store already";
    // A path without a file gives a fault as well, with the path in place of the table name.
    const auto missing = csv.BuiltInLanguageSetting("Csv_global/none");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->Table(), "Csv_global/none");
}

TEST_F(CsvManagerTest, ALanguageKeyTwiceInOneTableIsAFault) {
    Csv("language_item").m_strText += Csv("language_item").m_strText.substr(Csv("language_item").m_strText.find('\n') + 1);
    const auto fault = CsvManager::GetInst().CsvFileRead();
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->Table(), "language_item");
    EXPECT_EQ(fault->Line(), 3);
    EXPECT_EQ(m_errors.size(), 1u) << "only the system table logs the line index";
    // The first "ITEM_1" row was good, but nothing of a failing table stays. "OK" comes from a
    // table read earlier and remains.
    EXPECT_FALSE(LanguageManager::GetInst().HasKey("ITEM_1"));
    EXPECT_TRUE(LanguageManager::GetInst().HasKey("OK"));
}

TEST_F(CsvManagerTest, ALanguageTableReportsItsFirstFaultByLineAndAddsNoKey) {
    // The id and thirteen languages, fourteen cells in all; the rows built below have the same
    // number.
    const std::string header = "id;korean;english;german;turkish;portuguese;spanish;russian;french;chineseSimplified;"
                               "chineseTraditional;Thai;Viet;IDN\r\n";
    // Rows end in a bare line feed while the header ends in CR and LF, so both line endings must
    // be understood within one table.
    const auto row = [](const std::string& key) { return key + ";ko;en;de;tr;pt;es;ru;fr;zh;tw;th;vi;id\n"; };
    const std::string repeatedA = "the text key \"A\" is already in the text store";
    std::string many;
    for (int k = 0; k < 100; ++k) many += row("K" + std::to_string(k));
    struct Case {
        std::string text;
        int line;
        std::string column, reason;
    } cases[] = {
        {header + row("A") + row("A") + row("B") + "C;ko\n", 3, "id", repeatedA},
        {header + row("A") + "C;ko\n" + row("B") + row("A"), 3, "english", "the row has 2 cells, the column is cell 3"},
        {header + row("B") + row("A") + row("A") + row("KNOWN"), 4, "id", repeatedA},
        {header + row("KNOWN") + row("A") + row("A"), 2, "id", "the text key \"KNOWN\" is already in the text store"},
        {header + row("A") + row("B") + row("C") + row("B") + row("A"), 5, "id", "the text key \"B\" is already in the text store"},
        // enough keys to grow the store's index on the way; all taken out again
        {header + many + row("ONLY_ENGLISH") + row("K7"), 103, "id", "the text key \"K7\" is already in the text store"},
        {header + row("ONLY_ENGLISH") + many + "C;ko\n", 103, "english", "the row has 2 cells, the column is cell 3"},
    };
    LanguageManager& store = LanguageManager::GetInst();
    // Two keys, each known to one language only. "KNOWN" has a Korean text and makes a table that
    // repeats it fail; "ONLY_ENGLISH" has just an English one and does not count as present.
    store.SetLanguageText("Korean", "KNOWN", "known");
    store.SetLanguageText("English", "ONLY_ENGLISH", "english");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            // Called directly, the reader throws its fault; CsvFileRead returns the fault to its
            // caller instead.
            CsvManager::GetInst().LanguageItemSetting({"language_item", c.text, true});
            // Reached only when the reader did not throw.
            ADD_FAILURE() << "no fault";
        } catch (const CsvFault& fault) {
            EXPECT_EQ(fault.Table(), "language_item");
            EXPECT_EQ(fault.Line(), c.line);
            EXPECT_EQ(fault.Column(), c.column);
            EXPECT_EQ(fault.Reason(), c.reason);
        }
        // Only the two texts set above may be left, one Korean and one English. Counting per
        // language catches a key that was taken out of some languages but not of others.
        for (const auto& language : LanguageManager::kLanguages)
            EXPECT_EQ(store.TextCount(language.name), language.name == "Korean" || language.name == "English" ? 1u : 0u)
                << language.name;
        EXPECT_EQ(store.GetLanguageText("Korean", "KNOWN"), "known");
        EXPECT_EQ(store.GetLanguageText("English", "ONLY_ENGLISH"), "english");
        // The row for this key may have been added before the fault was met, so its Korean text
        // must be gone again while the older English one stays.
        EXPECT_FALSE(store.GetLanguageText("Korean", "ONLY_ENGLISH"));
        EXPECT_FALSE(store.GetLanguageText("English", "K7"));
    }
    // A table without faults, read into the store after the failures above, checks that taking
    // keys out left the store usable.
    CsvManager::GetInst().LanguageItemSetting({"language_item", header + row("B") + row("ONLY_ENGLISH") + row("A"), true});
    EXPECT_EQ(store.GetLanguageText("English", "ONLY_ENGLISH"), "english") << "a text a table holds already stays";
    EXPECT_EQ(store.GetLanguageText("Korean", "ONLY_ENGLISH"), "ko");
    for (const auto& language : LanguageManager::kLanguages) {
        // Korean holds "KNOWN", "B", "ONLY_ENGLISH" and "A", which makes 4. The others hold the
        // three keys of the table; in English one of these was there before.
        EXPECT_EQ(store.TextCount(language.name), language.name == "Korean" ? 4u : 3u) << language.name;
        // Needed before the comparison below, because two absent texts would also be equal.
        ASSERT_TRUE(store.GetLanguageText(language.name, "A")) << language.name;
        EXPECT_EQ(store.GetLanguageText(language.name, "A"), store.GetLanguageText(language.name, "B")) << language.name;
    }
    // Ties the texts to their column: equal texts for "A" and "B" alone would not reveal two
    // swapped languages.
    EXPECT_EQ(store.GetLanguageText("Thai", "A"), "th");
}

TEST_F(CsvManagerTest, AFloorFaultEmptiesEveryFloorListAndReadsNoLaterTable) {
    Csv("shelter_floors") = TableAsset("shelter_floors", "faults/shelter_floors_no_room.csv");
    auto& tutorial = TutorialManager::Instance()->m_lTutoRoomFloorData;
    // An empty record is enough; it shows that the reader clears the tutorial's list even when the
    // fault comes before a floor is built.
    tutorial.push_back(std::make_shared<RoomManager::RoomFloorData>());  // kept from an earlier login
    const auto fault = CsvManager::GetInst().CsvFileRead();
    ASSERT_TRUE(fault);
    EXPECT_STREQ(fault->what(), "table \"shelter_floors\", line 2, column \"shelterRoomId\": the header has no such column");
    const RoomManager& rooms = RoomManager::GetInst();
    // Rooms and slots come before the floors in the load order, so they are complete.
    EXPECT_EQ(rooms.m_lRoomsData.size(), 5u) << "read before the fault";
    EXPECT_EQ(rooms.m_dRoomSlotData.size(), 5u);
    EXPECT_TRUE(rooms.m_lRoomFloorData.empty());
    EXPECT_TRUE(rooms.m_lOriginalRoomFloorData.empty());
    EXPECT_TRUE(tutorial.empty());
    EXPECT_TRUE(rooms.m_lFloorUnlockConditionData.empty()) << "later tables are not read";
    EXPECT_TRUE(ItemManager::GetInst().m_lItemDataList.empty());
    // Items and character data are read later still, so a floor fault leaves them empty as well.
    EXPECT_TRUE(CharacterManager::GetInst().m_lAbilityConDataList.empty());
}
