/*
 * Keeps one function pointer in a function-local static: SetClearer fills it, ClearData calls it,
 * and the reset handed to GameState::TrackRegistry sets it back to null.
 */
#include "model/TowerRecords.h"

#include "data/GameState.h"
#include "engine/Log.h"

namespace {

TowerRecords::Clearer& Registered() {
    static TowerRecords::Clearer clearer = nullptr;
    return clearer;
}

void Clear() { Registered() = nullptr; }

}  // namespace

void TowerRecords::SetClearer(Clearer clearer) {
    GameState::TrackRegistry(&Clear);
    Registered() = clearer;
}

bool TowerRecords::ClearData() {
    Clearer clear = Registered();
    if (!clear) {
        engine::Log::Warning("no tower records are registered: the cleared floor's records stay");
        return false;
    }
    clear();
    return true;
}
