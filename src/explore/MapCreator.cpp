/*
 * Builds a stage in two parallel pictures: a MapBoard that knows which blocks are taken, and
 * MapLayers that hold the tiles in cells. Generate checks the size, stores it in the component,
 * and hands over to a Maker that lives for that one run. The Maker drops pieces, fills the
 * remaining blocks, then sets walls and the entry and exit pieces. Tile objects are looked up only
 * after the tilemap group has been rebuilt, and the exit door is then locked or opened. Positions
 * passed to the layers are stage cells; the margin is added only where a Tilemap is addressed
 * directly.
 */
#include "explore/MapCreator.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "data/ResourcesManager.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/UiTemplates.h"
#include "explore/MapBoard.h"
#include "explore/MapLayers.h"
#include "explore/MapPiece.h"
#include "model/MapManager.h"

namespace {

using Direction = MapCreator::Direction;
using PiecePtr = std::shared_ptr<const MapPiece>;

// These values index the wall lists, and the prev and next arrays use the same order, so
// renumbering Direction would move art to other sides.
constexpr int kTop = static_cast<int>(Direction::Top);
constexpr int kBottom = static_cast<int>(Direction::Bottom);
constexpr int kLeft = static_cast<int>(Direction::Left);
constexpr int kRight = static_cast<int>(Direction::Right);

// A layout of the map resource, read in cells (blockSize 0) or in blocks; null with a warning.
PiecePtr ReadArt(const std::string& path, int blockSize) {
    // An empty path gives null without a warning; the warning is for a layout that was named but
    // could not be read.
    if (path.empty()) return nullptr;
    std::string error;
    PiecePtr piece = MapPiece::Read(engine::UiTemplates::Load(path), blockSize, &error);
    if (!piece) engine::Log::Warning("map piece " + path + " left out: " + error);
    return piece;
}

// A candidate spot of one Drop. The position is in cells, not blocks, so it is divided by the
// block size before it goes back to the board.
struct PosScoreInfo {
    float m_iScore = 0;
    int m_iXPos = 0;
    int m_iYPos = 0;
};

// One generation: the stage's blocks and tilemaps, the pieces, the random source.
class Maker {
public:
    // The board takes its size from the owner, so Generate must store the new block counts before
    // it constructs a Maker. Data, setup and layers are held by reference and must outlive it. The
    // cast selects the whole-number overload of Random::Range.
    Maker(MapCreator& owner, const StageManager::StageData& data, const MapCreator::Setup& setup, MapLayers& layers)
        : m_owner(owner),
          m_data(data),
          m_setup(setup),
          m_layers(layers),
          m_bs(owner.m_iOneBlockSize),
          m_board(owner.m_iMapWidthSize, owner.m_iMapHeightSize),
          m_roll(setup.random ? setup.random : MapCreator::Roll(static_cast<int (*)(int, int)>(&engine::Random::Range))) {}

    void MakeMap();
    void Filler();
    void EdgeWallMake();
    // The entry (or exit) piece of a side at its place; the cell of the tile object it carries on layer 1.
    std::optional<MapCreator::Cell> EdgePieceMake(const std::string& path, Direction side);

private:
    const MapPiece* GetMapPiece(std::int32_t id);
    // Scores every landing spot of the piece (each tried and taken out again); places it at the
    // best one. False when it fits nowhere.
    bool Drop(const MapPiece& piece);
    // The result is used directly as an index, so a supplied random source that returns something
    // outside [0, count) yields 0 instead. The count must be at least 1 for that index to exist.
    int Roll(int count) {
        const int r = m_roll(0, count);
        return r >= 0 && r < count ? r : 0;
    }
    // Draws a number even when the list has one entry, so the count of wall cells affects what a
    // supplied random source returns later. An empty list draws nothing and leaves the cell as it
    // is.
    void Wall(const std::vector<PiecePtr>& list, int x, int y) {
        if (!list.empty()) m_layers.Set(*list[static_cast<std::size_t>(Roll(static_cast<int>(list.size())))], x, y);
    }
    void Set(const MapPiece& piece, int x, int y) {
        // The insert runs only for a piece with too many layers, and succeeds only the first time,
        // so a piece dropped many times warns once.
        if (piece.LayerCount() > m_layers.Count() && m_warned.insert(&piece).second) {
            engine::Log::Warning("map piece " + piece.Source() + " has more tilemaps than the stage; the rest are left out");
        }
        m_layers.Set(piece, x, y);
    }

