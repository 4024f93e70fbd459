/*
 * Draws one stack of items as a list row and handles its buttons. Init sets the stack and the list
 * state, and that state decides which parts show and what a tap does. SellCountOpen and
 * FuelCountOpen switch the row to picking a number of pieces for a bundle, and CountClose switches
 * it back. The picked number lives in m_iCount; the step buttons report a change through
 * m_onCountChanged. Equipping and decomposing are not done here: the row opens a question in the
 * lobby and leaves the rest to its answer.
 */
#include "items/LobbyScene_ItemListContent.h"

#include <cstdio>

#include "citizens/SheetWidgets.h"
#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "data/json/JsonObjectCollection.h"
#include "engine/core/Log.h"
#include "engine/ui/UiTemplates.h"
#include "items/LobbyItemBundle.h"
#include "items/LobbyItemLists.h"
#include "items/LobbyScene_InventoryPanel.h"
#include "items/LobbyScene_WorkshopPanel.h"
#include "lobby/LobbyScene_Controller.h"
#include "model/BonusEventManager.h"
#include "model/InventoryManager.h"
#include "model/PublicFunction.h"
#include "platform/JsonMap.h"
#include "platform/JsonText.h"
#include "shell/SoundManager.h"
#include "shell/UI_OkCancel.h"

using namespace sheetwidgets;

namespace {

using State = LobbyScene_ItemListContent::State;
constexpr std::int32_t kItemReward = 7;  // RewardManager::Type Item

std::string Txt(std::string_view key, std::string_view a1 = {}, std::string_view a2 = {}) {
    return LanguageManager::GetInst().GetText(key, a1, a2);
}

void PlaySound(std::string_view clip) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayShot(clip);
}

LobbyScene_Controller* Lobby() { return SceneController::Find<LobbyScene_Controller>(); }

// Grade 3 maps to the unique event and 2 to the rare one; every other grade, unknown ones
// included, counts as normal.
BonusEventType FuelEventOf(std::int32_t grade) {
    return grade == 3 ? BonusEventType::FUEL_UNIQUE : grade == 2 ? BonusEventType::FUEL_RARE : BonusEventType::FUEL_NORMAL;
}

std::optional<BonusEventManager::EventItem> FuelEvent(std::int32_t grade) {
    const BonusEventManager* events = BonusEventManager::Existing();
    return events ? events->FindEventItem(FuelEventOf(grade)) : std::nullopt;
}

// Null for an item without a table row as well as for a missing grade row, so callers check the
// result before reading a price.
const ItemManager::ItemGrade* GradeRow(const ItemManager::Item& item) {
    const ItemManager::ItemData* row = item.tableData.get();
    return row ? ItemManager::GetInst().GetItemGrade(row->m_iType, row->m_iGrade, row->m_iGradeLevel) : nullptr;
}

// Damage per second: a delay of 0.5 with damage 40 gives (1 / 0.5) * 40 = 80. An item without bot
// data, or with a delay of zero or less, counts as 0, which also keeps the division valid.
float BotDps(const ItemManager::Item& item) {
    const ItemManager& items = ItemManager::GetInst();
    const ItemManager::ItemBotData* bot = items.GetBotItemDataByItemId(item.m_iSrl);
    if (!bot || bot->m_fAttackDelay <= 0) return 0;
    return (1 / bot->m_fAttackDelay) * static_cast<float>(items.GetBotDamage(item.m_iSrl));
}

// Any type but a suit is looked up as a mask, so an item found in neither table adds 0.
std::int32_t PlusRp(const ItemManager::Item& item) {
    const ItemManager& items = ItemManager::GetInst();
    const std::int32_t type = item.tableData ? item.tableData->m_iType : 0;
    if (type == ItemManager::kTypeSuit) {
        const auto* suit = items.GetSuitItemDataByItemId(item.m_iSrl);
        return suit ? suit->m_iPlusRp : 0;
    }
    const auto* mask = items.GetMaskItemDataByItemId(item.m_iSrl);
    return mask ? mask->m_iPlusRp : 0;
}

}  // namespace

void LobbyScene_ItemListContent::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_ItemListContent", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_ItemListContent>();
    });
}

// Returns null when the table is null, the template does not load or it lacks this component; each
// case logs the same warning, and the caller has to check before calling Init.
LobbyScene_ItemListContent* LobbyScene_ItemListContent::AddTo(engine::GameObject* table) {
    engine::GameObject* copy = table ? engine::UiTemplates::Instantiate(kTemplate, table) : nullptr;
    LobbyScene_ItemListContent* row = copy ? copy->GetComponent<LobbyScene_ItemListContent>() : nullptr;
    if (!row) engine::Log::Warning("an item row did not load");
    return row;
}

