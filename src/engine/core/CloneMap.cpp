/*
 * Looks up copies by their originals; whatever was not recorded comes back unchanged, so outside
 * references survive.
 */
#include "engine/core/CloneMap.h"

namespace engine {

GameObject* CloneMap::Map(GameObject* original) const {
    const auto it = m_objects.find(original);
    return it == m_objects.end() ? original : it->second;
}

Component* CloneMap::MapComponent(Component* original) const {
    const auto it = m_components.find(original);
    return it == m_components.end() ? original : it->second;
}

}  // namespace engine