    MapCreator& m_owner;
    const StageManager::StageData& m_data;
    const MapCreator::Setup& m_setup;
    MapLayers& m_layers;
    int m_bs;
    MapBoard m_board;
    MapCreator::Roll m_roll;
    std::map<std::int32_t, PiecePtr> m_pieces;
    std::vector<PosScoreInfo> m_lScoreInfo;
    std::set<const MapPiece*> m_warned;
};

// Failures are cached as null too, so an unusable piece is read and reported once per generation.
// The returned pointer stays valid as long as the Maker, which owns the piece through m_pieces;
// callers must handle null.
const MapPiece* Maker::GetMapPiece(std::int32_t id) {
    const auto found = m_pieces.find(id);
    if (found != m_pieces.end()) return found->second.get();
    PiecePtr piece;
    if (ResourcesManager::IsPlainName(m_setup.theme)) {
        std::string error;
        const std::string key = "MapPiece_" + std::to_string(id);
        piece = MapPiece::Read(ResourcesManager::GetInst().GetMapPieceResources(m_setup.theme, key), m_bs, &error);
        if (!piece) engine::Log::Warning("map piece " + std::to_string(id) + " of theme " + m_setup.theme + " left out: " + error);
    }
    return m_pieces.emplace(id, std::move(piece)).first->second.get();
}

// Board and tilemaps have to change together here: each try is followed by a wipe at the same
// spot, and the final Place by a Set. A false result means that no column offered a landing, so
// nothing was tried and the board is unchanged.
bool Maker::Drop(const MapPiece& piece) {
    m_lScoreInfo.clear();
    for (int c = 0; c < m_board.Width(); ++c) {
        // Computed inside the loop because the previous column's try may have emptied blocks, and
        // this landing must see the board as that left it.
        const std::optional<int> row = m_board.Landing(piece, c);
        if (!row) continue;
        const float score = MapBoard::Score(m_board.Try(piece, c, *row));
        m_layers.Wipe(piece, m_bs * c, m_bs * *row);
        m_lScoreInfo.push_back({score, m_bs * c, m_bs * *row});
    }
    if (m_lScoreInfo.empty()) return false;
    float best = m_lScoreInfo.front().m_iScore - 1;
    for (const PosScoreInfo& s : m_lScoreInfo) best = s.m_iScore > best ? s.m_iScore : best;
    std::vector<const PosScoreInfo*> ties;
    for (const PosScoreInfo& s : m_lScoreInfo) {
        // Exact comparison works because best is a copy of one of these scores, so there is at
        // least one tie and Roll gets a count above 0.
        if (s.m_iScore == best) ties.push_back(&s);
    }
    const PosScoreInfo& spot = *ties[static_cast<std::size_t>(Roll(static_cast<int>(ties.size())))];
    // The positions are multiples of m_bs, so the division gives back the exact block, for a
    // negative row as well.
    m_board.Place(piece, spot.m_iXPos / m_bs, spot.m_iYPos / m_bs);
    Set(piece, spot.m_iXPos, spot.m_iYPos);
    return true;
}

// Alternates between two modes. Random mode draws pieces until one fails; the end check then goes
// through the list from the back. A success returns to random mode, since the changed board may
// suit other pieces again. With ids 1, 2, 3 and a failing 2, the list becomes 1, 3; if 3 and then
// 1 fail as well, the stage is finished.
void Maker::MakeMap() {
    const std::vector<std::int32_t>& ids = m_data.m_aMapPieces;
    if (ids.empty()) {
        engine::Log::Warning("stage " + std::to_string(m_data.m_iId) + " lists no map pieces");
        return;
    }
    // Pieces that carve holes can in principle go on for ever; a full stage never takes more.
    const long limit = 4L * m_board.Width() * m_board.Height() + 64;
    std::vector<const MapPiece*> m_lEndCheckMapPieceList;
    bool endCheck = false;
    // Erases a single entry, so an id listed twice is tested again during the end check.
    // Unreadable pieces stand in the list as null and are removed the same way.
    const auto removeFirst = [&](const MapPiece* piece) {
        const auto it = std::find(m_lEndCheckMapPieceList.begin(), m_lEndCheckMapPieceList.end(), piece);
        if (it != m_lEndCheckMapPieceList.end()) m_lEndCheckMapPieceList.erase(it);
    };
    for (long placed = 0; placed < limit;) {
        const MapPiece* piece = nullptr;
        if (!endCheck) {
            piece = GetMapPiece(ids[static_cast<std::size_t>(Roll(static_cast<int>(ids.size())))]);
        } else {
            if (m_lEndCheckMapPieceList.empty()) return;
            piece = m_lEndCheckMapPieceList.back();
        }
        // A null piece is treated like one that fits nowhere, so a stage whose pieces are all
        // unreadable still comes to an end.
        if (piece && Drop(*piece)) {
            ++placed;
            endCheck = false;
            continue;
        }
        if (!endCheck) {
            m_lEndCheckMapPieceList.clear();
            for (const std::int32_t id : ids) m_lEndCheckMapPieceList.push_back(GetMapPiece(id));
            endCheck = true;
        }
        removeFirst(piece);
    }
    engine::Log::Warning("stage " + std::to_string(m_data.m_iId) + ": map pieces stopped after " + std::to_string(limit) + " placements");
}

// Runs on the board MakeMap leaves behind and looks at occupied blocks, not at tiles. Without a
// usable filler the gaps simply stay empty. The later steps work in cells and do not consult the
// board.
void Maker::Filler() {
    const PiecePtr empty = ReadArt(m_owner.m_art.empty, m_bs);
    if (!empty) return;
    for (int i = 0; i < m_board.Width(); ++i) {
        for (int j = 0; j < m_board.Height(); ++j) {
            if (m_board.Occupied(i, j)) continue;
            // Marked on the board as well, so a block that the filler has already occupied is
            // skipped when the loop reaches it.
            m_board.Place(*empty, i, j);
            Set(*empty, m_bs * i, m_bs * j);
        }
    }
}

// Walls stand one cell outside the stage, on -1 and on w or h, and are read cell by cell, hence
// the block size 0. The four lines stop short of the corners, which get pieces of their own.
void Maker::EdgeWallMake() {
    const int w = m_owner.m_iMapWidthSellSzie, h = m_owner.m_iMapHeightSellSize;
    const int halfW = static_cast<int>(w * 0.5), halfH = static_cast<int>(h * 0.5);
    std::array<std::vector<PiecePtr>, 4> walls;
    for (int side = 0; side < 4; ++side) {
        for (const std::string& path : m_owner.m_art.walls[static_cast<std::size_t>(side)]) {
            if (PiecePtr p = ReadArt(path, 0)) walls[static_cast<std::size_t>(side)].push_back(std::move(p));
        }
        if (walls[static_cast<std::size_t>(side)].empty()) engine::Log::Warning("map: no wall pieces for side " + std::to_string(side));
    }
    // Direction None is 4 and so matches no side, which keeps all four walls closed for a missing
    // entry or exit.
    const auto open = [&](int side) {
        return static_cast<int>(m_setup.entry) == side || static_cast<int>(m_setup.exit) == side;
    };
    // A side along x (top, bottom) or along y (left, right), with the gap's two cells left open.
    const auto line = [&](int side, int length, int half, auto at) {
        const std::vector<PiecePtr>& list = walls[static_cast<std::size_t>(side)];
        if (!open(side)) {
            for (int k = 0; k < length; ++k) at(list, k);
            return;
        }
        // The gap is cells half - 1 and half. For a side of 60 cells, half is 30: the first loop
        // sets 0 to 28, the second 31 to 59, and 29 and 30 stay free. GapCell and EdgePieceMake
        // use the same half, so the three must change together.
        if (half - 1 > 0) {
            for (int k = 0; k <= half - 2; ++k) at(list, k);
        }
        for (int k = half + 1; k < length; ++k) at(list, k);
    };
    line(kTop, w, halfW, [&](const auto& list, int x) { Wall(list, x, h); });
    line(kBottom, w, halfW, [&](const auto& list, int x) { Wall(list, x, -1); });
    line(kLeft, h, halfH, [&](const auto& list, int y) { Wall(list, -1, y); });
    line(kRight, h, halfH, [&](const auto& list, int y) { Wall(list, w, y); });
    const MapCreator::Art& art = m_owner.m_art;
    const std::pair<const std::string*, MapCreator::Cell> corners[] = {
        {&art.bottomLeftWall, {-1, -1}}, {&art.bottomRightWall, {w, -1}}, {&art.topLeftWall, {-1, h}}, {&art.topRightWall, {w, h}}};
    for (const auto& [path, at] : corners) {
        if (PiecePtr p = ReadArt(*path, 0)) Set(*p, at.x, at.y);
    }
}

// The place is the piece's lower left cell. Bottom and Left start at -2 so that a piece two cells
// deep ends on the wall line at -1, while Top and Right begin on the wall line itself. An empty
// result does not mean that nothing was set: the piece may be in place but carry no tile object.
std::optional<MapCreator::Cell> Maker::EdgePieceMake(const std::string& path, Direction side) {
    const int w = m_owner.m_iMapWidthSellSzie, h = m_owner.m_iMapHeightSellSize;
    const int halfW = static_cast<int>(w * 0.5), halfH = static_cast<int>(h * 0.5);
    MapCreator::Cell at;
    switch (side) {
        case Direction::Top: at = {halfW - 1, h}; break;
        case Direction::Bottom: at = {halfW - 1, -2}; break;
        case Direction::Left: at = {-2, halfH - 1}; break;
        case Direction::Right: at = {w, halfH - 1}; break;
        case Direction::None: return std::nullopt;
    }
    const PiecePtr piece = ReadArt(path, 0);
    if (!piece) return std::nullopt;
    Set(*piece, at.x, at.y);
    // The object is looked for on layer 1, so both the piece and the stage need a second layer.
    if (piece->LayerCount() < 2 || m_layers.Count() < 2) return std::nullopt;
    const engine::Tilemap& objects = m_layers.Layer(1);
    const engine::TileSet* tiles = objects.Tiles();
    std::optional<MapCreator::Cell> found;
    for (int y = 0; y < piece->Layer(1).Height(); ++y) {
        for (int x = 0; x < piece->Layer(1).Width(); ++x) {
            const engine::TileSet::Tile* tile = tiles ? tiles->Find(m_layers.Get(1, at.x + x, at.y + y)) : nullptr;
            // Later matches replace earlier ones: with several object tiles the highest row wins,
            // and in that row the rightmost cell.
            if (tile && !tile->object.empty()) found = MapCreator::Cell{at.x + x, at.y + y};
        }
    }
    return found;
}

// Gives the gap's lower or left cell on the wall line, so Bottom and Left are at -1 here and not
// at the -2 where their pieces start. A stage of 60 x 48 cells has Top at (29, 48) and Left at
// (-1, 23).
std::optional<MapCreator::Cell> GapCell(Direction side, int w, int h) {
    const int halfW = static_cast<int>(w * 0.5), halfH = static_cast<int>(h * 0.5);
    switch (side) {
        case Direction::Top: return MapCreator::Cell{halfW - 1, h};
        case Direction::Bottom: return MapCreator::Cell{halfW - 1, -1};
        case Direction::Left: return MapCreator::Cell{-1, halfH - 1};
        case Direction::Right: return MapCreator::Cell{w, halfH - 1};
        case Direction::None: break;
    }
    return std::nullopt;
}

// Turns a number outside the enum into None, so that a Direction other than None is always a valid
// index into the four-entry side arrays.
Direction DirectionOf(int value) {
    return value >= 0 && value <= 4 ? static_cast<Direction>(value) : Direction::None;
}

}  // namespace

