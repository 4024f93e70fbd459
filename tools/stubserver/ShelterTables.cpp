/*
 * Reads the game's CSV tables out of an asset bundle into one ShelterTables value and answers
 * lookups on it. Load runs once, table by table, and hands back either the filled tables or a
 * failure text; the lookups are const and change nothing. Those that return a row give a pointer
 * into the tables' own containers, or nullptr when no row fits, so the pointer lasts only as long
 * as the tables. Several lookups build on others: MaxHp and MaxRp go through CitizenLevelOf, and
 * an item's level through ItemOf, GradeOf and Curve.
 */
#include "stubserver/ShelterTables.h"

#include <algorithm>

#include "data/AssetBundle.h"
#include "data/CsvFault.h"
#include "data/CsvRowReader.h"

namespace stubserver {
namespace {

// The empty check matters because reading element 0 of an empty vector is undefined.
std::int32_t First(const std::vector<std::int32_t>& list, std::int32_t fallback) { return list.empty() ? fallback : list[0]; }

// The value of the heaviest [value, weight] row (the first of equals); 0 without rows.
std::int32_t Heaviest(const std::vector<std::vector<std::int32_t>>& rows) {
    // The weight starts at 0, so a row must weigh more than 0 to be taken, and the strict
    // comparison keeps the earlier of two equals: [5,10], [7,30], [9,30] gives 7. Rows with fewer
    // than two numbers are skipped.
    std::int32_t value = 0, weight = 0;
    for (const auto& row : rows)
        if (row.size() >= 2 && row[1] > weight) value = row[0], weight = row[1];
    return value;
}

}  // namespace

// Fills a local ShelterTables and moves it out only at the end, so a caller never gets half-read
// tables. A fault in reading any table fails the whole load.
platform::Result<ShelterTables> ShelterTables::Load(const std::filesystem::path& bundle) {
    using R = platform::Result<ShelterTables>;
    // This must stay alive until the function returns: byName holds pointers to its assets, and
    // each reader is made from one of them.
    platform::Result<AssetBundle> loaded = AssetBundle::LoadFromFile(bundle);
    if (!loaded) return R::Failure("bundle " + bundle.string() + ": " + loaded.Error());
    std::map<std::string, const AssetBundle::Asset*, std::less<>> byName;
    // emplace keeps the first asset when two share a name; later ones are ignored.
    for (const AssetBundle::Asset& asset : loaded.Value().GetAllAssets()) byName.emplace(asset.m_strName, &asset);
    ShelterTables t;
    try {
        // A table asked for through this lambda is required: a missing name throws the same
        // CsvFault type as the catch below expects, so it ends the load with a message naming the
        // table.
        const auto table = [&](std::string_view name) {
            const auto it = byName.find(name);
            if (it == byName.end()) throw CsvFault(std::string(name), 0, "", "the bundle has no such table");
            return CsvRowReader(*it->second);
        };
        for (CsvRowReader row = table("shelter_floors"); row.Next();)
            t.floors.push_back({row.Int("id"), row.Int("floor"), row.Int("shelterRoomId"), row.Int("unlockGold"),
                                row.IntList("unlockConditionIds")});
        for (CsvRowReader row = table("shelter_floors_unlock_conditions"); row.Next();)
            t.conditions[row.Int("id")] = {row.Int("type"), row.Int("refId"), row.Int("ref")};
        for (CsvRowReader row = table("shelter_rooms"); row.Next();) t.rooms[row.Int("id")] = {row.Int("type")};
        // Rows are grouped by room, and LevelOf searches a group by level number, so the order of
        // rows within a room does not matter.
        for (CsvRowReader row = table("shelter_room_levels"); row.Next();) {
            const std::int32_t roomId = row.Int("shelterRoomId");
            t.levels[roomId].push_back({row.Int("level"), row.Int("productGold"), row.Int("upgradeGold"), row.IntList("slots")});
        }
        // The table's order is kept and matters: CitizenLevelOf takes the first row that fits, so
        // it counts on "nextExp" rising from row to row.
        for (CsvRowReader row = table("character_citizen_levels"); row.Next();)
            t.citizenLevels.push_back(
                {row.Int("level"), row.Int("nextExp"), row.Int("plusHp"), row.Int("plusRp"), row.Int("plusProductGold"),
                 row.Int("levelUpGold"), row.Int("rpCureGold")});
        for (CsvRowReader row = table("character_citizen_happiness_desire"); row.Next();)
            t.desireRuby[row.Int("id")] = row.Int("accelRuby");
        // Only the number of rows is used. ShelterAnswers compares a mutant's "cureCnt" with it to
        // tell whether a step is left or the cure is done.
        for (CsvRowReader row = table("character_mutation_cure_cnts"); row.Next();) ++t.cureSteps;
        for (CsvRowReader row = table("item_recipes"); row.Next();) {
            // The entry is created on first use and filled in place. Should an id come twice, the
            // plain fields are overwritten but the needed items add up.
            Recipe& recipe = t.recipes[row.Int("id")];
            recipe.productItemId = row.Int("productItemId");
            recipe.needGold = row.Int("needGold");
            recipe.recipeItemId = row.Int("recipeItemId");
            for (const auto& need : row.IntLists("needItems"))
                if (need.size() >= 2) recipe.needItems.emplace_back(need[0], need[1]);
        }
        for (CsvRowReader row = table("maps"); row.Next();) {
            if (row.FlagOne("isDefaultUnlock")) t.defaultMaps.push_back(row.Int("id"));
            t.mapStages[row.Int("id")] = row.IntList("stage");
        }
        // Both kinds of map share mapStages, so an id found in both tables would keep the stages
        // read here.
        for (CsvRowReader row = table("maps_infinity"); row.Next();) {
            t.towerMaps.push_back(row.Int("id"));
            t.mapStages[row.Int("id")] = row.IntList("stage");
        }
        for (CsvRowReader row = table("maps"); row.Next();)
            t.mapRows[row.Int("id")] = {row.Int("nextId"), row.Int("themaId"), row.Int("unlockGold"), row.Int("bossMonsterRate"),
                                        row.IntList("unlockConditionId")};
        for (CsvRowReader row = table("map_unlock_conditions"); row.Next();)
            t.mapConditions[row.Int("id")] = {row.Int("type"), row.Int("refId"), row.Int("ref")};
        for (CsvRowReader row = table("map_themas"); row.Next();) {
            t.themaIds.push_back(row.Int("id"));
            // Cells with fewer than five numbers are skipped, as indexing them would read past
            // their end. A thema without a full cell gets no entry in challengeRewards.
            for (const auto& cell : row.IntLists("challengeReward"))  // [id, stars, type, refId, ref]
                if (cell.size() >= 5)
                    t.challengeRewards[row.Int("id")].push_back({cell[0], cell[1], {cell[2], cell[3], cell[4]}});
        }
        // The middle field is a fixed 0 because a guide step's reward is read from a type and a
        // value only.
        for (CsvRowReader row = table("guide_steps"); row.Next();)
            t.guideSteps[row.Int("id")] = {row.Int("rewardType"), 0, row.Int("rewardValue")};
        for (CsvRowReader row = table("map_stages"); row.Next();) t.stageRevivalRuby[row.Int("id")] = row.Int("revivalRuby");
        for (CsvRowReader row = table("daily_rewards"); row.Next();)
            t.dailyRewards.push_back({row.Int("day"), {row.Int("rewardType"), row.Int("rewardRefId"), row.Int("rewardRef")}});
        // Adds to the same map as "map_stages" above, so RevivalRuby can look a stage up by id
        // without knowing which table it came from.
        for (CsvRowReader row = table("map_stages_infinity"); row.Next();) t.stageRevivalRuby[row.Int("id")] = row.Int("revivalRuby");
        for (CsvRowReader row = table("missions"); row.Next();)
            if (row.FlagOne("isDefault")) t.defaultMissions.push_back(row.Int("id"));
        // An "if" instead of a "for": only the first row is read, here and in the tables of
        // generated citizens and names below. An empty table is no fault and leaves the fields as
        // they were constructed.
        if (CsvRowReader row = table("character_default_gens"); row.Next()) {
            t.firstSexTypes = row.IntList("sexType");
            t.firstSkins = row.IntList("skinColorId");
            t.firstJobs = row.IntList("jobId");
        }
        if (CsvRowReader row = table("character_citizen_gens"); row.Next()) {
            t.firstRareType = row.Int("rareType");
            t.firstCon = First(row.IntList("con"), 1);
            t.firstDex = First(row.IntList("dex"), 1);
            t.firstStr = First(row.IntList("str"), 1);
            t.firstLuck = First(row.IntList("luck"), 1);
        }
        if (CsvRowReader row = table("character_first_names"); row.Next()) t.firstName = row.TextWithoutCr("name");
        if (CsvRowReader row = table("character_last_names"); row.Next()) t.lastName = row.TextWithoutCr("name");
        for (CsvRowReader row = table("character_hairs"); row.Next();) t.hairs.push_back({row.Int("id"), row.Int("sexType")});
        for (CsvRowReader row = table("character_faces"); row.Next();) t.faces.push_back({row.Int("id"), row.Int("sexType")});
        for (CsvRowReader row = table("character_ability_cons"); row.Next();) t.conPlusHp[row.Int("con")] = row.Int("plusHp");
        // Each row is one key with its value. Keys not listed here are passed over, and a listed
        // key that the table lacks leaves its field as constructed, without a fault.
        for (CsvRowReader row = table("global"); row.Next();) {
            const std::string key = row.Text("key");
            if (key == "DEFAULT_MAX_HP") t.defaultMaxHp = row.Int("value");
            if (key == "DEFAULT_MAX_RP") t.defaultMaxRp = row.Int("value");
            if (key == "HP_CURE_ACCEL_RUBY") t.hpCureAccelRuby = row.Int("value");
            if (key == "HP_CURE_ACCEL_SECOND") t.hpCureAccelSecond = row.Int("value");
            if (key == "HP_ONE_CURE_BY_SECOND") t.hpOneCureBySecond = row.Int("value");
            if (key == "LEVEL_UP_BASIC_RATE") t.levelUpBasicRate = row.Int("value");
            if (key == "LEVEL_UP_PLUS_RATE") t.levelUpPlusRate = row.Int("value");
            if (key == "CUSTOMIZE_PRICE_HAIR") t.hairPrice = row.Int("value");
            if (key == "CUSTOMIZE_PRICE_SKIN") t.skinPrice = row.Int("value");
            if (key == "CUSTOMIZE_PRICE_NEW_SKIN") t.newSkinPrice = row.Int("value");
            if (key == "CUSTOMIZE_PRICE_GENDER") t.genderPrice = row.Int("value");
            if (key == "MISSION_CHANGE_RUBY") t.missionChangeRuby = row.Int("value");
            if (key == "RANDOM_AD_GACHA_NEXT_TIME") t.randomAdNextMinutes = row.Int("value");
            if (key == "PVP_MATCHING_BASE_PRICE") t.pvpSearchPrice = row.Int("value");
            if (key == "MAX_SEARCH") t.maxSearch = row.Int("value");
            if (key == "MATCHING_REFRESH_HOUR_TIME") t.searchRefreshHours = row.Int("value");
            if (key == "ITEM_LEVEL_MAX") t.itemLevelMax = row.Int("value");
            if (key == "MONSTER_DEFENCE_TODAY_MAX") t.defenceTodayMax = row.Int("value");
        }
        for (CsvRowReader row = table("prepare_buffs"); row.Next();) t.prepareBuffIds.push_back(row.Int("id"));
        for (CsvRowReader row = table("items"); row.Next();)
            t.items[row.Int("id")] = {row.Int("type"),          row.Int("grade"),
                                      row.Int("gradeLevel"),    row.Int("gradesMaterialId"),
                                      row.FlagOne("isSell"),    Heaviest(row.IntLists("decomposeCountRate")),
                                      Heaviest(row.IntLists("decomposeItemRate")), row.Int("useGrade")};
        // This second pass has to follow the first, which assigns each item as a whole and would
        // reset the flag.
        for (CsvRowReader row = table("items"); row.Next();) t.items[row.Int("id")].isPillage = row.FlagOne("isPillage");
        // One package spans several rows with the same id, so rows are appended here, where most
        // id-keyed tables let a later row replace an earlier one.
        for (CsvRowReader row = table("reward_packages"); row.Next();)
            t.packages[row.Int("id")].push_back({row.Int("type"), row.Int("refId"), row.Int("ref")});
        // The key is type, grade and grade level together; GradeOf builds the same triple from an
        // item row.
        for (CsvRowReader row = table("item_grades"); row.Next();)
            t.itemGrades[{row.Int("type"), row.Int("grade"), row.Int("gradeLevel")}] = {
                row.Int("sellGold"), row.Int("fuel"), row.Int("materialExpWeight"), row.Int("goldWeight"), row.Int("clearRuby"),
                row.Int("expWeight")};
        // Keyed by material id and item level, so one material has a row for each level it covers.
        // Kit entries with fewer than two numbers are dropped.
        for (CsvRowReader row = table("item_grades_material"); row.Next();) {
            GradeMaterial& m = t.gradeMaterials[{row.Int("id"), row.Int("itemLevel")}];
            m.needGold = row.Int("needGold");
            m.upgradePer = row.Int("upgradePer");
            for (const auto& kit : row.IntLists("needKitCnt"))
                if (kit.size() >= 2) m.kits.emplace_back(kit[0], kit[1]);
        }
        for (CsvRowReader row = table("inventory_levels"); row.Next();)
            t.inventoryUpgradeRuby[row.Int("level")] = row.Int("upgradeRuby");
        for (CsvRowReader row = table("market_sales"); row.Next();)
            t.sales[row.Int("id")] = {row.Int("rewardType"),          row.Int("rewardRefId"),
                                      row.Int("rewardRef"),           row.Int("buyType"),
                                      row.Int("price"),               row.TextWithoutCr("inAppName"),
                                      row.BoolWord("isActive"),       row.Int("productType"),
                                      row.Int("productTypeValue1"),   row.Int("productTypeValue2")};
        for (CsvRowReader row = table("missions"); row.Next();)
            t.missions[row.Int("id")] = {row.OptionalInt("missionRef"), row.Int("rewardType"), row.OptionalInt("rewardRefId"),
                                         row.OptionalInt("rewardRef")};
        for (CsvRowReader row = table("occupations"); row.Next();) {
            // The reference is good only until the next emplace_back, which may move the vector's
            // elements; it is used within this one row.
            Occupation& area = t.occupations.emplace_back(Occupation{row.Int("id"), row.Int("gold"), row.Int("fuel"), {}});
            // Short rewards are kept here and padded with zeros, so [3, 7] becomes 3, 7, 0,
            // whereas the rank rewards below drop anything under three numbers.
            for (const auto& reward : row.IntLists("rewards"))
                area.rewards.push_back({reward.size() > 0 ? reward[0] : 0, reward.size() > 1 ? reward[1] : 0,
                                        reward.size() > 2 ? reward[2] : 0});
        }
        // The one table in this function that is checked for first: a bundle without it still
        // loads, with defenceStages left empty.
        if (byName.contains("monsterdefence_stage"))
            for (CsvRowReader row = table("monsterdefence_stage"); row.Next();)
                t.defenceStages[row.Int("id")] = row.Int("clearPackageId");
        for (CsvRowReader row = table("pvp_rank_rewards"); row.Next();) {
            RankBracket& bracket = t.pvpRankBrackets.emplace_back();
            // Brackets keep the table's order, which BracketOf relies on.
            bracket.lastRank = row.Int("rank");
            for (const auto& reward : row.IntLists("rewards"))
                if (reward.size() >= 3) bracket.rewards.push_back({reward[0], reward[1], reward[2]});
        }
        // Unlike the table lambda, this lookup reports a missing name as nullptr and leaves the
        // decision to CollectionTables. It runs inside the try, so a CsvFault thrown there also
        // becomes a failure.
        t.collections = CollectionTables::Read([&](std::string_view name) {
            const auto it = byName.find(name);
            return it == byName.end() ? nullptr : it->second;
        });
    } catch (const CsvFault& fault) {
        // Only CsvFault is turned into a failure result; any other exception passes on to the
        // caller.
        return R::Failure("bundle " + bundle.string() + ": " + fault.what());
    }
    return R::Success(std::move(t));
}

const ShelterTables::Occupation* ShelterTables::OccupationOf(std::int32_t id) const {
    const auto it = std::find_if(occupations.begin(), occupations.end(), [&](const Occupation& o) { return o.id == id; });
    return it == occupations.end() ? nullptr : &*it;
}

// Takes the first bracket whose last rank reaches the given one. With brackets ending at 1, 10 and
// 100, rank 7 falls into the second and rank 101 gets nullptr. This needs the brackets in rising
// order.
const ShelterTables::RankBracket* ShelterTables::BracketOf(std::int32_t rank) const {
    const auto it = std::find_if(pvpRankBrackets.begin(), pvpRankBrackets.end(),
                                 [&](const RankBracket& b) { return b.lastRank >= rank; });
    return it == pvpRankBrackets.end() ? nullptr : &*it;
}

const ShelterTables::Floor* ShelterTables::FloorOf(std::int32_t id) const {
    const auto it = std::find_if(floors.begin(), floors.end(), [&](const Floor& f) { return f.id == id; });
    return it == floors.end() ? nullptr : &*it;
}

const ShelterTables::Room* ShelterTables::RoomOf(std::int32_t roomId) const {
    const auto it = rooms.find(roomId);
    return it == rooms.end() ? nullptr : &it->second;
}

// Returns nullptr for an unknown room as well as for a level without a row.
// ShelterAnswers::Upgrade uses the latter to recognise the top level by asking for the present
// level plus one.
const ShelterTables::Level* ShelterTables::LevelOf(std::int32_t roomId, std::int32_t level) const {
    const auto it = levels.find(roomId);
    if (it == levels.end()) return nullptr;
    const auto row = std::find_if(it->second.begin(), it->second.end(), [&](const Level& l) { return l.level == level; });
    return row == it->second.end() ? nullptr : &*row;
}

// A row holds for experience below its "nextExp", so with rows ending at 100 and 300, 99 is in the
// first and exactly 100 in the second. That is why raising a citizen's experience to "nextExp"
// moves it up a level. Experience past the last row stays on that row; nullptr comes back only
// when there are no rows.
const ShelterTables::CitizenLevel* ShelterTables::CitizenLevelOf(std::int64_t exp) const {
    for (const CitizenLevel& row : citizenLevels)
        if (exp < row.nextExp) return &row;
    return citizenLevels.empty() ? nullptr : &citizenLevels.back();
}

// Adds up the global default, the level's bonus and the bonus for con; a part without a row counts
// as 0. A default of 100 with bonuses of 20 and 5 gives 125.
std::int32_t ShelterTables::MaxHp(std::int64_t exp, std::int32_t con) const {
    const CitizenLevel* level = CitizenLevelOf(exp);
    const auto bonus = conPlusHp.find(con);
    return defaultMaxHp + (level ? level->plusHp : 0) + (bonus == conPlusHp.end() ? 0 : bonus->second);
}

std::int32_t ShelterTables::MaxRp(std::int64_t exp) const {
    const CitizenLevel* level = CitizenLevelOf(exp);
    return defaultMaxRp + (level ? level->plusRp : 0);
}

// The stage's own price plus the price of curing the full HP at the accelerated rate. With a base
// of 10, 120 HP at 5 seconds each, and 3 ruby per 600 seconds, the cure takes 600 seconds, which
// counts as 600 / 600 + 1 = 2 steps, so the sum is 10 + 6 = 16. An unknown stage has a base of 0.
std::int64_t ShelterTables::RevivalRuby(std::int32_t stageId, std::int32_t maxHp) const {
    const auto stage = stageRevivalRuby.find(stageId);
    const std::int64_t base = stage == stageRevivalRuby.end() ? 0 : stage->second;
    // Widened before multiplying, so the product is not limited to 32 bits.
    const std::int64_t cureSeconds = static_cast<std::int64_t>(maxHp) * hpOneCureBySecond;
    // The added 1 charges a started step in full, and an exact multiple also pays one step more. A
    // step length of 0 or less is charged as a single step, which avoids dividing by zero.
    return base + static_cast<std::int64_t>(hpCureAccelRuby) * (hpCureAccelSecond > 0 ? cureSeconds / hpCureAccelSecond + 1 : 1);
}

// A serial packs two values: the last four decimal digits are the item id and the rest is its
// experience, so 1230045 is item 45 with 123 experience. Serials of 0 or less have no item.
const ShelterTables::Item* ShelterTables::ItemOf(std::int64_t serial) const {
    const auto it = serial > 0 ? items.find(static_cast<std::int32_t>(serial % 10000)) : items.end();
    return it == items.end() ? nullptr : &it->second;
}

// The experience at which a level ends. With weight 10, grade 2 and grade level 1, levels 1, 2 and
// 3 end at 40, 90 and 150; level 3, for instance, is 10 * (3 * 3 + 6).
std::int64_t ShelterTables::Curve(std::int32_t weight, const Item& row, std::int32_t level) {
    const std::int32_t s = level * (row.grade + row.gradeLevel) + level * (level + 1) / 2;
    return static_cast<std::int64_t>(weight) * s;
}

// Finds an item's level from the experience in its serial, unlike the overload that looks up a
// room's level row. An item without an item or grade row counts as level 1.
std::int32_t ShelterTables::LevelOf(std::int64_t serial) const {
    const Item* row = ItemOf(serial);
    const ItemGrade* grade = GradeOf(serial);
    if (!row || !grade) return 1;
    const std::int64_t exp = serial / 10000;
    // The first level whose end lies above the experience wins. With the ends 40, 90 and 150,
    // experience 39 is level 1, 40 is level 2 and 123 is level 3.
    for (std::int32_t level = 1; level <= itemLevelMax; ++level)
        if (Curve(grade->expWeight, *row, level) > exp) return level;
    // Experience beyond the last curve stays at the top level; the lower bound keeps the result at
    // 1 or more even if the maximum is 0.
    return std::max(1, itemLevelMax);
}

const ShelterTables::ItemGrade* ShelterTables::GradeOf(std::int64_t serial) const {
    const Item* item = ItemOf(serial);
    const auto it = item ? itemGrades.find({item->type, item->grade, item->gradeLevel}) : itemGrades.end();
    return it == itemGrades.end() ? nullptr : &it->second;
}

}  // namespace stubserver
