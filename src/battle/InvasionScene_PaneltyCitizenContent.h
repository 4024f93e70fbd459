#pragma once
// A card of the invasion's defeat screen (on each copy of the card template): one citizen drawn
// for the penalty, as it is before the penalty, drawn as the occupation roster's cards are
// (LobbyScene_OccuaptionCitizenContent::DrawCitizen).
#include "engine/core/Component.h"
#include "model/CharacterManager.h"

class InvasionScene_PaneltyCitizenContent : public engine::Cloneable<InvasionScene_PaneltyCitizenContent> {
public:
    // The layout component type "InvasionScene_PaneltyCitizenContent".
    static void RegisterTemplateType();

    void Init(const CharacterManager::CharacterOwn& citizen);
};
