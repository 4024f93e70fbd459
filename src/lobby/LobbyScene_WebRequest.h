#pragma once
// The lobby's request catalogue: a component on the lobby's "SceneController" beside its driver.
// Each builder fills one request body from its arguments (the floor builders also from the
// driver's selection), keys in a fixed order, and queues it as a play request with the loading
// panel (WebServer::StartWebRequest); the answers come back through the answer routes to the
// handlers below, which redraw the lobby after the parsers have applied the answer.
//
// A fail handler shows its error text in the driver's OK dialog: the key of its prefix followed
// by the error type. The handlers drive the driver's figures, floor views and panel hub; the
// alarm bar built apart is reached through LobbyAlarmSteps on "SceneController", and skipped
// while none implements them.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "platform/JsonMap.h"
#include "lobby/LobbyEventAnswers.h"
#include "lobby/LobbyAlarmSteps.h"
#include "lobby/LobbyMenuAnswers.h"
#include "lobby/LobbyFloorAnswers.h"
#include "shell/InAppManager.h"
#include "model/MapManager.h"

class LobbyScene_CharacterUnit;
class LobbyScene_Controller;

class LobbyScene_WebRequest : public engine::Cloneable<LobbyScene_WebRequest>,
                              public LobbyFloorAnswers,
                              public LobbyEventAnswers,
                              public LobbyMenuAnswers,
                              public InAppManager::SceneHost {
public:
    using Body = platform::JsonMap;  // the request body that was sent (both answer groups')
    // Room panel states (LobbyScene_RoomPanel::PanelState) by room type.
    static constexpr int kRoomLive = 0, kRoomCreate = 1, kRoomCure = 2, kRoomProduct = 3, kRoomGate = 4;
    static constexpr int kMutationListInComeWait = 0;
    static constexpr int kCitizenInfoChangeCitizen = 3;
    static constexpr std::int32_t kWaitMutationAlarm = 5;
    static constexpr float kCureZoomSize = 3.0f;
    static constexpr float kCureZoomMove = 0.5f;
    static constexpr float kCureZoomPause = 1.5f;

    // ---- Floors and work slots (they read the driver's selection; without a driver, or without
    // the selection a body needs, nothing is sent and a warning is logged) ----
    // "shelterFloor/upgrade" {"id": the selected floor}.
    void UpgradeFloor();
    // "shelterFloor/unlock" {"id"}.
    void UnlockFloor(std::int32_t id);
    // "shelterFloor/entry" {"id": the selected floor, "slot": the selected slot, "characterSrl":
    // the selected citizen, "isSelectSlot"}.
    void RoomSlotEntry(bool isSelectSlot);
    // "shelterFloor/procProduction" {}.
    static void CreateGold();
    // "shelterFloor/procExpUp" {"characterSrl"}.
    static void UpdateExp(std::int32_t srl);
    // "shelterFloor/procExpUpAll" {"characterSrls": the citizens ready to level, in figure order};
    // nothing is sent (with a warning) while none is.
    void UpdateExpAll();
    // "shelterFloor/procFactorySetItemRecipe" {"characterSrl": the selected citizen, "itemRecipeId"}.
    void ProductItemStart(std::int32_t recipeId);
    // "shelterFloor/procCureOkAndExit" {"characterSrl": the selected mutant, "isDirect"}.
    void ChangeMutation(bool isDirect);

    // CustomizeCharacterPanel::Type: which look a change is for.
    enum class CustomizeType { Hair = 0, Skin = 1, Gender = 2, Random = 3 };

    // "shelterFloor/exit" {"isDirect", "characterSrl", and "onAccelIfEffect": null only when
    // accelerated}; accelerated, it logs the ruby spend "CitizenHpCure".
    static void RoomSlotExit(std::int32_t characterSrl, bool isDirect, bool isAccel);
    // "shelterFloor/procCure" {"characterSrl", "isAccel", "isDirect"}; accelerated logs "MutationCure".
    static void CureMutation(std::int32_t characterSrl, bool isAccel, bool isDirect);
    // "shelterFloor/procFactoryCreateItem" {"characterSrl", "isAccel", "itemRecipeId"}; accelerated
    // logs "RecipeComplete".
    static void ProductItem(std::int32_t characterSrl, bool isAccel, std::int32_t recipeId);
    // "shelterFloor/repairGateHp" {}.
    static void RepairGateReq();
    // "mission/change" {"closeId", "openId", "isFree"}.
    static void MissionChange(std::int32_t closeId, std::int32_t openId, bool isFree);
    // "character/equipItem" {"srl", "itemType", "itemId", "isUnequip"}; unequipping logs "ClearItem".
    static void EquipItem(std::int32_t characterSrl, std::int32_t itemType, std::int64_t itemId, bool isUnEquip);
    // "character/cureRp" {"srl", "type"}: type 1 from the citizen sheet, 2 from a citizen row.
    static void RpCure(std::int32_t srl, std::int32_t type);
    // "character/cureAllRp" {"type"}: 1 from the occupation panel, 2 from its citizen list.
    static void AllCitizenRpCure(std::int32_t type);
    // "character/desireReset" {"srl"}; logs "ClearDesire".
    static void DesireClear(std::int32_t srl);
    // "character/remove" {"srls", "type"}: type 1 to 6 names the screen (2 the waiting citizens, 3
    // the waiting mutants).
    static void RemoveCharacter(const std::vector<std::int32_t>& srls, std::int32_t type);
    // "character/skinChange" {"characterSrl", then "hairId", "skinColorId" or "sexType" by type
    // (Random: a hair row drawn over every row, a skin colour 1 to 4 and a sex 1 to 2, in that
    // order), then "ad" (1 when an ad paid, 0 when rubies did)}.
    static void ChangeCharacterCustomize(std::int32_t characterSrl, CustomizeType type, std::int32_t id, std::int32_t isAD);
    // ---- Citizens (LobbyScene_WebRequestCitizens.cpp) ----
    // "character/convertInside" {"srl"}: a waiting citizen comes into the shelter.
    static void CitizenConvertInside(std::int32_t srl);
    // "character/updateName" {"srl", "name"}: the name as entered (the server judges it).
    static void ChangeCharacterName(std::int32_t srl, const std::string& name);
    // "character/lvUpByGold" {"characterSrl", "failCount"}: failCount the attempts failed so far.
    static void GoldLevelUp(std::int32_t srl, std::int32_t failCount);

    // "autoExplore/giveup" {"characterSrl", "themaId"}; logs the give-up of the theme.
    static void AutoExploreGiveUp(std::int32_t characterSrl, std::int32_t themaId);
    // "user/updateTutorialProcType" {"tutorialProcType": 1 skipped, 2 completed, "isOnGoing"}; logs
    // the first-time event "TutorialSkip" or "TutorialComplete".
    static void ClearTutorial(bool isSkip, bool isOnGoing);
    // "item/decompose" {"id": the item serial}.
    static void DecomposeItem(std::int64_t itemId);
    // "lobby/upgradeInventory" {}.
    static void InventoryLevelUp();

    // ---- Items, workshop and shop (LobbyScene_WebRequestItems.cpp) ----
    // An item bundle: item serial to count, in the order the panel added them.
    using ItemBundle = std::vector<std::pair<std::int64_t, std::int32_t>>;
    // "lobby/createFuels" {"items": [[serial, count]...], and "characterSrl" unless it is 0}.
    static void FuelItmes(const ItemBundle& dItems, std::int32_t characterSrl);
    // "item/sells", the same body.
    static void SellItems(const ItemBundle& dItems, std::int32_t characterSrl);
    // "lobby/levelupItem" {"upgradeItem", "materialItems": [[serial, 1]...], and "characterSrl"
    // unless iEquipedCharSrl is 0}.
    static void LevelUpItem(std::int64_t iTargetItemId, const std::vector<std::int64_t>& pMatItemList,
                            std::int32_t iEquipedCharSrl);
    // "lobby/upgradeItem" {"upgradeItem", and "characterSrl" unless iEquipedCharSrl is 0}.
    static void GradeUpItem(std::int64_t iTargetItemId, std::int32_t iEquipedCharSrl);
    // "lobby/buyMarketSale" {"id", "marketType"}: a ruby or gold product of the shop (market type 1
    // the starter offer, 2 the shop opened from the workshop, 0 the shop otherwise).
    static void MarketBuy(std::int32_t marketId, std::int32_t marketType);
    // "lobby/buyMarketSale" {"id", "inAppPaidObj", "marketType", "platformType": 1}: a store purchase
    // (InAppManager::SceneHost), verify its receipt.
    void MarketBuy(int marketId, const std::string& verify, int marketType) override;
    // "lobby/rePayment" {"products": [{"id", "inAppPaidObj", "platformType": 1}...]}: the store
    // wrapper's undelivered purchases, in its order; a product no sale sells is left out (warning).
    static void RemainInAppProductGet();

    // ---- Missions and the random event (LobbyScene_WebRequestEvents.cpp) ----
    // "mission/updates" {"completeIds": [completeId], "openIds": [openId]}.
    static void MissionComplete(std::int32_t completeId, std::int32_t openId);
    // "lobby/rewardRandomEvent" {"characterSrl"}.
    static void RandomEvent(std::int32_t srl);
    // "lobby/refreshRandomAdTs" {}: the random ad box's time starts again (the popup queue's ad box).
    static void LobbyRandomAdReNew();
    // Its answers: the ad box falls in (and the popup queue goes on); a refusal shows the raw error
    // and the queue goes on all the same.
    void LobbyRandomAdReNewComplete() override;
    void LobbyRandomAdReNewFail(std::int32_t failType) override;
    // "user/dropout" {}: the account is deleted.
    static void DropOut();
    // "user/updateChannel" {"channel": [type, id]}: links the account to the game service's account.
    static void UpdateChannel(std::int32_t channelType, const std::string& channelId);
    // "user/getNameByChannel" {"channel": [type, id]}: the account already linked to it, if any.
    static void GetUser(std::int32_t channelType, const std::string& channelId);
    // "user/changeAccount" {"id", "pw"}: moves to that account.
    static void MappingLogin(const std::string& id, const std::string& pw);

    // ---- Exploration, map unlock and expeditions (LobbyScene_WebRequestExplore.cpp; their
    // answers are the explore folder's LobbyExploreAnswers) ----
    // "character/reportExplore" {"srl": the selected citizen}; nothing without one.
    void ExploreReturn();
    // "explore/unlockMap" {"mapId"}.
    static void UnlockMap(std::int32_t id);
    // "explore/start" {"characterSrl": the selected citizen, "mapId": MapManager's selected map, "prepareBuffIds", "playType", "ad"}; sets MapManager's
    // selectPlayType first and logs the start of a normal or challenge run. Nothing without a
    // citizen or a map.
    void ExploreStart(std::int32_t playType, bool isAD);
    // "lobby/rewardChallenge" {"themaId", "challengeReward"}.
    static void ChallengeRewardGet(std::int32_t themaId, std::int32_t rewardId);
    // "autoExplore/start" {"characterSrl", "themaId", "type"}: type 1 from the map selection,
    // 2 from the alarm.
    static void AutoExploreStart(std::int32_t characterSrl, std::int32_t themaId, std::int32_t type);
    // "autoExplore/check" {"autoExploreDatas": [{"characterSrl", "themaId"}...], "type"}: types 1
    // to 5 say what the answer opens (LobbyExploreAnswers).
    static void AutoExploreUpdate(const std::vector<MapManager::AutoExploreInfo>& list, std::int32_t type);
    // Every running expedition, in theme order.
    static std::vector<MapManager::AutoExploreInfo> RunningAutoExplores();
    // "autoExplore/return", "autoExplore/reExplore", "autoExplore/end", "autoExplore/fastReturn",
    // "autoExplore/resurrection" {"characterSrl", "themaId"}.
    static void AutoExploreReturnStart(std::int32_t characterSrl, std::int32_t themaId);
    static void AutoExploreReExplore(std::int32_t characterSrl, std::int32_t themaId);
    static void AutoExploreReturnEnd(std::int32_t characterSrl, std::int32_t themaId);
    static void AutoExploreFastReturnEnd(std::int32_t characterSrl, std::int32_t themaId);
    static void AutoExploreRevival(std::int32_t characterSrl, std::int32_t themaId);

    // ---- LobbyFloorAnswers ----
    void UpgradeFloorComplete(const Body& request) override;
    void UpgradeFloorFail(std::int32_t failType) override;
    void UnlockFloorComplete(const Body& request) override;
    void UnlockFloorFail(std::int32_t failType) override;
    void RoomSlotEntryComplete(bool isSelectSlot) override;
    void RoomSlotEntryFail(std::int32_t failType) override;
    void RoomSlotExitComplete(bool isDirect) override;
    void RoomSlotExitFail(std::int32_t failType) override;
    void CreateGoldComplete() override;
    void CreateGoldFail(std::int32_t failType) override;
    void UpdateExpComplete(const Body& request) override;
    void UpdateExpFail(std::int32_t failType) override;
    void UpdateExpAllComplete() override;
    void UpdateExpAllFail(std::int32_t failType) override;
    void ProductItemStartComplete() override;
    void ProductItemStartFail(std::int32_t failType) override;
    void ProductItemComplete(std::int32_t itemRecipeId) override;
    void ProductItemFail(std::int32_t failType) override;
    void CureMutationComplete(bool isDirect) override;
    void CureMutationFail(std::int32_t failType) override;
    void ChangeMutationComplete(bool isDirect) override;
    void ChangeMutationFail(std::int32_t failType) override;

    // ---- LobbyEventAnswers (LobbyScene_WebRequestEvents.cpp) ----
    // The random event's text over the figure: +gain N (the figure's rising label).
    void RandomEventComplete() override;
    void RandomEventFail(std::int32_t failType) override;
    void RepairGateHpComplete() override;
    void RepairGateHpFail(std::int32_t failType) override;
    void ClearTutorialComplete(bool isOnGoing) override;
    void ClearTutorialFail(std::int32_t failType) override;

    // The gold-cap notice: from the constant "LIMITED_GOLD" on, while "GOLD_LIMITED" is 0, stores
    // 1 and opens the image OK dialog "GOLD_LIMITED2" / "GOLD_LIMITED_WARNING" ("caution_7").
    void GoldLimitedCheck();
    // That notice's image OK dialog with the text of textKey, at once.
    void GoldLimitedNotice(std::string_view textKey) const;

private:
    // Queues the body as a play request with the loading panel.
    static void Send(std::string api, platform::JsonMap body);
    LobbyScene_Controller* Driver() const;
    // The alarm bar on "SceneController", or, reported as an unbound seam, one that does nothing.
    static LobbyAlarmSteps& Alarms();
    // The first figure of the selected citizen, or null.
    LobbyScene_CharacterUnit* SelectedFigure() const;
    // The room type of the selected floor, 0 without one.
    std::int32_t SelectedRoomType() const;
    // The driver's OK dialog with the text of prefix + the error type.
    void ShowError(std::string_view prefix, std::int32_t failType) const;
    // The first-cure zoom onto the figure.
    void PlayFirstCureZoom(LobbyScene_Controller& driver, bool isSelectSlot);
    // The end of every slot answer: touch rule, countdown and the selected floor redrawn.
    void SlotAnswerEnd(LobbyScene_Controller& driver);
};
