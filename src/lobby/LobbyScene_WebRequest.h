#pragma once
// The lobby's request catalogue: a component on the lobby's "SceneController" beside its driver.
// Each builder fills one request body from its arguments (the floor builders also from the
// driver's selection), keys in a fixed order, and queues it as a play request with the loading
// panel (WebServer::StartWebRequest); the answers come back through the answer routes to the
// handlers below, which redraw the lobby after the parsers have applied the answer.
//
// A fail handler shows its error text in the driver's OK dialog: the key of its prefix followed
// by the error type. The handlers drive the driver's figures, floor views and panel hub; the
// lobby steps built apart are reached through LobbySceneSteps on "SceneController", and skipped
// while none implements them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "lobby/LobbySceneSteps.h"
#include "lobby/LobbyFloorAnswers.h"

class LobbyScene_CharacterUnit;
class LobbyScene_Controller;

class LobbyScene_WebRequest : public engine::Cloneable<LobbyScene_WebRequest>, public LobbyFloorAnswers {
public:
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
    // "autoExplore/giveup" {"characterSrl", "themaId"}; logs the give-up of the theme.
    static void AutoExploreGiveUp(std::int32_t characterSrl, std::int32_t themaId);
    // "user/updateTutorialProcType" {"tutorialProcType": 1 skipped, 2 completed, "isOnGoing"}; logs
    // the first-time event "TutorialSkip" or "TutorialComplete".
    static void ClearTutorial(bool isSkip, bool isOnGoing);
    // "item/decompose" {"id": the item serial}.
    static void DecomposeItem(std::int64_t itemId);
    // "lobby/upgradeInventory" {}.
    static void InventoryLevelUp();
    // "user/dropout" {}: the account is deleted.
    static void DropOut();
    // "user/updateChannel" {"channel": [type, id]}: links the account to the game service's account.
    static void UpdateChannel(std::int32_t channelType, const std::string& channelId);
    // "user/getNameByChannel" {"channel": [type, id]}: the account already linked to it, if any.
    static void GetUser(std::int32_t channelType, const std::string& channelId);
    // "user/changeAccount" {"id", "pw"}: moves to that account.
    static void MappingLogin(const std::string& id, const std::string& pw);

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

    // The gold-cap notice: from the constant "LIMITED_GOLD" on, while "GOLD_LIMITED" is 0, stores
    // 1 and opens the image OK dialog "GOLD_LIMITED2" / "GOLD_LIMITED_WARNING" ("caution_7").
    void GoldLimitedCheck();
    // That notice's image OK dialog with the text of textKey, at once.
    void GoldLimitedNotice(std::string_view textKey) const;

private:
    LobbyScene_Controller* Driver() const;
    // The steps on "SceneController", or ones that do nothing.
    static LobbySceneSteps& Steps();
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
