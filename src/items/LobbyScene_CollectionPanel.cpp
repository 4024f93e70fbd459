/*
 * Turns the managers' tables into the list of the chosen tab and fills the scroll table with one
 * cell per listed id. Control runs from a toggle's change to SelectToggle, which stores the tab,
 * and on to UpdatePanel, which asks ListOf for a Listing and rebuilds the cells. OpenPanel enters
 * the same path through the materials tab. The builders at the top decide the order, the filters
 * and the counts, so the panel itself knows nothing about grades. Awake must have found the table
 * and hooked the tabs before the first opening.
 */
#include "items/LobbyScene_CollectionPanel.h"

#include <algorithm>
#include <array>

#include "citizens/SheetWidgets.h"
#include "data/SceneController.h"
#include "engine/core/Log.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiTable.h"
#include "engine/ui/UiTemplates.h"
#include "engine/ui/UiToggle.h"
#include "items/LobbyScene_CollectionContent.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/PanelParts.h"
#include "model/CharacterManager.h"
#include "model/ItemManager.h"
#include "model/MonsterManager.h"

using namespace sheetwidgets;

namespace {

using Cell = LobbyScene_CollectionContent::CellType;
using ShowType = LobbyScene_CollectionShow::ShowType;

constexpr std::int32_t kCitizenWear = 2;  // ItemData::m_iUseGrade of a citizen's equipment

LobbyScene_CollectionPanel::Listing ItemsOf(std::int32_t type) {
    LobbyScene_CollectionPanel::Listing listing{static_cast<int>(Cell::Item), {}, 0, 0};
    // One bucket per grade, 1 to 3, each sorted by id and then joined. Items 12 (grade 1), 5
    // (grade 2) and 3 (grade 1) are listed as 3, 12, 5.
    std::array<std::vector<std::int32_t>, 3> groups;
    for (const auto& row : ItemManager::GetInst().m_lItemDataList) {
        if (!row || row->m_iType != type || !row->m_isCollectionShow) continue;
        // Materials skip the wearer test; suits, masks and bots must match the citizen grade
        // exactly.
        if (type != ItemManager::kTypeMaterial && row->m_iUseGrade != kCitizenWear) continue;
        if (row->m_isCollect) ++listing.collected;
        if (row->m_iGrade >= 1 && row->m_iGrade <= 3) groups[static_cast<std::size_t>(row->m_iGrade - 1)].push_back(row->m_iId);
    }
    for (auto& group : groups) {
        std::sort(group.begin(), group.end());
        listing.ids.insert(listing.ids.end(), group.begin(), group.end());
    }
    listing.total = static_cast<std::int32_t>(listing.ids.size());
    return listing;
}

LobbyScene_CollectionPanel::Listing NamedCitizens() {
    LobbyScene_CollectionPanel::Listing listing{static_cast<int>(Cell::NamedCitizen), {}, 0, 0};
    std::vector<const CharacterManager::CitizenNamedData*> rows;
    for (const auto& row : CharacterManager::GetInst().m_lCitizenNamedDataList) {
        if (!row || !row->m_isShowCollect) continue;
        if (row->m_isCollect) ++listing.collected;
        rows.push_back(row.get());
    }
    // The stable sort keeps the manager's own order among citizens of equal rarity, so the list
    // doesn't reshuffle between openings. Unlike items, they aren't ordered by id.
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->m_iRareType < b->m_iRareType; });
    for (const auto* row : rows) listing.ids.push_back(row->m_iId);
    listing.total = static_cast<std::int32_t>(listing.ids.size());
    return listing;
}

LobbyScene_CollectionPanel::Listing Monsters() {
    LobbyScene_CollectionPanel::Listing listing{static_cast<int>(Cell::Monster), {}, 0, 0};
    std::vector<const MonsterManager::MonsterData*> rows;
    // Monsters have no display flag to filter by, so unkilled ones are listed too and count
    // towards the total.
    for (const auto& row : MonsterManager::GetInst().m_lMonsterDataList) {
        if (row.m_isKill) ++listing.collected;
        // This takes the address of the row inside the manager's list. The loop variable has to
        // stay a reference, since the address of a copy would dangle once the loop moves on.
        rows.push_back(&row);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->m_iGrade < b->m_iGrade; });
    for (const auto* row : rows) listing.ids.push_back(row->m_iId);
    listing.total = static_cast<std::int32_t>(listing.ids.size());
    return listing;
}

}  // namespace

void LobbyScene_CollectionPanel::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_CollectionPanel", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_CollectionPanel>();
    });
    // The tab and cell components are registered along with the panel, so a single call covers the
    // whole book.
    LobbyScene_CollectionShow::RegisterLayout();
    LobbyScene_CollectionContent::RegisterLayout();
}

std::optional<LobbyScene_CollectionPanel::Listing> LobbyScene_CollectionPanel::ListOf(ShowType type) {
    switch (type) {
        case ShowType::Material: return ItemsOf(ItemManager::kTypeMaterial);
        case ShowType::Suit: return ItemsOf(ItemManager::kTypeSuit);
        case ShowType::Mask: return ItemsOf(ItemManager::kTypeMask);
        case ShowType::Bot: return ItemsOf(ItemManager::kTypeBot);
        case ShowType::NamedCitizen: return NamedCitizens();
        case ShowType::Monster: return Monsters();
    }
    // Reached only by a value outside the enum; UpdatePanel then leaves the table empty.
    return std::nullopt;
}

