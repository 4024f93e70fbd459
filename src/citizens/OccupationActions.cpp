/*
 * Carries out the shared buttons through the lobby controller, which is looked up anew on each
 * call. Without a lobby the opening actions do nothing, while Hide still hides the panel's holder.
 */
#include "citizens/OccupationActions.h"

#include <memory>
#include <string>

#include "citizens/LobbyScene_OccupationPanel.h"
#include "citizens/OccupationRules.h"
#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "data/json/JsonObjectCollection.h"
#include "lobby/LobbyDialogs.h"
#include "model/PlayerManager.h"
#include "platform/JsonMap.h"

namespace {

LobbyScene_Controller* Lobby() { return SceneController::Find<LobbyScene_Controller>(); }

}  // namespace

void OccupationActions::AllRpCure(UI_OkCancel::State state) {
    const std::int64_t price = OccupationRules::AllRpCurePrice(PlayerManager::GetInst().m_lCharacterList);
    // Answered before the lobby is looked up; a price of 0 never reaches the question.
    if (price == 0) return LobbyDialogs::Message("RP_CURE_NOT_EXIST");
    LobbyScene_Controller* lobby = Lobby();
    if (!lobby) return;
    platform::JsonMap params;
    // The price goes into the question's text and its parameters alike, so the figure the player
    // agrees to is the one handed on with the OK.
    params.Set("gold", price);
    lobby->OpenOkCancelPanel(LanguageManager::GetInst().GetText("RP_CURE_ALL", std::to_string(price)), state, true,
                             std::make_shared<TovikJson::JsonObjectCollection>(platform::JsonText(), params));
}

void OccupationActions::FuelCharge(LobbyScene_Controller::InventoryState returnState) {
    if (LobbyScene_Controller* lobby = Lobby())
        lobby->OpenItemListPanel(true, LobbyScene_Controller::InventoryType::Fuel, returnState);
}

void OccupationActions::Guide(int guideState) {
    LobbyScene_Controller* lobby = Lobby();
    if (!lobby) return;
    if (engine::GameObject* black = lobby->m_pBlackBG.Get()) black->SetActive(false);
    lobby->OpenGuidePanel(LobbyScene_OccupationPanel::kGuideId, guideState);
}

// A panel without a parent stands for itself. The panel is read at once, so it must not be null.
engine::GameObject* OccupationActions::Holder(engine::GameObject* panel) { return panel->Parent() ? panel->Parent() : panel; }

void OccupationActions::Hide(engine::GameObject* panel) {
    if (LobbyScene_Controller* lobby = Lobby()) {
        if (engine::GameObject* black = lobby->m_pBlackBG.Get()) black->SetActive(false);
    }
    // Outside the lobby test, so the panel goes away even when there is no background to hide.
    Holder(panel)->SetActive(false);
}
