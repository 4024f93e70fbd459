/*
 * Runs the workshop from a held target and six material slots, and draws the whole main view from
 * that state in UpdatePage. The two select methods note which place is being filled, hide the
 * panel and open the item list; SetTargetEquip then stores the chosen item and redraws. UpdatePage
 * also works out the mode, the price and the level before the upgrade, which UpgradeBtn,
 * RefreshTarget and DrawResult read later, so it has to run before them. After an upgrade,
 * ShowUpgradeResultUI swaps the target for its new record and draws the comparison, and
 * CloseResultUI returns to the main view. Each item held from the inventory has one unit taken out
 * of it, tracked by a flag beside the pointer.
 */
#include "items/LobbyScene_WorkshopPanel.h"

#include <algorithm>
#include <string>

#include "citizens/SheetWidgets.h"
#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "data/SubUtill.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "items/LobbyScene_GradeUpCondiSlotContent.h"
#include "lobby/PanelParts.h"
#include "data/ResourcesManager.h"
#include "model/CharacterManager.h"
#include "model/InventoryManager.h"
#include "model/PlayerManager.h"
#include "model/PublicFunction.h"
#include "platform/JsonText.h"
#include "shell/SoundManager.h"
#include "shell/UI_OkCancel.h"

using namespace sheetwidgets;

namespace {

using Panel = LobbyScene_WorkshopPanel;
constexpr engine::ColorF kWhite{1, 1, 1, 1}, kRed{0.90f, 0.21f, 0.21f, 1};
constexpr std::string_view kEmptyFrame = "lobby_content_profilebox_etc";
// The downward search for a grade-up row tries at most this many lower levels.
constexpr int kGradeRowSearch = 101;

std::string Txt(std::string_view key, std::string_view a1 = {}) { return LanguageManager::GetInst().GetText(key, a1); }

// Slots count from 1 in names and in the click handlers, while the material arrays count from 0,
// so slot 1 is "LvUp/Grid/SlotBtn1" and m_pMaterials[0].
std::string SlotName(int slot) { return "LvUp/Grid/SlotBtn" + std::to_string(slot); }

std::shared_ptr<TovikJson::JsonObjectCollection> Params(const platform::JsonMap& map) {
    return std::make_shared<TovikJson::JsonObjectCollection>(platform::JsonText(), map);
}

// The slot's own frame sprite, and its button's normal sprite when it has one.
void Frame(engine::GameObject* slot, const std::string& name) {
    if (!slot) return;
    if (auto* sprite = slot->GetComponent<engine::UiSprite>()) sprite->SetSpriteName(name);
    if (auto* button = slot->GetComponent<engine::UiButton>()) button->SetNormalSprite(name);
}

void PlaySound(std::string_view clip) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayShot(clip);
}

// The main view's parts that the smith and the result view cover.
constexpr std::string_view kMainParts[] = {"TargetItem", "LvUp", "GradeUp", "ButtonConfirm", "CloseBtn", "GuideBtn"};
constexpr std::string_view kResult = "UpgradeResult", kSmith = "SmithAnim", kSkip = "SkipBtn", kSuccess = "UpgradeResult/effect_Success";
// Index 0 is the success effect and index 1 the failure effect. DrawResult also builds the names
// of old copies from these, so a renamed effect needs no second change there.
constexpr std::string_view kEffects[] = {"CureEffect", "FailEffect"};

// The gauge under root's "ProgressBar": the percent of gauge with its "Expect" fill at expect, or a
// full green "MAX" at the tier's top.
void DrawGauge(const engine::GameObject* root, float gauge, float expect) {
    // The exact comparison works because PreviewOf sets the gauge to the literal 1.0f at a tier's
    // top. The percent is cut, not rounded: 0.375 shows "37%". This branch leaves the
    // "ProgressBar" fill itself as the caller set it, while the full branch empties it so that the
    // green "Expect" fill stands alone.
    if (gauge != 1.0f) {
        Slider(root, "ProgressBar/Expect", expect);
        Sprite(root, "ProgressBar/Expect", "workshop_gage_bar_red");
        Text(root, "ProgressBar/Percent", std::to_string(static_cast<int>(gauge * 100)) + "%");
    } else {
        Slider(root, "ProgressBar", 0);
        Slider(root, "ProgressBar/Expect", 1);
        Sprite(root, "ProgressBar/Expect", "workshop_gage_bar_green");
        Text(root, "ProgressBar/Percent", "MAX");
    }
}

// Column 0 of a kit row is the item id and column 1 the needed count. One locked kit is enough to
// hold back the grade-up, and a row without kits counts as unlocked.
bool KitLocked(const ItemManager::ItemGradeMaterial& row) {
    for (int i = 0; i < row.m_aNeedKitCount.Rows(); ++i)
        if (ItemManager::GetInst().IsLockItem(row.m_aNeedKitCount.At(i, 0))) return true;
    return false;
}

}  // namespace

void LobbyScene_WorkshopPanel::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_WorkshopPanel", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_WorkshopPanel>();
    });
}

// ---- Rules ----

bool LobbyScene_WorkshopPanel::IsLvUpModeAt(std::int32_t level) { return ItemManager::GetInst().GetUILevel(level) != 10; }

