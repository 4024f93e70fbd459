// The sample data bundle (tests/fixtures/bundle, packed by the build): it loads whole after the
// built-in language tables, without a warning, and every id that a row points to exists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "model/InvasionManager.h"
#include "model/MonsterDefenceManager.h"
#include "data/AssetBundle.h"
#include "support/CsvFixtures.h"
#include "data/CsvManager.h"
#include "data/GlobalManager.h"
#include "data/LanguageManager.h"
#include "data/SampleBundleFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "model/BuffManager.h"
#include "model/MissileManager.h"
#include "model/MonsterManager.h"
#include "model/StageManager.h"
#include "model/CharacterManager.h"
#include "model/CollectionRewardManager.h"
#include "model/GuideManager.h"
#include "model/InventoryManager.h"
#include "model/ItemManager.h"
#include "model/MapManager.h"
#include "model/MarketManager.h"
#include "model/MissionManager.h"
#include "model/RewardManager.h"
#include "model/RoomManager.h"
#include "model/TutorialManager.h"

namespace {

using Ids = std::set<std::int32_t>;
using Type = RewardManager::Type;

// The text keys the code looks up so far. Keys of the built-in language tables are not repeated
// in the bundle: the load would stop on them.
const char* const kCodeTextKeys[] = {
    "DAY", "HOUR", "MIN", "SEC",                                                         // time texts
    "NETWORK_CHECK_ERROR", "AD_REQUEST", "AD_LOADING", "AD_SKIP_EMPTY", "AD_REWARD_SKIP",  // ads
    "INAPP_ERROR", "INAPP_BUY_ERROR", "INAPP_PRODUCT_BUY_FAIL",                          // billing
    "OK", "CANCEL", "GOBACK", "INVENTORY", "LIST", "SHELTER_ROOM_NAME_1",                // dialogs
    "PVP_UNLOCK_SHOW", "PVP_UNLCOK_SHOW2",
    "WEB_SERVER_DELAY", "RECV_DATA_NULL",  // request queue (built-in: shown before the download)
    "NORMAL_GOODS", "SPECIAL_GOODS", "FUEL", "BOT", "REWARD_GACHA_NAME_1", "REWARD_GACHA_NAME_2",  // reward names
    "ATTACK_DAMAGE", "ATTACK_DELAY", "DETECT_RANGE", "MISSILE_FEATURE_FEATURE",                   // item abilities
    "MISSILE_KNOCKBACK", "MISSILE_PASS", "MISSILE_EXPLOSION", "MISSILE_POISON", "MISSILE_SLOW",
    "MISSILE_BOOMERANG", "MISSILE_REFLECTION", "MISSILE_GUIDED", "MISSILE_SIZEUP",
    "CHARACTER_STATE_NORMAL", "CHARACTER_STATE_HP_CURE", "CHARACTER_STATE_WORK_1", "CHARACTER_STATE_GATE",  // citizen states
    "CHARACTER_STATE_PRODUCT_ITEM", "CHARACTER_STATE_EXPLORE_WAIT", "AUTO_EXPLORE_ING",
    "DESIRE_LEVEL_UP", "DESIRE_EXPLORE", "DESIRE_KILL_MONSTER", "DESIRE_RESCUE_MUTATION",  // wishes
    "CITIZEN_LEVEL_UP", "EXPLORE_TIME_PROGRESS", "MONSTER_KILL", "RESCUE_MUTATION",
    "TUTORIAL_FIRST", "REVIEW_ENJOY", "REVIEW_OK", "GOLD_LIMITED2", "GOLD_LIMITED_WARNING",  // lobby dialogs
    "ERROR_FREEITEM_TIMEOVER", "MUTATION_SLOT_ENTRY", "SOCIAL_GOOGLE_LOING_ERROR", "BAN_MSG_POPUP",
    "SHELTER_NEXT_OPEN", "SHELTER_LOCKED", "BONUS_EVENT_PRODUCTION",  // floor views
    "NORMAL_GOODS_NUM", "COLLECT_NUM", "ITEM",                        // mission texts
    "PUSH_CREATE_GOLD", "PUSH_ONE_DAY", "PUSH_THREE_DAY", "PUSH_WEEK",  // notices
    "LACK_GOLD", "CITIZEN_HP_ACCEL_CURE_CANCEL", "MUTATION_POLLUTION_LEVEL_ACCEL_CURE_CANCEL",  // confirmation outcomes
    "PRODUCT_ITEM_ACCEL_CANCEL", "SOCIAL_GOOGLE_LOING_ERROR_CLEAR",
    "ROOM_UPGRADE_ERROR_1",  // the stand-in server's refusal of an unknown floor
};

// Collects every reference that misses and every id that a table holds twice.
class References {
public:
    // The id argument is a projection, so one function serves lists of records and lists of
    // pointers to records. A repeated id is reported here but stays in the returned set once, so
    // rows that point to it are not reported as well.
    template <class List, class Id>
    Ids IdsOf(std::string_view table, const List& list, Id id) {
        Ids ids;
        for (const auto& record : list)
            if (!ids.insert(id(record)).second) m_problems.push_back(std::string(table) + ": id " + std::to_string(id(record)) + " twice");
        return ids;
    }

