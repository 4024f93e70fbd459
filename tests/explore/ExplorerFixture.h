#pragma once
// A run on its first stage with a real explorer in the middle of it, at 20 HP and 10 RP with the
// run clock going and the RP drain's interval just begun, and buffs rows made on the spot.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "explore/Character.h"
#include "explore/PlaySceneFixture.h"

class ExplorerFixture : public PlaySceneFixture {
protected:
    void SetUp() override {
        PlaySceneFixture::SetUp();
        RecordingPopulation::withExplorer = false;
        run = Run();
        ASSERT_NE(run, nullptr);
        Fresh();
    }

    // A new explorer in place of the last one, at 20 HP and 10 RP, with the run clock going.
    void Fresh() {
        if (explorer) engine::GameObject::DestroyImmediate(explorer->Owner());
        rows.clear();
        // The citizen record keeps the last explorer's HP; a dead one would die again at start.
        PlayerManager::GetInst().m_pSelectCharacter->m_iHp = 1000;
        // In the middle of the stage, clear of its walls.
        const MapCreator* stage = run->GetNowStage()->Generator();
        ASSERT_NE(stage, nullptr);
        const engine::Vector2 cell = stage->CellSize();
        explorer = Character::Situate(*run, stage->m_iMapWidthSellSzie * cell.x / 2 + cell.x / 4,
                                      stage->m_iMapHeightSellSize * cell.y / 2 + cell.y / 4);
        engine::FrameLoop::Tick(0.001f);  // its start
        ASSERT_EQ(run->GetExplorer(), explorer);
        ASSERT_GT(explorer->GetMaxHp(), 20);
        ASSERT_GT(explorer->GetMaxRp(), 10);
        explorer->m_iAvoid = 0;
        explorer->SetHp(20);
        explorer->SetRp(10);
        run->SetStart(true);
        run->m_fShieldTimer = 0;
        run->m_lShowUpMessages.clear();
    }

    // A buffs row kept by the fixture: always applies, not value-accrue, replacing accrue type.
    BuffManager::buffData& MakeRow(BuffManager::Type type, float value, int consumeType = 2, int consumeValue = 0) {
        BuffManager::buffData& row = rows.emplace_back();
        row.m_iId = 900 + static_cast<int>(rows.size());
        row.m_eType = type;
        row.m_iConditionValue = -1;
        row.m_iConsumeType = consumeType;
        row.m_iConsumeValue = consumeValue;
        row.m_fValue = value;
        return row;
    }
    Buff* Give(BuffManager::Type type, float value, int consumeType = 2, int consumeValue = 0) {
        explorer->AddBuff(MakeRow(type, value, consumeType, consumeValue), 0);
        return explorer->m_lBuffList.back().get();
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& m : run->m_lShowUpMessages) texts.push_back(m.m_strMessage);
        return texts;
    }
    static void Seconds(float s) {
        for (float t = 0; t < s - 1e-4f; t += 0.05f) engine::FrameLoop::Tick(0.05f);
    }

    PlayScene_Controller* run = nullptr;
    Character* explorer = nullptr;
    std::deque<BuffManager::buffData> rows;
};
