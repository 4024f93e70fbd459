#pragma once
// An item box or a buff box lying on a stage: its kind, its id and how long it takes to open (set
// by the placer). Opening it belongs to the boxes' own behaviour.
#include <cstdint>

#include "engine/Component.h"

class BoxObj : public engine::Cloneable<BoxObj> {
public:
    enum class Kind : std::int32_t { ItemBox = 0, BuffBox = 1 };

    void SetOpenTime(float seconds) { m_fOpenTime = seconds; }
    float GetOpenTime() const { return m_fOpenTime; }

    Kind m_eKind = Kind::ItemBox;
    std::int32_t m_iBoxId = 0;
    float m_fOpenTime = 0;
};
