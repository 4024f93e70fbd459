#pragma once
// The rows of the data bundle that the stand-in's account rules use: floors and their unlock
// conditions, rooms and room levels (production, upgrade price, gate HP, work slots), citizen
// levels, cure steps, recipes, the maps' stages and the revival price, what a new account starts with (default floors, maps and missions)
// and what its first citizen is made of (the first default look, the first ability row, the first
// names). Read from the bundle file the server serves.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/Result.h"
#include "stubserver/CollectionTables.h"

namespace stubserver {

struct ShelterTables {
    struct Floor {
        std::int32_t id = 0, floor = 0, roomId = 0, unlockGold = 0;
        std::vector<std::int32_t> conditionIds;
    };
    struct Condition {
        std::int32_t type = 0, refId = 0, ref = 0;  // type 1: ref citizens of job refId; 2: ref of item refId
    };
    struct Room {
        std::int32_t type = 0;  // 1 rest, 2 gold, 3 cure, 4 gate, 5 workshop, 6 train
    };
    struct Level {
        std::int32_t level = 0, productGold = 0, upgradeGold = 0;
        std::vector<std::int32_t> slots;
    };
    struct CitizenLevel {
        std::int32_t level = 0, nextExp = 0, plusHp = 0, plusRp = 0, plusProductGold = 0;
        std::int32_t levelUpGold = 0, rpCureGold = 0;  // the price of a level-up try; gold per missing RP point
    };
    struct Recipe {
        std::int32_t productItemId = 0, needGold = 0;
        std::int32_t recipeItemId = 0;  // the item that teaches it
        std::vector<std::pair<std::int32_t, std::int32_t>> needItems;  // item id, count
    };
    struct Look {
        std::int32_t id = 0, sexType = 0;
    };

    // A map of the unlock chain ("maps"): the next map, its theme, price, boss and conditions.
    struct MapRow {
        std::int32_t nextId = 0, themaId = 0, unlockGold = 0, bossRate = 0;
        std::vector<std::int32_t> conditionIds;
    };

    std::vector<Floor> floors;  // in table order
    std::map<std::int32_t, Condition> conditions;
    std::map<std::int32_t, Room> rooms;
    std::map<std::int32_t, std::vector<Level>> levels;  // by room id, in table order
    std::vector<CitizenLevel> citizenLevels;
    std::int32_t cureSteps = 0;  // the cure steps of a mutant
    std::map<std::int32_t, Recipe> recipes;
    std::vector<std::int32_t> defaultMaps, defaultMissions;
    std::vector<std::int32_t> towerMaps;  // the tower's floors ("maps_infinity"), in table order
    std::map<std::int32_t, std::vector<std::int32_t>> mapStages;  // map id -> its stage ids
    std::map<std::int32_t, std::int32_t> stageRevivalRuby;         // stage id -> its "revivalRuby"
    // The "global" constants HP_CURE_ACCEL_RUBY, HP_CURE_ACCEL_SECOND and HP_ONE_CURE_BY_SECOND.
    std::int32_t hpCureAccelRuby = 0, hpCureAccelSecond = 0, hpOneCureBySecond = 0;
    // The first citizen: the first of each list of the first default look row, the low end of the
    // first ability row, the first first and last names, the first hair and face of its sex.
    std::vector<std::int32_t> firstSexTypes, firstSkins, firstJobs;
    std::int32_t firstRareType = 1, firstCon = 1, firstDex = 1, firstStr = 1, firstLuck = 1;
    std::string firstName, lastName;
    std::vector<Look> hairs, faces;
    std::int32_t defaultMaxHp = 0, defaultMaxRp = 0;  // the "global" constants DEFAULT_MAX_HP and DEFAULT_MAX_RP
    std::map<std::int32_t, std::int32_t> conPlusHp;   // Con -> its HP bonus
    // The citizen requests: a wish's ruby price by wish id; the level-up rates (per cent) of the
    // "global" constants LEVEL_UP_BASIC_RATE and LEVEL_UP_PLUS_RATE.
    std::map<std::int32_t, std::int32_t> desireRuby;
    std::int32_t levelUpBasicRate = 0, levelUpPlusRate = 0;
    // The ruby prices of a new hair, skin colour and sex (CUSTOMIZE_PRICE_HAIR, _SKIN, _GENDER; the
    // newest skin colour, 4, costs CUSTOMIZE_PRICE_NEW_SKIN).
    std::int32_t hairPrice = 0, skinPrice = 0, newSkinPrice = 0, genderPrice = 0;

