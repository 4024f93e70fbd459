/*
 * Turns game events into an event name plus one flat text parameter and hands both to
 * TapJoyManager. The typed methods only build that text and pass through Retention, the one way
 * out for repeatable events, while first-time events leave through TrackFirstEvent. Numbers become
 * decimal text, and text arguments are joined in as given, with a comma between two fields. No
 * state is held in memory; the join event alone keeps a flag in the stored settings.
 */
#include "model/AnalyticsManager.h"

#include "engine/io/Settings.h"
#include "model/TapJoyManager.h"

// No flag is read or set here: the limit to one send rests on TrackFirstEvent.
void AnalyticsManager::FirstTimeExperience(const std::string& name) { TapJoyManager::Instance()->TrackFirstEvent(name); }

void AnalyticsManager::Retention(const std::string& name, const std::string& parameter) {
    TapJoyManager::Instance()->TrackEvent(name, parameter);
}

void AnalyticsManager::RetentionAdsVideoReward(const std::string& type) { Retention("Ads_RewardVideo", "Type_" + type); }

void AnalyticsManager::RetentionCitizenLevelUp(const std::string& type, int level) {
    // Type "A" at level 12 gives "Type_A,Level_12".
    Retention("CitizenLevelUp", "Type_" + type + ",Level_" + std::to_string(level));
}

void AnalyticsManager::RetentionCitizenGet(const std::string& type, int rareType) {
    // RareType has no underscore before its number, unlike Type_: type "A" with rarity 3 gives
    // "Type_A,RareType3".
    Retention("CitizenGet", "Type_" + type + ",RareType" + std::to_string(rareType));
}

void AnalyticsManager::RetentionCitizenRemove(const std::string& level, const std::string& grade) {
    Retention("BanishCitizen", "Level_" + level + ",Grade_" + grade);
}

void AnalyticsManager::RetentionRubySpend(const std::string& type) { Retention("SpendCube", "Type_" + type); }

void AnalyticsManager::RetentionAutoExploreGiveUp(int themaId) {
    // Theme 4 gives "ThemaId4", without an underscore, the form shared by the start, restart and
    // end events of auto exploring.
    Retention("AutoExploreGiveUp", "ThemaId" + std::to_string(themaId));
}

void AnalyticsManager::RetentionCollectionEventShowAD(const std::string& eventSrl) {
    Retention("CollectionEventShowAD", eventSrl);
}

void AnalyticsManager::RetentionUpgradeFloor(const std::string& id, const std::string& level) {
    Retention("UpgradeFloor", "FloorId_" + id + ",Level_" + level);
}

void AnalyticsManager::RetentionUnlockFloor(const std::string& id) { Retention("UnlockFloor", "FloorId_" + id); }

void AnalyticsManager::RetentionGoldGet(const std::string& type, int gold) {
    Retention("GetNCoin", "Type_" + type + ",Value_" + std::to_string(gold));
}

void AnalyticsManager::RetentionRubyGet(const std::string& type, int ruby) {
    Retention("GetPCube", "Type_" + type + ",Value_" + std::to_string(ruby));
}

void AnalyticsManager::RetentionItemProductComplete(const std::string& id) {
    Retention("ItemProductComplete", "RecipeId_" + id);
}

void AnalyticsManager::RetentionMissionComplete(const std::string& id) { Retention("MissionComplete", "MissionId_" + id); }

void AnalyticsManager::RetentionMarketBuyCube(const std::string& id) { Retention("MarketBuy_Cube", "MarketId_" + id); }

void AnalyticsManager::RetentionMarketBuyInApp(const std::string& id) { Retention("MarketBuy_IAP", "MarketId_" + id); }

void AnalyticsManager::RetentionExploreDead(const std::string& mapId, const std::string& stage) {
    Retention("CharacterDead", "MapId_" + mapId + ",StageNum_" + stage);
}

void AnalyticsManager::RetentionExploreRevival(const std::string& mapId, const std::string& stage) {
    Retention("CharacterRevival", "MapId_" + mapId + ",StageNum_" + stage);
}

void AnalyticsManager::RetentionBossKill(int monsterId) { Retention("BossKill", "BossMonsterId_" + std::to_string(monsterId)); }

void AnalyticsManager::RetentionExploreStart(const std::string& mapId) { Retention("ExploreStart", "MapId_" + mapId); }

void AnalyticsManager::RetentionExploreEndLive(const std::string& mapId) { Retention("ExploreArriveEnd", "MapId_" + mapId); }

void AnalyticsManager::RetentionExploreEndDead(const std::string& mapId) { Retention("ExploreDeadEnd", "MapId_" + mapId); }

void AnalyticsManager::RetentionUnlockMap(const std::string& mapId) { Retention("ExploreMapUnlock", "MapId_" + mapId); }

// Map "7" reads "MapId7" here but "MapId_7" in the explore events, so the two forms do not match
// as text.
void AnalyticsManager::RetentionChallengeStart(const std::string& mapId) { Retention("ChallengeStart", "MapId" + mapId); }

void AnalyticsManager::RetentionExploreGetCoin(const std::string& coin) { Retention("ExploreEndGetNCoin", "Coin_" + coin); }

void AnalyticsManager::RetentionExploreTime(const std::string& seconds) { Retention("ExploreTimeCheck", "Time_" + seconds); }

// The label is the same as for a challenge start: id "7" reads "MapId7" in both, and only the
// event name tells them apart.
void AnalyticsManager::RetentionOccupationStart(const std::string& id) { Retention("OccupationStart", "MapId" + id); }

void AnalyticsManager::RetentionPvPStart(bool isWin) { Retention("PvPStart", isWin ? "Win" : "Lose"); }

void AnalyticsManager::RetentionAutoExploreStart(int themaId) {
    Retention("AutoExploreStart", "ThemaId" + std::to_string(themaId));
}

void AnalyticsManager::RetentionAutoExploreReStart(int themaId) {
    Retention("AutoExploreReStart", "ThemaId" + std::to_string(themaId));
}

void AnalyticsManager::RetentionAutoExploreEnd(int themaId) {
    Retention("AutoExploreEnd", "ThemaId" + std::to_string(themaId));
}

void AnalyticsManager::RetentionBanishPointGacha() { Retention("BanishReward", "NONE"); }

void AnalyticsManager::RetentionCollectionEventJoin(const std::string& eventId) {
    // The id is part of the key, so each event has its own flag: joining "12" sets "JoinEvent_12"
    // and leaves "JoinEvent_13" unset.
    const std::string key = "JoinEvent_" + eventId;
    if (engine::Settings::GetInt(key, 0) != 0) return;
    // Stored before the send, so the join counts as reported whatever becomes of the send, and a
    // later call for this id returns above.
    engine::Settings::SetInt(key, 1);
    Retention("CollectionEventJoin", eventId);
}

void AnalyticsManager::RetentionCollectionEventGetReward(const std::string& eventSrl) {
    // Unlike the join, this keeps no flag, so each call sends again.
    Retention("CollectionEventGetReward", eventSrl);
}
