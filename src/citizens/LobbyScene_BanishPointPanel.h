#pragma once
// The banish point panel, from the layout kTemplate under the lobby's "BanishPointPanel": the
// gauge of the player's points against "MAX_BANISH_POINT", the draws they pay for (one per
// "GACHA_BANISH_POINT"), the draw ("lobby/rewardBanish") and the full citizen list. The gauge
// shows m_iBanishPoint, which runs to the player's points over 1 s (eased out) whenever they
// differ at an opening, and is kept between openings within the lobby scene.
//
// Named children: "Gauge/Slider", "Gauge/Label", "RemainCount", "Label (1)", "Label (5)",
// "RewardBtn", "TotalListBtn", "CloseBtn".
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Tween.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiProgressBar.h"

class LobbyScene_BanishPointPanel : public engine::Cloneable<LobbyScene_BanishPointPanel> {
public:
    // Where it was opened from.
    enum class PanelState { CitizenInfo = 0, ChangeCitizenInfo = 1, InsideCitizenList = 2, waitCitizenList = 3, Menu = 4 };

    static constexpr std::string_view kTemplate = "ui/BanishPointPanel";
    static constexpr float kGaugeSeconds = 1.0f;
    static constexpr int kCitizenListAllShow = 2;  // LobbyScene_CitizenListPanel::PanelState

    static void RegisterLayout();

    void OpenPanel(PanelState state);
    void SetBanishPointUI();
    // Short of one draw's points "BANISH_POINT_LACK"; else "lobby/rewardBanish".
    void RewardBtn();
    // The citizen list of every citizen, rebuilt.
    void TotalListBtn();
    // Hides it and the dimmer; after a banishment from the lists the citizen list reopens (after
    // waiting citizens only while one still waits).
    void ClosePanel();
    void OnlyClosePanel();
    PanelState GetPanelState() const { return m_ePanelState; }

    engine::WeakRef<engine::UiProgressBar> m_pBanishPointSlider;
    engine::WeakRef<engine::UiLabel> m_pBanishPointLabel;
    engine::WeakRef<engine::UiLabel> m_pRemainCount;
    PanelState m_ePanelState = PanelState::Menu;
    std::int32_t m_iBanishPoint = 0;

protected:
    void Awake() override;

private:
    void DrawGauge();
    void Hide();
    engine::Tween m_gauge;
};
