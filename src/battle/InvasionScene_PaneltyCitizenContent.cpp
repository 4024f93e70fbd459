/*
 * Fills a defeat card by passing the card's own object to the occupation roster's drawing code,
 * and registers the component under the type name that layouts use.
 */
#include "battle/InvasionScene_PaneltyCitizenContent.h"

#include "citizens/LobbyScene_OccuaptionCitizenContent.h"
#include "engine/ui/UiTemplates.h"

void InvasionScene_PaneltyCitizenContent::RegisterTemplateType() {
    engine::UiTemplates::Register("InvasionScene_PaneltyCitizenContent",
                                  [](engine::GameObject& object, const engine::UiTemplateFields&) {
                                      object.AddComponent<InvasionScene_PaneltyCitizenContent>();
                                  });
}

void InvasionScene_PaneltyCitizenContent::Init(const CharacterManager::CharacterOwn& citizen) {
    // Without character data nothing is drawn and the card keeps its template look.
    if (citizen.m_pData) LobbyScene_OccuaptionCitizenContent::DrawCitizen(Owner(), citizen);
}
