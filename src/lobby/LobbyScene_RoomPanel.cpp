/*
 * Fills and runs the panel for the floor selected in the lobby. OpenPanel stores the lobby
 * controller and the panel state, then RoomBaseInfoSet writes the name, levels and stat grids, and
 * SlotInfoSet rebuilds the slot lists through RoomSet. No copy of the floor is kept: each action
 * asks the controller for its selected room again through FloorRef. Upgrades and repairs are not
 * applied here; the panel checks the gold and then hands over to the lobby's web request or a
 * dialog. The fill methods rely on OpenPanel having checked that a floor is selected.
 */
#include "lobby/LobbyScene_RoomPanel.h"

#include <locale>
#include <sstream>
#include <vector>

#include "data/GlobalManager.h"
#include "data/LanguageManager.h"
#include "data/ResourcesManager.h"
#include "data/SceneController.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/Settings.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiGrid.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/LobbyScene_RoomInfoContent.h"
#include "lobby/LobbyScene_RoomSlotContent.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "model/BonusEventManager.h"
#include "model/PlayerManager.h"
#include "model/SceneTransManager.h"
#include "data/json/JsonObjectCollection.h"
#include "platform/JsonMap.h"
#include "shell/UI_OkCancel.h"

namespace {

using ListType = LobbyScene_RoomSlotContent::ListType;
using InfoType = LobbyScene_RoomInfoContent::Type;

constexpr int kGuideListRoomList = 2;  // LobbyScene_GuideListPanel::PanelState RoomList
constexpr engine::ColorF kEventGold{1, 0.929f, 0, 1};

void SetShown(engine::GameObject* object, bool shown) {
    // Accepts null, so the fill code can pass the result of a part lookup straight in and a layout
    // without that part is simply skipped.
    if (object) object->SetActive(shown);
}

void SetText(engine::GameObject* object, const std::string& text) {
    if (auto* label = object ? object->GetComponent<engine::UiLabel>() : nullptr) label->SetPlainText(text);
}

std::string Text(std::string_view key, std::string_view arg = {}) { return LanguageManager::GetInst().GetText(key, arg); }

// The citizen's value of an ability (1 Con, 2 Dex, 3 Str, 4 Luck) and that row's gold bonus.
std::int32_t AbilityGold(const CharacterManager::CharacterOwn& citizen, std::int32_t ability) {
    const CharacterManager& characters = CharacterManager::GetInst();
    // The four lookups return different row types that share the field m_iPlusCreateGold, hence
    // the generic lambda. A value without a row in its table adds 0.
    const auto gold = [](const auto* row) { return row ? row->m_iPlusCreateGold : 0; };
    switch (ability) {
        case 1: return gold(characters.GetConData(citizen.GetCon()));
        case 2: return gold(characters.GetDexData(citizen.GetDex()));
        case 3: return gold(characters.GetStrData(citizen.GetStr()));
        case 4: return gold(characters.GetLuckData(citizen.GetLuck()));
        default: return 0;
    }
}

}  // namespace

// The result is an int because -1 stands for a room type that has no panel state, such as the
// train. Callers must rule that out before casting it to PanelState.
int LobbyScene_RoomPanel::StateOfRoomType(std::int32_t type) {
    switch (type) {
        case RoomManager::kTypeLiving: return static_cast<int>(PanelState::Live);
        case RoomManager::kTypeGold: return static_cast<int>(PanelState::Create);
        case RoomManager::kTypeCure: return static_cast<int>(PanelState::Cure);
        case RoomManager::kTypeGate: return static_cast<int>(PanelState::Gate);
        case RoomManager::kTypeFactory: return static_cast<int>(PanelState::Product);
        default: return -1;
    }
}

