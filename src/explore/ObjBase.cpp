/*
 * Sets the depth once, in Start; an object moved later is not re-sorted here.
 */
#include "explore/ObjBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void ObjBase::Start() {
    engine::Transform* transform = engine::Transform::Of(Owner());
    const engine::Vector3 at = transform->Position();
    transform->SetPosition({at.x, at.y, kDepthPerHeight * at.y});
}
