// The invasion's units in the scene, with scripted rolls: the nearest living opponent as target
// (the earlier on equal distances) and the first one kept for the battle, sure evasions and
// criticals spent before any roll, a critical for twice the AP, a rate of 100 failing only on a
// draw of exactly 100, and fallen units hitting without their effects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/InvasionSceneFixture.h"
#include "engine/core/Transform.h"

namespace {

class InvasionUnitTest : public InvasionSceneFixture {
protected:
    void SetUp() override {
        InvasionSceneFixture::SetUp();
        AddCitizen(1, 2, 1, 1, 40, 10);
        AddCitizen(2, 3, 1, 1, 40, 10);
        Area(1).m_iUnitCount = 3;
        scene = Enter(1);
        ASSERT_NE(scene, nullptr);
        mine = Units(scene->m_pMyTeams);
        theirs = Units(scene->m_pEnemyTeams);
        ASSERT_EQ(mine.size(), 2u);
        ASSERT_EQ(theirs.size(), 3u);
    }
    static void Place(Unit* unit, float x, float y, State state = State::TargetMove) {
        unit->SetPosition({x, y});
        unit->m_eState = state;
    }
    // Effects playing on the unit (children made from the unit effect's template).
    static std::size_t Effects(const Unit* unit) {
        std::size_t n = 0;
        for (const engine::GameObject* child : unit->Owner()->Children()) n += child->Name() != "TeamMark" && !child->IsDestroyPending();
        return n;
    }

    InvasionScene_Controller* scene = nullptr;
    std::vector<Unit*> mine, theirs;
};

}  // namespace

TEST_F(InvasionUnitTest, AUnitTakesTheNearestLivingOpponentAndKeepsItsFirstTarget) {
    Unit* me = mine[0];
    Place(me, 0, 0);
    Place(theirs[0], 1, 0);
    Place(theirs[1], -1, 0);       // as near: the earlier in the list wins
    Place(theirs[2], 0.5f, 0, State::Dead);  // nearer, but fallen
    me->SelectTarget();
    EXPECT_EQ(me->m_pMyTempTargetUnit.Get(), theirs[0]);
    EXPECT_EQ(me->m_pMyTargetUnit.Get(), theirs[0]);

    theirs[0]->SetUnitState(State::Dead);
    me->SelectTarget();
    EXPECT_EQ(me->m_pMyTempTargetUnit.Get(), theirs[1]);
    EXPECT_EQ(me->m_pMyTargetUnit.Get(), theirs[0]) << "the first target stays";

    // Engaging pulls a running opponent into the fight, aimed back at this unit.
    Place(theirs[1], -0.2f, 0, State::TargetMove);
    me->SetUnitState(State::Attack);
    EXPECT_EQ(theirs[1]->GetUnitState(), State::Attack);
    EXPECT_EQ(theirs[1]->m_pMyTempTargetUnit.Get(), me);
    EXPECT_EQ(theirs[1]->m_pMyTargetUnit.Get(), me);
    EXPECT_TRUE(me->Owner()->FindChild("TeamMark")) << "the team's mark";
}

// Each case: the sure ones in store, the rate, the rolls drawn, and each check's outcome.
TEST_F(InvasionUnitTest, SureEvasionsAndCriticalsComeBeforeAnyRoll) {
    struct Case {
        std::string name;
        std::int32_t sure, rate;
        std::vector<float> rolls;
        std::vector<bool> outcomes;
    };
    const Case cases[] = {
        {"two sure ones whatever the rate, then rolls", 2, 0, {0}, {true, true, false}},
        {"a rate of 0 never by roll", 0, 0, {0, 50}, {false, false}},
        {"a rate of 100 but on a draw of exactly 100", 0, 100, {99.99f, 100, 0}, {true, false, true}},
        {"under the rate, or at it", 0, 30, {29.9f, 30}, {true, false}},
    };
    Unit* unit = theirs[0];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool evasion : {true, false}) {
            SCOPED_TRACE(evasion ? "evasion" : "critical");
            draws.floats.assign(c.rolls.begin(), c.rolls.end());
            (evasion ? unit->m_iUnconditionalAvoidCnt : unit->m_iUnconditionalCriticalCnt) = c.sure;
            (evasion ? unit->m_iAvoidRate : unit->m_iCriticalRate) = c.rate;
            std::vector<bool> outcomes;
            for (std::size_t i = 0; i < c.outcomes.size(); ++i) outcomes.push_back(evasion ? unit->AvoidCheck() : unit->CriticalCheck());
            EXPECT_EQ(outcomes, c.outcomes);
            EXPECT_TRUE(draws.floats.empty()) << "rolls left: " << draws.floats.size();
            EXPECT_EQ(evasion ? unit->m_iUnconditionalAvoidCnt : unit->m_iUnconditionalCriticalCnt, 0);
        }
    }
}