// ---- Rules ----

LobbyScene_ItemListContent::Look LobbyScene_ItemListContent::LookOf(State state, std::int32_t itemType, bool isNewInBook) {
    Look look;
    look.newMark = state != State::Equip && state != State::Inventory && state != State::Workshop && isNewInBook;
    // A range test: it relies on the equipment types having consecutive values from kTypeSuit to
    // kTypeBot, as IsBetterThanWorn does.
    look.decompose = state == State::Inventory && itemType >= ItemManager::kTypeSuit && itemType <= ItemManager::kTypeBot;
    look.tapActs = state == State::Equip || state == State::Workshop;
    return look;
}

// Wraps to 0 past the full stack: with 5 pieces, 4 goes to 5 and 5 goes to 0.
std::int32_t LobbyScene_ItemListContent::CountUp(std::int32_t count, std::int32_t stack) {
    return count + 1 > stack ? 0 : count + 1;
}

// The reverse wrap: with 5 pieces, 0 goes to 5, so one tap down from nothing picks the whole
// stack.
std::int32_t LobbyScene_ItemListContent::CountDown(std::int32_t count, std::int32_t stack) {
    return count - 1 < 0 ? stack : count - 1;
}

// The multiplier is written beside the unit price, not applied to it: 30 with 1.5 reads "30 x
// 1.5", with 0.5 "30 x .5", and without a multiplier just "30".
std::string LobbyScene_ItemListContent::FuelPriceText(std::int32_t unitFuel, std::optional<float> multiplier) {
    if (!multiplier) return std::to_string(unitFuel);
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(*multiplier));
    std::string factor = text;
    while (!factor.empty() && factor.back() == '0') factor.pop_back();
    // The zeros are stripped only as far as the point, so "10.00" becomes "10." and then "10",
    // keeping the zero that belongs to the number.
    if (!factor.empty() && factor.back() == '.') factor.pop_back();
    if (factor.starts_with("0")) factor.erase(0, 1);  // "#.##" writes no leading zero
    return std::to_string(unitFuel) + " x " + factor;
}

// Bots compare by damage per second, suits and masks by their RP bonus. A tie is not better. An
// empty slot makes any equipment better, and so does having no citizen at all.
bool LobbyScene_ItemListContent::IsBetterThanWorn(const ItemManager::Item& item, const CharacterManager::CharacterOwn* citizen) {
    const std::int32_t type = item.tableData ? item.tableData->m_iType : 0;
    if (type < ItemManager::kTypeSuit || type > ItemManager::kTypeBot) return false;
    const std::shared_ptr<ItemManager::Item> worn = citizen ? citizen->GetEquipItem(type) : nullptr;
    if (!worn) return true;
    if (type == ItemManager::kTypeBot) return BotDps(item) > BotDps(*worn);
    return PlusRp(*worn) < PlusRp(item);
}

// ---- Drawing ----

bool LobbyScene_ItemListContent::Sellable() const { return m_pItemOwn && m_pItemOwn->tableData && m_pItemOwn->tableData->m_isSell; }

// The lock is looked up in ItemManager by m_iSrl at each call and not stored in the row, so a
// change made elsewhere is seen at the next check.
bool LobbyScene_ItemListContent::Locked() const { return m_pItemOwn && ItemManager::GetInst().IsLockItem(m_pItemOwn->m_iSrl); }

