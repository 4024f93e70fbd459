// Missiles on an open field beside the explorer (no walls but those a test puts down): the volley
// shapes (a single missile included), repeated volleys and their end with the firer, the
// explorer's buffs on its side's missiles, hits on the explorer and on monsters, the explosion
// over an area, the ends of straight, boomerang, guided and reflection flights, the pause, and a
// monster's shot through the volley seam.
#include <gtest/gtest.h>

#include "engine/core/Tasks.h"
#include "explore/MissileObj.h"
#include "explore/MissileVolley.h"
#include "explore/ObjPoolManager.h"
#include "explore/PlaneMath.h"
#include "explore/PopulatedRunFixture.h"

namespace {

using Row = MissileManager::MissileData;
using MoveType = MissileManager::MoveType;
using Type = BuffManager::Type;

class MissileTest : public PopulatedRunFixture {
protected:
    void SetUp() override {
        PopulatedRunFixture::SetUp();
        auto& rows = MissileManager::GetInst().m_lMissileDataList;
        rows.reserve(rows.size() + 64);  // rows added here stay put while missiles point at them
    }

    // The open field, with its explorer at hand.
    PlayScene_Controller* Field() {
        run = PopulatedRunFixture::Field();
        explorer = run ? run->GetExplorer() : nullptr;
        return run;
    }

    // A missile row: one plain missile at 100 (2 units a second) without range unless changed.
    static Row& AddRow(Row row) {
        auto& rows = MissileManager::GetInst().m_lMissileDataList;
        row.id = 900 + static_cast<int>(rows.size());
        if (row.resourceName.empty()) row.resourceName = "missile_bot";
        rows.push_back(row);
        return rows.back();
    }
    static Row Plain() {
        Row row;
        row.speed = 100;
        row.count = 1;
        row.size = 1;
        row.repeatCount = 1;
        return row;
    }

    // A plain object standing at a point, to fire from.
    static engine::GameObject* Spot(engine::Vector2 at) {
        engine::GameObject* o = engine::GameObject::Create("Spot");
        engine::Transform::Of(o)->SetPosition({at.x, at.y, 0});
        return o;
    }
    static engine::TaskHandle Fire(engine::GameObject* source, const Row& row, engine::Vector2 dir, bool isPlayer,
                                   std::int32_t damage = 5, engine::GameObject* destination = nullptr) {
        return source->StartTask(MissileVolley::MissileFire(isPlayer, &row, source, destination, dir, damage));
    }
    // The missiles in flight, oldest first.
    std::vector<MissileObj*> Flying() const {
        return run->GetNowStage()->m_pMap->GetComponentsInChildren<MissileObj>();
    }
    static int Effects(std::string_view key) {
        const ObjPool* pool = ObjPoolManager::GetInst().ExplosionPool(std::string(key));
        return pool ? pool->HandedOutCount() : 0;
    }

    Buff* Give(Type type, float value) { return GiveBuff(*explorer, type, value); }

    PlayScene_Controller* run = nullptr;
    Character* explorer = nullptr;
};

}  // namespace

