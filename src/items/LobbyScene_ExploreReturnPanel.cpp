/*
 * Shows the loot of the citizen the lobby has selected and takes it through two outlets: a bundle
 * to sell or burn, and the hand-in of the whole haul. OpenPanel finds the lobby, stores type and
 * state, and lets UpdatePanel rebuild the rows, which report count changes back to
 * UpdateBundleTotal. The bundle buttons change m_eType and redraw the bar; BundleOkBtn then
 * freezes the picks in m_dBundleList, which BundleOk sends later. The lobby and the rows are held
 * through weak handles, so each use has to cope with their being gone.
 */
#include "items/LobbyScene_ExploreReturnPanel.h"

#include <algorithm>
#include <string>

#include "citizens/LobbyScene_MutationWaitListContent.h"
#include "citizens/SheetWidgets.h"
#include "data/GlobalManager.h"
#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiTable.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "lobby/PanelParts.h"
#include "model/InventoryManager.h"
#include "model/PlayerManager.h"
#include "model/TutorialManager.h"
#include "shell/UI_FeedbackPanel.h"
#include "shell/UI_ImgOkCanel.h"

using namespace sheetwidgets;

namespace {

using Row = LobbyScene_ItemListContent;
using Card = LobbyScene_MutationWaitListContent;
using Mode = LobbyItemBundle::Mode;

std::string Txt(std::string_view key, std::string_view arg = {}) { return LanguageManager::GetInst().GetText(key, arg); }

// A copy of T's layout under table, or null (logged) when it did not load.
template <class T>
T* AddFromLayout(engine::GameObject* table, std::string_view what) {
    // The copy is parented to the table as it is made, so cards appear in the order of the calls.
    engine::GameObject* copy = engine::UiTemplates::Instantiate(T::kTemplate, table);
    T* part = copy ? copy->GetComponent<T>() : nullptr;
    if (!part) engine::Log::Warning("the loot panel's " + std::string(what) + " did not load");
    return part;
}

bool TutorialRuns() {
    // No tutorial manager counts as no tutorial running. A true result therefore also tells the
    // caller that Existing() is not null, which ExploreReturnBtn relies on.
    const TutorialManager* tutorial = TutorialManager::Existing();
    return tutorial && tutorial->isEnable();
}

}  // namespace

void LobbyScene_ExploreReturnPanel::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_ExploreReturnPanel", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_ExploreReturnPanel>();
    });
}

// ---- Rules ----

std::int32_t LobbyScene_ExploreReturnPanel::CarriedPlaces(const ItemManager::ItemList& carried) {
    // Summed in 64 bits and capped on return, so large stacks cannot overflow the 32-bit result.
    std::int64_t places = 0;
    for (const auto& stack : carried) {
        if (!stack || !stack->tableData) continue;
        if (stack->tableData->m_iType == LobbyItemBundle::kTypeNoPlace || !stack->tableData->m_isInven) continue;
        // Each unit takes a place, not each stack: stacks of 3 and 4 that need room plus 10 units
        // of the exempt type give 7. A negative count adds nothing instead of freeing places.
        places += std::max(stack->m_iCount, 0);
    }
    return static_cast<std::int32_t>(std::min<std::int64_t>(places, INT32_MAX));
}

std::int32_t LobbyScene_ExploreReturnPanel::MissingPlaces(std::int32_t used, std::int32_t capacity, std::int32_t carried) {
    // Widened before adding, so the sum cannot overflow. With 48 used, 5 carried and a capacity of
    // 50, 3 places are missing; with 40 used the result is -5, which the clamp turns into 0.
    const std::int64_t missing = static_cast<std::int64_t>(used) + carried - capacity;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(missing, 0, INT32_MAX));
}

bool LobbyScene_ExploreReturnPanel::MutantListFull(std::size_t rescued, std::size_t mutantsWaiting, std::int32_t limit) {
    // Reaching the limit exactly still fits: with a limit of 10 and 8 waiting, 2 rescued pass and
    // 3 make the list full. The cast to a signed type keeps the comparison with the signed limit
    // from wrapping.
    return static_cast<std::int64_t>(rescued + mutantsWaiting) > limit;
}

