/*
 * Computes what the occupation screens show and decide from the records and amounts handed in,
 * with the managers asked only for stats, texts and table rows. The citizen filter is shared by
 * the group totals, the head count and the cure price, so they agree on who counts as a citizen.
 * The head count matters beyond display: StartOf multiplies it into the gold an attempt costs.
 * Nothing is stored between calls.
 */
#include "citizens/OccupationRules.h"

#include "data/LanguageManager.h"
#include "model/MapManager.h"
#include "model/PublicFunction.h"
#include "model/RewardManager.h"

namespace {

// A row of 4 stands at x -171, -54.5, 62 and 178.5, a row of 5 at -230, -113.5, 3, 119.5 and 236,
// so the two kinds of row interlock.
constexpr float kStepX = 116.5f, kFourFromX = -171, kFiveFromX = -230, kTopY = 280, kStepY = 101.5f;

// Lets null entries and those without data drop out, so the loops below can read a citizen's
// record without checks of their own.
bool IsCitizen(const std::shared_ptr<CharacterManager::CharacterOwn>& c) {
    return c && c->m_pData && c->m_pData->m_iGrade == CharacterManager::kGradeCitizen;
}

std::string Text(const std::string& key) { return LanguageManager::GetInst().GetText(key); }

}  // namespace

OccupationRules::AreaState OccupationRules::StateOf(std::int32_t id, std::int32_t current) {
    if (id < current) return AreaState::Cleared;
    return id == current ? AreaState::Current : AreaState::Locked;
}

std::string_view OccupationRules::EntrySprite(AreaState state, bool uniq) {
    switch (state) {
        // A cleared area looks the same whether special or not; the flag matters only for the
        // current and the locked ones.
        case AreaState::Cleared: return "invasion_map_clear";
        case AreaState::Current: return uniq ? "invasion_maph_open" : "invasion_map_open";
        case AreaState::Locked: return uniq ? "invasion_maph_lock" : "invasion_map_lock";
    }
    // Reached only by a value outside the enum, which is drawn as a plain locked area.
    return "invasion_map_lock";
}

std::vector<OccupationRules::Position> OccupationRules::LayoutOf(std::size_t count) {
    std::vector<Position> out;
    out.reserve(count);
    // Both loops stop at count, so the last row may be partly filled. For 6 entries, row 0 takes
    // four at y 280 and row 1 the other two, at (-230, 178.5) and (-113.5, 178.5). A count of 0
    // gives an empty list.
    for (std::size_t row = 0; out.size() < count; ++row) {
        const bool four = row % 2 == 0;
        const std::size_t inRow = four ? 4 : 5;
        for (std::size_t i = 0; i < inRow && out.size() < count; ++i)
            out.push_back({static_cast<float>(i) * kStepX + (four ? kFourFromX : kFiveFromX), kTopY - static_cast<float>(row) * kStepY});
    }
    return out;
}

OccupationRules::Progress OccupationRules::ProgressOf(const std::vector<Area>& areas) {
    // Keeps the divisions below from dividing by zero.
    if (areas.empty()) return {};
    std::size_t cleared = 0;
    for (const Area& area : areas) cleared += area.m_isClear ? 1 : 0;
    const float value = static_cast<float>(cleared) / static_cast<float>(areas.size());
    // Worked out from the whole counts and not from the float, multiplying before dividing: 2 of 3
    // cleared gives 200 / 3 = 66.
    return {value, static_cast<std::int32_t>(cleared * 100 / areas.size())};
}

OccupationRules::Group OccupationRules::GroupOf(const Citizens& citizens) {
    const CharacterManager& characters = CharacterManager::GetInst();
    Group group;
    for (const auto& c : citizens) {
        if (!IsCitizen(c)) continue;
        group.ap += characters.GetCharacterAp(*c);
        group.dpNow += characters.GetCharacterNowDp(*c);
        group.dpMax += characters.GetCharacterMaxDp(*c);
        ++group.count;
    }
    return group;
}

std::int32_t OccupationRules::CitizenCount(const Citizens& citizens) {
    std::int32_t count = 0;
    for (const auto& c : citizens) count += IsCitizen(c) ? 1 : 0;
    return count;
}

std::int64_t OccupationRules::AllRpCurePrice(const Citizens& citizens) {
    const CharacterManager& characters = CharacterManager::GetInst();
    const MapManager& maps = MapManager::GetInst();
    std::int64_t price = 0;
    for (const auto& c : citizens) {
        // Citizens on an expedition are left out here, though GroupOf and CitizenCount include
        // them.
        if (!IsCitizen(c) || maps.IsAutoExploreCharacter(c->m_iId)) continue;
        const std::int64_t missing = std::int64_t{characters.GetMaxRp(*c)} - c->m_iRp;
        // RP at or above the maximum must not take anything off the others' price.
        if (missing <= 0) continue;
        const auto* row = characters.GetCitizenLevelData(characters.GetCitizenLevelByExp(c->GetExp()));
        // With a maximum of 100, RP 70 and 5 gold per point, this adds 30 * 5 = 150. A level
        // without a row adds nothing.
        price += missing * (row ? row->m_iRpCureGold : 0);
    }
    return price;
}

OccupationRules::RewardLook OccupationRules::RewardLookOf(std::int32_t type, std::int64_t refId, std::int64_t amount) {
    using Type = RewardManager::Type;
    const std::string count = "X " + std::to_string(amount);
    switch (static_cast<Type>(type)) {
        case Type::Gold: return {"lobby_icon_gold", count};
        case Type::Ruby: return {"lobby_icon_ruby", count};
        case Type::Gacha: {
            // Boxes are shown by name, and the amount is not displayed. The default case below
            // ignores this text, since an id it does not know gets the general random box name.
            const std::string name = Text("REWARD_GACHA_NAME_" + std::to_string(refId));
            switch (refId) {
                case 1: return {"lobby_1_icon_adbox", name};
                case 5: return {"lobby_1_icon_citizenbox", name};
                case 7: return {"lobby_1_icon_namedcitizenbox", name};
                case 11: return {"lobby_1_icon_randombox", name};
                case 25: return {"lobby_1_icon_equipmentbox", name};
                case 26: return {"lobby_1_icon_mubox", name};
                case 27:
                case 28:
                case 29:
                case 30: return {"lobby_1_icon_materialbox", name};
                default: return {"lobby_1_icon_randombox", Text("RANDOM_BOX")};
            }
        }
        default: {
            // Other kinds as the reward icons elsewhere show them; a kind without a name shows
            // its count.
            const std::string name = PublicFunction::GetRewardName(type, refId, static_cast<std::int32_t>(amount));
            return {PublicFunction::GetIconName(type, refId), name == "NONE" || name == "???" ? count : name};
        }
    }
}

OccupationRules::Start OccupationRules::StartOf(const Area& area, std::int64_t fuel, std::int64_t gold, std::int32_t citizens) {
    // Holding exactly the cost is enough. At 50 gold each, 8 citizens cost 400: 400 held sends,
    // 399 lacks gold. When both run short, only the fuel is reported.
    if (fuel < area.m_iFuel) return Start::LackFuel;
    if (gold < GoldCost(area, citizens)) return Start::LackGold;
    return Start::Send;
}
