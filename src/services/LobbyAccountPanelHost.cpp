/*
 * Puts the account panels into the lobby scene and then routes requests to them. Build adds this
 * component beside the lobby's driver, mounts the layouts and binds the promo code and credits
 * buttons. After that, OpenPanel and ClosePanel reach a panel by its id through WithPanel, while
 * the other calls go to one panel component or to the driver. Panels and driver are looked up on
 * each call and no pointer to them is kept, so a call does nothing when its target is absent.
 */
#include "services/LobbyAccountPanelHost.h"

#include <string>
#include <vector>

#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiInput.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/PanelParts.h"
#include "services/LobbyScene_FlagContent.h"
#include "services/LobbyScene_FlagSelectPanel.h"
#include "services/LobbyScene_LanguagePanel.h"
#include "services/LobbyScene_MappingLoginPanel.h"
#include "services/LobbyScene_MappingRegistPanel.h"
#include "services/LobbyScene_SettingPanel.h"

namespace {

using Id = LobbyHubPanel::Id;

// The panel component under the lobby's holder of that hub panel, or null.
template <class T>
T* PanelUnder(Id id) {
    // Each step may come up empty: no driver in this scene, no holder for the id, or no such
    // component under it.
    const LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>();
    const engine::GameObject* holder = lobby ? lobby->HubObject(id).Get() : nullptr;
    return holder ? holder->GetComponentInChildren<T>(true) : nullptr;
}

// The lobby's holder object of that name, found before the driver binds its fields.
engine::GameObject* Holder(std::string_view name) {
    // Holder("CreditsPanel") looks up "UI Root/", then kBasicPanel, then "/CreditsPanel".
    return engine::GameObject::Find("UI Root/" + std::string(LobbyScene_Controller::kBasicPanel) + "/" + std::string(name));
}

// The button of that name in the layout under the holder bound to one of the driver's operations.
void BindHubButton(std::string_view holderName, std::string_view name, void (LobbyScene_Controller::*press)()) {
    const engine::GameObject* holder = Holder(holderName);
    engine::UiButton* button = nullptr;
    // A missing holder gives an empty list, and so ends in the same warning as a missing button.
    // If several buttons share the name, the last one is bound.
    for (engine::UiButton* b : holder ? holder->GetComponentsInChildren<engine::UiButton>(true) : std::vector<engine::UiButton*>{})
        if (b->Owner()->Name() == name) button = b;
    if (!button) return engine::Log::Warning("the lobby's \"" + std::string(holderName) + "\" has no \"" + std::string(name) + "\" button");
    // The driver is looked up at the press instead of captured, so the button never holds a stale
    // pointer to it.
    button->SetOnClick([press] {
        if (LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>()) (lobby->*press)();
    });
}

}  // namespace

// The promo code and credits templates that Build also mounts are not registered here.
void LobbyAccountPanelHost::RegisterLayouts() {
    LobbyScene_SettingPanel::RegisterLayout();
    LobbyScene_MappingRegistPanel::RegisterLayout();
    LobbyScene_MappingLoginPanel::RegisterLayout();
    LobbyScene_FlagSelectPanel::RegisterLayout();
    LobbyScene_FlagContent::RegisterLayout();
    LobbyScene_LanguagePanel::RegisterLayout();
}

void LobbyAccountPanelHost::Build() {
    engine::GameObject* driver = engine::GameObject::Find(SceneController::kObjectName);
    // Any scene without the lobby's driver is left as it is.
    if (!driver || !driver->GetComponent<LobbyScene_Controller>()) return;
    driver->AddComponent<LobbyAccountPanelHost>();
    // The mounts come before the bindings below, which search the holders for their buttons and
    // the code field.
    PanelParts::Mount("SettingPanel", LobbyScene_SettingPanel::kTemplate);
    PanelParts::Mount("MappingRegistPanel", LobbyScene_MappingRegistPanel::kTemplate);
    PanelParts::Mount("MappingLoginPanel", LobbyScene_MappingLoginPanel::kTemplate);
    PanelParts::Mount("NationSelectPanel", LobbyScene_FlagSelectPanel::kTemplate);
    PanelParts::Mount("LanguagePanel", LobbyScene_LanguagePanel::kTemplate);
    PanelParts::Mount("PromoCodeInputPanel", kPromoTemplate);
    PanelParts::Mount("CreditsPanel", kCreditsTemplate);
    // WithPanel does not cover the promo code and credits panels, so their buttons call the
    // driver's operations directly.
    BindHubButton("PromoCodeInputPanel", "OkBtn", &LobbyScene_Controller::PromoCodeOk);
    BindHubButton("PromoCodeInputPanel", "CloseBtn", &LobbyScene_Controller::ClosePromoCodeInputPanel);
    BindHubButton("CreditsPanel", "CloseBtn", &LobbyScene_Controller::CloseCreditsPanel);
    BindHubButton("CreditsPanel", "OkBtn", &LobbyScene_Controller::CloseCreditsPanel);
    // The code field's hint; a code equal to it is never sent.
    const engine::GameObject* promo = Holder("PromoCodeInputPanel");
    // Set once, with the text the language manager gives at build time; without the holder or the
    // field it is skipped.
    if (auto* input = promo ? promo->GetComponentInChildren<engine::UiInput>(true) : nullptr)
        input->SetPlaceholder(LanguageManager::GetInst().GetText("INPUT_PROMO_CODE"));
}