    // Misses are collected instead of asserted, so a single run lists all the dangling ids and not
    // just the first one. The text in what has to tell the reader which table and column to look
    // in.
    void One(std::string_view what, std::int32_t id, const Ids& ids) {
        if (!ids.contains(id)) m_problems.push_back(std::string(what) + " " + std::to_string(id) + " does not exist");
    }
    // 0 stands for none.
    void Optional(std::string_view what, std::int32_t id, const Ids& ids) {
        // Use this only where 0 is a legal way to say "no row". A column that must point somewhere
        // goes through One, which reports a 0 unless a row has that id.
        if (id != 0) One(what, id, ids);
    }
    // An empty list passes, since there is nothing to look up. A 0 inside the list gets no special
    // treatment.
    void All(std::string_view what, const std::vector<std::int32_t>& ids, const Ids& in) {
        for (const std::int32_t id : ids) One(what, id, in);
    }
    // The first column of every row of a weighted table; skip is a value that stands for none.
    void Column0(std::string_view what, const IntGrid& grid, const Ids& ids, std::optional<std::int32_t> skip = {}) {
        // An empty optional differs from every number, so without skip each row is looked up. With
        // skip = -1 a row that starts with -1 is passed over, while one that starts with 0 is
        // still checked. The other cells of the row are not looked at.
        for (const auto row : grid)
            if (row[0] != skip) One(what, row[0], ids);
    }
    // Needs m_items filled beforehand. An id that does not exist gives one problem, not two:
    // FindItem then returns null and the type comparison is left out.
    void Item(std::string_view what, std::int32_t id, std::int32_t type) {
        One(what, id, m_items);
        const auto* item = FindItem(id);
        if (item && (*item)->m_iType != type)
            m_problems.push_back(std::string(what) + " " + std::to_string(id) + " is not of item type " + std::to_string(type));
    }
    // Picks the id set that refId belongs to by the reward's type, so the five member sets must be
    // filled before the first call. The reference is cut to 32 bits because the sets hold 32-bit
    // ids. A type without a case of its own has no reference checked and only needs to lie in 1 to
    // 13: type 14 is reported whatever its refId.
    void Reward(std::string_view what, std::int32_t type, std::int64_t refId) {
        const std::string where = std::string(what) + " (reward type " + std::to_string(type) + ")";
        const auto id = static_cast<std::int32_t>(refId);
        switch (static_cast<Type>(type)) {
            case Type::PrepareBuff: One(where, id, m_prepareBuffs); break;
            case Type::Package: One(where, id, m_packages); break;
            case Type::Gacha: One(where, id, m_gachas); break;
            case Type::Item: One(where, id, m_items); break;
            case Type::NamedCitizenGacha: One(where, id, m_namedGachas); break;
            case Type::Entity:
                if (id < 1 || id > 4) m_problems.push_back(where + ": no entity " + std::to_string(id));
                break;
            default:
                if (type < 1 || type > 13) m_problems.push_back(where + ": no such reward type");
        }
    }
    // [type, refId, amount] rows.
    void Rewards(std::string_view what, const IntGrid& grid) {
        // Only the first two cells are used; the amount is not checked.
        for (const auto row : grid) Reward(what, row[0], row[1]);
    }

    // Searches the item manager's own list from the start and returns a pointer into it, or null
    // when no item has the id. The pointer holds only as long as that list is not changed or
    // reloaded.
    const std::shared_ptr<ItemManager::ItemData>* FindItem(std::int32_t id) const {
        const auto& items = ItemManager::GetInst().m_lItemDataList;
        const auto it = std::find_if(items.begin(), items.end(), [&](const auto& item) { return item->m_iId == id; });
        return it == items.end() ? nullptr : &*it;
    }

    // The targets that Item and Reward look up. They are members, unlike the other id sets,
    // because one reward column can point into different tables depending on its type. While a set
    // is empty, every reference into it counts as missing.
    Ids m_items, m_prepareBuffs, m_packages, m_gachas, m_namedGachas;
    // One line of text for each failed check, in the order the checks ran. The test compares the
    // whole list with an empty one at its end.
    std::vector<std::string> m_problems;
};

// Adds nothing to the fixture; the derived name is what TEST_F uses as the suite name for the
// tests below.
class SampleBundle : public SampleBundleFixture {};

}  // namespace

TEST_F(SampleBundle, HoldsEveryTableAsWrittenWithCrLf) {
    // Reads the packed file directly instead of going through LoadAll, so this test looks at the
    // raw texts before any manager has parsed them.
    auto bundle = AssetBundle::LoadFromFile(DH_SAMPLE_BUNDLE);
    // Has to stop the test here, because Value() below is only meaningful after a successful load.
    ASSERT_TRUE(bundle) << bundle.Error();
    std::set<std::string> names;
    for (const auto& asset : bundle.Value().GetAllAssets()) {
        // Adds the table's name to each failure message in this pass of the loop, including those
        // whose own text does not say which table is meant.
        SCOPED_TRACE(asset.m_strName);
        EXPECT_TRUE(names.insert(asset.m_strName).second) << "named twice";
        ASSERT_TRUE(asset.m_isText);
        // Compares with the CSV in the source folder, so any change made while packing shows up,
        // even one to line ends or to the encoding.
        EXPECT_EQ(asset.m_strText, ReadTableFixture("../bundle/" + asset.m_strName + ".csv")) << "packed byte for byte";
        // Looks at the first line end of the table. The assertion after it keeps npos from being
        // used to form an index when a table has no line feed at all.
        const auto lf = asset.m_strText.find('\n');
        ASSERT_NE(lf, std::string::npos);
        EXPECT_EQ(asset.m_strText[lf - 1], '\r') << "CR LF line ends";
    }
    // The expected names come from the client's load order, so a table added there must also be
    // added to the bundle. Comparing sets catches both directions: a table that is missing and one
    // that nobody expects.
    std::set<std::string> expected;
    for (const auto& table : CsvManager::kLoadOrder) expected.emplace(table.m_strName);
    expected.emplace("collection_events");  // the local server's own, which the client does not read
    EXPECT_EQ(names, expected) << "the 74 tables, \"packages\" included, the local server's and nothing else";
}

