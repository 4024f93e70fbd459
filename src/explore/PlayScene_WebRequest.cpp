/*
 * Sends the run's requests to the server and acts on the answers: revival, the report at the end
 * of a run, shop purchases and the end of the tutorial. The senders build a JSON body and pass it
 * to StartWebRequest; the Complete and Fail methods carry on from the answer. Nothing is kept here
 * in between, so they look up the running controller anew and do without it if the scene has gone.
 * ExploreExit does the most, gathering the run's whole result into one body.
 */
#include "explore/PlayScene_WebRequest.h"

#include <cmath>

#include "data/GlobalManager.h"
#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "data/json/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "explore/Character.h"
#include "explore/CharacterObj.h"
#include "explore/PlayScene_Controller.h"
#include "lobby/RewardResultOpener.h"
#include "model/ItemManager.h"
#include "model/AnalyticsManager.h"
#include "model/BonusEventManager.h"
#include "model/CharacterManager.h"
#include "model/MapManager.h"
#include "model/MarketManager.h"
#include "model/TutorialManager.h"
#include "shell/AutoFade.h"
#include "shell/InAppManager.h"
#include "shell/SoundManager.h"
#include "model/PlayerManager.h"
#include "platform/JsonList.h"
#include "platform/JsonMap.h"
#include "shell/WebServer.h"

namespace {

constexpr int kTowerPlayType = 3;
constexpr int kPlatformType = 1;  // the store's platform: Android
constexpr std::int32_t kFailAlreadyBought = 2;

// Whole HP points; a value between 0 and 1 counts as 1, so that 0 means dead.
std::int32_t WholeHp(float hp) {
    // The cast alone would turn 0.4 into 0, and ExploreExit would then report a living explorer as
    // dead and leave out its finds. Larger values just lose their fraction: 7.9 gives 7.
    if (hp > 0 && hp < 1) return 1;
    return static_cast<std::int32_t>(hp);
}

// One object per rescued citizen, in rescue order: its look, job and pollution, then the serials
// of the suit and the mask it wears.
platform::JsonList PickupCharacters(const PlayScene_Controller& run) {
    platform::JsonList list;
    for (const auto& object : run.m_lGetCharacterList) {
        const auto* rescued = object ? object->GetComponent<CharacterObj>() : nullptr;
        // Entries without a character are passed over silently; one that has a character but no
        // data is logged, because a rescued citizen is then missing from the report.
        if (!rescued || !rescued->m_pTempCharacterOwn) continue;
        if (!rescued->m_pTempCharacterOwn->m_pData) {
            engine::Log::Warning("explore/exit: a rescued character without its data; left out of the report");
            continue;
        }
        const CharacterManager::CharacterBaseData& data = *rescued->m_pTempCharacterOwn->m_pData;
        platform::JsonMap one;
        one.Set("name", data.m_strName);
        one.Set("grade", data.m_iGrade);
        one.Set("rareType", data.m_iRareType);
        one.Set("sexType", data.m_iSexType);
        one.Set("skinColorId", data.m_iSkinColorId);
        one.Set("hairId", data.m_iHairId);
        one.Set("faceId", data.m_iFaceId);
        one.Set("jobId", data.m_iJobId);
        one.Set("pollutionLevel", data.m_iStartPollutionLevel);
        for (const auto& item : rescued->m_pTempCharacterOwn->m_lEquipItem) {
            // Other equipment is ignored, and a citizen without a suit or a mask is sent without
            // that key.
            if (!item || !item->tableData) continue;
            if (item->tableData->m_iType == ItemManager::kTypeSuit) one.Set("itemSuitId", item->m_iSrl);
            if (item->tableData->m_iType == ItemManager::kTypeMask) one.Set("itemMaskId", item->m_iSrl);
        }
        list.Add(one);
    }
    return list;
}

// Shows the text for the key on the run's panel; when no run scene is found the message is
// dropped.
void Message(const std::string& key, UI_Ok::State state) {
    if (PlayScene_Controller* run = SceneController::Find<PlayScene_Controller>())
        run->OpenOkPanel(LanguageManager::GetInst().GetText(key), state);
}

}  // namespace

void PlayScene_WebRequest::ExploreResurrection(std::int32_t characterSrl, std::int32_t stageId) {
    // Counted when the request is made, before the server has answered.
    AnalyticsManager::GetInst().RetentionRubySpend("ExploreRevival");
    platform::JsonMap body;
    body.Set("characterSrl", characterSrl);
    body.Set("stageId", stageId);
    WebServer::Instance()->StartWebRequest("explore/resurrection", body, true, WebServer::Type::Play);
}

