#pragma once
// What the citizen answers ask of the lobby's citizen list (its recycled rows and waiting count).
// The component that builds the list implements it on "SceneController"; while none does, the
// answers skip it.
#include <cstdint>

class LobbyCitizenLists {
public:
    virtual ~LobbyCitizenLists() = default;
    // The first record of the list whose citizen has that serial leaves the grid at once; false
    // when none has it.
    virtual bool RemoveCitizenRow(std::int32_t srl) = 0;
    // The citizen list's grid holds a data list.
    virtual bool HasCitizenRows() const = 0;
    // The first shown cell of the citizen list whose citizen has that serial redrawn from its data.
    virtual void UpdateCitizenCell(std::int32_t srl) = 0;
    // The "Count" label of the list: WaitCountText and WaitCountColor for its grade.
    virtual void SetCitizenWaitCount() = 0;
};
