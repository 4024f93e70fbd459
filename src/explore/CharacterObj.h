#pragma once
// A citizen or mutant lying on a stage to be rescued: the generated character it carries and how
// long its rescue takes (set by the placer). Its figure shows the citizen ("PeopleSkeleton") or
// the mutant ("MutationSkeleton") by the character's grade. The rescue belongs to the pickups'
// own behaviour.
#include <memory>

#include "engine/Component.h"
#include "model/CharacterManager.h"

class CharacterObj : public engine::Cloneable<CharacterObj> {
public:
    static constexpr std::int32_t kMutantGrade = 1;
    static constexpr std::int32_t kCitizenGrade = 2;

    // Keeps the character and shows the figure of its grade.
    void SetCharacter(std::shared_ptr<CharacterManager::TempCharacterOwn> character);
    void SetRescueTime(float seconds) { m_fRescueTime = seconds; }
    float GetRescueTime() const { return m_fRescueTime; }

    std::shared_ptr<CharacterManager::TempCharacterOwn> m_pTempCharacterOwn;
    float m_fRescueTime = 0;
};