void MapCreator::RegisterTemplateType() {
    engine::UiTemplates::Register("MapCreator", [](engine::GameObject& object, const engine::UiTemplateFields& f) {
        auto* maker = object.AddComponent<MapCreator>();
        maker->m_iOneBlockSize = f.Int("blockSize", 6);
        // A refused size ends the reading here, so the art fields keep their empty defaults.
        if (maker->m_iOneBlockSize < 1 || maker->m_iOneBlockSize > 64) {
            f.Fail("\"blockSize\" is not a whole number of cells from 1 to 64");
            return;
        }
        Art& art = maker->m_art;
        art.empty = f.String("empty");
        art.walls[kTop] = f.Strings("topWalls");
        art.walls[kBottom] = f.Strings("bottomWalls");
        art.walls[kLeft] = f.Strings("leftWalls");
        art.walls[kRight] = f.Strings("rightWalls");
        art.topLeftWall = f.String("topLeftWall");
        art.topRightWall = f.String("topRightWall");
        art.bottomLeftWall = f.String("bottomLeftWall");
        art.bottomRightWall = f.String("bottomRightWall");
        // Must follow the order of Direction, because Generate indexes prev and next with the enum
        // value. Index 0 reads "prevTop" and "nextTop".
        const char* sides[4] = {"Top", "Bottom", "Left", "Right"};
        for (std::size_t s = 0; s < 4; ++s) {
            art.prev[s] = f.String(std::string("prev") + sides[s]);
            art.next[s] = f.String(std::string("next") + sides[s]);
        }
    });
}

