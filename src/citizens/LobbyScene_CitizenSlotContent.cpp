/*
 * Draws one work slot of a room and sends its taps on to the lobby. UpdateData takes the record
 * and SlotSet picks one of three pictures: locked, empty or filled with a worker. For a filled
 * slot, Update then repeats the parts that change with time, using the worker and the open flag
 * that SlotSet stored. The buttons hand that same worker to CitizenRowActions, while a tap on an
 * open empty slot stores the slot on the lobby and opens the worker picker.
 */
#include "citizens/LobbyScene_CitizenSlotContent.h"

#include <string>

#include "citizens/CitizenRowActions.h"
#include "citizens/RoomSlotRules.h"
#include "citizens/SheetWidgets.h"
#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "data/SubUtill.h"
#include "engine/io/Settings.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/LobbyScene_RoomPanel.h"
#include "model/ItemManager.h"
#include "shell/SoundManager.h"

using namespace sheetwidgets;

namespace {

using Production = RoomSlotRules::Production;

std::string Txt(std::string_view key) { return LanguageManager::GetInst().GetText(key); }

// A grade outside 1 to 3 has no frame: the null result tells SlotSet to leave the frame sprite
// alone.
const char* GradeFrame(std::int32_t grade) {
    switch (grade) {
        case 1: return "lobby_content_profilebox";
        case 2: return "lobby_content_profilebox_rare";
        case 3: return "lobby_content_profilebox_uniq";
        default: return nullptr;
    }
}

}  // namespace

void LobbyScene_CitizenSlotContent::RegisterTemplateType() {
    engine::UiTemplates::Register("LobbyScene_CitizenSlotContent", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_CitizenSlotContent>();
    });
}

std::string_view LobbyScene_CitizenSlotContent::EmptySlotKey(ListType kind) {
    switch (kind) {
        case ListType::SlotLive: return "LIVE_EMPTY_SLOT";
        case ListType::SlotGate: return "GATE_EMPTY_SLOT";
        case ListType::SlotCreate: return "CREATE_EMPTY_SLOT";
        case ListType::SlotProduct: return "PRODUCT_EMPTY_SLOT";
        default: return "";
    }
}

// For example, type 3 with the resource name "gas" gives "inven_mask_gas".
std::string LobbyScene_CitizenSlotContent::ItemImage(std::int32_t itemType, const std::string& resName) {
    switch (itemType) {
        case 1: return "item_" + resName;
        case 2: return "inven_" + resName;
        case 3: return "inven_mask_" + resName;
        case 4: return "inven_pet_" + resName;
        default: return "";
    }
}

// Looked up anew on each use and not kept; each caller tests for null, so without a lobby the taps
// do nothing.
LobbyScene_Controller* LobbyScene_CitizenSlotContent::Lobby() const { return SceneController::Find<LobbyScene_Controller>(); }

void LobbyScene_CitizenSlotContent::Awake() {
    const engine::GameObject* row = Owner();
    // Wraps an action so that the worker is read when the button is tapped, not when it is bound.
    // The row is bound once here but receives new records later, so a worker captured now would go
    // stale.
    const auto act = [this](void (*fn)(LobbyScene_Controller&, const Citizen&)) {
        return [this, fn] {
            if (LobbyScene_Controller* lobby = Lobby()) fn(*lobby, m_pWorker);
        };
    };
    // The last argument is true just for a production slot; a row without a record passes false.
    sheetwidgets::OnClick(row, "SlotState/CancelBtn", [this] {
        if (LobbyScene_Controller* lobby = Lobby())
            CitizenRowActions::SlotCancel(*lobby, m_pWorker, m_pCellData && m_pCellData->m_eListType == ListType::SlotProduct);
    });
    // The rest room's exit sends what the slot's cancel sends.
    sheetwidgets::OnClick(row, "SlotState/Live/ExitBtn", [this] {
        if (LobbyScene_Controller* lobby = Lobby()) CitizenRowActions::SlotCancel(*lobby, m_pWorker, false);
    });
    sheetwidgets::OnClick(row, "SlotState/Live/RubyCureBtn", act(&CitizenRowActions::RubyHpCure));
    sheetwidgets::OnClick(row, "SlotState/Create/GoldBtn", act(&CitizenRowActions::OpenGoldProductInfo));
    sheetwidgets::OnClick(row, "SlotState/Product/Item/CompleteProductBtn", act(&CitizenRowActions::ProductComplete));
    sheetwidgets::OnClick(row, "SlotState/Product/Item/RubyProductBtn", act(&CitizenRowActions::RubyProduct));
    sheetwidgets::OnClick(row, "SlotState/Product/SelectBtn", act(&CitizenRowActions::SelectItemRecipe));
    if (auto* tap = Owner()->GetComponent<engine::UiButton>()) tap->SetOnClick([this] { OnClick(); });
}