TEST_F(SampleBundle, LoadsWholeWithoutAWarning) {
    // An ASSERT inside LoadAll leaves only LoadAll itself. This wrapper ends the test too, so the
    // checks below do not run on half-loaded managers.
    ASSERT_NO_FATAL_FAILURE(LoadAll());
    // Comparing with an empty list, instead of asking for the size, makes a failure print the
    // messages themselves.
    EXPECT_EQ(m_warnings, std::vector<std::string>{});
    EXPECT_EQ(m_errors, std::vector<std::string>{});

    const LanguageManager& store = LanguageManager::GetInst();
    for (const char* key : kCodeTextKeys) {
        SCOPED_TRACE(key);
        // Stops at the first unknown key, since the checks for each language would only repeat the
        // same failure.
        ASSERT_TRUE(store.HasKey(key));
        for (const auto& language : LanguageManager::kLanguages) {
            // A language without a text counts as an empty one and fails the next check. A text
            // equal to its key fails as well, because the player would see the bare key.
            const std::string_view text = store.GetLanguageText(language.name, key).value_or("");
            EXPECT_FALSE(text.empty()) << language.name;
            EXPECT_NE(text, key) << language.name;
        }
        // Equal texts mean that one language was copied from the other or that both lack the text,
        // so a key listed above needs wording that differs between the two.
        EXPECT_NE(store.GetLanguageText("Korean", key), store.GetLanguageText("English", key)) << "Korean and English each filled";
    }
    // The names of items, monsters and rooms are looked up by a key built from the row's id: item
    // 12 needs ITEM_12. A new row in one of these tables therefore also needs a language row.
    for (const auto& item : ItemManager::GetInst().m_lItemDataList)
        EXPECT_TRUE(store.HasKey("ITEM_" + std::to_string(item->m_iId))) << item->m_iId;
    for (const auto& monster : MonsterManager::GetInst().m_lMonsterDataList)
        EXPECT_TRUE(store.HasKey("MONSTER_" + std::to_string(monster.m_iId))) << monster.m_iId;
    for (const auto& room : RoomManager::GetInst().m_lRoomsData)
        EXPECT_TRUE(store.HasKey("SHELTER_ROOM_NAME_" + std::to_string(room.m_iId))) << "room " << room.m_iId;

    // What the tutorial and the lobby name by id.
    std::set<int> tutorialMissions;
    for (const auto& mission : TutorialManager::Instance()->m_lTutoMissionData) tutorialMissions.insert(mission->m_iId);
    // Uses EXPECT inside the loop, so each missing mission is named in the same run.
    for (const int id : {10000, 721, 722, 723, 724}) EXPECT_TRUE(tutorialMissions.contains(id)) << "tutorial mission " << id;
    const auto& sales = MarketManager::GetInst().m_lMarketSaleDataList;
    // The checks below index the first element, which an empty list does not have. They also
    // depend on row order: sale 1 must be the first sale in the list, not just be present.
    ASSERT_FALSE(sales.empty());
    EXPECT_EQ(sales[0].m_iId, 1) << "sale 1, the starter package";
    EXPECT_EQ(sales[0].m_iRewardType, static_cast<int>(Type::Package));
    EXPECT_GT(sales[0].m_iProductTypeValue2, 0) << "bought a limited number of times";
    const auto& maps = MapManager::GetInst().m_lMapDataList;
    // As with the sales, the position counts: map 100 has to come first in the loaded list and has
    // to carry the default flag.
    ASSERT_FALSE(maps.empty());
    EXPECT_EQ(maps[0]->m_iId, 100) << "the tutorial's map heads the chain";
    EXPECT_TRUE(maps[0]->m_isDefault);
    // The floor unlocked after floors 1 and 2 in the tutorial is a cure room without conditions.
    const RoomManager& rooms = RoomManager::GetInst();
    // Finds the row by its floor number and not by its place in the list, so the floors may be
    // stored in any order.
    const auto third = std::find_if(rooms.m_lRoomFloorData.begin(), rooms.m_lRoomFloorData.end(),
                                    [](const auto& floor) { return floor->m_iNowFloor == 3; });
    // Ends the test before the iterator is dereferenced when there is no floor 3.
    ASSERT_NE(third, rooms.m_lRoomFloorData.end());
    EXPECT_TRUE((*third)->m_aUnlockConditionId.empty());
    // Follows the floor's room id to the room's own row, because the type is a property of the
    // room and not of the floor.
    const auto room = std::find_if(rooms.m_lRoomsData.begin(), rooms.m_lRoomsData.end(),
                                   [&](const auto& r) { return r.m_iId == (*third)->m_iShelterRoomId; });
    ASSERT_NE(room, rooms.m_lRoomsData.end());
    EXPECT_EQ(room->m_iType, 3);
    std::set<int> itemTypes;
    for (const auto& item : ItemManager::GetInst().m_lItemDataList) itemTypes.insert(item->m_iType);
    // The sets must match exactly: a type without a single item fails, and so does an item whose
    // type lies outside 1 to 6.
    EXPECT_EQ(itemTypes, (std::set<int>{1, 2, 3, 4, 5, 6})) << "items of every type";
}

