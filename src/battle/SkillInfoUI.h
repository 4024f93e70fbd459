#pragma once
// The skill row of the tower's clear-record card ("SkillnEquipGrid/SkillBack"): the name, text and
// icon of a named citizen's buff. Children: "Name", "Desc", "SkillImg/Icon".
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

class SkillInfoUI : public engine::Cloneable<SkillInfoUI> {
public:
    // Each id in order overwrites the last, so the row shows the last buff of the list.
    void Init(const std::vector<std::int32_t>& ids);
};