// Set m_ePrevEdgePos and m_eNextEdgePos before calling. The theme is found by matching the
// selected map's theme id, and the first match counts. The random source stays empty, which makes
// the Maker use the engine's own.
MapCreator::Result MapCreator::Init(const StageManager::StageData& data, int num, bool isLock) {
    Setup setup;
    setup.entry = m_ePrevEdgePos;
    setup.exit = m_eNextEdgePos;
    setup.num = num;
    setup.isLock = isLock;
    const MapManager& maps = MapManager::GetInst();
    if (const auto map = maps.GetNowSelectMap()) {
        for (const auto& theme : maps.m_lThemaDataList) {
            if (theme && theme->m_iId == map->m_iThemaId) {
                setup.theme = theme->m_strName;
                break;
            }
        }
    }
    return Generate(data, setup);
}

// Both refusals come before any member is written, so a failed call leaves the sizes, edges and
// tile references of the previous stage as they were. Past that point the problems found only
// produce warnings, and the result counts as made even if pieces or walls are missing.
MapCreator::Result MapCreator::Generate(const StageManager::StageData& data, const Setup& setup) {
    Result result;
    engine::TilemapGroup* group = Map();
    const int bs = std::max(1, m_iOneBlockSize);
    const long w = static_cast<long>(data.m_iSizeX) * bs, h = static_cast<long>(data.m_iSizeY) * bs;
    if (!group || group->Tilemaps().empty()) {
        engine::Log::Warning("map: no tilemaps to generate stage " + std::to_string(data.m_iId) + " into");
        return result;
    }
    // The margin lies on both sides of the stage, so it counts twice against the largest tilemap
    // side. A size of 0 passes; only negative ones are refused.
    if (data.m_iSizeX < 0 || data.m_iSizeY < 0 || w + 2 * MapLayers::kMargin > engine::Tilemap::kMaxSide ||
        h + 2 * MapLayers::kMargin > engine::Tilemap::kMaxSide) {
        engine::Log::Warning("map: stage " + std::to_string(data.m_iId) + " has a size that cannot be built (" +
                             std::to_string(data.m_iSizeX) + " x " + std::to_string(data.m_iSizeY) + " blocks)");
        return result;
    }
    m_iOneBlockSize = bs;
    m_iNum = setup.num;
    m_isLock = setup.isLock;
    m_ePrevEdgePos = DirectionOf(static_cast<int>(setup.entry));
    m_eNextEdgePos = DirectionOf(static_cast<int>(setup.exit));
    m_iMapWidthSize = data.m_iSizeX;
    m_iMapHeightSize = data.m_iSizeY;
    m_iMapWidthSellSzie = static_cast<int>(w);
    m_iMapHeightSellSize = static_cast<int>(h);
    // Cleared at once so that a stage without an entry or exit object does not keep references
    // from the one before.
    m_pStartTile = nullptr;
    m_pEndTile = nullptr;
    if (m_ePrevEdgePos == Direction::None) engine::Log::Warning("map: stage " + std::to_string(data.m_iId) + " has no entry side");
    if (m_ePrevEdgePos == m_eNextEdgePos && m_eNextEdgePos != Direction::None) {
        engine::Log::Warning("map: stage " + std::to_string(data.m_iId) + " has its entry and exit on one side");
    }
    if (!ResourcesManager::IsPlainName(setup.theme)) {
        engine::Log::Warning("map theme name refused: \"" + setup.theme.substr(0, 80) + "\"; the stage gets no map pieces");
    }

    MapLayers layers(*group, m_iMapWidthSellSzie, m_iMapHeightSellSize, bs);
    // The Maker keeps a reference to this copy, so it has to stay alive until the last edge piece
    // is set. It carries the checked directions instead of the caller's raw ones.
    Setup edges = setup;
    edges.entry = m_ePrevEdgePos;
    edges.exit = m_eNextEdgePos;
    Maker maker(*this, data, edges, layers);
    // The order matters. The filler takes whatever blocks the pieces left; run first, it would
    // raise the columns before a piece could drop. The walls leave the gaps that the entry and
    // exit pieces then take.
    maker.MakeMap();
    maker.Filler();
    maker.EdgeWallMake();
    const auto side = [](Direction d) { return static_cast<std::size_t>(d); };
    std::optional<Cell> start, end;
    // The check for None also protects the index, since its value 4 lies past the end of the
    // four-entry array.
    if (m_ePrevEdgePos != Direction::None) start = maker.EdgePieceMake(m_art.prev[side(m_ePrevEdgePos)], m_ePrevEdgePos);
    if (m_eNextEdgePos != Direction::None) end = maker.EdgePieceMake(m_art.next[side(m_eNextEdgePos)], m_eNextEdgePos);

    // Only cells were remembered so far. The objects are fetched after the rebuild, so the
    // references belong to the newly built stage.
    group->Rebuild();
    const auto objectAt = [&](const std::optional<Cell>& c) {
        // ObjectAt counts in grid cells, hence the added margin. A cell is present only if
        // EdgePieceMake found a second layer, so Layer(1) exists whenever it is used.
        return c ? layers.Layer(1).ObjectAt(c->x + MapLayers::kMargin, c->y + MapLayers::kMargin) : nullptr;
    };
    m_pStartTile = objectAt(start);
    m_pEndTile = objectAt(end);
    // A locked door plays the lock animation and has a solid collider; an open one turns the
    // collider into a trigger. Each part is optional, and a door without a skeleton or a box skips
    // that step.
    if (engine::GameObject* door = m_pEndTile.Get()) {
        if (auto* skeleton = door->GetComponentInChildren<engine::Skeleton>(true)) {
            skeleton->SetAnimation(0, m_isLock ? kLockAnimation : kOpenAnimation, true);
        }
        if (auto* box = door->GetComponentInChildren<engine::BoxCollider2D>(true)) box->SetTrigger(!m_isLock);
    }

    result.made = true;
    result.entry = GapCell(m_ePrevEdgePos, m_iMapWidthSellSzie, m_iMapHeightSellSize);
    result.exit = GapCell(m_eNextEdgePos, m_iMapWidthSellSzie, m_iMapHeightSellSize);
    result.startTile = m_pStartTile.Get();
    result.endTile = m_pEndTile.Get();
    return result;
}

