/*
 * Keeps the list of collection events in step with CollectionEventManager. Awake takes the parts
 * and templates, the first Show makes the rows, and Refersh then shows, hides and fills them
 * without making new ones. Event rows are matched to events by position, title rows by title text.
 * The title rows call Refersh back from their timers when an event ends or a cycle turns, so it
 * can run at times other than Show.
 */
#include "items/CollectionEventPanel.h"

#include <algorithm>

#include "citizens/SheetWidgets.h"
#include "data/SceneController.h"
#include "data/SubUtill.h"
#include "engine/core/Tasks.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiTable.h"
#include "engine/ui/UiTemplates.h"
#include "items/CollectionEventContent.h"
#include "items/CollectionEventTitleContent.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/PanelParts.h"

using namespace sheetwidgets;

// The reward atlases come from the template's own fields and are stored on the component here,
// ready for BuildRows to hand to each event row.
void CollectionEventPanel::RegisterLayout() {
    engine::UiTemplates::Register("CollectionEventPanel", [](engine::GameObject& object, const engine::UiTemplateFields& f) {
        object.AddComponent<CollectionEventPanel>()->m_atlases = RewardIconAtlases::Of(f);
    });
}

// With a cap of 3, the event is capped out at 3 claims and not at 2. The event row's CanClaim uses
// this same test, so the row and its button agree.
bool CollectionEventPanel::IsCappedOut(const Event& event) { return event.maxCount != 0 && event.currentCount >= event.maxCount; }

// A dated event ending at 5000 still has its row at 4999 and loses it at 5000, the same second at
// which the title row's Tick stops counting down and asks for a refresh. A cyclic event keeps its
// row when capped out; just its claim is refused.
bool CollectionEventPanel::IsRowShown(const Event& event) {
    if (event.IsCyclic()) return true;
    return event.endTime - SubUtill::GetServerTime() > 0 && !IsCappedOut(event);
}

void CollectionEventPanel::Awake() {
    engine::GameObject* panel = Owner();
    lobbyScene = SceneController::Find<LobbyScene_Controller>();
    tb_Content = Part(panel, "Scroll View/Table");
    go_RemainNull = Part(panel, "BackGround/RemainNull");
    go_TitleContent = Part(panel, "Obj/CollectionEvent/CollectionEventTitle");
    go_EventContent = Part(panel, "Obj/CollectionEvent/CollectionEventContent");
    go_ItemContent = Part(panel, "Obj/CollectionEvent/NeedItem");
    OnClick(panel, "CloseBtn", [this] { OnClick_Close(); });
}

// The object switched to show or hide the panel: the parent if there is one, else the panel
// itself.
engine::GameObject* CollectionEventPanel::Holder() const {
    engine::GameObject* owner = Owner();
    return owner->Parent() ? owner->Parent() : owner;
}

bool CollectionEventPanel::IsShown() const { return Owner()->ActiveInHierarchy(); }

// Both the holder and the panel are switched on, because IsShown asks for the whole hierarchy to
// be active. The rows must exist before Refersh fills them, and the scroll position is reset last,
// after the table has been laid out.
void CollectionEventPanel::Show() {
    Holder()->SetActive(true);
    Owner()->SetActive(true);
    if (LobbyScene_Controller* lobby = lobbyScene.Get()) PanelParts::Show(lobby->m_pBlackBG.Get(), true);
    if (!m_isBuilt) BuildRows();
    Refersh();
    if (auto* view = PartOf<engine::UiScrollView>(Owner(), "Scroll View")) view->SetDragAmount(0, 0);
}

// Switching off the holder is enough: the panel's own flag may stay on, yet it is no longer active
// in the hierarchy.
void CollectionEventPanel::Hide() {
    Holder()->SetActive(false);
    if (LobbyScene_Controller* lobby = lobbyScene.Get()) PanelParts::Show(lobby->m_pBlackBG.Get(), false);
}

// Needs the references taken by Awake. The flag is set before the table is checked, so the rows
// are built at most once, even if the table is missing.
void CollectionEventPanel::BuildRows() {
    m_isBuilt = true;
    engine::GameObject* table = tb_Content.Get();
    if (!table) return;
    std::vector<std::string> titled;
    for (const Event& event : CollectionEventManager::Instance().list_EventItem) {
        // The first event with a given title makes the title row and lends it its countdown. For
        // titles A, A, B the table gets title A, two event rows, title B and one event row.
        if (std::find(titled.begin(), titled.end(), event.title) == titled.end()) {
            titled.push_back(event.title);
            if (engine::GameObject* copy = PanelParts::AddCopy(go_TitleContent, table, 1)) {
                auto* row = copy->AddComponent<CollectionEventTitleContent>();
                li_Title.emplace_back(row);
                // Init runs the row's first Tick, which can already call Refersh on this
                // half-built panel. That pass handles just the rows made so far; the Refersh in
                // Show covers them all afterwards.
                row->Init(*this, event);
            }
        }
        if (engine::GameObject* copy = PanelParts::AddCopy(go_EventContent, table, 1)) {
            auto* row = copy->AddComponent<CollectionEventContent>();
            row->Init(go_ItemContent, m_atlases);
            li_Content.emplace_back(row);
        }
    }
}

void CollectionEventPanel::Refersh() {
    CollectionEventManager& manager = CollectionEventManager::Instance();
    const auto& events = manager.list_EventItem;
    std::vector<std::string> shownTitles;
    for (std::size_t i = 0; i < li_Content.size(); ++i) {
        CollectionEventContent* row = li_Content[i].Get();
        if (!row) continue;
        // Row i stands for event i, which relies on the manager's list keeping the order it had in
        // BuildRows. A row past the end of a shorter list is hidden.
        const bool shown = i < events.size() && IsRowShown(events[i]);
        row->Owner()->SetActive(shown);
        if (!shown) continue;
        row->Fill(events[i]);
        shownTitles.push_back(events[i].title);
    }
    for (const auto& ref : li_Title) {
        CollectionEventTitleContent* row = ref.Get();
        if (!row) continue;
        // One shown event row is enough to keep its title; repeated entries in shownTitles do no
        // harm.
        row->Owner()->SetActive(std::find(shownTitles.begin(), shownTitles.end(), row->title) != shownTitles.end());
    }
    Reposition();
    // Again once the rows have had a frame to take their sizes.
    engine::WeakRef<CollectionEventPanel> self(this);
    // The task holds a weak reference, so a panel destroyed before it runs is not touched.
    engine::Tasks::After(Owner(), 0, [self] {
        if (CollectionEventPanel* panel = self.Get()) panel->Reposition();
    });
    const std::int32_t open = manager.RemainEventCount();
    PanelParts::Show(go_RemainNull.Get(), open == 0);
    if (LobbyScene_Controller* lobby = lobbyScene.Get()) lobby->SetActiveCollectionEventButton(open);
}

void CollectionEventPanel::Reposition() const {
    if (auto* table = tb_Content.Get() ? tb_Content->GetComponent<engine::UiTable>() : nullptr) table->Reposition();
}
