#pragma once
// A run with a real explorer (ExplorerFixture) and the field's objects made from their templates
// a few units beside it, so that only the touches a test makes reach them; the current stage's
// row to tune.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiTemplates.h"
#include "explore/ExplorerFixture.h"
#include "model/BonusEventManager.h"
#include "model/StageManager.h"

class FieldFixture : public ExplorerFixture {
protected:
    // A copy of the template, 3 units right of the explorer (plus dy), under the stage map, started
    // unless asked not to be.
    template <class T>
    T* Place(const std::string& path, float dy = 0, bool start = true) {
        const auto resource = engine::UiTemplates::Load(path);
        EXPECT_TRUE(resource) << path;
        if (!resource) return nullptr;
        engine::GameObject* copy = engine::GameObject::Instantiate(resource->Root(), run->GetNowStage()->m_pMap.Get());
        const engine::Vector3 at = engine::Transform::Of(explorer->Owner())->Position();
        engine::Transform::Of(copy)->SetPosition({at.x + 3, at.y + dy, at.z});
        if (start) engine::FrameLoop::Tick(0);
        return copy->GetComponent<T>();
    }
    engine::Collider2D& Target() const { return *explorer->coll_Target.Get(); }
    StageManager::StageData& Row() const {
        return *const_cast<StageManager::StageData*>(StageManager::GetInst().GetStageById(run->GetNowStage()->m_iId));
    }
    // An exp gain as the run counts it, with the bonus event of the login.
    static int WithEvent(int exp) {
        const BonusEventManager* events = BonusEventManager::Existing();
        return events ? events->CalcEventApplyValue(BonusEventType::EXPLORE_EXP, exp) : exp;
    }
    // n frames of t seconds each.
    static void Frames(int n, float t = 0.05f) {
        for (int i = 0; i < n; ++i) engine::FrameLoop::Tick(t);
    }
};
