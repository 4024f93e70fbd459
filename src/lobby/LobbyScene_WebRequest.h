#pragma once
// The lobby's request catalogue: a component on the lobby's "SceneController" beside its driver.
// Each builder fills one request body from its arguments, keys in a fixed order, and queues it as a
// play request with the loading panel (WebServer::StartWebRequest); the answers come back through
// the answer routes.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"

class LobbyScene_WebRequest : public engine::Cloneable<LobbyScene_WebRequest> {
public:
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
};