// The multiplier is shown beside the amount and not applied to it: 120 with 1.5 reads "120 x 1.5",
// and 120 with a null pointer reads "120".
std::string LobbyScene_RoomPanel::GoldText(std::int64_t amount, const float* multiplier) {
    if (!multiplier) return std::to_string(amount);
    std::ostringstream text;
    // The classic locale keeps the decimal point and leaves out digit grouping, whatever global
    // locale is set.
    text.imbue(std::locale::classic());
    text << amount << " x " << *multiplier;
    return text.str();
}

void LobbyScene_RoomPanel::Awake() {
    engine::GameObject* owner = Owner();
    m_pNowLevelGrid = owner->FindChild("NowLevelGrid");
    m_pNextLevelGrid = owner->FindChild("NextLevelGrid");
    m_pRoomInfoContent = owner->FindChild("RoomInfoContent");
    m_pProductGoldInfoBack = owner->FindChild("ProductGoldInfoBack");
    m_pCitizenScrollBar = owner->FindChild("CitizenScrollBar");
    m_pMutationScrollBar = owner->FindChild("MutationScrollBar");
    const auto list = [owner](std::string_view path) -> engine::UiRecycledList* {
        const engine::GameObject* object = owner->FindChild(path);
        return object ? object->GetComponent<engine::UiRecycledList>() : nullptr;
    };
    m_pCitizenReuseGrid = list("CitizenList/List");
    m_pMutationReuseGrid = list("MutationList/List");
    // This row is the template that RoomDetailInfoSet clones, so it stays hidden itself and each
    // clone is switched on after it is made.
    if (engine::GameObject* row = m_pRoomInfoContent.Get()) row->SetActive(false);
    BindButtons();
}

// Each button gets a member function through one helper, and paths that the layout lacks are
// skipped. The handlers hold a weak reference and resolve it at click time, so a click after the
// panel is gone does nothing.
void LobbyScene_RoomPanel::BindButtons() {
    const auto bind = [this](std::string_view path, void (LobbyScene_RoomPanel::*handler)()) {
        const engine::GameObject* object = Part(path);
        if (auto* button = object ? object->GetComponent<engine::UiButton>() : nullptr) {
            engine::WeakRef<LobbyScene_RoomPanel> self(this);
            button->SetOnClick([self, handler] {
                if (LobbyScene_RoomPanel* panel = self.Get()) (panel->*handler)();
            });
        }
    };
    bind("UpgradeBtn", &LobbyScene_RoomPanel::UpgradeFloor);
    bind("GateHp/RepairBtn", &LobbyScene_RoomPanel::RepairGate);
    bind("RecipeListBtn", &LobbyScene_RoomPanel::ItemRecipeListBtn);
    bind("GuideBtn", &LobbyScene_RoomPanel::GuideBtn);
    bind("ProductGoldInfoBack/CloseBtn", &LobbyScene_RoomPanel::CloseProductGoldInfo);
    // Closing by this button goes through the controller's CloseRoomPanel instead of ClosePanel,
    // and it looks the controller up at the click, so it also works before OpenPanel has stored
    // one.
    const engine::GameObject* close = Part("CloseBtn");
    if (auto* button = close ? close->GetComponent<engine::UiButton>() : nullptr) {
        button->SetOnClick([] {
            if (auto* lobby = SceneController::Find<LobbyScene_Controller>()) lobby->CloseRoomPanel();
        });
    }
}

// Follows controller, selected room and record, and gives null as soon as one of them is missing.
// The shared pointer lets the slot cells keep the record alive even if the selection changes.
std::shared_ptr<RoomManager::RoomFloorData> LobbyScene_RoomPanel::FloorRef() const {
    const LobbyScene_Controller* lobby = m_pLobbyScene.Get();
    const LobbyScene_Room* room = lobby ? lobby->m_pSelectRoom.Get() : nullptr;
    return room ? room->m_pFloorData : nullptr;
}

// The temporary shared pointer is gone when this returns, so the raw pointer is valid only while
// the room or another owner still holds the record. Use it within one call and do not store it.
const RoomManager::RoomFloorData* LobbyScene_RoomPanel::Floor() const { return FloorRef().get(); }