// Every text key written out in the code (GetText("KEY")) has a text, in the bundle or in the
// built-in tables, so no bare key reaches the screen.
TEST_F(SampleBundle, EveryTextKeyTheCodeNamesHasAText) {
    // The store must be filled first; otherwise nearly every key in the sources would be reported
    // as missing.
    ASSERT_NO_FATAL_FAILURE(LoadAll());
    const LanguageManager& store = LanguageManager::GetInst();
    // The shipped built-in tables hold more keys than the test assets' copies.
    std::set<std::string> builtIn;
    for (const char* table : {"language_fix.txt", "language_web_error.txt"}) {
        std::ifstream in(std::string(DH_FIXTURES_DIR "/../../assets/Csv_global/") + table);
        // The key is everything before the first semicolon, so "OK;Okay" gives "OK". In a line
        // without a semicolon find returns npos and the whole line is taken.
        for (std::string line; std::getline(in, line);) builtIn.insert(line.substr(0, line.find(';')));
    }
    // Matches only a call whose sole argument is a literal: GetText("OK") is found, while
    // GetText("ITEM_" + id) is not, since no closing parenthesis follows the quote. The raw string
    // needs its own delimiter because the pattern itself contains a parenthesis followed by a
    // quote, which would end a plain one.
    const std::regex call(R"re(GetText\("([A-Za-z0-9_]+)"\))re");
    std::set<std::string> missing;
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DH_FIXTURES_DIR "/../../src")) {
        const std::string ext = entry.path().extension().string();
        // Other kinds of files, and folders whose names happen to end in .cpp or .h, are passed
        // over and not counted.
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        ++files;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // The string must be a named variable: the regex iterators point into it, and a temporary
        // from text.str() would be gone before the loop's first step.
        const std::string code = text.str();
        for (std::sregex_iterator m(code.begin(), code.end(), call), end; m != end; ++m)
            if (!store.HasKey((*m)[1].str()) && !builtIn.count((*m)[1].str())) missing.insert((*m)[1].str() + " (" + entry.path().filename().string() + ")");
    }
    // Without this count, a source folder with next to nothing in it would let the test pass,
    // because no calls found also means no keys missing.
    EXPECT_GT(files, 100) << "the sources were found";
    // Each entry is a key with the name of the file that uses it, so a key missing in two
    // differently named files is listed twice, and one used five times in a single file only once.
    EXPECT_EQ(missing, std::set<std::string>{});
}

// Korean is the bundle's second language in full: every text of its language tables has a Korean
// text of its own (in Hangul wherever the English one has words), not a copy of the English, and
// every key a layout names ("key" of a localised label) has a text.
TEST_F(SampleBundle, EveryTextHasItsKoreanTextAndEveryLayoutKeyAText) {
    ASSERT_NO_FATAL_FAILURE(LoadAll());
    // A word is two Latin letters in a row. The Hangul pattern works on UTF-8 bytes, as std::regex
    // sees single chars: the syllables run from U+AC00 (EA B0 80) to U+D7A3 (ED 9E A3), so their
    // first two bytes are enough to recognise one.
    const std::regex word("[A-Za-z]{2,}"), hangul("\xEA[\xB0-\xBF]|[\xEB\xEC][\x80-\xBF]|\xED[\x80-\x9E]");
    std::vector<std::string> copied;
    for (const char* table : {"language_system.csv", "language_item.csv", "language_monster.csv"}) {
        // Reads the CSV files themselves instead of the loaded store, because the check needs both
        // languages of a row side by side: cell 0 is the key, cell 1 the Korean text and cell 2
        // the English one.
        std::ifstream in(std::string(DH_FIXTURES_DIR "/bundle/") + table);
        std::string line;
        std::getline(in, line);  // the columns
        while (std::getline(in, line)) {
            std::vector<std::string> cells;
            std::stringstream row(line);
            for (std::string cell; std::getline(row, cell, ';');) cells.push_back(cell);
            // Rows too short to have an English cell are passed over, blank lines among them.
            // Splitting with getline yields no cell after a final semicolon, so "A;B;" counts as
            // two cells.
            if (cells.size() < 3) continue;
            // Korean may never be empty, but needs Hangul only where the English has a word.
            // English "x2" has no two letters in a row, so Korean "x2" passes; "Fuel" in both
            // columns is listed as a copy.
            if (cells[1].empty() || (std::regex_search(cells[2], word) && !std::regex_search(cells[1], hangul)))
                copied.push_back(std::string(table) + ": " + cells[0]);
        }
    }
    EXPECT_EQ(copied, std::vector<std::string>{});

    const LanguageManager& store = LanguageManager::GetInst();
    // Layouts may also name keys that the bundle leaves to the built-in tables, so a key counts as
    // known when either side has it.
    std::set<std::string> builtIn;  // the shipped built-in tables' keys
    for (const char* table : {"language_fix.txt", "language_web_error.txt"}) {
        std::ifstream in(std::string(DH_FIXTURES_DIR "/../../assets/Csv_global/") + table);
        for (std::string line; std::getline(in, line);) builtIn.insert(line.substr(0, line.find(';')));
    }
    // Finds the property in the raw text without parsing the JSON, so it relies on how the layouts
    // are written: exactly one space after the colon, and a name made of letters, digits and
    // underscores.
    const std::regex key(R"re("key": "([A-Za-z0-9_]+)")re");
    std::set<std::string> missing;
    // Both spellings are visited. Where the file system ignores case they are the same folder and
    // each layout is read twice, which does no harm as the results go into a set. Where case
    // counts, both folders must exist, because directory_iterator throws on a missing one.
    for (const char* folder : {"/../../assets/ui", "/../../assets/UI"}) {
        // Subfolders are not entered, so only layouts lying directly in the folder are checked.
        for (const auto& entry : std::filesystem::directory_iterator(std::string(DH_FIXTURES_DIR) + folder)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string layout = text.str();
            for (std::sregex_iterator m(layout.begin(), layout.end(), key), end; m != end; ++m)
                if (!store.HasKey((*m)[1].str()) && !builtIn.count((*m)[1].str()))
                    missing.insert((*m)[1].str() + " (" + entry.path().filename().string() + ")");
        }
    }
    EXPECT_EQ(missing, std::set<std::string>{});
}

