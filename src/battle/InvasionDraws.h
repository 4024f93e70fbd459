#pragma once
// The random draws of an invasion battle (the teams' looks and places, the units' clocks, rolls and
// effects, the buff icons, the penalty): the engine's generator, whose integer draws exclude their
// upper bound and whose float draws include it. A test puts its own draws in their place with Set;
// a game-state reset brings the engine's back.
#include <functional>
#include <utility>

class InvasionDraws {
public:
    using IntDraw = std::function<int(int min, int max)>;
    using FloatDraw = std::function<float(float min, float max)>;

    // An integer in [min, max); min when max <= min.
    static int Int(int min, int max);
    // A float in [min, max].
    static float Float(float min, float max);

    // Draws of a test's own in place of the engine's (either may be null: the engine's for that kind).
    static void Set(IntDraw intDraw, FloatDraw floatDraw);
};
