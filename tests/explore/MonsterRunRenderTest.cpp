// A run on the sample map drawn headless: a ring of tracing monsters closes in on the explorer on
// a generated stage while the explorer's hits kill half of them. Writes <build>/monster_run.png
// (the chase with the dead falling) and <build>/monster_run_after.png (the dead gone).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "explore/MapLayers.h"
#include "explore/PopulatedRunFixture.h"

namespace {

// Keeps the run in a member so that the two helpers read the run the test is on; a test must
// assign run before it calls either of them.
class MonsterRunRender : public PopulatedRunFixture {
protected:
    void Draw(const std::string& file) { DrawRun(*run, file); }
    // Straight-line distance from the explorer in the x-y plane, averaged. The list must not be
    // empty, since the sum is divided by its size; the first test ensures this by asking for at
    // least 10 ring points, which gives at least 5 chasers.
    float MeanDistance(const std::vector<Monster*>& monsters) const {
        const engine::Vector2 e = Pos(run->m_pChar.Get());
        float sum = 0;
        for (const Monster* m : monsters) sum += std::hypot(Pos(m).x - e.x, Pos(m).y - e.y);
        return sum / static_cast<float>(monsters.size());
    }
    PlayScene_Controller* run = nullptr;
};

}  // namespace

TEST_F(MonsterRunRender, MonstersChaseTheExplorerAndTheKilledOnesFallAndVanish) {
    // Detection reaches half of range, so 15 units here, well past the ring at 5. Damage 0 keeps
    // the crowd from killing the explorer while it closes in, and hp 10 lets a single hit of 10
    // kill.
    AddMonster(920, {.standBy = Monster::StandByMove::FreeMove, .range = 30, .stop = 60, .after = Monster::DetectionAfterMove::Trace,
                     .speed = 60, .hp = 10, .damage = 0});
    run = RunSeeded(12);
    ASSERT_NE(run, nullptr);
    PlayScene_Controller::Stage& stage = *run->GetNowStage();
    // The explorer on an open spot of the stage, a ring of monsters 5 units around it.
    const auto figure = ResourcesManager::GetInst().GetMonsterResources("rat");
    engine::Vector3 centre;
    std::vector<engine::Vector2> ring;
    // FindSpot may give a spot too close to walls, so up to 50 spots are tried until 10 of the 12
    // ring points are usable. The ring is emptied on each try, so its points belong to the latest
    // centre.
    for (int tries = 0; tries < 50 && ring.size() < 10; ++tries) {
        ASSERT_TRUE(run->FindSpot(stage, *figure->Root(), PlayScene_Controller::Footprint::Capsule, centre));
        ring.clear();
        for (int i = 0; i < 12; ++i) {
            // Twelve points, 30 degrees apart: i = 3 gives pi/2, the point straight above the
            // centre.
            const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 6;
            const engine::Vector2 p{centre.x + 5 * std::cos(a), centre.y + 5 * std::sin(a)};
            const auto walls = engine::Physics2D::Raycast({centre.x, centre.y}, p);
            // A point counts when nothing lies on the line from the centre, so that the monster
            // there can see the explorer, and when a circle of radius 0.5 around it is free for
            // its body.
            if (walls.empty() && engine::Physics2D::OverlapCircle(p, 0.5f).empty()) ring.push_back(p);
        }
    }
    ASSERT_GE(ring.size(), 10u);
    MoveExplorer(run, {centre.x, centre.y});
    Steps(2);
    run->StartInvincible(0);
    Steps(1);
    std::vector<Monster*> chasers, killed;
    // Odd ring places are to be killed and even ones chase, so both groups are spread around the
    // explorer: 10 points give 5 and 5, 11 give 6 chasers and 5 killed.
    for (std::size_t i = 0; i < ring.size(); ++i) (i % 2 ? killed : chasers).push_back(Spawn(run, 920, ring[i]));
    run->SetStart(true);
    // Measured before any step runs with the clock started, so the whole approach counts.
    const float before = MeanDistance(chasers);
    Steps(60);
    for (Monster* m : killed) m->SufferHp(10, false);
    Steps(15);
    // Speed 60 is 60 * 0.02 = 1.2 units per second. The 75 steps since the start last 1.5 s,
    // enough for about 1.8 units on a free path; asking for 0.8 leaves room for detection and for
    // bodies in the way.
    EXPECT_LT(MeanDistance(chasers), before - 0.8f) << "the chasers close in";
    for (const Monster* m : chasers) EXPECT_EQ(m->GetMonsterState(), Monster::MonsterState::Detect);
    for (const Monster* m : killed) {
        EXPECT_EQ(m->GetUnitState(), UnitBase::UnitState::Dead);
        EXPECT_EQ(m->GetNowSkeleton()->Animation(0), "dead");
    }
    Draw("monster_run.png");
    Steps(60);
    // The killed monsters are still read through their pointers here, so a dead one has to be
    // switched off, not destroyed.
    for (const Monster* m : killed) EXPECT_FALSE(m->Owner()->ActiveSelf()) << "gone after \"dead\"";
    EXPECT_FALSE(run->GetNowStage()->m_isClear) << "the stage's own monsters and the chasers live on";
    Draw("monster_run_after.png");
}

