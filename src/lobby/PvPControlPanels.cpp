/*
 * Looks up the component that opens the lobby's PvP panels, anew at each call, so callers must
 * test the result for null.
 */
#include "lobby/PvPControlPanels.h"

#include "data/Seam.h"
#include "data/TypeName.h"
#include "engine/core/GameObject.h"

PvPControlPanels* PvPControlPanels::Find(std::string_view call) {
    const engine::GameObject* control = engine::GameObject::Find(kObjectName);
    PvPControlPanels* panels = control ? control->GetComponent<PvPControlPanels>() : nullptr;
    if (!panels) Seam::Unbound(TypeName<PvPControlPanels>(), call);
    return panels;
}
