#pragma once
// The guide list (the layout "ui/GuideListPanel" under the lobby's "GuideListPanel"): one row per
// guide in table order, copies of "Templates/GuideListContent" under "ListScroll/Grid"; closing
// it reopens the panel it was opened from.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace engine {
class UiGrid;
}

class LobbyScene_GuideListPanel : public engine::Cloneable<LobbyScene_GuideListPanel> {
public:
    static constexpr std::string_view kTemplate = "ui/GuideListPanel";

    // Where the list came from, and what its closing reopens.
    enum class PanelState { Option = 0, CitizenInfo = 1, RoomList = 2, UnlockRoom = 3, MapSelect = 4, PvP = 5 };

    static void RegisterLayout();

    void OpenPanel(PanelState state);
    void ClosePanel();
    PanelState GetPanelState() const { return m_ePanelState; }
    // Hidden while one of its guides is open (the dimmer stays), and shown again.
    void SetShown(bool shown);

    engine::WeakRef<engine::UiGrid> m_pGrid;
    engine::WeakRef<engine::GameObject> m_pGuideListContent;
    PanelState m_ePanelState = PanelState::Option;

protected:
    void Awake() override;
};