// Integer division keeps a whole tier on one number: levels 1 to 10 give "+0", 11 to 20 give "+1",
// and 21 gives "+2". Without the minus one, level 10 would already read "+1".
std::string LobbyScene_WorkshopPanel::GradeText(std::int32_t level) { return "+" + std::to_string((level - 1) / 10); }

// Level 13 gives 13 + 10 - 3 = 20, and level 20 gives 30.
std::int32_t LobbyScene_WorkshopPanel::PreviewCap(std::int32_t level) { return level + 10 - level % 10; }

// The variable reached goes in as the current level and is read back as the level the added
// experience leads to. For a target at 17 whose experience would carry it to 23, the cap is 20, so
// nextLevel is 20; where the UI level there is 10, the gauge is 1 and the rate belonging to 23 is
// dropped.
LobbyScene_WorkshopPanel::Preview LobbyScene_WorkshopPanel::PreviewOf(const ItemManager::Item& target, std::int64_t addExp) {
    const std::int32_t level = target.GetLevel();
    std::int32_t reached = level;
    const float rate = target.GetNextLvUpRate(reached, addExp);
    Preview preview;
    preview.nextLevel = std::min(reached, PreviewCap(level));
    preview.gauge = ItemManager::GetInst().GetUILevel(preview.nextLevel) == 10 ? 1.0f : rate;
    return preview;
}

// The filled test comes before the gauge test so that a material can still be taken out when the
// preview is already at the top; in the other order a full gauge would lock every filled slot.
LobbyScene_WorkshopPanel::SlotPress LobbyScene_WorkshopPanel::SlotPressOf(bool hasTarget, bool filled, float gauge) {
    if (!hasTarget) return SlotPress::NoTarget;
    if (filled) return SlotPress::Clear;
    return gauge != 1.0f ? SlotPress::Pick : SlotPress::AlreadyFull;
}

// Gold is checked first in both modes, so a player short of gold hears of that before a locked
// kit. Gold equal to the price is enough. The kitLocked value has no effect in level-up mode.
LobbyScene_WorkshopPanel::Confirm LobbyScene_WorkshopPanel::ConfirmOf(bool lvUpMode, std::int64_t gold, std::int32_t price,
                                                                      bool kitLocked) {
    if (gold < price) return Confirm::LackGold;
    if (lvUpMode) return Confirm::LevelUp;
    return kitLocked ? Confirm::LockedKit : Confirm::GradeUp;
}

LobbyScene_WorkshopPanel::GradeUpRow LobbyScene_WorkshopPanel::GradeUpRowOf(std::int32_t materialId, std::int32_t level) {
    const ItemManager& items = ItemManager::GetInst();
    if (const auto* row = items.GetItemGradeMaterial(materialId, level)) return {row, false};
    // The lookup comes before the test for zero, so level 0 itself is still tried. With level 3
    // and no rows at all, the loop tries 2, 1 and 0, then stops and logs the error.
    for (int tried = 1; tried <= kGradeRowSearch; ++tried) {
        const std::int32_t lower = level - tried;
        if (const auto* row = items.GetItemGradeMaterial(materialId, lower)) return {row, true};
        if (lower <= 0) break;
    }
    engine::Log::Error("Don't have Table Data. plz Check!");
    return {nullptr, true};
}

// The value is the item's base stat plus the bonus of its grade at the given level, and a missing
// record on either side counts as 0. A base of 20 with a bonus of 5 gives 25. Types other than
// suit, mask and bot give an empty name and 0, which callers print as they are.
LobbyScene_WorkshopPanel::Stat LobbyScene_WorkshopPanel::StatOf(const ItemManager::ItemData& row, std::int32_t level) {
    const ItemManager& items = ItemManager::GetInst();
    switch (row.m_iType) {
        case ItemManager::kTypeSuit: {
            const auto* suit = items.GetSuitItemDataByItemId(row.m_iId);
            const auto* bonus = items.GetSuitLevelData(row.m_iGrade, level);
            return {"Rp", (suit ? suit->m_iPlusRp : 0) + (bonus ? bonus->m_iPlusRp : 0)};
        }
        case ItemManager::kTypeMask: {
            const auto* mask = items.GetMaskItemDataByItemId(row.m_iId);
            const auto* bonus = items.GetMaskLevelData(row.m_iGrade, level);
            return {"Rp", (mask ? mask->m_iPlusRp : 0) + (bonus ? bonus->m_iPlusRp : 0)};
        }
        case ItemManager::kTypeBot: {
            const auto* bot = items.GetBotItemDataByItemId(row.m_iId);
            const auto* bonus = items.GetBotLevelData(row.m_iGrade, level);
            return {"Dmg", (bot ? bot->m_iAttackDamage : 0) + (bonus ? bonus->m_iPlusDmg : 0)};
        }
        default: return {};
    }
}

// ---- Held items ----

void LobbyScene_WorkshopPanel::GiveBack(const ItemPtr& item, bool isInven) const {
    if (item && isInven) InventoryManager::GetInst().AddItems(item->m_iSrl, 1);
}

