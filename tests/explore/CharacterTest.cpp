// The explorer in a run: the order in which a hit is resolved, stun and invincibility, the HP kept
// in the citizen record, RP spilling into HP, death with the ad-revival offer and the revival by
// buffs, and its movement at the physics step.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>

#include "data/LanguageManager.h"
#include "engine/core/Config.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "explore/Character.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tilemap/TileSet.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/TilemapGroup.h"
#include "explore/JoyStick.h"
#include "explore/MapCreator.h"
#include "explore/MapLayers.h"
#include "explore/PollutionObj.h"
#include "explore/TrapObj.h"
#include "platform/ServiceKeys.h"
#include "platform/Services.h"
#include "shell/AdManager.h"
#include "model/StageManager.h"
#include "explore/ExplorerFixture.h"

namespace {

using Type = BuffManager::Type;
using State = UnitBase::UnitState;
using Message = PlayScene_Controller::ShowUpMessageType;

using CharacterTest = ExplorerFixture;

// Each row leaves the later defences switched on, so the result shows which one came first: with
// both shields and a high avoid value, the damage shield wins and there is neither a text nor
// invincibility.
TEST_F(CharacterTest, AHitIsResolvedByShieldsThenMissThenDamage) {
    struct Case {
        const char* name;
        bool damageShield, attackShield;
        int avoid;
        bool isAction, isAvoid;
        float hp;  // after a hit of 5 on 20
        // The result does not mean that HP was lost: a tick takes 5 points and still gives false.
        // It is true in the cases where an action hit does its damage, which are also the ones
        // that stun.
        bool result, invincible, stunned;
        std::vector<std::string> texts;
    } cases[] = {
        {"damage shield", true, true, 99, true, true, 20, false, false, false, {}},
        {"attack shield", false, true, 99, true, true, 20, false, true, false, {"BATTLE_SHIELD"}},
        {"attack shield spares no poison", false, true, 0, false, false, 15, false, false, false, {}},
        {"miss", false, false, 99, true, true, 20, false, true, false, {"BATTLE_MISS"}},
        {"no miss without isAvoid", false, false, 99, true, false, 15, true, false, true, {"HP -5"}},
        {"plain hit", false, false, 0, true, true, 15, true, false, true, {"HP -5"}},
        {"tick", false, false, 0, false, false, 15, false, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        if (c.damageShield) Give(Type::DamageShield, 0);
        if (c.attackShield) Give(Type::AttackShield, 0);
        // Written straight into the field after the buffs are given, so the case's value is the
        // one in force whatever the citizen's own avoid value is.
        explorer->m_iAvoid = c.avoid;
        EXPECT_EQ(explorer->SufferHp(5, c.isAction, c.isAvoid), c.result);
        EXPECT_EQ(explorer->GetHp(), c.hp);
        EXPECT_EQ(explorer->m_isInvincible, c.invincible);
        EXPECT_EQ(explorer->GetUnitState() == State::Stun, c.stunned);
        std::vector<std::string> shown;  // the marks' keys as their texts
        // rfind with position 0 is a prefix test. Keys are turned into the loaded language's text
        // and "HP -5" stays as it is, so the table does not depend on the language.
        for (const std::string& t : c.texts) shown.push_back(t.rfind("BATTLE_", 0) == 0 ? LanguageManager::GetInst().GetText(t) : t);
        EXPECT_EQ(Texts(), shown);
    }
}

TEST_F(CharacterTest, ACountedAttackShieldEndsWithItsLastUse) {
    Give(Type::AttackShield, 0, 3, 1);
    EXPECT_FALSE(explorer->SufferHp(5, true, true));
    // The last use only marks the shield as ended; the list drops it at this update.
    engine::FrameLoop::Tick(0.016f);  // the run steps the buffs
    EXPECT_TRUE(explorer->m_lBuffList.empty());
    EXPECT_EQ(explorer->GetHp(), 20);
}

TEST_F(CharacterTest, AHitStunsForAMomentThenGivesASecondOfInvincibility) {
    ASSERT_TRUE(explorer->SufferHp(5, true, true));
    EXPECT_EQ(explorer->GetUnitState(), State::Stun);
    EXPECT_FALSE(explorer->m_isInvincible);
    // Invincibility starts when the stun ends, not with the hit. Measured from the hit, the stun
    // is over at 0.35 seconds, the invincibility still holds at 1.25 and is gone at 1.45.
    Seconds(0.35f);
    EXPECT_EQ(explorer->GetUnitState(), State::Normal);
    EXPECT_TRUE(explorer->m_isInvincible);
    Seconds(0.9f);
    EXPECT_TRUE(explorer->m_isInvincible);
    Seconds(0.2f);
    EXPECT_FALSE(explorer->m_isInvincible);
    EXPECT_EQ(explorer->GetNowSkeleton()->Alpha(), 1) << "the blink ends lit";

    // A miss gives 2 s at once; a new one restarts the count.
    explorer->m_iAvoid = 99;
    explorer->SufferHp(5, true, true);
    Seconds(1.5f);
    // The second miss comes 1.5 seconds into the first one's two. Three seconds after the first,
    // the explorer is still invincible, which a count that was not restarted could not give; 2.1
    // seconds after the second, it is over.
    explorer->SufferHp(5, true, true);
    Seconds(1.5f);
    EXPECT_TRUE(explorer->m_isInvincible);
    Seconds(0.6f);
    EXPECT_FALSE(explorer->m_isInvincible);
}

TEST_F(CharacterTest, TheRecordKeepsWholeHpAndOneForAnyHpLeft) {
    const auto& own = explorer->m_pCharacterOwn;
    // The record holds whole numbers: 7.9 is cut to 7, but 0.4 becomes 1 and not 0, because a
    // living explorer must not be stored with the HP of a dead one.
    for (const auto& [hp, kept] : std::vector<std::pair<float, int>>{{7.9f, 7}, {0.4f, 1}, {1, 1}}) {
        explorer->SetHp(hp);
        EXPECT_EQ(own->m_iHp, kept) << hp;
        EXPECT_NE(explorer->GetUnitState(), State::Dead);
    }
    explorer->SetHp(explorer->GetMaxHp() + 50);
    EXPECT_EQ(explorer->GetHp(), explorer->GetMaxHp());
}

TEST_F(CharacterTest, EachStateHasItsTintAndTheDamageShieldOutranksThem) {
    engine::Skeleton* figure = explorer->GetNowSkeleton();
    const struct {
        bool shield;
        State state;
        engine::ColorF color;
    } cases[] = {
        {false, State::Stun, {1, 0.2f, 0, 0.8f}},        {false, State::Dig, {1, 0.2f, 0, 1}},
        {false, State::Normal, {1, 1, 1, 1}},            {true, State::Stun, {0.713f, 0.956f, 1, 1}},
        {true, State::Dead, {0.713f, 0.956f, 1, 1}},     {false, State::Etc, {1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        // The flag is set by hand, without a buff, and before the state, because the tint is
        // worked out when the state is set. The other way round the figure would keep the colour
        // of the case before.
        explorer->m_isDamageShield = c.shield;
        explorer->SetUnitState(c.state);
        const engine::ColorF got = figure->GetColor();
        EXPECT_NEAR(got.r, c.color.r, 1e-4f) << static_cast<int>(c.state) << c.shield;
        EXPECT_NEAR(got.g, c.color.g, 1e-4f) << static_cast<int>(c.state) << c.shield;
        EXPECT_NEAR(got.b, c.color.b, 1e-4f) << static_cast<int>(c.state) << c.shield;
        EXPECT_NEAR(got.a, c.color.a, 1e-4f) << static_cast<int>(c.state) << c.shield;
    }
}

// From 4 RP, a drain of 10 uses up the 4 and takes the other 6 from HP, 20 to 14. With RP at 0 the
// next 3 go to HP in full, leaving 11.
TEST_F(CharacterTest, RpDamageSpillsIntoHp) {
    explorer->SetRp(4);
    explorer->SufferRp(10);
    EXPECT_EQ(explorer->GetRp(), 0);
    EXPECT_EQ(explorer->GetHp(), 14);
    explorer->SufferRp(3);
    EXPECT_EQ(explorer->GetHp(), 11);
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(explorer->GetUnitState(), State::Normal) << "no stun from the drain";

    Give(Type::DamageShield, 0);
    // RP is already 0, so without the shield the whole 30 would fall on the 11 HP left and kill.
    explorer->SufferRp(30);
    EXPECT_EQ(explorer->GetHp(), 11);
}

TEST_F(CharacterTest, AFatalHitKillsWithoutStunAndStopsTheRun) {
    explorer->SetHp(3);
    EXPECT_TRUE(explorer->SufferHp(5, true, true));
    EXPECT_EQ(explorer->GetHp(), 0);
    EXPECT_EQ(explorer->m_pCharacterOwn->m_iHp, 0);
    EXPECT_EQ(explorer->GetUnitState(), State::Dead);
    // The text shows the hit's full 5, not the 3 points that were left to lose.
    EXPECT_EQ(Texts(), std::vector<std::string>{"HP -5"});
    EXPECT_FALSE(run->IsStart());
    EXPECT_FALSE(explorer->coll_Target->Enabled());
    EXPECT_FALSE(run->m_isAdRevival) << "no ad is loaded here";
}

// Both limits are inclusive on the offering side: a timer of exactly 30 and a roll equal to the
// rate of 50 still give the offer, while 29.9 or 51 refuse it. While map 4 is locked the timer
// does not count, but without a loaded ad there is no offer even with the best roll.
TEST_F(CharacterTest, TheAdRevivalIsOfferedOnlyAfterTheFirstHalfMinuteOnceMap4IsOpen) {
    struct Case {
        bool locked;
        float timer;
        int roll;
        bool ready, offered;
    } cases[] = {
        {true, 0, 50, true, true},     {false, 29.9f, 1, true, false}, {false, 30, 50, true, true},
        {false, 30, 51, true, false},  {true, 0, 1, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Character::AdRevivalOffered(c.locked, c.timer, c.roll, 50, c.ready), c.offered)
            << c.locked << " " << c.timer << " " << c.roll << " " << c.ready;
    }
}

TEST_F(CharacterTest, ADeathRollsTheAdRevivalOfferOnceAnAdIsReady) {
    // The keys have to be in the configuration before Init reads them. The few pumped frames then
    // give the ad time to load, and the assertion below keeps a missing ad from passing for a
    // refused roll.
    engine::Config::Set(platform::ServiceKeys::kAdSdkKey, "sdk-key");
    engine::Config::Set(platform::ServiceKeys::kInterstitialAdUnit, "interstitial");
    engine::Config::Set(platform::ServiceKeys::kRewardedAdUnit, "rewarded");
    AdManager::Instance()->Init();
    for (int i = 0; i < 3; ++i) {
        engine::FrameLoop::Tick(0.05f);
        platform::Services::Pump(0.05f);
    }
    ASSERT_TRUE(AdManager::Instance()->isReady());
    auto& maps = MapManager::GetInst().m_lMapDataList;
    auto map4 = std::make_shared<MapManager::MapData>();
    map4->m_iId = Character::kAdRevivalMap;
    map4->m_isLock = false;
    // The list shares this object with the test, so changing its lock further down takes effect
    // without replacing the entry.
    maps.push_back(map4);

    // The seed is set last, directly before the hit. Anything random drawn by Fresh after seeding
    // would shift the sequence, and the offer would no longer get the number that the test
    // predicts.
    const auto die = [&](std::uint32_t seed, float timer) {
        Fresh();
        run->m_fGameTimer = timer;
        engine::Random::Seed(seed);
        explorer->SufferHp(1000, true, false);  // no miss roll: the offer's roll is the first
        return run->m_isAdRevival;
    };
    int offered = 0;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::Seed(seed);
        // The same seed gives the same first number, so this draw foretells the one made at the
        // death. `die` seeds again, so drawing here does not use it up.
        const bool rolled = engine::Random::Range(1, 100) <= 50;  // "AD_REVIVAL_RATE" of the bundle
        EXPECT_EQ(die(seed, 30), rolled) << seed;
        EXPECT_FALSE(die(seed, 29)) << "the first half minute once map 4 is open";
        offered += rolled;
    }
    // At least one seed offers and at least one refuses; otherwise the comparison in the loop
    // could pass with a constant answer.
    EXPECT_GT(offered, 0);
    EXPECT_LT(offered, 20);
    map4->m_isLock = true;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::Seed(seed);
        const bool rolled = engine::Random::Range(1, 100) <= 50;
        EXPECT_EQ(die(seed, 0), rolled) << "map 4 locked: from the start";
    }
}

TEST_F(CharacterTest, RevivalBuffsBringTheExplorerBack) {
    // Each buff gives back half of the citizen's maximum; without the HP one, HP is 0.1.
    struct Case {
        bool hpBuff, rpBuff;
    } cases[] = {{true, true}, {false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hpBuff);
        Fresh();
        if (c.hpBuff) Give(Type::HpRevival, 50, 3, 1);
        if (c.rpBuff) Give(Type::RpRevival, 50, 3, 1);
        // RP is emptied first, so the half found after the revival can only come from the buff.
        explorer->SetRp(0);
        explorer->SufferHp(100, true, true);
        ASSERT_EQ(explorer->GetUnitState(), State::Dead);
        Seconds(2.3f);  // the "dead" animation and a second
        EXPECT_EQ(explorer->GetUnitState(), State::Etc) << "reviving";
        EXPECT_NEAR(explorer->GetHp(), c.hpBuff ? explorer->GetMaxHp() / 2 : 0.1f, 1e-3f);
        EXPECT_NEAR(explorer->GetRp(), explorer->GetMaxRp() / 2, 1e-3f);
        // With the RP buff alone the explorer returns with 0.1 HP. The record must still say at
        // least 1, by the same rounding up that keeps a living citizen from being stored as dead.
        EXPECT_GE(explorer->m_pCharacterOwn->m_iHp, 1);
        EXPECT_TRUE(explorer->m_lBuffList.empty()) << "each used its one count";
        // The points are back before this animation, but the state is still Etc. Once it has
        // played, the run is going again and the explorer is invincible, so it is not hit the
        // moment it can move.
        Seconds(1.6f);  // the "revival" animation
        EXPECT_TRUE(run->IsStart());
        EXPECT_TRUE(explorer->m_isInvincible);
        EXPECT_EQ(explorer->GetUnitState(), State::Normal);
    }
}

TEST_F(CharacterTest, TheSpeedFollowsItsBuffs) {
    explorer->SetNowSpeed(10);
    EXPECT_EQ(explorer->GetNowSpeed(), 10);
    // The percentages are summed before they are applied: 10 x (100 + 50 - 20) / 100 = 13. Applied
    // one after the other they would give 12.
    Give(Type::SpeedUp, 50);
    Buff* down = Give(Type::SpeedDown, 20);
    EXPECT_FLOAT_EQ(explorer->GetNowSpeed(), 13);
    // Clearing the list frees the buffs it owned, so `down` is assigned anew before it is used
    // again.
    explorer->m_lBuffList.clear();
    down = Give(Type::SpeedDown, 150);
    // A slowdown beyond 100 percent turns the speed negative: 10 x (100 - 150) / 100 = -5.
    EXPECT_FLOAT_EQ(explorer->GetNowSpeed(), -5) << "not floored";
    (void)down;
}

TEST_F(CharacterTest, ThePhysicsStepSetsVelocityFromTheJoystickAndTheTile) {
    JoyStick* stick = run->m_pJoyStick.Get();
    ASSERT_NE(stick, nullptr);
    const float step = engine::Time::FixedDeltaTime();
    const float speed = explorer->GetMoveSpeed();
    ASSERT_GT(speed, 0);
    // The velocity is direction times speed times the fixed step, and a force tile adds 100 times
    // the step on its own axis. The tile pushes even with the stick at rest, and a stunned
    // explorer stands still whatever the stick says.
    struct Case {
        engine::Vector2 joy;
        Character::TileState tile;
        bool stunned, reversed;
        engine::Vector2 velocity;
    } cases[] = {
        {{0.6f, 0.8f}, Character::TileState::Normal, false, false, {0.6f * speed * step, 0.8f * speed * step}},
        {{0, 0}, Character::TileState::AddForceRight, false, false, {100 * step, 0}},
        {{1, 0}, Character::TileState::AddForceDown, false, false, {speed * step, -100 * step}},
        {{1, 0}, Character::TileState::Normal, true, false, {0, 0}},
        {{1, 0}, Character::TileState::Normal, false, true, {-speed * step, 0}},
    };
    for (const Case& c : cases) {
        explorer->m_lBuffList.clear();
        if (c.reversed) Give(Type::ControllReverse, 0);
        explorer->SetUnitState(c.stunned ? State::Stun : State::Normal);
        explorer->Steer(c.joy);
        explorer->SetTileState(c.tile);
        // Move is called directly after the tile state is set by hand. A full unit update in
        // between would read the tile under the explorer and overwrite that state.
        explorer->Move(explorer->GetMoveDir());
        const engine::Vector2 v = explorer->GetRigidbody()->Velocity();
        EXPECT_NEAR(v.x, c.velocity.x, 1e-5f) << static_cast<int>(c.tile) << c.stunned << c.reversed;
        EXPECT_NEAR(v.y, c.velocity.y, 1e-5f) << static_cast<int>(c.tile) << c.stunned << c.reversed;
    }

    // Through the run's own step: the stick's direction moves the explorer.
    explorer->m_lBuffList.clear();
    explorer->SetUnitState(State::Normal);
    stick->Dir = {1, 0};
    const float x0 = engine::Transform::Of(explorer->Owner())->Position().x;
    // One frame of exactly the fixed step lets the physics step run, so the stick, the steering
    // and the body are tested together.
    engine::FrameLoop::Tick(step);
    EXPECT_NEAR(explorer->GetRigidbody()->Velocity().x, speed * step, 1e-5f);
    EXPECT_GT(engine::Transform::Of(explorer->Owner())->Position().x, x0);
    EXPECT_EQ(explorer->GetNowSkeleton()->Animation(0), "run");
    explorer->SetMoveLock(true);
    stick->Dir = {0, 1};
    engine::FrameLoop::Tick(step);
    EXPECT_EQ(explorer->GetMoveDir().y, 0) << "a locked explorer is not steered";
}

// The tile drawn under the explorer gives its kind: the layers reach two cells beyond the stage,
// so a Safe tile stops the drain where it is drawn and only there.
TEST_F(CharacterTest, TheTileDrawnUnderTheExplorerGivesItsKindAndOnlyThere) {
    PlayScene_Controller::Stage& stage = *run->GetNowStage();
    const MapCreator* generator = stage.Generator();
    ASSERT_NE(generator, nullptr);
    engine::GameObject* map = stage.m_pMap.Get();
    engine::Tilemap* floor = map->GetComponent<engine::TilemapGroup>()->Layer(0);
    ASSERT_NE(floor, nullptr);
    auto tiles = std::make_shared<engine::TileSet>();
    engine::TileSet::Tile plain, safe, right;
    // Tile ids and types differ on purpose: id 2 carries type 1 and id 3 carries type 4, so code
    // that took the id for the type would give the wrong state.
    safe.params["Type"] = 1;
    right.params["Type"] = 4;
    tiles->Set(1, plain);
    tiles->Set(2, safe);
    tiles->Set(3, right);
    floor->SetTileSet(tiles);
    const StageManager::StageData* row = StageManager::GetInst().GetStageById(stage.m_iId);
    // A stage without drain damage would make every "no drain" check below pass for nothing.
    ASSERT_TRUE(row && row->m_fSufferDamage > 0);

    // The explorer's stage cell as the population reads it, and the layer's cell drawn there.
    const engine::Vector2 cell = generator->CellSize();
    const auto stageCell = [&] {
        const engine::Vector3 at = engine::Transform::ToLocal(map, engine::Transform::Of(explorer->Owner())->Position());
        // Rounding down, not cutting off, keeps positions left of or below the origin in the right
        // cell: -0.2 belongs to cell -1, and a plain cast would give 0.
        return std::pair{static_cast<int>(std::floor(at.x / cell.x)), static_cast<int>(std::floor(at.y / cell.y))};
    };
    const auto [x, y] = stageCell();
    // The layer's grid starts kMargin cells before the stage. With a margin of 2, stage cell (3,
    // 4) is grid cell (5, 6). The two world positions compared below confirm the shift before
    // anything is built on it.
    const int gx = x + MapLayers::kMargin, gy = y + MapLayers::kMargin;
    const engine::Vector2 centre = floor->CellCenter(gx, gy);
    const engine::Vector3 drawn = engine::Transform::ToWorld(floor->Owner(), {centre.x, centre.y, 0});
    const engine::Vector3 placed = engine::Transform::ToWorld(map, {cell.x * (x + 0.5f), cell.y * (y + 0.5f), 0});
    ASSERT_NEAR(drawn.x, placed.x, 1e-4f);
    ASSERT_NEAR(drawn.y, placed.y, 1e-4f);

    // The unit update comes first because it reads the tile under the explorer. RP is then set
    // back to 10 and the timer put just past the interval, so a single ShieldDrain call either
    // takes RP or is held back by the tile.
    const auto drains = [&] {
        explorer->UnitUpdate();
        explorer->SetRp(10);
        run->m_fShieldTimer = row->m_fSufferDamageTime + 0.01f;
        run->ShieldDrain();
        return explorer->GetRp() < 10;
    };
    const std::pair<std::uint32_t, Character::TileState> cases[] = {{2, Character::TileState::Safe},
                                                                    {3, Character::TileState::AddForceRight},
                                                                    {1, Character::TileState::Normal},
                                                                    {engine::Tilemap::kEmpty, Character::TileState::Normal}};
    for (const auto& [tile, state] : cases) {
        floor->Set(gx, gy, tile);
        explorer->UnitUpdate();
        EXPECT_EQ(explorer->GetTileState(), state) << tile;
        // The generator is asked with the stage cell and the layer was written with the grid cell;
        // both must name the same tile.
        EXPECT_EQ(generator->Tile(0, x, y), tile) << "the generator's stage cell";
    }
    floor->Set(gx, gy, 2);
    EXPECT_FALSE(drains()) << "on the Safe tile";
    // The stage-cell index read as a grid index is drawn two cells left and two below.
    floor->Set(gx, gy, 1);
    // This grid cell has the explorer's stage index but lies the margin away from it, so an index
    // used without the shift would find the Safe tile here and stop the drain.
    floor->Set(x, y, 2);
    EXPECT_TRUE(drains()) << "beside the Safe tile";
    engine::Transform* at = engine::Transform::Of(explorer->Owner());
    // Moves the explorer by the margin onto the tile set above, which shows that the tile works
    // where it is drawn.
    at->SetPosition(at->Position() - engine::Vector3{MapLayers::kMargin * cell.x, MapLayers::kMargin * cell.y, 0});
    EXPECT_EQ(stageCell(), std::pair(x - MapLayers::kMargin, y - MapLayers::kMargin));
    EXPECT_FALSE(drains()) << "moved onto it";
    EXPECT_EQ(explorer->GetTileState(), Character::TileState::Safe);
}

TEST_F(CharacterTest, TrapsAndPuddlesHitOnlyAnExplorerThatCanBeHurt) {
    // The collider is handed to the trigger callbacks by hand, so no overlap and no physics step
    // is needed and each case tests the conditions alone.
    engine::Collider2D& body = *explorer->GetComponent<engine::CapsuleCollider2D>();
    auto* trap = engine::GameObject::Create("Trap")->AddComponent<TrapObj>();
    trap->m_iDamage = 3;
    engine::GameObject* puddleObject = engine::GameObject::Create("Puddle");
    auto* sprite = puddleObject->AddComponent<engine::SpriteRenderer>();
    auto* puddle = puddleObject->AddComponent<PollutionObj>();
    puddle->m_iAttackPower = 4;
    // The two differ: the trap's 3 damage reaches an invincible explorer before the run has
    // started but spares a digging one. The puddle's 4 reach a digging explorer, but need a
    // started run, no invincibility, no stun and a puddle that is not fading.
    struct Case {
        const char* name;
        bool isTrap;
        State state;
        bool invincible, started;
        float alpha, hp;
    } cases[] = {
        {"trap", true, State::Normal, true, false, 1, 17},
        {"trap on a digging explorer", true, State::Dig, false, true, 1, 20},
        {"puddle", false, State::Dig, false, true, 1, 16},
        {"puddle while invincible", false, State::Normal, true, true, 1, 20},
        {"puddle before the run starts", false, State::Normal, false, false, 1, 20},
        {"fading puddle", false, State::Normal, false, true, 0.4f, 20},
        {"stunned", false, State::Stun, false, true, 1, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // HP, state, invincibility and the run's start are all set again for each case, because a
        // hit changes some of them and would decide the next one.
        explorer->SetHp(20);
        explorer->SetUnitState(c.state);
        explorer->m_isInvincible = c.invincible;
        run->SetStart(c.started);
        sprite->SetAlpha(c.alpha);
        if (c.isTrap) {
            trap->OnTriggerEnter2D(body);
        } else {
            puddle->OnTriggerEnter2D(body);
        }
        EXPECT_EQ(explorer->GetHp(), c.hp);
    }
}

TEST_F(CharacterTest, ALowHpTriggerAddsItsBuffOnce) {
    const BuffManager::buffData* added = BuffManager::GetInst().GetBuffData(1);
    ASSERT_NE(added, nullptr);
    Buff* trigger = Give(Type::HpLessAddBuff, 1, 3, 1);
    // The threshold is written after the buff was given and still counts, because the buff points
    // at this row.
    rows.back().m_iConditionValue = 30;
    explorer->SetHp(explorer->GetMaxHp() / 2);
    EXPECT_EQ(explorer->m_lBuffList.size(), 1u) << "above 30 %";
    EXPECT_FALSE(trigger->m_isLock);
    // A quarter is below the 30 percent that half was above. SetHp updates the buffs itself, so
    // within this one call the trigger adds the buff with id 1, uses its single count and leaves
    // the list. `trigger` is not read after this.
    explorer->SetHp(explorer->GetMaxHp() / 4);
    ASSERT_EQ(explorer->m_lBuffList.size(), 1u) << "the trigger used its one count";
    EXPECT_EQ(explorer->m_lBuffList.front()->m_pBuffData, added);
}

TEST_F(CharacterTest, PickupsReachTheRun) {
    explorer->GetItem(5, 1);
    explorer->GetItem(5, 2);
    explorer->GetGold(30);
    explorer->GetRuby(2);
    engine::GameObject* citizen = engine::GameObject::Create("Citizen");
    explorer->GetCitizen(citizen);
    // The amounts of one item id are added up, 1 + 2 = 3, under a single entry.
    EXPECT_EQ(run->GetItemList(), (std::map<std::int32_t, std::int32_t>{{5, 3}}));
    EXPECT_EQ(run->m_iGetGold, 30);
    EXPECT_EQ(run->m_iGetRuby, 2);
    ASSERT_EQ(run->m_lGetCharacterList.size(), 1u);
    EXPECT_EQ(run->m_lGetCharacterList.front().Get(), citizen);
}

TEST_F(CharacterTest, TheWalkOutReachesTheExitAndEndsTheRun) {
    float x = 0, y = 0;
    run->GetNowStage()->GetEndPos(x, y);
    // The door has opened (its box turns into a trigger), so it does not stop the walk.
    engine::GameObject* door = run->GetNowStage()->Generator()->m_pEndTile.Get();
    ASSERT_NE(door, nullptr);
    for (engine::Collider2D* box : door->GetComponentsInChildren<engine::Collider2D>()) box->SetTrigger(true);
    run->SetStart(false);
    explorer->MoveEnd(true);
    EXPECT_EQ(explorer->GetUnitState(), State::Etc);
    // The run's fixed update is off during the walk and on again at its end, so steering does not
    // work against the movement to the door.
    EXPECT_FALSE(run->m_isFixedUpdate);
    const engine::Vector3 from = engine::Transform::Of(explorer->Owner())->Position();
    // Half a second for each unit of distance, plus a little to spare: an exit 4 units away gives
    // 2.1 seconds.
    Seconds(std::hypot(x - from.x, y - from.y) * 0.5f + 0.1f);
    const engine::Vector3 at = engine::Transform::Of(explorer->Owner())->Position();
    EXPECT_NEAR(at.x, x, 1e-3f);
    EXPECT_NEAR(at.y, y, 1e-3f);
    // The depth follows the height at a tenth of it, so it has to be carried along during the
    // walk.
    EXPECT_NEAR(at.z, y * 0.1f, 1e-3f);
    EXPECT_EQ(explorer->GetUnitState(), State::Normal);
    EXPECT_TRUE(run->m_isFixedUpdate);
}

// The head turns against the slope of the walk, limited to 20 upward and 10 downward. Facing
// right, 355 is 5 below level and gives 5, and 45 is cut to -20. Facing left, level is 180, so 170
// gives -10 and 250, 70 below, is cut to 10.
TEST(CharacterRules, TheHeadTiltsTowardTheWalk) {
    using D = UnitBase::Direction;
    const struct {
        D facing;
        float angle, head;
    } cases[] = {{D::Right, 355, 5}, {D::Right, 200, 10}, {D::Right, 10, -10}, {D::Right, 45, -20},
                 {D::Left, 170, -10}, {D::Left, 185, 5},   {D::Left, 90, -20},   {D::Left, 250, 10}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Character::HeadAngle(c.facing, c.angle), c.head) << c.angle;
}

TEST(CharacterRules, TileTypesGiveTheTileState) {
    using T = Character::TileState;
    // No type at all and a number outside 1 to 5 both count as plain ground, so an unknown tile
    // neither pushes nor shelters the explorer.
    EXPECT_EQ(Character::TileOf(std::nullopt), T::Normal);
    const std::pair<int, T> cases[] = {{0, T::Normal}, {1, T::Safe},          {2, T::AddForceDown},
                                       {3, T::AddForceUp}, {4, T::AddForceRight}, {5, T::AddForceLeft}, {6, T::Normal}};
    for (const auto& [type, state] : cases) EXPECT_EQ(Character::TileOf(type), state) << type;
}

}  // namespace