TEST_F(MissileTest, VolleysFanOutOrFlySideBySideAndASingleMissileFliesStraight) {
    struct Case {
        const char* what;
        bool radial;
        int count, angle;
        float buff;  // MissilePlusCnt value; 0: none
        std::vector<float> angles, shifts;  // per missile: degrees from the shot, shift across it
    };
    const Case cases[] = {
        {"fan of 3 over 90", true, 3, 90, 0, {-45, 0, 45}, {0, 0, 0}},
        {"full circle of 4", true, 4, 360, 0, {-180, -90, 0, 90}, {0, 0, 0, 0}},
        {"one radial missile", true, 1, 90, 0, {0}, {0}},
        {"one missile of a full circle", true, 1, 360, 0, {0}, {0}},
        {"3 side by side, width 1", false, 3, 10, 0, {0, 0, 0}, {-0.5f, 0, 0.5f}},
        {"one side-by-side missile", false, 1, 10, 0, {0}, {0}},
        {"none", true, 0, 90, 0, {}, {}},
        {"buff 2: a pair 0.25 apart", true, 3, 90, 2, {0, 0}, {-0.125f, 0.125f}},
        {"buff 3: a fan over 20", false, 1, 10, 3, {-10, 0, 10}, {0, 0, 0}},
        {"buff 5: a fan over 40", false, 1, 10, 5, {-20, -10, 0, 10, 20}, {0, 0, 0, 0, 0}},
        {"buff 1: one missile", true, 3, 90, 1, {0}, {0}},
    };
    BuffManager::buffData plusRow;
    plusRow.m_eType = Type::MissilePlusCnt;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Row row;
        row.isRadial = c.radial;
        row.count = c.count;
        row.angle = c.angle;
        Buff plus(&plusRow);
        plus.m_fValue = c.buff;
        const MissileVolley::Shape shape = MissileVolley::VolleyShape(row, c.buff != 0 ? &plus : nullptr);
        // Along +y, so that "across" (turned -90) is +x.
        const auto shots = MissileVolley::Shots({0, 1}, shape, c.angle == 360);
        ASSERT_EQ(shots.size(), c.angles.size());
        for (std::size_t i = 0; i < shots.size(); ++i) {
            const engine::Vector2 want = plane::Rotated({0, 1}, c.angles[i]);
            EXPECT_NEAR(shots[i].dir.x, want.x, 1e-5) << i;
            EXPECT_NEAR(shots[i].dir.y, want.y, 1e-5) << i;
            EXPECT_NEAR(shots[i].offset.x, c.shifts[i], 1e-5) << i;
            EXPECT_NEAR(shots[i].offset.y, 0, 1e-5) << i;
        }
    }
}

TEST_F(MissileTest, VolleysRepeatAfterTheirTimeFromTheFirersAimAndStopWhenItDies) {
    ASSERT_NE(Field(), nullptr);
    AddMonster(930, {});
    Row pair = Plain();
    pair.speed = 0;  // they hang where they were fired
    pair.count = 2;
    pair.angle = 10;  // side by side, 1 apart
    pair.repeatCount = 3;
    pair.repeatTime = 0.5f;
    const Row& row = AddRow(pair);
    Monster* shooter = Spawn(run, 930, {3, 0});
    const engine::Vector2 aim = MissileObj::AimPoint(*shooter->Owner());
    EXPECT_NEAR(aim.y, 0.3f, 1e-5) << "the middle of its target collider";

    const engine::TaskHandle volley = Fire(shooter->Owner(), row, {-1, 0}, false);
    ASSERT_EQ(Flying().size(), 2u) << "the first volley at once";
    for (MissileObj* m : Flying()) {
        EXPECT_NEAR(engine::Transform::Of(m->Owner())->Position().x, aim.x, 1e-4);
        EXPECT_EQ(m->m_pOrigin.Get(), shooter->Owner());
        EXPECT_FALSE(m->isPlayerMissile);
    }
    EXPECT_NEAR(engine::Transform::Of(Flying()[0]->Owner())->Position().y, aim.y - 0.5f, 1e-4) << "across (-1, 0) is +y";
    EXPECT_NEAR(engine::Transform::Of(Flying()[1]->Owner())->Position().y, aim.y + 0.5f, 1e-4);
    const auto tick = [](int n) {
        for (int i = 0; i < n; ++i) engine::FrameLoop::Tick(0.1f);
    };
    tick(4);  // 0.4 s
    EXPECT_EQ(Flying().size(), 2u);
    tick(2);  // 0.6 s
    EXPECT_EQ(Flying().size(), 4u);
    tick(5);  // 1.1 s
    EXPECT_EQ(Flying().size(), 6u);
    tick(3);  // 1.4 s: the wait after the last volley
    EXPECT_TRUE(engine::Tasks::IsRunning(volley));
    tick(3);  // 1.7 s: the last wait (1.5 s) and the frame after it are over
    EXPECT_FALSE(engine::Tasks::IsRunning(volley));
    EXPECT_EQ(Flying().size(), 6u);

    // A firer that dies after its first volley fires no more.
    Monster* doomed = Spawn(run, 930, {3, 3});
    Fire(doomed->Owner(), row, {-1, 0}, false);
    EXPECT_EQ(Flying().size(), 8u);
    doomed->SufferHp(1000, false);
    tick(12);
    EXPECT_EQ(Flying().size(), 8u);
}