// The flag m_isMaterialSelected, set when the item list was opened, decides where the item goes.
// The old holder is given back before the new one is stored, and the unit for the new item leaves
// the inventory last, so choosing the same stack again comes out even: one added, one taken. A
// null item changes nothing, and the citizen's serial is used just for a target.
void LobbyScene_WorkshopPanel::SetTargetEquip(const ItemPtr& item, bool isInven, std::int32_t equippedCitizenSerial) {
    if (!item) return;
    if (m_isMaterialSelected) {
        const int index = std::clamp(m_iMatIndex, 0, MATERIAL_SLOT - 1);
        GiveBack(m_pMaterials[index], m_isInvenMat[index]);
        m_pMaterials[index] = item;
        m_isInvenMat[index] = isInven;
    } else {
        GiveBack(m_pTargetEquip, m_isInvenTEquip);
        // Materials were picked for the old target, so they go back to the inventory with it and
        // the new target starts with empty slots.
        ReleaseMaterials();
        m_iEquipedCharSrl = equippedCitizenSerial;
        m_pTargetEquip = item;
        m_isInvenTEquip = isInven;
    }
    if (isInven) InventoryManager::GetInst().MinusItem(item->m_iSrl, 1);
    UpdatePage();
}

// Compares records by address, not by serial or contents, so it recognizes an item just when the
// caller passes the same object that the panel holds.
bool LobbyScene_WorkshopPanel::IsPossibleTarget(const ItemManager::Item& item) const {
    if (m_pTargetEquip.get() == &item) return false;
    return std::none_of(m_pMaterials.begin(), m_pMaterials.end(), [&](const ItemPtr& m) { return m.get() == &item; });
}

// Does not redraw, so a caller that keeps the panel open has to call UpdatePage afterwards, as
// SetTargetEquip does. Emptying each slot after its GiveBack makes a second call harmless.
void LobbyScene_WorkshopPanel::ReleaseMaterials() {
    for (int i = 0; i < MATERIAL_SLOT; ++i) {
        GiveBack(m_pMaterials[i], m_isInvenMat[i]);
        m_pMaterials[i].reset();
        m_isInvenMat[i] = false;
    }
}

void LobbyScene_WorkshopPanel::ClearMaterialSlot(int slot) {
    if (slot < 1 || slot > MATERIAL_SLOT) return;
    GiveBack(m_pMaterials[slot - 1], m_isInvenMat[slot - 1]);
    m_pMaterials[slot - 1].reset();
    m_isInvenMat[slot - 1] = false;
    UpdatePage();
}

std::int64_t LobbyScene_WorkshopPanel::GetTotalMaterialAddExp() const {
    std::int64_t total = 0;
    for (const ItemPtr& m : m_pMaterials)
        if (m) total += m->GetMaterialExp();
    return total;
}

std::int32_t LobbyScene_WorkshopPanel::GetTotalGoldPrice() const {
    std::int32_t total = 0;
    for (const ItemPtr& m : m_pMaterials)
        if (m) total += m->GetGoldForMaterial();
    return total;
}

// ---- The panel ----

void LobbyScene_WorkshopPanel::Awake() {
    engine::GameObject* owner = Owner();
    OnClick(owner, "TargetItem/SlotBtn", [this] { SelectTargetEquip(); });
    // The slot number is captured by value because the loop variable is gone by the time a click
    // arrives.
    for (int slot = 1; slot <= MATERIAL_SLOT; ++slot) OnClick(owner, SlotName(slot), [this, slot] { SelectMaterialsEquip(slot); });
    OnClick(owner, "ButtonConfirm", [this] { UpgradeBtn(); });
    OnClick(owner, "CloseBtn", [this] { ClosePanel(); });
    OnClick(owner, "GuideBtn", [this] { DirectGuideBtn(); });
    OnClick(owner, std::string(kResult) + "/CloseBtn", [this] { CloseResultUI(); });
    OnClick(owner, kSkip, [this] { OnClick_Skip(); });
}

void LobbyScene_WorkshopPanel::FindLobby() { m_pLobbyScene = SceneController::Find<LobbyScene_Controller>(); }

// The parent, when there is one, is what gets switched on and off, so anything beside the panel
// under that parent appears and disappears with it.
engine::GameObject* LobbyScene_WorkshopPanel::Shown() const {
    engine::GameObject* owner = Owner();
    return owner->Parent() ? owner->Parent() : owner;
}

// Asks for the state in the hierarchy because HidePanel may switch off just the parent, which
// leaves the panel's own active flag on.
bool LobbyScene_WorkshopPanel::IsShown() const { return Owner()->ActiveInHierarchy(); }

void LobbyScene_WorkshopPanel::OpenPanel(bool /*isFirst*/) {
    FindLobby();
    Shown()->SetActive(true);
    Owner()->SetActive(true);
    UpdatePage();
}

// Keeps the target and the materials, since it also runs while the player chooses from the item
// list. Letting them go is the work of ClosePanel.
void LobbyScene_WorkshopPanel::HidePanel() {
    if (LobbyScene_Controller* lobby = m_pLobbyScene.Get(); lobby && lobby->m_pBlackBG.Get()) lobby->m_pBlackBG->SetActive(false);
    Shown()->SetActive(false);
}

// With the smith or the result view up and the target still held, a call ends on the main view
// with the panel open, and it takes another call to close it. CloseResultUI has to come before
// ReleaseMaterials here: it drops the used materials, which ReleaseMaterials would otherwise add
// back to the inventory.
void LobbyScene_WorkshopPanel::ClosePanel() {
    // The smith's target is already upgraded: its result shows before anything is let go.
    if (isUpgradeEffecting) OnClick_Skip();
    if (IsResultShown()) return CloseResultUI();
    ReleaseMaterials();
    // UpdatePage does not work out the mode when there is no target, so without this reset the
    // next opening would show the grade-up part over an empty target.
    m_isLvUpMode = true;
    GiveBack(m_pTargetEquip, m_isInvenTEquip);
    m_pTargetEquip.reset();
    m_isInvenTEquip = false;
    m_iEquipedCharSrl = 0;
    HidePanel();
}

