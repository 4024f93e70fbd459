/*
 * Opens, closes and routes the back key to the shared dialogs of one host object. Create builds
 * the host from its layout, and Bind finds the children once and keeps plain pointers to them.
 * Each Open function for a dialog goes through Prepare, which shows the backdrop and the host, and
 * then lets the dialog show itself. The starter offer and the loading panel have no component of
 * their own, so this class switches their objects directly.
 */
#include "shell/UI_FeedbackPanel.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiTemplates.h"
#include "shell/InAppManager.h"
#include "model/MarketManager.h"
#include "shell/DialogParts.h"
#include "shell/UI_Langauge.h"

namespace {

template <class T>
void RegisterType(std::string_view name) {
    engine::UiTemplates::Register(name, [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<T>();
    });
}

// Gives null both for a missing child and for a child without the component, with the same
// warning; callers skip the dialog in either case.
template <class T>
T* DialogOn(engine::GameObject* host, std::string_view name) {
    engine::GameObject* child = host->FindChild(name);
    T* dialog = child ? child->GetComponent<T>() : nullptr;
    if (!dialog) engine::Log::Warning("the dialog host has no dialog \"" + std::string(name) + "\"");
    return dialog;
}

engine::GameObject* PartOf(engine::GameObject* host, std::string_view name) {
    engine::GameObject* child = host->FindChild(name);
    if (!child) engine::Log::Warning("the dialog host has no \"" + std::string(name) + "\"");
    return child;
}

}  // namespace

void UI_FeedbackPanel::RegisterTemplateTypes() {
    RegisterType<UI_FeedbackPanel>("UI_FeedbackPanel");
    RegisterType<UI_Ok>("UI_Ok");
    RegisterType<UI_OkCancel>("UI_OkCancel");
    RegisterType<UI_ImgOk>("UI_ImgOk");
    RegisterType<UI_ImgOkCanel>("UI_ImgOkCanel");
    RegisterType<UI_BanishOkCancel>("UI_BanishOkCancel");
    UI_Langauge::RegisterTemplateTypes();
}

UI_FeedbackPanel* UI_FeedbackPanel::Create(engine::GameObject* parent) {
    // Must come before Instantiate, because the layout names these component types.
    RegisterTemplateTypes();
    engine::GameObject* object = engine::UiTemplates::Instantiate(kTemplate, parent);
    UI_FeedbackPanel* host = object ? object->GetComponent<UI_FeedbackPanel>() : nullptr;
    if (!host) {
        engine::Log::Warning("the dialog host cannot be made from \"" + std::string(kTemplate) + "\"");
        // The layout was built but carries no host component; the object is removed so that no
        // unusable host stays under the parent.
        if (object) engine::GameObject::DestroyImmediate(object);
        return nullptr;
    }
    object->SetName(kObjectName);
    // Does nothing if Awake has already bound the parts; otherwise the host is ready for use as
    // soon as it is returned.
    host->Bind();
    return host;
}

void UI_FeedbackPanel::Awake() { Bind(); }

void UI_FeedbackPanel::Bind() {
    if (m_isBound) return;
    // Set before the search, so a missing part is warned about once and not looked for again.
    // Children added or replaced after this point are not noticed.
    m_isBound = true;
    engine::GameObject* o = Owner();
    m_pOkPanel = DialogOn<UI_Ok>(o, kOkBack);
    m_pOkCancelPanel = DialogOn<UI_OkCancel>(o, kOkCancelBack);
    m_pImgOkPanel = DialogOn<UI_ImgOk>(o, kImgOkBack);
    m_pImgOkCancelPanel = DialogOn<UI_ImgOkCanel>(o, kImgOkCancelBack);
    m_pBanishOkCancelPanel = DialogOn<UI_BanishOkCancel>(o, kBanishOkCancelBack);
    m_pStaterPackagePanel = PartOf(o, kStarterPackageBack);
    m_pLoadingPanel = PartOf(o, kLoadingPanel);
    m_pBlackBack = PartOf(o, kBlackBack);
    // The offer is a plain object, so its buttons are tied here, while the other dialogs look
    // after their own. Binding only once also keeps the buttons from being tied twice.
    if (m_pStaterPackagePanel) {
        DialogParts::Bind(m_pStaterPackagePanel, "OkBtn", [this] { StaterPackageOkBtn(); });
        DialogParts::Bind(m_pStaterPackagePanel, "CloseBtn", [this] { CloseStarerPackage(); });
    }
}

