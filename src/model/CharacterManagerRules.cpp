// The citizen rules: levels, abilities with equipment, HP and RP, run values, happiness, attack and
// defence, banish points, cure state and the state and wish texts.
#include <algorithm>
#include <cmath>

#include "data/FirstOf.h"
#include "data/GlobalManager.h"
#include "data/LanguageManager.h"
#include "data/SubUtill.h"
#include "data/json/JsonRead.h"
#include "engine/core/Log.h"
#include "model/AnalyticsManager.h"
#include "model/CharacterManager.h"
#include "model/MapManager.h"
#include "model/PlayerManager.h"
#include "model/RoomManager.h"

namespace {

std::int32_t Constant(std::string_view name) { return GlobalManager::GetInst().GetConstValue_Int(name); }

// Base ability plus the field of each worn suit's and mask's row.
std::int32_t WithEquipment(const CharacterManager::CharacterOwn& own, std::int32_t base, std::int32_t ItemManager::ItemSuitData::*suitField,
                           std::int32_t ItemManager::ItemMaskData::*maskField) {
    const ItemManager& items = ItemManager::GetInst();
    std::int32_t value = base;
    // The member pointers choose which ability column is summed, so one loop serves all four
    // getters. An item without table data, of another type or without a suit or mask row adds
    // nothing. A base of 5 with a suit of +2 and a mask of -1 gives 6.
    for (const auto& item : own.m_lEquipItem) {
        if (!item->tableData) continue;
        if (item->tableData->m_iType == ItemManager::kTypeSuit) {
            if (const auto* suit = items.GetSuitItemDataByItemId(item->m_iSrl)) value += suit->*suitField;
        } else if (item->tableData->m_iType == ItemManager::kTypeMask) {
            if (const auto* mask = items.GetMaskItemDataByItemId(item->m_iSrl)) value += mask->*maskField;
        }
    }
    return value;
}

// A worn bot's damage and attack delay; nothing for a bot without rows or without a delay.
struct BotAttack {
    float damage = 0;
    float delay = 0;
};
std::vector<BotAttack> WornBots(const CharacterManager::CharacterOwn& own) {
    const ItemManager& items = ItemManager::GetInst();
    std::vector<BotAttack> bots;
    for (const auto& item : own.m_lEquipItem) {
        if (!item->tableData || item->tableData->m_iType != ItemManager::kTypeBot) continue;
        const ItemManager::ItemBotData* bot = items.GetBotItemDataByItemId(item->m_iSrl);
        // Callers divide damage by the delay, so a bot with a delay of zero or less must not enter
        // the list.
        if (!bot || bot->m_fAttackDelay <= 0) continue;
        bots.push_back({static_cast<float>(items.GetBotDamage(item->m_iSrl, item->tableData.get(), bot)), bot->m_fAttackDelay});
    }
    return bots;
}

// Halves to the even neighbour, as the rates are rounded.
std::int32_t RoundHalfEven(float value) { return static_cast<std::int32_t>(std::nearbyint(value)); }

}  // namespace

// ---- The record's abilities ----

std::int32_t CharacterManager::CharacterOwn::GetCon() const {
    // The base data is read without a test, here and in the next three getters, so a record needs
    // its m_pData before its abilities are asked for. The sum is made anew on each call, so a
    // change of equipment shows at once.
    return WithEquipment(*this, m_pData->m_iCon, &ItemManager::ItemSuitData::m_iCon, &ItemManager::ItemMaskData::m_iCon);
}

std::int32_t CharacterManager::CharacterOwn::GetDex() const {
    return WithEquipment(*this, m_pData->m_iDex, &ItemManager::ItemSuitData::m_iDex, &ItemManager::ItemMaskData::m_iDex);
}

std::int32_t CharacterManager::CharacterOwn::GetStr() const {
    return WithEquipment(*this, m_pData->m_iStr, &ItemManager::ItemSuitData::m_iStr, &ItemManager::ItemMaskData::m_iStr);
}

std::int32_t CharacterManager::CharacterOwn::GetLuck() const {
    return WithEquipment(*this, m_pData->m_iLuck, &ItemManager::ItemSuitData::m_iLuck, &ItemManager::ItemMaskData::m_iLuck);
}

