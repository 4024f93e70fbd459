/*
 * Draws one mission as a row of the panel and handles the row's change and complete buttons. Awake
 * records how the layout's reward widgets look; Init stores a mission and repaints the whole row,
 * so the same row can later take another mission. The handlers read the stored mission at press
 * time and therefore act on whatever Init was last given. A change only opens a dialog, with the
 * mission left in MissionManager as the selected one. A completion sends a request naming a
 * successor or, while the tutorial is enabled, swaps the mission in the player's live list.
 */
#include "services/LobbyScene_MissionContent.h"

#include <algorithm>
#include <string>

#include "citizens/SheetWidgets.h"
#include "data/GlobalManager.h"
#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyGoldEffects.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "model/PlayerManager.h"
#include "model/RoomManager.h"
#include "model/TutorialManager.h"
#include "services/LobbyMissionSteps.h"

using namespace sheetwidgets;

namespace {

std::string Txt(std::string_view key, std::string_view arg = {}) { return LanguageManager::GetInst().GetText(key, arg); }

constexpr std::string_view kRewardPaths[] = {"Reward", "CompleteBtn/Reward"};

// Matches by object identity, not by mission id, so an equal mission held in another object stays
// in the list.
void Remove(std::vector<std::shared_ptr<MissionManager::MissionData>>& list, const MissionManager::MissionData* mission) {
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& m) { return m.get() == mission; }), list.end());
}

}  // namespace

void LobbyScene_MissionContent::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_MissionContent", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_MissionContent>();
    });
}

void LobbyScene_MissionContent::Awake() {
    const engine::GameObject* row = Owner();
    // The looks have to be taken before Init first paints gold over them, or the gold would later
    // be put back as if it were the layout's own.
    for (const std::string_view path : kRewardPaths) {
        const auto* sprite = PartOf<engine::UiSprite>(row, path);
        const auto* label = PartOf<engine::UiLabel>(row, std::string(path) + "/Label");
        // The stored path is a view of a string literal in kRewardPaths, so it stays valid for the
        // row's whole life.
        m_lTemplateRewards.push_back({path, sprite ? sprite->SpriteName() : "", label ? label->Text() : ""});
    }
    OnClick(row, "CloseBtn", [this] { ChangeMission(); });
    OnClick(row, "CompleteBtn", [this] { OnClickComplete(); });
}

std::int32_t LobbyScene_MissionContent::ChangePrice() { return GlobalManager::GetInst().GetConstValue_Int("MISSION_CHANGE_RUBY"); }

void LobbyScene_MissionContent::Init(std::shared_ptr<MissionManager::MissionData> data) {
    m_pMissionData = std::move(data);
    // A null mission clears the stored one but leaves the last drawing in place; both button
    // handlers then return at once.
    if (!m_pMissionData) return;
    const MissionManager& missions = MissionManager::GetInst();
    const MissionManager::MissionData& mission = *m_pMissionData;
    const engine::GameObject* row = Owner();
    Text(row, "MissionName", missions.GetMissionText(mission));
    // A quest id of 0 leaves the place blank; an id of 12 looks up the text "MAP_12".
    Text(row, "Place", mission.m_iQuestId != 0 ? Txt("MAP_" + std::to_string(mission.m_iQuestId)) : "");
    // A target of 0 or less is reached from the start.
    const bool reached = mission.m_iProgress >= mission.m_iMissionRef;
    // Progress 3 of 4 fills 0.75 of the bar, and 5 of 4 gives 1.25, which the clamp brings down to
    // 1. The test for a positive target also keeps the division away from zero.
    const float fill = mission.m_iMissionRef > 0 ? static_cast<float>(mission.m_iProgress) / static_cast<float>(mission.m_iMissionRef) : 1.0f;
    Slider(row, "ProgressBar/Progress", std::clamp(fill, 0.0f, 1.0f));
    Text(row, "ProgressBar/Label", reached ? Txt("COMPLETE") : missions.GetMissionProgressText(mission));
    Show(row, "CloseBtn", !reached);
    Show(row, "CompleteBtn", reached);
    const bool gold = mission.m_eRewardType == RewardManager::Type::Gold;
    // Only gold shows the mission's own amount; another reward type shows the layout's text
    // whatever m_iRewardRef holds.
    for (const RewardLook& look : m_lTemplateRewards) {
        Sprite(row, look.path, gold ? std::string(kGoldIcon) : look.sprite);
        Text(row, std::string(look.path) + "/Label", gold ? std::to_string(mission.m_iRewardRef) : look.label);
    }
}

