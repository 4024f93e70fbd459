#pragma once
// The collection book (layout kTemplate under the lobby's "CollectionPanel"): six tabs (radio
// toggles under "ShowGrid", each with its LobbyScene_CollectionShow: materials, suits, masks,
// bots, named citizens, monsters), the tab's cells in a fixed order and the count of collected
// entries against the listed ones ("Count"). It reads the managers' collection flags and changes
// nothing; every opening starts on the materials tab, and every tab switch rebuilds the cells.
//
// Named children: "Back", "Title", "CloseBtn", "Count", "ShowGrid" (the toggles, "MaterialBtn"
// the materials'), "Scroll View" with "Table".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "items/LobbyScene_CollectionShow.h"

namespace engine {
class UiToggle;
}

class LobbyScene_Controller;

class LobbyScene_CollectionPanel : public engine::Cloneable<LobbyScene_CollectionPanel> {
public:
    using ShowType = LobbyScene_CollectionShow::ShowType;
    static constexpr std::string_view kTemplate = "ui/CollectionPanel";
    static constexpr int kTabGroup = 7114;  // the tabs' radio group
    static void RegisterLayout();

    // What a tab lists: the cells' type and ids in order, the collected count and the total.
    struct Listing {
        int cellType = 0;
        std::vector<std::int32_t> ids;
        std::int32_t collected = 0;
        std::int32_t total = 0;
    };
    // Items of the tab's type (materials of any wearer, the others a citizen's) shown in the book,
    // normal, rare then unique, each by id, an item of another rarity counted but not listed; the
    // named citizens shown in the book by rarity; every monster by grade. None for another type.
    static std::optional<Listing> ListOf(ShowType type);
    // "collected / total".
    static std::string CountText(std::int32_t collected, std::int32_t total);

    // Shown, on the materials tab (refreshed once, whether the tab was on or not).
    void OpenPanel();
    // A tab turned on becomes the tab in force and the panel refreshes; turning off does nothing.
    void SelectToggle(engine::UiToggle& toggle, bool on);
    // The cells and the count rebuilt for the tab in force; the list back at its start.
    void UpdatePanel();
    // Hides the hub's black back and the panel.
    void ClosePanel();
    bool IsShown() const;
    std::size_t CellCount() const;

    engine::WeakRef<LobbyScene_Controller> m_pLobbyScene;
    engine::WeakRef<engine::UiToggle> m_pCurrentToggle;
    engine::WeakRef<engine::GameObject> m_pCollectionListTable;

protected:
    void Awake() override;

private:
    engine::GameObject* Holder() const;
};
