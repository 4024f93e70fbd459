/*
 * Fills a grid with one entry per nation code and keeps the marked entry in step with the player's
 * stored code. Awake looks up the grid and the entry template, OpenPanel rebuilds the entries from
 * them, and NowFlagSet reads the code from PlayerManager and redraws the choice. NowFlagSet builds
 * nothing, so it can be called again whenever the stored code changes.
 */
#include "services/LobbyScene_FlagSelectPanel.h"

#include <string>

#include "citizens/SheetWidgets.h"
#include "engine/core/Log.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/PanelParts.h"
#include "model/PlayerManager.h"
#include "services/AccountPanelParts.h"
#include "services/LobbyScene_FlagContent.h"

using namespace sheetwidgets;

void LobbyScene_FlagSelectPanel::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_FlagSelectPanel", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_FlagSelectPanel>();
    });
}

void LobbyScene_FlagSelectPanel::Awake() {
    const engine::GameObject* panel = Owner();
    m_pFlagGrid = PartOf<engine::UiGrid>(panel, "Scroll/Grid");
    m_pFlagContent = Part(panel, "Templates/FlagContent");
    OnClick(panel, "CloseBtn", [this] { ClosePanel(); });
}

std::vector<LobbyScene_FlagContent*> LobbyScene_FlagSelectPanel::Entries() const {
    std::vector<LobbyScene_FlagContent*> entries;
    if (!m_pFlagGrid) return entries;
    // A child already marked for destruction is skipped, so an entry on its way out is neither
    // returned nor marked.
    for (engine::GameObject* child : m_pFlagGrid->Owner()->Children())
        if (auto* entry = child->IsDestroyPending() ? nullptr : child->GetComponent<LobbyScene_FlagContent>()) entries.push_back(entry);
    return entries;
}

void LobbyScene_FlagSelectPanel::OpenPanel() {
    AccountPanelParts::Show(Owner());
    engine::UiGrid* grid = m_pFlagGrid.Get();
    if (!grid || !m_pFlagContent) {
        engine::Log::Warning("the flag panel has no grid or no entry template");
        // Without a grid Entries() is empty, so this still updates "NowNation" and marks nothing.
        return NowFlagSet();
    }
    PanelParts::Clear(grid->Owner());
    for (std::int32_t code = 0; code < kFlagCount; ++code) {
        engine::GameObject* entry = PanelParts::AddCopy(m_pFlagContent, grid->Owner(), 1);
        if (auto* content = entry ? entry->GetComponent<LobbyScene_FlagContent>() : nullptr) content->Init(code);
    }
    grid->Reposition();
    if (auto* scroll = Owner()->GetComponentInChildren<engine::UiScrollView>()) scroll->SetDragAmount(0, 0);
    // Runs after the loop because Init leaves each entry unmarked; a mark set earlier would be
    // undone.
    NowFlagSet();
}

void LobbyScene_FlagSelectPanel::NowFlagSet() {
    const std::int32_t code = PlayerManager::GetInst().m_iNationCode;
    Sprite(Owner(), "NowNation", std::to_string(code));
    // Each entry is set either way, so the earlier choice is cleared in the same pass: going from
    // 5 to 7 unmarks 5 and marks 7.
    for (LobbyScene_FlagContent* entry : Entries()) entry->Mark(entry->m_iId == code);
}

void LobbyScene_FlagSelectPanel::ClosePanel() {
    AccountPanelParts::Hide(Owner(), true);
    AccountPanelParts::OpenSettingPanel();
}