// The controller must be stored before Floor is called, since the selection is reached through it.
// The gold popup is closed first because it may still show a worker of the floor viewed before.
void LobbyScene_RoomPanel::OpenPanel(PanelState state) {
    m_pLobbyScene = SceneController::Find<LobbyScene_Controller>();
    m_ePanelState = state;
    Owner()->SetActive(true);
    SetShown(m_pProductGoldInfoBack.Get(), false);
    // Both fill methods dereference Floor without a check of their own, so they must not run
    // without a selection.
    if (!Floor()) {
        engine::Log::Warning("the room panel opened without a selected floor");
        return;
    }
    RoomBaseInfoSet();
    SlotInfoSet();
}

// Only deactivates the panel; m_pLobbyScene stays set, which is why the button handlers can close
// first and still use the controller afterwards.
void LobbyScene_RoomPanel::ClosePanel() {
    if (const LobbyScene_Controller* lobby = m_pLobbyScene.Get()) SetShown(lobby->m_pBlackBG.Get(), false);
    Owner()->SetActive(false);
}

// Requires a selected floor. A missing row for the next level is what marks the maximum level and
// decides between the two layouts below.
void LobbyScene_RoomPanel::RoomBaseInfoSet() {
    const RoomManager& rooms = RoomManager::GetInst();
    const RoomManager::RoomFloorData& floor = *Floor();
    const RoomManager::RoomsData* room = rooms.GetRoomData(floor.m_iShelterRoomId);
    const RoomManager::RoomLevelData* now = rooms.GetRoomNowLevelData(floor);
    const RoomManager::RoomLevelData* next = rooms.GetRoomNextLevelData(floor);
    SetText(Part("Name"), Text("SHELTER_ROOM_NAME_" + std::to_string(floor.m_iShelterRoomId)) + " [Lv." +
                              std::to_string(floor.m_iLevel) + "]");
    static constexpr const char* kAbilities[] = {"con", "dex", "str", "luck"};
    const std::int32_t ability = room ? room->m_iRelationAbilityType : 0;
    // The ability numbers start at 1, so 3 picks index 2, "str". A room without a row or with a
    // number outside 1 to 4 gets an empty label.
    SetText(Part("AbilityType/Label"), ability >= 1 && ability <= 4 ? kAbilities[ability - 1] : "");

    engine::GameObject* nowLabel = Part("State/Now");
    engine::GameObject* upgrade = Part("UpgradeBtn");
    if (next) {
        SetShown(Part("State/Sprite"), true);
        SetShown(Part("State/Next"), true);
        SetShown(nowLabel, true);
        // With a next level to compare, the current level moves left to make room for the arrow
        // and the next level; at the maximum it sits in the centre.
        if (nowLabel) engine::Transform::Of(nowLabel)->SetLocalPosition({-150, 65, 0});
        SetText(nowLabel, "Lv." + std::to_string(floor.m_iLevel));
        SetText(Part("State/Next"), "Lv." + std::to_string(next->m_iLevel));
        if (now) RoomDetailInfoSet(m_pNowLevelGrid.Get(), *now);
        RoomDetailInfoSet(m_pNextLevelGrid.Get(), *next);
        SetShown(Part("UpgradeBtn/Upgrade"), true);
        // The price comes from the current level's row, the same field that UpgradeFloor checks
        // against the player's gold, so the two must stay in step.
        SetText(Part("UpgradeBtn/Upgrade/Gold"), std::to_string(now ? now->m_iUpgradeGold : 0));
        SetShown(Part("UpgradeBtn/Max"), false);
        SetShown(m_pNextLevelGrid.Get(), true);
    } else {
        SetShown(Part("State/Sprite"), false);
        SetShown(Part("State/Next"), false);
        if (nowLabel) engine::Transform::Of(nowLabel)->SetLocalPosition({0, 60, 0});
        SetText(nowLabel, "Lv.MAX");
        if (now) RoomDetailInfoSet(m_pNowLevelGrid.Get(), *now);
        if (auto* button = upgrade ? upgrade->GetComponent<engine::UiButton>() : nullptr)
            button->SetDefaultColor(engine::ColorF::White());
        SetShown(Part("UpgradeBtn/Upgrade"), false);
        SetShown(Part("UpgradeBtn/Max"), true);
        SetShown(m_pNextLevelGrid.Get(), false);
    }
}