// At the top of a large stage, as at its foot, the explorer, a monster and a pickup beside it are
// drawn over the stage's floor: each changes the picture where it stands. Writes
// <build>/large_stage_top.png.
TEST_F(MonsterRunRender, TheExplorerAMonsterAndAPickupShowAtTheTopOfALargeStage) {
    // The rows are changed before RunSeeded, because the stage is generated from them while the
    // run is being set up.
    for (StageManager::StageData& row : StageManager::GetInst().m_lStageDataList) {
        row.m_iSizeX = 12;
        row.m_iSizeY = 40;  // 240 cells high
        row.m_iGoldRate = 100;  // every drop below gives gold
    }
    AddMonster(921, {.standBy = Monster::StandByMove::Stop, .damage = 0});
    run = RunSeeded(5);
    ASSERT_NE(run, nullptr);
    PlayScene_Controller::Stage& stage = *run->GetNowStage();
    const MapCreator* generator = stage.Generator();
    ASSERT_NE(generator, nullptr);
    ASSERT_GE(generator->m_iMapHeightSellSize, 200);
    const auto figure = ResourcesManager::GetInst().GetMonsterResources("rat");
    engine::GameObject* camera = engine::GameObject::Find("PlayWorld/Main Camera");
    ASSERT_NE(camera, nullptr);
    // With 240 cells the two heights are cells 24 and 228, one near the foot and one near the top.
    for (const float share : {0.1f, 0.95f}) {
        SCOPED_TRACE(share);
        // An open spot near that height of the stage.
        engine::Vector3 spot;
        // Starts larger than any real distance, so the first spot found is taken.
        float best = 1e9f;
        const float wantY = engine::Transform::ToWorld(stage.m_pMap.Get(), {0, generator->m_iMapHeightSellSize * share, 0}).y;
        // FindSpot takes no height, so many spots are drawn and the one closest to the wanted
        // height is kept.
        for (int tries = 0; tries < 400; ++tries) {
            engine::Vector3 at;
            ASSERT_TRUE(run->FindSpot(stage, *figure->Root(), PlayScene_Controller::Footprint::Capsule, at));
            if (std::abs(at.y - wantY) < best) best = std::abs(at.y - wantY), spot = at;
        }
        ASSERT_LT(best, 10) << "an open spot near y " << wantY;
        MoveExplorer(run, {spot.x, spot.y});
        Monster* monster = Spawn(run, 921, {spot.x + 1.2f, spot.y});
        ASSERT_NE(monster, nullptr);
        // Counted anew in each round, since the list may still hold the entry of the round before.
        const std::size_t drops = run->m_lDrops.size();
        run->DropGold(run->m_pChar->Owner());
        Steps(30);
        monster->SetZPos();
        ASSERT_EQ(run->m_lDrops.size(), drops + 1);
        engine::GameObject* pickup = run->m_lDrops.back().pickup.Get();
        ASSERT_NE(pickup, nullptr);

        const std::vector<engine::GameObject*> shown{run->m_pChar->Owner(), monster->Owner(), pickup};
        // The screen pixel at the middle of an object. It is worked out from the transform, so it
        // can also be asked for once the object is hidden.
        const auto middle = [&](engine::GameObject* o) {
            const engine::Vector3 at = engine::Transform::Of(o)->Position();
            const float up = o == pickup ? 0 : 0.4f;  // figures stand on their position
            const engine::Vector2 p = camera->GetComponent<engine::Camera>()->WorldToScreen({at.x, at.y + up});
            return std::pair{static_cast<int>(p.x), static_cast<int>(p.y)};
        };
        Draw(share > 0.5f ? "large_stage_top.png" : "large_stage_foot.png");
        // Colours are read before the next Draw replaces the frame.
        std::vector<engine::Color> with;
        for (engine::GameObject* o : shown) {
            const auto [x, y] = middle(o);
            with.push_back(m_renderer->FramePixel(x, y).value_or(engine::Color{}));
        }
        // No step runs between the two pictures, so nothing moves and a changed pixel comes from
        // hiding the objects.
        for (engine::GameObject* o : shown) o->SetActive(false);
        Draw("large_stage_bare.png");
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const auto [x, y] = middle(shown[i]);
            // A pixel that cannot be read becomes the default colour in both pictures. The two are
            // then equal and the check fails, so an object outside the frame does not pass as
            // drawn.
            EXPECT_NE(m_renderer->FramePixel(x, y).value_or(engine::Color{}), with[i])
                << shown[i]->Name() << " at y " << engine::Transform::Of(shown[i])->Position().y << " is drawn";
        }
        // The explorer is needed again in the next round; the monster and the pickup are removed
        // so that they cannot show up in its pictures.
        for (engine::GameObject* o : shown) o->SetActive(true);
        engine::GameObject::Destroy(monster->Owner());
        engine::GameObject::Destroy(pickup);
        Steps(1);
    }
}