std::int32_t CharacterManager::CharacterOwn::GetAttackDmg() const {
    // Strength already includes suits and masks. Each worn bot then adds its damage per delay, cut
    // to a whole number bot by bot, so the fractions of several bots never add up.
    const std::int32_t str = GetStr();
    std::int32_t attack = str;
    for (const BotAttack& bot : WornBots(*this)) attack += static_cast<std::int32_t>(bot.damage / bot.delay);
    const std::int32_t level = CharacterManager::GetInst().GetCitizenLevelByExp(m_iExp);
    // Every level above the first adds 2 percent of strength and bots together, cut to a whole
    // number. With strength 10, a bot of damage 30 and delay 2, and level 6, attack is 10 + 15 =
    // 25, the bonus is 2.5 cut to 2, and the result is 27.
    return attack + static_cast<std::int32_t>((static_cast<float>(level - 1) * 0.02f) * static_cast<float>(attack));
}

// ---- Lookups ----

const CharacterManager::CitizenLevelData* CharacterManager::GetCitizenLevelData(std::int32_t level) const {
    // A level without a row gives null, and callers then leave out its bonus. The pointer leads
    // into the table and is not owned by the caller, which holds for the lookups below that return
    // a plain pointer.
    return FirstOf(m_lCitizenLevelDataList, [&](const auto& r) { return r.m_iLevel == level; });
}
const CharacterManager::AbilityConData* CharacterManager::GetConData(std::int32_t con) const {
    // The match is exact, not the nearest lower row: an ability that equipment lifts past the
    // table finds nothing and loses its whole bonus in GetMaxHp. The dex, str and luck lookups
    // work the same way.
    return FirstOf(m_lAbilityConDataList, [&](const auto& r) { return r.m_iValue == con; });
}
const CharacterManager::AbilityDexData* CharacterManager::GetDexData(std::int32_t dex) const {
    return FirstOf(m_lAbilityDexDataList, [&](const auto& r) { return r.m_iValue == dex; });
}
const CharacterManager::AbilityStrData* CharacterManager::GetStrData(std::int32_t str) const {
    return FirstOf(m_lAbilityStrDataList, [&](const auto& r) { return r.m_iValue == str; });
}
const CharacterManager::AbilityLuckData* CharacterManager::GetLuckData(std::int32_t luck) const {
    return FirstOf(m_lAbilityLuckDataList, [&](const auto& r) { return r.m_iValue == luck; });
}
const CharacterManager::CitizenRareTypeData* CharacterManager::GetCitizenRareTypeData(std::int32_t rareType) const {
    return FirstOf(m_lCitizenRareTypeDataList, [&](const auto& r) { return r.m_iRareType == rareType; });
}
const CharacterManager::MutationCureData* CharacterManager::GetMutationCureData(std::int32_t count) const {
    // The key is the number of the cure step, so callers pass the step they want to begin, not the
    // count already done.
    return FirstOf(m_lMutationCureDataList, [&](const auto& r) { return r.m_iCureCnt == count; });
}
const CharacterManager::HappinessDesire* CharacterManager::GetDesire(std::int32_t iId) const {
    return FirstOf(m_lHappinessDesire, [&](const auto& r) { return r.m_iId == iId; });
}
const CharacterManager::HairData* CharacterManager::GetHairData(std::int32_t id) const {
    return FirstOf(m_lHairDataList, [&](const auto& r) { return r.m_iId == id; });
}
const CharacterManager::FaceData* CharacterManager::GetFaceData(std::int32_t id) const {
    return FirstOf(m_lFaceDataList, [&](const auto& r) { return r.m_iId == id; });
}
const CharacterManager::CharacterGenData* CharacterManager::GetDefaultGenData(std::int32_t id) const {
    return FirstOf(m_lDefaultGenDataList, [&](const auto& r) { return r.m_iId == id; });
}
const CharacterManager::CitizenGenData* CharacterManager::GetCitizenGenData(std::int32_t id) const {
    return FirstOf(m_lCitizenGenDataList, [&](const auto& r) { return r.m_iId == id; });
}
const CharacterManager::CitizenGachaData* CharacterManager::GetCitizenGachaData(std::int32_t id) const {
    return FirstOf(m_lCitizenGachaDataList, [&](const auto& r) { return r.m_iId == id; });
}
const CharacterManager::MutationPollutionLevelData* CharacterManager::GetPollutionLevelData(std::int32_t level) const {
    return FirstOf(m_lMutationPollutionLevelDataList, [&](const auto& r) { return r.m_iLevel == level; });
}
std::shared_ptr<CharacterManager::CitizenNamedData> CharacterManager::GetCitizenNamedData(std::int32_t id) const {
    // This list holds shared pointers, so the search yields a pointer to one of them. It has to be
    // tested before it is followed; the returned copy then shares ownership of the row.
    const auto* found = FirstOf(m_lCitizenNamedDataList, [&](const auto& r) { return r->m_iId == id; });
    return found ? *found : nullptr;
}

