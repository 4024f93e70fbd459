/*
 * Shows the citizen of a stored clear record on a card, or an empty card when no record is held.
 * Show reads the record from InfinityShelterManager, FillCharacter writes it into the named
 * children, and SheetOf works out the numbers without touching the interface. The card's height is
 * set last, since it depends on which equipment rows and skill box the filling left active. Awake
 * has to have found the children before Show can write to them. A search for another record only
 * sends a request; the card itself changes at the next Show.
 */
#include "battle/InfinityClearUserPanel.h"

#include "battle/LobbyBattleRequests.h"
#include "battle/SkillInfoUI.h"
#include "citizens/SheetWidgets.h"
#include "data/GlobalManager.h"
#include "data/LanguageManager.h"
#include "engine/core/Log.h"
#include "engine/ui/UiGrid.h"
#include "engine/ui/UiTemplates.h"
#include "explore/PlayScene_ItemContent.h"
#include "model/CharacterManager.h"
#include "model/ItemManager.h"
#include "model/PublicFunction.h"
#include "model/RewardManager.h"

using namespace sheetwidgets;
using Record = InfinityShelterManager::ClearCharacterData;

namespace {

// Both lists and the totals in SheetOf share one order: constitution, dexterity, strength, luck.
// Changing the order in one place would put a value against the wrong maximum or in the wrong row.
constexpr const char* kMaxNames[] = {"ABILITY_CON_MAX", "ABILITY_DEX_MAX", "ABILITY_STR_MAX", "ABILITY_LUCK_MAX"};
constexpr const char* kAbilityRows[] = {"Con", "Dex", "Str", "Luck"};

// Shares its name with the sheetwidgets function that writes a label, so calls to that one are
// qualified in this file.
std::string Text(std::string_view key, std::string_view arg = {}) { return LanguageManager::GetInst().GetText(key, arg); }

// Values other than 2 and 3 fall back to the plain box, so an unknown rarity still gets a picture.
std::string ProfileBox(std::int32_t rareType) {
    if (rareType == 3) return "lobby_content_profilebox_uniq";
    if (rareType == 2) return "lobby_content_profilebox_rare";
    return "lobby_content_profilebox";
}

// Sums the bonuses of mask and suit. A serial of 0 means an empty slot and is not looked up; with
// both empty the result is a default stat. The bot's serial is not part of the sum.
ItemManager::ItemStat EquipStat(const Record& r) {
    const ItemManager& items = ItemManager::GetInst();
    ItemManager::ItemStat stat;
    if (r.itemMaskId != 0) stat = stat + items.GetMaskStat(r.itemMaskId);
    if (r.itemSuitId != 0) stat = stat + items.GetSuitStat(r.itemSuitId);
    return stat;
}

}  // namespace

// Ties the component to the layout's name, so that an object built from the template gets its
// behaviour without the caller adding it.
void InfinityClearUserPanel::RegisterLayout() {
    engine::UiTemplates::Register("InfinityClearUserPanel", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<InfinityClearUserPanel>();
    });
}

// The base heights count all three equipment rows, and each row not shown takes 175 off. With a
// skill and two rows it is 1120 - 175 = 945; without a skill and without equipment it is 945 - 525
// = 420.
float InfinityClearUserPanel::HeightOf(bool skillShown, int equipRowsShown) {
    return (skillShown ? kSkillHeight : kPlainHeight) - kEquipRowHeight * static_cast<float>(MAX_EQUIP - equipRowsShown);
}

