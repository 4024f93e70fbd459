// WebServer::ParseGlobalData: the "global" block that any answer may carry beside "ret".
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "data/json/JsonRead.h"
#include "engine/core/Log.h"
#include "model/AnalyticsManager.h"
#include "model/BuffManager.h"
#include "model/InventoryManager.h"
#include "model/LocalPushManager.h"
#include "model/MissionManager.h"
#include "model/PlayerManager.h"
#include "model/RoomManager.h"
#include "model/SocialManager.h"
#include "model/StorageManager.h"
#include "shell/AnswerRoutes.h"
#include "shell/WebServer.h"

using TovikJson::JsonRead;

namespace {

// A present value that does not convert is a warning; an absent one is nothing.
template <class T>
std::optional<T> Present(const platform::JsonMap& map, std::string_view key, std::optional<T> value) {
    // A null value alone can mean absent or unconvertible, so the map is asked again for the key
    // to tell the two apart. The value is passed through either way, and callers treat both cases
    // as "no change".
    if (!value && map.Contains(key))
        engine::Log::Warning("the \"global\" block's \"" + std::string(key) + "\" is not of its type");
    return value;
}
std::optional<std::int32_t> Int(const platform::JsonMap& map, std::string_view key) {
    return Present(map, key, JsonRead::Int(map, key));
}
std::optional<bool> Bool(const platform::JsonMap& map, std::string_view key) {
    return Present(map, key, JsonRead::Bool(map, key));
}
// The field's type picks the overload, and with it the JSON reading: an int field goes through
// Int, a bool field through Bool. The field is written only on a good value, so an answer may
// carry any subset of the keys. A 64-bit field would not bind to either reference.
void Set(const platform::JsonMap& map, std::string_view key, int& field) {
    if (const auto value = Int(map, key)) field = *value;
}
void Set(const platform::JsonMap& map, std::string_view key, bool& field) {
    if (const auto value = Bool(map, key)) field = *value;
}

// Matching opens once: the lobby's alarm shows when it has just opened.
void OpenPvPMatch(PlayerManager& player) {
    // An answer can ask for this twice, in "global" and again in "onUser". The second call stops
    // here, so an alarm flag that was already taken down is not raised again.
    if (player.m_isPvPMatch) return;
    player.m_isPvPMatch = true;
    player.m_isPvPMatchAlram = true;
}

// The alarm reads PlayerManager::m_iGuideStep itself, so a new step must be stored before this is
// called.
void GuideAlarmCheck() {
    if (auto* alarm = SceneController::Find<WebServer::GuideAlarmHost>()) alarm->GuideStepClearCheck();
}

void ApplyGold(PlayerManager& player, std::int32_t gold, std::string_view api) {
    // The gain is taken against the gold still held, so this must stay ahead of SetGold. Holding
    // 3800 and receiving 5000 gives 1200, which passes the 999 mark below; after SetGold it would
    // be measured against the new total. The subtraction is 64-bit because the difference of two
    // 32-bit values may not fit in 32 bits.
    const std::int64_t gain = std::int64_t{gold} - player.GetGold();
    if (AnswerRoutes::Has(api, AnswerRoutes::kProducedGold)) {
        SocialManager& social = SocialManager::GetInst();
        if (gain > 999) social.ReportProgress("Achievement_1", 100);
        social.ReportScore(gain, "Leaderboard_1");
    } else if (AnswerRoutes::Has(api, AnswerRoutes::kRandomEventGold)) {
        // Clamped first, so that the narrowing cast cannot change the value.
        player.m_iRandomEventGold = static_cast<std::int32_t>(std::clamp<std::int64_t>(
            gain, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    }
    player.SetGold(gold);
    player.GoldLimitCheck();
}

// "onUser", in its fixed order.
void ApplyOnUser(const platform::JsonMap& user, std::string_view api) {
    PlayerManager& player = PlayerManager::GetInst();
    SocialManager& social = SocialManager::GetInst();
    // A path with this flag leaves gold and ruby as they are, and so reports no gain or score
    // either. Fuel and everything after it still apply.
    const bool currencies = !AnswerRoutes::Has(api, AnswerRoutes::kKeepsCurrencies);
    if (const auto gold = Int(user, "gold"); gold && currencies) ApplyGold(player, *gold, api);
    if (const auto ruby = Int(user, "ruby"); ruby && currencies) player.SetRuby(*ruby);
    if (const auto fuel = Int(user, "fuel")) player.SetFuel(*fuel);
    if (const auto lastProduct = Int(user, "lastProductTs")) {
        // The next production's notice, timed by the count before this answer's "productCnt".
        LocalPushManager::Instance()->SetNotification(
            LocalPushManager::NotificationType::CreateGold, "Duskhollow",
            LanguageManager::GetInst().GetText("PUSH_CREATE_GOLD"),
            RoomManager::GetInst().GetCreateGoldTime(player.m_iCreateGoldCount));
        player.m_iLastCreateTime = *lastProduct;
    }
    Set(user, "lastRefreshMissionTs", MissionManager::GetInst().m_iLastFreeMissionChangeTs);
    // Has to stay below the "lastProductTs" step, which reads the old count: with 3 stored and 4
    // in the answer, the notice is timed by 3.
    if (const auto productCount = Int(user, "productCnt")) {
        player.m_iCreateGoldCount = *productCount;
        social.ReportProgress("Achievement_2", 100);
    }
    Set(user, "countryCode", player.m_iNationCode);
    Set(user, "inventoryLevel", InventoryManager::GetInst().m_iNowInventoryLevel);
    Set(user, "pvpWinCnt", player.m_iPvPWin);
    Set(user, "pvpLoseCnt", player.m_iPvPLose);
    if (const auto bp = Int(user, "bp")) {
        player.m_iPvPBP = *bp;
        social.ReportScore(*bp, "Leaderboard_2");
    }
    Set(user, "isSkipAdMovie", player.m_isSkipAdVideo);
    Set(user, "isSkipAdForward", player.m_isSkipAdFoward);
    Set(user, "expireProtectTs", player.m_iProtectTime);
    Set(user, "missionClearCnt", player.m_iMissionClearCnt);
    if (const auto tutorial = Int(user, "tutorialProcType")) player.m_isClearTutorial = *tutorial != 0;
    Set(user, "shelterUpgradeCnt", player.m_iShelterUpgradeCnt);
    Set(user, "lastProcDailyRewardDay", player.m_iLastDailyRewardDay);
    Set(user, "lastLobbyRandomAdTs", player.m_iLastLobbyRandomAdBoxTs);
    // An absent value compares unequal to 1, so only an explicit 1 opens matching, and no value
    // closes it.
    if (Int(user, "isMatchAllow") == 1) OpenPvPMatch(player);
    if (const auto banish = Int(user, "banishPoint")) player.SetBanishPoint(*banish);
    // Tested by presence, so that an answer without the key leaves the prepared buffs alone. The
    // clear comes before the new counts are parsed.
    if (user.Contains("prepareBuffCntPerId")) {
        BuffManager& buffs = BuffManager::GetInst();
        buffs.ParsePrepareBuffClear();
        if (const auto counts = JsonRead::Map(user, "prepareBuffCntPerId"))
            buffs.ParsePrepareBuff(TovikJson::JsonObjectCollection(platform::JsonText(), *counts));
    }
    if (const auto depth = Int(user, "tutorialDepth")) {
        player.m_iGuideStep = *depth;
        GuideAlarmCheck();
    }
    if (const auto reward = Int(user, "tutorialReward")) {
        player.m_isGuideClear = *reward != 0;
        // Runs after "tutorialDepth", so the event carries the step from this same answer: depth 4
        // with reward 1 reports "SurvivalGuide4Complete".
        if (player.m_isGuideClear)
            AnalyticsManager::GetInst().FirstTimeExperience("SurvivalGuide" + std::to_string(player.m_iGuideStep) +
                                                            "Complete");
        GuideAlarmCheck();
    }
    Set(user, "pvpSearchCnt", player.m_pvpSearchCnt);
    Set(user, "skipAdCount", player.m_skipAdCount);
    Set(user, "infinityTryCnt", player.m_InfinityTryCnt);
    Set(user, "MonsterDefenceSearchCnt", player.m_MonsterDefenceSearchCnt);
}

}  // namespace

void WebServer::ParseGlobalData(const TovikJson::JsonObjectCollection& global) {
    const platform::JsonMap block = JsonRead::MapOf(global);
    PlayerManager& player = PlayerManager::GetInst();
    if (const auto postCount = Int(block, "postCnt")) {
        // Stored before the lobby is told, because StorageCountUpdate reads this count to show or
        // hide the mailbox button.
        StorageManager::GetInst().m_iNowStorageCount = *postCount;
        if (auto* lobby = SceneController::Find<LobbyHost>()) lobby->StorageCountUpdate();
    }
    if (Bool(block, "isMatchAllow") == true) OpenPvPMatch(player);
    // Only the key's presence counts; its value is not read.
    if (block.Contains("onProcDailyRewardDay")) player.m_isGetDailyReward = true;
    const auto onUser = Present(block, "onUser", JsonRead::Map(block, "onUser"));
    if (!onUser) return;
    ApplyOnUser(*onUser, m_pNowRequestData ? std::string_view(m_pNowRequestData->m_strApi) : std::string_view());
}