void LobbyScene_WorkshopPanel::DirectGuideBtn() {
    // Looked up before ClosePanel, because HidePanel also needs the lobby in order to switch off
    // its dark background.
    if (!m_pLobbyScene) FindLobby();
    ClosePanel();
    if (LobbyScene_Controller* lobby = m_pLobbyScene.Get())
        lobby->OpenHubPanel(LobbyHubPanel::Id::Guide, {.state = 5, .id = kWorkshopGuide});
}

// Without a lobby it returns before hiding anything, as there would be no list to come back from.
// Clearing m_isMaterialSelected makes SetTargetEquip treat the next choice as the target.
void LobbyScene_WorkshopPanel::SelectTargetEquip() {
    LobbyScene_Controller* lobby = m_pLobbyScene.Get();
    if (!lobby) return;
    HidePanel();
    m_isMaterialSelected = false;
    lobby->OpenItemListPanel(true, LobbyScene_Controller::InventoryType::Workshop, LobbyScene_Controller::InventoryState::Workshop);
}

void LobbyScene_WorkshopPanel::SelectMaterialsEquip(int slot) {
    LobbyScene_Controller* lobby = m_pLobbyScene.Get();
    if (!lobby || slot < 1 || slot > MATERIAL_SLOT) return;
    // The gauge counts the materials already placed, so picking stops once they bring the preview
    // to the tier's top, even if slots are still empty. Without a target the value 0 is not used,
    // since SlotPressOf answers NoTarget first.
    const float gauge = m_pTargetEquip ? PreviewOf(*m_pTargetEquip, GetTotalMaterialAddExp()).gauge : 0;
    switch (SlotPressOf(m_pTargetEquip != nullptr, m_pMaterials[slot - 1] != nullptr, gauge)) {
        case SlotPress::NoTarget: lobby->OpenOkPanel(Txt("ERROR_REINFORCE_ITEM_NONE"), UI_Ok::State::Normal, false); return;
        case SlotPress::Clear: ClearMaterialSlot(slot); return;
        case SlotPress::AlreadyFull: lobby->OpenOkPanel(Txt("ALREADY_FULL_LV"), UI_Ok::State::Normal, false); return;
        case SlotPress::Pick:
            // The index and the flag work as a pair: SetTargetEquip reads both when the item list
            // hands over the choice.
            m_iMatIndex = slot - 1;
            HidePanel();
            m_isMaterialSelected = true;
            lobby->OpenItemListPanel(true, LobbyScene_Controller::InventoryType::Workshop, LobbyScene_Controller::InventoryState::Workshop);
            return;
    }
}

// Relies on m_isLvUpMode and m_iUpgradePrice from the last UpdatePage. It sends the request and
// changes nothing the panel holds: the target and materials stay in place until the result is
// handled.
void LobbyScene_WorkshopPanel::UpgradeBtn() {
    LobbyScene_Controller* lobby = m_pLobbyScene.Get();
    if (!lobby || !m_pTargetEquip) return;
    bool kitLocked = false;
    if (!m_isLvUpMode && m_pTargetEquip->tableData) {
        const GradeUpRow row = GradeUpRowOf(m_pTargetEquip->tableData->m_iGradesMaterialId, m_pTargetEquip->GetLevel());
        kitLocked = row.row && KitLocked(*row.row);
    }
    switch (ConfirmOf(m_isLvUpMode, PlayerManager::GetInst().GetGold(), m_iUpgradePrice, kitLocked)) {
        case Confirm::LackGold: {
            platform::JsonMap params;
            params.Set("State", "WorkShop");
            params.Set("TapType", "Gold");
            lobby->OpenOkCancelPanel(Txt("LACK_GOLD_GO_MARKET"), UI_OkCancel::State::GoMarket, true, Params(params));
            return;
        }
        case Confirm::LockedKit:
            lobby->OpenOkCancelPanel(Txt("LOCK_ITEM_ERROR"), UI_OkCancel::State::WorkShopGoInven, false, nullptr);
            return;
        case Confirm::LevelUp: {
            // Empty slots are left out, so the list may be shorter than six; slots 1 and 4 filled
            // gives two serials, in slot order.
            std::vector<std::int64_t> serials;
            for (const ItemPtr& m : m_pMaterials)
                if (m) serials.push_back(m->m_iSrl);
            LobbyScene_WebRequest::LevelUpItem(m_pTargetEquip->m_iSrl, serials, m_iEquipedCharSrl);
            return;
        }
        case Confirm::GradeUp: LobbyScene_WebRequest::GradeUpItem(m_pTargetEquip->m_iSrl, m_iEquipedCharSrl); return;
    }
}

// ---- Drawing ----

void LobbyScene_WorkshopPanel::DrawEmptySlot(engine::GameObject* slot, std::string_view icon) const {
    Frame(slot, std::string(kEmptyFrame));
    Sprite(slot, "Img", std::string(icon));
    PublicFunction::IconSetting_Upgrade(nullptr, slot);
}

