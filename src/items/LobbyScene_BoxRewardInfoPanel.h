#pragma once
// The reward box prompt (layout kTemplate under the lobby's "BoxRewardInfoPanel"): a box and one
// line asking to open it, before the reveal of a boss or occupation clear, or before the video of
// the lobby's random ad box. Its state decides the box, the text, the close button and what OK and
// the back key do (Rules).
//
// Named children: "Box" (sprite), "Label", "OkBtn", "CloseBtn".
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

class LobbyScene_Controller;

class LobbyScene_BoxRewardInfoPanel : public engine::Cloneable<LobbyScene_BoxRewardInfoPanel> {
public:
    enum class PanelState { BossClear = 0, OccupationClear = 1, LobbyRandomBox = 2 };
    static constexpr std::string_view kTemplate = "ui/BoxRewardInfoPanel";
    static void RegisterLayout();

    enum class OkStep { None, BossReveal, InvasionReveal, Video };
    enum class BackStep { None, Ok, Close };
    struct Rules {
        std::string box, textKey;  // empty for a state without them
        bool closeButton = false;
        OkStep ok = OkStep::None;
        BackStep back = BackStep::None;
        bool operator==(const Rules&) const = default;
    };
    static Rules RulesOf(int state);

    void OpenPanel(PanelState state);
    void OkBtn();
    // Hides the lobby's black back and the prompt; nothing follows.
    void CloseOnlyPanel();
    // Hides them, removes a declined random ad box and lets the lobby's popup queue go on.
    void ClosePanel();
    void BackKey();
    PanelState GetPanelState() const { return m_ePanelState; }
    bool IsShown() const;

    PanelState m_ePanelState = PanelState::BossClear;
    engine::WeakRef<LobbyScene_Controller> m_pLobbyScene;

protected:
    void Awake() override;

private:
    engine::GameObject* Shown() const;
    void HideWithBlack();
};
