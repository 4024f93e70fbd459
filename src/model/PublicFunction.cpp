/*
 * Turns rewards (type, refId, amount), items and citizens into what the screens show: sprite
 * names, atlases, texts and marks on widgets. It also adds to and takes from item stacks and finds
 * where an item can be won. No state is kept here; rows come from the managers, and results go to
 * the caller or into the widgets passed in. IconSetting takes its sprite from GetIconName and its
 * frame from GetGradeBG, and GetItemDesc builds a package text from GetRewardName. Null widgets
 * are skipped, and a row that is not found gives an empty or fallback text.
 */
#include "model/PublicFunction.h"

#include <algorithm>
#include <limits>

#include "data/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "model/MapManager.h"
#include "model/MonsterManager.h"
#include "model/RewardManager.h"
#include "model/StageManager.h"
#include "platform/Invariant.h"

namespace {

using Type = RewardManager::Type;

// Values of m_iType in the item table. They are a different numbering from RewardManager::Type,
// where all of these kinds share the one type Item.
constexpr std::int32_t kTypeMaterial = 1;
constexpr std::int32_t kTypeSuit = 2;
constexpr std::int32_t kTypeMask = 3;
constexpr std::int32_t kTypeBot = 4;
constexpr std::int32_t kTypeRecipe = 5;
constexpr std::int32_t kTypeBox = 6;

std::string Text(std::string_view key) { return LanguageManager::GetInst().GetText(key); }

// A row of the grid starts with the value.
bool FirstColumnHas(const IntGrid& grid, std::int32_t value) {
    // row[0] below needs at least one column.
    if (grid.Columns() == 0) return false;
    for (const auto row : grid)
        if (row[0] == value) return true;
    return false;
}

bool Contains(const std::vector<std::int32_t>& list, std::int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// A missing widget or child is ignored, so a layout without that icon can use the same calls.
void ShowChild(engine::GameObject* widget, std::string_view name, bool show) {
    if (!widget) return;
    if (engine::GameObject* child = widget->FindChild(name)) child->SetActive(show);
}

// Null when any link is missing (widget, child or label), so callers test the result once.
engine::UiLabel* ChildLabel(engine::GameObject* widget, std::string_view name) {
    engine::GameObject* child = widget ? widget->FindChild(name) : nullptr;
    return child ? child->GetComponent<engine::UiLabel>() : nullptr;
}

// A count changed by an amount, held within 32 bits.
std::int32_t Offset(std::int32_t count, std::int64_t change) {
    // The sum is made in 64 bits and then clamped: 2147483000 plus 1000 stays at 2147483647
    // instead of overflowing.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(count + change, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

// ---- Serials and stacks ----

std::int32_t PublicFunction::GetItemId(std::int64_t srlOrId) {
    // Values below the base, negatives included, are ids already and pass unchanged. Above it the
    // remainder is the id: if the base were 1000, 5007 would give 7 and 42 would stay 42.
    return static_cast<std::int32_t>(srlOrId < ItemManager::kSerialIdBase ? srlOrId : srlOrId % ItemManager::kSerialIdBase);
}

// Stacks are matched by the full serial, not by item id, so two items of one id with different
// serials stay apart. A negative count lowers the stack but never removes it; only RemoveItem
// erases.
void PublicFunction::AddItem(ItemManager::ItemList& list, std::int64_t srl, std::int32_t count) {
    for (const auto& stack : list) {
        if (stack->m_iSrl == srl) {
            stack->m_iCount = Offset(stack->m_iCount, count);
            return;
        }
    }
    list.push_back(std::make_shared<ItemManager::Item>(srl, count));
}

// May erase an element, so it must not be called while looping over the same list. The count is
// widened before it is negated, since the smallest 32-bit value has no positive counterpart in 32
// bits.
void PublicFunction::RemoveItem(ItemManager::ItemList& list, std::int64_t srl, std::int32_t count) {
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& stack) { return stack->m_iSrl == srl; });
    if (it == list.end()) return;
    (*it)->m_iCount = Offset((*it)->m_iCount, -static_cast<std::int64_t>(count));
    // Taking more than is held removes the stack: 3 less 5 is -2, so it goes. No debt is kept.
    if ((*it)->m_iCount <= 0) list.erase(it);
}

// ---- Rewards ----

std::string PublicFunction::GetIconName(std::int32_t type, std::int64_t refId) {
    // A type or refId without a picture gives an empty name.
    switch (static_cast<Type>(type)) {
        case Type::Gold: return "lobby_icon_gold";
        case Type::Ruby: return "lobby_icon_ruby";
        case Type::PrepareBuff:
            switch (refId) {
                case 1: return "lobby_start_item_radioactivity";
                case 2: return "lobby_start_item_concentration";
                case 3: return "lobby_start_item_psychokinesis";
                case 4: return "lobby_start_item_masterkey";
                default: return "";
            }
        case Type::Package: return "lobby_icon_packagebox";
        case Type::Gacha: return "lobby_icon_randombox";
        case Type::Item: {
            const auto row = ItemManager::GetInst().GetItemData(refId);
            if (!row) return "";
            // The prefix follows the same split as the atlas choice in IconSetting: "item_" for
            // materials and recipes, "inven_" for worn items. Change both together, or a name is
            // looked for in the wrong atlas.
            switch (row->m_iType) {
                case kTypeMaterial:
                case kTypeRecipe: return "item_" + row->m_strResName;
                case kTypeSuit: return "inven_" + row->m_strResName;
                case kTypeMask: return "inven_mask_" + row->m_strResName;
                case kTypeBot: return "inven_pet_" + row->m_strResName;
                case kTypeBox: return "lobby_icon_randombox";
                default: return "";
            }
        }
        case Type::MutationGacha: return "lobby_icon_list_mu";
        case Type::CitizenGacha:
        case Type::NamedCitizenGacha: return "lobby_icon_list_cha";
        case Type::Entity: return refId == 3 ? "lobby_icon_shield" : "lobby_icon_skip";
        case Type::Fuel: return "lobby_icon_fuel";
        default: return "";
    }
}

// Sets the general look first and then overrides it for items, so a widget that is used again does
// not keep the frame or count of its last reward.
void PublicFunction::IconSetting(std::int32_t type, std::int64_t refId, std::int32_t amount, engine::UiSprite* frame,
                                 engine::UiSprite* icon, engine::UiLabel* count, std::optional<std::string_view> itemAtlas,
                                 std::optional<std::string_view> inventoryAtlas, std::optional<std::string_view> lobbyAtlas) {
    // 0 clears the label; 5 shows "x5".
    if (count) count->SetText(amount == 0 ? std::string() : "x" + std::to_string(amount));
    if (frame) frame->SetSpriteName("lobby_content_profilebox_etc");
    // Without an icon nothing more is done, so the frame keeps the plain box even for an item.
    if (!icon) return;
    // The lobby atlas is the starting point only when all three are given; otherwise the icon
    // keeps its current one. Items need just the first two, below.
    if (itemAtlas && inventoryAtlas && lobbyAtlas) icon->SetAtlas(std::string(*lobbyAtlas));
    if (static_cast<Type>(type) == Type::Item) {
        if (const auto row = ItemManager::GetInst().GetItemData(refId)) {
            if (frame) frame->SetSpriteName(GetGradeBG(row->m_iGrade));
            if (itemAtlas && inventoryAtlas) {
                const bool small = row->m_iType == kTypeMaterial || row->m_iType == kTypeRecipe;
                icon->SetAtlas(std::string(small ? *itemAtlas : *inventoryAtlas));
            }
        }
    }
    icon->SetSpriteName(GetIconName(type, refId));
    // Kept last, after both the atlas and the sprite name have been chosen.
    icon->MakePixelPerfect();
}

std::string PublicFunction::GetRewardName(std::int32_t type, std::int64_t refId, std::int32_t amount) {
    if (type < 1 || type > 12) return "???";
    switch (static_cast<Type>(type)) {
        case Type::Gold: return Text("NORMAL_GOODS") + " x " + std::to_string(amount);
        case Type::Ruby: return Text("SPECIAL_GOODS") + " x " + std::to_string(amount);
        // The refId is part of the text key: 12 looks up "REWARD_GACHA_NAME_12". The amount is not
        // shown for gachas or items.
        case Type::Gacha: return Text("REWARD_GACHA_NAME_" + std::to_string(refId));
        case Type::Item: {
            const ItemManager& items = ItemManager::GetInst();
            const auto row = items.GetItemData(refId);
            // Without a row the id is worked out from the serial, so GetItemName is still asked
            // for a name.
            std::string name = items.GetItemName(row ? row->m_iId : GetItemId(refId));
            if (row && row->m_iType == kTypeBot) name += " " + Text("BOT");
            return name;
        }
        case Type::Fuel: return Text("FUEL") + " x " + std::to_string(amount);
        default: return "NONE";
    }
}

std::string PublicFunction::GetItemDesc(std::int32_t type, std::int64_t refId, std::int32_t amount) {
    if (static_cast<Type>(type) != Type::Package) return GetRewardName(type, refId, amount);
    const auto* rows = RewardManager::GetInst().GetRewardPackgeComponent(refId);
    std::string desc;
    if (!rows) return desc;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const RewardManager::RewardData& row = (*rows)[i];
        if (i > 0) desc += '\n';
        // The amount of a package row is kept as text; one that is no number counts as 0.
        const std::int32_t rowAmount = platform::Invariant::ParseInt32(row.m_strRef).value_or(0);
        // Calls GetRewardName and not itself, so a package inside a package is not opened and
        // there is no recursion.
        desc += GetRewardName(static_cast<std::int32_t>(row.m_eType), row.m_iRefId, rowAmount);
    }
    return desc;
}

