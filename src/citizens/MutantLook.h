#pragma once
// What a mutant's row of the mutant list and its rescued card on the loot panel draw alike: the
// thumbnail ("CitizenImg/Body", "Hair", "Face", "Mask", "Suit" in the mutant art), "Name", the
// "JobIcon" sprite, "PollutionLabel" (steps left / steps) and one pip per step: the children of
// grid are replaced by copies of pip and laid out again. A missing part is skipped.
#include "engine/core/GameObject.h"
#include "model/CharacterManager.h"

class MutantLook {
public:
    static void Draw(const engine::GameObject* root, const CharacterManager::CharacterOwn& mutant, engine::GameObject* grid,
                     const engine::GameObject* pip);
};