TEST_F(MissileTest, TheExplorersBuffsAddToItsSidesMissilesOnly) {
    ASSERT_NE(Field(), nullptr);
    struct Case {
        const char* what;
        std::vector<std::pair<Type, float>> buffs;
        bool isPlayer;
        std::int32_t damage;
        MoveType move;
        bool pass;
        std::int32_t poison, slow;  // buffs row ids
        float knockback, range, speed;
    };
    using M = MoveType;
    const Case cases[] = {
        // what, buffs, player's, damage, move, passes, poison, slow, knockback, range, speed
        {"no buffs", {}, true, 7, M::Normal, false, 0, 0, 0, 0, 100},
        {"two AttackUp, each truncated", {{Type::AttackUp, 3.7f}, {Type::AttackUp, 2.2f}}, true, 12, M::Normal, false, 0, 0, 0, 0, 100},
        {"MissileMoveType 3 guides", {{Type::MissileMoveType, 3}}, true, 7, M::Guide, false, 0, 0, 0, 0, 100},
        {"MissileMoveType 2 passes", {{Type::MissileMoveType, 2}}, true, 7, M::Normal, true, 0, 0, 0, 0, 100},
        {"MissileBuffType of a Poison row", {{Type::MissileBuffType, 5}}, true, 7, M::Normal, false, 5, 0, 0, 0, 100},
        {"MissileBuffType of a SpeedDown row", {{Type::MissileBuffType, 6}}, true, 7, M::Normal, false, 0, 6, 0, 0, 100},
        {"MissileBuffType of another row", {{Type::MissileBuffType, 1}}, true, 7, M::Normal, false, 0, 0, 0, 0, 100},
        {"Knockback buffs add up", {{Type::Knockback, 4}, {Type::Knockback, 6.5f}}, true, 7, M::Normal, false, 0, 0, 10.5f, 0, 100},
        {"ExplosionRange", {{Type::ExplosionRange, 1.5f}}, true, 7, M::Normal, false, 0, 0, 0, 1.5f, 100},
        {"AttackSpeed buffs add up", {{Type::AttackSpeed, 20}, {Type::AttackSpeed, 5}}, true, 7, M::Normal, false, 0, 0, 0, 0, 125},
        {"a monster's missile takes none",
         {{Type::AttackUp, 3}, {Type::MissileMoveType, 3}, {Type::Knockback, 4}, {Type::ExplosionRange, 1}, {Type::AttackSpeed, 9}},
         false, 7, M::Normal, false, 0, 0, 0, 0, 100},
    };
    const Row& row = AddRow(Plain());
    engine::GameObject* spot = Spot({0, 3});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        explorer->m_lBuffList.clear();
        for (const auto& [type, value] : c.buffs) Give(type, value);
        Fire(spot, row, {1, 0}, c.isPlayer, 7);
        ASSERT_FALSE(Flying().empty());
        const MissileObj& m = *Flying().back();
        EXPECT_EQ(m.m_iDamage, c.damage);
        EXPECT_EQ(m.moveType, c.move);
        EXPECT_EQ(m.m_bPass, c.pass);
        EXPECT_EQ(m.m_PoisonBuff ? m.m_PoisonBuff->m_iId : 0, c.poison);
        EXPECT_EQ(m.m_SlowBuff ? m.m_SlowBuff->m_iId : 0, c.slow);
        EXPECT_FLOAT_EQ(m.m_fKnockbackPower, c.knockback);
        EXPECT_FLOAT_EQ(m.m_fExplosionRange, c.range);
        EXPECT_FLOAT_EQ(m.m_fMissileSpeed, c.speed);
        EXPECT_EQ(m.Owner()->FindChild("IsBomb")->ActiveSelf(), c.range != 0);
    }
}

