/*
 * Turns one shot into volleys of pooled missiles. MissileFire settles the shape once and calls
 * FireVolley for each repeat; FireVolley gets the directions and shifts from Shots and sets up one
 * pooled missile per entry. VolleyShape and Shots just compute, without touching the scene.
 * Between volleys the source and destination are held by weak references, as either may go away
 * during a wait.
 */
#include "explore/MissileVolley.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/core/WeakRef.h"
#include "explore/Character.h"
#include "explore/MissileObj.h"
#include "explore/ObjPoolManager.h"
#include "explore/PlaneMath.h"
#include "explore/PlayScene_Controller.h"

namespace {

constexpr int kFullCircle = 360;
constexpr float kDepthShift = MissileObj::kDepthShift;

}  // namespace

MissileVolley::Shape MissileVolley::VolleyShape(const MissileManager::MissileData& row, const Buff* plusCnt) {
    Shape shape{row.count, static_cast<float>(row.angle), row.isRadial};
    if (!plusCnt) return shape;
    // The buff's value replaces the row's count and is not added to it. A value of 3 gives a fan
    // of 20 degrees; a value of 2 gives a pair with spread 2.5.
    shape.count = static_cast<int>(std::trunc(plusCnt->m_fValue));
    shape.radial = shape.count != 2;
    shape.spread = shape.radial ? static_cast<float>(shape.count * 10 - 10) : kPairSpread;
    return shape;
}

std::vector<MissileVolley::Shot> MissileVolley::Shots(engine::Vector2 dir, const Shape& shape, bool fullCircle) {
    std::vector<Shot> shots;
    if (shape.count <= 0) return shots;
    // One missile has no neighbours to keep apart from: along dir, unshifted (no step to divide).
    if (shape.count == 1) {
        shots.push_back({dir, {}});
        return shots;
    }
    const float n = static_cast<float>(shape.count);
    if (shape.radial) {
        // A full circle divides by the count, since -180 and 180 degrees are the same direction: 4
        // missiles over 360 stand at -180, -90, 0 and 90. An open fan reaches both edges: 3
        // missiles over 20 stand at -10, 0 and 10.
        const float step = fullCircle ? shape.spread / n : shape.spread / (n - 1);
        for (int i = 0; i < shape.count; ++i)
            shots.push_back({plane::Rotated(dir, -shape.spread / 2 + static_cast<float>(i) * step), {}});
        return shots;
    }
    // A pair with spread 2.5 is 0.25 wide, which gives shifts of -0.125 and 0.125.
    const float width = shape.spread / 10;
    const engine::Vector2 across = plane::Rotated(dir, -90);
    for (int i = 0; i < shape.count; ++i)
        shots.push_back({dir, across * (-width / 2 + static_cast<float>(i) * width / (n - 1))});
    return shots;
}

void MissileVolley::FireVolley(bool isPlayer, const MissileManager::MissileData& row, const Shape& shape,
                               engine::GameObject& source, engine::GameObject* destination, engine::Vector2 dir,
                               std::int32_t damage) {
    PlayScene_Controller* run = PlayScene_Controller::Instance;
    const PlayScene_Controller::Stage* stage = run ? run->GetNowStage() : nullptr;
    engine::GameObject* map = stage ? stage->m_pMap.Get() : nullptr;
    const engine::Vector2 from = MissileObj::AimPoint(source);
    for (const Shot& shot : Shots(dir, shape, row.angle == kFullCircle)) {
        engine::GameObject* copy = ObjPoolManager::GetInst().PopMissile(row.resourceName);
        if (!copy) return;  // no template: the pool said so
        if (map) copy->SetParent(map);
        const engine::Vector2 at = from + shot.offset;
        engine::Transform::Of(copy)->SetPosition({at.x, at.y, at.y * 0.1f + kDepthShift});
        copy->SetLayer(source.Layer(), true);
        MissileObj* missile = copy->GetComponent<MissileObj>();
        // A copy that already carries a MissileObj keeps it, and Init gives it the data of this
        // shot.
        if (!missile) missile = copy->AddComponent<MissileObj>();
        missile->Init(isPlayer, row, &source, destination, shot.dir, damage);
    }
}

engine::Task MissileVolley::MissileFire(bool isPlayer, const MissileManager::MissileData* row, engine::GameObject* source,
                                        engine::GameObject* destination, engine::Vector2 dir, std::int32_t damage) {
    if (!row || !source || !PlayScene_Controller::Instance) co_return;
    const engine::WeakRef<engine::GameObject> from = source, to = destination;
    const Buff* plusCnt = nullptr;
    if (isPlayer) {
        if (Character* explorer = PlayScene_Controller::Instance->GetExplorer())
            plusCnt = explorer->GetBuff(BuffManager::Type::MissilePlusCnt, 0, false);
    }
    // Worked out before the first wait, so the plusCnt pointer is not used after the buff could
    // have gone. Later volleys keep this shape and dir, but start from wherever the source then
    // stands.
    const Shape shape = VolleyShape(*row, plusCnt);
    for (int k = 0; k < row->repeatCount; ++k) {
        engine::GameObject* origin = from.Get();
        if (!origin || !PlayScene_Controller::Instance) co_return;
        FireVolley(isPlayer, *row, shape, *origin, to.Get(), dir, damage);
        if (row->repeatCount >= 2) co_await engine::Wait::Seconds(row->repeatTime);
    }
    co_await engine::Wait::NextFrame();
}
