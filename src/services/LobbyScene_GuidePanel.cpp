/*
 * Shows one guide page and leads back to the panel it came from. OpenPanel sets the texts, then
 * places the explanation by the summary's height, then fits the touch area and resets the scroll;
 * this order matters, since both the placing and the fitting measure widgets that earlier steps
 * have changed. m_ePanelState, stored at opening, decides where ClosePanel goes.
 */
#include "services/LobbyScene_GuidePanel.h"

#include <algorithm>
#include <string>

#include "citizens/SheetWidgets.h"
#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiGrid.h"
#include "engine/ui/UiProgressBar.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiTemplates.h"
#include "engine/ui/UiWidget.h"
#include "lobby/LobbyScene_Controller.h"
#include "services/LobbyGuidePanels.h"
#include "services/LobbyScene_GuideListPanel.h"

using namespace sheetwidgets;

namespace {

std::string Txt(const std::string& key) { return LanguageManager::GetInst().GetText(key); }

}  // namespace

void LobbyScene_GuidePanel::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_GuidePanel", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_GuidePanel>();
    });
}

void LobbyScene_GuidePanel::Awake() {
    m_pScrollBar = PartOf<engine::UiProgressBar>(Owner(), "ScrollBar");
    m_pGuideGrid = PartOf<engine::UiGrid>(Owner(), "Scroll/GuideBack/GuideGrid");
    m_pGuideBack = Part(Owner(), "Scroll/GuideBack");
    OnClick(Owner(), "CloseBtn", [this] { ClosePanel(); });
}

void LobbyScene_GuidePanel::OpenPanel(const GuideManager::GuideData& data, PanelState state) {
    engine::GameObject* owner = Owner();
    (owner->Parent() ? owner->Parent() : owner)->SetActive(true);
    m_ePanelState = state;
    const std::string id = std::to_string(data.m_iId);
    Text(owner, "Title", Txt("GUIDE_TITLE_" + id));
    engine::UiGrid* grid = m_pGuideGrid.Get();
    engine::GameObject* info = grid ? grid->Owner()->FindChild("GuideInfo") : nullptr;
    // Without the grid or its "GuideInfo" child the picture and these texts are skipped, but the
    // title is set and the page is still fitted and scrolled.
    if (info) {
        Sprite(info, "Sprite", data.m_strImgName);
        Text(info, "Summary", Txt("GUIDE_SUMMARY_" + id));
        Text(info, "Explain", Txt("GUIDE_EXPLAIN_" + id));
        // The explanation starts kExplainGap below the summary's text.
        engine::GameObject* summary = info->FindChild("Summary");
        engine::GameObject* explain = info->FindChild("Explain");
        const auto* summaryLabel = summary ? summary->GetComponent<engine::UiWidget>() : nullptr;
        if (summaryLabel && explain) {
            engine::Transform* at = engine::Transform::Of(explain);
            // Lower on the page means a smaller y, so height and gap are subtracted: a summary at
            // y -100 that is 80 high puts the explanation at -100 - 80 - 50 = -230. Its x and z
            // are kept.
            const float y = engine::Transform::Of(summary)->LocalPosition().y - summaryLabel->Height() - kExplainGap;
            at->SetLocalPosition({at->LocalPosition().x, y, at->LocalPosition().z});
        }
    }
    FitPage();
    if (auto* scroll = owner->GetComponentInChildren<engine::UiScrollView>()) scroll->ResetPosition();
}

// The touch area "Touch" of the page (also its card): centred at x 0 on the page's widgets,
// kPageWidth wide and as tall as they are with kPageMargin above and below, so no text sits on
// its edge.
void LobbyScene_GuidePanel::FitPage() {
    engine::GameObject* back = m_pGuideBack.Get();
    engine::GameObject* touch = back ? back->FindChild("Touch") : nullptr;
    auto* area = touch ? touch->GetComponent<engine::UiWidget>() : nullptr;
    if (!area) return;
    std::optional<engine::UiBounds> bounds;
    for (engine::GameObject* child : back->Children()) {
        // The touch area is left out of its own measurement; counted in, its old size would keep
        // it from shrinking when a shorter guide follows a longer one.
        if (child == touch) continue;
        // Bounds are taken relative to the page, the parent of "Touch", so their centre can serve
        // as its local position. A child without bounds is skipped.
        if (const auto b = engine::UiWidget::BoundsOf(child, back)) {
            if (bounds)
                bounds->Encapsulate(*b);
            else
                bounds = b;
        }
    }
    // With nothing to measure, the touch area keeps its previous place and size.
    if (!bounds) return;
    engine::Transform::Of(touch)->SetLocalPosition({0, bounds->Center().y, 0});
    // Widgets 300 high in all give 300 + 2 * 20 = 340; the width is fixed, whatever they measure.
    area->SetSize({kPageWidth, bounds->Size().y + 2 * kPageMargin});
}

void LobbyScene_GuidePanel::ClosePanel() {
    LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>();
    if (lobby && lobby->m_pBlackBG.Get()) lobby->m_pBlackBG->SetActive(false);
    engine::GameObject* owner = Owner();
    (owner->Parent() ? owner->Parent() : owner)->SetActive(false);
    if (!lobby) return;
    using Id = LobbyHubPanel::Id;
    const auto stateOf = [lobby](Id panel) {
        const LobbyHubPanel* part = lobby->HubOwner(panel);
        return part ? std::max(0, part->PanelState(panel)) : 0;
    };
    switch (m_ePanelState) {
        case PanelState::CitizenInfo: return lobby->OpenCitizenInfoPanel(stateOf(Id::CitizenInfo));
        case PanelState::OccupationList: return lobby->OpenHubPanel(Id::OccupationSelect);
        case PanelState::OccupationCitizenList:
            return lobby->OpenHubPanel(Id::OccupationCitizenList, {.state = stateOf(Id::OccupationCitizenList)});
        case PanelState::GuideList: {
            // The hidden list still holds its own origin, and passing that on lets its later
            // closing return there: a list opened from MapSelect is reopened with 4. Without a
            // list, Option is used.
            const LobbyScene_GuideListPanel* list = LobbyGuidePanels::GuideList();
            return lobby->OpenGuideListPanel(static_cast<int>(list ? list->GetPanelState() : LobbyScene_GuideListPanel::PanelState::Option));
        }
        // Protect reopens nothing; the page just closes.
        case PanelState::Protect: return;
        case PanelState::WorkShop: return lobby->OpenHubPanel(Id::Workshop);
    }
}
