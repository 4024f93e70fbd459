#pragma once
// One button of the lobby's alarm bar: draws its kind (sprite, the count on "Label") and, when
// tapped, takes the player to what deals with it. Made by LobbyScene_Alarm from its template.
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/core/WeakRef.h"

class LobbyScene_Alarm;

class LobbyScene_AlarmContent : public engine::Cloneable<LobbyScene_AlarmContent> {
public:
    // The kinds of alarm (m_iId).
    enum Kind : std::int32_t {
        kCure = 1,
        kCreate = 2,
        kMission = 3,
        kExploreWait = 4,
        kWaitMutation = 5,
        kWaitCitizen = 6,
        kAutoExplore = 7,
        kGuideStep = 8,
        kNextMap = 9,
        kLevelUp = 10,
    };
    static constexpr float kPulseScale = 1.1f;
    static constexpr float kPulseTime = 0.5f;

    // The sprite of a kind ("" for an unknown one).
    static std::string_view SpriteOf(std::int32_t kind);

    // Draws the button for its kind: the sprite as sprite and normal sprite, the count on "Label"
    // for the kinds that show one (hidden for the others); the guide alarm's pulse while the guide
    // is cleared, and the mission button's "New" badge.
    void SetAlarm();
    // The tap: the place that deals with the kind.
    void SelectAlarm();

    std::int32_t m_iId = 0;
    engine::Sequence m_pSacleSeq;
    bool m_isDeleting = false;  // shrinking away; no longer the kind's alarm
    engine::WeakRef<LobbyScene_Alarm> m_pAlarm;

protected:
    void OnDestroy() override;
};