    // ---- Items, shop and missions ----
    struct Item {
        std::int32_t type = 0, grade = 0, gradeLevel = 0, gradesMaterialId = 0;
        bool isSell = false;
        // A decomposition: the count and the item of the heaviest rows of its weighted tables.
        std::int32_t decomposeCount = 0, decomposeItem = 0;
        std::int32_t useGrade = 0;  // the grade of the characters that may wear it
        bool isPillage = false;  // a raid may take it
    };
    struct Reward {
        std::int32_t type = 0, refId = 0, ref = 0;
    };
    struct ItemGrade {
        std::int32_t sellGold = 0, fuel = 0, materialExpWeight = 0, goldWeight = 0;
        std::int32_t clearRuby = 0;  // to take the item off its wearer
        std::int32_t expWeight = 0;
    };
    struct GradeMaterial {
        std::vector<std::pair<std::int32_t, std::int32_t>> kits;  // item id, count
        std::int32_t needGold = 0;
        std::int32_t upgradePer = 0;  // the grade-up's success chance in per cent
    };
    struct Sale {
        std::int32_t rewardType = 0, rewardRefId = 0, rewardRef = 0, buyType = 0, price = 0;
        std::string inAppName;
        bool isActive = false;
        // 1 an end (value 1, 0 none) and a limit (value 2, 0 none); 2 a limit (value 2); 3 a renewal
        // period after each purchase (value 1); 4 a window from the first view (value 1) and a limit.
        std::int32_t productType = 0, productTypeValue1 = 0, productTypeValue2 = 0;
    };
    struct Mission {
        std::int32_t target = 0, rewardType = 0, rewardRefId = 0, rewardRef = 0;
    };
    std::map<std::int32_t, Item> items;
    std::map<std::tuple<std::int32_t, std::int32_t, std::int32_t>, ItemGrade> itemGrades;  // (type, grade, grade level)
    std::map<std::pair<std::int32_t, std::int32_t>, GradeMaterial> gradeMaterials;        // (id, item level)
    std::map<std::int32_t, std::int32_t> inventoryUpgradeRuby;                            // level -> its price
    std::map<std::int32_t, Sale> sales;
    std::map<std::int32_t, Mission> missions;
    std::map<std::int32_t, std::vector<Reward>> packages;  // reward_packages by id, in table order
    std::int32_t missionChangeRuby = 0;  // the "global" constant MISSION_CHANGE_RUBY
    std::vector<std::int32_t> prepareBuffIds;  // "prepare_buffs", in table order
    std::int32_t randomAdNextMinutes = 0;      // the "global" constant RANDOM_AD_GACHA_NEXT_TIME
    std::int32_t itemLevelMax = 0;             // the "global" constant ITEM_LEVEL_MAX
    // The item levels: a weight times S(L) = L x (grade + grade level) + L x (L + 1) / 2 of the
    // item's row; the level of an experience the first whose expWeight x S(L) exceeds it (the top
    // level when none does).
    static std::int64_t Curve(std::int32_t weight, const Item& row, std::int32_t level);
    std::int32_t LevelOf(std::int64_t serial) const;
    // The login calendar ("daily_rewards", day by day in table order).
    std::vector<std::pair<std::int32_t, Reward>> dailyRewards;  // day, its reward
    // The item row and the grade row of an item serial (experience x 10000 + item id), or null.
    const Item* ItemOf(std::int64_t serial) const;
    const ItemGrade* GradeOf(std::int64_t serial) const;
    std::map<std::int32_t, MapRow> mapRows;              // map id -> its row
    std::map<std::int32_t, Condition> mapConditions;     // "map_unlock_conditions": type 1 floors, 2 upgrades, 3 missions, 4 cures
    std::vector<std::int32_t> themaIds;                  // "map_themas", in table order
    CollectionTables collections;                        // the collection events and books

    // ---- Occupation areas ----
    struct Occupation {
        std::int32_t id = 0, gold = 0, fuel = 0;  // gold: per citizen (grade 2)
        std::vector<Reward> rewards;
    };
    std::vector<Occupation> occupations;  // "occupations", in table order
    const Occupation* OccupationOf(std::int32_t id) const;
    // ---- PvP ----
    struct RankBracket {
        std::int32_t lastRank = 0;  // the bracket's last rank; it starts after the row before
        std::vector<Reward> rewards;
    };
    std::vector<RankBracket> pvpRankBrackets;  // "pvp_rank_rewards", in table order
    // The "global" constants PVP_MATCHING_BASE_PRICE (gold per citizen of a search), MAX_SEARCH and
    // MATCHING_REFRESH_HOUR_TIME (the hours after which the search count starts again).
    std::int32_t pvpSearchPrice = 0, maxSearch = 0, searchRefreshHours = 0;
    // The bracket of a final rank (the first row whose last rank is not below it), or null.
    const RankBracket* BracketOf(std::int32_t rank) const;
    // ---- Monster defence ----
    std::map<std::int32_t, std::int32_t> defenceStages;  // "monsterdefence_stage": stage id -> its clear package
    std::int32_t defenceTodayMax = 0;                    // the "global" constant MONSTER_DEFENCE_TODAY_MAX
    // A theme's challenge reward row ("challengeReward" of "map_themas"): the stars it asks and its reward.
    struct ChallengeReward {
        std::int32_t id = 0, stars = 0;
        Reward reward;
    };
    std::map<std::int32_t, std::vector<ChallengeReward>> challengeRewards;  // theme id -> its rows
    std::map<std::int32_t, Reward> guideSteps;  // "guide_steps": step id -> its reward (gold 1 or ruby 2)

    // The bundle zip; an error names the file or the table, line and column at fault.
    static platform::Result<ShelterTables> Load(const std::filesystem::path& bundle);

    const Floor* FloorOf(std::int32_t id) const;
    const Room* RoomOf(std::int32_t roomId) const;
    const Level* LevelOf(std::int32_t roomId, std::int32_t level) const;
    // The level of a citizen of that experience: the first row whose "nextExp" it has not reached
    // (the last row when it has reached all).
    const CitizenLevel* CitizenLevelOf(std::int64_t exp) const;
    // The client's full HP and RP of a citizen (equipment left out): the constants plus the bonus of
    // its level and, for HP, of its Con.
    std::int32_t MaxHp(std::int64_t exp, std::int32_t con) const;
    std::int32_t MaxRp(std::int64_t exp) const;
    // The ruby price of reviving a dead explorer of that full HP on the stage: its "revivalRuby" plus
    // HP_CURE_ACCEL_RUBY for each whole HP_CURE_ACCEL_SECOND (and one more) of the time full HP
    // takes to cure, HP_ONE_CURE_BY_SECOND seconds a point.
    std::int64_t RevivalRuby(std::int32_t stageId, std::int32_t maxHp) const;
};

}  // namespace stubserver
