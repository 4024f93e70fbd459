/*
 * Passes changes of the enabled flag to the world and ties tasks to both owner and component.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/detail/World.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // An unattached component just keeps the flag.
    if (m_owner) detail::World::Get().Refresh(this);
}

TaskHandle Component::StartTask(Task task) { return Tasks::Start(m_owner, std::move(task), false, this); }

bool Component::IsActiveAndEnabled() const {
    // The owner is tested before it is used.
    return m_enabled && !m_destroyed && m_owner && !m_owner->IsTemplate() && m_owner->ActiveInHierarchy();
}

}  // namespace engine
