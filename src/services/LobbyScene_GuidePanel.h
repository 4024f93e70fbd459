#pragma once
// One guide page (the layout "ui/GuidePanel" under the lobby's "GuidePanel"): "Title", and in
// "Scroll/GuideBack/GuideGrid/GuideInfo" the picture "Sprite", the "Summary" and the "Explain"
// below it; "Scroll/GuideBack/Touch" is fitted to the page so the whole page drags. Closing it
// reopens the panel it was opened from.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "model/GuideManager.h"

namespace engine {
class UiGrid;
class UiProgressBar;
}  // namespace engine

class LobbyScene_GuidePanel : public engine::Cloneable<LobbyScene_GuidePanel> {
public:
    static constexpr std::string_view kTemplate = "ui/GuidePanel";
    static constexpr float kExplainGap = 50;  // below the summary's text
    static constexpr float kPageWidth = 590;
    static constexpr float kPageMargin = 20;  // of the touch area around the page's widgets, above and below

    enum class PanelState { CitizenInfo = 0, OccupationList = 1, OccupationCitizenList = 2, GuideList = 3, Protect = 4, WorkShop = 5 };

    static void RegisterLayout();

    void OpenPanel(const GuideManager::GuideData& data, PanelState state);
    void ClosePanel();
    PanelState GetPanelState() const { return m_ePanelState; }

    engine::WeakRef<engine::UiProgressBar> m_pScrollBar;  // the page's scroll bar, when the layout has one
    engine::WeakRef<engine::UiGrid> m_pGuideGrid;
    engine::WeakRef<engine::GameObject> m_pGuideBack;
    PanelState m_ePanelState = PanelState::GuideList;

protected:
    void Awake() override;

private:
    void FitPage();
};
