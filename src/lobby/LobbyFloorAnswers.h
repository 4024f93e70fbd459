#pragma once
// What the lobby's request component (LobbyScene_WebRequest) does with the answers of the floor and
// work-slot requests ("shelterFloor/..."), registered by LobbyModule. Nothing is called while no
// component on "SceneController" implements it (another scene).
#include "shell/AnswerList.h"

// clang-format off
#define DH_LOBBY_FLOOR_ANSWERS(X) \
    X("shelterFloor/upgrade", Body, "", UpgradeFloorComplete, Fail, UpgradeFloorFail) \
    X("shelterFloor/unlock", Body, "", UnlockFloorComplete, Fail, UnlockFloorFail) \
    X("shelterFloor/entry", Flag, "isSelectSlot", RoomSlotEntryComplete, Fail, RoomSlotEntryFail) \
    X("shelterFloor/exit", Flag, "isDirect", RoomSlotExitComplete, Fail, RoomSlotExitFail) \
    X("shelterFloor/procProduction", Done, "", CreateGoldComplete, Fail, CreateGoldFail) \
    X("shelterFloor/procExpUp", Body, "", UpdateExpComplete, Fail, UpdateExpFail) \
    X("shelterFloor/procExpUpAll", Done, "", UpdateExpAllComplete, Fail, UpdateExpAllFail) \
    X("shelterFloor/procFactorySetItemRecipe", Done, "", ProductItemStartComplete, Fail, ProductItemStartFail) \
    X("shelterFloor/procFactoryCreateItem", Int, "itemRecipeId", ProductItemComplete, Fail, ProductItemFail) \
    X("shelterFloor/procCure", Flag, "isDirect", CureMutationComplete, Fail, CureMutationFail) \
    X("shelterFloor/procCureOkAndExit", Flag, "isDirect", ChangeMutationComplete, Fail, ChangeMutationFail)
// clang-format on

DH_ANSWER_INTERFACE(LobbyFloorAnswers, DH_LOBBY_FLOOR_ANSWERS)
