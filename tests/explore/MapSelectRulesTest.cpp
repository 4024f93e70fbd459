// The map selection panel's rules on the sample bundle: star slots and their sprites, the challenge
// reward panel's slot places, the theme rows' expedition buttons, the map icons, the next map and
// its unlock, the jobs and materials a map offers, and the unlock condition rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/LanguageManager.h"
#include "data/SampleBundleFixture.h"
#include "explore/select/LobbyScene_MapSelectPanel.h"
#include "model/MapManager.h"
#include "model/PlayerManager.h"
#include "model/RoomManager.h"

namespace {

using Panel = LobbyScene_MapSelectPanel;
using Strings = std::vector<std::string>;
using Ints = std::vector<std::int32_t>;

class MapSelectRules : public SampleBundleFixture {
protected:
    void SetUp() override {
        SampleBundleFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadAll());
    }
    static std::shared_ptr<MapManager::MapData> Map(std::int32_t id) {
        auto map = MapManager::GetInst().GetMapData(id);
        EXPECT_NE(map, nullptr) << id;
        return map;
    }
    // Maps up to `last` unlocked along the chain, the others locked.
    static void OpenUpTo(std::int32_t last) {
        bool open = true;
        for (std::int32_t id = MapManager::kFirstMapId; id != 0;) {
            auto map = Map(id);
            map->m_isLock = !open;
            if (id == last) open = false;
            id = map->m_iNextId;
        }
    }
    static std::string Text(std::string_view key, std::string_view a = {}, std::string_view b = {}) {
        return LanguageManager::GetInst().GetText(key, a, b);
    }
};

}  // namespace

TEST_F(MapSelectRules, StarSlotsShowHalfStarsInOrder) {
    struct Case {
        std::size_t records;
        std::int32_t halfStars;
        Strings sprites;
    };
    const Case cases[] = {
        {0, 0, {""}},
        {1, 1, {"challenge_star_half"}},
        {2, 2, {"challenge_star_full", ""}},
        {3, 0, {"", ""}},
        {3, 3, {"challenge_star_full", "challenge_star_half"}},
        {3, 4, {"challenge_star_full", "challenge_star_full"}},
        {4, 9, {"challenge_star_full", "challenge_star_full", "challenge_star_full"}},  // more earned than slots
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.records) + " records, " + std::to_string(c.halfStars) + " half stars");
        const int slots = Panel::StarSlotCount(c.records);
        EXPECT_EQ(slots, static_cast<int>(c.sprites.size()));
        EXPECT_EQ(Panel::StarSprites(slots, c.halfStars), c.sprites);
    }
}

TEST_F(MapSelectRules, RewardStarsLieInRowsOfFourAndFiveByTurns) {
    using P = Panel::Point;
    const auto xs = [](const std::vector<P>& points) {
        std::vector<float> out;
        for (const P& p : points) out.push_back(p.x);
        return out;
    };
    const auto ys = [](const std::vector<P>& points) {
        std::vector<float> out;
        for (const P& p : points) out.push_back(p.y);
        return out;
    };
    EXPECT_TRUE(Panel::RewardStarPositions(0).empty());
    // Two maps of 1 and 2 records: a = 5, three slots in the first row.
    const auto three = Panel::RewardStarPositions(3);
    EXPECT_EQ(xs(three), (std::vector<float>{-90, -30, 30}));
    EXPECT_EQ(ys(three), (std::vector<float>{220, 220, 220}));
    const auto eleven = Panel::RewardStarPositions(11);
    EXPECT_EQ(xs(eleven), (std::vector<float>{-90, -30, 30, 90, -120, -60, 0, 60, 120, -90, -30}));
    EXPECT_EQ(ys(eleven), (std::vector<float>{220, 220, 220, 220, 160, 160, 160, 160, 160, 100, 100}));
}

TEST_F(MapSelectRules, ThemeRowsAndMapIconsFollowTheirState) {
    MapManager::ThemaData thema;
    struct ThemaCase {
        bool clear;
        std::int32_t expedition;
        std::string_view sprite, key;
    };
    for (const ThemaCase& c : {ThemaCase{true, 107, "lobby_btn_autoyellow", "AUTO_EXPLORE_TRACE"},
                               ThemaCase{true, 0, "lobby_btn_autogreen", "AUTO_EXPLORE_START"},
                               ThemaCase{false, 107, "lobby_btn_autored", "AUTO_EXPLORE_IMPOSSIBLE"}}) {
        thema.m_isClear = c.clear;
        thema.m_iAECharacterSrl = c.expedition;
        const Panel::ThemaButton look = Panel::ThemaButtonOf(thema);
        EXPECT_EQ(look.sprite, c.sprite);
        EXPECT_EQ(look.textKey, c.key);
    }
    MapManager::MapData map;
    struct IconCase {
        bool lock, clear;
        std::int32_t bossRate;
        std::string_view sprite;
    };
    for (const IconCase& c : {IconCase{true, false, 0, "lobby_map_lockstage_icon"},
                              IconCase{true, false, 50, "lobby_map_boss_lockstage_icon"},
                              IconCase{false, true, 0, "lobby_map_stage_icon"},
                              IconCase{false, false, 50, "lobby_map_boss_stage_icon"},
                              IconCase{false, true, 50, "lobby_map_boss_clearstage_icon"}}) {
        map.m_isLock = c.lock;
        map.m_isClear = c.clear;
        map.m_iBossRate = c.bossRate;
        EXPECT_EQ(Panel::MapIconSprite(map), c.sprite);
    }
}