MapCreator::Direction MapCreator::Opposite(Direction edge) {
    switch (edge) {
        case Direction::Top: return Direction::Bottom;
        case Direction::Bottom: return Direction::Top;
        case Direction::Left: return Direction::Right;
        case Direction::Right: return Direction::Left;
        case Direction::None: break;
    }
    return Direction::Left;
}

engine::Vector2 MapCreator::CellSize() const {
    const engine::TilemapGroup* group = Map();
    const engine::Tilemap* layer = group ? group->Layer(0) : nullptr;
    return layer ? layer->CellSize() : engine::Vector2{1, 1};
}

// Halving the cell count in whole numbers puts the point on the border between the two gap cells,
// and the extra half cell puts it in the middle of the wall line. With cells of size 1 and a stage
// of 60 x 48, Top is (30, 48.5). The sizes come from the last successful Generate and are 0 before
// it.
engine::Vector2 MapCreator::EdgePoint(Direction edge) const {
    const engine::Vector2 cell = CellSize();
    const auto w = static_cast<float>(m_iMapWidthSellSzie), h = static_cast<float>(m_iMapHeightSellSize);
    const auto halfW = static_cast<float>(m_iMapWidthSellSzie / 2), halfH = static_cast<float>(m_iMapHeightSellSize / 2);
    switch (edge) {
        case Direction::Top: return {cell.x * halfW, cell.y * h + cell.y * 0.5f};
        case Direction::Bottom: return {cell.x * halfW, -0.5f * cell.y};
        case Direction::Left: return {-0.5f * cell.x, cell.y * halfH};
        case Direction::Right: return {cell.x * w + cell.x * 0.5f, cell.y * halfH};
        case Direction::None: break;
    }
    return {0, 0};
}

