#pragma once
// The driver of the ending scene ("EndingScene"), on its "SceneController": the closing credits
// of the ending panel (layout "ui/EndingPanel", with "CloseBtn", "Comment", "Label" and "Grid",
// whose children are the credit lines), then its OK back to the lobby. When it starts it stops
// the music "explore" and fades the texts in over one shared alpha: "Comment" in 1 s, a pause of
// 1 s, "Label" and the credit lines together in 1 s, a pause of 1 s; then "CloseBtn" shows.
// The scene has a dialog host for the error overlay but no dialog driver.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"

class EndingScene_Controller : public engine::Cloneable<EndingScene_Controller> {
public:
    static constexpr std::string_view kSceneName = "EndingScene";
    static constexpr std::string_view kPanelTemplate = "ui/EndingPanel";
    static constexpr float kFadeTime = 1.0f;
    static constexpr float kPauseTime = 1.0f;

    // Registers the scene's builder: the UI root "UI Root" with the dialog host and the ending
    // panel, and the driver on "SceneController".
    static void RegisterScene();

    // "CloseBtn": clears the all-clear flag and loads "LobbyScene" behind the fade.
    void OkBtn();

    engine::WeakRef<engine::GameObject> m_pEndingPanel;

protected:
    void Start() override;

private:
    // Part of the panel at that path, or null with a warning.
    engine::GameObject* Part(std::string_view path) const;
    // "Label" and every credit line.
    void ShowCredits(bool shown);
    void SetCreditsAlpha(float alpha);

    engine::WeakRef<engine::GameObject> m_pCloseBtn;
    engine::WeakRef<engine::GameObject> m_pComment;
    engine::WeakRef<engine::GameObject> m_pLabel;
    engine::WeakRef<engine::GameObject> m_pGrid;
    float m_fAlpha = 0;  // the credits tween's value, shared by its steps
};