TEST_F(MissileTest, AMonstersMissileHurtsAndPoisonsTheExplorerAndThePlayersHitsMonstersWithKnockbackAndSlow) {
    ASSERT_NE(Field(), nullptr);
    explorer->SetHp(explorer->GetMaxHp());
    explorer->m_isInvincible = false;
    Row poisoned = Plain();
    poisoned.attackType = {static_cast<int>(MissileManager::AttackType::Poison)};
    poisoned.attackValue = {{5}};
    const Row& spit = AddRow(poisoned);
    const float hp = explorer->GetHp();
    Fire(Spot({2, 0}), spit, {-1, 0}, false, 10);
    for (int i = 0; i < 100 && explorer->GetHp() == hp; ++i) Steps(1);
    EXPECT_FLOAT_EQ(explorer->GetHp(), hp - 10);
    ASSERT_FALSE(explorer->m_lBuffList.empty());
    EXPECT_EQ(explorer->m_lBuffList.back()->m_pBuffData->m_iId, 5);
    // The strength is the whole part of the row's value / 100 x the damage: 0.2 is 0, which the
    // buff takes as the row's own value.
    EXPECT_FLOAT_EQ(explorer->m_lBuffList.back()->m_fValue, 2);
    EXPECT_TRUE(Flying().empty()) << "back in the pool";
    EXPECT_EQ(Effects(MissileObj::kPlainExplosion), 1);

    // The explorer's side: through the explorer, into the monster, pushing it along the flight.
    AddMonster(931, {.hp = 30});
    Monster* target = Spawn(run, 931, {2, 0});
    Row pushing = Plain();
    pushing.attackType = {static_cast<int>(MissileManager::AttackType::KnockBack), static_cast<int>(MissileManager::AttackType::Slow)};
    pushing.attackValue = {{300}, {6}};
    const Row& shove = AddRow(pushing);
    Fire(Spot({-1, 0.3f}), shove, {1, 0}, true, 8);
    Steps(25);
    EXPECT_EQ(Flying().size(), 1u) << "the explorer's own target is no target";
    for (int i = 0; i < 100 && target->GetHp() == 30; ++i) Steps(1);
    EXPECT_FLOAT_EQ(target->GetHp(), 22);
    EXPECT_TRUE(target->GetIsKnockBack());
    EXPECT_NEAR(target->GetKnockBackDir().x, 1, 1e-5);
    ASSERT_FALSE(target->m_lBuffList.empty());
    EXPECT_EQ(target->m_lBuffList.back()->m_pBuffData->m_iId, 6);
    EXPECT_FLOAT_EQ(target->m_lBuffList.back()->m_fValue, 30);

    // A monster's missile flies through monsters.
    Fire(Spot({1, 0.3f}), spit, {1, 0}, false);
    Steps(60);
    EXPECT_FLOAT_EQ(target->GetHp(), 22);

    // The explorer's poisoning shot of 160: 2 / 100 x 160 = 3.2 gives 3 a second on the monster.
    AddMonster(932, {.hp = 500});
    Monster* sick = Spawn(run, 932, {2, 2});
    Fire(Spot({-1, 2.3f}), spit, {1, 0}, true, 160);
    for (int i = 0; i < 100 && sick->GetHp() == 500; ++i) Steps(1);
    ASSERT_FLOAT_EQ(sick->GetHp(), 340);
    ASSERT_FALSE(sick->m_lBuffList.empty());
    EXPECT_EQ(sick->m_lBuffList.back()->m_pBuffData->m_iId, 5);
    EXPECT_FLOAT_EQ(sick->m_lBuffList.back()->m_fValue, 3);
    for (int i = 0; i < 120; ++i) Steps(1);
    EXPECT_LE(sick->GetHp(), 337) << "its poison ticks";
}

