#pragma once
// The dialog host of a scene's screen, made from the layout "ui/UI_FeedbackPanel": one instance of
// each shared dialog over one black backdrop, plus the loading panel and the error overlay. Made
// under a scene's UI root named "UI Root", it is "UI Root/FeedbackPanel". Its children by name:
//   "Error"                    the error overlay (ErrorExceptionManager)
//   "LoadingPanel"             the loading panel; its first child's label shows the text
//   "BlackBack"                the backdrop behind every dialog
//   "OkBack"                   UI_Ok
//   "OkCancelBack"             UI_OkCancel
//   "ImgOkBack"                UI_ImgOk
//   "ImgOkCancelBack"          UI_ImgOkCanel
//   "BanishOkCancelBack"       UI_BanishOkCancel
//   "StarterPackagePopupBack"  the starter-package offer, with "OkBtn" (buy) and "CloseBtn"
// A dialog or panel is open while its object is active. Dialogs share the backdrop: closing any of
// them hides it, even while another is still open. The host itself becomes visible on every open
// and stays visible when a dialog closes. Scene drivers reach it through SceneDialogDriver.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/UI_BanishOkCancel.h"
#include "data/json/JsonObjectCollection.h"
#include "engine/core/Component.h"
#include "shell/SceneDialogHost.h"
#include "shell/UI_ImgOk.h"
#include "shell/UI_ImgOkCanel.h"
#include "shell/UI_Ok.h"
#include "shell/UI_OkCancel.h"

namespace engine {
class GameObject;
}

class UI_FeedbackPanel : public engine::Cloneable<UI_FeedbackPanel> {
public:
    static constexpr std::string_view kTemplate = "ui/UI_FeedbackPanel";
    static constexpr std::string_view kObjectName = "FeedbackPanel";
    static constexpr std::string_view kLoadingPanel = "LoadingPanel";
    static constexpr std::string_view kBlackBack = "BlackBack";
    static constexpr std::string_view kOkBack = "OkBack";
    static constexpr std::string_view kOkCancelBack = "OkCancelBack";
    static constexpr std::string_view kImgOkBack = "ImgOkBack";
    static constexpr std::string_view kImgOkCancelBack = "ImgOkCancelBack";
    static constexpr std::string_view kBanishOkCancelBack = "BanishOkCancelBack";
    static constexpr std::string_view kStarterPackageBack = "StarterPackagePopupBack";
    // The shop sale of the starter package and the market type its purchase is made with.
    static constexpr int kStarterPackageSaleId = 1;
    static constexpr int kStarterPackageMarketType = 1;

    // Lets layouts name the dialog components ("UI_FeedbackPanel", "UI_Ok", "UI_OkCancel",
    // "UI_ImgOk", "UI_ImgOkCanel", "UI_BanishOkCancel") and the self-localising labels of the
    // fixed button texts (UI_Langauge). Create does it first.
    static void RegisterTemplateTypes();
    // A new host named kObjectName from the layout under parent (the scene's UI root); null, with
    // a warning, when the layout is missing or bad.
    static UI_FeedbackPanel* Create(engine::GameObject* parent);

    void OpenOkPanel(const std::string& text, UI_Ok::State state, bool isCaution);
    void OpenOkCancelPanel(const std::string& text, UI_OkCancel::State state, bool isCaution,
                           std::shared_ptr<TovikJson::JsonObjectCollection> data);
    void OpenImgOkPanel(const std::string& text, const std::string& warning, const std::string& spriteName,
                        UI_ImgOk::State state);
    void OpenImgOkCancelPanel(const std::string& text, const std::string& warning, const std::string& spriteName,
                              UI_ImgOkCanel::State state);
    void OpenBanishOkCancelPanel(const std::string& text1, const std::string& text2, UI_BanishOkCancel::State state,
                                 std::shared_ptr<TovikJson::JsonObjectCollection> data);

    // Shows the offer and sets isStaterPackBuying.
    void OpenStarterPackage();
    // The offer's buy button: hides backdrop and offer and buys the store product of the starter
    // package's sale; isStaterPackBuying stays set until the purchase completes or the offer closes.
    void StaterPackageOkBtn();
    // Clears isStaterPackBuying and hides backdrop and offer.
    void CloseStarerPackage();

    // Shows the loading panel with the text; the backdrop is left as it is.
    void OpenLoadingPanel(const std::string& text);
    void CloseLoadingPanel();

    void ShowBlackBack();
    void HideBlackBack();
    // The child of that name is active.
    bool IsOpen(std::string_view child) const;

    // The back key on the first open dialog of the driver's order; false when none of them took it.
    // OK of OkBack, the retry-aware back of OkCancelBack, OK of ImgOkBack, Cancel of ImgOkCancelBack
    // and of BanishOkCancelBack, CloseStarerPackage of StarterPackagePopupBack.
    bool PressBackKey(const std::vector<SceneDialogHost::Dialog>& order);

    UI_Ok* m_pOkPanel = nullptr;
    UI_OkCancel* m_pOkCancelPanel = nullptr;
    UI_ImgOk* m_pImgOkPanel = nullptr;
    UI_ImgOkCanel* m_pImgOkCancelPanel = nullptr;
    UI_BanishOkCancel* m_pBanishOkCancelPanel = nullptr;
    engine::GameObject* m_pStaterPackagePanel = nullptr;
    engine::GameObject* m_pLoadingPanel = nullptr;
    engine::GameObject* m_pBlackBack = nullptr;
    bool isStaterPackBuying = false;

protected:
    void Awake() override;

private:
    // Finds the parts by name (once); a missing part is named in a warning and its operations
    // are skipped.
    void Bind();
    // The part after Bind has looked for it.
    template <class T>
    bool Bound(T* const& part) {
        Bind();
        return part != nullptr;
    }
    // Shows the backdrop and the host before a dialog opens; false (with a warning) when the
    // dialog is missing.
    bool Prepare(bool present, std::string_view name);

    bool m_isBound = false;
};
