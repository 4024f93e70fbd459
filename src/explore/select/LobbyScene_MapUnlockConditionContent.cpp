/*
 * Fills one condition row from the ConditionRow that LobbyScene_MapSelectPanel gives for the id,
 * so the text and the met state come from one lookup; a missing label or "Check" child is skipped.
 */
#include "explore/select/LobbyScene_MapUnlockConditionContent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiLabel.h"
#include "explore/select/LobbyScene_MapSelectPanel.h"

void LobbyScene_MapUnlockConditionContent::Init(std::int32_t conditionId) {
    const LobbyScene_MapSelectPanel::ConditionRow row = LobbyScene_MapSelectPanel::ConditionRowOf(conditionId);
    if (auto* label = Owner()->GetComponent<engine::UiLabel>()) label->SetText(row.text);
    if (engine::GameObject* check = Owner()->FindChild("Check")) check->SetActive(row.met);
}