LobbyScene_SettingPanel* LobbyAccountPanelHost::SettingPanel() { return PanelUnder<LobbyScene_SettingPanel>(Id::Setting); }
LobbyScene_MappingRegistPanel* LobbyAccountPanelHost::MappingRegistPanel() {
    return PanelUnder<LobbyScene_MappingRegistPanel>(Id::MappingRegist);
}
LobbyScene_MappingLoginPanel* LobbyAccountPanelHost::MappingLoginPanel() {
    return PanelUnder<LobbyScene_MappingLoginPanel>(Id::MappingLogin);
}
LobbyScene_FlagSelectPanel* LobbyAccountPanelHost::FlagSelectPanel() {
    return PanelUnder<LobbyScene_FlagSelectPanel>(Id::NationSelect);
}
LobbyScene_LanguagePanel* LobbyAccountPanelHost::LanguagePanel() { return PanelUnder<LobbyScene_LanguagePanel>(Id::Language); }

// Calls fn with the panel of that id as its own type, so a generic lambda is compiled once per
// panel class and the classes need no common base for it. A panel that is not found, or an id not
// listed, is passed over without a message.
template <class Fn>
void LobbyAccountPanelHost::WithPanel(Id panel, Fn&& fn) {
    const auto with = [&fn](auto* p) {
        if (p) fn(*p);
    };
    switch (panel) {
        case Id::Setting: return with(SettingPanel());
        case Id::Language: return with(LanguagePanel());
        case Id::MappingRegist: return with(MappingRegistPanel());
        case Id::MappingLogin: return with(MappingLoginPanel());
        case Id::NationSelect: return with(FlagSelectPanel());
        default: return;
    }
}

// Must name the same ids as the switch in WithPanel: one listed only here would be claimed as
// owned, yet opening and closing it would do nothing.
bool LobbyAccountPanelHost::OwnsPanel(Id panel) const {
    switch (panel) {
        case Id::Setting:
        case Id::Language:
        case Id::MappingRegist:
        case Id::MappingLogin:
        case Id::NationSelect: return true;
        default: return false;
    }
}

// The arguments are ignored, since these panels open without any.
void LobbyAccountPanelHost::OpenPanel(Id panel, const Args&) {
    WithPanel(panel, [](auto& p) { p.OpenPanel(); });
}

void LobbyAccountPanelHost::ClosePanel(Id panel) {
    WithPanel(panel, [](auto& p) { p.ClosePanel(); });
}

// Goes through the driver's hub, whereas OpenPanel with Id::Setting calls the panel component
// itself.
void LobbyAccountPanelHost::OpenSettingPanel() {
    if (LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>()) lobby->OpenHubPanel(Id::Setting);
}

// Closes the component directly, without passing through the driver.
void LobbyAccountPanelHost::CloseMappingRegistPanel() {
    if (auto* p = MappingRegistPanel()) p->ClosePanel();
}

// There is no panel component to ask here, so the driver does the closing, by the same operation
// as the panel's CloseBtn.
void LobbyAccountPanelHost::ClosePromoCodePanel() {
    if (LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>()) lobby->ClosePromoCodeInputPanel();
}

void LobbyAccountPanelHost::NowFlagSet() {
    if (auto* p = FlagSelectPanel()) p->NowFlagSet();
}
