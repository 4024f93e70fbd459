#pragma once
// What the lobby's request component (LobbyScene_WebRequest, on "SceneController") does with the
// answers of the lobby's requests, after their parsers and the "global" block. Each handler is named
// after its request; the paths are in the comments. A fail handler is given the error type.
// LobbyModule routes the paths to it; nothing is called while it is absent (another scene). The
// floor and work-slot paths ("shelterFloor/...") have their own, LobbyFloorAnswers.
#include <cstdint>

#include "data/json/JsonObjectCollection.h"
#include "platform/JsonList.h"
#include "platform/JsonMap.h"

class LobbySceneAnswers {
public:
    using Ret = TovikJson::JsonObjectCollection;  // the answer's "ret" (empty when it had none)
    using Body = platform::JsonMap;               // the request body that was sent

    virtual ~LobbySceneAnswers() = default;

    // "autoExplore/..."
    virtual void AutoExploreUpdateComplete(const Ret& data, const Body& request) = 0;  // check
    virtual void AutoExploreUpdateFail(std::int32_t failType) = 0;
    virtual void AutoExploreReturnEndComplete(const Body& request) = 0;  // end
    virtual void AutoExploreReturnEndFail(std::int32_t failType) = 0;
    virtual void AutoExploreFastReturnEndComplete(const Body& request) = 0;  // fastReturn
    virtual void AutoExploreFastReturnEndFail(std::int32_t failType) = 0;
    virtual void AutoExploreGiveUpComplete(const Body& request) = 0;  // giveup
    virtual void AutoExploreGiveUpFail(std::int32_t failType) = 0;
    virtual void AutoExploreReExploreComplete() = 0;  // reExplore
    virtual void AutoExploreReExploreFail(std::int32_t failType) = 0;
    virtual void AutoExploreRevivalComplete() = 0;  // resurrection
    virtual void AutoExploreRevivalFail(std::int32_t failType) = 0;
    virtual void AutoExploreReturnStartComplete() = 0;  // return
    virtual void AutoExploreReturnStartFail(std::int32_t failType) = 0;
    virtual void AutoExploreStartComplete(const Body& request) = 0;  // start
    virtual void AutoExploreStartFail(std::int32_t failType) = 0;

    // "character/..."
    virtual void CitizenConvertInsideComplete(const Body& request) = 0;  // convertInside
    virtual void CitizenConvertInsideFail(std::int32_t failType) = 0;
    virtual void AllCitizenRpCureComplete(const Body& request) = 0;  // cureAllRp
    virtual void AllCitizenRpCureFail(std::int32_t failType) = 0;
    virtual void RpCureComplete(const Body& request) = 0;  // cureRp
    virtual void RpCureFail(std::int32_t failType) = 0;
    virtual void DesireClearComplete() = 0;  // desireReset
    virtual void DesireClearFail(std::int32_t failType) = 0;
    virtual void EquipItemComplete() = 0;  // equipItem
    virtual void EquipItemFail(std::int32_t failType) = 0;
    virtual void GoldLevelUpComplete(const Body& request) = 0;  // lvUpByGold
    virtual void GoldLevelUpFail(std::int32_t failType) = 0;
    // remove, by the request's "type": 1 to 6 in this order
    virtual void RemoveInsideCitizenListComplete(const Body& request) = 0;
    virtual void RemoveWaitCitizenListComplete(const Body& request) = 0;
    virtual void RemoveWaitMutationListComplete(const Body& request) = 0;
    virtual void RemoveRescueMutationComplete() = 0;
    virtual void RemoveInsideCitizenInfoComplete(const Body& request) = 0;
    virtual void RemoveChangeCitizenInfoComplete() = 0;
    virtual void RemoveCharacterFail(std::int32_t failType) = 0;
    virtual void ExploreReturnComplete(const Body& request) = 0;  // reportExplore
    virtual void ExploreReturnFail(std::int32_t failType) = 0;
    virtual void ChangeCharacterCustomizeSuccess() = 0;  // skinChange
    virtual void ChangeCharacterCustomizeFail(std::int32_t failType) = 0;
    virtual void ChangeCharacterNameComplete() = 0;  // updateName
    virtual void ChangeCharacterNameFail(std::int32_t failType) = 0;

    // "event/promoDhOpenWithTovik"
    virtual void PromoWithTovikComplete() = 0;
    virtual void PromoWithTovikFail(std::int32_t failType) = 0;

    // "explore/start", "explore/unlockMap"
    virtual void ExploreStartComplete() = 0;
    virtual void ExploreStartFail(std::int32_t failType) = 0;
    virtual void UnlockMapComplete(const Body& request) = 0;
    virtual void UnlockMapFail(std::int32_t failType) = 0;

    // "infinityExplore/getHighFloorPlayer", "infinityExplore/getInfinityRank"
    virtual void GetInfinityShelterClearCharacterInfoSuccess(const Body& request) = 0;
    virtual void GetInfinityShelterClearCharacterInfoFail(std::int32_t failType) = 0;
    virtual void GetInfinityShelterInfoSuccess() = 0;
    virtual void GetInfinityShelterInfoFail(std::int32_t failType) = 0;

    // "item/decompose"; "item/sells" of a citizen's loot or of the inventory (the request's "items")
    virtual void DecomposeItemComplete() = 0;
    virtual void DecomposeItemFail(std::int32_t failType) = 0;
    virtual void CharacterSellsItemComplete(const platform::JsonList& items) = 0;
    virtual void InventorySellsItemComplete(const platform::JsonList& items) = 0;
    virtual void SellItemsFail(std::int32_t failType) = 0;