// ---- Items ----

void PublicFunction::IconSetting_Upgrade(const ItemManager::Item* item, engine::GameObject* widget) {
    // Both labels are written at the end even when the texts are empty, which clears what an
    // earlier item left on the widget.
    engine::UiLabel* gradeLevel = ChildLabel(widget, "GradeLevel");
    engine::UiLabel* level = ChildLabel(widget, "Level");
    std::string gradeText;
    std::string levelText;
    if (item && item->tableData) {
        const std::int32_t type = item->tableData->m_iType;
        if (type == kTypeSuit || type == kTypeMask || type == kTypeBot) {
            gradeText = "+" + std::to_string(item->GetGrade());
            const std::int32_t shown = item->GetUILevel();
            // 9 shows "LV.9" and 10 shows "MAX".
            levelText = shown == 10 ? "MAX" : "LV." + std::to_string(shown);
        }
    }
    if (gradeLevel) gradeLevel->SetText(gradeText);
    if (level) level->SetText(levelText);
}

void PublicFunction::IconSetting_Upgrade(std::int64_t srl, engine::GameObject* widget) {
    // A temporary item that lives only for this call; its count of 1 is not displayed.
    const ItemManager::Item item(srl, 1);
    IconSetting_Upgrade(&item, widget);
}

void PublicFunction::IconLockSetting(const ItemManager::Item* item, engine::GameObject* widget) {
    ShowChild(widget, "LockIcon", item && ItemManager::GetInst().IsLockItem(item->m_iSrl));
}