void PlayScene_WebRequest::ExploreExit(const PlayScene_Controller& run) {
    const auto& citizen = PlayerManager::GetInst().m_pSelectCharacter;
    const std::shared_ptr<MapManager::MapData> map = MapManager::GetInst().GetNowSelectMap();
    const UnitBase* explorer = run.m_pChar.Get();
    // HP and RP come from the explorer in the scene, then from the selected citizen's stored
    // values, then 0. The dynamic_cast gives null for a missing explorer too, so RP falls back in
    // the same way.
    const std::int32_t hp = explorer ? WholeHp(explorer->GetHp()) : (citizen ? citizen->m_iHp : 0);
    const auto* runner = dynamic_cast<const Character*>(explorer);
    const std::int32_t rp = runner ? static_cast<std::int32_t>(runner->GetRp()) : (citizen ? citizen->m_iRp : 0);
    const std::int32_t playType = MapManager::GetInst().selectPlayType;
    const std::string mapId = std::to_string(map ? map->m_iId : 0);
    const auto seconds = static_cast<std::int32_t>(run.m_fGameTimer);

    AnalyticsManager& analytics = AnalyticsManager::GetInst();
    // This event gets the gold as picked up; the body and the later gold event get the amount
    // after any bonus.
    analytics.RetentionExploreGetCoin(std::to_string(run.m_iGetGold));
    analytics.RetentionExploreTime(std::to_string(seconds));
    if (map && map->m_iId >= 1 && map->m_iId <= 3) analytics.FirstTimeExperience("ExploreEnd_Factory_" + mapId);
    if (hp > 0) {
        analytics.RetentionExploreEndLive(mapId);
    } else {
        analytics.RetentionExploreEndDead(mapId);
    }
    if (citizen && hp > CharacterManager::GetInst().GetMaxHp(*citizen))
        engine::Log::Error("explore/exit: the citizen's HP is above its maximum");

    platform::JsonMap body;
    body.Set("characterSrl", citizen ? citizen->m_iId : 0);
    body.Set("hp", hp);
    body.Set("rp", rp);
    body.Set("exp", run.m_iGetExp);
    body.Set("isWatchableAd", run.m_isGetAdBox);
    body.Set("playType", playType);
    int cleared = 0;
    for (const auto& [n, stage] : run.m_dStageMap) cleared += stage.m_isClear ? 1 : 0;
    // Without an explorer in the scene the run counts as alive. The challenge time is sent only
    // when every stage is cleared as well: 4 of 5 sends no time.
    const bool alive = !explorer || explorer->GetUnitState() != UnitBase::UnitState::Dead;
    if (PlayerManager::GetInst().m_isChallengeExplore && alive && cleared == static_cast<int>(run.m_dStageMap.size()))
        body.Set("challengeTime", seconds);
    // Ruby and gold go into the body even when the explorer died; only their analytics events need
    // HP above 0. Citizens, items and kills further down are left out altogether at 0.
    if (run.m_iGetRuby != 0) {
        body.Set("pickupRuby", run.m_iGetRuby);
        if (hp > 0) analytics.RetentionRubyGet("ExploreGet", run.m_iGetRuby);
    }
    if (run.m_iGetGold != 0) {
        // Tower runs send the gold as it was picked up; in other play types the bonus event
        // manager works out the amount first.
        const std::int32_t gold =
            playType == kTowerPlayType
                ? run.m_iGetGold
                : BonusEventManager::Instance()->CalcEventApplyValue(BonusEventType::EXPLORE_GOLD, run.m_iGetGold);
        body.Set("pickupGold", gold);
        if (hp > 0) analytics.RetentionGoldGet("ExploreGet", gold);
    }
    // A map that was already cleared gets no "isClear" key at all, which differs from sending
    // false.
    if (map && !map->m_isClear) {
        body.Set("isClear", run.GetClear());
        if (run.GetClear() && map->m_iId == GlobalManager::GetInst().GetConstValue_Int("WORKSHOP_UNLOCK_CLEAR_MAP_ID"))
            engine::Settings::SetInt("FirstWorkShop", 1);
    }
    // An empty list is left out of the body, not sent as an empty array; items and kills below
    // keep to the same rule.
    if (hp > 0) {
        platform::JsonList rescued = PickupCharacters(run);
        if (!rescued.Empty()) body.Set("pickupCharacters", rescued);
    }
    if (hp > 0 && !run.m_dGetItemList.empty()) {
        platform::JsonList items;
        // The order comes from GetItemOrder and the counts from the map. Both have to hold the
        // same ids, since at() throws for an id the map lacks.
        for (const std::int32_t id : run.GetItemOrder()) {
            platform::JsonMap item;
            item.Set("itemId", id);
            item.Set("cnt", run.m_dGetItemList.at(id));
            items.Add(item);
        }
        body.Set("pickupItems", items);
    }
    if (hp > 0 && !run.m_lKillMonsterList.empty()) {
        platform::JsonList kills;
        for (const std::int32_t id : run.m_lKillMonsterList) kills.Add(id);
        body.Set("killMonsterIds", kills);
    }
    WebServer::Instance()->StartWebRequest("explore/exit", body, true, WebServer::Type::Play);
}

