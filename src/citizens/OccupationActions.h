#pragma once
// The buttons that the occupation area list and the roster share, each given the copy's own
// dialog state, return state or guide state: the all-RP cure's question, the fuel from the
// inventory and the guide page. The panel closes itself first.
#include "lobby/LobbyScene_Controller.h"
#include "shell/UI_OkCancel.h"

class OccupationActions {
public:
    // "RP_CURE_NOT_EXIST" when no citizen at home lacks RP; else the question "RP_CURE_ALL" with
    // the price, whose OK (state) sends "character/cureAllRp" when the gold still covers it.
    static void AllRpCure(UI_OkCancel::State state);
    // The inventory on its fuel, first opening, closing back to returnState's panel.
    static void FuelCharge(LobbyScene_Controller::InventoryState returnState);
    // The dark background hidden, then the guide panel on the occupation's guides row.
    static void Guide(int guideState);

    // A panel's shown object: the lobby's holder its layout was made under (else the panel).
    static engine::GameObject* Holder(engine::GameObject* panel);
    // The lobby's dark background and the panel's holder hidden.
    static void Hide(engine::GameObject* panel);
};
