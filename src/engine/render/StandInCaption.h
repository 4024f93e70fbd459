#pragma once
// A short caption written on a picture's stand-in box (a sprite without an image), so that a
// button drawn as a box still says what it does. The game gives the source: the caption of a
// sprite name, or empty for none. Unset, no stand-in has a caption.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class StandInCaption {
public:
    using Source = std::function<std::string(std::string_view sprite)>;

    static void SetSource(Source source);
    // The caption of the sprite; empty without a source or a caption.
    static std::string Of(std::string_view sprite);
    static void Reset();
};

}  // namespace engine
