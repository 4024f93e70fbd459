#pragma once
// The rules the occupation area list, the area details and the occupation roster draw and act by:
// an area's state against the current area, the list's layout and progress, the group totals,
// the all-RP cure's price, a reward slot's look and the start's checks. Pure functions of the
// managers' records, tested by table.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/CharacterManager.h"
#include "model/InvasionManager.h"

class OccupationRules {
public:
    using Area = InvasionManager::OccupationData;
    using Citizens = std::vector<std::shared_ptr<CharacterManager::CharacterOwn>>;

    // By id against the current area's id (InvasionManager::GetNowActiveOccupation): below it
    // cleared, equal current, above it locked. The row's own clear flag is not read.
    enum class AreaState { Cleared, Current, Locked };
    static AreaState StateOf(std::int32_t id, std::int32_t current);
    // The entry's sprite by its state and its special flag.
    static std::string_view EntrySprite(AreaState state, bool uniq);

    // The entries' local positions under the scroll view, in table order: rows of 4 and 5 in
    // turn (the first of 4), 116.5 apart; a row of 4 from x -171, a row of 5 from x -230; rows
    // 101.5 apart from y 280 down.
    struct Position {
        float x = 0, y = 0;
        bool operator==(const Position&) const = default;
    };
    static std::vector<Position> LayoutOf(std::size_t count);

    // The share of rows whose clear flag is set: the slider's value and the label's whole per
    // cent (truncated). No rows: 0.
    struct Progress {
        float value = 0;
        std::int32_t percent = 0;
        bool operator==(const Progress&) const = default;
    };
    static Progress ProgressOf(const std::vector<Area>& areas);
    static std::string ProgressLabel(const Progress& progress) { return std::to_string(progress.percent) + "%"; }

    // Over every citizen (grade 2) of the list, those away on an expedition included.
    struct Group {
        std::int64_t ap = 0, dpNow = 0, dpMax = 0;
        std::int32_t count = 0;
        bool operator==(const Group&) const = default;
    };
    static Group GroupOf(const Citizens& citizens);
    // The citizens (grade 2) of the list.
    static std::int32_t CitizenCount(const Citizens& citizens);

    // The all-RP cure's price: over the citizens (grade 2) at home (not on an expedition) below
    // their maximum RP, the missing RP times the RP-cure gold of their level row.
    static std::int64_t AllRpCurePrice(const Citizens& citizens);

    // A reward slot's picture and name for a reward row (type, reference id, amount).
    struct RewardLook {
        std::string sprite, name;
        bool operator==(const RewardLook&) const = default;
    };
    static RewardLook RewardLookOf(std::int32_t type, std::int64_t refId, std::int64_t amount);

    // The attempt's gold: gold per citizen times the citizens.
    static std::int64_t GoldCost(const Area& area, std::int32_t citizens) { return std::int64_t{area.m_iGold} * citizens; }
    // What the start button does with the amounts held: the fuel first, then the gold.
    enum class Start { LackFuel, LackGold, Send };
    static Start StartOf(const Area& area, std::int64_t fuel, std::int64_t gold, std::int32_t citizens);
};
