// The run's object pools: batches made when a pool runs dry, the last returned copy handed out
// first, dispose taking the copies on screen too, explosion keys taken back from the copy's name,
// and the emptying that leaves the puddles.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/skeleton/Skeleton.h"
#include "explore/ExplosionObj.h"
#include "explore/ObjPoolManager.h"
#include "support/GameReset.h"
#include "support/TempFolder.h"

namespace {

// These tests drive the pools at two levels. Two of them work on a bare ObjPool whose factory
// counts the copies it makes, and the other two go through the ObjPoolManager singleton, which
// loads by key from JSON files written to a temporary folder. The singleton and the resource root
// outlive a test, so both are reset around it. Copies expected to die are held through weak
// references and read after a frame tick.
class ObjPoolTest : public testing::Test {
protected:
    void SetUp() override {
        ResetGame();
        for (const char* path : {"Obj/Explosion/Explosion_1", "Obj/Explosion/Damage", "Obj/Missile/arrow",
                                 "Obj/Etc/Pollution_liquid"}) {
            const std::filesystem::path file = m_assets / (std::string(path) + ".json");
            // An ofstream does not create missing folders; without this the file would silently
            // not be written.
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file) << R"({"name": ")" << file.stem().string() << R"("})";
        }
        engine::Resources::SetRoot(m_assets.Path());
    }
    void TearDown() override {
        // The root is global and would otherwise keep pointing at this test's folder.
        engine::Resources::SetRoot("assets");
        ResetGame();
    }

    // A pool of plain objects, counting the copies made.
    ObjPool Counting(int batch) {
        // The factory captures the fixture, so a pool made here must not outlive the test.
        return ObjPool(batch, [this] {
            ++m_made;
            engine::GameObject* copy = engine::GameObject::Create("Copy");
            // Copies start inactive, so an active one after PopObject shows that the pop switched
            // it on.
            copy->SetActive(false);
            return copy;
        });
    }

    TempFolder m_assets;
    int m_made = 0;
};

}  // namespace

TEST_F(ObjPoolTest, APoolMakesABatchWhenDryAndHandsOutTheLastReturnedFirst) {
    ObjPool pool = Counting(3);
    engine::GameObject* a = pool.PopObject();
    EXPECT_EQ(m_made, 3);
    EXPECT_TRUE(a->ActiveSelf());
    // Three were made and one is out, which leaves two.
    EXPECT_EQ(pool.FreeCount(), 2);
    engine::GameObject* b = pool.PopObject();
    engine::GameObject* c = pool.PopObject();
    EXPECT_EQ(m_made, 3);
    pool.PopObject();  // dry again: a new batch
    EXPECT_EQ(m_made, 6);
    // Four of the six copies are out; handing out does not lose track of them, which Dispose
    // relies on.
    EXPECT_EQ(pool.HandedOutCount(), 4);

    // The order matters: b goes in first and c last, so c must come out before b.
    pool.PushObject(b);
    pool.PushObject(c);
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_EQ(pool.PopObject(), c);
    EXPECT_EQ(pool.PopObject(), b);
    EXPECT_NE(a, b);
}

TEST_F(ObjPoolTest, DisposeDestroysTheCopiesOnScreenAndTheFreeOnes) {
    ObjPool pool = Counting(1);
    // With a batch of one, the second pop finds the pool dry, so these are two different copies:
    // one stays out, the other is returned.
    const engine::WeakRef<engine::GameObject> shown = pool.PopObject();
    const engine::WeakRef<engine::GameObject> free = pool.PopObject();
    pool.PushObject(free.Get());
    pool.Dispose();
    // The references are read after a full frame, so destruction may be deferred to the frame's
    // end.
    engine::FrameLoop::Tick(0.01f);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(free);
    EXPECT_EQ(pool.FreeCount() + pool.HandedOutCount(), 0);

    // A pool made without a template: nothing to dispose, nothing to pop.
    ObjPool empty;
    empty.Dispose();
    EXPECT_EQ(empty.PopObject(), nullptr);
}