// Rebuilds a grid from scratch for one level. The old rows are removed immediately and not at some
// later point, so that the final Reposition lays out only the new ones.
void LobbyScene_RoomPanel::RoomDetailInfoSet(engine::GameObject* grid, const RoomManager::RoomLevelData& level) {
    const engine::GameObject* row = m_pRoomInfoContent.Get();
    if (!grid || !row) return;
    // The child list is copied because destroying a child changes the parent's own list during the
    // loop.
    const std::vector<engine::GameObject*> old = grid->Children();
    for (engine::GameObject* child : old) engine::GameObject::DestroyImmediate(child);
    const std::pair<InfoType, std::int32_t> stats[] = {
        {InfoType::Slot, static_cast<std::int32_t>(level.m_aSlot.size())},
        {InfoType::Output, level.m_iCreateGold},
        {InfoType::Population, level.m_iPlusCitizenLive},
        {InfoType::Happiness, level.m_iPlusHappiness},
        {InfoType::Hp, level.m_iHp},
    };
    for (const auto& [type, value] : stats) {
        // Stats that a level does not give are left out: 2 slots, 10 gold and zeros elsewhere
        // produce two rows, in the order of the table above.
        if (value == 0) continue;
        engine::GameObject* line = engine::GameObject::Instantiate(row, grid);
        line->SetActive(true);
        auto* content = line->GetComponent<LobbyScene_RoomInfoContent>();
        // The template may come without the component, so it is added to the clone when missing.
        if (!content) content = line->AddComponent<LobbyScene_RoomInfoContent>();
        content->Init(type, value);
        engine::Transform::Of(line)->SetLocalScale(engine::Vector3{kInfoRowScale, kInfoRowScale, 0});
    }
    if (auto* layout = grid->GetComponent<engine::UiGrid>()) layout->Reposition();
}

// Shows both lists and both scroll bars first, because an earlier room may have hidden them.
// RoomSet then hides the list this room does not use, and the loop refreshes the lists and hides
// the bar of the hidden one. Changing this order would leave a bar without its list or keep a
// needed list hidden.
void LobbyScene_RoomPanel::SlotInfoSet() {
    SetShown(Part("CitizenList"), true);
    SetShown(Part("MutationList"), true);
    SetShown(m_pCitizenScrollBar.Get(), true);
    SetShown(m_pMutationScrollBar.Get(), true);
    RoomSet();
    for (const auto& [list, bar, path] : {std::tuple{m_pCitizenReuseGrid.Get(), m_pCitizenScrollBar.Get(), "CitizenList"},
                                          std::tuple{m_pMutationReuseGrid.Get(), m_pMutationScrollBar.Get(), "MutationList"}}) {
        if (list) list->RefreshAll();
        const engine::GameObject* view = Part(path);
        if (view && !view->ActiveSelf()) SetShown(bar, false);
    }
}

// Adds one cell for each slot row of the selected room, occupied or not. A missing list, floor or
// slot table adds nothing.
void LobbyScene_RoomPanel::AddSlotRows(engine::UiRecycledList* list, int listType) {
    const auto floor = FloorRef();
    const auto* slots = floor ? RoomManager::GetInst().GetRoomSlotData(floor->m_iShelterRoomId) : nullptr;
    if (!list || !slots) return;
    for (std::size_t i = 0; i < slots->size(); ++i) {
        auto cell = std::make_shared<LobbyScene_RoomSlotContent::CellData>();
        cell->m_iIndex = static_cast<int>(i);
        // Points into the manager's slot table and not at a copy, so the cell depends on that
        // table staying in place while the list holds it.
        cell->m_pSlotData = &(*slots)[i];
        cell->m_eListType = static_cast<ListType>(listType);
        cell->m_pFloorData = floor;
        list->AddData(cell);
    }
}