TEST_F(SampleBundle, EveryIdARowPointsToExists) {
    // The test works in two passes: first it gathers the ids of the tables, then it walks the rows
    // and looks up what they point to. A new table needs its id set in the first pass before a
    // check in the second can use it.
    ASSERT_NO_FATAL_FAILURE(LoadAll());
    References refs;
    const auto& map = MapManager::GetInst();
    const auto& room = RoomManager::GetInst();
    const auto& item = ItemManager::GetInst();
    const auto& character = CharacterManager::GetInst();
    const auto& buff = BuffManager::GetInst();
    const auto& monster = MonsterManager::GetInst();
    const auto& reward = RewardManager::GetInst();
    const auto& collection = CollectionRewardManager::Instance();
    const auto& defence = *MonsterDefenceManager::Instance();
    // Two projections, because some managers keep their records by value and others keep pointers
    // to them.
    const auto byId = [](const auto& r) { return r.m_iId; };
    const auto byIdOf = [](const auto& r) { return r->m_iId; };

    // These five go into the members of refs, since Item and Reward read them from there. All of
    // them must be filled before the first reward or item check below.
    refs.m_items = refs.IdsOf("items", item.m_lItemDataList, byIdOf);
    refs.m_prepareBuffs = refs.IdsOf("prepare_buffs", buff.m_lPrepareBuffDataList, byId);
    // An entry holds all the rows of one package under its id, so the ids are taken from the
    // entries and do not go through IdsOf.
    for (const auto& [id, rows] : reward.m_dPackageRewardDataList) refs.m_packages.insert(id);
    refs.m_gachas = refs.IdsOf("reward_gachas", reward.m_lGachaDataList, byId);
    refs.m_namedGachas = refs.IdsOf("character_citizen_named_gachas", character.m_lCitizenNamedGachaDataList, byId);
    const Ids maps = refs.IdsOf("maps", map.m_lMapDataList, byIdOf);
    const Ids themas = refs.IdsOf("map_themas", map.m_lThemaDataList, byIdOf);
    const Ids stages = refs.IdsOf("map_stages", StageManager::GetInst().m_lStageDataList, byId);
    const Ids mapConditions = refs.IdsOf("map_unlock_conditions", map.m_lUnlockConditionDataList, byId);
    const Ids adBoxes = refs.IdsOf("ingame_ad_boxs", map.m_lInGameAdBoxDataList, byId);
    const Ids rooms = refs.IdsOf("shelter_rooms", room.m_lRoomsData, byId);
    const Ids floorConditions = refs.IdsOf("shelter_floors_unlock_conditions", room.m_lFloorUnlockConditionData, byId);
    // The result is dropped on purpose: no row below points to a floor, so the call only serves to
    // find ids that occur twice. The same goes for the other calls whose result is not kept.
    refs.IdsOf("shelter_floors", room.m_lRoomFloorData, byIdOf);
    // Built by hand and not with IdsOf, so several material rows may share one id without being
    // reported as duplicates.
    const Ids gradeMaterials = [&] {
        Ids ids;
        for (const auto& row : item.m_lItemGradeMat) ids.insert(row.m_iId);
        return ids;
    }();
    const Ids missiles = refs.IdsOf("missiles", MissileManager::Instance().m_lMissileDataList, [](const auto& r) { return r.id; });
    const Ids buffs = refs.IdsOf("buffs", buff.m_lBuffDataList, byId);
    const Ids packs = refs.IdsOf("buff_packs", buff.m_lBuffPackDataList, byId);
    const Ids monsters = refs.IdsOf("monsters", monster.m_lMonsterDataList, byId);
    const Ids drops = refs.IdsOf("monsters_drop", monster.m_lMonsterDropDataList, byIdOf);
    const Ids moves = refs.IdsOf("monsters_move", monster.m_lMonsterMoveDataList, [](const auto& r) { return r.id; });
    const Ids monsterSets = refs.IdsOf("stage_monster_sets", monster.m_lMonsterSetDataList, byId);
    const Ids missions = refs.IdsOf("missions", MissionManager::GetInst().m_lMissionDataList, byIdOf);
    const Ids defaultGens = refs.IdsOf("character_default_gens", character.m_lDefaultGenDataList, byId);
    const Ids mutationGens = refs.IdsOf("character_mutation_gens", character.m_lMutationGenDataList, byId);
    const Ids citizenGens = refs.IdsOf("character_citizen_gens", character.m_lCitizenGenDataList, byId);
    const Ids citizenGachas = refs.IdsOf("character_citizen_gachas", character.m_lCitizenGachaDataList, byId);
    const Ids named = refs.IdsOf("character_citizen_nameds", character.m_lCitizenNamedDataList, byIdOf);
    const Ids hairs = refs.IdsOf("character_hairs", character.m_lHairDataList, byId);
    const Ids faces = refs.IdsOf("character_faces", character.m_lFaceDataList, byId);
    const Ids defenceMonsters = refs.IdsOf("monsterdefence_monster", defence.li_Monster, [](const auto& r) { return r.id; });
    const Ids collectionSets = refs.IdsOf("character_collection_set", collection.list_ThemaData, [](const auto& r) { return r->id; });
    refs.IdsOf("market_sales", MarketManager::GetInst().m_lMarketSaleDataList, byId);
    refs.IdsOf("occupations", InvasionManager::GetInst().m_lOccupationDataList, byId);
    refs.IdsOf("guides", GuideManager::GetInst().m_lGuideList, byId);
    refs.IdsOf("guide_steps", GuideManager::GetInst().m_lGuideStep, byId);
    refs.IdsOf("monsterdefence_stage", defence.li_Stage, [](const auto& r) { return r.id; });
    // Jobs are checked against a fixed range of 0 to 14 instead of a table. 0 is a job like the
    // others here, which is why job columns are checked with One and All and never with Optional.
    const Ids jobs = [] {
        Ids ids;
        for (int job = 0; job <= 14; ++job) ids.insert(job);
        return ids;
    }();

    // Constants that name rows.
    const auto constant = [](const char* name) { return std::stoi(GlobalManager::GetInst().m_dGlobalMap.at(name)); };
    // These constants are texts in a map. at() throws if the name is absent and stoi throws if the
    // text does not start with a number, so a broken constant fails the test before its id is
    // looked up.
    refs.One("INVASION_UNLOCK_MAP_ID", constant("INVASION_UNLOCK_MAP_ID"), maps);
    refs.One("WORKSHOP_UNLOCK_CLEAR_MAP_ID", constant("WORKSHOP_UNLOCK_CLEAR_MAP_ID"), maps);
    // Despite its name, this constant is looked up among the citizen gachas and not among the
    // citizen gens.
    refs.One("REGIST_CITIZEN_GEN_ID", constant("REGIST_CITIZEN_GEN_ID"), citizenGachas);

    // Maps, themes, stages and their conditions.
    for (const auto& m : map.m_lMapDataList) {
        // 0 is allowed, as the last map of a chain has no next one. The theme below it is
        // required.
        refs.Optional("map next map", m->m_iNextId, maps);
        refs.One("map theme", m->m_iThemaId, themas);
        refs.All("map prepare buff", m->m_aChallengeLockPrepareBuff, refs.m_prepareBuffs);
        // 0 means that the challenge asks for no such item. Any other id must exist and be of the
        // right item type: 3 for a mask, 2 for a suit and 4 for a bot, as in the checks of items,
        // citizens and occupations further down.
        if (m->m_iChallengeMask) refs.Item("map challenge mask", m->m_iChallengeMask, 3);
        if (m->m_iChallengeSuit) refs.Item("map challenge suit", m->m_iChallengeSuit, 2);
        if (m->m_iChallengeBot) refs.Item("map challenge bot", m->m_iChallengeBot, 4);
        refs.All("map challenge job", m->m_aChallengeJob, jobs);
        refs.All("map unlock condition", m->m_aUnlockCondition, mapConditions);
        refs.All("map stage", m->m_aStageData, stages);
        refs.Column0("map ad box", m->m_aAdBoxSetRate, adBoxes);
        refs.Optional("map boss", m->m_iBossId, monsters);
        refs.Optional("map boss package", m->m_iBossClearPackageId, refs.m_packages);
        refs.Column0("map first clear item", m->m_aFirstClearItemSetRate, refs.m_items);
        refs.Column0("map second clear item", m->m_aSecondClearItemSetRate, refs.m_items);
    }
    for (const auto& t : map.m_lThemaDataList) {
        refs.All("theme job", t->m_aAEJobIds, jobs);
        for (const auto& r : t->m_lChallengeRewardData) refs.Reward("theme challenge reward", r.m_iRewardType, r.m_iRewardRefId);
    }
    for (const auto& c : map.m_lUnlockConditionDataList) {
        // What the reference means depends on the condition's type. For type 1 it is a room and
        // may be 0; for type 4 it is a job, where 0 is a real value. The other types are not
        // checked.
        if (c.m_iType == 1) refs.Optional("map condition room", c.m_iRefId, rooms);
        if (c.m_iType == 4) refs.One("map condition job", c.m_iRefId, jobs);
    }
    for (const auto& s : StageManager::GetInst().m_lStageDataList) {
        // The only weighted table here with a value for "none": -1 lets a stage draw no monster
        // set. In the columns below, -1 would be reported as a missing id.
        refs.Column0("stage monster set", s.m_aMonsterSetRate, monsterSets, -1);
        refs.Column0("stage monster item", s.m_aMonsterItemSetRate, refs.m_items);
        refs.Column0("stage box buff pack", s.m_aBoxBuffSetRate, packs);
        refs.Column0("stage buff pack", s.m_aBuffSetRate, packs);
        refs.Column0("stage box item", s.m_aBoxItemSetRate, refs.m_items);
        refs.Column0("stage citizen gen", s.m_aCitizenSetRate, citizenGens);
        // Citizens and mutations each have a gen table of their own, but their default gens come
        // from one shared table.
        refs.Column0("stage citizen default gen", s.m_aCitizenDefault, defaultGens);
        refs.Column0("stage mutation gen", s.m_aMutationSetRate, mutationGens);
        refs.Column0("stage mutation default gen", s.m_aMutationDefault, defaultGens);
    }
    for (const auto& box : map.m_lInGameAdBoxDataList) refs.Column0("ad box buff pack", box.m_aAddBuffPackSetRate, packs);

    // Shelter.
    for (const auto& [id, levels] : room.m_dRoomLevelData) {
        refs.One("room level room", id, rooms);
        // Slot numbers count only within their own room, so the set is built anew for each one. A
        // room without slot rows leaves it empty, and then each slot that one of its levels names
        // is reported.
        Ids slots;
        if (const auto it = room.m_dRoomSlotData.find(id); it != room.m_dRoomSlotData.end())
            for (const auto& slot : it->second) slots.insert(slot.m_iSlot);
        for (const auto& level : levels) refs.All("room level slot of room " + std::to_string(id), level.m_aSlot, slots);
    }
    // Looks the other way as well: slot rows whose room does not exist would go unnoticed in the
    // loop above, which starts from the room levels.
    for (const auto& [id, slots] : room.m_dRoomSlotData) refs.One("room slot room", id, rooms);
    for (const auto& f : room.m_lRoomFloorData) {
        refs.One("floor room", f->m_iShelterRoomId, rooms);
        refs.All("floor unlock condition", f->m_aUnlockConditionId, floorConditions);
    }
    for (const auto& c : room.m_lFloorUnlockConditionData) {
        if (c.m_iType == 1) refs.One("floor condition job", c.m_iRefId, jobs);
        // Only the last four digits are the item id: a reference of 20031 is looked up as item 31.
        // The digits above them are not checked here.
        if (c.m_iType == 2) refs.One("floor condition item", c.m_iRefId % 10000, refs.m_items);
    }

    // Items.
    for (const auto& i : item.m_lItemDataList) {
        refs.Column0("item decompose item", i->m_aDecomposeItemRate, refs.m_items);
        refs.Optional("item grade material", i->m_iGradesMaterialId, gradeMaterials);
    }
    for (const auto& r : item.m_lItemRecipeDataList) {
        // The recipe is itself an item, separate from the item it produces, and both must exist
        // along with the ingredients.
        refs.One("recipe item", r->m_iRecipeIemId, refs.m_items);
        refs.One("recipe product", r->m_iProductItemId, refs.m_items);
        refs.Column0("recipe need item", r->m_aNeedItems, refs.m_items);
    }
    for (const auto& m : item.m_lItemGradeMat) refs.Column0("grade material kit", m.m_aNeedKitCount, refs.m_items);
    // The suit, mask and bot rows add data to an item, so existing is not enough: a mask row that
    // points to a suit is reported too.
    for (const auto& s : item.m_lItemSuitDataList) refs.Item("suit row item", s.m_iSuitItemId, 2);
    for (const auto& m : item.m_lItemMaskDataList) refs.Item("mask row item", m.m_iMaskItemId, 3);
    for (const auto& b : item.m_lItemBotDataList) {
        refs.Item("bot row item", b.m_iBotItemId, 4);
        refs.One("bot missile", b.m_iMissileId, missiles);
    }

    // Citizens.
    for (const auto& g : character.m_lMutationGenDataList) {
        for (const auto id : g.m_aMaskId) refs.Item("mutation gen mask", id, 3);
        for (const auto id : g.m_aSuitId) refs.Item("mutation gen suit", id, 2);
    }
    for (const auto& l : character.m_lMutationPollutionLevelDataList) refs.All("pollution level citizen gen", l.m_aCitizenGenIds, citizenGens);
    for (const auto& g : character.m_lCitizenGenDataList) {
        for (const auto id : g.m_aMaskId) refs.Item("citizen gen mask", id, 3);
        for (const auto id : g.m_aSuitId) refs.Item("citizen gen suit", id, 2);
        for (const auto id : g.m_aBotId) refs.Item("citizen gen bot", id, 4);
    }
    for (const auto& g : character.m_lDefaultGenDataList) refs.All("default gen job", g.m_aJobId, jobs);
    for (const auto& g : character.m_lCitizenGachaDataList) {
        refs.Column0("citizen gacha default gen", g.m_aDefaultGenIds, defaultGens);
        refs.Column0("citizen gacha gen", g.m_aCitizenGenIds, citizenGens);
    }
    for (const auto& n : character.m_lCitizenNamedDataList) {
        refs.One("named citizen face", n->m_iFaceId, faces);
        refs.One("named citizen hair", n->m_iHairId, hairs);
        refs.One("named citizen job", n->m_iJobId, jobs);
        if (n->m_iSuitItemId) refs.Item("named citizen suit", n->m_iSuitItemId, 2);
        if (n->m_iMaskItemId) refs.Item("named citizen mask", n->m_iMaskItemId, 3);
        if (n->m_iBotItemId) refs.Item("named citizen bot", n->m_iBotItemId, 4);
        refs.All("named citizen buff", n->m_aBuffIds, buffs);
    }
    // The reference is a monster only for wishes to kill a particular enemy. For other kinds it is
    // not looked up.
    for (const auto& d : character.m_lHappinessDesire)
        if (d.m_eDesireType == CharacterManager::DesireType::eSpecificEnemyKill) refs.One("wish monster", d.m_iDesireRefId, monsters);

    // Buffs, monsters and missiles.
    for (const auto& b : buff.m_lBuffDataList)
        if (b.m_eType == BuffManager::Type::HpLessAddBuff || b.m_eType == BuffManager::Type::RpLessAddBuff ||
            b.m_eType == BuffManager::Type::MissileBuffType)
            refs.One("buff's buff", static_cast<std::int32_t>(b.m_fValue), buffs);
    for (const auto& p : buff.m_lBuffPackDataList) refs.All("buff pack buff", p.m_aBuffIds, buffs);
    for (const auto& m : monster.m_lMonsterDataList) {
        // A monster without a ranged attack has 0 here. The pattern ids two lines on are missiles
        // as well, but in that list 0 is not allowed.
        refs.Optional("monster missile", m.m_iLongAttackMissileId, missiles);
        refs.All("monster drop", m.m_aDropId, drops);
        refs.One("monster move", m.m_iMoveId, moves);
        refs.All("monster pattern missile", m.m_aPatternId, missiles);
    }
    for (const auto& d : monster.m_lMonsterDropDataList) refs.Column0("drop item", d->m_aMonsterItemSetRate, refs.m_items);
    for (const auto& s : monster.m_lMonsterSetDataList) refs.Column0("monster set monster", s.m_aSet, monsters);
    // Types and values are parallel lists, walked up to the end of the shorter one. For types 4
    // and 5 the first number of the value is a buff id: types {1, 4} with values {{30}, {7}} check
    // buff 7 only. at(0) throws if such a value is empty.
    for (const auto& m : MissileManager::Instance().m_lMissileDataList)
        for (std::size_t i = 0; i < m.attackType.size() && i < m.attackValue.size(); ++i)
            if (m.attackType[i] == 4 || m.attackType[i] == 5) refs.One("missile buff", m.attackValue[i].at(0), buffs);

    // Missions.
    using MT = MissionManager::MissionType;
    for (const auto& m : MissionManager::GetInst().m_lMissionDataList) {
        // The quest id is looked up among the maps, and 0 stands for a mission that is tied to
        // none.
        refs.Optional("mission map", m->m_iQuestId, maps);
        if (m->m_eMissionType == MT::SpecificItem) refs.One("mission item", m->m_iMissionRefId, refs.m_items);
        if (m->m_eMissionType == MT::SpecificMonster) refs.One("mission monster", m->m_iMissionRefId, monsters);
        if (m->m_eMissionType == MT::SpecificStructure) refs.One("mission room", m->m_iMissionRefId, rooms);
        // The reward type is an enum here but a plain number in other tables, so it is turned back
        // into the number that Reward expects.
        refs.Reward("mission reward", static_cast<int>(m->m_eRewardType), m->m_iRewardRefId);
    }
    using OT = MissionManager::MissionOpenType;
    for (const auto& c : MissionManager::GetInst().m_pOpenCondiList) {
        refs.All("open condition mission", c.m_aMissionIds, missions);
        // For these two kinds both references are maps and both are required, so a 0 in the second
        // one is reported as well.
        if (c.m_eOpenType == OT::OpenedQuestId || c.m_eOpenType == OT::OpenMissionQuestId) {
            refs.One("open condition map", c.m_iOpenRef1, maps);
            refs.One("open condition map", c.m_iOpenRef2, maps);
        }
        if (c.m_eOpenType == OT::SpecificPossibleUpgradeBuild) refs.One("open condition room", c.m_iOpenRef1, rooms);
    }

    // Rewards, shop, occupations, collections and monster defence.
    for (const auto& [id, rows] : reward.m_dPackageRewardDataList)
        for (const auto& r : rows) {
            // The package's id goes into the message, because a package has several rows and the
            // reward type alone would not lead to the right one.
            refs.Reward("package " + std::to_string(id), static_cast<int>(r.m_eType), r.m_iRefId);
            refs.Optional("package shown citizen", r.m_iShowNameID, named);
        }
    for (const auto& d : reward.m_lDailyRewardDataList) refs.Reward("daily reward", static_cast<int>(d.m_eType), d.m_iRefId);
    for (const auto& p : reward.m_lPvPRankRewardDataList) refs.Rewards("rank reward", p.m_aRewards);
    for (const auto& s : MarketManager::GetInst().m_lMarketSaleDataList) refs.Reward("sale", s.m_iRewardType, s.m_iRewardRefId);
    for (const auto& o : InvasionManager::GetInst().m_lOccupationDataList) {
        refs.All("occupation default gen", o.m_aDefaultGenIds, defaultGens);
        for (const auto id : o.m_aMaskIds) refs.Item("occupation mask", id, 3);
        for (const auto id : o.m_aSuitIds) refs.Item("occupation suit", id, 2);
        refs.Rewards("occupation reward", o.m_aRewards);
    }
    for (const auto& c : collection.list_Character) {
        // The id of a collection row is that of the set it belongs to, so many citizens may share
        // it. That is why this list is not checked for duplicates above.
        refs.One("collection set", c->id, collectionSets);
        refs.One("collection citizen", c->characterId, named);
        refs.Reward("collection citizen reward", c->reward_Type, c->reward_RefId);
    }
    for (const auto& t : collection.list_ThemaData) {
        refs.Reward("collection set reward", t->reward_Type, t->reward_RefId);
        // Not a dangling id, but reported in the same list: a set without citizens could never be
        // collected.
        if (t->list_Character.empty()) refs.m_problems.push_back("collection set " + std::to_string(t->id) + " has no citizens");
    }
    for (const auto& s : defence.li_Stage) {
        // Monster defence has its own monster table, so these ids are looked up there and not
        // among the ordinary monsters.
        refs.All("defence stage monster", s.monsters, defenceMonsters);
        refs.One("defence stage package", s.clearPackageId, refs.m_packages);
    }

    // The one assertion on the references: a failure prints all the collected problems together.
    EXPECT_EQ(refs.m_problems, std::vector<std::string>{});
}

