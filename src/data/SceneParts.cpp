/*
 * Keeps the parts of all scenes in one list, in registration order; Build and Count scan it for
 * entries whose scene name matches exactly.
 */
#include "data/SceneParts.h"

#include <vector>

#include "data/GameState.h"
#include "engine/core/ExceptionReport.h"

namespace {

struct Entry {
    std::string scene;
    std::string name;
    SceneParts::Part part;
};

std::vector<Entry>& Table() {
    static std::vector<Entry> table;
    return table;
}

}  // namespace

void SceneParts::Register(std::string_view scene, std::string_view name, Part part) {
    // Clear is handed to GameState on every registration, before the table grows.
    GameState::TrackRegistry(&Clear);
    Table().push_back({std::string(scene), std::string(name), std::move(part)});
}

void SceneParts::Build(std::string_view scene) {
    // Copied: a part may register others; those run with the next build.
    const std::vector<Entry> parts = Table();
    for (const Entry& entry : parts) {
        // An empty function is skipped, since calling it would throw; Count still includes it.
        if (entry.scene != scene || !entry.part) continue;
        engine::ExceptionReport::Guard("the scene part " + entry.name + " of " + entry.scene, entry.part);
    }
}

int SceneParts::Count(std::string_view scene) {
    int count = 0;
    for (const Entry& entry : Table()) count += entry.scene == scene ? 1 : 0;
    return count;
}

void SceneParts::Clear() { Table().clear(); }