// Works from the record and the constant tables alone, so it can be called without a card.
InfinityClearUserPanel::Sheet InfinityClearUserPanel::SheetOf(const Record& r) {
    const GlobalManager& constants = GlobalManager::GetInst();
    const CharacterManager& characters = CharacterManager::GetInst();
    const ItemManager::ItemStat bonus = EquipStat(r);
    const std::int32_t totals[] = {r.con + bonus.con, r.dex + bonus.dex, r.str + bonus.str, r.luck + bonus.luck};
    Sheet sheet;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string max = constants.GetConstValue(kMaxNames[i]);
        const std::int32_t maxValue = constants.GetConstValue_Int(kMaxNames[i]);
        sheet.abilities[i] = std::to_string(totals[i]) + " / " + max;
        // A maximum of zero or less leaves the bar empty instead of dividing by it. A total of 30
        // against a maximum of 40 fills it to 0.75.
        sheet.abilityFill[i] = maxValue > 0 ? static_cast<float>(totals[i]) / static_cast<float>(maxValue) : 0;
    }
    const std::int32_t level = characters.GetCitizenLevelByExp(r.exp);
    const CharacterManager::CitizenLevelData* row = characters.GetCitizenLevelData(level);
    const CharacterManager::CitizenLevelData* previous = characters.GetCitizenLevelData(level - 1);
    // m_iNextExp of the level below is where the current level begins; without such a row it
    // begins at 0. With bounds 400 and 600, a record of 450 experience fills (450 - 400) / (600 -
    // 400) = 0.25. A missing row for the level makes both bounds equal, and the bar is then shown
    // full.
    const std::int32_t from = previous ? previous->m_iNextExp : 0;
    const std::int32_t to = row ? row->m_iNextExp : from;
    sheet.expFill = to > from ? static_cast<float>(r.exp - from) / static_cast<float>(to - from) : 1;
    sheet.level = characters.IsMaxLevel(r.exp) ? std::string("MAX") : "Lv." + std::to_string(level);
    // Looked up with the total that includes equipment, so a mask or suit that raises constitution
    // also raises HP.
    const CharacterManager::AbilityConData* con = characters.GetConData(totals[0]);
    sheet.hp = constants.GetConstValue_Int("DEFAULT_MAX_HP") + (row ? row->m_iPlusHp : 0) + (con ? con->m_iPlusHp : 0);
    // RP has no constitution part; the equipment's own RP bonus is added instead.
    sheet.rp = constants.GetConstValue_Int("DEFAULT_MAX_RP") + (row ? row->m_iPlusRp : 0) + bonus.rp;
    return sheet;
}

void InfinityClearUserPanel::Awake() {
    engine::GameObject* card = Owner();
    sp_BG = Part(card, "BackGround");
    charInfoObj = Part(card, "BackGround/CharacterInfo");
    gr_Grid = Part(charInfoObj.Get(), "SkillnEquipGrid");
    if (engine::GameObject* skill = Part(gr_Grid.Get(), "SkillBack")) skill->AddComponent<SkillInfoUI>();
    // The row template has to be loaded before the loop makes copies of it. A failure is logged
    // and the rest of the card is still set up.
    if (!engine::UiTemplates::Load(PlayScene_ItemContent::kTemplate)) engine::Log::Warning("the clear-record card's item row did not load");
    for (int i = 0; i < MAX_EQUIP; ++i) {
        // A missing holder leaves an empty reference, which the filling and the counting of rows
        // both skip.
        equipItems[static_cast<std::size_t>(i)] = Part(gr_Grid.Get(), "EquipItem_" + std::to_string(i));
        if (engine::GameObject* holder = equipItems[static_cast<std::size_t>(i)].Get())
            engine::UiTemplates::Instantiate(PlayScene_ItemContent::kTemplate, holder);
    }
    OnClick(card, "BackGround/CloseBtn", [this] { OnClick_Close(); });
    OnClick(card, "BackGround/ConfirmBtn", [this] { OnClick_Close(); });
    OnClick(card, "BackGround/SearchBtn", [this] { OnClick_SearchUser(); });
}

// The object that is switched on and off: the card's parent, or the card itself when it has none.
engine::GameObject* InfinityClearUserPanel::Holder() const {
    engine::GameObject* owner = Owner();
    return owner->Parent() ? owner->Parent() : owner;
}

// Both checks are needed: the holder's own switch, and the card being active through all of its
// parents, as a closed lobby panel above hides it too.
bool InfinityClearUserPanel::IsShown() const { return Holder()->ActiveSelf() && Owner()->ActiveInHierarchy(); }

