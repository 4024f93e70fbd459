#pragma once
// What the citizen answers ask of the lobby's mutant list (its recycled rows and waiting count).
// The component that builds that list implements it on "SceneController"; while none does, the
// answers skip it.
#include <cstdint>

class LobbyMutationLists {
public:
    virtual ~LobbyMutationLists() = default;
    // The first record of the list whose mutant has that serial leaves the grid at once; false
    // when none has it.
    virtual bool RemoveMutationRow(std::int32_t srl) = 0;
    // The "Count" label of the list: LobbyCitizenSheet's WaitCountText and WaitCountColor.
    virtual void SetMutationWaitCount() = 0;
};
