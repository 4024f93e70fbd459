#pragma once
// The citizen panels' part of the lobby (added to its "SceneController" by CitizensModule): what
// the citizens' confirmations ask of the citizen sheet (CitizenSheetHost), on the driver's sheet
// object.
#include "citizens/CitizenSheetHost.h"
#include "engine/Component.h"

class LobbyCitizenSheet : public engine::Cloneable<LobbyCitizenSheet>, public CitizenSheetHost {
public:
    // The sheet's level-up box ("LevelUp" under the sheet) hidden.
    void CloseLevelUp() override;
};
