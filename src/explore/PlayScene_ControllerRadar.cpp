// The monster radar of the radar prepare buff: arrows at the screen's edge toward the last few
// living monsters of the stage, and the sweeping pointer.
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiWidget.h"
#include "explore/PlayScene_Controller.h"

namespace {

// Keeps one arrow per living monster once few enough remain, and turns the radar's pointer.
// RemainMonsterCheck rebuilds the arrow list from the current stage, shows or hides the radar and
// places the arrows once; RemainMonsterArrowUpdate then moves them as camera and monsters move.
// RemainMonsterRaderUpdate runs apart from that list and depends only on the radar being active.
constexpr int kArrowDepth = 10;
constexpr float kFullTurn = 360;

}  // namespace

// Slots whose object is gone or carries no UnitBase are skipped, so the size of the result is the
// number of monsters that can still be tracked.
std::vector<engine::GameObject*> PlayScene_Controller::LivingMonsters(const Stage& stage) {
    std::vector<engine::GameObject*> living;
    for (const Object& monster : stage.m_pMonsters) {
        engine::GameObject* object = monster.Get();
        const UnitBase* unit = object ? object->GetComponent<UnitBase>() : nullptr;
        if (unit && unit->GetUnitState() != UnitBase::UnitState::Dead) living.push_back(object);
    }
    return living;
}

// The collider's offset is added as it stands, without scale or rotation: a monster at (10, 4)
// with offset (0, 1.5) gives (10, 5.5). Without the child or its collider the plain position is
// used.
engine::Vector2 PlayScene_Controller::MonsterTargetPoint(const engine::GameObject& monster) {
    const engine::Vector3 p = engine::Transform::Of(const_cast<engine::GameObject*>(&monster))->Position();
    engine::Vector2 point{p.x, p.y};
    if (const engine::GameObject* target = monster.FindChild("TargetCollider")) {
        if (const auto* collider = target->GetComponent<engine::CapsuleCollider2D>()) {
            point.x += collider->Offset().x;
            point.y += collider->Offset().y;
        }
    }
    return point;
}

void PlayScene_Controller::RemainMonsterCheck() {
    if (!m_isRemainMonsterGuide) return;
    for (RemainMonsterArrow& arrow : m_lRemainMonsterList) {
        if (engine::GameObject* object = arrow.m_pArrow.Get()) {
            // Hidden first, so the old arrow is out of sight whenever Destroy takes effect.
            object->SetActive(false);
            engine::GameObject::Destroy(object);
        }
    }
    m_lRemainMonsterList.clear();
    const std::vector<engine::GameObject*> living =
        m_pNowStage ? LivingMonsters(*m_pNowStage) : std::vector<engine::GameObject*>{};
    engine::GameObject* radar = m_pRemainMonsterRader.Get();
    // The list is already empty here, so leaving early also makes RemainMonsterArrowUpdate do
    // nothing until a later check refills it.
    if (living.empty() || static_cast<int>(living.size()) > kRadarMostMonsters) {
        if (radar) radar->SetActive(false);
        return;
    }
    engine::GameObject* arrowTemplate = m_pRemainMonsterArrow.Get();
    engine::GameObject* grid = m_pRemainMonsterArrowGrid.Get();
    for (engine::GameObject* monster : living) {
        RemainMonsterArrow arrow;
        arrow.m_pMonster = monster;
        if (arrowTemplate && grid) {
            engine::GameObject* copy = engine::GameObject::Instantiate(arrowTemplate, grid);
            if (auto* widget = copy->GetComponent<engine::UiWidget>()) widget->SetDepth(kArrowDepth);
            // Stays hidden until RemainMonsterArrowUpdate has given it a position and an angle.
            copy->SetActive(false);
            arrow.m_pArrow = copy;
        }
        m_lRemainMonsterList.push_back(arrow);
    }
    // The sweep goes on from the pointer's present angle instead of jumping.
    if (engine::GameObject* pointer = m_pRemainMonsterRaderPoint.Get())
        m_fRemainMonsterRaderZRotation = engine::Transform::Of(pointer)->LocalRotation();
    if (radar) radar->SetActive(true);
    RemainMonsterArrowUpdate();
}

engine::Vector3 PlayScene_Controller::WorldToHud(engine::Vector3 world) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return {};
    engine::GameObject* root = engine::GameObject::Find("UI Root");
    const float rootScale = root ? engine::Transform::Of(root)->LocalScale().x : 1;
    const engine::Vector2 viewport = camera->WorldToViewport(world);
    const engine::Vector2 canvas = engine::UiRoot::CanvasSize();
    // Viewport y grows upward and canvas y downward, hence the flip: on a canvas 720 high, 0.75
    // becomes 180. Dividing by the root's scale below turns the result into the root's local
    // units.
    const engine::Vector3 ui = engine::UiRoot::ScreenToWorld({viewport.x * canvas.x, (1 - viewport.y) * canvas.y});
    const float scale = rootScale != 0 ? rootScale : 1;
    return {ui.x / scale, ui.y / scale, 0};
}

void PlayScene_Controller::RemainMonsterArrowUpdate() {
    if (m_lRemainMonsterList.empty()) return;
    const engine::Camera* camera = engine::Camera::Main();
    for (RemainMonsterArrow& arrow : m_lRemainMonsterList) {
        engine::GameObject* object = arrow.m_pArrow.Get();
        const engine::GameObject* monster = arrow.m_pMonster.Get();
        if (!object) continue;
        if (!monster || !camera) {
            object->SetActive(false);
            continue;
        }
        const engine::Vector2 target = MonsterTargetPoint(*monster);
        const engine::Vector3 eye3 = camera->Position();
        const float dx = target.x - eye3.x, dy = target.y - eye3.y;
        const float distance = std::hypot(dx, dy);
        // Written as a negation so that a NaN distance hides the arrow too.
        if (!(distance >= kRadarNear)) {
            object->SetActive(false);
            continue;
        }
        const float ux = dx / distance, uy = dy / distance;
        engine::Transform* at = engine::Transform::Of(object);
        // The arrow sits at a fixed reach from the camera, whatever the monster's distance. For dx
        // 3, dy 4 the distance is 5 and the direction (0.6, 0.8).
        at->SetLocalPosition(WorldToHud({eye3.x + kRadarArrowReach * ux, eye3.y + kRadarArrowReach * uy, 0}));
        at->SetLocalRotation(std::atan2(uy, ux) * UnitBase::kRadToDeg);
        object->SetActive(true);
    }
}

void PlayScene_Controller::RemainMonsterRaderUpdate() {
    engine::GameObject* radar = m_pRemainMonsterRader.Get();
    if (!radar || !radar->ActiveSelf()) return;
    if (engine::GameObject* pointer = m_pRemainMonsterRaderPoint.Get())
        engine::Transform::Of(pointer)->SetLocalRotation(m_fRemainMonsterRaderZRotation);
    m_fRemainMonsterRaderZRotation += 1;
    // The angle grows by one per call, so the sweep's speed follows the call rate; from 360 the
    // next step gives 361 and returns to 0.
    if (m_fRemainMonsterRaderZRotation > kFullTurn) m_fRemainMonsterRaderZRotation = 0;
}
