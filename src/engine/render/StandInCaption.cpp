/*
 * Holds one caption function for the whole program, which Of calls when it is set.
 */
#include "engine/render/StandInCaption.h"

#include <utility>

namespace engine {
namespace {

// Built on first use, so a source can be set even during static initialisation.
StandInCaption::Source& Current() {
    static StandInCaption::Source source;
    return source;
}

}  // namespace

void StandInCaption::SetSource(Source source) { Current() = std::move(source); }

std::string StandInCaption::Of(std::string_view sprite) { return Current() ? Current()(sprite) : std::string(); }

void StandInCaption::Reset() { Current() = nullptr; }

}  // namespace engine
