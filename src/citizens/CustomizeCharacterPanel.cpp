/*
 * Shows the look choices of the selected citizen, one tab at a time, over a single pool of
 * entries. Show builds the pool on first use, closes the citizen sheet and passes the tab to
 * UpdateType, which the tab buttons call as well. UpdateType hides the pool, fills as many entries
 * as the tab has ids and lays the table out again. Hide goes the other way and reopens the sheet
 * from the state Show saved. The pool is sized when it is made and does not grow afterwards.
 */
#include "citizens/CustomizeCharacterPanel.h"

#include <algorithm>
#include <string>

#include "citizens/CustomizeCharacterContent.h"
#include "citizens/LobbyCitizenSheet.h"
#include "citizens/SheetWidgets.h"
#include "data/SceneController.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiTable.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyScene_Controller.h"

using namespace sheetwidgets;

namespace {

// The order has to follow the values of Type, because UpdateType compares a marker's index with
// the enum's number.
constexpr const char* kTabs[] = {"Tap/Hair", "Tap/Skin", "Tap/Gender", "Tap/Random"};
// An entry's cell in the table (its width and the table's padding on both sides).
constexpr float kCellWidth = 430;

}  // namespace

void CustomizeCharacterPanel::RegisterLayout() {
    engine::UiTemplates::Register("CustomizeCharacterPanel", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<CustomizeCharacterPanel>();
    });
    // The entries' layout is registered along with the panel's, so one call covers both before
    // MakeEntries needs them.
    CustomizeCharacterContent::RegisterLayout();
}

void CustomizeCharacterPanel::Awake() {
    const engine::GameObject* root = Owner();
    // Cleared first so that the markers cannot pile up and shift the index that stands for the
    // tab.
    list_Tap.clear();
    // Each tab gets a slot even if its marker is not found; skipping one would move the later
    // markers onto the wrong tab.
    for (const char* tab : kTabs) list_Tap.emplace_back(Part(root, std::string(tab) + "/On"));
    OnClick(root, "Tap/Hair", [this] { OnClick_Hair(); });
    OnClick(root, "Tap/Skin", [this] { OnClick_Skin(); });
    OnClick(root, "Tap/Gender", [this] { OnClick_Gender(); });
    OnClick(root, "Tap/Random", [this] { OnClick_Random(); });
    OnClick(root, "CloseBtn", [this] { Hide(); });
}

std::vector<std::int32_t> CustomizeCharacterPanel::LookIdsOf(Type type, const std::vector<CharacterManager::HairData>& hairs) {
    std::vector<std::int32_t> ids;
    switch (type) {
        case Type::Hair:
            for (const auto& hair : hairs) ids.push_back(hair.m_iId);
            break;
        case Type::Skin:
            // Ids start at 1, not 0, and the last one is included: four colours give 1, 2, 3, 4.
            for (std::size_t i = 1; i <= kSkinColours; ++i) ids.push_back(static_cast<std::int32_t>(i));
            break;
        case Type::Gender:
            for (std::size_t i = 1; i <= kSexes; ++i) ids.push_back(static_cast<std::int32_t>(i));
            break;
        // A single placeholder id, so the random tab draws exactly one entry.
        case Type::Random: ids.push_back(0); break;
    }
    return ids;
}

// The pool has to serve the largest tab: 12 hair rows give 12 entries, while 3 hair rows give 4
// because of the skin colours.
std::size_t CustomizeCharacterPanel::EntryCount(std::size_t hairRows) { return std::max({hairRows, kSkinColours, kSexes}); }

engine::GameObject* CustomizeCharacterPanel::Holder() const { return Owner()->Parent(); }

// Reads the own flags of the panel and its holder, the two that Show and Hide switch. A panel
// without a holder is judged by its own flag alone.
bool CustomizeCharacterPanel::IsShown() const {
    const engine::GameObject* holder = Holder();
    return Owner()->ActiveSelf() && (!holder || holder->ActiveSelf());
}

void CustomizeCharacterPanel::MakeEntries() {
    // Set before the work, so an attempt that stops early is not repeated and does not add a
    // second set of entries at the next showing.
    m_isMade = true;
    lobbyScene = SceneController::Find<LobbyScene_Controller>();
    scView = PartOf<engine::UiScrollView>(Owner(), "Scroll View");
    table = Part(Owner(), "Scroll View/Table");
    engine::GameObject* parent = table.Get();
    if (!parent) return engine::Log::Warning("the look panel has no \"Scroll View/Table\" for its entries");
    const std::size_t count = EntryCount(CharacterManager::GetInst().m_lHairDataList.size());
    for (std::size_t i = 0; i < count; ++i) {
        engine::GameObject* entry = engine::UiTemplates::Instantiate(kContentTemplate, parent);
        auto* content = entry ? entry->GetComponent<CustomizeCharacterContent>() : nullptr;
        // Entries made before the failure stay in the list; UpdateType draws only as many as there
        // are.
        if (!content) return engine::Log::Warning("the look panel's entry layout did not load");
        entry->SetActive(false);
        list_Content.emplace_back(content);
    }
}