TEST_F(MissileTest, APassingBombHurtsEveryMonsterInItsCircleAtEachMonsterItTouchesAndFliesOn) {
    ASSERT_NE(Field(), nullptr);
    AddMonster(932, {.hp = 30});
    Monster* first = Spawn(run, 932, {2, 0});
    Monster* beside = Spawn(run, 932, {2, 1});  // out of the flight, inside the circle
    Monster* last = Spawn(run, 932, {5, 0});
    Row bomb = Plain();
    bomb.attackType = {static_cast<int>(MissileManager::AttackType::Pass), static_cast<int>(MissileManager::AttackType::Explore)};
    bomb.attackValue = {{0}, {2}};
    Fire(Spot({0, 0.3f}), AddRow(bomb), {1, 0}, true, 5);
    Steps(60);  // 2 units a second: at the first monster after about 0.8 s
    EXPECT_FLOAT_EQ(first->GetHp(), 25) << "hit once, by the blast";
    EXPECT_FLOAT_EQ(beside->GetHp(), 25);
    EXPECT_FLOAT_EQ(last->GetHp(), 30);
    EXPECT_EQ(Effects(MissileObj::kAreaExplosion), 1);
    Steps(115);
    EXPECT_FLOAT_EQ(first->GetHp(), 25);
    EXPECT_FLOAT_EQ(beside->GetHp(), 25);
    EXPECT_FLOAT_EQ(last->GetHp(), 25);
    EXPECT_EQ(Flying().size(), 1u) << "it passes";
}

TEST_F(MissileTest, RangeBoomerangAndThePauseEndOrHoldAFlight) {
    ASSERT_NE(Field(), nullptr);
    // A range of 1 at 2 units a second: a forced explosion after about half a second.
    Row ranged = Plain();
    ranged.distance = 1;
    const Row& shortRow = AddRow(ranged);
    Fire(Spot({0, 3}), shortRow, {1, 0}, true);
    Steps(20);
    EXPECT_EQ(Flying().size(), 1u);
    Steps(10);
    EXPECT_TRUE(Flying().empty());
    EXPECT_EQ(Effects(MissileObj::kPlainExplosion), 1);

    // No range: on and on; the run's pause holds it where it is.
    Fire(Spot({0, 3}), AddRow(Plain()), {1, 0}, true);
    Steps(100);
    ASSERT_EQ(Flying().size(), 1u);
    MissileObj* endless = Flying().front();
    run->SetUpdate(false);
    Steps(2);
    const float held = engine::Transform::Of(endless->Owner())->Position().x;
    Steps(20);
    EXPECT_FLOAT_EQ(engine::Transform::Of(endless->Owner())->Position().x, held);
    run->SetUpdate(true);
    Steps(10);
    EXPECT_GT(engine::Transform::Of(endless->Owner())->Position().x, held + 0.3f);
    endless->MissileDestory();

    // A boomerang: out 1 unit, 0.3 s still, back to the firer, home without a blast.
    Row back = ranged;
    back.moveType = static_cast<int>(MoveType::Boomerang);
    back.moveValue = 0.3f;
    engine::GameObject* thrower = Spot({0, 3});
    Fire(thrower, AddRow(back), {1, 0}, true);
    MissileObj* boomerang = Flying().front();
    Steps(28);
    EXPECT_EQ(boomerang->boomerangState, 1);
    EXPECT_NEAR(engine::Transform::Of(boomerang->Owner())->Position().x, 1, 0.05f);
    Steps(16);
    EXPECT_EQ(boomerang->boomerangState, 2);
    engine::Transform::Of(thrower)->SetPosition({0.5f, 4, 0});  // it comes back to where the firer is now
    Steps(60);
    EXPECT_TRUE(boomerang->m_isDestory);
    EXPECT_TRUE(Flying().empty());
    EXPECT_EQ(Effects(MissileObj::kPlainExplosion), 0) << "the first blast is over, and no new one";

    // Without a range a boomerang never turns back.
    back.distance = 0;
    Fire(Spot({0, 3}), AddRow(back), {1, 0}, true);
    Steps(150);
    ASSERT_EQ(Flying().size(), 1u);
    EXPECT_EQ(Flying().front()->boomerangState, 0);
}

