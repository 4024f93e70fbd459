/*
 * Opens, closes and reports on the lobby's shop for the panel hub, and opens it for shop links
 * from outside. The controller's m_pMarketPanel is the one record of the open shop: OpenPanel sets
 * it, and the close, state and refresh calls read it through Panel(). These calls do nothing, or
 * answer -1, when that yields no shop.
 */
#include "items/LobbyMarketHost.h"

#include <string>

#include "data/ResourcesManager.h"
#include "data/SceneController.h"
#include "engine/core/Log.h"
#include "items/LobbyScene_MarketPanel.h"
#include "lobby/LobbyScene_Controller.h"
#include "shell/DialogParts.h"
#include "shell/UI_FeedbackPanel.h"

namespace {

using Shop = LobbyScene_MarketPanel;

LobbyScene_Controller* Driver() { return SceneController::Find<LobbyScene_Controller>(); }

}  // namespace

// Takes a copy already marked for destruction as no shop, since the controller's pointer can still
// lead to it until the engine removes it.
LobbyScene_MarketPanel* LobbyMarketHost::Panel() {
    const LobbyScene_Controller* lobby = Driver();
    const engine::GameObject* copy = lobby ? lobby->m_pMarketPanel.Get() : nullptr;
    return copy && !copy->IsDestroyPending() ? copy->GetComponent<Shop>() : nullptr;
}

void LobbyMarketHost::OpenPanel(Id, const Args& args) {
    LobbyScene_Controller* lobby = Driver();
    engine::GameObject* back = lobby ? lobby->m_pMarketBackPanel.Get() : nullptr;
    const ResourcesManager::Resource layout = ResourcesManager::GetInst().GetUIResources(Shop::kTemplate);
    // Checked before the old shop is touched, so a missing back panel or layout leaves an open
    // shop as it was.
    if (!back || !layout) {
        engine::Log::Warning("the lobby's shop (tab " + std::to_string(args.state) + ") has no \"MarketListBack\" to open");
        return;
    }
    // A shop already open gives way to the new one without returning anywhere.
    if (engine::GameObject* old = lobby->m_pMarketPanel.Get()) {
        // Hidden first, so that the old shop isn't seen beside the new one while its destruction
        // is pending. Its own ClosePanel is not called, as that is what would return to its
        // opener.
        old->SetActive(false);
        engine::GameObject::Destroy(old);
    }
    engine::GameObject* copy = engine::GameObject::Instantiate(layout->Root(), back);
    Shop* shop = copy ? copy->GetComponent<Shop>() : nullptr;
    if (!shop) {
        engine::Log::Warning("the layout \"MarketListBack\" holds no shop");
        if (copy) engine::GameObject::Destroy(copy);
        return;
    }
    copy->SetActive(false);
    lobby->OpenPanelAnimation(copy, false);
    if (engine::GameObject* black = back->FindChild("BlackBack")) black->SetActive(true);
    // Set before the shop's own OpenPanel, so that Panel() already finds the new copy if anything
    // asks for it while the shop fills itself.
    lobby->m_pMarketPanel = copy;
    shop->OpenPanel(static_cast<Shop::PanelTap>(args.state), static_cast<Shop::PanelState>(args.type));
}

void LobbyMarketHost::ClosePanel(Id) {
    if (Shop* shop = Panel()) shop->ClosePanel();
}

int LobbyMarketHost::PanelState(Id) const {
    const Shop* shop = Panel();
    return shop ? static_cast<int>(shop->GetPanelState()) : -1;
}

void LobbyMarketHost::Refresh(Id, const Args& args) {
    if (Shop* shop = Panel()) shop->SetPanelState(static_cast<Shop::PanelState>(args.state));
}

// Clears what may lie over the lobby, the daily reward panel and an open confirm dialog, before
// the shop opens. The opener is None, so closing this shop leads back to no panel.
void LobbyMarketHost::OpenShopFromLink(int panelTap) {
    LobbyScene_Controller* lobby = Driver();
    if (!lobby) return;
    if (lobby->IsHubPanelOpen(Id::DailyReward)) lobby->CloseHubPanel(Id::DailyReward);
    if (UI_FeedbackPanel* dialogs = lobby->FeedBackPanel()) {
        engine::GameObject* confirm = dialogs->Owner()->FindChild(UI_FeedbackPanel::kOkCancelBack);
        if (confirm && confirm->ActiveSelf()) DialogParts::Close(confirm);
    }
    lobby->OpenMarketPanel(panelTap, static_cast<int>(Shop::PanelState::None));
}
