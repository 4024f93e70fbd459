#pragma once
// What the run asks of the generator that builds a stage's map: the driver sets the entry and exit
// edges, then Init generates the stage within the call; afterwards the run reads the grid's size
// in cells, the cell size, the entry and exit tiles and the exit's lock. The generator is a
// component on the stage's map object; the driver finds it there.
#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Vector2.h"
#include "engine/WeakRef.h"
#include "explore/StartTileObj.h"
#include "model/StageManager.h"

class StageGenerator {
public:
    enum class Direction : std::int32_t { Top = 0, Bottom = 1, Left = 2, Right = 3, None = 4 };

    virtual ~StageGenerator() = default;

    // Top and Bottom, Left and Right swapped; None gives Left.
    static Direction Opposite(Direction edge);

    // Keeps the row, the stage number and the lock, and generates the stage between
    // m_ePrevEdgePos and m_eNextEdgePos.
    virtual void Init(const StageManager::StageData& data, int num, bool isLock) = 0;
    // The cell size of the map's first tilemap.
    virtual engine::Vector2 CellSize() const = 0;

    // The point half a cell outside the middle of an edge of the grid ((0, 0) for None), in the
    // map's space.
    engine::Vector2 EdgePoint(Direction edge) const;

    Direction m_ePrevEdgePos = Direction::None;
    Direction m_eNextEdgePos = Direction::None;
    int m_iMapWidthSellSzie = 0;
    int m_iMapHeightSellSize = 0;
    engine::WeakRef<StartTileObj> m_pStartTile;
    engine::WeakRef<engine::GameObject> m_pEndTile;
    bool m_isLock = false;
};
