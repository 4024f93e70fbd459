// A run on the sample map drawn headless with missiles in flight: shooters around the explorer
// fire fans of spit and growing rocks at it, and the explorer's bot fires at the nearest of them.
// Writes <build>/missile_run.png.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/physics/Physics2D.h"
#include "explore/Bot.h"
#include "explore/MissileObj.h"
#include "explore/PopulatedRunFixture.h"
#include "model/PlayerManager.h"

namespace {

class MissileRunRender : public PopulatedRunFixture {
protected:
    PlayScene_Controller* run = nullptr;
};

}  // namespace

TEST_F(MissileRunRender, ShootersFireAtTheExplorerAndItsBotFiresBack) {
    // The spitter's fan of three and the brute's growing, knocking rocks, every 0.8 s.
    AddMonster(925, {.standByAction = Monster::Action::TargetFire, .hp = 200, .delay = 0.8f, .damage = 0});
    MonsterManager::GetInst().m_lMonsterDataList.back().m_iLongAttackMissileId = 2;
    AddMonster(926, {.standByAction = Monster::Action::TargetFire, .hp = 200, .delay = 0.8f, .damage = 0});
    MonsterManager::GetInst().m_lMonsterDataList.back().m_iLongAttackMissileId = 3;
    auto& worn = PlayerManager::GetInst().m_lCharacterList.front()->m_lEquipItem;
    worn = {std::make_shared<ItemManager::Item>(401, 1)};
    run = RunSeeded(12);
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(run->m_pBot);
    PlayScene_Controller::Stage& stage = *run->GetNowStage();
    // The explorer on an open spot with a ring of free points 2 units around it.
    const auto figure = ResourcesManager::GetInst().GetMonsterResources("rat");
    engine::Vector3 centre;
    std::vector<engine::Vector2> ring;
    for (int tries = 0; tries < 80 && ring.size() < 6; ++tries) {
        ASSERT_TRUE(run->FindSpot(stage, *figure->Root(), PlayScene_Controller::Footprint::Capsule, centre));
        ring.clear();
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 4;
            const engine::Vector2 p{centre.x + 2 * std::cos(a), centre.y + 2 * std::sin(a)};
            if (engine::Physics2D::Raycast({centre.x, centre.y}, p).empty() && engine::Physics2D::OverlapCircle(p, 0.5f).empty())
                ring.push_back(p);
        }
    }
    ASSERT_GE(ring.size(), 3u);
    MoveExplorer(run, {centre.x, centre.y});
    engine::Transform::Of(run->m_pBot.Get())->SetPosition({centre.x + 0.4f, centre.y, centre.y * 0.1f});
    Steps(2);
    run->StartInvincible(60);  // it takes the hits without dying
    for (std::size_t i = 0; i < 3; ++i) Spawn(run, i % 2 ? 926 : 925, ring[i]);
    run->SetStart(true);
    Steps(45);
    const auto flying = stage.m_pMap->GetComponentsInChildren<MissileObj>();
    EXPECT_GE(flying.size(), 3u) << "missiles in flight";
    bool theBots = false;
    for (const MissileObj* m : flying) theBots = theBots || m->isPlayerMissile;
    EXPECT_TRUE(theBots) << "the bot fires too";
    DrawRun(*run, "missile_run.png");
}