    // "lobby/..."
    virtual void MarketBuyComplete(const Body& request) = 0;  // buyMarketSale
    virtual void MarketBuyFail(std::int32_t failType, const Body& request) = 0;
    virtual void FuelItemsComplete() = 0;  // createFuels
    virtual void FuelItemsFail(std::int32_t failType) = 0;
    virtual void LevelUpItemComplete() = 0;                               // levelupItem
    virtual void RemainInAppProductGetComplete(const Body& request) = 0;  // rePayment
    virtual void RemainInAppProductGetFail(std::int32_t failType) = 0;
    virtual void LobbyRandomAdReNewComplete() = 0;  // refreshRandomAdTs
    virtual void LobbyRandomAdReNewFail(std::int32_t failType) = 0;
    virtual void RewardAdExploreEndComplete(std::int32_t adType) = 0;  // rewardAd
    virtual void RewardAdFail(std::int32_t failType) = 0;
    virtual void GetAdItemSuccess() = 0;  // rewardAdCollection
    virtual void GetADItemFail(std::int32_t failType) = 0;
    virtual void AdRewardPrepareBuffComplete() = 0;  // rewardAdPick
    virtual void AdRewardPrepareBuffFail(std::int32_t failType) = 0;
    virtual void BanishPointGachaComplete() = 0;  // rewardBanish
    virtual void BanishPointGachaFail(std::int32_t failType) = 0;
    virtual void ChallengeRewardGetComplete() = 0;  // rewardChallenge
    virtual void ChallengeRewardGetFail(std::int32_t failType) = 0;
    virtual void GetCharacterRewardSuccess() = 0;  // rewardCharacter
    virtual void GetCharacterRewardFail(std::int32_t failType) = 0;
    virtual void GetCollectionRewardSuccess(const Body& request) = 0;  // rewardCollection
    virtual void GetCollectionRewardFail(std::int32_t failType) = 0;
    virtual void RandomEventComplete() = 0;  // rewardRandomEvent
    virtual void RandomEventFail(std::int32_t failType) = 0;
    virtual void GetSetCharacterRewardSuccess() = 0;  // rewardSetCharacter
    virtual void GetSetCharacterRewardFail(std::int32_t failType) = 0;
    virtual void GetGuideMissionRewardComplete(const Body& request) = 0;  // rewardTutorial
    virtual void GetGuideMissionRewardFail(std::int32_t failType) = 0;
    virtual void InventoryLevelUpComlete() = 0;  // upgradeInventory
    virtual void InventoryLevelUpFail(std::int32_t failType) = 0;
    virtual void GradeUpItemComplete() = 0;  // upgradeItem

    // "mission/change", "mission/updates"
    virtual void MissionChangeComplete() = 0;
    virtual void MissionChangeFail(std::int32_t failType) = 0;
    virtual void MissionCompleteComplete(const Body& request) = 0;
    virtual void MissionCompleteFail(std::int32_t failType) = 0;

    // "monsterDefence/exit", "monsterDefence/start"
    virtual void MonsterDefenceExitSuccess() = 0;
    virtual void MonsterDefenceExitFail(std::int32_t failType) = 0;
    virtual void MonsterDefenceStartSuccess() = 0;
    virtual void MonsterDefenceStartFail(std::int32_t failType) = 0;

    // "occupation/captureStart"
    virtual void InvasionStartComplete(const Body& request) = 0;
    virtual void InvasionStartFail(std::int32_t failType) = 0;

    // "post/gets", "post/removes", "post/reward"
    virtual void StorageGetComplete() = 0;
    virtual void StorageGetFail(std::int32_t failType) = 0;
    virtual void StorageDeleteComplete() = 0;
    virtual void StorageDeleteFail(std::int32_t failType) = 0;
    virtual void StorageRewardComplete(const Body& request) = 0;
    virtual void StorageRewardFail(std::int32_t failType) = 0;

    // "pvp/getWeeklyRank"
    virtual void GetPvPRankComplete() = 0;
    virtual void GetPvPRankFail(std::int32_t failType) = 0;

    // "shelterFloor/repairGateHp"
    virtual void RepairGateHpComplete() = 0;

    // "user/..."
    virtual void MappingLoginComplete() = 0;  // changeAccount
    virtual void MappingLoginFail(std::int32_t failType) = 0;
    virtual void DropOutComplete() = 0;  // dropout
    virtual void DropOutFail(std::int32_t failType) = 0;
    virtual void MappingGetComplete(const Ret& data, const Body& request) = 0;  // findAccount
    virtual void MappingGetFail(std::int32_t failType) = 0;
    virtual void GetUserComplete() = 0;  // getNameByChannel
    virtual void GetUserFail(std::int32_t failType) = 0;
    virtual void MappingRegistComplete() = 0;  // setIdPw
    virtual void MappingRegistFail(std::int32_t failType) = 0;
    virtual void UpdateChannelComplete() = 0;  // updateChannel
    virtual void UpdateChannelFail(std::int32_t failType) = 0;
    virtual void SetNationCodeComplete() = 0;  // updateCountryCode, after the login scene's
    virtual void SetNationCodeFail(std::int32_t failType) = 0;
    virtual void ClearTutorialComplete(bool isOnGoing) = 0;  // updateTutorialProcType, before the run's
    virtual void ClearTutorialFail(std::int32_t failType) = 0;
};
