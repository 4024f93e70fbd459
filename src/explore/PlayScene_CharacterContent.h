#pragma once
// A rescued citizen's row on the run's result screen (template "Obj/Etc/CharacterContent"): the
// frames by rarity, the portrait in the mutant-style art (body, hair, happy face, mask and suit),
// name, job and its icon, and the start pollution level as a label and a row of marks. Layouts name
// it "PlayScene_CharacterContent"; its parts are found by name when the row wakes, the marks' grid
// as "PollutionGrid" and the hidden template of one mark as "PollutionMark".
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/UiGrid.h"
#include "model/CharacterManager.h"

class PlayScene_CharacterContent : public engine::Cloneable<PlayScene_CharacterContent> {
public:
    static constexpr std::string_view kTemplate = "Obj/Etc/CharacterContent";

    static void RegisterTemplateType();

    void Init(const CharacterManager::TempCharacterOwn& character);

    engine::WeakRef<engine::UiGrid> m_pPollutionLevelGrid;
    engine::WeakRef<engine::GameObject> m_pPollutionLevel;

protected:
    void Awake() override;
};
