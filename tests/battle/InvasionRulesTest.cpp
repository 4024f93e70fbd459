// The invasion's rules by table, with scripted draws: how many defenders have fallen for a pool,
// the timing grades and the penalty of a lost battle (only past INVASION_PENALTY_MAX_CNT, citizens
// not resting in an HP-recovery room, n from the weighted cell, all of them when n reaches their
// count).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/InvasionRules.h"
#include "battle/InvasionSceneFixture.h"
#include "model/RoomManager.h"
#include "model/SceneTransManager.h"

namespace {

using Rules = InvasionRules;
using Grade = Rules::Grade;

class InvasionRulesTest : public InvasionSceneFixture {};

}  // namespace

// trunc(ratio x count) + 1 units stand while the pool is not empty.
TEST_F(InvasionRulesTest, UnitsFallAsTheirPoolShrinks) {
    struct Case {
        std::int64_t now, max;
        int count, fallen;
    };
    const Case cases[] = {
        {100, 100, 10, 0}, {95, 100, 10, 0}, {85, 100, 10, 1}, {35, 100, 10, 6}, {5, 100, 10, 9},
        {1, 100, 10, 9},   {0, 100, 10, 10}, {-20, 100, 10, 10}, {299, 300, 3, 0}, {99, 300, 3, 2},
        {50, 100, 1, 0},   {10, 0, 4, 4},     {10, 100, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.now) + " of " + std::to_string(c.max) + " with " + std::to_string(c.count));
        EXPECT_EQ(Rules::FallenTarget(c.now, c.max, c.count), c.fallen);
    }
}

// Each bound holds its value; the distance is a share of the bar's touch scale (125).
TEST_F(InvasionRulesTest, ATouchIsGradedByItsDistanceFromTheMarker) {
    struct Case {
        float distance;
        Grade grade;
        std::string_view sprite;
    };
    const Case cases[] = {
        {0, Grade::Duskhollow, "invasion_text_duskhollow"}, {12.5f, Grade::Duskhollow, "invasion_text_duskhollow"},
        {12.6f, Grade::Great, "invasion_text_great"},        {37.5f, Grade::Great, "invasion_text_great"},
        {50, Grade::Nice, "invasion_text_nice"},             {62.5f, Grade::Nice, "invasion_text_nice"},
        {100, Grade::Good, "invasion_text_good"},            {100.1f, Grade::Bad, "invasion_text_bad"},
        {400, Grade::Bad, "invasion_text_bad"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        const Grade grade = Rules::GradeOf(c.distance / 125.0f);
        EXPECT_EQ(grade, c.grade);
        EXPECT_EQ(Rules::GradeSprite(grade), c.sprite);
    }
}

// Citizens 1 to 5 and a mutant (6); 2 and 4 rest in the living room (floor 4), 3 works in the gold
// room, 1 and 5 are in no slot. Rates [[1,50],[2,30],[3,20]].
TEST_F(InvasionRulesTest, ALostBattleExhaustsCitizensDrawnByTheWeightedCount) {
    for (std::int32_t srl = 1; srl <= 5; ++srl) AddCitizen(srl, 1, 1, 1, 50, 10);
    AddCitizen(6, 1, 1, 1, 50, 10, CharacterManager::kGradeMutant);
    auto& list = PlayerManager::GetInst().m_lCharacterList;
    const auto floor = [&](std::int32_t id, std::int32_t room, std::vector<std::int32_t> srls) {
        auto f = std::make_shared<RoomManager::RoomFloorData>();
        f->m_iId = id;
        f->m_iShelterRoomId = room;
        f->m_isLock = false;
        std::int32_t slot = 1;
        for (const std::int32_t srl : srls) f->m_dWorkSlotList[slot++] = CharacterManager::FindCharacter(list, srl);
        return f;
    };
    ASSERT_EQ(RoomManager::GetInst().GetRoomData(4)->m_iType, RoomManager::kTypeLiving);
    ASSERT_EQ(RoomManager::GetInst().GetRoomData(2)->m_iType, RoomManager::kTypeGold);
    SceneTransManager::FloorList floors{floor(4, 4, {2, 4}), floor(2, 2, {3})};
    SceneTransManager::SetSceneLoader([](std::string_view) {});
    SceneTransManager::GetInst().GoToLobbyScene(SceneTransManager::ViewPoint::ePlayerView, floors, list, nullptr, 0);
    EXPECT_EQ(Rules::PenaltyCandidates(list), (std::vector<std::int32_t>{1, 3, 5})) << "resting citizens and mutants are spared";

    const IntGrid rates{{1, 50}, {2, 30}, {3, 20}};
    struct Case {
        std::string name;
        std::int32_t maxCount;
        std::vector<int> ints;  // the weighted roll (1 to 100), then each index drawn
        std::vector<std::int32_t> drawn;
    };
    const Case cases[] = {
        {"no more characters than the limit", 6, {}, {}},
        {"a roll in the first half: one", 5, {50, 1}, {3}},
        {"a roll in the next 30: two, distinct", 2, {51, 2, 0}, {5, 1}},
        {"a roll in the last 20: all three candidates", 2, {81}, {1, 3, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        draws.ints.assign(c.ints.begin(), c.ints.end());
        EXPECT_EQ(Rules::DrawPenalty(list, c.maxCount, rates), c.drawn);
        EXPECT_TRUE(draws.ints.empty()) << "draws left: " << draws.ints.size();
    }
    // Nobody to draw: an empty weighted table gives no count.
    EXPECT_TRUE(Rules::DrawPenalty(list, 2, IntGrid{}).empty());
}