// The caller evaluates Bound first, which runs Bind before the pointer is tested. A missing dialog
// returns before anything is shown, so the backdrop cannot come up with no dialog in front of it.
bool UI_FeedbackPanel::Prepare(bool present, std::string_view name) {
    if (!present) {
        engine::Log::Warning("\"" + std::string(name) + "\" cannot open: the dialog host has no such dialog");
        return false;
    }
    ShowBlackBack();
    Owner()->SetActive(true);
    return true;
}

void UI_FeedbackPanel::OpenOkPanel(const std::string& text, UI_Ok::State state, bool isCaution) {
    // The pointer is used only after Prepare has returned true, which proves it is not null; the
    // other dialogs follow the same pattern.
    if (Prepare(Bound(m_pOkPanel), kOkBack)) m_pOkPanel->Show(text, state, isCaution);
}

void UI_FeedbackPanel::OpenOkCancelPanel(const std::string& text, UI_OkCancel::State state, bool isCaution,
                                         std::shared_ptr<TovikJson::JsonObjectCollection> data) {
    if (Prepare(Bound(m_pOkCancelPanel), kOkCancelBack)) m_pOkCancelPanel->Show(text, state, isCaution, std::move(data));
}

void UI_FeedbackPanel::OpenImgOkPanel(const std::string& text, const std::string& warning,
                                      const std::string& spriteName, UI_ImgOk::State state) {
    if (Prepare(Bound(m_pImgOkPanel), kImgOkBack)) m_pImgOkPanel->Show(text, warning, spriteName, state);
}

void UI_FeedbackPanel::OpenImgOkCancelPanel(const std::string& text, const std::string& warning,
                                            const std::string& spriteName, UI_ImgOkCanel::State state) {
    if (Prepare(Bound(m_pImgOkCancelPanel), kImgOkCancelBack)) m_pImgOkCancelPanel->Show(text, warning, spriteName, state);
}

void UI_FeedbackPanel::OpenBanishOkCancelPanel(const std::string& text1, const std::string& text2,
                                               UI_BanishOkCancel::State state,
                                               std::shared_ptr<TovikJson::JsonObjectCollection> data) {
    if (Prepare(Bound(m_pBanishOkCancelPanel), kBanishOkCancelBack))
        m_pBanishOkCancelPanel->Show(text1, text2, state, std::move(data));
}

void UI_FeedbackPanel::OpenStarterPackage() {
    if (!Prepare(Bound(m_pStaterPackagePanel), kStarterPackageBack)) return;
    m_pStaterPackagePanel->SetActive(true);
    // Marks the offer as pending; closing it clears the flag, while pressing buy leaves it set.
    isStaterPackBuying = true;
}

void UI_FeedbackPanel::StaterPackageOkBtn() {
    Bind();
    // Backdrop and offer go before the purchase starts. Hidden afterwards, the backdrop would also
    // vanish from behind a dialog that the purchase had opened on this host.
    HideBlackBack();
    if (m_pStaterPackagePanel) m_pStaterPackagePanel->SetActive(false);
    const MarketManager::MarketSaleData* sale = MarketManager::GetInst().GetMarketSaleData(kStarterPackageSaleId);
    // Both an unknown sale and a sale without a store name end as an empty id. That is logged, and
    // the purchase call is still made so that the player gets an answer.
    const std::string productId = sale ? sale->m_strInAppName : std::string();
    if (productId.empty()) engine::Log::Warning("the starter package is not among the shop's store products");
    // An unknown product shows billing's own error dialog.
    InAppManager::Instance()->BuyProductID(productId, kStarterPackageMarketType);
}