// Hides the optional parts first and then shows what the state asks for, so a row can be given
// another stack without keeping the old one's marks. The row shares ownership of the item.
// itemType is the slot that OnClick later asks the citizen about; it is not read from the item.
void LobbyScene_ItemListContent::Init(std::shared_ptr<ItemManager::Item> itemOwn, State listState, std::int32_t itemType) {
    m_pItemOwn = std::move(itemOwn);
    m_eListState = listState;
    m_iItemType = itemType;
    m_iCount = 0;
    const engine::GameObject* row = Owner();
    Show(row, "DecomposeBtn", false);
    Show(row, "SellCount", false);
    Show(row, "Up", false);
    const ItemManager& items = ItemManager::GetInst();
    const std::int64_t srl = m_pItemOwn ? m_pItemOwn->m_iSrl : 0;
    const std::int32_t type = m_pItemOwn && m_pItemOwn->tableData ? m_pItemOwn->tableData->m_iType : 0;
    Show(row, "NewAlram", LookOf(listState, type, m_pItemOwn && items.isNewCollectItem(srl)).newMark);
    // Taken before any price is drawn: ShowPrice later paints the label, yellow during a fuel
    // event, and this is the colour used for an ordinary price.
    if (auto* gold = PartOf<engine::UiLabel>(row, "Gold")) prevColor = gold->GetColor();

    Show(row, "EventObject", false);
    engine::GameObject* frame = Part(row, "ItemImg");
    if (m_pItemOwn) {
        PublicFunction::IconSetting(kItemReward, m_pItemOwn->m_iId, m_pItemOwn->m_iCount, PartOf<engine::UiSprite>(row, "ItemImg"),
                                    PartOf<engine::UiSprite>(row, "ItemImg/Img"), PartOf<engine::UiLabel>(row, "Count"));
        if (auto* name = PartOf<engine::UiLabel>(row, "Name"))
            name->SetPlainText("[" + PublicFunction::GetItemDesc(kItemReward, m_pItemOwn->m_iId, m_pItemOwn->m_iCount) + "]");
    }
    PublicFunction::IconSetting_Upgrade(m_pItemOwn.get(), frame);
    items.SetAbilityDesc(srl, PartOf<engine::UiLabel>(row, "AbilityName1"), PartOf<engine::UiLabel>(row, "AbilityValue1"), nullptr);
    Show(row, "Gold", false);
    Show(row, "Sprite", false);
    DrawLock();
    Show(row, "LockImg", false);
    Show(row, "Pillage", m_pItemOwn && m_pItemOwn->tableData && !m_pItemOwn->tableData->m_isPillage);

    // The namespace is spelled out because the member OnClick would hide the free function of that
    // name. The button on the row itself gets the member.
    sheetwidgets::OnClick(row, "LockBtn", [this] { OnClick_LockBtn(); });
    sheetwidgets::OnClick(row, "DecomposeBtn", [this] { DecomposeItem(); });
    sheetwidgets::OnClick(row, "SellCount/UpBtn", [this] { BundleItemCountUp(); });
    sheetwidgets::OnClick(row, "SellCount/DownBtn", [this] { BundleItemCountDown(); });
    if (auto* button = Owner()->GetComponent<engine::UiButton>()) button->SetOnClick([this] { OnClick(); });

    // Such a row ends here with the price parts hidden and the lock button as DrawLock left it;
    // CountClose would add nothing for this state but the "Pillage" mark already set above.
    if (listState == State::ChallengeCondtion) return;
    if (listState == State::Equip) {
        const LobbyScene_Controller* lobby = Lobby();
        // The arrow compares with the citizen selected in the lobby at this moment; it is not
        // redrawn when the selection changes, only by another Init.
        Show(row, "Up", m_pItemOwn && IsBetterThanWorn(*m_pItemOwn, lobby ? lobby->m_pSelectCharacter.get() : nullptr));
        Show(row, "Gold", false);
        Show(row, "Sprite", false);
        return;
    }
    CountClose();
}

// The sprite shows the present state while the label names what a tap will do: a locked item has
// the lock sprite and the text "ITEM_UNLOCK".
void LobbyScene_ItemListContent::DrawLock() {
    const engine::GameObject* row = Owner();
    PublicFunction::IconLockSetting(m_pItemOwn.get(), Part(row, "ItemImg"));
    Show(row, "LockBtn", true);
    const bool locked = Locked();
    const std::string sprite = locked ? "lobby_btn_lock" : "lobby_btn_unlock";
    Sprite(row, "LockBtn", sprite);
    ButtonSprite(row, "LockBtn", sprite);
    Text(row, "LockBtn/Label", Txt(locked ? "ITEM_UNLOCK" : "ITEM_LOCK"));
}

// Reads the item's table row unchecked, so call it only after Sellable has returned true. The
// "Pillage" mark gives way to the price, and CountClose brings it back.
void LobbyScene_ItemListContent::ShowPrice(std::string_view icon, const std::string& price, engine::ColorF color) {
    const engine::GameObject* row = Owner();
    Show(row, "Sprite", true);
    Sprite(row, "Sprite", std::string(icon));
    Show(row, "Gold", true);
    Text(row, "Gold", price);
    Color(row, "Gold", color);
    if (!m_pItemOwn->tableData->m_isPillage) Show(row, "Pillage", false);
}

