#pragma once
// One area of the occupation area list: its id on "m_pLabel" (the child "Label") and its state in
// its own sprite; a touch selects the area and leads on by its state.
#include <cstdint>

#include "engine/core/Component.h"

class LobbyScene_OccupationContent : public engine::Cloneable<LobbyScene_OccupationContent> {
public:
    // Sets the entry to the area of that id and draws it (against the current area).
    void InitContent(std::int32_t id);
    // Selects the area (InvasionManager::m_pNowSelectOccupation) whatever its state; the current
    // area's details replace the list, a locked area shows its reward preview, a cleared one
    // nothing more.
    void OnClick();

    std::int32_t m_iId = 0;
};
