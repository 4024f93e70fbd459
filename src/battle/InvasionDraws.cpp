/*
 * Int and Float call a replaceable function when one is set and the engine's generator otherwise;
 * Set registers Clear with GameState before storing the two functions, so that a reset can drop
 * them.
 */
#include "battle/InvasionDraws.h"

#include "data/GameState.h"
#include "engine/core/Random.h"

namespace {

// Returned by reference, so Set, Clear and the draws share one object.
InvasionDraws::IntDraw& IntOverride() {
    static InvasionDraws::IntDraw draw;
    return draw;
}

InvasionDraws::FloatDraw& FloatOverride() {
    static InvasionDraws::FloatDraw draw;
    return draw;
}

void Clear() {
    IntOverride() = nullptr;
    FloatOverride() = nullptr;
}

}  // namespace

int InvasionDraws::Int(int min, int max) {
    // An empty range draws nothing: Int(0, 0) is 0 even with an override set.
    if (max <= min) return min;
    return IntOverride() ? IntOverride()(min, max) : engine::Random::Range(min, max);
}

float InvasionDraws::Float(float min, float max) {
    return FloatOverride() ? FloatOverride()(min, max) : engine::Random::Range(min, max);
}

void InvasionDraws::Set(IntDraw intDraw, FloatDraw floatDraw) {
    GameState::TrackRegistry(&Clear);
    IntOverride() = std::move(intDraw);
    FloatOverride() = std::move(floatDraw);
}
