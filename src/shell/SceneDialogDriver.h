#pragma once
// The base of every scene driver (LoginScene_Controller, LobbyScene_Controller,
// PlayScene_Controller, InvasionScene_Controller on the object "SceneController"): the forwarding
// of SceneDialogHost onto the scene's dialog host (m_pFeedBackPanel), each operation making the host
// visible first, and the dialogs' part of the back key.
//
// The back key, checked in Update: when it went down this frame, no server request is in flight
// and (lobby and run) the tutorial does not run, the open dialogs take it first in the scene's
// driver's order (UI_FeedbackPanel::PressBackKey); when none is open, OnBackKey carries on with the
// driver's own chain. A driver that overrides Update calls SceneDialogDriver::Update.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "shell/SceneDialogHost.h"

class UI_FeedbackPanel;

class SceneDialogDriver : public engine::Component, public SceneDialogHost {
public:
    // What each driver states of its dialogs: its priority among drivers (SceneDialogHost::Current)
    // and the order in which the open dialogs take the back key (the first open one takes it).
    struct DialogOrder {
        int priority = 0;
        std::vector<Dialog> backKeys;
    };

    SceneDialogDriver(Scene scene, DialogOrder order) : m_eDialogScene(scene), m_order(std::move(order)) {}

    Scene DialogScene() const final { return m_eDialogScene; }
    int DialogPriority() const final { return m_order.priority; }

    // The scene's dialog host; the scene builder sets it.
    void SetFeedBackPanel(UI_FeedbackPanel* panel) { m_pFeedBackPanel = panel; }
    UI_FeedbackPanel* FeedBackPanel() const { return m_pFeedBackPanel.Get(); }

    void OpenLoadingPanel(const std::string& text) override;
    void CloseLoadingPanel() override;
    // Without the caution look.
    void OpenOkPanel(const std::string& text, UI_Ok::State state) override;
    // The lobby's opener takes the caution flag.
    void OpenOkPanel(const std::string& text, UI_Ok::State state, bool isCaution);
    // The login scene's dialog takes no data: it is dropped there.
    void OpenOkCancelPanel(const std::string& text, UI_OkCancel::State state, bool isImg, Data data) override;

    // This frame's back key reaches the scene (see above).
    bool BackKeyReachesScene() const;

protected:
    void Update() override;
    // The driver's own back-key chain, run when no dialog took the key.
    virtual void OnBackKey() {}

private:
    // The host made visible, or null with a warning.
    UI_FeedbackPanel* ShownHost(const char* what);

    Scene m_eDialogScene;
    DialogOrder m_order;
    engine::WeakRef<UI_FeedbackPanel> m_pFeedBackPanel;
};