std::string LobbyScene_CollectionPanel::CountText(std::int32_t collected, std::int32_t total) {
    return std::to_string(collected) + " / " + std::to_string(total);
}

void LobbyScene_CollectionPanel::Awake() {
    engine::GameObject* panel = Owner();
    m_pCollectionListTable = Part(panel, "Scroll View/Table");
    OnClick(panel, "CloseBtn", [this] { ClosePanel(); });
    // The cell template is loaded ahead of the first fill. A failure is only logged here, and
    // UpdatePanel deals with a cell that can't be made.
    if (!engine::UiTemplates::Load(LobbyScene_CollectionContent::kTemplate))
        engine::Log::Warning("the collection book's cell template did not load");
    if (engine::GameObject* grid = Part(panel, "ShowGrid")) {
        for (engine::GameObject* tab : grid->Children()) {
            auto* toggle = tab->GetComponent<engine::UiToggle>();
            // Children of the grid without a toggle, such as decoration, are no tabs and get no
            // callback.
            if (!toggle) continue;
            toggle->AddOnChange([this, toggle](bool on) { SelectToggle(*toggle, on); });
        }
    }
}

engine::GameObject* LobbyScene_CollectionPanel::Holder() const {
    engine::GameObject* owner = Owner();
    // The parent is what gets shown and hidden, when there is one.
    return owner->Parent() ? owner->Parent() : owner;
}

bool LobbyScene_CollectionPanel::IsShown() const { return Owner()->ActiveInHierarchy(); }

std::size_t LobbyScene_CollectionPanel::CellCount() const {
    const engine::GameObject* table = m_pCollectionListTable.Get();
    return table ? table->Children().size() : 0;
}

void LobbyScene_CollectionPanel::OpenPanel() {
    m_pLobbyScene = SceneController::Find<LobbyScene_Controller>();
    Holder()->SetActive(true);
    Owner()->SetActive(true);
    auto* material = PartOf<engine::UiToggle>(Owner(), "ShowGrid/MaterialBtn");
    // Without that tab the panel is already visible, but nothing is filled in.
    if (!material) return engine::Log::Warning("the collection book has no materials tab");
    if (!material->Value()) return material->SetValue(true);  // its change refreshes
    // When the tab is already on, this path makes no change to the toggle, so the tab is stored
    // and the cells rebuilt directly. Returning above keeps the other case from rebuilding twice.
    m_pCurrentToggle = material;
    UpdatePanel();
}

void LobbyScene_CollectionPanel::SelectToggle(engine::UiToggle& toggle, bool on) {
    // Switching tabs changes two toggles, the old one going off and the new one coming on.
    // Ignoring the first gives one rebuild per switch and keeps the old tab from becoming current
    // again.
    if (!on) return;
    m_pCurrentToggle = &toggle;
    UpdatePanel();
}

void LobbyScene_CollectionPanel::UpdatePanel() {
    engine::GameObject* table = m_pCollectionListTable.Get();
    // The old cells go before the tab is looked up, so a missing tab, or one without a
    // LobbyScene_CollectionShow, ends with an empty table and the count text unchanged.
    PanelParts::Clear(table);
    const engine::UiToggle* current = m_pCurrentToggle.Get();
    const auto* show = current ? current->Owner()->GetComponent<LobbyScene_CollectionShow>() : nullptr;
    const std::optional<Listing> listing = show ? ListOf(show->m_eShowType) : std::nullopt;
    if (!listing) return;
    for (const std::int32_t id : listing->ids) {
        engine::GameObject* copy = engine::UiTemplates::Instantiate(LobbyScene_CollectionContent::kTemplate, table);
        auto* cell = copy ? copy->GetComponent<LobbyScene_CollectionContent>() : nullptr;
        if (!cell) {
            engine::Log::Warning("the collection book's cell did not load");
            // The cells share one template, so after one failure the rest are not tried. The count
            // and the layout are still brought up to date.
            break;
        }
        cell->Init(listing->cellType, id);
    }
    Text(Owner(), "Count", CountText(listing->collected, listing->total));
    // The layout runs once all cells are in, and the scroll position is reset after it, so that
    // the view starts from the new arrangement.
    if (auto* layout = table ? table->GetComponent<engine::UiTable>() : nullptr) layout->Reposition();
    if (auto* view = PartOf<engine::UiScrollView>(Owner(), "Scroll View")) view->SetDragAmount(0, 0);
}

void LobbyScene_CollectionPanel::ClosePanel() {
    // The controller is the one OpenPanel stored. If it is gone, or the panel was never opened,
    // only the panel itself is hidden.
    if (LobbyScene_Controller* lobby = m_pLobbyScene.Get()) PanelParts::Show(lobby->m_pBlackBG.Get(), false);
    Holder()->SetActive(false);
}