// The price is for one piece, not for the picked count, and reads 0 when the grade has no row. An
// item that cannot be sold gets neither price nor counter, since CountOpen makes the same test.
void LobbyScene_ItemListContent::SellCountOpen() {
    if (Sellable()) {
        const ItemManager::ItemGrade* grade = GradeRow(*m_pItemOwn);
        ShowPrice("lobby_icon_gold", std::to_string(grade ? grade->m_iSellGold : 0), prevColor);
    }
    CountOpen();
}

void LobbyScene_ItemListContent::FuelCountOpen() {
    if (Sellable()) {
        const ItemManager::ItemGrade* grade = GradeRow(*m_pItemOwn);
        // The event is found by the item's grade, so during one event rows of one grade can show a
        // yellow price with a factor while the others keep the plain one.
        const auto event = FuelEvent(m_pItemOwn->tableData->m_iGrade);
        ShowPrice("lobby_icon_fuel",
                  FuelPriceText(grade ? grade->m_iSellFuel : 0, event ? std::optional<float>(event->value) : std::nullopt),
                  event ? kYellow : prevColor);
    }
    m_iCount = 0;
    CountOpen();
}

// Each opening starts again from 0. A locked item shows the lock image in place of the step
// buttons, so it cannot be counted up by hand.
void LobbyScene_ItemListContent::CountOpen() {
    if (!Sellable()) return;
    const engine::GameObject* row = Owner();
    Show(row, "LockBtn", false);
    m_iCount = 0;
    Show(row, "DecomposeBtn", false);
    const bool locked = Locked();
    Show(row, "LockImg", locked);
    Show(row, "SellCount", !locked);
    BundleItemCountUpdate();
    CountColorUpdate();
}

// Returns the row to its resting look. m_iCount keeps its last value here and is cleared by the
// next CountOpen or Init, so do not read it as a pick once the counter is closed.
void LobbyScene_ItemListContent::CountClose() {
    const engine::GameObject* row = Owner();
    Show(row, "Gold", false);
    Show(row, "Sprite", false);
    if (m_pItemOwn && m_pItemOwn->tableData && !m_pItemOwn->tableData->m_isPillage) Show(row, "Pillage", true);
    if (m_eListState == State::Inventory) {
        const std::int32_t type = m_pItemOwn && m_pItemOwn->tableData ? m_pItemOwn->tableData->m_iType : 0;
        // The last argument only affects the new mark, which is not used here, so false is enough.
        Show(row, "DecomposeBtn", LookOf(m_eListState, type, false).decompose);
    }
    if (m_eListState == State::Inventory || m_eListState == State::Return) {
        Show(row, "SellCount", false);
        Show(row, "LockImg", false);
        Show(row, "LockBtn", true);
    }
}

void LobbyScene_ItemListContent::BundleItemCountUp() {
    if (m_pItemOwn) StepCount(CountUp(m_iCount, m_pItemOwn->m_iCount));
}

void LobbyScene_ItemListContent::BundleItemCountDown() {
    if (m_pItemOwn) StepCount(CountDown(m_iCount, m_pItemOwn->m_iCount));
}

// The count is stored and drawn before the callback runs, so a listener that adds up the rows
// already reads the new value.
void LobbyScene_ItemListContent::StepCount(std::int32_t count) {
    m_iCount = count;
    BundleItemCountUpdate();
    CountColorUpdate();
    if (m_onCountChanged && (m_eListState == State::Inventory || m_eListState == State::Return)) m_onCountChanged();
}

// Returns false and leaves the count alone when LobbyItemBundle offers none for this stack. Unlike
// a step it does not call m_onCountChanged, so a caller that selects many rows must refresh the
// total itself afterwards.
bool LobbyScene_ItemListContent::SelectWhole() {
    const std::optional<std::int32_t> count = m_pItemOwn ? LobbyItemBundle::SelectAllCount(*m_pItemOwn) : std::nullopt;
    if (!count) return false;
    m_iCount = *count;
    BundleItemCountUpdate();
    CountColorUpdate();
    return true;
}

void LobbyScene_ItemListContent::BundleItemCountUpdate() { Text(Owner(), "SellCount/Count", std::to_string(m_iCount)); }

// A count of 0 has its own text and outline colours, so picked rows stand out; the outline's style
// is passed back unchanged.
void LobbyScene_ItemListContent::CountColorUpdate() {
    if (auto* label = PartOf<engine::UiLabel>(Owner(), "SellCount/Count")) {
        label->SetColor(m_iCount == 0 ? kCountZero : kCountSome);
        label->SetOutline(label->Outline(), m_iCount == 0 ? kCountZeroOutline : kCountSomeOutline);
    }
}

