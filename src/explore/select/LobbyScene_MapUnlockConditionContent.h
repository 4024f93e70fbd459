#pragma once
// A condition row of the map selection panel: its own label carries the condition with its count,
// its child "Check" the tick of a condition met.
#include <cstdint>

#include "engine/core/Component.h"

class LobbyScene_MapUnlockConditionContent : public engine::Cloneable<LobbyScene_MapUnlockConditionContent> {
public:
    void Init(std::int32_t conditionId);
};
