/*
 * These are stateless calculations on the values passed in, apart from the random draws and the
 * room lookup in RoomManager. DrawPenalty joins three of them: it collects the candidates, takes a
 * count from WeightedPick and draws that many without repeats.
 */
#include "battle/InvasionRules.h"

#include <algorithm>
#include <limits>

#include "battle/InvasionDraws.h"
#include "data/SubUtill.h"
#include "model/RoomManager.h"

int InvasionRules::FallenTarget(std::int64_t nowDp, std::int64_t maxDp, int count) {
    if (count <= 0) return 0;
    if (nowDp <= 0 || maxDp <= 0) return count;
    // With 50 of 100 and 5 units, standing is 2.5 and the target 5 - 2 - 1 = 2, so three stand. A
    // full pool gives 5 - 5 - 1 = -1, which the clamp turns into 0.
    const double standing = static_cast<double>(nowDp) / static_cast<double>(maxDp) * count;
    const int target = count - static_cast<int>(standing) - 1;
    return std::clamp(target, 0, count);
}

InvasionRules::Grade InvasionRules::GradeOf(float d) {
    if (d <= 0.1f) return Grade::Duskhollow;
    if (d <= 0.3f) return Grade::Great;
    if (d <= 0.5f) return Grade::Nice;
    if (d <= 0.8f) return Grade::Good;
    return Grade::Bad;
}

std::string_view InvasionRules::GradeSprite(Grade grade) {
    switch (grade) {
        case Grade::Duskhollow: return "invasion_text_duskhollow";
        case Grade::Great: return "invasion_text_great";
        case Grade::Nice: return "invasion_text_nice";
        case Grade::Good: return "invasion_text_good";
        case Grade::Bad: break;
    }
    return "invasion_text_bad";
}

std::string_view InvasionRules::BuffSprite(int kind) {
    switch (kind) {
        case kBuffAttack: return "invasion_buff_attack";
        case kBuffEvasion: return "invasion_buff_evasion";
        case kBuffAwaken: return "invasion_buff_awaken";
        case kBuffStun: return "invasion_buff_stun";
        default: return {};
    }
}

std::vector<std::int32_t> InvasionRules::PenaltyCandidates(const Citizens& characters) {
    const RoomManager& rooms = RoomManager::GetInst();
    std::vector<std::int32_t> candidates;
    for (const auto& own : characters) {
        if (!own || !own->m_pData || own->m_pData->m_iGrade != CharacterManager::kGradeCitizen) continue;
        const auto floor = rooms.GetIsCharacterFloorData(own->m_iId);
        // A citizen without a floor, or whose room is not found, has a null room here and stays a
        // candidate.
        const RoomManager::RoomsData* room = floor ? rooms.GetRoomData(floor->m_iShelterRoomId) : nullptr;
        if (room && room->m_iType == RoomManager::kTypeLiving) continue;
        candidates.push_back(own->m_iId);
    }
    return candidates;
}

std::int32_t InvasionRules::WeightedPick(const IntGrid& rows) {
    std::int64_t sum = 0;
    // A row without a weight column adds 0.
    for (const auto& row : rows) sum += row.size() > 1 ? row[1] : 0;
    // The clamp keeps at least one value to draw and leaves room for top + 1 in an int. Int
    // excludes its upper bound, hence the + 1: weights 3 and 7 give rolls from 1 to 10.
    const int top = static_cast<int>(std::clamp<std::int64_t>(sum, 1, std::numeric_limits<int>::max() - 1));
    return SubUtill::GetTwoArrayValueByRoll(rows, InvasionDraws::Int(1, top + 1));
}

std::vector<std::int32_t> InvasionRules::DrawPenalty(const Citizens& characters, std::int32_t maxCount, const IntGrid& rates) {
    // The limit is compared with all characters, not with the candidates: 10 characters at a
    // maxCount of 10 lose nobody.
    if (static_cast<std::int64_t>(characters.size()) <= maxCount) return {};
    std::vector<std::int32_t> candidates = PenaltyCandidates(characters);
    const std::int32_t n = WeightedPick(rates);
    if (n >= static_cast<std::int64_t>(candidates.size())) return candidates;
    std::vector<std::int32_t> drawn;
    for (std::int32_t i = 0; i < n; ++i) {
        const int at = InvasionDraws::Int(0, static_cast<int>(candidates.size()));
        drawn.push_back(candidates[at]);
        // Erasing the drawn entry keeps the picks distinct, and the next draw's range shrinks with
        // the list.
        candidates.erase(candidates.begin() + at);
    }
    return drawn;
}