// Needs both the caller's wish and a running fuel event for the grade; either one missing hides
// the mark.
void LobbyScene_ItemListContent::SetEventObject(bool isActive, std::int32_t grade) {
    Show(Owner(), "EventObject", isActive && FuelEvent(grade).has_value());
}

// ---- Taps ----

void LobbyScene_ItemListContent::OnClick() {
    LobbyScene_Controller* lobby = Lobby();
    if (!lobby || !m_pItemOwn) return;
    if (m_eListState != State::Equip && m_eListState != State::Workshop) return;
    // Tested before the two paths part, so a locked item can be neither equipped nor handed to the
    // workshop.
    if (Locked()) {
        lobby->OpenOkPanel(Txt("LOCK_ITEM_ERROR"), UI_Ok::State::Normal, true);
        return;
    }
    PlaySound("dh_button");
    if (m_eListState == State::Workshop) {
        // The pick goes to the workshop; the inventory's close in its Workshop state reopens it.
        if (LobbyScene_WorkshopPanel* workshop = LobbyItemLists::Workshop()) workshop->SetTargetEquip(m_pItemOwn, true, 0);
        if (LobbyScene_InventoryPanel* inventory = LobbyItemLists::Inventory()) inventory->ClosePanel();
        return;
    }
    // Set before the question opens, because the question is given no parameters (nullptr) and
    // does not itself carry the picked item.
    lobby->m_pSelectItem = m_pItemOwn;
    const auto& citizen = lobby->m_pSelectCharacter;
    if (!citizen) return;
    const std::string name = ItemManager::GetInst().GetItemName(m_pItemOwn->m_iSrl);
    if (const auto worn = citizen->GetEquipItem(m_iItemType)) {
        // Compared by m_iSrl and not by the item's id: another copy of the same kind of item still
        // gets the change question, and only the very one worn is refused.
        if (worn->m_iSrl == m_pItemOwn->m_iSrl) {
            lobby->OpenOkPanel(Txt("ALLREADY_SAME_EQUIP_ITEM"), UI_Ok::State::Normal, false);
            return;
        }
        lobby->OpenOkCancelPanel(Txt("CHANGE_ITEM", ItemManager::GetInst().GetItemName(worn->m_iSrl), name),
                                 UI_OkCancel::State::EquipItem, true, nullptr);
        return;
    }
    const std::string citizenName = citizen->m_pData ? citizen->m_pData->m_strName : "";
    lobby->OpenOkCancelPanel(Txt("EQUIP_ITEM", citizenName, name), UI_OkCancel::State::EquipItem, true, nullptr);
}

void LobbyScene_ItemListContent::OnClick_LockBtn() {
    if (!m_pItemOwn) return;
    // DrawLock asks ItemManager again after the change, so the button shows the stored lock and
    // not an assumed one.
    ItemManager::GetInst().SetLockItem(m_pItemOwn->m_iSrl, !Locked());
    DrawLock();
}

void LobbyScene_ItemListContent::DecomposeItem() {
    LobbyScene_Controller* lobby = Lobby();
    if (!lobby || !m_pItemOwn) return;
    if (Locked()) {
        lobby->OpenOkPanel(Txt("LOCK_ITEM_ERROR"), UI_Ok::State::Normal, true);
        return;
    }
    const InventoryManager& inventory = InventoryManager::GetInst();
    const InventoryManager::InventoryData* level = inventory.GetInventoryData(inventory.m_iNowInventoryLevel);
    // Only a count above the capacity is refused: at a capacity of 50, 50 stacks pass and 51 do
    // not. A level without a data row is refused with the same message.
    if (!level || inventory.GetNowItemCount() > level->m_iCount) {
        lobby->OpenOkPanel(Txt("LACK_INVENTORY"), UI_Ok::State::Normal, false);
        return;
    }
    platform::JsonMap params;
    // The stack is named by m_iSrl under the key "id", so the answer concerns this very stack and
    // not its kind of item.
    params.Set("id", m_pItemOwn->m_iSrl);
    lobby->OpenOkCancelPanel(Txt("DECOMPOSE_ITEM", ItemManager::GetInst().GetItemName(m_pItemOwn->m_iSrl)),
                             UI_OkCancel::State::DecomposeItem, true,
                             std::make_shared<TovikJson::JsonObjectCollection>(platform::JsonText(), params));
}
