#pragma once
// One floor row of the tower's floor panel (a copy of "Obj/InfinityShelter/InfinityShelterContent";
// its own sprite is the row's background): the floor's name, a mark for the cleared and the current
// floor, the reward and clear-record buttons and the lock. Children: "FloorName",
// "CurrentPosition", "RewardButton", "ClearRecord", "Lock".
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "model/MapManager.h"

class InfinityShelterContent : public engine::Cloneable<InfinityShelterContent> {
public:
    enum class State { Clear = 0, Current = 1, Lock = 2, End = 3, None = 4 };

    // What a row shows for a state (the map's theme for the background of Current and Lock).
    struct Look {
        bool shown = true, reward = false, clearRecord = false, lock = false;
        std::string position;    // "CurrentPosition"
        std::string background;  // empty: unchanged
    };
    static Look LookOf(State state, std::int32_t themaId);

    void Refresh(State state, std::shared_ptr<MapManager::MapData> map);
    // The reward list of the row's floor.
    void OnClick_Reward();
    // The held clear record's card, else "infinityExplore/getHighFloorPlayer" for the row's floor.
    void OnClick_ClearRecord();

    State state = State::None;
    std::shared_ptr<MapManager::MapData> data;
    std::int32_t currentFloor = 0;
    engine::WeakRef<engine::GameObject> rewardButton, clearRecordButton, go_Lock;

protected:
    void Awake() override;
};
