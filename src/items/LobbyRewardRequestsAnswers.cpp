// LobbyRewardRequests: what the answers of the lobby's reward claims open and update.
#include <string>

#include "citizens/LobbyPrepareBuffGrid.h"
#include "data/SceneController.h"
#include "data/Seam.h"
#include "data/json/JsonRead.h"
#include "engine/core/GameObject.h"
#include "items/LobbyRewardPanels.h"
#include "items/LobbyRewardRequests.h"
#include "items/LobbyScene_BoxRewardInfoPanel.h"
#include "lobby/LobbyDialogs.h"
#include "lobby/LobbyRewardSteps.h"
#include "lobby/LobbyScene_Controller.h"
#include "model/AnalyticsManager.h"
#include "model/GuideManager.h"

using TovikJson::JsonRead;

namespace {

using Hub = LobbyHubPanel::Id;
using Place = RewardResultOpener::PanelState;
using Box = RewardResultOpener::BoxType;

// The panel closed, the labels and alarms, the reveal of the parsed rewards.
void FromPanel(Hub panel, Place place) {
    // The claimed panel closes before the reveal opens, so the reveal isn't opened over it, and
    // the labels and alarms are brought up to date in between.
    LobbyRewardSteps::ClosePanel(panel);
    LobbyRewardSteps::RefreshGoodsAndAlarms();
    LobbyRewardSteps::OpenReveal(place, Box::Default);
}

}  // namespace

void LobbyRewardRequests::RewardAdExploreEndComplete(std::int32_t adType) {
    // Only hidden: the reveal's close lets the popup queue go on.
    if (LobbyScene_BoxRewardInfoPanel* prompt = LobbyRewardPanels::BoxRewardInfo()) prompt->CloseOnlyPanel();
    // Any other ad type ends here with just the prompt hidden: no box is destroyed and no reveal
    // is opened from this method.
    if (adType != kRandomAdBox) return;
    // DestroyImmediate removes the box within this call, so it is already gone when the reveal
    // opens. A lobby or box that isn't found skips only this step; the reveal still opens.
    if (LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>())
        if (engine::GameObject* box = lobby->m_pLobbyRandomAdBoxObj.Get()) engine::GameObject::DestroyImmediate(box);
    LobbyRewardSteps::OpenReveal(Place::LobbyRandomAdBox, Box::AdBox);
}

// A refused ad reward is passed over without a dialog, unlike the other refusals here, and the
// prompt is left as it is.
void LobbyRewardRequests::RewardAdFail(std::int32_t) {}

void LobbyRewardRequests::GetAdItemSuccess() { FromPanel(Hub::CollectionEvent, Place::CollectionEvent); }

void LobbyRewardRequests::GetADItemFail(std::int32_t failType) { LobbyDialogs::RawError("lobby/rewardAdCollection", failType); }

void LobbyRewardRequests::AdRewardPrepareBuffComplete() {
    // No panel closes and no reveal opens for a prepare buff; only the counts in the grid are
    // redrawn. The grid is reached through Seam, as another component owns it.
    Seam::Call<LobbyPrepareBuffGrid>("RefreshPrepareBuffCounts",
                                     [](LobbyPrepareBuffGrid& grid) { grid.RefreshPrepareBuffCounts(); });
}

void LobbyRewardRequests::AdRewardPrepareBuffFail(std::int32_t failType) {
    LobbyDialogs::RawError("lobby/rewardAdPick", failType);
}

// Takes the same three steps as FromPanel but refreshes the labels before the panel closes, and
// reports the draw to analytics first.
void LobbyRewardRequests::BanishPointGachaComplete() {
    AnalyticsManager::GetInst().RetentionBanishPointGacha();
    LobbyRewardSteps::RefreshGoodsAndAlarms();
    LobbyRewardSteps::ClosePanel(Hub::BanishPoint);
    LobbyRewardSteps::OpenReveal(Place::BanishPointGacha, Box::Default);
}

void LobbyRewardRequests::BanishPointGachaFail(std::int32_t failType) { LobbyDialogs::RawError("lobby/rewardBanish", failType); }

// Closes and reveals without refreshing goods and alarms, so FromPanel can't stand in for it
// without adding that step.
void LobbyRewardRequests::ChallengeRewardGetComplete() {
    LobbyRewardSteps::ClosePanel(Hub::MapSelect);
    LobbyRewardSteps::OpenReveal(Place::ChallengeReward, Box::Default);
}

void LobbyRewardRequests::ChallengeRewardGetFail(std::int32_t failType) {
    LobbyDialogs::RawError("lobby/rewardChallenge", failType);
}

void LobbyRewardRequests::GetCharacterRewardSuccess() { FromPanel(Hub::CollectionReward, Place::CollectionCharacter); }

void LobbyRewardRequests::GetCharacterRewardFail(std::int32_t failType) {
    LobbyDialogs::RawError("lobby/rewardCharacter", failType);
}

// The set's reward uses the same panel and reveal place as a single character's, so a change to
// one of these two answers likely belongs in both.
void LobbyRewardRequests::GetSetCharacterRewardSuccess() { FromPanel(Hub::CollectionReward, Place::CollectionCharacter); }

void LobbyRewardRequests::GetSetCharacterRewardFail(std::int32_t failType) {
    LobbyDialogs::RawError("lobby/rewardSetCharacter", failType);
}

void LobbyRewardRequests::GetCollectionRewardSuccess(const Body& request) {
    // The event's number comes from the request that was sent, not from the server's answer. If
    // the key is absent, analytics gets the text "0" and the reveal still opens.
    const std::string srl = std::to_string(JsonRead::Int(request, "eventSrl").value_or(0));
    // Joining and getting the reward are both reported at the claim, with the same number.
    AnalyticsManager::GetInst().RetentionCollectionEventJoin(srl);
    AnalyticsManager::GetInst().RetentionCollectionEventGetReward(srl);
    FromPanel(Hub::CollectionEvent, Place::CollectionEvent);
}

void LobbyRewardRequests::GetCollectionRewardFail(std::int32_t failType) {
    LobbyDialogs::RawError("lobby/rewardCollection", failType);
}

// The request holds only the guide step, so the reward's kind is looked up in the guide data. With
// tutorialDepth 5 and a step 5 whose type is 2, the ruby reveal opens. The mission panel closes
// first, whatever the lookup finds.
void LobbyRewardRequests::GetGuideMissionRewardComplete(const Body& request) {
    LobbyRewardSteps::ClosePanel(Hub::Mission);
    const GuideManager::GuideStepData* step =
        GuideManager::GetInst().GetGuideStepData(JsonRead::Int(request, "tutorialDepth").value_or(0));
    // An unknown step counts as type 0, which matches neither test below, so the panel closes and
    // no reveal follows. A new reward type needs its own line here to be shown.
    const std::int32_t type = step ? step->m_iRewardType : 0;
    if (type == kGuideGold) LobbyRewardSteps::OpenReveal(Place::GuideMissionReward, Box::Gold);
    if (type == kGuideRuby) LobbyRewardSteps::OpenReveal(Place::GuideMissionReward, Box::Ruby);
}

void LobbyRewardRequests::GetGuideMissionRewardFail(std::int32_t failType) {
    LobbyDialogs::RawError("lobby/rewardTutorial", failType);
}
