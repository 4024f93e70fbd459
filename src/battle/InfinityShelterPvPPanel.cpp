/*
 * Show fills the leaderboard from InfinityShelterManager: it grows a pool of row copies, hides
 * them all, hands each entry to its row and lays out the grid, once at once and once more in a
 * deferred task. Awake has to find the named children first, since Show copies go_Row into
 * gr_Grid. Hide only switches off the holder, which is the parent object when there is one, and
 * the rows stay in topRank for the next Show.
 */
#include "battle/InfinityShelterPvPPanel.h"

#include "citizens/SheetWidgets.h"
#include "engine/core/Tasks.h"
#include "engine/ui/UiGrid.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/PanelParts.h"
#include "model/InfinityShelterManager.h"

using namespace sheetwidgets;

void InfinityShelterPvPPanel::RegisterLayout() {
    engine::UiTemplates::Register("InfinityShelterPvPPanel", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<InfinityShelterPvPPanel>();
    });
}

void InfinityShelterPvPPanel::Awake() {
    engine::GameObject* panel = Owner();
    sc_View = Part(panel, "BackGround/Scroll View");
    gr_Grid = Part(panel, "BackGround/Scroll View/Grid");
    go_Row = Part(panel, "Obj/InfinityShelter/RankInfoContent");
    if (engine::GameObject* mine = Part(panel, "BackGround/MyRank")) myRank = mine->AddComponent<RankInfoContent>();
    OnClick(panel, "BackGround/CloseBtn", [this] { OnClick_Close(); });
}

engine::GameObject* InfinityShelterPvPPanel::Holder() const {
    engine::GameObject* owner = Owner();
    return owner->Parent() ? owner->Parent() : owner;
}

// The owner is tested through the hierarchy, so an inactive ancestor above the holder counts as
// hidden too.
bool InfinityShelterPvPPanel::IsShown() const { return Holder()->ActiveSelf() && Owner()->ActiveInHierarchy(); }

void InfinityShelterPvPPanel::Show() {
    Holder()->SetActive(true);
    Owner()->SetActive(true);
    const InfinityShelterManager& tower = *InfinityShelterManager::Instance();
    // Rows are added but not removed: a list of 5 after one of 3 makes two copies, and a later
    // list of 2 makes none. A failed copy must end the loop, because topRank would not grow and
    // the condition would stay true.
    while (topRank.size() < tower.topRankInfo.size()) {
        engine::GameObject* copy = PanelParts::AddCopy(go_Row, gr_Grid.Get(), 1);
        if (!copy) break;
        topRank.emplace_back(copy->AddComponent<RankInfoContent>());
    }
    // Without this, rows past the end of a shorter list would keep showing entries of an earlier
    // one.
    for (const auto& row : topRank)
        if (RankInfoContent* r = row.Get()) r->Owner()->SetActive(false);
    bool toggle = true;
    // Both sizes bound the loop, since a failed copy leaves fewer rows than entries.
    for (std::size_t i = 0; i < tower.topRankInfo.size() && i < topRank.size(); ++i) {
        if (RankInfoContent* r = topRank[i].Get()) r->SetUI(toggle, tower.topRankInfo[i]);
        toggle = !toggle;
    }
    if (RankInfoContent* mine = myRank.Get()) mine->SetMyUI(tower.myInfinityRank);
    Reposition();
    // The task holds a weak reference, so it does nothing if the panel is gone when it runs.
    engine::WeakRef<InfinityShelterPvPPanel> self(this);
    engine::Tasks::After(Owner(), 0, [self] {
        InfinityShelterPvPPanel* panel = self.Get();
        if (!panel) return;
        if (auto* view = panel->sc_View.Get() ? panel->sc_View->GetComponent<engine::UiScrollView>() : nullptr) view->ResetPosition();
        panel->Reposition();
    });
}

void InfinityShelterPvPPanel::Hide() { Holder()->SetActive(false); }

void InfinityShelterPvPPanel::Reposition() const {
    if (auto* grid = gr_Grid.Get() ? gr_Grid->GetComponent<engine::UiGrid>() : nullptr) grid->Reposition();
}