// ---- Levels ----

std::int32_t CharacterManager::GetCitizenLevelByExp(std::int32_t exp) const {
    // The rows must be in rising order of m_iNextExp, because the first threshold above the
    // experience decides. With thresholds 100 and 300 for levels 1 and 2, 99 is level 1 and 100 is
    // already level 2; from 300 on no row matches and the last level is returned. An empty table
    // gives 0.
    for (const auto& row : m_lCitizenLevelDataList)
        if (row.m_iNextExp > exp) return row.m_iLevel;
    return m_lCitizenLevelDataList.empty() ? 0 : m_lCitizenLevelDataList.back().m_iLevel;
}

bool CharacterManager::IsMaxLevel(std::int32_t exp) const {
    // True once every threshold is reached, which is later than IsLastLevel: with thresholds 100
    // and 300, an experience of 150 is in the last level but not at the maximum, and 300 is both.
    // An empty table gives true here and false there.
    return std::all_of(m_lCitizenLevelDataList.begin(), m_lCitizenLevelDataList.end(),
                       [&](const auto& row) { return exp >= row.m_iNextExp; });
}

bool CharacterManager::IsLastLevel(std::int32_t exp) const {
    return !m_lCitizenLevelDataList.empty() && GetCitizenLevelByExp(exp) == m_lCitizenLevelDataList.back().m_iLevel;
}

std::int32_t CharacterManager::GetNowExp(const CharacterOwn& own) const {
    // The pending m_iPlusExp counts toward the sum but not toward the level, so the value stops at
    // the current level's threshold until m_iExp itself rises. With 90 held, 30 pending and a
    // threshold of 100, the result is 100, not 120.
    const std::int32_t exp = own.m_iExp + own.m_iPlusExp;
    const CitizenLevelData* row = GetCitizenLevelData(GetCitizenLevelByExp(own.m_iExp));
    return row ? std::min(exp, row->m_iNextExp) : exp;
}

std::int32_t CharacterManager::GetLevelPlusHp(const CharacterOwn& own) const {
    // The level comes from m_iExp alone, so pending experience does not raise HP early.
    const CitizenLevelData* row = GetCitizenLevelData(GetCitizenLevelByExp(own.m_iExp));
    return row ? row->m_iPlusHp : 0;
}

// ---- HP, RP and run values ----

std::int32_t CharacterManager::GetMaxHp(const CharacterOwn& own) const {
    // Worn equipment counts here through GetCon, so taking off a suit can lower the maximum. Both
    // bonuses fall back to 0 when their row is absent.
    const AbilityConData* con = GetConData(own.GetCon());
    return Constant("DEFAULT_MAX_HP") + GetLevelPlusHp(own) + (con ? con->m_iPlusHp : 0);
}

// The pending m_iPlusHp is added on reading and the sum is capped, so a stored HP above a lowered
// maximum is hidden here but not changed in the record.
std::int32_t CharacterManager::GetNowHp(const CharacterOwn& own) const { return std::min(own.m_iHp + own.m_iPlusHp, GetMaxHp(own)); }

std::int32_t CharacterManager::GetMaxRp(const CharacterOwn& own) const {
    const CitizenLevelData* level = GetCitizenLevelData(GetCitizenLevelByExp(own.m_iExp));
    std::int32_t rp = Constant("DEFAULT_MAX_RP") + (level ? level->m_iPlusRp : 0);
    // Unlike HP, no ability plays a part in RP; beyond the constant and the level it comes from
    // the equipment alone.
    for (const auto& item : own.m_lEquipItem) rp += item->GetRP();  // a suit's or mask's row and level row
    return rp;
}

// The parameter has no name because nothing of the character is read: the speed is the same for
// all.
std::int32_t CharacterManager::GetMaxSpeed(const CharacterOwn&) const { return Constant("DEFAULT_SPEED"); }