void PublicFunction::IconLockSetting(std::int64_t srl, engine::GameObject* widget) {
    // -1 stands for no item: the icon is hidden without asking ItemManager.
    ShowChild(widget, "LockIcon", srl != -1 && ItemManager::GetInst().IsLockItem(srl));
}

std::string PublicFunction::GetGradeBG(std::int32_t grade) {
    switch (grade) {
        case 1: return "lobby_content_profilebox";
        case 2: return "lobby_content_profilebox_rare";
        case 3: return "lobby_content_profilebox_uniq";
        default: return "";
    }
}

std::string PublicFunction::GetGradeBG_Big(std::int32_t grade) {
    switch (grade) {
        case 1: return "lobby_content_box_small";
        case 2: return "lobby_content_box_small_rare";
        case 3: return "lobby_content_box_small_uniq";
        default: return "";
    }
}

// Works backwards from the item: the monsters that drop it, then the stages that hold it or such a
// monster, then the maps with those stages. The result holds theme ids, not map ids, in the order
// of the map table.
std::vector<std::int32_t> PublicFunction::FindAppearMap(std::int32_t itemId) {
    const MonsterManager& monsters = MonsterManager::GetInst();
    std::vector<std::int32_t> droppers;
    for (const auto& monster : monsters.m_lMonsterDataList) {
        // One matching drop row is enough; null entries in the drop list are skipped.
        const bool drops = std::any_of(monster.li_MonsterDrop.begin(), monster.li_MonsterDrop.end(), [&](const auto& drop) {
            return drop && FirstColumnHas(drop->m_aMonsterItemSetRate, itemId);
        });
        if (drops && !Contains(droppers, monster.m_iId)) droppers.push_back(monster.m_iId);
    }
    const auto setHoldsDropper = [&](std::int32_t setId) {
        const MonsterManager::MonsterSetData* set = monsters.GetMonsterSetData(setId);
        if (!set || set->m_aSet.Columns() == 0) return false;
        for (const auto row : set->m_aSet)
            if (Contains(droppers, row[0])) return true;
        return false;
    };
    // A stage counts when the item is in its own box or monster item sets, or when one of its
    // monster sets contains a dropper. The direct tests come first and spare the walk through the
    // sets. A set id of -1 is skipped.
    const auto stageHolds = [&](const StageManager::StageData& stage) {
        if (FirstColumnHas(stage.m_aBoxItemSetRate, itemId) || FirstColumnHas(stage.m_aMonsterItemSetRate, itemId)) return true;
        if (stage.m_aMonsterSetRate.Columns() == 0) return false;
        for (const auto row : stage.m_aMonsterSetRate)
            if (row[0] != -1 && setHoldsDropper(row[0])) return true;
        return false;
    };

    const MapManager& maps = MapManager::GetInst();
    std::vector<std::int32_t> themes;
    for (const auto& map : maps.m_lMapDataList) {
        if (map->m_iId == 100) continue;
        bool holds = std::any_of(map->m_aStageData.begin(), map->m_aStageData.end(), [&](std::int32_t stageId) {
            const StageManager::StageData* stage = StageManager::GetInst().GetStageById(stageId);
            return stage && stageHolds(*stage);
        });
        // Clear rewards and the boss count only for maps whose boss rate is not 0, and are looked
        // at only when no stage already holds the item.
        if (!holds && map->m_iBossRate != 0)
            holds = FirstColumnHas(map->m_aFirstClearItemSetRate, itemId) || FirstColumnHas(map->m_aSecondClearItemSetRate, itemId) ||
                    Contains(droppers, map->m_iBossId);
        if (!holds) continue;
        const auto row = maps.GetMapData(map->m_iId);
        // Several maps can share a theme: two maps of theme 3 add a single 3.
        if (row && !Contains(themes, row->m_iThemaId)) themes.push_back(row->m_iThemaId);
    }
    return themes;
}

