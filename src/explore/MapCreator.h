#pragma once
// The stage map generator, a component on a stage's map object beside its TilemapGroup (layer 0
// the terrain that defines blocks, layer 1 the tiles that carry the entry and exit objects). It
// fills the group with a freshly generated stage:
//   - the stage is sizeX x sizeY blocks of m_iOneBlockSize x m_iOneBlockSize cells, cell (0, 0)
//     at the lower left; a block is occupied when layer 0 holds a tile at its lower left cell;
//   - map pieces of the stage row ("MapPiece/<theme>/MapPiece_<id>") drop column by column like
//     falling blocks; each landing spot is scored (MapBoard::Score) and the piece goes to the best,
//     exact ties picked at random; a random piece that fits nowhere makes the others of the list
//     be tried from the last one on, and generation ends when none fits;
//   - every block still empty gets the filler, the four sides walls with a two-cell gap in the
//     middle of the entry and exit sides, and the entry and exit pieces go into those gaps;
//   - the exit tile object is locked (loops "idel_lock", its box collider solid) or open
//     ("idel_open", a trigger); every layer is rebuilt once at the end.
//
// The run's call, once per stage:
//   MapCreator::Setup setup;
//   setup.theme = "Ruins";
//   setup.entry = MapCreator::Direction::Left;
//   setup.exit = MapCreator::Direction::Top;
//   setup.num = 1;
//   MapCreator::Result r = mapObject->GetComponent<MapCreator>()->Generate(*stageRow, setup);
// (the tutorial passes exit None: no exit piece, one gap, no end tile). Init does the same with the
// edges set in m_ePrevEdgePos / m_eNextEdgePos, the theme of the selected map and the shared random.
//
// The layers reach MapLayers::kMargin cells beyond the stage (grid cell = stage cell + kMargin) and
// are moved so that stage cell (0, 0) has its corner at the map object's origin; read tiles in stage
// cells through Tile and Param. The map layout names its block size and the layouts of its filler,
// walls, corners, entry and exit pieces:
//   {"type": "MapCreator", "blockSize": 6, "empty": "MapPiece/Common/Empty",
//    "topWalls": [...], "bottomWalls": [...], "leftWalls": [...], "rightWalls": [...],
//    "topLeftWall": ..., "topRightWall": ..., "bottomLeftWall": ..., "bottomRightWall": ...,
//    "prevTop": ..., "prevBottom": ..., "prevLeft": ..., "prevRight": ...,
//    "nextTop": ..., "nextBottom": ..., "nextLeft": ..., "nextRight": ...}
// Bad input never stops it: a theme name or piece that cannot be used, a piece that is not whole
// blocks, a missing wall or filler is left out with a warning and the rest is built.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/core/WeakRef.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/TilemapGroup.h"
#include "model/StageManager.h"

class MapCreator : public engine::Cloneable<MapCreator> {
public:
    enum class Direction { Top = 0, Bottom = 1, Left = 2, Right = 3, None = 4 };
    struct Cell {
        int x = 0, y = 0;
        bool operator==(const Cell&) const = default;
    };
    // A uniform whole number in [min, max).
    using Roll = std::function<int(int min, int max)>;

    struct Setup {
        std::string theme;  // the map theme's name (letters, digits, "_" and "-")
        Direction entry = Direction::Left;
        Direction exit = Direction::Right;  // None in the tutorial
        int num = 1;                        // the stage's number in the run
        bool isLock = true;
        Roll random;  // engine::Random::Range when empty
    };
    struct Result {
        bool made = false;  // false: nothing was built (no tilemaps, a stage too large)
        // The first cell of each gap on its side's wall line: Top (W/2 - 1, H), Bottom (W/2 - 1, -1),
        // Left (-1, H/2 - 1), Right (W, H/2 - 1); nothing for None.
        std::optional<Cell> entry;
        std::optional<Cell> exit;
        engine::GameObject* startTile = nullptr;  // the entry piece's tile object (layer 1)
        engine::GameObject* endTile = nullptr;    // the exit piece's tile object
    };

    static constexpr std::uint32_t EMPTY_BLOCK = engine::Tilemap::kEmpty;
    static constexpr const char* kLockAnimation = "idel_lock";
    static constexpr const char* kOpenAnimation = "idel_open";

    // Lets layouts name "MapCreator" with the fields above.
    static void RegisterTemplateType();

    // Top and Bottom, Left and Right swapped; None gives Left (the next stage's entry after an exit).
    static Direction Opposite(Direction edge);

    Result Generate(const StageManager::StageData& data, const Setup& setup);
    // The run's form: the edges from m_ePrevEdgePos and m_eNextEdgePos, the theme of
    // MapManager's selected map, the shared random.
    Result Init(const StageManager::StageData& data, int num, bool isLock);
    int GetNum() const { return m_iNum; }

    // The tile data of a layer at a stage cell (EMPTY_BLOCK outside), and a named parameter of it.
    std::uint32_t Tile(std::size_t layer, int x, int y) const;
    std::optional<int> Param(std::size_t layer, int x, int y, std::string_view name) const;
    engine::TilemapGroup* Map() const { return GetComponent<engine::TilemapGroup>(); }
    // The cell size of layer 0 ((1, 1) without one).
    engine::Vector2 CellSize() const;
    // The point half a cell outside the middle of a side of the stage ((0, 0) for None), in the
    // map object's space: Top (cw * (W / 2), ch * H + ch / 2), Bottom (cw * (W / 2), -ch / 2),
    // Left (-cw / 2, ch * (H / 2)), Right (cw * W + cw / 2, ch * (H / 2)), "/" truncating.
    engine::Vector2 EdgePoint(Direction edge) const;

    // The layouts the map resource names (resource paths).
    struct Art {
        std::string empty;
        std::array<std::vector<std::string>, 4> walls;  // by Direction: Top, Bottom, Left, Right
        std::string topLeftWall, topRightWall, bottomLeftWall, bottomRightWall;
        std::array<std::string, 4> prev;  // entry pieces by side
        std::array<std::string, 4> next;  // exit pieces by side
    };

    int m_iOneBlockSize = 6;
    Art m_art;
    int m_iMapWidthSize = 0;  // blocks
    int m_iMapHeightSize = 0;
    int m_iMapWidthSellSzie = 0;  // cells
    int m_iMapHeightSellSize = 0;
    Direction m_ePrevEdgePos = Direction::Left;
    Direction m_eNextEdgePos = Direction::Right;
    engine::WeakRef<engine::GameObject> m_pStartTile;
    engine::WeakRef<engine::GameObject> m_pEndTile;
    int m_iNum = 0;
    bool m_isLock = true;

    void RemapReferences(const engine::CloneMap& map) override;
};
