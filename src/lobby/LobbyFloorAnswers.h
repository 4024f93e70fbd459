#pragma once
// What the lobby's request component (LobbyScene_WebRequest, on "SceneController") does with the
// answers of the floor and work-slot requests ("shelterFloor/..."), after their parsers and the
// "global" block. LobbyModule routes the paths to it; nothing is called while it is absent
// (another scene). A fail handler is given the error type and shows its text.
#include <cstdint>

#include "platform/JsonMap.h"

class LobbyFloorAnswers {
public:
    using Body = platform::JsonMap;  // the request body that was sent

    virtual ~LobbyFloorAnswers() = default;

    virtual void UpgradeFloorComplete(const Body& request) = 0;  // upgrade
    virtual void UpgradeFloorFail(std::int32_t failType) = 0;
    virtual void UnlockFloorComplete(const Body& request) = 0;  // unlock
    virtual void UnlockFloorFail(std::int32_t failType) = 0;
    virtual void RoomSlotEntryComplete(bool isSelectSlot) = 0;  // entry
    virtual void RoomSlotEntryFail(std::int32_t failType) = 0;
    virtual void RoomSlotExitComplete(bool isDirect) = 0;  // exit
    virtual void RoomSlotExitFail(std::int32_t failType) = 0;
    virtual void CreateGoldComplete() = 0;  // procProduction
    virtual void CreateGoldFail(std::int32_t failType) = 0;
    virtual void UpdateExpComplete(const Body& request) = 0;  // procExpUp
    virtual void UpdateExpFail(std::int32_t failType) = 0;
    virtual void UpdateExpAllComplete() = 0;  // procExpUpAll
    virtual void UpdateExpAllFail(std::int32_t failType) = 0;
    virtual void ProductItemStartComplete() = 0;  // procFactorySetItemRecipe
    virtual void ProductItemStartFail(std::int32_t failType) = 0;
    virtual void ProductItemComplete(std::int32_t itemRecipeId) = 0;  // procFactoryCreateItem
    virtual void ProductItemFail(std::int32_t failType) = 0;
    virtual void CureMutationComplete(bool isDirect) = 0;  // procCure
    virtual void CureMutationFail(std::int32_t failType) = 0;
    virtual void ChangeMutationComplete(bool isDirect) = 0;  // procCureOkAndExit
    virtual void ChangeMutationFail(std::int32_t failType) = 0;
};
