#pragma once
// A job condition row of the floor unlock panel (and of its job explanation): the citizens of the
// job at home against the need, red while short and green once met, with the job's icon and name.
#include <cstdint>

#include "engine/core/Component.h"
#include "model/RoomManager.h"

class LobbyScene_UnlockFloorJobContent : public engine::Cloneable<LobbyScene_UnlockFloorJobContent> {
public:
    // The player's citizens (grade 2; mutants are not counted) of that job.
    static std::int32_t JobCount(std::int32_t jobId);

    void Init(const RoomManager::FloorUnlockCondition& unlockCondition);
};