// ---- Citizens ----

std::string PublicFunction::GetCharacterSkinName(std::int32_t skinColor, std::int32_t sex, std::int32_t mutant) {
    // The parts are added in a fixed order: mutant, colour, sex. Colour 4 with sex 2 gives
    // "thumbnail_mu_asian_w"; colour 1 with sex 1 and no mutation gives "thumbnail_caucasian". An
    // unknown colour adds no part.
    std::string name = "thumbnail";
    if (skinColor == 4 || mutant == 1) name += "_mu";
    switch (skinColor) {
        case 1: name += "_caucasian"; break;
        case 2: name += "_asian"; break;
        case 3: name += "_african"; break;
        case 4: name += "_asian"; break;
        default: break;
    }
    if (sex == 2) name += "_w";
    return name;
}

void PublicFunction::SetEquipItemSprite(const ItemManager::ItemList& equipItems, engine::UiSprite* mask, engine::UiSprite* suit,
                                        std::string_view sexSuffix, bool mutant) {
    const auto show = [](engine::UiSprite* sprite, bool on) {
        if (sprite) sprite->Owner()->SetActive(on);
    };
    // Both start hidden, so a citizen without a mask or suit does not show the one of the citizen
    // drawn before.
    show(mask, false);
    show(suit, false);
    for (const auto& item : equipItems) {
        // Skips empty slots (null or serial 0) and items without a table row. If two items of one
        // kind are worn, the later one decides the sprite.
        if (!item || item->m_iSrl == 0 || !item->tableData) continue;
        const std::string& res = item->tableData->m_strResName;
        if (item->tableData->m_iType == kTypeMask && mask) {
            show(mask, true);
            // Mask names depend on the mutation but not on the sex: a resource "a1" gives
            // "thumbnail_mu_mask_a1" for a mutant.
            mask->SetSpriteName((mutant ? "thumbnail_mu_mask_" : "thumbnail_mask_") + res);
        } else if (item->tableData->m_iType == kTypeSuit && suit) {
            show(suit, true);
            const ItemManager::ItemSuitData* row = ItemManager::GetInst().GetSuitItemDataByItemId(item->m_iSrl);
            // A suit without a row counts as not shared and gets the suffix. With resource "s1"
            // and suffix "_w" the name is "thumbnail_s1_w", or "thumbnail_s1" when shared.
            const bool shared = row && row->m_isSexSharing;
            suit->SetSpriteName("thumbnail_" + res + (shared ? std::string() : std::string(sexSuffix)));
        }
    }
}
