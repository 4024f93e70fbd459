#include "explore/CharacterObj.h"

#include "engine/GameObject.h"

void CharacterObj::SetCharacter(std::shared_ptr<CharacterManager::TempCharacterOwn> character) {
    m_pTempCharacterOwn = std::move(character);
    const bool mutant = m_pTempCharacterOwn && m_pTempCharacterOwn->m_pData &&
                        m_pTempCharacterOwn->m_pData->m_iGrade == kMutantGrade;
    if (engine::GameObject* people = Owner()->FindChild("PeopleSkeleton")) people->SetActive(!mutant);
    if (engine::GameObject* mutation = Owner()->FindChild("MutationSkeleton")) mutation->SetActive(mutant);
}