// An item without a table row leaves the slot as it was. The frame follows the grade, with 2 and 3
// having their own and the rest sharing the plain one. A type not named in the switch gets its
// frame but keeps the picture drawn before.
void LobbyScene_WorkshopPanel::DrawItem(engine::GameObject* slot, const ItemManager::Item& item) const {
    const ItemManager::ItemData* row = item.tableData.get();
    if (!slot || !row) return;
    const std::string frame = row->m_iGrade == 2   ? "lobby_content_profilebox_rare"
                              : row->m_iGrade == 3 ? "lobby_content_profilebox_uniq"
                                                   : "lobby_content_profilebox";
    Frame(slot, frame);
    switch (row->m_iType) {
        case ItemManager::kTypeSuit: Sprite(slot, "Img", "inven_" + row->m_strResName); break;
        case ItemManager::kTypeMask: Sprite(slot, "Img", "inven_mask_" + row->m_strResName); break;
        case ItemManager::kTypeBot: Sprite(slot, "Img", "inven_pet_" + row->m_strResName); break;
        case 1:
        case 5: Sprite(slot, "Img", "item_" + row->m_strResName); break;
        case 6: Sprite(slot, "Img", "lobby_icon_randombox"); break;
        default: break;
    }
    PublicFunction::IconSetting_Upgrade(&item, slot);
}

// Needs a target with a table row, which UpdatePage checks before the call. It leaves its answer
// in isGradeUpPossible and iGradeUpPrice: the flag starts true and falls when there is no next
// grade or when one kit is short, for example 3 held of 5 needed. UpdatePage reads both later, so
// this has to run before the price and the preview are drawn.
void LobbyScene_WorkshopPanel::DrawGradeUp(std::int32_t level) {
    engine::GameObject* owner = Owner();
    isGradeUpPossible = true;
    engine::GameObject* grid = Part(owner, "GradeUp/Grid");
    PanelParts::Clear(grid);
    const GradeUpRow found = GradeUpRowOf(m_pTargetEquip->tableData->m_iGradesMaterialId, level);
    if (found.atLast) {
        Text(owner, "GradeUp/percent", Txt("GRADE_UP_IMPOSSIBLE"));
        isGradeUpPossible = false;
    }
    // GradeUpRowOf pairs a null row with atLast, so the "impossible" text is already set when this
    // returns. With a lower level's row the kits are still drawn, but neither price nor chance is
    // taken from it.
    if (!found.row) return;
    if (!found.atLast) iGradeUpPrice = found.row->m_iNeedGold;
    engine::WeakRef<engine::GameObject> slotTemplate(Part(owner, "GradeUp/CondiSlot"));
    for (int i = 0; i < found.row->m_aNeedKitCount.Rows(); ++i) {
        const std::int32_t kit = found.row->m_aNeedKitCount.At(i, 0);
        const std::int32_t need = found.row->m_aNeedKitCount.At(i, 1);
        const std::int32_t have = InventoryManager::GetInst().GetItemHaveCount(kit);
        // Counted before the slot is copied, so a kit that cannot be drawn still blocks the
        // grade-up.
        if (have < need) isGradeUpPossible = false;
        engine::GameObject* slot = PanelParts::AddCopy(slotTemplate, grid, 1.0f);
        if (!slot) continue;
        const ItemManager::Item kitItem(kit, 1);
        DrawItem(slot, kitItem);
        PublicFunction::IconSetting_Upgrade(nullptr, slot);
        auto* condition = slot->GetComponent<LobbyScene_GradeUpCondiSlotContent>();
        if (!condition) condition = slot->AddComponent<LobbyScene_GradeUpCondiSlotContent>();
        condition->Init(kit, have, need, found.atLast);
    }
    PanelParts::Reposition(grid);
    if (!found.atLast)
        Text(owner, "GradeUp/percent", Txt("UPGRADE_SUCCESS_PER", "[FFAA00]" + std::to_string(found.row->m_iUpgradePer) + "[-]"));
}