// A hit rolls its first target's evasion, then its own critical: twice the AP, with the awaken
// effect only on a unit standing; a fallen unit's first target still evades.
TEST_F(InvasionUnitTest, AHitGoesToThePoolForItsApOrTwiceOnACritical) {
    scene->m_isAttacking = true;
    Unit* me = mine[1];
    Unit* first = theirs[0];
    Place(me, 0, 0, State::Attack);
    Place(first, 0.2f, 0, State::Attack);
    me->SetMyRealTarget(*first);
    me->m_iCriticalRate = 0;
    first->m_iAvoidRate = 0;
    const std::int32_t pool = scene->m_pEnemyTeams.m_iNowDp = scene->m_pEnemyTeams.m_iMaxDp = 100000;
    struct Case {
        std::string name;
        bool fallen;
        std::int32_t sureCritical, sureEvasion;
        std::int32_t damage;
        std::size_t effects;
    };
    const Case cases[] = {
        {"a normal hit", false, 0, 0, me->m_iAp, 0},
        {"a critical", false, 1, 0, 2 * me->m_iAp, 1},
        {"evaded by the first target", false, 1, 1, 0, 1},
        {"a critical of a fallen unit", true, 1, 0, 2 * me->m_iAp, 0},
    };
    std::int32_t before = pool;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        me->m_eState = c.fallen ? State::Dead : State::Attack;
        me->m_iUnconditionalCriticalCnt = c.sureCritical;
        first->m_iUnconditionalAvoidCnt = c.sureEvasion;
        draws.floats = {50, 50};
        const std::size_t effectsBefore = Effects(me) + Effects(first);
        me->AttackUnit();
        EXPECT_EQ(before - scene->m_pEnemyTeams.m_iNowDp, c.damage);
        EXPECT_EQ(Effects(me) + Effects(first) - effectsBefore, c.effects);
        before = scene->m_pEnemyTeams.m_iNowDp;
    }
    EXPECT_GT(me->m_iAp, 0);
}

// Ticks come once per attack delay; they hit only in the battle proper and not while stunned.
TEST_F(InvasionUnitTest, TicksHitInTheBattleProperUnlessStunned) {
    Unit* me = mine[0];
    Place(me, 0, 0, State::Attack);
    me->SetMyRealTarget(*theirs[0]);
    theirs[0]->m_iAvoidRate = 0;
    me->m_iCriticalRate = 0;
    const std::int32_t pool = scene->m_pEnemyTeams.m_iNowDp;
    const auto tick = [&] {
        me->m_fAttackTimer = me->m_fAttackDelay - 0.001f;
        me->UnitUpdate(0.01f);
    };
    scene->m_isAttacking = false;
    tick();
    EXPECT_EQ(scene->m_pEnemyTeams.m_iNowDp, pool) << "not before every unit has engaged";
    scene->m_isAttacking = true;
    me->StunStart(2);
    tick();
    EXPECT_EQ(scene->m_pEnemyTeams.m_iNowDp, pool) << "stunned";
    me->m_fStunTimer = 2;
    me->UnitUpdate(0.01f);
    EXPECT_NE(me->GetUnitState(), State::Stun) << "the stun is over";
    tick();
    EXPECT_EQ(scene->m_pEnemyTeams.m_iNowDp, pool - me->m_iAp);
}