void UI_FeedbackPanel::CloseStarerPackage() {
    Bind();
    isStaterPackBuying = false;
    HideBlackBack();
    if (m_pStaterPackagePanel) m_pStaterPackagePanel->SetActive(false);
}

// Does not go through Prepare, so the host's own active flag stays as it is. The panel is shown
// before its label is sought: a first child without a label costs only the text and a warning.
void UI_FeedbackPanel::OpenLoadingPanel(const std::string& text) {
    Bind();
    if (!m_pLoadingPanel) return;
    m_pLoadingPanel->SetActive(true);
    engine::GameObject* first = m_pLoadingPanel->Child(0);
    if (engine::UiLabel* label = first ? first->GetComponent<engine::UiLabel>() : nullptr) {
        label->SetText(text);
    } else {
        engine::Log::Warning("the loading panel's first child has no label");
    }
}

void UI_FeedbackPanel::CloseLoadingPanel() {
    Bind();
    if (m_pLoadingPanel) m_pLoadingPanel->SetActive(false);
}

void UI_FeedbackPanel::ShowBlackBack() {
    Bind();
    if (m_pBlackBack) m_pBlackBack->SetActive(true);
}

// Hides the backdrop without checking which dialogs are open, so a caller that wants it kept for
// another dialog must show it again.
void UI_FeedbackPanel::HideBlackBack() {
    Bind();
    if (m_pBlackBack) m_pBlackBack->SetActive(false);
}

// Asks the child's own active flag and looks it up by name on each call, so it needs no Bind. A
// missing child counts as closed.
bool UI_FeedbackPanel::IsOpen(std::string_view child) const {
    const engine::GameObject* o = Owner()->FindChild(child);
    return o && o->ActiveSelf();
}

bool UI_FeedbackPanel::PressBackKey(const std::vector<SceneDialogHost::Dialog>& order) {
    Bind();
    using Dialog = SceneDialogHost::Dialog;
    // The caller's order decides which dialog gets the key, and at most one does. Inside the
    // switch, continue moves on to the next dialog of the loop: for the order OkCancel, Ok with
    // only "OkBack" active, the first is skipped and the second gets OkBtn.
    for (const Dialog dialog : order) {
        switch (dialog) {
            case Dialog::Ok:
                if (!IsOpen(kOkBack)) continue;
                // An open object without its component still takes the key and returns true, so
                // the key does not pass on to a dialog later in the order.
                if (m_pOkPanel) m_pOkPanel->OkBtn();
                return true;
            case Dialog::OkCancel:
                if (!IsOpen(kOkCancelBack)) continue;
                // Goes to BackKey and not to CancelBtn as in the other cancel dialogs, since this
                // dialog settles for itself what the back key means.
                if (m_pOkCancelPanel) m_pOkCancelPanel->BackKey();
                return true;
            case Dialog::ImgOk:
                if (!IsOpen(kImgOkBack)) continue;
                if (m_pImgOkPanel) m_pImgOkPanel->OkBtn();
                return true;
            case Dialog::ImgOkCancel:
                if (!IsOpen(kImgOkCancelBack)) continue;
                if (m_pImgOkCancelPanel) m_pImgOkCancelPanel->CancelBtn();
                return true;
            case Dialog::BanishOkCancel:
                if (!IsOpen(kBanishOkCancelBack)) continue;
                if (m_pBanishOkCancelPanel) m_pBanishOkCancelPanel->CancelBtn();
                return true;
            case Dialog::StarterPackage:
                if (!IsOpen(kStarterPackageBack)) continue;
                // The back key counts as closing the offer, so the pending flag is cleared too.
                CloseStarerPackage();
                return true;
        }
    }
    // Reached when the order is empty or none of its dialogs is open; the caller may then use the
    // key itself.
    return false;
}
