#pragma once
// The lobby panels that the floor answers open and close beyond the driver's own openers: the
// mutant list, the unlock panel, the recipe list, the product result and the cure-room
// slot list of the room panel. The component that builds them implements it on "SceneController"
// (found with SceneController::Find); until then the floor answers skip them.
#include <cstdint>

class LobbyPanels {
public:
    virtual ~LobbyPanels() = default;

    virtual void CloseMutationListPanel() = 0;
    virtual void CloseUnLockRoomPanel() = 0;
    virtual void CloseItemRecipeListPanel() = 0;
    // The crafted item shown.
    virtual void OpenProductItemResultPanel(std::int32_t itemId) = 0;
    // The first shown cell of the room panel's cure-slot list whose citizen has that serial gets
    // the effect "CureEffect" at its "CitizenImg"; false when no shown cell has it.
    virtual bool ShowCureEffect(std::int32_t srl) = 0;
    // That cell redrawn from its data.
    virtual void UpdateCureCell(std::int32_t srl) = 0;
};