std::int32_t CharacterManager::GetItemMaxCount(const CharacterOwn& own) const {
    // Strength with equipment picks the row. GetAutoItemMaxCount reads the same row, but with its
    // own base constant and its own column.
    const AbilityStrData* str = GetStrData(own.GetStr());
    return Constant("DEFAULT_MAX_ITEM") + (str ? str->m_iPlusGetItemMaxCnt : 0);
}

std::int32_t CharacterManager::GetAutoItemMaxCount(const CharacterOwn& own) const {
    const AbilityStrData* str = GetStrData(own.GetStr());
    return Constant("AUTO_DEFAULT_MAX_ITEM") + (str ? str->m_iAutoPlusGetItemMaxCnt : 0);
}

std::int32_t CharacterManager::GetAvoid(const CharacterOwn& own) const {
    const AbilityDexData* dex = GetDexData(own.GetDex());
    // The same base as the loot capacity, as the server's balance expects.
    return Constant("DEFAULT_MAX_ITEM") + (dex ? dex->m_iAvoidRate : 0);
}

// ---- Happiness ----

std::int32_t CharacterManager::GetNowHappiness(const CharacterOwn& own) const {
    std::int32_t bonus = 0;
    const RoomManager& rooms = RoomManager::GetInst();
    // A character without a floor skips both room bonuses but still gets those for HP and wish.
    if (const auto floor = rooms.GetIsCharacterFloorData(own.m_iId)) {
        const RoomManager::RoomsData* room = rooms.GetRoomData(floor->m_iShelterRoomId);
        // The room's own bonus needs a matching job, while the bonus of the room's level goes to
        // whoever is on the floor.
        if (room && room->m_iRelationJobId == own.m_pData->m_iJobId) bonus += room->m_iPlusHappiness;
        if (const auto* level = rooms.GetRoomNowLevelData(*floor)) bonus += level->m_iPlusHappiness;
    }
    bonus += GetPlusHappinessByHp(own);
    // Id 0 means there is no wish, and a wish whose row is not found adds nothing.
    if (own.m_iDesireId != 0)
        if (const HappinessDesire* wish = GetDesire(own.m_iDesireId)) bonus += wish->m_iPlusHappiness;
    // The clamp comes after all bonuses are summed, so a penalty and a bonus cancel out before the
    // limits apply. With a base of 50, bonuses of 70 and a maximum of 100 the result is 100.
    // std::clamp needs MAX_HAPPINESS to be at least 0.
    return std::clamp(Constant("BASIC_HAPPINESS") + bonus, 0, Constant("MAX_HAPPINESS"));
}

std::int32_t CharacterManager::GetNowHappinessRate(const CharacterOwn& own) const {
    // Mutants have no happiness rate, and leaving here spares the room and HP lookups.
    if (own.m_pData->m_iGrade == kGradeMutant) return 0;
    const float max = GlobalManager::GetInst().GetConstValue_Float("MAX_HAPPINESS");
    // The division is done in float, as whole numbers would give 0 for anything below the maximum.
    // For 1 of 8 it gives 12.5, rounded to 12; for 3 of 8 it gives 37.5, rounded to 38.
    return RoundHalfEven(static_cast<float>(GetNowHappiness(own)) / max * 100.0f);
}

std::int32_t CharacterManager::GetPlusHappinessByHp(const CharacterOwn& own) const {
    const std::int32_t max = GetMaxHp(own);
    // Multiplying before dividing keeps the percent in whole numbers, cut downward: 2 of 3 HP is
    // 66. A maximum of 0 counts as 0 percent and avoids the division by zero.
    const std::int32_t percent = max == 0 ? 0 : GetNowHp(own) * 100 / max;
    // The walk starts at the end, so with rows in rising order of m_iHp the highest threshold that
    // is reached wins. With rows at 0, 30 and 70, 66 percent takes the row at 30. Below the lowest
    // threshold there is no bonus.
    for (auto row = m_lCitizenHpPlusHappiness.rbegin(); row != m_lCitizenHpPlusHappiness.rend(); ++row)
        if (row->m_iHp <= percent) return row->m_iHappinessBonus;
    return 0;
}

