#pragma once
// Settings shared by every tween.
namespace engine {

// When a tween advances: in the frame's update stage, after it (late) or in each fixed step.
enum class TweenUpdate { Frame, Late, Fixed };

// How a looping tween starts its next loop: from the start again, or back the way it came.
enum class LoopType { Restart, Yoyo };

}  // namespace engine