// Clears the worker and the open flag before looking at the new record, because the row is reused
// and would otherwise act for its previous worker. A null m_pCellData afterwards is the sign of an
// undrawn row, on which Update and OnClick stop.
void LobbyScene_CitizenSlotContent::UpdateData(const std::shared_ptr<engine::UiCellData>& data) {
    m_pCellData = std::dynamic_pointer_cast<Record>(data);
    m_pWorker = nullptr;
    m_isSlotOpen = false;
    const engine::GameObject* row = Owner();
    Show(row, "SlotState", false);
    for (const char* part : {"Name", "Level", "Hp"}) Show(row, part, false);
    // Mutation slots share this record class, so the cast alone does not keep them out;
    // LobbyScene_MutationListContent draws that kind.
    if (!m_pCellData || m_pCellData->m_eListType == ListType::MutationSlot) {
        m_pCellData = nullptr;
        return;
    }
    SlotSet();
}

// Needs a non-null m_pCellData, which UpdateData has checked. Each early return leaves a finished
// picture: locked, or empty with its text.
void LobbyScene_CitizenSlotContent::SlotSet() {
    const engine::GameObject* row = Owner();
    Show(row, "SlotState", true);
    // A missing floor or slot counts as locked. The code after the lock check relies on this when
    // it dereferences m_pFloorData for the gold share.
    m_isSlotOpen = m_pCellData->m_pFloorData && m_pCellData->m_pSlotData &&
                   RoomSlotRules::IsSlotOpen(*m_pCellData->m_pFloorData, m_pCellData->m_pSlotData->m_iSlot);
    // Everything is hidden first, since a reused row may still show the parts of another kind of
    // slot. The branches below then just switch on what they need.
    for (const char* part : {"Create", "Product", "Live", "EmptySlot", "LockSlot", "CancelBtn"})
        Show(row, std::string("SlotState/") + part, false);
    if (!m_isSlotOpen) {
        Show(row, "SlotState/LockSlot", true);
        return;
    }
    m_pWorker = m_pCellData->Worker();
    if (!m_pWorker) {
        Show(row, "SlotState/EmptySlot", true);
        Text(row, "SlotState/EmptySlot/Label", Txt(EmptySlotKey(m_pCellData->m_eListType)));
        return;
    }
    Show(row, "SlotState/CancelBtn", true);
    CitizenSet();
    // A gate slot has no part of its own and ends in the default case, with the worker and
    // "CancelBtn" shown.
    switch (m_pCellData->m_eListType) {
        case ListType::SlotCreate: {
            Show(row, "SlotState/Create", true);
            // The gold share is worked out when the row is drawn; Update does not refresh it, so a
            // change shows after the next UpdateData or SlotSet.
            const auto gold = LobbyScene_RoomPanel::ProductGoldOf(*m_pCellData->m_pFloorData, *m_pWorker);
            Text(row, "SlotState/Create/GoldBtn/Label", "+" + std::to_string(gold.Total()));
            break;
        }
        case ListType::SlotLive:
            Show(row, "SlotState/Live", true);
            LiveRoomSlotUpdate();
            break;
        case ListType::SlotProduct: {
            Show(row, "SlotState/Product", true);
            Show(row, "SlotState/Product/Item", false);
            Show(row, "SlotState/Product/SelectBtn", false);
            // A worker can occupy the slot before production has started. The row then offers the
            // recipe choice, with the "New" mark when the stored "NewRecipe" is 1; a missing
            // setting counts as 0.
            if (!m_pWorker->m_isSlotStart) {
                Show(row, "SlotState/Product/SelectBtn", true);
                Show(row, "SlotState/Product/SelectBtn/New", engine::Settings::GetInt("NewRecipe", 0) == 1);
                break;
            }
            Show(row, "SlotState/Product/Item", true);
            Text(row, "SlotState/Product/Item/Label", Txt("CHARACTER_STATE_PRODUCT_ITEM"));
            // The product is reached in two steps, worker to recipe and recipe to item. If either
            // is not found, the picture name is empty and the frame stays unchanged.
            const auto recipe = ItemManager::GetInst().GetItemRecipeData(m_pWorker->m_iProductItemRecipeId);
            const auto item = recipe ? ItemManager::GetInst().GetItemData(recipe->m_iProductItemId) : nullptr;
            Sprite(row, "SlotState/Product/Item/Item/Img", item ? ItemImage(item->m_iType, item->m_strResName) : "");
            if (const char* frame = item ? GradeFrame(item->m_iGrade) : nullptr) Sprite(row, "SlotState/Product/Item/Item", frame);
            // Fills in the time, price and buttons at once, so the row does not wait for the next
            // Update.
            ProductRoomSlotUpdate();
            break;
        }
        default: break;
    }
}

// Shows again the three parts that UpdateData hid, so they appear for a filled slot but not for a
// locked or empty one.
void LobbyScene_CitizenSlotContent::CitizenSet() {
    const engine::GameObject* row = Owner();
    for (const char* part : {"Name", "Level", "Hp"}) Show(row, part, true);
    const CharacterManager& characters = CharacterManager::GetInst();
    Text(row, "Name", m_pWorker->m_pData->m_strName);
    Text(row, "Level", characters.IsMaxLevel(m_pWorker->GetExp())
                           ? "MAX"
                           : "Lv." + std::to_string(characters.GetCitizenLevelByExp(m_pWorker->GetExp())));
    HpSet();
}