// Requires a selected floor. Everything optional is hidden and both lists are emptied first, so
// each case only has to switch on what its state needs and no row of the previous room remains.
void LobbyScene_RoomPanel::RoomSet() {
    for (const char* part : {"GateHp", "TotalGold", "RecipeListBtn", "FitnessStateGrid"}) SetShown(Part(part), false);
    engine::UiRecycledList* citizens = m_pCitizenReuseGrid.Get();
    engine::UiRecycledList* mutants = m_pMutationReuseGrid.Get();
    if (citizens) citizens->ClearData(true);
    if (mutants) mutants->ClearData(true);
    const RoomManager& rooms = RoomManager::GetInst();
    const RoomManager::RoomFloorData& floor = *Floor();
    // Shared by the four states that seat citizens; Cure is the one state that fills the mutation
    // list and hides the citizen list instead.
    const auto citizenRows = [&](ListType type) {
        AddSlotRows(citizens, static_cast<int>(type));
        SetShown(Part("MutationList"), false);
    };
    switch (m_ePanelState) {
        case PanelState::Live: citizenRows(ListType::SlotLive); break;
        case PanelState::Create: {
            SetShown(Part("TotalGold"), true);
            // A running coin event supplies the multiplier and turns the label gold. Without one
            // the null pointer makes GoldText print the plain amount in white.
            const auto event = BonusEventManager::Instance()->FindEventItem(BonusEventType::PRODUCTION_COIN);
            if (auto* label = Part("TotalGold/Label") ? Part("TotalGold/Label")->GetComponent<engine::UiLabel>() : nullptr) {
                label->SetPlainText(GoldText(rooms.GetProductionAmount(floor), event ? &event->value : nullptr));
                label->SetColor(event ? kEventGold : engine::ColorF::White());
            }
            citizenRows(ListType::SlotCreate);
            engine::GameObject* stars = Part("FitnessStateGrid");
            SetShown(stars, true);
            const RoomManager::RoomsData* room = rooms.GetRoomData(floor.m_iShelterRoomId);
            std::size_t fit = 0;
            for (const auto& [slot, worker] : floor.m_dWorkSlotList) {
                // Counts the workers whose job is the one the room asks for. Empty slots, workers
                // without a data row and a room missing from the tables do not count.
                if (room && worker && worker->m_pData && worker->m_pData->m_iJobId == room->m_iRelationJobId) ++fit;
            }
            if (stars) {
                const std::vector<engine::GameObject*> children = stars->Children();
                // The first children turn yellow, one for each fitting worker: with 2 of them and
                // 4 stars, indexes 0 and 1 are yellow and 2 and 3 gray. If more workers fit than
                // there are stars, all stars are yellow.
                for (std::size_t i = 0; i < children.size(); ++i)
                    if (auto* sprite = children[i]->GetComponent<engine::UiSprite>())
                        sprite->SetSpriteName(i < fit ? "lobby_star_yellow" : "lobby_star_gray");
            }
            break;
        }
        case PanelState::Cure:
            AddSlotRows(mutants, static_cast<int>(ListType::MutationSlot));
            SetShown(Part("CitizenList"), false);
            break;
        case PanelState::Product:
            SetShown(Part("RecipeListBtn"), true);
            // The mark shows only while the stored setting "NewRecipe" is exactly 1; an absent
            // setting reads as 0 and hides it.
            SetShown(Part("RecipeListBtn/New"), engine::Settings::GetInt("NewRecipe", 0) == 1);
            citizenRows(ListType::SlotProduct);
            break;
        case PanelState::Gate:
            SetShown(Part("GateHp"), true);
            SetText(Part("GateHp/Label"), Text("GATE_HP") + " : " + std::to_string(rooms.GetGateHp()));
            SetText(Part("GateHp/RepairBtn/Label"), Text("GATE_REPAIR_BUTTON"));
            citizenRows(ListType::SlotGate);
            break;
    }
}