TEST_F(MissileTest, AGuidedMissileTurnsTowardItsTargetAndGoesStraightOnceItDies) {
    ASSERT_NE(Field(), nullptr);
    AddMonster(933, {.hp = 30});
    Monster* target = Spawn(run, 933, {4, 3});
    Spawn(run, 933, {-6, -6});  // the stage is not cleared by the kill
    Give(Type::MissileMoveType, 3);
    Fire(Spot({0, 0}), AddRow(Plain()), {1, 0}, true, 5, target->Owner());
    MissileObj* guided = Flying().front();
    Steps(10);
    EXPECT_FLOAT_EQ(guided->m_vDir.y, 0) << "not before a quarter second";
    Steps(30);
    EXPECT_GT(guided->m_vDir.y, 0.005f) << "turning toward the target";
    target->SufferHp(1000, false);
    Steps(1);
    EXPECT_EQ(guided->moveType, MoveType::Normal);
    const engine::Vector2 dir = guided->m_vDir;
    Steps(20);
    EXPECT_EQ(guided->m_vDir, dir);
}

TEST_F(MissileTest, AReflectionMissileBouncesOffItsCountOfWallsAndExplodesAtTheNext) {
    ASSERT_NE(Field(), nullptr);
    Block("Untagged", {-2, 3}, {0.2f, 3});
    Block("NextPos", {2, 3}, {0.2f, 3});
    Row bouncing = Plain();
    bouncing.speed = 150;
    bouncing.moveType = static_cast<int>(MoveType::Reflection);
    bouncing.moveValue = 2;
    Fire(Spot({0, 3}), AddRow(bouncing), {1, 0}, true);
    MissileObj* missile = Flying().front();
    Steps(50);  // 3 units a second: at the right wall after about 0.6 s
    EXPECT_EQ(missile->reflectCount, 1);
    EXPECT_NEAR(missile->m_vDir.x, -1, 1e-4);
    EXPECT_TRUE(engine::Transform::Of(missile->Owner())->Position().x < 1.9f);
    Steps(70);
    EXPECT_EQ(missile->reflectCount, 2);
    EXPECT_NEAR(missile->m_vDir.x, 1, 1e-4);
    Steps(35);
    EXPECT_TRUE(missile->m_isDestory) << "the third wall ends it";
    EXPECT_EQ(missile->reflectCount, 2);
    EXPECT_EQ(Effects(MissileObj::kPlainExplosion), 1);

    // Any other kind flies through walls.
    Fire(Spot({0, 3}), AddRow(Plain()), {1, 0}, true);
    Steps(75);
    ASSERT_EQ(Flying().size(), 1u);
    EXPECT_GT(engine::Transform::Of(Flying().front()->Owner())->Position().x, 2.5f);
}

TEST_F(MissileTest, AMonstersShotFliesThroughTheVolleySeamAndHitsTheExplorer) {
    ASSERT_NE(Field(), nullptr);
    explorer->SetHp(explorer->GetMaxHp());
    explorer->m_isInvincible = false;
    AddMonster(934, {.standByAction = Monster::Action::TargetFire, .delay = 5});
    MonsterManager::MonsterData& shooter = MonsterManager::GetInst().m_lMonsterDataList.back();
    shooter.m_iLongAttackMissileId = AddRow(Plain()).id;
    shooter.m_iLongAttackDamage = 4;
    Spawn(run, 934, {0, 2})->m_fAttackTimer = 5;  // ready
    const float hp = explorer->GetHp();
    Steps(2);
    EXPECT_EQ(Flying().size(), 1u);
    Steps(60);
    EXPECT_FLOAT_EQ(explorer->GetHp(), hp - 4);
    EXPECT_TRUE(Flying().empty());
}
