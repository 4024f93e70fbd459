/*
 * Draws a mutant's portrait, labels and pollution steps onto a layout handed in by the caller.
 * Nothing is kept between calls, so each call redraws the whole look from the character's data.
 * The grid and the pip are optional, and the pips are left out if either is null.
 */
#include "citizens/MutantLook.h"

#include <cstdint>
#include <string>
#include <vector>

#include "citizens/SheetWidgets.h"
#include "data/LanguageManager.h"
#include "engine/ui/UiGrid.h"
#include "model/PublicFunction.h"

using namespace sheetwidgets;

void MutantLook::Draw(const engine::GameObject* root, const CharacterManager::CharacterOwn& mutant, engine::GameObject* grid,
                      const engine::GameObject* pip) {
    const CharacterManager& characters = CharacterManager::GetInst();
    // Dereferenced without a check: the caller must pass a mutant whose base data is set.
    const CharacterManager::CharacterBaseData& base = *mutant.m_pData;
    Sprite(root, "CitizenImg/Body", PublicFunction::GetCharacterSkinName(base.m_iSkinColorId, base.m_iSexType, 1));
    // Hidden first, so a layout reused for a mutant with hair id 0 doesn't keep the hair of the
    // one before.
    Show(root, "CitizenImg/Hair", false);
    if (base.m_iHairId != 0) {
        Show(root, "CitizenImg/Hair", true);
        const auto* hair = characters.GetHairData(base.m_iHairId);
        Sprite(root, "CitizenImg/Hair", "thumbnail_mu_hair_" + (hair ? hair->m_strMutationResName : std::string()));
    }
    const auto* face = characters.GetFaceData(base.m_iFaceId);
    Sprite(root, "CitizenImg/Face", "thumbnail_mu_" + (face ? face->m_strMutationResName : std::string()) + "_happy");
    PublicFunction::SetEquipItemSprite(mutant.m_lEquipItem, PartOf<engine::UiSprite>(root, "CitizenImg/Mask"),
                                       PartOf<engine::UiSprite>(root, "CitizenImg/Suit"), base.m_iSexType == 2 ? "_w" : "", true);
    Text(root, "Name", LanguageManager::GetInst().GetText("NAME") + " : " + base.m_strName);
    Sprite(root, "JobIcon", "lobby_icon_facilities_" + std::to_string(base.m_iJobId));
    const std::int32_t steps = base.m_iStartPollutionLevel;
    // Shows the steps left out of the starting ones: a start of 5 with 2 cures reads "3 / 5".
    Text(root, "PollutionLabel", std::to_string(steps - mutant.m_iCureCount) + " / " + std::to_string(steps));
    if (!grid || !pip) return;
    const std::vector<engine::GameObject*> old = grid->Children();
    // The old pips are destroyed at once, so that Reposition below arranges just the new ones.
    for (engine::GameObject* child : old) engine::GameObject::DestroyImmediate(child);
    // One pip per starting step, cured or not. Each copy is switched on explicitly, so the pip
    // used as the pattern may itself be hidden.
    for (std::int32_t i = 0; i < steps; ++i) engine::GameObject::Instantiate(pip, grid)->SetActive(true);
    if (auto* layout = grid->GetComponent<engine::UiGrid>()) layout->Reposition();
}
