#pragma once
// Music and sound effects (the kept object "SoundManager"). So far only the switch that silences
// everything while an ad shows: it mutes at run time and never touches the player's stored
// "bgmSound" and "effectSound" choices.
#include <string_view>

#include "data/KeptInstance.h"

class SoundManager : public KeptInstance<SoundManager> {
public:
    static constexpr std::string_view kObjectName = "SoundManager";

    // All sound off while an ad shows, and back on.
    void OffAllSound() { m_isAllMuted = true; }
    void OnAllSound() { m_isAllMuted = false; }
    bool IsAllMuted() const { return m_isAllMuted; }

private:
    bool m_isAllMuted = false;
};
