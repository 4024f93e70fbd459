/*
 * Holds the values the lobby is opened with and starts its loading through a registered function.
 * GoToLobbyScene keeps pointers to the caller's lists, so these must outlive their use here, and
 * the getters fall back to a shared empty list while no pointer is set.
 */
#include "model/SceneTransManager.h"

#include <algorithm>
#include <limits>

#include "data/GameState.h"
#include "engine/core/Log.h"

namespace {

// A function-local static is created on first use, so registration does not depend on the
// initialization order of other files.
SceneTransManager::SceneLoader& Loader() {
    static SceneTransManager::SceneLoader loader = nullptr;
    return loader;
}

void ClearLoader() { Loader() = nullptr; }

}  // namespace

void SceneTransManager::SetSceneLoader(SceneLoader loader) {
    GameState::TrackRegistry(&ClearLoader);
    Loader() = loader;
}

void SceneTransManager::GoToLobbyScene(ViewPoint view, FloorList& floors, CharacterList& characters,
                                       CharacterList* battleUnits, int gateHp) {
    // All values are stored before the loader runs, so the lobby can read them as soon as it
    // starts.
    m_eLobbyViewPoint = view;
    m_lRoomFloorData = &floors;
    m_lCharacterList = &characters;
    m_lBattleUnitList = battleUnits;
    m_iGateHp = gateHp;
    if (SceneLoader load = Loader()) {
        load(kLobbyScene);
    } else {
        engine::Log::Warning("no scene loader is registered: the lobby does not load");
    }
}

const SceneTransManager::FloorList& SceneTransManager::GetRoomFloorDataList() const {
    static const FloorList none;
    return m_lRoomFloorData ? *m_lRoomFloorData : none;
}

void SceneTransManager::SortRoomFloorDataList() {
    if (!m_lRoomFloorData) return;
    std::stable_sort(m_lRoomFloorData->begin(), m_lRoomFloorData->end(),
                     [](const auto& a, const auto& b) { return a->m_iNowFloor < b->m_iNowFloor; });
}

const SceneTransManager::CharacterList& SceneTransManager::GetCharacterOwnList() const {
    static const CharacterList none;
    return m_lCharacterList ? *m_lCharacterList : none;
}

bool SceneTransManager::OffsetGateHp(int change) {
    // The sum is formed in a wider type so it cannot overflow before clamping: 30 with a change of
    // -50 becomes 0 and returns true.
    const long long hp = static_cast<long long>(m_iGateHp) + change;
    m_iGateHp = static_cast<int>(std::clamp<long long>(hp, 0, std::numeric_limits<int>::max()));
    return m_iGateHp == 0;
}
