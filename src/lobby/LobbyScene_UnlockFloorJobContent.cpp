/*
 * Fills one job condition row from the player's character list. Init has JobCount count the
 * citizens with the condition's job, then gives the count label and both icons one shared colour
 * and adds the job's name. Nothing is kept, so the row shows the state at the time of Init.
 */
#include "lobby/LobbyScene_UnlockFloorJobContent.h"

#include <algorithm>
#include <string>

#include "data/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "model/CharacterManager.h"
#include "model/PlayerManager.h"

// Null entries and characters without table data are skipped, so they never count towards a need.
std::int32_t LobbyScene_UnlockFloorJobContent::JobCount(std::int32_t jobId) {
    const auto& citizens = PlayerManager::GetInst().m_lCharacterList;
    return static_cast<std::int32_t>(std::count_if(citizens.begin(), citizens.end(), [&](const auto& c) {
        return c && c->m_pData && c->m_pData->m_iGrade == CharacterManager::kGradeCitizen && c->m_pData->m_iJobId == jobId;
    }));
}

void LobbyScene_UnlockFloorJobContent::Init(const RoomManager::FloorUnlockCondition& unlockCondition) {
    // In a job condition m_iRefId is the job and m_iRef the number of citizens needed. With 2 of 3
    // the label reads "(2/3)" in red; at 3 it turns green.
    const std::int32_t count = JobCount(unlockCondition.m_iRefId);
    const engine::ColorF color = count < unlockCondition.m_iRef ? engine::ColorF{1, 0, 0, 1} : engine::ColorF{0, 1, 0, 1};
    const std::string job = std::to_string(unlockCondition.m_iRefId);
    if (engine::GameObject* label = Owner()->FindChild("Count")) {
        if (auto* l = label->GetComponent<engine::UiLabel>()) {
            l->SetText("(" + std::to_string(count) + "/" + std::to_string(unlockCondition.m_iRef) + ")");
            l->SetColor(color);
        }
    }
    for (const char* icon : {"JobIcon1", "JobIcon2"}) {
        engine::GameObject* object = Owner()->FindChild(icon);
        // A row lacking one of the icons is still filled; the missing one is passed over.
        if (auto* sprite = object ? object->GetComponent<engine::UiSprite>() : nullptr) {
            sprite->SetSpriteName("lobby_icon_facilities_" + job);
            sprite->SetColor(color);
        }
    }
    if (engine::GameObject* name = Owner()->FindChild("JobName")) {
        if (auto* l = name->GetComponent<engine::UiLabel>()) l->SetText(LanguageManager::GetInst().GetText("JOB_" + job));
    }
}
