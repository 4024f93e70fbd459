#pragma once
// The collection events (layout kTemplate under the lobby's "CollectionEventPanel"): a title row
// per event title (its countdown) and one row per event of CollectionEventManager, in the
// manager's order; an event row is shown while its event is open (cyclic, or dated, not over and
// not claimed to its cap), a title row while one of its title's rows is. Rows are made at the
// first show, from the events held then (the list changes only at login, which reloads the
// lobby); every refresh redraws them from the manager. Shown with the lobby's black back.
//
// Named children: "Back", "Title", "CloseBtn", "BackGround/RemainNull" (no event open),
// "Scroll View" with "Table", and the hidden templates "Obj/CollectionEvent/CollectionEventTitle",
// "Obj/CollectionEvent/CollectionEventContent" and "Obj/CollectionEvent/NeedItem".
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "items/RewardIconAtlases.h"
#include "model/CollectionEventManager.h"

class CollectionEventContent;
class CollectionEventTitleContent;
class LobbyScene_Controller;

class CollectionEventPanel : public engine::Cloneable<CollectionEventPanel> {
public:
    using Event = CollectionEventManager::EventItem;

    static constexpr std::string_view kTemplate = "ui/CollectionEventPanel";
    static void RegisterLayout();

    // ---- Rules ----
    // Claimed to its cap (a cap of 0 has none).
    static bool IsCappedOut(const Event& event);
    // The row stands: a cyclic event always, a dated one before its end and below its cap.
    static bool IsRowShown(const Event& event);

    // ---- The panel ----
    // The panel and the black back shown, its rows made at the first show, then Refersh.
    void Show();
    // The panel and the black back hidden.
    void Hide();
    bool IsShown() const;
    // Rows shown, hidden and filled; the table laid out now and again a frame later; the
    // no-event notice and the lobby's event button by the open events.
    void Refersh();
    void OnClick_Close() { Hide(); }

    const std::vector<engine::WeakRef<CollectionEventTitleContent>>& TitleRows() const { return li_Title; }
    const std::vector<engine::WeakRef<CollectionEventContent>>& EventRows() const { return li_Content; }

    engine::WeakRef<LobbyScene_Controller> lobbyScene;
    engine::WeakRef<engine::GameObject> tb_Content, go_RemainNull, go_TitleContent, go_EventContent, go_ItemContent;
    std::vector<engine::WeakRef<CollectionEventTitleContent>> li_Title;
    std::vector<engine::WeakRef<CollectionEventContent>> li_Content;
    RewardIconAtlases m_atlases;  // the event rows' reward icons

protected:
    void Awake() override;

private:
    void BuildRows();
    void Reposition() const;
    engine::GameObject* Holder() const;
    bool m_isBuilt = false;
};