// Checks the selection, the level limit and the gold, then sends the request. Neither the gold nor
// the level is changed here.
void LobbyScene_RoomPanel::UpgradeFloor() {
    const RoomManager& rooms = RoomManager::GetInst();
    const RoomManager::RoomFloorData* floor = Floor();
    LobbyScene_Controller* lobby = m_pLobbyScene.Get();
    if (!floor || !lobby || rooms.IsRoomMaxLevel(*floor)) return;
    const RoomManager::RoomLevelData* now = rooms.GetRoomNowLevelData(*floor);
    if (!now) return;
    // Exactly enough is accepted: at a price of 500, a player with 500 sends the request and one
    // with 499 gets the offer to visit the market.
    if (PlayerManager::GetInst().GetGold() >= now->m_iUpgradeGold) {
        if (LobbyScene_WebRequest* request = lobby->m_pLobbyWebRequest.Get()) request->UpgradeFloor();
        return;
    }
    // These values travel with the dialog as JSON and carry the reason for the offer and the
    // market tab, alongside the GoMarket state.
    platform::JsonMap data;
    data.Set("State", "UpgradeRoom");
    data.Set("TapType", "Gold");
    lobby->OpenOkCancelPanel(Text("LACK_GOLD_GO_MARKET"), UI_OkCancel::State::GoMarket, true,
                             std::make_shared<TovikJson::JsonObjectCollection>(platform::JsonText(), data));
}

// Prices the repair from the floors and the carried gate HP, and asks for confirmation only if the
// player can pay. A shortage opens a plain notice here, unlike in UpgradeFloor, which offers the
// market. Nothing is spent before the dialog is answered.
void LobbyScene_RoomPanel::RepairGate() {
    LobbyScene_Controller* lobby = m_pLobbyScene.Get();
    if (!lobby) return;
    const RoomManager& rooms = RoomManager::GetInst();
    const std::int32_t price = rooms.GetGateRepairPrice(rooms.m_lRoomFloorData, SceneTransManager::GetInst().GetGateHp());
    if (PlayerManager::GetInst().GetGold() < price) {
        lobby->OpenOkPanel(Text("LACK_GOLD"), UI_Ok::State::Normal, false);
        return;
    }
    lobby->OpenOkCancelPanel(Text("GATE_REPAIR", std::to_string(price)), UI_OkCancel::State::GateRepair, true, nullptr);
}

void LobbyScene_RoomPanel::ItemRecipeListBtn() {
    ClosePanel();
    if (LobbyScene_Controller* lobby = m_pLobbyScene.Get()) lobby->OpenItemRecipeList(false);
}

void LobbyScene_RoomPanel::GuideBtn() {
    ClosePanel();
    if (LobbyScene_Controller* lobby = m_pLobbyScene.Get()) lobby->OpenGuideListPanel(kGuideListRoomList);
}

// Splits a worker's extra gold into three parts: the ability the room relies on, the happiness
// rate and the level reached by experience. A missing room makes the ability number 0, for which
// AbilityGold returns 0, and a missing level row also adds 0.
LobbyScene_RoomPanel::ProductGold LobbyScene_RoomPanel::ProductGoldOf(const RoomManager::RoomFloorData& floor,
                                                                    const CharacterManager::CharacterOwn& worker) {
    const CharacterManager& characters = CharacterManager::GetInst();
    const RoomManager::RoomsData* room = RoomManager::GetInst().GetRoomData(floor.m_iShelterRoomId);
    const auto* row = characters.GetCitizenLevelData(characters.GetCitizenLevelByExp(worker.GetExp()));
    return {.ability = AbilityGold(worker, room ? room->m_iRelationAbilityType : 0),
            .happiness = characters.GetCreateGoldByHappinessRate(characters.GetNowHappinessRate(worker)),
            .level = row ? row->m_iPlusCreateGold : 0};
}

