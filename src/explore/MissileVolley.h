#pragma once
// The volleys of a shot: the missiles of a "missiles" row taken from the missile pools, fanned out
// (radial) or side by side, fired repeatCount times repeatTime seconds apart. A volley of the
// explorer's side follows the explorer's MissilePlusCnt buff (two side by side 0.25 apart, other
// counts a fan of count x 10 - 10 degrees). One missile alone always flies along the shot's
// direction, unshifted.
//
// MissileFire runs as a task of the firer's object (a monster, the bot), so that a firer that
// stops its tasks (a dying monster) or goes away fires no more volleys.
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/Vector2.h"
#include "explore/Buff.h"
#include "model/MissileManager.h"

class MissileVolley {
public:
    // How one volley spreads: missiles, the fan's angle in degrees (radial) or ten times its
    // width (side by side).
    struct Shape {
        int count = 0;
        float spread = 0;
        bool radial = false;
    };
    // One missile of a volley: its direction and its shift from the launch point.
    struct Shot {
        engine::Vector2 dir;
        engine::Vector2 offset;
    };

    static constexpr float kPairSpread = 2.5f;

    // The row's shape, or the shape a MissilePlusCnt buff gives (its value's whole part as the
    // count).
    static Shape VolleyShape(const MissileManager::MissileData& row, const Buff* plusCnt);
    // The shots of one volley along dir (of length 1). Radial: turned from -spread / 2 in steps of
    // spread / (count - 1), or spread / count for a full circle; side by side: shifted across dir
    // (dir turned by -90 degrees) from -w / 2 in steps of w / (count - 1), w = spread / 10.
    static std::vector<Shot> Shots(engine::Vector2 dir, const Shape& shape, bool fullCircle);

    // The volley task: nothing without a row or a run. Each missile stands under the current
    // stage's map at the source's aim point plus its shift, on the source's drawing layer, and is
    // set up with the side, row, source, destination, its direction and the damage. With two or
    // more volleys each one is followed by a wait of repeatTime (game time); the task ends on the
    // frame after.
    static engine::Task MissileFire(bool isPlayer, const MissileManager::MissileData* row, engine::GameObject* source,
                                    engine::GameObject* destination, engine::Vector2 dir, std::int32_t damage);
    // The missiles of one volley of that shape fired now.
    static void FireVolley(bool isPlayer, const MissileManager::MissileData& row, const Shape& shape,
                           engine::GameObject& source, engine::GameObject* destination, engine::Vector2 dir,
                           std::int32_t damage);
};
