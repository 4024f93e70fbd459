#pragma once
// The keys a login answer ("ret" of "login" and "regist") carries, in the order the client reads
// them: the answer's own, its "user" block's and a citizen object's (but for the three optional
// equipment keys).
#include <array>

namespace login_keys {

inline constexpr std::array kRet = {
    "serverTime", "sessId", "user", "challenge", "shelterFloors", "autoExplores", "characters", "missions", "maps",
    "items", "itemRecipeIds", "collections", "occupations", "onceMarketSales", "onceMarketView", "event",
    "collectionEvent", "collectionReward", "collectionCharacter", "cureMutation", "monsterDefenceStage"};

inline constexpr std::array kUser = {
    "srl", "channelType", "channelRefId", "lastProductTs", "lastDesireTs", "productCnt", "isSkipAdMovie",
    "isSkipAdForward", "lastRefreshMissionTs", "inventoryLevel", "tutorialDepth", "tutorialReward", "name",
    "gold", "ruby", "fuel", "lobbyAdCnt", "lastLobbyAdTs", "isMatchAllow", "pvpWinCnt", "pvpLoseCnt", "bp",
    "expireProtectTs", "missionClearCnt", "shelterUpgradeCnt", "tutorialProcType", "lastProcDailyRewardDay",
    "banishPoint", "countryCode", "prepareBuffCntPerId", "lastLobbyRandomAdTs", "pvpSearchCnt", "skipAdCount",
    "infinityTryCnt", "MonsterDefenceSearchCnt"};

inline constexpr std::array kCitizen = {
    "srl", "ownerSrl", "name", "rareType", "sexType", "skinColorId", "hairId", "faceId", "jobId", "grade", "con",
    "dex", "str", "luck", "pollutionLevel", "cureCnt", "exp", "hp", "rp", "shelterFloorId", "shelterRoomSlot",
    "shelterRoomTaskStartTs", "itemRecipeId", "isInside", "isExplore", "desireId", "desireCnt", "lastExploreMapId",
    "citizenNamedId"};

}  // namespace login_keys
