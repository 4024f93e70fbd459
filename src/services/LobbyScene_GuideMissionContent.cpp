/*
 * Draws one guide step as a mission row in one of four looks, chosen by comparing its id with the
 * player's m_iGuideStep and, for the current step, by m_isGuideClear. Init sets a base look first
 * and then changes what differs. GetReward makes the same comparison again at the tap, since the
 * player's progress may have moved on after the row was drawn.
 */
#include "services/LobbyScene_GuideMissionContent.h"

#include <string>

#include "citizens/SheetWidgets.h"
#include "data/LanguageManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiTemplates.h"
#include "items/LobbyRewardRequests.h"
#include "model/PlayerManager.h"

using namespace sheetwidgets;

namespace {

std::string Txt(std::string_view key) { return LanguageManager::GetInst().GetText(key); }

}  // namespace

void LobbyScene_GuideMissionContent::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_GuideMissionContent", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_GuideMissionContent>();
    });
}

void LobbyScene_GuideMissionContent::Awake() { OnClick(Owner(), "RewardBtn", [this] { GetReward(); }); }

void LobbyScene_GuideMissionContent::Init(const GuideManager::GuideStepData& guideMission) {
    m_pGuideStepData = guideMission;
    engine::GameObject* row = Owner();
    const std::string id = std::to_string(guideMission.m_iId);
    Text(row, "Title", Txt("GUIDE_MISSION_TITLE_" + id));
    if (engine::GameObject* picture = engine::UiTemplates::Instantiate(std::string(kIllustrationPrefix) + id, row))
        engine::Transform::Of(picture)->SetLocalPosition({0, -30, 0});
    // Only types 1 and 2 set an icon; with any other the "Sprite" child keeps what it had.
    if (guideMission.m_iRewardType == 1) Sprite(row, "Sprite", "lobby_icon_gold");
    if (guideMission.m_iRewardType == 2) Sprite(row, "Sprite", "lobby_icon_ruby");
    Text(row, "RewardValue", std::to_string(guideMission.m_iRewardValue));
    Show(row, "RewardBtn", true);
    Show(row, "LockBack", false);
    Show(row, "New", false);
    const PlayerManager& player = PlayerManager::GetInst();
    // With m_iGuideStep 4, row 4 keeps "RewardBtn" and gains "New" if the goal is reached, and
    // otherwise loses the button; row 3 gets the lock picture for complete, row 5 the one for
    // locked.
    if (guideMission.m_iId == player.m_iGuideStep) {
        if (player.m_isGuideClear)
            Show(row, "New", true);
        else
            Show(row, "RewardBtn", false);
        return;
    }
    Show(row, "LockBack", true);
    const bool passed = guideMission.m_iId < player.m_iGuideStep;
    Sprite(row, "LockBack", passed ? "mission_black_complete" : "mission_black_lock");
    Text(row, "LockBack/Label", Txt(passed ? "COMPLETE" : "NEXT_GUIDE_MISSION"));
}

void LobbyScene_GuideMissionContent::GetReward() {
    const PlayerManager& player = PlayerManager::GetInst();
    // Only the current step's reached goal pays (the rows of other steps are under their lock).
    if (!player.m_isGuideClear || m_pGuideStepData.m_iId != player.m_iGuideStep) return;
    LobbyRewardRequests::GetGuideMissionReward(m_pGuideStepData.m_iId);
}