// Gives 0 when the background or its sprite was not found.
float InfinityClearUserPanel::Height() const {
    const auto* sprite = sp_BG.Get() ? sp_BG->GetComponent<engine::UiSprite>() : nullptr;
    return sprite ? sprite->Height() : 0;
}

void InfinityClearUserPanel::SetHeight(float height) {
    engine::GameObject* bg = sp_BG.Get();
    auto* sprite = bg ? bg->GetComponent<engine::UiSprite>() : nullptr;
    if (!sprite) return;
    sprite->SetSize({sprite->Width(), height});
    // The buttons stay at the bottom edge of the background.
    for (const char* button : {"SearchBtn", "ConfirmBtn"}) Place(bg, button, 0, -height + 70);
}

void InfinityClearUserPanel::Show() {
    Holder()->SetActive(true);
    // Hide switches the holder alone, but the card may have been inactive itself, so both are
    // turned on.
    Owner()->SetActive(true);
    engine::GameObject* bg = sp_BG.Get();
    // The shared pointer is copied, which keeps this record alive until the card is filled even if
    // the manager takes another.
    const std::shared_ptr<Record> record = InfinityShelterManager::Instance()->clearCharacterData;
    if (!record) {
        sheetwidgets::Text(bg, "Title", Text("INFINITY_CLEARUSER_FAIL"));
        SetHeight(kEmptyHeight);
        // The qualification is required: a bare Show would find the member function of this class.
        // The two branches set the same four children to opposite values, so a card used before
        // shows nothing from its last state.
        sheetwidgets::Show(bg, "SearchNone", true);
        sheetwidgets::Show(bg, "ConfirmBtn", true);
        sheetwidgets::Show(bg, "CharacterInfo", false);
        sheetwidgets::Show(bg, "SearchBtn", false);
        return;
    }
    // The last three digits of the map id are the floor, so an id ending in 012 is written as
    // floor 12.
    sheetwidgets::Text(bg, "Title", Text("INFINITY_CLEARUSER", std::to_string(record->mapID % 1000)));
    sheetwidgets::Show(bg, "SearchNone", false);
    sheetwidgets::Show(bg, "ConfirmBtn", false);
    sheetwidgets::Show(bg, "CharacterInfo", true);
    sheetwidgets::Show(bg, "SearchBtn", true);
    FillCharacter(*record);
    int equipShown = 0;
    // Counted after FillCharacter, which decides which rows are active. ActiveSelf reads the row's
    // own switch, so a hidden parent does not change the count.
    for (const auto& row : equipItems) equipShown += row.Get() && row->ActiveSelf();
    SetHeight(HeightOf(sheetwidgets::IsShown(gr_Grid.Get(), "SkillBack"), equipShown));
}

void InfinityClearUserPanel::Hide() { Holder()->SetActive(false); }

