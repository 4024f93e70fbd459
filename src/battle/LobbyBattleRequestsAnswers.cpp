// LobbyBattleRequests: what the answers of the lobby's battle requests open and update.
#include <string>

#include "battle/LobbyBattleRequests.h"
#include "data/json/JsonRead.h"
#include "lobby/LobbyDialogs.h"
#include "lobby/LobbyRewardSteps.h"
#include "lobby/PvPControlPanels.h"
#include "model/AnalyticsManager.h"
#include "model/InfinityShelterManager.h"
#include "model/MonsterDefenceManager.h"
#include "model/PvPManager.h"
#include "model/RewardManager.h"
#include "shell/AdManager.h"
#include "shell/AutoFade.h"

using TovikJson::JsonRead;

namespace {

using Hub = LobbyHubPanel::Id;

}  // namespace

// Works from two sources: the tower state tells whether there is a player to show, and the body of
// the request that was sent tells whether the search was made with an ad.
void LobbyBattleRequests::GetInfinityShelterClearCharacterInfoSuccess(const Body& request) {
    const InfinityShelterManager* tower = InfinityShelterManager::Existing();
    if (!tower || !tower->clearCharacterData) return;
    // A body without a readable "isAD" counts as 0, so it takes the direct way to the panel.
    if (JsonRead::Int(request, "isAD").value_or(0) == 1)
        AdManager::Instance()->PlayAd(AdManager::State::InfinityShelterSearch);
    else
        LobbyRewardSteps::OpenPanel(Hub::InfinityClearUser);
}

void LobbyBattleRequests::GetInfinityShelterClearCharacterInfoFail(std::int32_t failType) {
    // This type is an ordinary outcome with a text of its own. Another type, such as 3, is shown
    // raw with the request's name.
    if (failType == kNoClearUser)
        LobbyDialogs::Message("INFINITY_CLEARUSER_NONE");
    else
        LobbyDialogs::RawError("infinityExplore/getHighFloorPlayer", failType);
}

void LobbyBattleRequests::GetInfinityShelterInfoSuccess() { LobbyRewardSteps::OpenPanel(Hub::InfinityShelter); }

void LobbyBattleRequests::GetInfinityShelterInfoFail(std::int32_t failType) {
    LobbyDialogs::RawError("infinityExplore/getInfinityRank", failType);
}

// The defence is ended before the rewards are looked at, so it ends even when the list is empty;
// in that case neither the refresh nor the reveal follows. With rewards, the labels and alarms are
// brought up to date before the reveal opens.
void LobbyBattleRequests::MonsterDefenceExitSuccess() {
    MonsterDefenceManager::Instance()->EndMonsterDefence();
    if (RewardManager::GetInst().m_lParseRewardDataList.empty()) return;
    LobbyRewardSteps::RefreshGoodsAndAlarms();
    LobbyRewardSteps::OpenReveal(RewardResultOpener::PanelState::StorageDefault, RewardResultOpener::BoxType::Default);
}

void LobbyBattleRequests::MonsterDefenceExitFail(std::int32_t failType) {
    LobbyDialogs::RawError("monsterDefence/exit", failType);
}

void LobbyBattleRequests::MonsterDefenceStartSuccess() { MonsterDefenceManager::Instance()->StartMonsterDefence(); }

void LobbyBattleRequests::MonsterDefenceStartFail(std::int32_t failType) {
    LobbyDialogs::RawError("monsterDefence/start", failType);
}

void LobbyBattleRequests::InvasionStartComplete(const Body& request) {
    // The id is taken from the request, so the area chosen in the lobby need not be remembered
    // until the answer comes. An unreadable id is logged as "0" and the scene loads all the same.
    AnalyticsManager::GetInst().RetentionOccupationStart(std::to_string(JsonRead::Int(request, "id").value_or(0)));
    AutoFade::LoadLevel(kInvasionScene);
}

void LobbyBattleRequests::InvasionStartFail(std::int32_t failType) {
    LobbyDialogs::RawError("occupation/captureStart", failType);
}

void LobbyBattleRequests::GetPvPRankComplete() {
    PvPControlPanels* panels = PvPControlPanels::Find("GetPvPRankComplete");
    if (!panels) return;
    // Without data of a previous season the normal panel opens and the reward branch is skipped.
    // The data is only tested here, not cleared, so each later answer leads to the reward panel
    // for as long as it is set.
    if (!PvPManager::GetInst().m_pPrevSeasonRankData) return panels->OpenPvPPanel();
    panels->ClosePvPPanel();
    panels->OpenPvPRewardPanel();
}

void LobbyBattleRequests::GetPvPRankFail(std::int32_t failType) { LobbyDialogs::RawError("pvp/getWeeklyRank", failType); }
