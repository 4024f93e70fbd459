/*
 * Edge arithmetic on the stage grid: which edge faces which, and where an edge's middle lies just
 * outside the map. EdgePoint needs the grid size and cell size to be in place.
 */
#include "explore/StageGenerator.h"

StageGenerator::Direction StageGenerator::Opposite(Direction edge) {
    switch (edge) {
        case Direction::Top: return Direction::Bottom;
        case Direction::Bottom: return Direction::Top;
        case Direction::Left: return Direction::Right;
        case Direction::Right: return Direction::Left;
        case Direction::None: break;
    }
    return Direction::Left;
}

engine::Vector2 StageGenerator::EdgePoint(Direction edge) const {
    const engine::Vector2 cell = CellSize();
    const int w = m_iMapWidthSellSzie;
    const int h = m_iMapHeightSellSize;
    // The halves are integer divisions: with cells of 1, a grid 7 wide and 5 high puts Top at (3,
    // 5.5) and Left at (-0.5, 2).
    switch (edge) {
        case Direction::Top: return {cell.x * static_cast<float>(w / 2), cell.y * static_cast<float>(h) + cell.y * 0.5f};
        case Direction::Bottom: return {cell.x * static_cast<float>(w / 2), -0.5f * cell.y};
        case Direction::Left: return {-0.5f * cell.x, cell.y * static_cast<float>(h / 2)};
        case Direction::Right: return {cell.x * static_cast<float>(w) + cell.x * 0.5f, cell.y * static_cast<float>(h / 2)};
        case Direction::None: break;
    }
    return {0, 0};
}
