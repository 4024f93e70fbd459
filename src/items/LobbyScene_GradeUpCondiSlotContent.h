#pragma once
// One kit condition of the workshop's grade-up (a copy of its "GradeUp/CondiSlot"): the count held
// against the count needed, the lock at the last level, and, when an armour or robot kit is short,
// a tap that offers the shop's tab of that kit.
#include <cstdint>

#include "engine/core/Component.h"

class LobbyScene_GradeUpCondiSlotContent : public engine::Cloneable<LobbyScene_GradeUpCondiSlotContent> {
public:
    enum class State { None = 0, Armor = 1, Robot = 2 };
    // What a slot of that kit and counts offers; None at the last level (isMax).
    static State StateOf(std::int32_t kitId, std::int32_t have, std::int32_t need, bool isMax);

    void Init(std::int32_t kitId, std::int32_t have, std::int32_t need, bool isMax);
    void OnClick_Content();

    State state = State::None;
    std::int32_t id = 0;
    std::int32_t haveCount = 0, needCount = 0;
};