// Writes every part anew, including those to be hidden, because the same card is reused for one
// record after another.
void InfinityClearUserPanel::FillCharacter(const Record& r) {
    engine::GameObject* info = charInfoObj.Get();
    if (!info) return;
    const CharacterManager& characters = CharacterManager::GetInst();
    // Null both for a citizen without a named id and for an id without data; either way the plain
    // name is written and the skill box hidden.
    const auto named = r.citizenNamedId != 0 ? characters.GetCitizenNamedData(r.citizenNamedId) : nullptr;
    engine::GameObject* skill = Part(gr_Grid.Get(), "SkillBack");
    if (named) {
        sheetwidgets::Text(info, "Name", r.characterName + " (" + named->m_strName + ")");
        if (skill) {
            skill->SetActive(true);
            if (auto* ui = skill->GetComponent<SkillInfoUI>()) ui->Init(named->m_aBuffIds);
        }
    } else {
        sheetwidgets::Text(info, "Name", r.characterName);
        if (skill) skill->SetActive(false);
    }
    sheetwidgets::Text(info, "UserName", Text("USER_NAME") + " : " + r.userName);
    Sprite(info, "CitizenImg", ProfileBox(r.rareType));
    const CharacterManager::FaceData* face = characters.GetFaceData(r.faceId);
    Sprite(info, "CitizenImg/Face", "thumbnail_" + (face ? face->m_strCitizenResName : std::string()) + "_happy");
    Sprite(info, "CitizenImg/Body", PublicFunction::GetCharacterSkinName(r.skinColorId, r.sexType, 2));
    // Hidden first and shown again just for a nonzero hair id, so a bald citizen does not keep the
    // hair of the record before.
    sheetwidgets::Show(info, "CitizenImg/Hair", false);
    if (r.hairId != 0) {
        const CharacterManager::HairData* hair = characters.GetHairData(r.hairId);
        sheetwidgets::Show(info, "CitizenImg/Hair", true);
        Sprite(info, "CitizenImg/Hair", "thumbnail_hair_" + (hair ? hair->m_strCitizenResName : std::string()));
    }
    // The order mask, suit, bot decides which of "EquipItem_0" to "EquipItem_2" shows which item.
    // There must be as many serials as MAX_EQUIP, since the loop below uses one index for both.
    const std::int64_t serials[] = {r.itemMaskId, r.itemSuitId, r.itemBotId};
    ItemManager::ItemList worn;
    for (const std::int64_t srl : serials) worn.push_back(std::make_shared<ItemManager::Item>(srl, 1));
    PublicFunction::SetEquipItemSprite(worn, PartOf<engine::UiSprite>(info, "CitizenImg/Mask"),
                                       PartOf<engine::UiSprite>(info, "CitizenImg/Suit"), r.sexType == 2 ? "_w" : "", false);
    for (std::size_t i = 0; i < equipItems.size(); ++i) {
        engine::GameObject* holder = equipItems[i].Get();
        if (!holder) continue;
        // An empty slot hides its row, which Show then leaves out of the height.
        holder->SetActive(serials[i] != 0);
        if (serials[i] == 0) continue;
        if (auto* row = holder->GetComponentInChildren<PlayScene_ItemContent>(true))
            row->InitReward(static_cast<std::int32_t>(RewardManager::Type::Item), serials[i], 0);
    }
    Sprite(info, "CitizenImg/Job", "lobby_icon_" + std::to_string(r.jobId));
    // Runs after the sprites are chosen, so that the size is taken from the new picture and not
    // from the one before.
    for (const char* part : {"CitizenImg/Body", "CitizenImg/Hair", "CitizenImg/Suit", "CitizenImg/Mask"})
        if (auto* sprite = PartOf<engine::UiSprite>(info, part)) sprite->MakePixelPerfect();

    const Sheet sheet = SheetOf(r);
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string row = std::string("AbilityGrid/") + kAbilityRows[i];
        sheetwidgets::Text(info, row + "/Stat", sheet.abilities[i]);
        Slider(info, row + "/Slider", sheet.abilityFill[i]);
    }
    sheetwidgets::Text(info, "Level", sheet.level);
    Slider(info, "Exp/Slider", sheet.expFill);
    // The record is shown at full health, so the same number stands on both sides and the bars are
    // set to 1.
    sheetwidgets::Text(info, "Hp/Label", std::to_string(sheet.hp) + " / " + std::to_string(sheet.hp));
    sheetwidgets::Text(info, "Rp/Label", std::to_string(sheet.rp) + " / " + std::to_string(sheet.rp));
    Slider(info, "Hp/Slider", 1);
    Slider(info, "Rp/Slider", 1);
    // Comes last, as the skill box and equipment rows switched above change what the grid has to
    // arrange.
    if (auto* grid = gr_Grid.Get() ? gr_Grid->GetComponent<engine::UiGrid>() : nullptr) grid->Reposition();
}

// Needs a held record, because its map id names the floor to search on. The list of those already
// shown goes along with the request.
void InfinityClearUserPanel::OnClick_SearchUser() {
    const InfinityShelterManager& tower = *InfinityShelterManager::Instance();
    if (!tower.clearCharacterData) return;
    LobbyBattleRequests::GetInfinityShelterClearCharacterInfo(tower.clearCharacterData->mapID, tower.shownCharacterList, 1);
}