std::int32_t CharacterManager::GetCreateGoldByHappinessRate(std::int32_t rate) const {
    // This is the same walk from the back and needs rising rates too: with rows at 0, 50 and 80, a
    // rate of 79 gives the gold of the row at 50.
    for (auto row = m_lHappinessCreate.rbegin(); row != m_lHappinessCreate.rend(); ++row)
        if (row->m_iHappinessRate <= rate) return row->m_iGold;
    return 0;
}

// ---- Attack, defence, banishing, cure ----

std::int32_t CharacterManager::GetCharacterAp(const CharacterOwn& own) const {
    const std::vector<BotAttack> bots = WornBots(own);
    // Only the first worn bot counts, and its rate is rounded, whereas GetAttackDmg adds up all
    // bots and cuts the fractions. With strength 10 and a first bot of damage 25 and delay 2, this
    // is 12 + 80 = 92.
    const std::int32_t bot = bots.empty() ? 0 : RoundHalfEven(bots.front().damage / bots.front().delay);
    return bot + 8 * own.GetStr();
}

// This uses the stored m_iRp but the capped HP of GetNowHp, so 30 HP and 5 RP give 350.
std::int32_t CharacterManager::GetCharacterNowDp(const CharacterOwn& own) const { return (GetNowHp(own) + own.m_iRp) * 10; }

std::int32_t CharacterManager::GetCharacterMaxDp(const CharacterOwn& own) const { return (GetMaxHp(own) + GetMaxRp(own)) * 10; }

std::int32_t CharacterManager::GetCharacterBanishPoint(const CharacterOwn& own) const {
    const CharacterBaseData& base = *own.m_pData;
    std::int32_t points = 0;
    if (const auto* rare = GetCitizenRareTypeData(base.m_iRareType)) points += rare->m_iBanishPoint;
    // The abilities are read from the base data, not through GetCon and its siblings, so worn
    // equipment does not change what a character is worth. Each part without a row counts as 0.
    if (const auto* con = GetConData(base.m_iCon)) points += con->m_iBanishPoint;
    if (const auto* dex = GetDexData(base.m_iDex)) points += dex->m_iBanishPoint;
    if (const auto* str = GetStrData(base.m_iStr)) points += str->m_iBanishPoint;
    if (const auto* luck = GetLuckData(base.m_iLuck)) points += luck->m_iBanishPoint;
    return points;
}

bool CharacterManager::GetIsCure(const CharacterOwn& own) const {
    // The row wanted is that of the next step: with no cure done yet, step 1 is looked up. When no
    // row follows, the answer is false however long the character has been in the slot.
    const MutationCureData* step = GetMutationCureData(own.m_iCureCount + 1);
    return step && SubUtill::GetServerTime() - own.m_iSlotStartTime >= step->m_iCureTime;
}

bool CharacterManager::GetIsCureComplete(const CharacterOwn& own) const {
    // The starting pollution level is the number of cures needed, so a start at 3 is complete when
    // the count is 3.
    return own.m_iCureCount == own.m_pData->m_iStartPollutionLevel;
}

std::int32_t CharacterManager::GetNowCharacterCount(std::int32_t grade) const {
    const auto& inside = PlayerManager::GetInst().m_lCharacterList;
    return static_cast<std::int32_t>(
        std::count_if(inside.begin(), inside.end(), [&](const auto& own) { return own->m_pData->m_iGrade == grade; }));
}

// ---- State and wish texts ----

namespace {

struct CharacterState {
    // The defaults are the answer for a character with nothing special to report; StateOf returns
    // them through its empty braces.
    std::int32_t rank = 0;
    std::string key = "CHARACTER_STATE_NORMAL";
};

CharacterState StateOf(const CharacterManager::CharacterOwn& own) {
    const RoomManager& rooms = RoomManager::GetInst();
    // Being on a floor is tested first and always returns, so the two explore states are reached
    // only by characters without one. A room that has no row is switched on as 0.
    if (const auto floor = rooms.GetIsCharacterFloorData(own.m_iId)) {
        const RoomManager::RoomsData* room = rooms.GetRoomData(floor->m_iShelterRoomId);
        switch (room ? room->m_iType : 0) {
            case RoomManager::kTypeLiving: return {200, "CHARACTER_STATE_HP_CURE"};
            // The kind goes into both parts, so each kind has its own rank and its own text: kind
            // 2 gives rank 302 and "CHARACTER_STATE_WORK_2".
            case RoomManager::kTypeGold: return {300 + room->m_iTypeKind, "CHARACTER_STATE_WORK_" + std::to_string(room->m_iTypeKind)};
            case RoomManager::kTypeGate: return {400, "CHARACTER_STATE_GATE"};
            case RoomManager::kTypeFactory: return {500, "CHARACTER_STATE_PRODUCT_ITEM"};
            default: return {};
        }
    }
    if (own.m_iExploreWaitType != 0) return {100, "CHARACTER_STATE_EXPLORE_WAIT"};
    // Automatic exploring shares rank 0 with the normal state, so the rank alone cannot tell the
    // two apart; the text can.
    if (MapManager::GetInst().IsAutoExploreCharacter(own.m_iId)) return {0, "AUTO_EXPLORE_ING"};
    return {};
}

}  // namespace

