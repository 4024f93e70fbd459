#pragma once
// The description of a skeleton, for the skeletal-animation stand-in (Skeleton): its box size
// in world units, the colour of its stand-in box (optional, "RRGGBB"), its animations with durations and named events, its skins, its slots with their
// starting attachments, and its bones. Loaded from a JSON file under the asset folder:
//   {"size": [0.8, 1.4], "color": "38C8FF",
//    "animations": [{"name": "idle", "duration": 1.0},
//                   {"name": "attack", "duration": 0.6, "events": [{"time": 0.3, "name": "hit"}]}],
//    "skins": ["default", "red"],
//    "slots": [{"name": "hair", "attachment": "hair/short"}, {"name": "mask"}],
//    "bones": ["head"]}
// Every key is optional; names must be unique within their list. A bad file loads as null with a
// warning.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ColorF.h"
#include "engine/core/Vector2.h"

namespace engine {

class SkeletonData {
public:
    struct Event {
        float time = 0;
        std::string name;
    };
    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<Event> events;  // by time
    };
    struct Slot {
        std::string name;
        std::string attachment;  // at start; empty for none
    };

    std::string name;  // the file's name without folder and extension
    Vector2 size{1, 1};
    std::optional<ColorF> color;  // of the stand-in, under the tint; else one that follows the skin
    std::vector<Animation> animations;
    std::vector<std::string> skins;
    std::vector<Slot> slots;
    std::vector<std::string> bones;

    const Animation* FindAnimation(std::string_view animation) const;
    bool HasSkin(std::string_view skin) const;
    bool HasSlot(std::string_view slot) const;
    bool HasBone(std::string_view bone) const;

    // The description at a resource path, cached; null with a warning when missing or bad.
    static std::shared_ptr<const SkeletonData> Load(std::string_view path);
    // From text read from source (whose file name is the skeleton's name); null with the fault in error.
    static std::shared_ptr<const SkeletonData> Parse(std::string_view text, std::string_view source, std::string* error);
};

}  // namespace engine