void PlayScene_WebRequest::ExploreExitComplete(bool isDropout) {
    // Stopped before the branch, so the heartbeat ends both when the panel opens and when the
    // scene changes.
    if (SoundManager* sound = SoundManager::Instance()) sound->Stop("dh_snd_heartbeat");
    if (isDropout) {
        Message("EXPLORE_EXIT_ERROR_9", UI_Ok::State::GameExit);
        return;
    }
    AutoFade::LoadLevel(PlayerManager::GetInst().m_isAllClear ? "EndingScene" : "LobbyScene");
}

// The fail type becomes part of the text key: 3 looks up "EXPLORE_EXIT_ERROR_3". The run is then
// told, so that it can react to the report that did not go through.
void PlayScene_WebRequest::ExploreExitFail(std::int32_t failType) {
    Message("EXPLORE_EXIT_ERROR_" + std::to_string(failType), UI_Ok::State::Normal);
    if (PlayScene_Controller* run = SceneController::Find<PlayScene_Controller>()) run->ExitReportFailed();
}

void PlayScene_WebRequest::ExploreResurrectionComplete() {
    PlayScene_Controller* run = SceneController::Find<PlayScene_Controller>();
    if (!run) return;
    run->ReviveInFull(true, false);
}

// The sale is looked up first because the steps below need its buy type and store name; an unknown
// id stops everything, the confirmation included.
void PlayScene_WebRequest::MarketBuyComplete(std::int32_t id, bool isInAppPaid) {
    const MarketManager::MarketSaleData* sale = MarketManager::GetInst().GetMarketSaleData(id);
    if (!sale) {
        engine::Log::Error("lobby/buyMarketSale: no sale " + std::to_string(id));
        return;
    }
    if (sale->m_iBuyType == 2) AnalyticsManager::GetInst().RetentionMarketBuyCube(std::to_string(id));
    if (sale->m_iBuyType == 1) AnalyticsManager::GetInst().RetentionMarketBuyInApp(std::to_string(id));
    // Done before the scene is looked up, so a paid purchase is confirmed even if the run has been
    // left in the meantime.
    if (isInAppPaid) InAppManager::Instance()->ConfirmPendingPurchase(sale->m_strInAppName);
    PlayScene_Controller* run = SceneController::Find<PlayScene_Controller>();
    if (!run) return;
    run->CloseMarketPanel();
    run->SetNowGoods();
    run->OpenRewardResultPanel(RewardResultOpener::PanelState::PlayMarket, RewardResultOpener::BoxTypeOfSale(*sale));
}

void PlayScene_WebRequest::MarketBuy(std::int32_t marketId) {
    platform::JsonMap body;
    body.Set("id", marketId);
    WebServer::Instance()->StartWebRequest("lobby/buyMarketSale", body, true, WebServer::Type::Play);
}

// The form for store payments: the same request as the plain purchase, with the verification data
// and the platform added for the server.
void PlayScene_WebRequest::MarketBuy(int marketId, const std::string& verify, int) {
    platform::JsonMap body;
    body.Set("id", marketId);
    body.Set("inAppPaidObj", verify);
    body.Set("platformType", kPlatformType);
    WebServer::Instance()->StartWebRequest("lobby/buyMarketSale", body, true, WebServer::Type::Play);
}

void PlayScene_WebRequest::MarketBuyFail(std::int32_t failType, const platform::JsonMap& request) {
    Message("MARKET_BUY_ERROR_" + std::to_string(failType), UI_Ok::State::Normal);
    // After an "already bought" answer the store purchase has nothing left to wait for and is
    // confirmed below. Every other failure leaves it pending.
    if (failType != kFailAlreadyBought) return;
    // The failed request is the source of the sale id; a missing id becomes 0 and goes through the
    // same lookup.
    const std::int32_t id = TovikJson::JsonRead::Int(request, "id").value_or(0);
    const MarketManager::MarketSaleData* sale = MarketManager::GetInst().GetMarketSaleData(id);
    if (!sale) {
        engine::Log::Error("store purchase of sale " + std::to_string(id) + ": no such sale; left pending");
        return;
    }
    InAppManager::Instance()->ConfirmPendingPurchase(sale->m_strInAppName);
}

// TutorialSkip reaches SkipTutorial directly when the tutorial is already marked as cleared;
// otherwise it sends the request first and the skip happens here.
void PlayScene_WebRequest::ClearTutorialComplete() { TutorialManager::Instance()->SkipTutorial(); }
