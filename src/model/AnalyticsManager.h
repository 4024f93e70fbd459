#pragma once
// Game events as analytics events of the event-tracking service (through TapJoyManager): first-time
// events, sent once per installation, and retention events with one text parameter, whose names and
// parameter formats are fixed here.
#include <string>

#include "data/SingleInstance.h"

class AnalyticsManager : public SingleInstance<AnalyticsManager> {
public:
    // Not dropped at login.
    static constexpr GameState::Life kLife = GameState::Life::Run;

    // Sends the event once per installation.
    void FirstTimeExperience(const std::string& name);
    // Sends the event with the parameter (an empty parameter sends the bare name).
    void Retention(const std::string& name, const std::string& parameter);

    // "Ads_RewardVideo": "Type_" + type.
    void RetentionAdsVideoReward(const std::string& type);
    // "CitizenLevelUp": "Type_" + type + ",Level_" + level.
    void RetentionCitizenLevelUp(const std::string& type, int level);
    // "CitizenGet": "Type_" + type + ",RareType" + rarity.
    void RetentionCitizenGet(const std::string& type, int rareType);
    // "BanishCitizen": "Level_" + level + ",Grade_" + grade.
    void RetentionCitizenRemove(const std::string& level, const std::string& grade);
    // "SpendCube": "Type_" + what the ruby paid for.
    void RetentionRubySpend(const std::string& type);
    // "AutoExploreGiveUp": "ThemaId" + the theme id.
    void RetentionAutoExploreGiveUp(int themaId);
    // "CollectionEventShowAD": the event serial as given.
    void RetentionCollectionEventShowAD(const std::string& eventSrl);
    // "UpgradeFloor": "FloorId_" + id + ",Level_" + level.
    void RetentionUpgradeFloor(const std::string& id, const std::string& level);
    // "UnlockFloor": "FloorId_" + id.
    void RetentionUnlockFloor(const std::string& id);
    // "GetNCoin": "Type_" + type + ",Value_" + gold.
    void RetentionGoldGet(const std::string& type, int gold);
    // "GetPCube": "Type_" + type + ",Value_" + rubies.
    void RetentionRubyGet(const std::string& type, int ruby);
    // "ItemProductComplete": "RecipeId_" + id.
    void RetentionItemProductComplete(const std::string& id);
    // "MissionComplete": "MissionId_" + id.
    void RetentionMissionComplete(const std::string& id);
    // "MarketBuy_Cube" and "MarketBuy_IAP": "MarketId_" + id.
    void RetentionMarketBuyCube(const std::string& id);
    void RetentionMarketBuyInApp(const std::string& id);
    // "CharacterDead" and "CharacterRevival": "MapId_" + map + ",StageNum_" + stage.
    void RetentionExploreDead(const std::string& mapId, const std::string& stage);
    void RetentionExploreRevival(const std::string& mapId, const std::string& stage);
    // "BossKill": "BossMonsterId_" + the boss's monster id.
    void RetentionBossKill(int monsterId);
    // "ExploreStart", "ExploreArriveEnd", "ExploreDeadEnd", "ExploreMapUnlock": "MapId_" + map id;
    // "ChallengeStart": "MapId" + map id.
    void RetentionExploreStart(const std::string& mapId);
    void RetentionExploreEndLive(const std::string& mapId);
    void RetentionExploreEndDead(const std::string& mapId);
    void RetentionUnlockMap(const std::string& mapId);
    void RetentionChallengeStart(const std::string& mapId);
    // "ExploreEndGetNCoin": "Coin_" + the run's gold. "ExploreTimeCheck": "Time_" + whole seconds.
    void RetentionExploreGetCoin(const std::string& coin);
    void RetentionExploreTime(const std::string& seconds);
    // "OccupationStart": "MapId" + the occupation id.
    void RetentionOccupationStart(const std::string& id);
    // "PvPStart": "Win" or "Lose", at a raid's end.
    void RetentionPvPStart(bool isWin);
    // "AutoExploreStart", "AutoExploreReStart", "AutoExploreEnd": "ThemaId" + the theme id.
    void RetentionAutoExploreStart(int themaId);
    void RetentionAutoExploreReStart(int themaId);
    void RetentionAutoExploreEnd(int themaId);
    // "BanishReward": "NONE".
    void RetentionBanishPointGacha();
    // "CollectionEventJoin" with the event id, the first time per id on this device (the stored
    // setting "JoinEvent_" + id); "CollectionEventGetReward" with the serial as given.
    void RetentionCollectionEventJoin(const std::string& eventId);
    void RetentionCollectionEventGetReward(const std::string& eventSrl);

private:
    friend class SingleInstance<AnalyticsManager>;
    AnalyticsManager() = default;
};
