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

class MonsterRunRender : public PopulatedRunFixture {
protected:
    void Draw(const std::string& file) { DrawRun(*run, file); }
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
    AddMonster(920, {.standBy = Monster::StandByMove::FreeMove, .range = 30, .stop = 60, .after = Monster::DetectionAfterMove::Trace,
                     .speed = 60, .hp = 10, .damage = 0});
    run = RunSeeded(12);
    ASSERT_NE(run, nullptr);
    PlayScene_Controller::Stage& stage = *run->GetNowStage();
    // The explorer on an open spot of the stage, a ring of monsters 5 units around it.
    const auto figure = ResourcesManager::GetInst().GetMonsterResources("rat");
    engine::Vector3 centre;
    std::vector<engine::Vector2> ring;
    for (int tries = 0; tries < 50 && ring.size() < 10; ++tries) {
        ASSERT_TRUE(run->FindSpot(stage, *figure->Root(), PlayScene_Controller::Footprint::Capsule, centre));
        ring.clear();
        for (int i = 0; i < 12; ++i) {
            const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 6;
            const engine::Vector2 p{centre.x + 5 * std::cos(a), centre.y + 5 * std::sin(a)};
            const auto walls = engine::Physics2D::Raycast({centre.x, centre.y}, p);
            if (walls.empty() && engine::Physics2D::OverlapCircle(p, 0.5f).empty()) ring.push_back(p);
        }
    }
    ASSERT_GE(ring.size(), 10u);
    MoveExplorer(run, {centre.x, centre.y});
    Steps(2);
    run->StartInvincible(0);
    Steps(1);
    std::vector<Monster*> chasers, killed;
    for (std::size_t i = 0; i < ring.size(); ++i) (i % 2 ? killed : chasers).push_back(Spawn(run, 920, ring[i]));
    run->SetStart(true);
    const float before = MeanDistance(chasers);
    Steps(60);
    for (Monster* m : killed) m->SufferHp(10, false);
    Steps(15);
    EXPECT_LT(MeanDistance(chasers), before - 0.8f) << "the chasers close in";
    for (const Monster* m : chasers) EXPECT_EQ(m->GetMonsterState(), Monster::MonsterState::Detect);
    for (const Monster* m : killed) {
        EXPECT_EQ(m->GetUnitState(), UnitBase::UnitState::Dead);
        EXPECT_EQ(m->GetNowSkeleton()->Animation(0), "dead");
    }
    Draw("monster_run.png");
    Steps(60);
    for (const Monster* m : killed) EXPECT_FALSE(m->Owner()->ActiveSelf()) << "gone after \"dead\"";
    EXPECT_FALSE(run->GetNowStage()->m_isClear) << "the stage's own monsters and the chasers live on";
    Draw("monster_run_after.png");
}