std::int32_t CharacterManager::GetNowCharacterStateRank(const CharacterOwn& own) const { return StateOf(own).rank; }

std::string CharacterManager::GetNowCharacterState(const CharacterOwn& own) const {
    return LanguageManager::GetInst().GetText(StateOf(own).key);
}

std::string CharacterManager::GetDesireTitleText(std::int32_t iDesireId) const {
    const HappinessDesire* wish = GetDesire(iDesireId);
    // A wish that is not found, like a type without a case below, gives an empty text rather than
    // a language key.
    if (!wish) return {};
    const LanguageManager& texts = LanguageManager::GetInst();
    switch (wish->m_eDesireType) {
        case DesireType::eLevelUp: return texts.GetText("DESIRE_LEVEL_UP");
        case DesireType::eExploreTime: return texts.GetText("DESIRE_EXPLORE");
        case DesireType::eSpecificEnemyKill: return texts.GetText("DESIRE_KILL_MONSTER");
        case DesireType::eRescueMutant: return texts.GetText("DESIRE_RESCUE_MUTATION");
        default: return {};
    }
}

std::string CharacterManager::GetDesireBodyText(std::int32_t iDesireId) const {
    const HappinessDesire* wish = GetDesire(iDesireId);
    if (!wish) return {};
    const LanguageManager& texts = LanguageManager::GetInst();
    // The wish's reference number is filled into the text; levelling up is the one case that does
    // not use it.
    const std::string ref = std::to_string(wish->m_iDesireRef);
    switch (wish->m_eDesireType) {
        case DesireType::eLevelUp: return texts.GetText("CITIZEN_LEVEL_UP");
        case DesireType::eExploreTime: return texts.GetText("EXPLORE_TIME_PROGRESS", ref);
        case DesireType::eSpecificEnemyKill: return texts.GetText("MONSTER_KILL", ref);
        case DesireType::eRescueMutant: return texts.GetText("RESCUE_MUTATION", ref);
        default: return {};
    }
}

// ---- Answers ----

bool CharacterManager::ApplyHpAndExp(CharacterOwn& own, const platform::JsonMap& character, std::string_view sourceType) {
    using TovikJson::JsonRead;
    bool whole = true;
    // A missing key is no failure and leaves its value alone; only a key that is present but not
    // readable as a whole number makes the result false. The two parts are independent, so a bad
    // "exp" does not undo an "hp" already taken over.
    if (JsonRead::Find(character, "hp")) {
        if (const auto hp = JsonRead::Int(character, "hp")) {
            own.m_iHp = *hp;
            // GetNowHp adds the pending part to m_iHp, so keeping it next to the newly received
            // value would count it on top.
            own.m_iPlusHp = 0;
        } else {
            whole = false;
        }
    }
    if (JsonRead::Find(character, "exp")) {
        if (const auto exp = JsonRead::Int(character, "exp")) {
            const CharacterManager& rules = GetInst();
            // The old level has to be taken before SetExp, or there would be nothing to compare
            // with. A jump over several levels is reported once, with the level reached, and a
            // drop is not reported.
            const std::int32_t before = rules.GetCitizenLevelByExp(own.GetExp());
            own.SetExp(*exp);
            own.m_iPlusExp = 0;
            const std::int32_t after = rules.GetCitizenLevelByExp(own.GetExp());
            if (after > before) AnalyticsManager::GetInst().RetentionCitizenLevelUp(std::string(sourceType), after);
        } else {
            whole = false;
        }
    }
    if (!whole) engine::Log::Warning("citizen update: an \"hp\" or \"exp\" value is not a whole number");
    return whole;
}