// MakeEntries comes first because it also finds the lobby, table and scroll view that the later
// steps use. The state is kept for Hide, and UpdateType runs last, once holder and panel are
// active.
void CustomizeCharacterPanel::Show(SheetState state, Type type) {
    if (!m_isMade) MakeEntries();
    lastCitizenPanelState = state;
    if (LobbyScene_CitizenInfoPanel* sheet = LobbyCitizenSheet::Panel()) sheet->OnlyClosePanel();
    if (LobbyScene_Controller* lobby = lobbyScene.Get(); lobby && lobby->m_pBlackBG.Get()) lobby->m_pBlackBG->SetActive(true);
    if (engine::GameObject* holder = Holder()) holder->SetActive(true);
    Owner()->SetActive(true);
    UpdateType(type);
}

void CustomizeCharacterPanel::UpdateType(Type type) {
    for (std::size_t i = 0; i < list_Tap.size(); ++i) {
        // Exactly the marker whose index equals the tab's number is lit; the others go off.
        if (engine::GameObject* marker = list_Tap[i].Get()) marker->SetActive(static_cast<int>(i) == static_cast<int>(type));
    }
    // Tabs differ in length: going from 12 hairs to 2 sexes would otherwise leave ten hair entries
    // standing. It also leaves the list empty when no citizen is selected.
    for (const auto& content : list_Content) {
        if (CustomizeCharacterContent* entry = content.Get()) entry->Owner()->SetActive(false);
    }
    const LobbyScene_Controller* lobby = lobbyScene.Get();
    const auto citizen = lobby ? lobby->m_pSelectCharacter : nullptr;
    if (!citizen || !citizen->m_pData) {
        engine::Log::Warning("the look panel opened with no selected citizen");
        return;
    }
    const std::vector<std::int32_t> ids = LookIdsOf(type, CharacterManager::GetInst().m_lHairDataList);
    // The hair table may hold more rows than when the pool was made. The surplus looks are left
    // out and logged, so the index never runs past the pool.
    const std::size_t drawn = std::min(ids.size(), list_Content.size());
    if (drawn < ids.size())
        engine::Log::Warning("the look panel holds " + std::to_string(list_Content.size()) + " entries for " +
                             std::to_string(ids.size()) + " looks");
    for (std::size_t i = 0; i < drawn; ++i) {
        if (CustomizeCharacterContent* entry = list_Content[i].Get()) entry->Init(type, ids[i], *citizen);
    }
    // One entry sits in the middle; more fill two columns.
    if (engine::GameObject* parent = table.Get()) {
        auto* layout = parent->GetComponent<engine::UiTable>();
        const int columns = drawn > 1 ? 2 : 1;
        if (layout) layout->SetColumns(columns);
        engine::Transform* at = engine::Transform::Of(parent);
        // Shifts the table left by half its width to centre it: two columns give x = -430, one
        // gives -215. Height and depth keep their values.
        at->SetLocalPosition({-kCellWidth * static_cast<float>(columns) / 2, at->LocalPosition().y, at->LocalPosition().z});
        // Runs after the column count is set, so that the cells are placed by the new count.
        if (layout) layout->Reposition();
    }
    if (engine::UiScrollView* view = scView.Get()) view->ResetPosition();
}

void CustomizeCharacterPanel::Hide() {
    Owner()->SetActive(false);
    if (engine::GameObject* holder = Holder()) holder->SetActive(false);
    LobbyScene_Controller* lobby = lobbyScene.Get();
    // The reference is filled by MakeEntries, so it is empty if the panel is hidden before its
    // first showing; it may also have expired since.
    if (!lobby) lobby = SceneController::Find<LobbyScene_Controller>();
    if (!lobby) return;
    // The dimmer stays on because the citizen sheet opens again right after.
    if (engine::GameObject* black = lobby->m_pBlackBG.Get()) black->SetActive(true);
    lobby->OpenCitizenInfoPanel(static_cast<int>(lastCitizenPanelState));
}
