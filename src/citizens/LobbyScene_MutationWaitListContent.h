#pragma once
// The card of one rescued character on the loot panel, from the layout kTemplate: drawn as the
// mutant list's rows draw a mutant (MutantLook), with "Job" as "Job : <the job>", and a button
// ("RemoveBtn") that lets the character go at once ("character/remove" type 4, no question).
// The frame "CitizenImg", "CitizenImg/Job" and "JobIcon/Label" stay as the layout has them.
//
// Named children: "CitizenImg" ("Body", "Hair", "Face", "Mask", "Suit", "Job"), "Name", "Job",
// "JobIcon", "PollutionLabel", "PollutionGrid" (the pips, a copy of "PollutionPip" each),
// "RemoveBtn".
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "model/CharacterManager.h"

class LobbyScene_MutationWaitListContent : public engine::Cloneable<LobbyScene_MutationWaitListContent> {
public:
    static constexpr std::string_view kTemplate = "ui/MutationWaitListContent";
    static constexpr int kRemoveRescued = 4;  // the "type" of "character/remove"

    static void RegisterLayout();

    void Init(std::shared_ptr<CharacterManager::CharacterOwn> mutant);
    void Remove();
    const std::shared_ptr<CharacterManager::CharacterOwn>& GetCharacterOwn() const { return m_pCharacterOwn; }

protected:
    void Awake() override;

private:
    void Bind();

    std::shared_ptr<CharacterManager::CharacterOwn> m_pCharacterOwn;
    engine::WeakRef<engine::GameObject> m_pPollutionLevel;
    engine::WeakRef<engine::GameObject> m_pPollutionLevelGrid;
};
