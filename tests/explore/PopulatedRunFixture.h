#pragma once
// The run scene filled by the driver's own population (no stand-in), and a bare arena: the stage
// maps hidden and the current stage's lists emptied, so that monsters made by a test meet only the
// explorer and the colliders the test puts down.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "data/SceneParts.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiTemplates.h"
#include "explore/Character.h"
#include "explore/Monster.h"
#include "explore/PlaySceneFixture.h"
#include "model/MonsterManager.h"

class PopulatedRunFixture : public PlaySceneFixture {
protected:
    void SetUp() override {
        PlaySceneFixture::SetUp();
        RecordingPopulation::standIn = false;
        MonsterManager& monsters = MonsterManager::GetInst();
        // Rows added by tests stay where they are while monsters point at them.
        monsters.m_lMonsterDataList.reserve(monsters.m_lMonsterDataList.size() + 64);
        monsters.m_lMonsterMoveDataList.reserve(monsters.m_lMonsterMoveDataList.size() + 64);
    }

    struct Behaviour {
        Monster::StandByMove standBy = Monster::StandByMove::Stop;
        Monster::Action standByAction = Monster::Action::None;
        float range = 0;
        float stop = 0;
        Monster::DetectionAfterMove after = Monster::DetectionAfterMove::KeepStandByMove;
        Monster::Action afterAction = Monster::Action::None;
        Monster::CollisionAction collision = Monster::CollisionAction::None;
        int speed = 100;
        int hp = 30;
        float delay = 0;
        int damage = 5;
        float splatter = 0;
    };

    // A monster row (and its move row) of that id.
    static void AddMonster(std::int32_t id, const Behaviour& b) {
        MonsterManager& monsters = MonsterManager::GetInst();
        MonsterManager::MonsterMoveData move;
        move.id = id;
        move.standByMove = static_cast<int>(b.standBy);
        move.standByAction = static_cast<int>(b.standByAction);
        move.detectionRange = b.range;
        move.detectionStopRange = b.stop;
        move.detectionAfterMove = static_cast<int>(b.after);
        move.detectionAfterAction = static_cast<int>(b.afterAction);
        move.collisionAction = static_cast<int>(b.collision);
        move.isDetection = b.range > 0;
        move.splatterDistance = b.splatter;
        move.splatterData = "splatter_green";
        move.isPollutionMove = b.splatter > 0;
        monsters.m_lMonsterMoveDataList.push_back(move);
        MonsterManager::MonsterData row;
        row.m_iId = id;
        row.m_strResName = "rat";
        row.m_iHp = b.hp;
        row.m_iSpeed = b.speed;
        row.m_iCollisionDamage = b.damage;
        row.m_iExp = 10;
        row.m_fLongAttackDelay = b.delay;
        row.m_iMoveId = id;
        row.m_iPollutionDamage = 3;
        monsters.m_lMonsterDataList.push_back(row);
    }

    // The run on a fixed seed, filled by the driver.
    PlayScene_Controller* RunSeeded(std::uint32_t seed) {
        engine::Random::Seed(seed);
        return Run();
    }

    // The run with every stage map hidden and the current stage's lists empty; the explorer at
    // (0, 0) with its HP kept whole and no miss chance.
    PlayScene_Controller* Arena() {
        PlayScene_Controller* run = RunSeeded(5);
        if (!run) return nullptr;
        for (auto& [n, stage] : run->m_dStageMap) stage.m_pMap->SetActive(false);
        PlayScene_Controller::Stage& stage = *run->GetNowStage();
        stage.m_pMonsters.clear();
        stage.m_pItemBoxObjs.clear();
        stage.m_pBuffObjs.clear();
        stage.m_pCharacterObjs.clear();
        MoveExplorer(run, {0, 0});
        Steps(1);  // off the entry tile: the clock and 2 s of invincibility, cut short here
        if (Character* explorer = run->GetExplorer()) {
            explorer->m_iAvoid = 0;
            explorer->StartInvincible(0);
        }
        Steps(2);
        return run;
    }

