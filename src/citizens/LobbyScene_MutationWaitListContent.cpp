/*
 * Draws one rescued character through the shared mutant drawing, overwrites the job line with its
 * own text, and sends the removal request when the button is pressed. Init may run before Awake,
 * so either of them can bind the parts and the button.
 */
#include "citizens/LobbyScene_MutationWaitListContent.h"

#include <string>

#include "citizens/MutantLook.h"
#include "citizens/SheetWidgets.h"
#include "data/LanguageManager.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyScene_WebRequest.h"

using namespace sheetwidgets;

void LobbyScene_MutationWaitListContent::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_MutationWaitListContent", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_MutationWaitListContent>();
    });
}

void LobbyScene_MutationWaitListContent::Awake() { Bind(); }

void LobbyScene_MutationWaitListContent::Bind() {
    const engine::GameObject* card = Owner();
    m_pPollutionLevel = Part(card, "PollutionPip");
    m_pPollutionLevelGrid = Part(card, "PollutionGrid");
    sheetwidgets::OnClick(card, "RemoveBtn", [this] { Remove(); });
}

// A null mutant is stored too, which turns Remove into a no-op, but the card's parts are not
// redrawn. A mutant that is given must have its m_pData, as the job line reads it.
void LobbyScene_MutationWaitListContent::Init(std::shared_ptr<CharacterManager::CharacterOwn> mutant) {
    m_pCharacterOwn = std::move(mutant);
    if (!m_pPollutionLevelGrid.Get()) Bind();  // made under a hidden parent: no Awake yet
    if (!m_pCharacterOwn) return;
    const engine::GameObject* card = Owner();
    MutantLook::Draw(card, *m_pCharacterOwn, m_pPollutionLevelGrid.Get(), m_pPollutionLevel.Get());
    const LanguageManager& texts = LanguageManager::GetInst();
    // The job id forms the text key: id 3 looks up "JOB_3".
    Text(card, "Job", texts.GetText("JOB") + " : " + texts.GetText("JOB_" + std::to_string(m_pCharacterOwn->m_pData->m_iJobId)));
}

// Only sends the request, with a list of one id; the card itself stays as it is here.
void LobbyScene_MutationWaitListContent::Remove() {
    if (!m_pCharacterOwn) return;
    LobbyScene_WebRequest::RemoveCharacter({m_pCharacterOwn->m_iId}, kRemoveRescued);
}