void LobbyScene_MissionContent::ChangeMission() {
    if (!m_pMissionData) return;
    MissionManager& missions = MissionManager::GetInst();
    // Set before a dialog opens, because the confirmation is handed only a state and no mission.
    // It is not cleared here when the rubies fall short.
    missions.m_pSelectMissionData = m_pMissionData;
    const std::int32_t price = ChangePrice();
    LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>();
    if (!lobby) return;
    using State = UI_OkCancel::State;
    // The free change is tested before the balance, so a player with 0 rubies can still use it.
    // With a price of 30, 29 rubies get the notice and 30 get the confirmation; nothing is
    // deducted here.
    if (missions.IsFreeChangeMission())
        return lobby->OpenOkCancelPanel(Txt("MISSION_CHANGE_FREE"), State::MissionChange, true, nullptr);
    if (PlayerManager::GetInst().GetRuby() < price) return lobby->OpenOkPanel(Txt("LACK_RUBY"), UI_Ok::State::Normal);
    lobby->OpenOkCancelPanel(Txt("MISSION_CHANGE", std::to_string(price)), State::MissionChange, true, nullptr);
}

void LobbyScene_MissionContent::OnClickComplete() {
    // Tested again at press time because the mission object is shared and its progress can be
    // reset after the row was drawn, as CompleteInTutorial does.
    if (!m_pMissionData || m_pMissionData->m_iProgress < m_pMissionData->m_iMissionRef) return;
    if (const TutorialManager* tutorial = TutorialManager::Existing(); tutorial && tutorial->isEnable())
        return CompleteInTutorial();
    const std::int32_t id = m_pMissionData->m_iId;
    const auto next = MissionManager::GetInst().PickNextMission(id);
    // The request carries both ids, so without a successor nothing is sent.
    if (!next) {
        engine::Log::Warning("mission " + std::to_string(id) + ": no mission can take its place; it stays");
        return;
    }
    LobbyScene_WebRequest::MissionComplete(id, next->m_iId);
}

void LobbyScene_MissionContent::CompleteInTutorial() {
    // Not tested for null: the only caller has just checked that the tutorial exists and is
    // enabled.
    TutorialManager* tutorial = TutorialManager::Existing();
    PlayerManager& player = PlayerManager::GetInst();
    auto& live = player.m_pMissionList;
    const std::shared_ptr<MissionManager::MissionData> done = m_pMissionData;
    // The live list decides: the row's mission is looked up by id, and the reward below comes from
    // the entry found, not from the row's own copy of the pointer.
    const auto at = std::find_if(live.begin(), live.end(), [&](const auto& m) { return m && m->m_iId == done->m_iId; });
    if (at == live.end()) {
        engine::Log::Warning("tutorial: mission " + std::to_string(done->m_iId) + " is not live; nothing collected");
        return;
    }
    // Copied out of the slot because the slot is overwritten or erased below, while the id and the
    // reward are still needed.
    const std::shared_ptr<MissionManager::MissionData> mission = *at;
    MissionManager& missions = MissionManager::GetInst();
    Remove(missions.m_pMissionProgressList, mission.get());
    Remove(missions.m_pMissionCompleteList, mission.get());
    mission->m_bCheckedProg = false;
    mission->m_bCheckedComp = false;
    // With a positive target, progress 0 also makes a second press on a row holding this object
    // fail the check in OnClickComplete.
    mission->m_iProgress = 0;
    player.SetGold(player.GetGold() + mission->m_iRewardRef);

    // Overwriting the slot keeps the successor at the same index and so in the same row; erasing
    // it moves the later missions up by one.
    const auto next = tutorial->PickNextMission(mission->m_iId);
    if (next) {
        *at = next;
    } else {
        engine::Log::Warning("tutorial: no mission can take the place of mission " + std::to_string(mission->m_iId));
        live.erase(at);
    }

    // Nothing has been redrawn by this method yet, so the row is looked up by the finished
    // mission's id. Without a row the effect is skipped, but the gold is already paid.
    if (auto* coins = SceneController::Find<LobbyGoldEffects>()) {
        const LobbyMissionSteps* steps = SceneController::Find<LobbyMissionSteps>();
        const auto row = steps ? steps->MissionRow(mission->m_iId) : std::nullopt;
        if (row) coins->GettingGoldEffect(row->reward, 0, 360, 50, 80, RoomManager::GetGoldIconCnt(mission->m_iRewardRef));
    }
    // Comes after the swap and the payment, so a check that reads the list or the gold finds them
    // final.
    if (LobbyMissionSteps* steps = SceneController::Find<LobbyMissionSteps>()) steps->CompleteMissionCheck();
    if (LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>()) lobby->CloseHubPanel(LobbyHubPanel::Id::Mission);
    tutorial->AdvanceAt(kTutorialStep);
}
