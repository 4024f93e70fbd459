// LobbyModule::RegisterAnswers: the parsers of the lobby's own paths (the floors and work slots,
// the menus, the figures' events) and their handlers (LobbyFloorAnswers, LobbyMenuAnswers,
// LobbyEventAnswers).
#include "data/SceneController.h"
#include "data/json/JsonRead.h"
#include "engine/core/Log.h"
#include "lobby/LobbyAnswerHost.h"
#include "lobby/LobbyEventAnswers.h"
#include "lobby/LobbyFloorAnswers.h"
#include "lobby/LobbyMenuAnswers.h"
#include "lobby/LobbyModule.h"
#include "model/CharacterManager.h"
#include "model/InventoryManager.h"
#include "model/PlayerManager.h"
#include "model/RoomManager.h"
#include "shell/AnswerRoutes.h"

using TovikJson::JsonRead;

namespace {

using Request = AnswerRoutes::Request;

const TovikJson::JsonObjectCollection& Ret(const Request& r) { return AnswerRoutes::Ret(r); }
CharacterManager& Characters() { return CharacterManager::GetInst(); }
RoomManager& Rooms() { return RoomManager::GetInst(); }

void RegisterFloors() {
    AnswerRoutes::SetParser("shelterFloor/entry", [](Request& r) { Rooms().ParseFloorSlotEntry(Ret(r)); });
    AnswerRoutes::SetParser("shelterFloor/exit", [](Request& r) { Rooms().ParseFloorSlotExit(Ret(r), r.m_dData); });
    AnswerRoutes::SetParser("shelterFloor/procCure", [](Request& r) { Characters().ParseCureData(Ret(r), r.m_dData); });
    AnswerRoutes::SetParser("shelterFloor/procCureOkAndExit",
                            [](Request& r) { Characters().ParseCitizenChanageData(Ret(r), r.m_dData); });
    AnswerRoutes::SetParser("shelterFloor/procExpUp", [](Request& r) { Characters().ParseUpdateExp(Ret(r), r.m_dData); });
    // The driver keeps the serials for its level-up sweep (which only animates); every citizen's new
    // values are written here, so none stays stale when the sweep misses it or the scene changes,
    // and the leaderboards get the totals with the new values.
    AnswerRoutes::SetParser("shelterFloor/procExpUpAll", [](Request& r) {
        if (auto* driver = SceneController::Find<LobbyAnswerHost>()) driver->ParseUpdateExpAll(Ret(r), r.m_dData);
        Characters().ParseUpdateExpAll(Ret(r));
    });
    AnswerRoutes::SetParser("shelterFloor/procFactoryCreateItem",
                            [](Request& r) { InventoryManager::GetInst().ParseProductItem(Ret(r), r.m_dData); });
    AnswerRoutes::SetParser("shelterFloor/procFactorySetItemRecipe",
                            [](Request& r) { Characters().ParseProductItemStart(Ret(r), r.m_dData); });
    AnswerRoutes::SetParser("shelterFloor/procProduction", [](Request&) { Rooms().ParseProcProduction(); });
    AnswerRoutes::SetParser("shelterFloor/unlock", [](Request& r) { Rooms().ParseUnlockFloorData(Ret(r)); });
    AnswerRoutes::SetParser("shelterFloor/upgrade", [](Request& r) { Rooms().ParseUpgradeFloorData(Ret(r), r.m_dData); });
    AnswerRoutes::SetFlags("shelterFloor/procProduction", AnswerRoutes::kProducedGold);
    using Group = LobbyFloorAnswers;
    DH_LOBBY_FLOOR_ANSWERS(DH_ANSWER_ROUTE)
}

void RegisterMenus() {
    using Group = LobbyMenuAnswers;
    DH_LOBBY_MENU_ANSWERS(DH_ANSWER_ROUTE)
}

// The random event, the gate repair and the tutorial's end (the gate repair and the tutorial have no
// parser: the "global" block carries their change).
void RegisterEvents() {
    AnswerRoutes::SetParser("lobby/rewardRandomEvent", [](Request& r) { Characters().ParseRandomEvent(Ret(r)); });
    AnswerRoutes::SetFlags("lobby/rewardRandomEvent", AnswerRoutes::kRandomEventGold);
    using Group = LobbyEventAnswers;
    DH_LOBBY_EVENT_ANSWERS(DH_ANSWER_ROUTE)
}

}  // namespace

void LobbyModule::RegisterAnswers() {
    RegisterFloors();
    RegisterMenus();
    RegisterEvents();
}