// Safe to repeat: it rebuilds the view from the held items and does not touch the inventory. It
// does overwrite m_iPrevLevel and m_iPrevGrade, so calling it after RefreshTarget but before
// DrawResult would make the result compare the new level with itself.
void LobbyScene_WorkshopPanel::UpdatePage() {
    engine::GameObject* owner = Owner();
    for (const std::string_view part : {kSmith, kSkip, kSuccess}) Show(owner, part, false);
    Text(owner, "TargetItem/UpgradeValue", "");
    for (int slot = 1; slot <= MATERIAL_SLOT; ++slot) {
        engine::GameObject* part = Part(owner, SlotName(slot));
        const ItemPtr& material = m_pMaterials[slot - 1];
        if (material)
            DrawItem(part, *material);
        else
            DrawEmptySlot(part, "workshop_profilebox_plus");
        Show(part, "CloseBtn", material != nullptr);
    }
    const auto showMode = [&] {
        Show(owner, "LvUp", m_isLvUpMode);
        Show(owner, "GradeUp", !m_isLvUpMode);
    };
    // Runs here with the mode of the last draw, for the path that returns early without a target,
    // and again once the mode is worked out from the target's level.
    showMode();
    Show(owner, "TargetItem/State", m_pTargetEquip == nullptr);
    Text(owner, "TargetItem/Title", Txt("EQUIP_UPGRADE"));
    Color(owner, "TargetItem/Title", SubUtill::GetColor(ColorPreset::White));
    Show(owner, "TargetItem/SlotBtn/Back", m_pTargetEquip != nullptr);
    static constexpr std::string_view kPreviewParts[] = {"NextIcon1", "NextIcon2", "UpIcon", "itemNextLevel", "itemNextSkill"};
    const auto showPreview = [&](bool shown) {
        for (const std::string_view part : kPreviewParts) Show(owner, "TargetItem/" + std::string(part), shown);
    };
    if (!m_pTargetEquip || !m_pTargetEquip->tableData) {
        DrawEmptySlot(Part(owner, "TargetItem/SlotBtn"), "workshop_profilebox_plus_line");
        Text(owner, "TargetItem/Level", "Lv.0");
        Color(owner, "TargetItem/Level", kWhite);
        Slider(owner, "TargetItem/ProgressBar", 0);
        Slider(owner, "TargetItem/ProgressBar/Expect", 0);
        Text(owner, "TargetItem/ProgressBar/Percent", "0%");
        showPreview(false);
        for (const std::string_view part : {"itemName", "itemLevel", "itemSkill"}) Show(owner, "TargetItem/" + std::string(part), false);
        Show(owner, "ButtonConfirm", false);
        return;
    }
    const ItemManager::Item& target = *m_pTargetEquip;
    const ItemManager::ItemData& row = *target.tableData;
    const ItemManager& items = ItemManager::GetInst();
    const std::int32_t level = target.GetLevel();
    m_isLvUpMode = IsLvUpModeAt(level);
    DrawItem(Part(owner, "TargetItem/SlotBtn"), target);
    showMode();
    if (!m_isLvUpMode) {
        Text(owner, "TargetItem/Title", Txt("EQUIP_GRADE_UPGRADE"));
        Color(owner, "TargetItem/Title", SubUtill::GetColor(ColorPreset::Green));
        DrawGradeUp(level);
    }
    // Kept for DrawResult, which shows them as the "before" side once m_pTargetEquip has been
    // replaced by the upgraded record.
    m_iPrevLevel = level;
    m_iPrevGrade = target.GetGrade();
    Text(owner, "TargetItem/Level", "Lv." + std::to_string(items.GetUILevel(level)));
    Slider(owner, "TargetItem/ProgressBar", target.GetNextLvUpRate());
    for (const std::string_view part : {"itemName", "itemLevel", "itemSkill"}) Show(owner, "TargetItem/" + std::string(part), true);
    Text(owner, "TargetItem/itemName", "[ " + Txt("ITEM_" + std::to_string(row.m_iId)) + " ]");
    if (m_isLvUpMode) {
        Text(owner, "TargetItem/itemLevel", "Level");
        Text(owner, "TargetItem/itemLevel/value", std::to_string(items.GetUILevel(level)));
    } else {
        Text(owner, "TargetItem/itemLevel", Txt("GRADE"));
        Text(owner, "TargetItem/itemLevel/value", GradeText(level));
    }
    const std::int64_t addExp = GetTotalMaterialAddExp();
    const Preview preview = PreviewOf(target, addExp);
    m_iNextLevel = preview.nextLevel;
    // A grade-up moves the target one level on, into the next tier, though no experience is added.
    // If the previewed level is 20 and all kits are held, the next stat is read at level 21; with
    // a kit short it stays at 20.
    const int bonus = !m_isLvUpMode && isGradeUpPossible ? 1 : 0;
    const Stat now = StatOf(row, level);
    const Stat next = StatOf(row, preview.nextLevel + bonus);
    Text(owner, "TargetItem/itemSkill", now.name);
    Text(owner, "TargetItem/itemSkill/value", std::to_string(now.value));

    // In level-up mode at least one point of experience has to be placed. While this is false
    // m_iUpgradePrice keeps its old value, which is why the confirm button is hidden along with
    // it.
    const bool priced = m_isLvUpMode ? addExp >= 1 : isGradeUpPossible;
    if (priced) {
        m_iUpgradePrice = m_isLvUpMode ? GetTotalGoldPrice() : iGradeUpPrice;
        Text(owner, "ButtonConfirm/Label", std::to_string(m_iUpgradePrice));
    }
    Show(owner, "ButtonConfirm", priced);

    // Separate from priced, because materials may add experience without reaching a new level. The
    // button then shows with its price while the next-level parts stay hidden.
    const bool changes = m_isLvUpMode ? preview.nextLevel != level : isGradeUpPossible;
    showPreview(changes);
    if (changes) {
        Color(owner, "TargetItem/Level", kRed);
        Text(owner, "TargetItem/Level", "Lv." + std::to_string(items.GetUILevel(preview.nextLevel)));
        // The fill set earlier belongs to the old level. It is emptied once the preview reaches
        // another one, so that just the expected fill, drawn by DrawGauge below, remains.
        Slider(owner, "TargetItem/ProgressBar", 0);
        Text(owner, "TargetItem/itemNextLevel",
             m_isLvUpMode ? std::to_string(items.GetUILevel(preview.nextLevel)) : "+" + std::to_string(target.GetGrade() + 1));
        Text(owner, "TargetItem/itemNextSkill", std::to_string(next.value));
    } else {
        Color(owner, "TargetItem/Level", kWhite);
    }
    DrawGauge(Part(owner, "TargetItem"), preview.gauge, preview.gauge);
    Text(owner, "TargetItem/UpgradeValue", "");
}

