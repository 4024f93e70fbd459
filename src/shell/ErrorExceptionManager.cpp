/*
 * Listens to the engine log through a hook and turns the first reportable line into an overlay and
 * a dialog. Enabling adds the hook, and disabling or destruction removes it, with m_iHook at 0
 * meaning that none is held. HandleProcess filters the lines and latches m_isError, and Report
 * composes the text.
 */
#include "shell/ErrorExceptionManager.h"

#include "data/Globals.h"
#include "data/LanguageManager.h"
#include "data/SubUtill.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiMarkup.h"
#include "model/PlayerManager.h"
#include "shell/SceneDialogHost.h"

// The hook captures this, so it must not outlive the object.
ErrorExceptionManager::~ErrorExceptionManager() { Unhook(); }

void ErrorExceptionManager::OnEnable() {
    // A hook already held is kept; a second one would see each line twice.
    if (m_iHook != 0) return;
    m_iHook = engine::Log::AddHook([this](const std::string& message, const std::string& stack, engine::LogType type) {
        HandleProcess(message, stack, type);
    });
}

void ErrorExceptionManager::OnDisable() { Unhook(); }

void ErrorExceptionManager::Unhook() {
    if (m_iHook == 0) return;
    engine::Log::RemoveHook(m_iHook);
    m_iHook = 0;
}

std::string ErrorExceptionManager::Report(const std::string& condition, const std::string& stackTrace) {
    std::string report = "Client ver : " + std::string(Globals::CLIENT_VERSION) +
                         " Bundle ver : " + std::string(Globals::BUNDLE_VERSION) + " ";
    report += "\n ";
    // The dialog's label reads markup: what comes from outside shows as it is.
    report += LanguageManager::GetInst().GetText("ERROR_EXCEPTION", SubUtill::NameMarkup(PlayerManager::GetInst().GetNickName()));
    report += " \n ";
    report += engine::UiMarkup::Escape(condition);
    report += " \n ";
    report += engine::UiMarkup::Escape(stackTrace);
    return report;
}

void ErrorExceptionManager::HandleProcess(const std::string& condition, const std::string& stackTrace,
                                          engine::LogType type) {
    if (m_isError || condition.empty() || stackTrace.empty()) return;
    if (type != engine::LogType::Error && type != engine::LogType::Exception) return;
    // Set before anything else is done, so an error logged while the report is built or shown
    // returns at the first test instead of recursing.
    m_isError = true;
    const std::string report = Report(condition, stackTrace);

    engine::GameObject* overlay = engine::GameObject::Find(kOverlayPath);
    // The latch stays set here, so later errors are not shown either, even in a scene that has the
    // overlay.
    if (!overlay) return;
    overlay->SetActive(true);
    if (SceneDialogHost* driver = SceneDialogHost::Current()) {
        driver->CloseLoadingPanel();
        driver->OpenOkPanel(report, UI_Ok::State::GameExit);
    }
}
