#pragma once
// A plain stage generator for runs whose theme has no generating map: the stage's grid (its size
// in blocks of kBlockSize cells) laid as floor in a checker of blocks on tilemap 0 of the map's
// tilemap group, and an entry tile (a trigger the size of a cell) half a cell outside the entry
// edge. It makes no exit, so the exit stays open.
#include "engine/Component.h"
#include "explore/StageGenerator.h"

class FlatStageGenerator : public engine::Cloneable<FlatStageGenerator>, public StageGenerator {
public:
    static constexpr int kBlockSize = 6;

    void Init(const StageManager::StageData& data, int num, bool isLock) override;
    engine::Vector2 CellSize() const override;

    // Its map object: a tilemap group with one layer.
    static engine::GameObject* MakeMap(std::string_view name);

    int m_iNum = 0;
};