    // The arena with the current stage's map an empty field (nothing to bump into, no door) and
    // the clock going.
    PlayScene_Controller* Field() {
        PlayScene_Controller* run = Arena();
        if (!run) return nullptr;
        PlayScene_Controller::Stage& stage = *run->GetNowStage();
        stage.m_pMap = engine::GameObject::Create("Field");
        stage.m_pMapGenerator = nullptr;
        run->SetStart(true);
        return run;
    }

    // A timed row kept by the fixture, always applying, lasting total seconds (0: without end),
    // copies merging by that accrue type.
    BuffManager::buffData& BuffRow(BuffManager::Type type, float value, int total = 0, int accrue = 1) {
        BuffManager::buffData& row = m_buffRows.emplace_back();
        row.m_iId = 950 + static_cast<int>(m_buffRows.size());
        row.m_eType = type;
        row.m_iConditionValue = -1;
        row.m_iConsumeType = 2;
        row.m_iConsumeValue = total;
        row.m_iConsumeAccrueType = accrue;
        row.m_fValue = value;
        return row;
    }
    // A buff of its own (a value-accruing row without end) given to the explorer.
    Buff* GiveBuff(Character& explorer, BuffManager::Type type, float value) {
        BuffManager::buffData& row = BuffRow(type, value);
        row.m_isValueAccrue = true;
        explorer.AddBuff(row, 0);
        return explorer.m_lBuffList.back().get();
    }
    std::deque<BuffManager::buffData> m_buffRows;

    // The world around the explorer drawn headless into <build>/file.
    void DrawRun(const PlayScene_Controller& run, const std::string& file) {
        engine::Camera* camera = engine::GameObject::Find("PlayWorld/Main Camera")->GetComponent<engine::Camera>();
        const engine::Vector3 at = engine::Transform::Of(run.m_pChar->Owner())->Position();
        engine::Transform::Of(camera->Owner())->SetPosition({at.x, at.y, -10});
        m_renderer->BeginFrame(true);
        engine::Camera::DrawWorld(*m_renderer);
        m_renderer->EndFrame();
        EXPECT_TRUE(m_renderer->SaveFramePng(std::string(DH_BUILD_DIR) + "/" + file));
    }

    static void MoveExplorer(PlayScene_Controller* run, engine::Vector2 at) {
        engine::Transform::Of(run->m_pChar->Owner())->SetPosition({at.x, at.y, at.y * 0.1f});
    }

    // A monster of that row at a point, in the current stage's list, started.
    Monster* Spawn(PlayScene_Controller* run, std::int32_t id, engine::Vector2 at, bool boss = false) {
        engine::GameObject* copy = engine::UiTemplates::Instantiate("Monster/Monster_rat");
        EXPECT_TRUE(copy);
        if (!copy) return nullptr;
        engine::Transform::Of(copy)->SetPosition({at.x, at.y, at.y * 0.1f});
        auto* monster = copy->GetComponent<Monster>();
        monster->SetId(id);
        monster->SetPlayScene(run);
        monster->m_isBoss = boss;
        monster->m_pTargetCollider = copy->FindChild("TargetCollider")->GetComponent<engine::CapsuleCollider2D>();
        run->GetNowStage()->m_pMonsters.emplace_back(copy);
        engine::FrameLoop::Tick(0);  // its start
        return monster;
    }

    // A standing collider with a tag.
    static engine::GameObject* Block(std::string_view tag, engine::Vector2 at, engine::Vector2 size, bool trigger = false) {
        engine::GameObject* o = engine::GameObject::Create("Block");
        o->SetTag(tag);
        engine::Transform::Of(o)->SetPosition({at.x, at.y, 0});
        auto* box = o->AddComponent<engine::BoxCollider2D>();
        box->SetSize(size);
        box->SetTrigger(trigger);
        return o;
    }

    // n physics steps, one a frame.
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) engine::FrameLoop::Tick(engine::Time::FixedDeltaTime());
    }

    static engine::Vector2 Pos(const engine::Component* c) {
        const engine::Vector3 p = engine::Transform::Of(c->Owner())->Position();
        return {p.x, p.y};
    }
};