// Work slots are where a worker stands in its floor view, in world units from the view's top
// centre: within the floor's width (5.4) and height (3.8 for a gate, 2.28 for the rest). A gate
// level without slots draws no gate.
TEST_F(SampleBundle, WorkSlotsStandOnTheirFloorsAndEveryGateLevelHasSlots) {
    ASSERT_NO_FATAL_FAILURE(LoadAll());
    const RoomManager& rooms = RoomManager::GetInst();
    std::vector<std::string> problems;
    for (const auto& room : rooms.m_lRoomsData) {
        const bool gate = room.m_iType == RoomManager::kTypeGate;
        const float height = gate ? 3.8f : 2.28f;
        // A room without slot rows passes this part; for a gate, the check of its levels below
        // still follows.
        if (const auto it = rooms.m_dRoomSlotData.find(room.m_iId); it != rooms.m_dRoomSlotData.end()) {
            for (const auto& slot : it->second) {
                const std::string where = "room " + std::to_string(room.m_iId) + " slot " + std::to_string(slot.m_iSlot);
                // The size is checked first because the next branch reads both coordinates.
                if (slot.m_aPosition.size() != 2) {
                    // x is measured from the middle, so half of the 5.4 width is allowed on either
                    // side, and y runs downwards from 0. A slot at [0, -3] stands inside a gate
                    // (down to -3.8) but is off any other floor (down to -2.28). The edges
                    // themselves are allowed.
                    problems.push_back(where + ": no [x, y]");
                } else if (std::abs(slot.m_aPosition[0]) > 2.7f || slot.m_aPosition[1] > 0 || slot.m_aPosition[1] < -height) {
                    problems.push_back(where + ": off its floor");
                }
            }
        }
        // Other rooms may have levels without slots, so only gates go on to the level check.
        if (!gate) continue;
        // A gate without any level rows is passed over here; the check is about levels that exist
        // but name no slot.
        if (const auto it = rooms.m_dRoomLevelData.find(room.m_iId); it != rooms.m_dRoomLevelData.end()) {
            for (const auto& level : it->second)
                if (level.m_aSlot.empty()) problems.push_back("gate room " + std::to_string(room.m_iId) + ": a level without slots");
        }
    }
    EXPECT_EQ(problems, std::vector<std::string>{});
}