// ---- Result and smith ----

bool LobbyScene_WorkshopPanel::IsResultShown() const { return sheetwidgets::IsShown(Owner(), kResult); }

void LobbyScene_WorkshopPanel::ShowMainView(bool shown) {
    for (const std::string_view part : kMainParts) Show(Owner(), part, shown);
}

// Looks up the exact level instead of using GradeUpRowOf, so the kits of a lower level's row are
// not taken. It has to run while the held target still carries its old level: for a grade-up from
// 20 to 21, a call after RefreshTarget would look for the row of 21.
void LobbyScene_WorkshopPanel::RemoveAllMaterialsForGradeUp() {
    if (!m_pTargetEquip || !m_pTargetEquip->tableData) return;
    const auto* row = ItemManager::GetInst().GetItemGradeMaterial(m_pTargetEquip->tableData->m_iGradesMaterialId, m_pTargetEquip->GetLevel());
    if (!row) return engine::Log::Warning("the workshop's grade-up target has no kit row at its level");
    for (int i = 0; i < row->m_aNeedKitCount.Rows(); ++i)
        InventoryManager::GetInst().MinusItem(row->m_aNeedKitCount.At(i, 0), row->m_aNeedKitCount.At(i, 1));
}

void LobbyScene_WorkshopPanel::ShowGradeUpEffect() { StartTask(WaitSmithEffect()); }

// The steps add up to 0.7 + 2.0 + 0.3 = 3 seconds: the sound plays at 0.7, the item leaves the
// anvil at 2.7, and the result follows at 3. The item drawn is the target as held before
// RefreshTarget, which runs with the result.
engine::Task LobbyScene_WorkshopPanel::WaitSmithEffect() {
    engine::GameObject* owner = Owner();
    isUpgradeEffecting = true;
    ShowMainView(false);
    Show(owner, kSmith, true);
    Show(owner, kSkip, true);
    engine::GameObject* anvil = Part(owner, std::string(kSmith) + "/SlotBtn");
    if (anvil) anvil->SetActive(true);
    if (m_pTargetEquip) DrawItem(anvil, *m_pTargetEquip);
    if (auto* smith = PartOf<engine::Skeleton>(owner, kSmith)) smith->SetAnimation(0, "temper", false);
    co_await engine::Wait::Seconds(kSmithSteps[0]);
    PlaySound("snd_itemUpgrade");
    co_await engine::Wait::Seconds(kSmithSteps[1]);
    if (anvil) anvil->SetActive(false);
    co_await engine::Wait::Seconds(kSmithSteps[2]);
    // Cleared before the result is shown, so that BackKey and ClosePanel then act on the result
    // view instead of trying to skip a smith that is done.
    isUpgradeEffecting = false;
    Show(owner, kSmith, false);
    Show(owner, kSkip, false);
    ShowUpgradeResultUI();
}

void LobbyScene_WorkshopPanel::OnClick_Skip() {
    if (!isUpgradeEffecting) return;
    // Stops every task on the panel's object. If the smith's task went on, it would show the
    // result a second time, and RefreshTarget would take another unit of an inventory target.
    engine::Tasks::StopAll(Owner());
    isUpgradeEffecting = false;
    Show(Owner(), kSmith, false);
    Show(Owner(), kSkip, false);
    ShowUpgradeResultUI();
}

// Unlike ClosePanel, a press during the smith stops at the result view, so the player sees it
// before a further press closes it.
void LobbyScene_WorkshopPanel::BackKey() {
    if (isUpgradeEffecting) return OnClick_Skip();
    ClosePanel();
}

// The target as it is after the answer: the citizen's worn piece of its type, or the inventory's
// new stack (one unit held again by the workshop); a failed grade-up keeps an inventory target.
void LobbyScene_WorkshopPanel::RefreshTarget() {
    if (!m_pTargetEquip || !m_pTargetEquip->tableData) return;
    const std::int32_t type = m_pTargetEquip->tableData->m_iType;
    if (!m_isInvenTEquip) {
        const auto citizen = CharacterManager::FindCharacter(PlayerManager::GetInst().m_lCharacterList, m_iEquipedCharSrl);
        // If the citizen or the worn piece cannot be found, the old record stays as the target and
        // the result is drawn from it.
        if (const auto worn = citizen ? citizen->GetEquipItem(type) : nullptr) m_pTargetEquip = worn;
        return;
    }
    // The held unit is still the right one after a failed grade-up. Taking another here would
    // remove two units for one target.
    if (!m_isLvUpMode && !m_isGradeUpSuccess) return;
    InventoryManager& inventory = InventoryManager::GetInst();
    const auto stack = inventory.GetItem(inventory.m_iLastUpgradedItemId);
    if (!stack) {
        // Nothing to hold: the server's item is not in the inventory; the panel starts empty.
        engine::Log::Warning("the workshop's upgraded item " + std::to_string(inventory.m_iLastUpgradedItemId) + " is not in the inventory");
        m_pTargetEquip.reset();
        m_isInvenTEquip = false;
        return;
    }
    m_pTargetEquip = stack;
    // The unit held before went into the upgrade and is not given back. One unit of the new stack
    // takes its place, so that a later GiveBack adds back exactly what was taken.
    inventory.MinusItem(stack->m_iSrl, 1);
}

