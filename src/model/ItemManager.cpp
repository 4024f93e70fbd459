/*
 * Turns an item's serial into its level, stats, texts and lock mark. The id picks the table rows
 * and the experience picks the level, which in turn picks the level bonus. Item looks its row up
 * once, when it is constructed, and passes that row to the ItemManager singleton in later calls,
 * so the tables must be filled before stacks are created. The experience, material and gold rules
 * share one curve and differ only in the weight they multiply it by. Apart from the recipes'
 * learned flag and the stored lock marks, nothing here changes state.
 */
#include "model/ItemManager.h"

#include <algorithm>
#include <charconv>

#include "data/FirstOf.h"
#include "data/GlobalManager.h"
#include "data/LanguageManager.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/ui/UiLabel.h"
#include "platform/JsonError.h"
#include "model/MissileManager.h"
#include "model/PlayerManager.h"
#include "model/PublicFunction.h"

namespace {

// S(L) = L x (rarity + grade level) + L x (L + 1) / 2.
std::int64_t CurveSum(std::int64_t level, std::int64_t grade, std::int64_t gradeLevel) {
    // The step from level L-1 to L is rarity + grade level + L, so each level costs one unit more
    // than the one before. With rarity 1 and grade level 0, levels 1, 2 and 3 give 2, 5 and 9;
    // level 0 gives 0. The division is exact because one of two neighbouring numbers is even.
    return level * (grade + gradeLevel) + level * (level + 1) / 2;
}

// The shortest text that reads back as the same float, "." as the decimal point.
std::string FloatText(float value) {
    char buffer[32];
    // to_chars writes no terminating zero, so the string has to be built from the returned end.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

// A row holding only the key of its "item_grades" row.
ItemManager::ItemData KeyRow(std::int32_t type, std::int32_t grade, std::int32_t gradeLevel) {
    // CurveValue reads just these three fields. The id stays 0, so such a row must not reach
    // lookups that go by item id.
    ItemManager::ItemData row;
    row.m_iType = type;
    row.m_iGrade = grade;
    row.m_iGradeLevel = gradeLevel;
    return row;
}

bool AllDigits(const std::string& text) {
    // An empty text is refused too, because all_of alone would accept it. Comparing with '0' and
    // '9' keeps the test independent of the locale.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// ---- Item ----

ItemManager::Item::Item(std::int64_t srl, std::int32_t count) : m_iSrl(srl), m_iCount(count) {
    // Serial 0 means no item. The count passed in is dropped, id and experience stay 0, and
    // returning here avoids the warning that a failed row lookup would log.
    if (srl == 0) {
        m_iCount = 0;
        return;
    }
    // Serial 350012 gives id 12 and experience 35. The row is shared with the table rather than
    // copied, so a later change to its live field shows through this stack.
    m_iId = PublicFunction::GetItemId(srl);
    m_iExp = GetExpOfSerial(srl);
    tableData = ItemManager::GetInst().GetItemData(srl);
}

std::int32_t ItemManager::Item::GetLevel() const { return ItemManager::GetInst().GetLevelByExp(m_iExp, tableData.get()); }

std::int32_t ItemManager::Item::GetUILevel() const { return ItemManager::GetInst().GetUILevel(GetLevel()); }

// Subtracting 1 first keeps level 10 in tier 0 and puts level 11 in tier 1.
std::int32_t ItemManager::Item::GetGrade() const { return (GetLevel() - 1) / 10; }

float ItemManager::Item::GetNextLvUpRate() const {
    std::int32_t level = 0;
    return GetNextLvUpRate(level, 0);
}

float ItemManager::Item::GetNextLvUpRate(std::int32_t& level, std::int64_t addExp) const {
    const ItemManager& items = ItemManager::GetInst();
    const std::int64_t exp = m_iExp + addExp;
    level = items.GetLevelByExp(exp, tableData.get());
    // The current level starts where the previous one ends, hence level - 1; for level 1 that is
    // 0. With thresholds 20 and 50, experience 35 is level 2 and gives (35 - 20) / (50 - 20) =
    // 0.5.
    const std::int64_t prev = items.CurveValue(tableData.get(), &ItemGrade::m_iExpWeight, level - 1);
    const std::int64_t next = items.CurveValue(tableData.get(), &ItemGrade::m_iExpWeight, level);
    // Without a span (no "item_grades" row) the item is at its last level: a full bar.
    if (next <= prev) return 1.0f;
    const float rate = static_cast<float>(exp - prev) / static_cast<float>(next - prev);
    // At the maximum level the experience can exceed the last threshold, so the rate is held at 1.
    return std::clamp(rate, 0.0f, 1.0f);
}

std::int32_t ItemManager::Item::GetMaterialExp() const {
    // The value is for one piece: m_iCount plays no part. The curve is calculated in 64 bits, and
    // the result has to fit into 32.
    return static_cast<std::int32_t>(ItemManager::GetInst().CurveValue(tableData.get(), &ItemGrade::m_iMaterialExpWeight, GetLevel()));
}

std::int32_t ItemManager::Item::GetGoldForMaterial() const {
    return static_cast<std::int32_t>(ItemManager::GetInst().CurveValue(tableData.get(), &ItemGrade::m_iGoldWeight, GetLevel()));
}

std::int32_t ItemManager::Item::GetRP() const {
    if (!tableData) return 0;
    const ItemManager& items = ItemManager::GetInst();
    // Passing the row along saves a second search by id.
    if (tableData->m_iType == ItemManager::kTypeSuit) return items.GetSuitStat(m_iSrl, tableData.get()).rp;
    if (tableData->m_iType == ItemManager::kTypeMask) return items.GetMaskStat(m_iSrl, tableData.get()).rp;
    return 0;
}

float ItemManager::Item::GetDPS() const {
    if (!tableData || tableData->m_iType != ItemManager::kTypeBot) return 0;
    const ItemManager& items = ItemManager::GetInst();
    const ItemBotData* bot = items.GetBotItemDataByItemId(m_iSrl);
    // A delay of 0 or less would make the division below meaningless, so it counts as no damage.
    if (!bot || bot->m_fAttackDelay <= 0) return 0;
    // Attacks per second times damage per attack: a delay of 0.5 and damage 12 give 24.
    return (1.0f / bot->m_fAttackDelay) * static_cast<float>(items.GetBotDamage(m_iSrl, tableData.get(), bot));
}

// ---- Lookups ----

std::shared_ptr<ItemManager::ItemData> ItemManager::GetItemData(std::int64_t srlOrId) const {
    const std::int32_t id = PublicFunction::GetItemId(srlOrId);
    // The rows are searched in order, so the cost grows with the table. Callers that already hold
    // the row should pass it on.
    for (const auto& row : m_lItemDataList)
        if (row->m_iId == id) return row;
    // The message says that the item does not exist and adds the id.
    engine::Log::Warning("존재하지 않는 아이템: " + std::to_string(id));
    return nullptr;
}

std::shared_ptr<ItemManager::ItemRecipeData> ItemManager::GetItemRecipeData(std::int32_t id) const {
    for (const auto& row : m_lItemRecipeDataList)
        if (row->m_iId == id) return row;
    return nullptr;
}

// The suit, mask and bot rows have ids of their own; the match is on the item id they refer to.
// The pointer leads into the table's vector and is lost if that vector grows or is cleared.
const ItemManager::ItemSuitData* ItemManager::GetSuitItemDataByItemId(std::int64_t srlOrId) const {
    const std::int32_t id = PublicFunction::GetItemId(srlOrId);
    return FirstOf(m_lItemSuitDataList, [&](const ItemSuitData& r) { return r.m_iSuitItemId == id; });
}

const ItemManager::ItemMaskData* ItemManager::GetMaskItemDataByItemId(std::int64_t srlOrId) const {
    const std::int32_t id = PublicFunction::GetItemId(srlOrId);
    return FirstOf(m_lItemMaskDataList, [&](const ItemMaskData& r) { return r.m_iMaskItemId == id; });
}

const ItemManager::ItemBotData* ItemManager::GetBotItemDataByItemId(std::int64_t srlOrId) const {
    const std::int32_t id = PublicFunction::GetItemId(srlOrId);
    return FirstOf(m_lItemBotDataList, [&](const ItemBotData& r) { return r.m_iBotItemId == id; });
}

// The grade is the rarity from the item's row, not the upgrade tier of Item::GetGrade. Items of
// one rarity therefore share the same level bonuses.
const ItemManager::ItemSuitLevelData* ItemManager::GetSuitLevelData(std::int32_t grade, std::int32_t level) const {
    return FirstOf(m_lItemSuitLevelDataList, [&](const auto& r) { return r.m_iGrade == grade && r.m_iLevel == level; });
}

const ItemManager::ItemMaskLevelData* ItemManager::GetMaskLevelData(std::int32_t grade, std::int32_t level) const {
    return FirstOf(m_lItemMaskLevelDataList, [&](const auto& r) { return r.m_iGrade == grade && r.m_iLevel == level; });
}

const ItemManager::ItemBotLevelData* ItemManager::GetBotLevelData(std::int32_t grade, std::int32_t level) const {
    return FirstOf(m_lItemBotLevelDataList, [&](const auto& r) { return r.m_iGrade == grade && r.m_iLevel == level; });
}

const ItemManager::ItemGrade* ItemManager::GetItemGrade(std::int32_t type, std::int32_t grade, std::int32_t gradeLevel) const {
    return FirstOf(m_lItemGrade, [&](const ItemGrade& r) {
        return r.m_iType == type && r.m_iGrade == grade && r.m_iGradeLevel == gradeLevel;
    });
}

const ItemManager::ItemGradeMaterial* ItemManager::GetItemGradeMaterial(std::int32_t id, std::int32_t level) const {
    return FirstOf(m_lItemGradeMat, [&](const ItemGradeMaterial& r) { return r.m_iId == id && r.m_iITemLevel == level; });
}

// ---- Experience curve and level ----

std::int64_t ItemManager::CurveValue(const ItemData* row, std::int32_t ItemGrade::*weight, std::int32_t level) const {
    // A missing row and a missing grade row both give 0 at every level, which callers see as a
    // curve without steps.
    if (!row) return 0;
    const ItemGrade* grade = GetItemGrade(row->m_iType, row->m_iGrade, row->m_iGradeLevel);
    if (!grade) return 0;
    // The member pointer chooses the weight. A weight of 10 with rarity 1 and grade level 0 gives
    // 20, 50 and 90 for levels 1 to 3.
    return static_cast<std::int64_t>(grade->*weight) * CurveSum(level, row->m_iGrade, row->m_iGradeLevel);
}

std::int32_t ItemManager::GetNextExp(std::int32_t type, std::int32_t grade, std::int32_t gradeLevel, std::int32_t level) const {
    const ItemData row = KeyRow(type, grade, gradeLevel);
    return static_cast<std::int32_t>(CurveValue(&row, &ItemGrade::m_iExpWeight, level));
}

std::int32_t ItemManager::GetMaterialExp(std::int32_t type, std::int32_t grade, std::int32_t gradeLevel, std::int32_t level) const {
    const ItemData row = KeyRow(type, grade, gradeLevel);
    return static_cast<std::int32_t>(CurveValue(&row, &ItemGrade::m_iMaterialExpWeight, level));
}

std::int32_t ItemManager::GetGoldPriceForUpgrade(std::int32_t type, std::int32_t grade, std::int32_t gradeLevel, std::int32_t level) const {
    const ItemData row = KeyRow(type, grade, gradeLevel);
    return static_cast<std::int32_t>(CurveValue(&row, &ItemGrade::m_iGoldWeight, level));
}

// The limit is read from the constants on every call, so a changed constant applies at once to
// levels and to the displayed level.
std::int32_t ItemManager::GetMaxLevel() const { return GlobalManager::GetInst().GetConstValue_Int("ITEM_LEVEL_MAX"); }

std::int32_t ItemManager::GetLevelByExp(std::int64_t exp, const ItemData* row) const {
    const std::int32_t max = GetMaxLevel();
    const ItemGrade* grade = row ? GetItemGrade(row->m_iType, row->m_iGrade, row->m_iGradeLevel) : nullptr;
    // Without a grade row there are no thresholds to compare with, so the item counts as fully
    // levelled.
    if (!grade) return max;
    // The comparison is strict: experience equal to a threshold already belongs to the next level.
    // With thresholds 20 and 50, experience 19 is level 1 and 20 is level 2.
    for (std::int32_t level = 1; level <= max; ++level)
        if (exp < CurveValue(row, &ItemGrade::m_iExpWeight, level)) return level;
    return max;
}

std::int32_t ItemManager::GetLevel(std::int64_t srl, const ItemData* row) const {
    // This keeps the looked-up row alive while the raw pointer is in use. The stat methods below
    // hold theirs the same way.
    std::shared_ptr<ItemData> found;
    if (!row) {
        found = GetItemData(srl);
        row = found.get();
    }
    return GetLevelByExp(GetExpOfSerial(srl), row);
}

std::int32_t ItemManager::GetUILevel(std::int32_t level) const {
    const std::int32_t shown = level % 10;
    // Levels 10 and 20 show 10 and level 11 shows 1. The maximum shows 10 even if it is not a
    // multiple of ten, so a finished item has a full tier.
    return shown == 0 || level == GetMaxLevel() ? 10 : shown;
}

// ---- Stats ----

namespace {

// Base abilities and RP of a suit or mask row plus the RP of its level row.
template <class Base, class Level>
ItemManager::ItemStat StatOf(const Base* base, const Level* level) {
    ItemManager::ItemStat stat;
    // Either row may be missing and then adds nothing. Only RP grows with the level: base RP 5 and
    // a level bonus of 3 give 8, while the four abilities stay as the base row has them.
    if (base) stat = {.rp = base->m_iPlusRp, .str = base->m_iStr, .dex = base->m_iDex, .con = base->m_iCon, .luck = base->m_iLuck};
    if (level) stat.rp += level->m_iPlusRp;
    return stat;
}

}  // namespace

ItemManager::ItemStat ItemManager::GetMaskStat(std::int64_t srl, const ItemData* row) const {
    std::shared_ptr<ItemData> found;
    if (!row) row = (found = GetItemData(srl)).get();
    if (!row) return {};
    // The experience comes from the serial and the rarity and id from the row, so a row passed in
    // must belong to the same item.
    const std::int32_t level = GetLevel(srl, row);
    return StatOf(GetMaskItemDataByItemId(row->m_iId), GetMaskLevelData(row->m_iGrade, level));
}

ItemManager::ItemStat ItemManager::GetSuitStat(std::int64_t srl, const ItemData* row) const {
    std::shared_ptr<ItemData> found;
    if (!row) row = (found = GetItemData(srl)).get();
    if (!row) return {};
    const std::int32_t level = GetLevel(srl, row);
    return StatOf(GetSuitItemDataByItemId(row->m_iId), GetSuitLevelData(row->m_iGrade, level));
}

std::int32_t ItemManager::GetBotDamage(std::int64_t srl, const ItemData* row, const ItemBotData* botRow) const {
    std::shared_ptr<ItemData> found;
    if (!row) row = (found = GetItemData(srl)).get();
    if (!row) return 0;
    if (!botRow) botRow = GetBotItemDataByItemId(row->m_iId);
    const ItemBotLevelData* level = GetBotLevelData(row->m_iGrade, GetLevel(srl, row));
    // Base damage and level bonus are added independently; a missing row counts as 0.
    return (botRow ? botRow->m_iAttackDamage : 0) + (level ? level->m_iPlusDmg : 0);
}

// ---- Texts ----

std::optional<ItemManager::AbilityDesc> ItemManager::GetAbilityDesc(std::int64_t srl) const {
    const std::shared_ptr<ItemData> row = GetItemData(srl);
    if (!row) return std::nullopt;
    const LanguageManager& texts = LanguageManager::GetInst();
    AbilityDesc desc;
    if (row->m_iType == ItemManager::kTypeBot) {
        const ItemBotData* bot = GetBotItemDataByItemId(row->m_iId);
        const std::int32_t damage = GetBotDamage(srl, row.get(), bot);
        // Values of 0 get no line, here and for the abilities below, so the number of lines varies
        // from item to item.
        if (damage != 0) desc.emplace_back(texts.GetText("ATTACK_DAMAGE"), std::to_string(damage));
        if (bot && bot->m_fAttackDelay != 0) desc.emplace_back(texts.GetText("ATTACK_DELAY"), FloatText(bot->m_fAttackDelay));
        if (bot && bot->m_fDetectRagne != 0) desc.emplace_back(texts.GetText("DETECT_RANGE"), FloatText(bot->m_fDetectRagne));
        const std::string missile = bot ? MissileManager::Instance().GetMissileEffectDesc(bot->m_iMissileId) : std::string();
        // The missile text has to stay the last entry, because SetAbilityDesc can send the last
        // value to a label of its own. The line break in the label puts the text below it when all
        // entries share the same labels.
        if (!missile.empty()) desc.emplace_back(texts.GetText("MISSILE_FEATURE_FEATURE") + "\n", missile);
    } else if (row->m_iType == ItemManager::kTypeSuit || row->m_iType == ItemManager::kTypeMask) {
        const ItemStat stat = row->m_iType == ItemManager::kTypeSuit ? GetSuitStat(srl, row.get()) : GetMaskStat(srl, row.get());
        // The array order is the display order. RP comes last, so unless it is 0 it is the value
        // that goes to the separate label.
        const std::pair<const char*, std::int32_t> lines[] = {
            {"Str", stat.str}, {"Con", stat.con}, {"Dex", stat.dex}, {"Luck", stat.luck}, {"Rp", stat.rp}};
        for (const auto& [label, value] : lines)
            if (value != 0) desc.emplace_back(label, std::to_string(value));
    }
    return desc;
}

void ItemManager::SetAbilityDesc(std::int64_t srl, engine::UiLabel* names, engine::UiLabel* values, engine::UiLabel* last) const {
    const auto desc = GetAbilityDesc(srl);
    std::string nameText;
    std::string valueText;
    if (desc) {
        for (std::size_t i = 0; i < desc->size(); ++i) {
            const auto& [label, value] = (*desc)[i];
            // The last entry's label is dropped and only its value is shown. Leaving before the
            // separators are added keeps a trailing line break out of both columns. Damage 12,
            // delay 0.5 and a missile text give the values ": 12" and ": 0.5" on two lines, and
            // the missile text alone in last.
            if (i + 1 == desc->size() && last) {
                last->SetText(value);
                break;
            }
            if (i > 0) {
                nameText += '\n';
                valueText += '\n';
            }
            nameText += label;
            valueText += ": " + value;
        }
    }
    if (names) names->SetText(nameText);
    if (values) values->SetText(valueText);
}

std::string ItemManager::GetItemName(std::int64_t srlOrId) const {
    return LanguageManager::GetInst().GetText("ITEM_" + std::to_string(PublicFunction::GetItemId(srlOrId)));
}

bool ItemManager::isNewCollectItem(std::int64_t srlOrId) const {
    const std::shared_ptr<ItemData> row = GetItemData(srlOrId);
    // An item without a row is never reported as new.
    return row && row->m_isCollectionShow && !row->m_isCollect;
}

void ItemManager::ParseRecipeData(const platform::JsonList& recipeIds) {
    for (const platform::JsonValue& value : recipeIds) {
        std::optional<std::int32_t> id;
        // A malformed element is skipped on its own, so the ids after it still take effect.
        try {
            id = value.ToInt32();
        } catch (const platform::JsonError&) {
            engine::Log::Warning("recipe ids: an element is not a recipe id");
            continue;
        }
        // Ids without a recipe are passed over silently. The flag is only ever cleared here, so
        // repeating an id changes nothing.
        if (const auto recipe = GetItemRecipeData(*id)) recipe->m_isLock = false;
    }
}

// ---- Lock marks ----

std::optional<std::string> ItemManager::LockItemKey(const std::string& userSrl, std::int64_t srl) {
    // A negative serial would put a minus sign into the key. Serial 0 is accepted.
    if (!AllDigits(userSrl) || srl < 0) return std::nullopt;
    // The whole serial goes into the key, experience included. An item that gains experience has a
    // new serial and so starts without the old one's mark.
    return userSrl + "_LockItemID_" + std::to_string(srl);
}

namespace {

std::optional<std::string> CheckedLockKey(std::int64_t srl) {
    // The key also depends on the current user, so each user serial has its own marks under the
    // same settings.
    auto key = ItemManager::LockItemKey(PlayerManager::GetInst().UserSrl(), srl);
    if (!key) engine::Log::Warning("item lock: the user serial or the item serial is not plain digits; no lock mark kept");
    return key;
}

}  // namespace

void ItemManager::SetLockItem(std::int64_t srl, bool isLock) const {
    // Unlocking stores 0 instead of removing the entry; IsLockItem reads both as unlocked.
    if (const auto key = CheckedLockKey(srl)) engine::Settings::SetInt(*key, isLock ? 1 : 0);
}

bool ItemManager::IsLockItem(std::int64_t srl) const {
    const auto key = CheckedLockKey(srl);
    // Only a stored 1 counts as locked. A missing entry reads as 0, and a refused key is never
    // looked up.
    return key && engine::Settings::GetInt(*key, 0) == 1;
}