// Walls and edge pieces have stage cells of -1 or -2 on the left and lower sides. Adding the
// margin turns a stage cell into a grid cell, and Param has to apply the same shift to read the
// same tile.
std::uint32_t MapCreator::Tile(std::size_t layer, int x, int y) const {
    const engine::TilemapGroup* group = Map();
    const engine::Tilemap* map = group ? group->Layer(layer) : nullptr;
    return map ? map->Get(x + MapLayers::kMargin, y + MapLayers::kMargin) : EMPTY_BLOCK;
}

std::optional<int> MapCreator::Param(std::size_t layer, int x, int y, std::string_view name) const {
    const engine::TilemapGroup* group = Map();
    const engine::Tilemap* map = group ? group->Layer(layer) : nullptr;
    return map ? map->Param(x + MapLayers::kMargin, y + MapLayers::kMargin, name) : std::nullopt;
}

// A copied component still refers to the source's tile objects. Each reference moves to its
// counterpart in the copy; if the map hands back the same object, the reference is cleared, so
// that the copy does not act on the original's door.
void MapCreator::RemapReferences(const engine::CloneMap& map) {
    const auto remap = [&](engine::WeakRef<engine::GameObject>& ref) {
        engine::GameObject* copy = ref ? map.Map(ref.Get()) : nullptr;
        ref = copy != ref.Get() ? copy : nullptr;
    };
    remap(m_pStartTile);
    remap(m_pEndTile);
}