// A maximum of 0 or less gives an empty bar instead of a division by zero. With 30 of 120 HP the
// slider is 0.25 and the label "30 / 120".
void LobbyScene_CitizenSlotContent::HpSet() {
    const CharacterManager& characters = CharacterManager::GetInst();
    const std::int32_t max = characters.GetMaxHp(*m_pWorker), now = characters.GetNowHp(*m_pWorker);
    Slider(Owner(), "Hp/Slider", max > 0 ? static_cast<float>(now) / static_cast<float>(max) : 0.0f);
    Text(Owner(), "Hp/Label", std::to_string(now) + " / " + std::to_string(max));
}

// Hides both buttons and then shows at most one. While production runs, it writes the ruby price,
// the bar and the remaining time, and returns. Any other state empties the bar and writes the
// "COMPLETE" text, but the collect button needs the state Ready.
void LobbyScene_CitizenSlotContent::ProductRoomSlotUpdate() {
    const engine::GameObject* row = Owner();
    Show(row, "SlotState/Product/Item/RubyProductBtn", false);
    Show(row, "SlotState/Product/Item/CompleteProductBtn", false);
    const RoomSlotRules::ProductionView view = RoomSlotRules::ProductionOf(*m_pWorker, SubUtill::GetServerTime());
    if (view.state == Production::Running) {
        Show(row, "SlotState/Product/Item/RubyProductBtn", true);
        Text(row, "SlotState/Product/Item/RubyProductBtn/RubyCount", std::to_string(view.price));
        Slider(row, "SlotState/Product/Item/RemainTime/Slider", view.slider);
        Text(row, "SlotState/Product/Item/RemainTime/Label", SubUtill::GetStringTimeBySecond(static_cast<std::int32_t>(view.secondsLeft)));
        return;
    }
    Show(row, "SlotState/Product/Item/CompleteProductBtn", view.state == Production::Ready);
    Slider(row, "SlotState/Product/Item/RemainTime/Slider", 0);
    Text(row, "SlotState/Product/Item/RemainTime/Label", Txt("COMPLETE"));
}

// The ruby cure and the exit exclude each other: the exit appears once HP is full. The price and
// time labels are children of the cure button, so they need no update while it is hidden.
void LobbyScene_CitizenSlotContent::LiveRoomSlotUpdate() {
    const engine::GameObject* row = Owner();
    const RoomSlotRules::CureView cure = RoomSlotRules::HpCureOf(*m_pWorker, SubUtill::GetServerTime());
    Show(row, "SlotState/Live/RubyCureBtn", !cure.full);
    Show(row, "SlotState/Live/ExitBtn", cure.full);
    if (cure.full) return;
    Text(row, "SlotState/Live/RubyCureBtn/Label", std::to_string(cure.price));
    Text(row, "SlotState/Live/RubyCureBtn/RemainTime", SubUtill::GetStringTimeBySecond(static_cast<std::int32_t>(cure.secondsLeft)));
}

// Refreshes values but does not choose between the pictures again. If production starts after the
// row was drawn, the switch from "SelectBtn" to "Item" still needs SlotSet.
void LobbyScene_CitizenSlotContent::Update() {
    if (!m_pCellData || !m_pWorker || !m_isSlotOpen) return;
    HpSet();
    if (m_pCellData->m_eListType == ListType::SlotProduct && m_pWorker->m_isSlotStart) ProductRoomSlotUpdate();
    if (m_pCellData->m_eListType == ListType::SlotLive) LiveRoomSlotUpdate();
}

void LobbyScene_CitizenSlotContent::OnClick() {
    LobbyScene_Controller* lobby = Lobby();
    if (!lobby || !m_pCellData) return;
    // Set before the checks, so a tap on a locked or filled slot also changes the lobby's
    // selection. An empty slot sets it to null, which drops the citizen selected before.
    lobby->m_pSelectCharacter = m_pWorker;
    // Asks the record again instead of using m_pWorker, because the slot may have been filled
    // since the row was drawn.
    if (!m_isSlotOpen || m_pCellData->Worker()) return;
    int pick = -1;
    switch (m_pCellData->m_eListType) {
        case ListType::SlotCreate: pick = kPickCreate; break;
        case ListType::SlotProduct: pick = kPickProduct; break;
        case ListType::SlotLive: pick = kPickLive; break;
        case ListType::SlotGate: pick = kPickGate; break;
        default: return;
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayShot("dh_button");
    // The slot is stored on the lobby because the picker is opened with nothing but a flag and the
    // kind's number, for instance 6 for a production slot.
    lobby->m_pSelectSlot = m_pCellData->m_pSlotData;
    lobby->CloseRoomPanel();
    lobby->OpenCitizenListPanel(true, pick);
}
