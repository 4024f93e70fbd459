/*
 * Turns the JSON text of a skeleton description into a SkeletonData and answers name lookups on
 * the result. Load hands Parse to detail::LoadParsed, which supplies it with the text. Parse fills
 * one local object, remembers the first fault it meets and gives the object out only if there was
 * none, so a caller gets a complete description or null. The result is shared as const, and the
 * lookups are linear searches that match names exactly.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/detail/DataFile.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// The type test has to come first: get<double> throws on a text, a list or an object.
bool FiniteNumber(const Json& j) { return j.is_number() && std::isfinite(j.get<double>()); }
// Seconds and sizes, kept to a sane range.
float Number(const Json& j) { return static_cast<float>(std::clamp(j.get<double>(), -1e6, 1e6)); }

}  // namespace

// The pointer leads into the animations vector, so it is valid only while this SkeletonData lives
// and the vector is unchanged. An unknown name gives null.
const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view animation) const {
    for (const Animation& a : animations) {
        if (a.name == animation) return &a;
    }
    return nullptr;
}

bool SkeletonData::HasSkin(std::string_view skin) const { return std::find(skins.begin(), skins.end(), skin) != skins.end(); }

bool SkeletonData::HasSlot(std::string_view slot) const {
    return std::any_of(slots.begin(), slots.end(), [&](const Slot& s) { return s.name == slot; });
}

bool SkeletonData::HasBone(std::string_view bone) const { return std::find(bones.begin(), bones.end(), bone) != bones.end(); }

std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view text, std::string_view source, std::string* error) {
    std::string fault;
    // Only the first fault is kept, and reading goes on after it. An animation with neither a name
    // nor a valid duration is therefore reported for its missing name.
    const auto fail = [&](const std::string& why) {
        if (fault.empty()) fault = why;
    };
    // The last argument turns exceptions off: broken text yields a discarded value, which is
    // tested below before any key is looked up.
    const Json doc = Json::parse(text.begin(), text.end(), nullptr, false);
    auto data = std::make_shared<SkeletonData>();
    data->name = std::filesystem::path(source).stem().string();
    // A missing key gives null without a fault, while a key that holds something other than a list
    // gives null with one. In both cases the caller skips its loop.
    const auto list = [&](const char* key) -> const Json* {
        const auto it = doc.find(key);
        if (it == doc.end()) return nullptr;
        if (!it->is_array()) fail(std::string("\"") + key + "\" is not a list");
        return it->is_array() ? &*it : nullptr;
    };
    // A text entry, or the "name" of an object entry; unique within its list.
    const auto nameOf = [&](const Json& entry, const char* key, std::set<std::string>& seen) -> std::string {
        const Json* n = entry.is_string() ? &entry : nullptr;
        if (entry.is_object()) {
            const auto it = entry.find("name");
            if (it != entry.end() && it->is_string()) n = &*it;
        }
        // An entry without a usable name returns an empty one so that the loops can carry on; the
        // recorded fault already makes the final result null.
        if (!n || n->get<std::string>().empty()) {
            fail(std::string("an entry of \"") + key + "\" has no name");
            return {};
        }
        std::string name = n->get<std::string>();
        if (!seen.insert(name).second) fail(std::string("\"") + key + "\" names \"" + name + "\" twice");
        return name;
    };

    if (doc.is_discarded() || !doc.is_object()) {
        fail("not a JSON object");
    } else {
        if (const auto size = doc.find("size"); size != doc.end()) {
            // The order of the tests matters: the length is known before the elements are indexed,
            // and both are known to be numbers before they are compared with 0.
            if (!size->is_array() || size->size() != 2 || !FiniteNumber((*size)[0]) || !FiniteNumber((*size)[1]) ||
                (*size)[0].get<double>() <= 0 || (*size)[1].get<double>() <= 0) {
                fail("\"size\" is not [width, height] above 0");
            } else {
                data->size = {Number((*size)[0]), Number((*size)[1])};
            }
        }
        if (const auto color = doc.find("color"); color != doc.end()) {
            const auto parsed = color->is_string() ? ColorF::FromHex(color->get<std::string>()) : std::nullopt;
            if (!parsed) {
                fail("\"color\" is not a colour \"RRGGBB\"");
            } else {
                data->color = parsed;
            }
        }
        std::set<std::string> seen;
        if (const Json* animations = list("animations")) {
            for (const Json& a : *animations) {
                Animation anim;
                anim.name = nameOf(a, "animations", seen);
                // An entry that is just a text has no keys, so a.end() stands for "not given":
                // such an animation keeps duration 0 and has no events.
                const auto d = a.is_object() ? a.find("duration") : a.end();
                if (d != a.end() && (!FiniteNumber(*d) || d->get<double>() < 0)) fail(anim.name + ": bad \"duration\"");
                // Settled before the events are read, as their times are clamped to it. It must
                // not be negative here either, because std::clamp requires its lower bound, 0, not
                // to exceed the upper one.
                if (d != a.end() && FiniteNumber(*d)) anim.duration = std::max(0.0f, Number(*d));
                if (const auto events = a.is_object() ? a.find("events") : a.end(); events != a.end()) {
                    if (!events->is_array()) fail(anim.name + ": \"events\" is not a list");
                    for (const Json& e : events->is_array() ? *events : Json::array()) {
                        const auto t = e.is_object() ? e.find("time") : e.end();
                        const auto n = e.is_object() ? e.find("name") : e.end();
                        if (t == e.end() || n == e.end() || !FiniteNumber(*t) || !n->is_string()) {
                            fail(anim.name + ": an event needs a \"time\" and a \"name\"");
                            continue;
                        }
                        // With a duration of 0.6, an event at 0.9 moves to 0.6 and one at -1 moves
                        // to 0. Without a duration, all events land on 0.
                        anim.events.push_back({std::clamp(Number(*t), 0.0f, anim.duration), n->get<std::string>()});
                    }
                    // Stable, so events at equal times keep their order in the file. Clamping can
                    // create such ties: 0.9 followed by 0.7 both become 0.6 and stay in that
                    // order.
                    std::stable_sort(anim.events.begin(), anim.events.end(),
                                     [](const Event& x, const Event& y) { return x.time < y.time; });
                }
                data->animations.push_back(std::move(anim));
            }
        }
        // Emptied before each further list, so a skin and a slot may share a name.
        seen.clear();
        if (const Json* skins = list("skins")) {
            for (const Json& s : *skins) data->skins.push_back(nameOf(s, "skins", seen));
        }
        seen.clear();
        if (const Json* slots = list("slots")) {
            for (const Json& s : *slots) {
                Slot slot;
                slot.name = nameOf(s, "slots", seen);
                if (const auto at = s.is_object() ? s.find("attachment") : s.end(); at != s.end()) {
                    if (!at->is_string()) fail(slot.name + ": \"attachment\" is not a text");
                    if (at->is_string()) slot.attachment = at->get<std::string>();
                }
                data->slots.push_back(std::move(slot));
            }
        }
        seen.clear();
        if (const Json* bones = list("bones")) {
            for (const Json& b : *bones) data->bones.push_back(nameOf(b, "bones", seen));
        }
    }
    if (!fault.empty()) {
        if (error) *error = fault;
        return nullptr;
    }
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view path) {
    return detail::LoadParsed<SkeletonData>(path, "skeleton", &SkeletonData::Parse);
}

}  // namespace engine