LobbyScene_ExploreReturnPanel::CloseTarget LobbyScene_ExploreReturnPanel::CloseTargetOf(PanelState state, bool queueHoldsCitizens) {
    // With an empty queue both flags stay false and ClosePanel opens nothing.
    if (!queueHoldsCitizens) return {};
    return {.opensCitizenList = true, .rebuild = state == PanelState::DirectSelect};
}

LobbyItemBundle::Mode LobbyScene_ExploreReturnPanel::ModeOf(Type type) {
    switch (type) {
        case Type::Sell: return Mode::Sell;
        case Type::Fuel: return Mode::Fuel;
        case Type::Normal: return Mode::Normal;
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new Type is not handled.
    return Mode::Normal;
}

// ---- The panel ----

void LobbyScene_ExploreReturnPanel::Awake() {
    const engine::GameObject* panel = Owner();
    OnClick(panel, "BundleBtn/SellBtn", [this] { BundleSellBtn(); });
    OnClick(panel, "BundleBtn/FuelBtn", [this] { BundleFuelBtn(); });
    OnClick(panel, "BundlesBack/OkBtn", [this] { BundleOkBtn(); });
    OnClick(panel, "BundlesBack/CancelBtn", [this] { BundleCancelBtn(); });
    OnClick(panel, "BundlesBack/AllSelectBtn", [this] { AllSelectBtn(); });
    OnClick(panel, "ReturnBtn", [this] { ExploreReturnBtn(); });
    OnClick(panel, "CloseBtn", [this] { ClosePanel(); });
}

void LobbyScene_ExploreReturnPanel::FindLobby() { m_pLobbyScene = SceneController::Find<LobbyScene_Controller>(); }

const CharacterManager::CharacterOwn* LobbyScene_ExploreReturnPanel::Citizen() const {
    // Looked up through the lobby on each call instead of being stored, so the panel follows the
    // current selection. Null when the lobby is gone or nobody is selected.
    const LobbyScene_Controller* lobby = m_pLobbyScene.Get();
    return lobby ? lobby->m_pSelectCharacter.get() : nullptr;
}

engine::GameObject* LobbyScene_ExploreReturnPanel::Shown() const {
    engine::GameObject* owner = Owner();
    // Showing and hiding switch the parent object, so whatever else sits in that holder goes with
    // the panel. A panel without a parent switches itself.
    return owner->Parent() ? owner->Parent() : owner;
}

// Closing turns off the parent while the panel's own flag can stay on, so the whole chain of
// parents has to be asked.
bool LobbyScene_ExploreReturnPanel::IsShown() const { return Owner()->ActiveInHierarchy(); }

std::vector<LobbyScene_ItemListContent*> LobbyScene_ExploreReturnPanel::Rows() const {
    std::vector<Row*> rows;
    // Rows destroyed since the last draw drop out here, so callers may use the pointers without a
    // null check, but should not keep them.
    for (const auto& row : m_lRows)
        if (Row* live = row.Get()) rows.push_back(live);
    return rows;
}

void LobbyScene_ExploreReturnPanel::OpenPanel(bool isTopUp, Type type, PanelState state) {
    // Must come before UpdatePanel, which reaches the citizen through this handle.
    FindLobby();
    m_eType = type;
    m_ePanelState = state;
    Shown()->SetActive(true);
    Owner()->SetActive(true);
    UpdatePanel(isTopUp);
}

void LobbyScene_ExploreReturnPanel::UpdatePanel(bool isTopUp) {
    engine::GameObject* panel = Owner();
    Show(panel, "BundleBtn", true);
    Show(panel, "BundlesBack", false);
    engine::GameObject* table = Part(panel, "ListScroll/Table");
    // The old rows and their handles go together, before new ones are added; otherwise Rows()
    // could still offer stacks of the previous list to a bundle.
    PanelParts::Clear(table);
    m_lRows.clear();
    const CharacterManager::CharacterOwn* citizen = Citizen();
    const bool empty = !citizen || (citizen->m_lHaveItem.empty() && citizen->m_lRescueCharacter.empty());
    Show(panel, "Empty", empty);
    if (citizen && table) {
        engine::WeakRef<LobbyScene_ExploreReturnPanel> self(this);
        for (const auto& stack : citizen->m_lHaveItem) {
            // A null stack is skipped, but a row that cannot be made ends the loop, since the
            // following ones would come from the same layout.
            if (!stack) continue;
            Row* row = Row::AddTo(table);
            if (!row) break;
            row->Init(stack, Row::State::Return, 0);
            // The callback holds a weak handle, so a row that outlives the panel calls nothing.
            row->SetOnCountChanged([self] {
                if (LobbyScene_ExploreReturnPanel* live = self.Get()) live->UpdateBundleTotal();
            });
            m_lRows.emplace_back(row);
        }
        for (const auto& rescued : citizen->m_lRescueCharacter) {
            if (!rescued) continue;
            // Cards are not added to m_lRows, so select-all, the total and the bundles cover item
            // rows only.
            Card* card = AddFromLayout<Card>(table, "rescued card");
            if (!card) break;
            card->Init(rescued);
        }
    }
    // Laid out once all children exist, and before the scroll view is reset. Without isTopUp the
    // scroll position is left alone.
    if (auto* layout = table ? table->GetComponent<engine::UiTable>() : nullptr) layout->Reposition();
    if (auto* view = isTopUp ? PartOf<engine::UiScrollView>(panel, "ListScroll") : nullptr) view->ResetPosition();

    LobbyScene_Controller* lobby = m_pLobbyScene.Get();
    engine::GameObject* button = Part(panel, "ReturnBtn");
    if (lobby && button) {
        // Any earlier focus is taken off first, so a redraw that no longer meets the conditions
        // leaves none behind. GuideStep defaults to 1, so without a saved step the focus stays
        // off.
        lobby->GuideFocusOff(engine::Transform::Of(button));
        if (!TutorialRuns() && engine::Settings::GetInt("ExploreReturn", 0) == 0 && engine::Settings::GetInt("GuideStep", 1) == 2)
            lobby->GuideFocusOn(engine::Transform::Of(button), true);
    }
}

void LobbyScene_ExploreReturnPanel::PanelStateUpdate() {
    LobbyItemBundle::ShowBar(Owner(), ModeOf(m_eType), Rows());
    // In Normal mode the total is not recomputed, so m_iBundleTotalValue keeps its last value.
    if (m_eType != Type::Normal) UpdateBundleTotal();
}

void LobbyScene_ExploreReturnPanel::UpdateBundleTotal() {
    // Recomputed from all rows instead of adjusted by the change, so it cannot drift from what the
    // rows show.
    m_iBundleTotalValue = LobbyItemBundle::Total(LobbyItemBundle::PicksOf(Rows()), ModeOf(m_eType), false);
    Text(Owner(), "BundlesBack/Label", std::to_string(m_iBundleTotalValue));
}

void LobbyScene_ExploreReturnPanel::BundleSellBtn() {
    m_eType = Type::Sell;
    PanelStateUpdate();
}

void LobbyScene_ExploreReturnPanel::BundleFuelBtn() {
    // Asked before m_eType changes, so a refusal leaves the panel in its present mode.
    if (!LobbyItemBundle::FuelAllowed(m_pLobbyScene.Get())) return;
    m_eType = Type::Fuel;
    PanelStateUpdate();
}

void LobbyScene_ExploreReturnPanel::BundleCancelBtn() {
    m_eType = Type::Normal;
    PanelStateUpdate();
}

void LobbyScene_ExploreReturnPanel::AllSelectBtn() {
    for (Row* row : Rows()) row->SelectWhole();
    UpdateBundleTotal();
}

void LobbyScene_ExploreReturnPanel::BundleOkBtn() {
    const CharacterManager::CharacterOwn* citizen = Citizen();
    if (!citizen) return engine::Log::Warning("the loot panel has no citizen; nothing sent");
    // Stored in a member because the sending can come later, from BundleOk. That sends this
    // snapshot, not the counts the rows show by then, but takes the mode from m_eType at that
    // moment, so the two must still belong together.
    m_dBundleList = LobbyItemBundle::Collect(LobbyItemBundle::PicksOf(Rows()));
    LobbyItemBundle::Confirm(ModeOf(m_eType), m_dBundleList, citizen->m_iId, m_pLobbyScene.Get());
}

void LobbyScene_ExploreReturnPanel::BundleOk() {
    // Looked up again, since the selection may have changed or gone since BundleOkBtn.
    const CharacterManager::CharacterOwn* citizen = Citizen();
    if (!citizen) return engine::Log::Warning("the loot panel has no citizen; nothing sent");
    LobbyItemBundle::Send(ModeOf(m_eType), m_dBundleList, citizen->m_iId);
}

void LobbyScene_ExploreReturnPanel::ExploreReturnBtn() {
    FindLobby();
    LobbyScene_Controller* lobby = m_pLobbyScene.Get();
    const CharacterManager::CharacterOwn* citizen = Citizen();
    if (!lobby || !citizen) return engine::Log::Warning("character/reportExplore: no citizen is selected");
    UI_FeedbackPanel* dialogs = lobby->FeedBackPanel();
    // The checks run in a fixed order, room first, then the mutant limit, and the first that fails
    // ends the hand-in. An empty haul skips the room check, even if the inventory is already over
    // its capacity.
    if (!citizen->m_lHaveItem.empty()) {
        const InventoryManager& inventory = InventoryManager::GetInst();
        const InventoryManager::InventoryData* level = inventory.GetInventoryData(inventory.m_iNowInventoryLevel);
        // Without a level row the capacity counts as 0, so 12 used and 3 carried give 15 missing
        // and the hand-in stops.
        if (!level) engine::Log::Warning("no inventory level " + std::to_string(inventory.m_iNowInventoryLevel) + ": no room counted");
        const std::int32_t missing =
            MissingPlaces(inventory.GetNowItemCount(), level ? level->m_iCount : 0, CarriedPlaces(citizen->m_lHaveItem));
        // The return lies outside the dialog check: without dialogs the hand-in is still stopped,
        // just without a message.
        if (missing > 0) {
            if (dialogs)
                dialogs->OpenImgOkCancelPanel(Txt("WARNING_OK_1_MAIN", std::to_string(missing)), Txt("WARNING_OK_1_WARNING"), "caution_3",
                                              UI_ImgOkCanel::State::LackInventory);
            return;
        }
    }
    if (!citizen->m_lRescueCharacter.empty()) {
        const std::int32_t limit = GlobalManager::GetInst().GetConstValue_Int("MAX_OUTSIDE_CHARACTER_CNT");
        const auto& waiting = PlayerManager::GetInst().m_lWaitCharacterList;
        // The waiting list can hold other grades, so only mutants are counted. The rescued ones
        // are counted in full, without looking at their grade.
        const auto mutants = static_cast<std::size_t>(std::count_if(waiting.begin(), waiting.end(), [](const auto& c) {
            return c && c->m_pData && c->m_pData->m_iGrade == CharacterManager::kGradeMutant;
        }));
        if (MutantListFull(citizen->m_lRescueCharacter.size(), mutants, limit)) {
            if (dialogs)
                dialogs->OpenImgOkCancelPanel(Txt("WAIT_MUTATION_LIST_FULL"), Txt("WAIT_MUTATION_LIST_FULL_WARNING"), "caution_6",
                                              UI_ImgOkCanel::State::LackMutationList);
            return;
        }
    }
    // In a tutorial the tap only advances the step and no request is sent from here. This comes
    // after both checks, so they hold in the tutorial too.
    if (TutorialRuns()) {
        TutorialManager::Existing()->NextStep();
        return;
    }
    if (LobbyScene_WebRequest* requests = lobby->m_pLobbyWebRequest.Get()) requests->ExploreReturn();
}

void LobbyScene_ExploreReturnPanel::CloseOnlyPanel() {
    // Lets the panel be closed even if it was never opened or the lobby has been replaced since.
    if (!m_pLobbyScene.Get()) FindLobby();
    if (LobbyScene_Controller* lobby = m_pLobbyScene.Get(); lobby && lobby->m_pBlackBG.Get()) lobby->m_pBlackBG->SetActive(false);
    Shown()->SetActive(false);
}

void LobbyScene_ExploreReturnPanel::ClosePanel() {
    // Goes first because it also renews a lapsed lobby handle, which the lookup below needs.
    CloseOnlyPanel();
    const CloseTarget target = CloseTargetOf(m_ePanelState, !PlayerManager::GetInst().m_lExploreWaitList.empty());
    if (LobbyScene_Controller* lobby = m_pLobbyScene.Get(); lobby && target.opensCitizenList)
        lobby->OpenCitizenListPanel(target.rebuild, kCitizenListExploreWait);
}