TEST_F(ObjPoolTest, ExplosionsGoBackToThePoolOfTheirNameAndMissilesOfAnEmptiedKeyAreIgnored) {
    ObjPoolManager& pools = ObjPoolManager::GetInst();
    engine::GameObject* first = pools.PopExplosion("Explosion_1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "Explosion_1(Clone)");
    engine::GameObject* second = pools.PopExplosion("Explosion_1");
    EXPECT_NE(first, second);
    // No key is passed: "Explosion_1(Clone)" is cut back to "Explosion_1" to find the pool.
    pools.PushExplosion(first);
    pools.PushExplosion(second);
    EXPECT_EQ(pools.ExplosionPool("Explosion_1")->FreeCount(), 2);
    EXPECT_EQ(pools.PopExplosion("Explosion_1"), second);
    EXPECT_EQ(pools.PopExplosion("Explosion_1"), first);

    engine::GameObject* damage = pools.PopExplosion("Damage");
    pools.PushExplosion(damage);
    EXPECT_EQ(pools.ExplosionPool("Damage")->FreeCount(), 1);
    // Repeated suffixes are stripped too, not just the last one.
    EXPECT_EQ(ObjPoolManager::ExplosionKey("Damage(Clone)(Clone)"), "Damage");

    pools.LoadPollutionLiquidPool(1);
    // Puddle and arrow are both still out when the pools are emptied, so the difference below
    // comes from their kind.
    const engine::WeakRef<engine::GameObject> puddle = pools.PopPollutionLiquid();
    const engine::WeakRef<engine::GameObject> arrow = pools.PopMissile("arrow");
    pools.UnLoadObj_WithOutPollution();
    engine::FrameLoop::Tick(0.01f);
    EXPECT_TRUE(puddle);
    EXPECT_FALSE(arrow);
    // The key itself is gone, not merely its copies.
    EXPECT_EQ(pools.MissilePool("arrow"), nullptr);
    engine::GameObject* stray = engine::GameObject::Create("arrow(Clone)");
    pools.PushMissile("arrow", stray);  // no pool: left where it is
    EXPECT_TRUE(stray->ActiveSelf());
    EXPECT_NE(pools.PopMissile("arrow"), nullptr);  // a new pool of the same key

    pools.UnLoadObj();
    engine::FrameLoop::Tick(0.01f);
    EXPECT_FALSE(puddle);
}

TEST_F(ObjPoolTest, AnExplosionGoesBackAfterItsDeadAnimationUnlessThePoolsWereEmptied) {
    std::string error;
    const auto data = engine::SkeletonData::Parse(R"({"size": [1, 1], "animations": [{"name": "dead", "duration": 0.3}]})",
                                                  "test", &error);
    ASSERT_NE(data, nullptr) << error;
    ObjPoolManager& pools = ObjPoolManager::GetInst();
    // A reused copy keeps its components, so they are added on the first pop alone, while Init
    // runs on each pop to restart the animation.
    const auto pop = [&] {
        engine::GameObject* copy = pools.PopExplosion("Explosion_1");
        if (!copy->GetComponent<ExplosionObj>()) {
            copy->AddComponent<engine::Skeleton>()->SetData(data);
            copy->AddComponent<ExplosionObj>();
        }
        copy->GetComponent<ExplosionObj>()->Init();
        return engine::WeakRef<engine::GameObject>(copy);
    };
    const auto first = pop();
    EXPECT_EQ(first->GetComponent<engine::Skeleton>()->Animation(0), "dead");
    // Twelve frames are 0.2 s, short of the 0.3 s animation; the next twelve reach 0.4 s and pass
    // its end.
    for (int i = 0; i < 12; ++i) engine::FrameLoop::Tick(1.0f / 60);
    EXPECT_TRUE(first->ActiveSelf());
    for (int i = 0; i < 12; ++i) engine::FrameLoop::Tick(1.0f / 60);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(pools.ExplosionPool("Explosion_1")->FreeCount(), 1);

    const auto second = pop();
    EXPECT_EQ(second.Get(), first.Get());
    // Emptied in mid-animation. The 0.5 s that follow cover the moment of the return, which must
    // neither touch the dead copy nor bring the pool back.
    pools.UnLoadObj();
    for (int i = 0; i < 30; ++i) engine::FrameLoop::Tick(1.0f / 60);
    EXPECT_FALSE(second);
    EXPECT_EQ(pools.ExplosionPool("Explosion_1"), nullptr);
}