// Looks the citizen up by id among the selected floor's workers and calculates from the record
// found there, not from the argument. If the citizen does not work on this floor, the popup still
// opens, with the default values of ProductGold.
void LobbyScene_RoomPanel::OpenProductGoldInfo(const CharacterManager::CharacterOwn& characterOwn) {
    engine::GameObject* popup = m_pProductGoldInfoBack.Get();
    if (!popup) return;
    popup->SetActive(true);
    ProductGold gold;
    if (const RoomManager::RoomFloorData* floor = Floor()) {
        for (const auto& [slot, worker] : floor->m_dWorkSlotList) {
            if (!worker || worker->m_iId != characterOwn.m_iId) continue;
            gold = ProductGoldOf(*floor, *worker);
            break;
        }
    }
    SetText(popup->FindChild("TotalGold/Label"), "+" + std::to_string(gold.Total()));
    SetText(popup->FindChild("Grid/HappyGold/Label"), Text("GOLD_HAPPINESS_PLUS") + " +" + std::to_string(gold.happiness));
    SetText(popup->FindChild("Grid/AbilityGold/Label"), Text("GOLD_ABILITY_PLUS") + " +" + std::to_string(gold.ability));
    SetText(popup->FindChild("Grid/LevelGold/Label"), Text("GOLD_LEVEL_PLUS") + " +" + std::to_string(gold.level));
}

void LobbyScene_RoomPanel::CloseProductGoldInfo() { SetShown(m_pProductGoldInfoBack.Get(), false); }

bool LobbyScene_RoomPanel::IsProductGoldInfoOpen() const {
    const engine::GameObject* popup = m_pProductGoldInfoBack.Get();
    return popup && popup->ActiveSelf();
}

// Plays the cure effect on the cell whose worker has this id. The search covers only the cells the
// list holds at the moment, so false can also mean that the row has no cell right now.
bool LobbyScene_RoomPanel::ShowCureEffect(std::int32_t srl) {
    engine::UiRecycledList* list = m_pMutationReuseGrid.Get();
    if (!list) return false;
    for (engine::UiCell* cell : list->Cells()) {
        const auto* data = dynamic_cast<const LobbyScene_RoomSlotContent::CellData*>(cell->Data().get());
        const auto worker = data ? data->Worker() : nullptr;
        if (!worker || worker->m_iId != srl) continue;
        const auto effect = ResourcesManager::GetInst().GetEffectResources("CureEffect");
        engine::GameObject* image = cell->Owner()->FindChild("CitizenImg");
        engine::GameObject* host = cell->Owner();
        if (effect) {
            // The effect becomes a child of the cell and takes over the picture's local position;
            // without a picture it stays where the resource puts it.
            engine::GameObject* shown = engine::GameObject::Instantiate(effect->Root(), host);
            if (image) engine::Transform::Of(shown)->SetLocalPosition(engine::Transform::Of(image)->LocalPosition());
        }
        // The result reports that the row was found, even when the effect resource could not be
        // loaded.
        return true;
    }
    return false;
}

// Redraws the single row of this worker instead of rebuilding the list through SlotInfoSet. An id
// without a current cell changes nothing.
void LobbyScene_RoomPanel::UpdateCureCell(std::int32_t srl) {
    engine::UiRecycledList* list = m_pMutationReuseGrid.Get();
    if (!list) return;
    for (engine::UiCell* cell : list->Cells()) {
        const auto* data = dynamic_cast<const LobbyScene_RoomSlotContent::CellData*>(cell->Data().get());
        const auto worker = data ? data->Worker() : nullptr;
        // Returning here ends the loop at the first match, so the cells are not walked any further
        // after the refresh has worked on them.
        if (worker && worker->m_iId == srl) return list->Refresh(data);
    }
}