TEST_F(MapSelectRules, OnlyTheNextMapWithItsConditionsAndGoldUnlocksOrPulses) {
    PlayerManager& player = PlayerManager::GetInst();
    OpenUpTo(1);
    // Map 2 asks for one open floor of room 2 (condition 1) and 1000 gold.
    RoomManager::GetInst().m_lRoomFloorData.clear();
    auto floor = std::make_shared<RoomManager::RoomFloorData>();
    floor->m_iId = 2;
    floor->m_iShelterRoomId = 2;
    floor->m_isLock = true;
    RoomManager::GetInst().m_lRoomFloorData.push_back(floor);
    ASSERT_EQ(Panel::NextMap(), Map(2));
    struct Case {
        const char* name;
        bool floorOpen;
        int gold;
        Panel::UnlockAction action;
        bool pulses;
    };
    const Case cases[] = {
        {"condition unmet", false, 5000, Panel::UnlockAction::None, false},
        {"short of gold", true, 999, Panel::UnlockAction::LackGold, false},
        {"exactly the price", true, 1000, Panel::UnlockAction::Send, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        floor->m_isLock = !c.floorOpen;
        player.SetGold(c.gold);
        EXPECT_EQ(Panel::UnlockActionOf(Map(2).get()), c.action);
        EXPECT_EQ(Panel::IconPulses(*Map(2)), c.pulses);
    }
    // A locked map further along, an open map and no map never unlock.
    EXPECT_EQ(Panel::UnlockActionOf(Map(3).get()), Panel::UnlockAction::None);
    EXPECT_FALSE(Panel::IconPulses(*Map(3)));
    EXPECT_EQ(Panel::UnlockActionOf(Map(1).get()), Panel::UnlockAction::None);
    EXPECT_EQ(Panel::UnlockActionOf(nullptr), Panel::UnlockAction::None);
    OpenUpTo(3);
    EXPECT_EQ(Panel::NextMap(), nullptr) << "the chain's end";
}

TEST_F(MapSelectRules, AMapOffersItsJobsAndItsMaterialsOnce) {
    // Stages 11 and 12: citizen set 1 (jobs 1 to 3), mutant set 2 (jobs 4, 5), in stage order,
    // mutants first.
    EXPECT_EQ(Panel::GetAppearJob(*Map(1)), (Ints{4, 5, 1, 2, 3}));
    // Boxes drop 101, a suit and a mask; monsters 101 and 102, and monster 12's drops add a suit
    // and a mask too: only the materials, grade 1 before grade 2.
    EXPECT_EQ(Panel::GetAppearStageMonster(11), (Ints{11, 12}));
    EXPECT_EQ(Panel::GetMonsterDropItem(12), (Ints{101, 102, 102, 201, 301})) << "repeats kept";
    EXPECT_EQ(Panel::GetAppearItem(*Map(1)), (Ints{101, 102}));
    // A boss map adds its clear drops and its boss; the order is by grade, not by discovery.
    MapManager::MapData boss;
    boss.m_iBossRate = 100;
    boss.m_iBossId = 13;
    boss.m_aFirstClearItemSetRate = {{102, 50}, {201, 50}};
    boss.m_aSecondClearItemSetRate = {{103, 100}, {302, 1}};
    EXPECT_EQ(Panel::GetAppearItem(boss), (Ints{103, 102}));
    boss.m_iBossRate = 0;  // without a boss its clear drops are not met
    EXPECT_TRUE(Panel::GetAppearItem(boss).empty());
}

TEST_F(MapSelectRules, ConditionRowsCountWhatTheirKindCounts) {
    PlayerManager& player = PlayerManager::GetInst();
    MapManager& maps = MapManager::GetInst();
    player.m_iShelterUpgradeCnt = 2;
    player.m_iMissionClearCnt = 3;
    player.list_CureList.assign(15, {});
    player.list_CureList[1].count = 0;
    RoomManager::GetInst().m_lRoomFloorData.clear();
    maps.m_lUnlockConditionDataList = {{11, 1, 0, 1}, {12, 2, 2, 3}, {13, 3, 0, 3}, {14, 4, 1, 1}, {15, 9, 0, 1}, {16, 4, 40, 1}};
    struct Case {
        std::int32_t id;
        std::string text;
        bool met;
    };
    const Case cases[] = {
        {11, Text("MAP_UNLOCK_CONDITION_1", Text("TOTAL"), "1") + " (0/1)", false},
        {12, Text("MAP_UNLOCK_CONDITION_2", Text("SHELTER_ROOM_NAME_2"), "3") + " (2/3)", false},
        {13, Text("MAP_UNLOCK_CONDITION_3", "3") + " (3/3)", true},
        {14, Text("MAP_UNLOCK_CONDITION_4", Text("JOB_1"), "1") + " (0/1)", false},
        {15, "", false},                                                            // an unknown kind
        {16, Text("MAP_UNLOCK_CONDITION_4", Text("JOB_40"), "1") + " (0/1)", false},  // a job outside the list
        {99, "", false},                                                            // no such row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const Panel::ConditionRow row = Panel::ConditionRowOf(c.id);
        EXPECT_EQ(row.text, c.text);
        EXPECT_EQ(row.met, c.met);
        EXPECT_EQ(row.met, maps.ConditionCheck(c.id)) << "the row agrees with the unlock rule";
    }
    EXPECT_NE(Text("MAP_UNLOCK_CONDITION_3", "3").find('3'), std::string::npos) << "the bundle's text takes its count";
}