// Needs the answer's data in place first: m_isGradeUpSuccess for a grade-up, and the changed
// inventory or citizen for RefreshTarget. If the target is lost there, it goes straight to the
// main view with an empty target.
void LobbyScene_WorkshopPanel::ShowUpgradeResultUI() {
    RefreshTarget();
    if (!m_pTargetEquip || !m_pTargetEquip->tableData) return CloseResultUI();
    ShowMainView(false);
    Show(Owner(), kResult, true);
    DrawResult();
}

void LobbyScene_WorkshopPanel::DrawResult() {
    const engine::GameObject* view = Part(Owner(), std::string(kResult) + "/TargetItem");
    const ItemManager::Item& target = *m_pTargetEquip;
    const ItemManager::ItemData& row = *target.tableData;
    const ItemManager& items = ItemManager::GetInst();
    engine::GameObject* slot = Part(view, "SlotBtn");
    DrawItem(slot, target);
    for (const std::string_view effect : kEffects)
        while (engine::GameObject* old = Part(slot, std::string(effect) + "(Clone)")) engine::GameObject::DestroyImmediate(old);
    // A level-up counts as a success whatever m_isGradeUpSuccess still holds from an earlier
    // grade-up.
    const bool success = m_isLvUpMode || m_isGradeUpSuccess;
    PlaySound(success ? "snd_itemUpgrade_up" : "snd_itemUpgrade_fail");
    if (!m_isLvUpMode) Text(view, "MainTitle", Txt(success ? "GRADE_UP_SUCCESS" : "GRADE_UP_FAIL"));
    if (const auto effect = slot ? ResourcesManager::GetInst().GetEffectResources(success ? kEffects[0] : kEffects[1]) : nullptr) {
        engine::GameObject* copy = engine::GameObject::Instantiate(effect->Root(), slot);
        engine::Transform::Of(copy)->SetLocalPosition({0, 0, 0});
        engine::Transform::Of(copy)->SetLocalScale({1, 1, 1});
    }
    Show(Owner(), kSuccess, !m_isLvUpMode && m_isGradeUpSuccess);

    Text(view, "Level", "Lv." + std::to_string(items.GetUILevel(m_iPrevLevel)));
    // With no added experience this gives the upgraded target's own progress, or 1 when it now
    // stands at a tier's top.
    const Preview now = PreviewOf(target, 0);
    Slider(view, "ProgressBar", now.gauge);
    for (const std::string_view part : {"itemName", "itemLevel", "itemSkill"}) Show(view, part, true);
    Text(view, "itemName", "[ " + Txt("ITEM_" + std::to_string(row.m_iId)) + " ]");
    if (m_isLvUpMode) {
        Text(view, "itemLevel", "Level");
        Text(view, "itemLevel/value", std::to_string(items.GetUILevel(m_iPrevLevel)));
    } else {
        Text(view, "itemLevel", Txt("GRADE"));
        Text(view, "itemLevel/value", "+" + std::to_string(m_iPrevGrade));
    }
    const std::int32_t level = target.GetLevel();
    const Stat before = StatOf(row, m_iPrevLevel), after = StatOf(row, level);
    Text(view, "itemSkill", before.name);
    Text(view, "itemSkill/value", std::to_string(before.value));
    static constexpr std::string_view kNextParts[] = {"NextIcon1", "NextIcon2", "itemNextLevel", "itemNextSkill"};
    // Decided by the level alone. A level-up that gained just experience gets its own title and no
    // "next" values; a failed grade-up at the same level also hides them, under the title already
    // set above.
    const bool changed = level != m_iPrevLevel;
    for (const std::string_view part : kNextParts) Show(view, part, changed);
    Show(view, "UpIcon", changed && success);
    if (!changed) {
        if (m_isLvUpMode) Text(view, "MainTitle", Txt("LV_EXP_SUCCESS"));
        Color(view, "Level", kWhite);
    } else {
        if (m_isLvUpMode) Text(view, "MainTitle", Txt("LV_UP_SUCCESS"));
        Color(view, "Level", kRed);
        Text(view, "Level", "Lv." + std::to_string(items.GetUILevel(level)));
        Text(view, "itemNextLevel", m_isLvUpMode ? std::to_string(items.GetUILevel(level)) : "+" + std::to_string(target.GetGrade()));
        Text(view, "itemNextSkill", std::to_string(after.value));
    }
    // The expected fill is 0 because nothing is being previewed, which leaves the bar's own fill
    // visible. At a tier's top DrawGauge ignores that 0 and draws the full green bar.
    DrawGauge(view, now.gauge, 0);
}

// The materials are dropped without GiveBack because the upgrade used them up; giving them back
// would add spent items to the inventory. The target stays held, so the player can go on with it.
void LobbyScene_WorkshopPanel::CloseResultUI() {
    ShowMainView(true);
    // ShowMainView has just switched on both "LvUp" and "GradeUp". UpdatePage settles which one
    // stays, from the mode of the upgraded target.
    Show(Owner(), "GradeUp", false);
    Show(Owner(), kResult, false);
    for (int i = 0; i < MATERIAL_SLOT; ++i) {
        m_pMaterials[i].reset();
        m_isInvenMat[i] = false;
    }
    UpdatePage();
}
