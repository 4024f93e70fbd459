/*
 * Keeps one list of unbound calls for the whole program: Unbound logs each call as an error, then
 * appends it, and hands GameState the function that empties the list.
 */
#include "data/Seam.h"

#include "data/GameState.h"
#include "engine/core/Log.h"

std::vector<std::string>& Seam::Calls() {
    static std::vector<std::string> calls;
    return calls;
}

void Seam::Unbound(std::string_view seam, std::string_view call) {
    GameState::TrackRegistry([] { Calls().clear(); });
    std::string line = std::string(seam) + ": " + std::string(call);
    engine::Log::Error("unbound seam " + line + " dropped");
    Calls().push_back(std::move(line));
}

const std::vector<std::string>& Seam::UnboundCalls() { return Calls(); }
