// The stage map generator on fixed random answers: ties picked by the random source, the end-check
// mode, the filler, the same stages as a plain cell-by-cell generation on seeds; with the theme
// maps of the asset folder: the walls with their gaps, the entry and exit cells and tiles for each
// side, the tutorial's missing exit, the locked and the open door, refused names.
#include "explore/MapCreator.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <tuple>

#include "MapTestLayouts.h"
#include "data/ResourcesManager.h"
#include "engine/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/skeleton/Skeleton.h"
#include "explore/MapBoard.h"
#include "explore/MapLayers.h"
#include "model/MapManager.h"
#include "support/GameReset.h"

using maptest::Layout;
using maptest::Piece;
using maptest::Publish;
using Direction = MapCreator::Direction;
using Cell = MapCreator::Cell;

namespace {

// What Tile answers for a cell without a tile. The plain generation below uses the same value, so
// the two boards can be compared cell by cell.
constexpr std::uint32_t kEmpty = MapCreator::EMPTY_BLOCK;

// The sizes are in blocks, not cells: with blocks of 6 cells a stage of 5 x 3 is 30 x 18 cells.
// Each piece number n stands for the published layout MapPiece_n of the theme; a number may be
// listed twice.
StageManager::StageData Stage(int sizeX, int sizeY, std::vector<std::int32_t> pieces) {
    StageManager::StageData s;
    s.m_iId = 7;
    s.m_iSizeX = sizeX;
    s.m_iSizeY = sizeY;
    s.m_aMapPieces = std::move(pieces);
    return s;
}

// Answers the generator's random draws from a list (then the lowest value) and writes them down.
struct Script {
    // With no answers given, every draw gets its lowest value, so the first piece of the list and
    // the leftmost of equal spots are taken.
    explicit Script(std::vector<int> a = {}) : answers(std::move(a)) {}
    std::vector<int> answers;
    std::vector<std::pair<int, int>> calls;
    // The returned function keeps a pointer to this Script, so the Script has to outlive the
    // generation that draws from it. Used for several generations, it goes on through the same
    // answer list and call log.
    MapCreator::Roll Roll() {
        return [this](int min, int max) {
            // Read before the call is logged, so the first draw takes answers[0].
            const std::size_t n = calls.size();
            calls.emplace_back(min, max);
            // The upper bound is exclusive and an answer is handed over unchecked: for a draw of
            // (0, 2) the list may hold 0 or 1, nothing else.
            return n < answers.size() ? answers[n] : min;
        };
    }
};

// Counts the exit tiles a body walks into.
struct DoorFeel : engine::Cloneable<DoorFeel>, engine::PhysicsListener {
    int entered = 0;
    // Counts trigger contacts alone. A locked door has a solid collider, so bumping into it leaves
    // the count at 0.
    void OnTriggerEnter2D(engine::Collider2D& other) override { entered += other.Owner()->Tag() == "NextPos" ? 1 : 0; }
};

class MapCreatorTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ResetGame();
        // The theme maps and their pieces are loaded from the real asset folder, found relative to
        // the fixtures; layouts made in code are published by the tests themselves.
        engine::Resources::SetRoot(std::string(DH_FIXTURES_DIR) + "/../../assets");
    }

    // A map object made in code: two layers, blocks of 2 cells, a filler of tile 9.
    MapCreator* CodeMap() {
        engine::GameObject* map = engine::GameObject::Create("Map");
        engine::Transform::Of(map);
        auto* group = map->AddComponent<engine::TilemapGroup>();
        group->AddLayer("Tile0", 0, 0, {1, 1});
        group->AddLayer("Tile1", 0, 0, {1, 1});
        auto* maker = map->AddComponent<MapCreator>();
        maker->m_iOneBlockSize = 2;
        // Tile 9 is kept for the filler, so a '9' in the Blocks output marks a block that no piece
        // covered.
        Publish("Test/Empty", Layout({"#"}, 2, 9));
        maker->m_art.empty = "Test/Empty";
        return maker;
    }
    // The theme map of the asset folder.
    MapCreator* ThemeMap(const std::string& theme = "Ruins") {
        engine::GameObject* map = engine::UiTemplates::Instantiate("Map/" + theme);
        // EXPECT instead of ASSERT, because ASSERT needs a function that returns nothing. The
        // caller gets null and asserts on it.
        EXPECT_TRUE(map);
        return map ? map->GetComponent<MapCreator>() : nullptr;
    }
    // The theme "T" matches the MapPiece/T/ names the tests publish under; tests on the asset
    // folder's maps overwrite it after this call. The script is taken by reference and stays in
    // use through the random source.
    static MapCreator::Setup Setup(Script& script, Direction entry = Direction::Left, Direction exit = Direction::Right) {
        MapCreator::Setup s;
        s.theme = "T";
        s.entry = entry;
        s.exit = exit;
        s.random = script.Roll();
        return s;
    }
    // Layer 0's tile at the lower left cell of each block, row by row from the top.
    static std::vector<std::string> Blocks(const MapCreator& m) {
        // A picture of the stage that can be compared with a literal: the rows run from the
        // highest j down because y grows upwards, so the last string is the floor row.
        std::vector<std::string> rows;
        for (int j = m.m_iMapHeightSize - 1; j >= 0; --j) {
            std::string row;
            for (int i = 0; i < m.m_iMapWidthSize; ++i) {
                const std::uint32_t t = m.Tile(0, i * m.m_iOneBlockSize, j * m.m_iOneBlockSize);
                // One character per block whatever the tile number: tile 2 gives '2', and tile 14
                // gives '>' since '0' is 48 and 62 is '>'. Expected pictures with '>' rely on
                // this.
                row += t == kEmpty ? '.' : static_cast<char>('0' + t);
            }
            rows.push_back(row);
        }
        return rows;
    }
    // Tests count cells from the stage's lower left corner, while the layer counts from its own,
    // kMargin further out. The shift lets a test ask about wall cells such as -1 or -2.
    static bool Solid(const MapCreator& m, int x, int y) {
        return m.Map()->Layer(0)->IsSolid(x + MapLayers::kMargin, y + MapLayers::kMargin);
    }
};

}  // namespace

TEST_F(MapCreatorTest, EqualScoresArePickedByTheRandomSource) {
    // A single block scores the same at either wall (2.72) and less in the middle (0.22); the pair
    // then takes the only spot left.
    Publish("MapPiece/T/MapPiece_1", Layout({"#"}, 2, 1));
    Publish("MapPiece/T/MapPiece_2", Layout({"##"}, 2, 2));
    struct Case {
        int tie;
        std::vector<std::string> blocks;
    } cases[] = {{1, {"221"}}, {0, {"122"}}};
    for (const Case& c : cases) {
        // Four draws are scripted: 0 picks the single block, the tie value picks its wall (0 left,
        // 1 right), 1 picks the pair, and 0 takes the pair's one spot. With tie 1 the block stands
        // on the right, giving "221".
        Script script({0, c.tie, 1, 0});
        MapCreator* m = CodeMap();
        ASSERT_TRUE(m->Generate(Stage(3, 1, {1, 2}), Setup(script)).made);
        EXPECT_EQ(Blocks(*m), c.blocks) << "tie " << c.tie;
        // Stops here if fewer draws were made, since calls[3] is read below.
        ASSERT_GE(script.calls.size(), 4u);
        EXPECT_EQ(script.calls[1], std::make_pair(0, 2)) << "two spots tie";
        EXPECT_EQ(script.calls[3], std::make_pair(0, 1)) << "a single best spot is still drawn";
    }
}

TEST_F(MapCreatorTest, APieceThatFitsNowhereHandsOverToTheOthersFromTheLast) {
    Publish("MapPiece/T/MapPiece_1", Layout({"##"}, 2, 1));
    Publish("MapPiece/T/MapPiece_2", Layout({"#"}, 2, 2));
    Publish("MapPiece/T/MapPiece_3", Layout({"#"}, 2, 3));
    // The single block 2 at the left wall; then the pair fits nowhere, so the list without it is
    // tried from its end: block 3 takes the right; random picks come back, and when nothing fits
    // generation ends.
    Script script({1, 0, 0, 0, 0});
    MapCreator* m = CodeMap();
    ASSERT_TRUE(m->Generate(Stage(2, 1, {1, 2, 3}), Setup(script)).made);
    EXPECT_EQ(Blocks(*m), std::vector<std::string>{"23"});
    // The bounds tell which question each draw answered: piece of 3, spot of 2, piece of 3, spot
    // of 1, piece of 3. Trying pieces from the end of the list draws nothing; a draw follows only
    // when one of them has found a spot. The last round finds none and so leaves a single entry.
    const std::vector<std::pair<int, int>> calls = {{0, 3}, {0, 2}, {0, 3}, {0, 1}, {0, 3}};
    EXPECT_EQ(script.calls, calls);
}

TEST_F(MapCreatorTest, EveryBlockLeftEmptyGetsTheFiller) {
    Publish("MapPiece/T/MapPiece_1", Layout({"##"}, 2, 1));
    Script script;
    MapCreator* m = CodeMap();
    ASSERT_TRUE(m->Generate(Stage(3, 2, {1}), Setup(script)).made);
    int filler = 0;
    for (const std::string& row : Blocks(*m)) {
        EXPECT_EQ(row.find('.'), std::string::npos);
        filler += static_cast<int>(std::count(row.begin(), row.end(), '9'));
    }
    EXPECT_EQ(filler, 2) << "two pairs and two fillers on six blocks";
    // Cell (5, 3) is the upper right cell of block (2, 1). With the lowest draws both pairs lie at
    // the left, one on the other, which leaves the right column to the filler.
    EXPECT_EQ(m->Tile(0, 5, 3), 9u) << "the filler's whole block, not its corner only";

    // No pieces, or pieces that cannot be used: filler everywhere, with a warning each.
    Publish("MapPiece/T/MapPiece_4", Layout({"##"}, 3, 1));  // not whole blocks of 2
    // Three ways to end up without a usable piece: an empty list, a number nothing was published
    // for, and a layout of the wrong size. Generation still has to report a made stage.
    for (const std::vector<std::int32_t>& list : {std::vector<std::int32_t>{}, {99}, {4}}) {
        const int warnings = Count(engine::LogType::Warning);
        MapCreator* other = CodeMap();
        ASSERT_TRUE(other->Generate(Stage(2, 2, list), Setup(script)).made);
        EXPECT_EQ(Blocks(*other), (std::vector<std::string>{"99", "99"}));
        EXPECT_GT(Count(engine::LogType::Warning), warnings);
    }
}

namespace {

// The generation as stated, cell by cell on tilemaps without bounds: every landing spot is set,
// scored by scanning the whole board and deleted again.
class PlainGeneration {
public:
    // The list must hold at least one piece, because Run draws an index from it at once. Each
    // piece needs an occupied block too, or its fall in Drop would have nothing to stop it.
    PlainGeneration(int bs, int blocksX, int blocksY, std::vector<std::shared_ptr<const MapPiece>> list,
                    std::shared_ptr<const MapPiece> empty, MapCreator::Roll roll)
        : bs(bs), bw(blocksX), bh(blocksY), w(blocksX * bs), h(blocksY * bs), list(std::move(list)), empty(std::move(empty)),
          roll(std::move(roll)) {}

    // A cell missing from the map reads as empty, so neighbours beyond the walls, under the floor
    // or above the top can be asked for without a bounds check.
    std::uint32_t Get(int k, int x, int y) const {
        const auto it = cells.find({k, x, y});
        return it == cells.end() ? kEmpty : it->second;
    }
    // Draws pieces at random until one fits nowhere, then goes through the others from the end of
    // the list. The first that fits brings the random draws back; when none does, the board is
    // done and the filler closes it.
    void Run() {
        bool endCheck = false;
        std::vector<const MapPiece*> rest;
        // Pieces with empty lower blocks can carve the board for ever: the same bound on placements.
        for (long placed = 0; placed < 4L * bw * bh + 64;) {
            // The loop counts placed pieces, not attempts: a 1 x 4 stage stops after 80 of them at
            // the latest. Failed attempts need no bound, as each one shortens the rest list.
            const MapPiece* piece;
            if (!endCheck) {
                // The draw is over positions in the list, so a piece listed twice has two chances.
                piece = list[static_cast<std::size_t>(roll(0, static_cast<int>(list.size())))].get();
            } else {
                // Every piece has now failed on the same unchanged list of spots, so another
                // random draw could bring nothing new.
                if (rest.empty()) break;
                piece = rest.back();
            }
            if (Drop(*piece)) {
                ++placed;
                // The board has changed, so pieces that failed before get a new chance and the
                // next piece is drawn from the full list.
                endCheck = false;
                continue;
            }
            if (!endCheck) {
                // Filled with the whole list first; the piece that has just failed is then taken
                // out by the erase below, which also serves the later failures.
                rest.clear();
                for (const auto& p : list) rest.push_back(p.get());
                endCheck = true;
            }
            // Removes one entry only. Listed twice, a piece is tried twice; the entries are equal
            // pointers, so it does not matter which of them goes. The piece comes from the list,
            // so find has a match here.
            rest.erase(std::find(rest.begin(), rest.end(), piece));
        }
        for (int i = 0; i < bw; ++i) {
            for (int j = 0; j < bh; ++j) {
                if (!Occupied(bs * i, bs * j)) SetPiece(*empty, bs * i, bs * j, false);
            }
        }
    }

private:
    // A block counts as filled by one cell of layer 0, its lower left one when called with block
    // corners. Tiles on layer 1 alone do not make it occupied.
    bool Occupied(int x, int y) const { return Get(0, x, y) != kEmpty; }
    // Covers the piece's full rectangle on up to two layers. Empty cells of the piece are written
    // as well and clear what was there, and erasing clears the whole rectangle instead of
    // restoring it. That is how a mere trial can remove older tiles.
    void SetPiece(const MapPiece& p, int x, int y, bool erase) {
        for (std::size_t k = 0; k < std::min<std::size_t>(p.LayerCount(), 2); ++k) {
            for (int gy = 0; gy < p.Layer(k).Height(); ++gy) {
                for (int gx = 0; gx < p.Layer(k).Width(); ++gx) {
                    const std::uint32_t v = erase ? kEmpty : p.Layer(k).Get(gx, gy);
                    if (v == kEmpty) cells.erase({static_cast<int>(k), x + gx, y + gy});
                    else cells[{static_cast<int>(k), x + gx, y + gy}] = v;
                }
            }
        }
    }
    // Tells whether the piece overlaps something or has sunk below the floor, and if so lifts y
    // back by one block. On an empty board with blocks of 2 a single block falls through 2 and 0
    // to -2 and is put back to 0.
    bool Crush(const MapPiece& p, int x, int& y) const {
        for (const MapPiece::Block& b : p.OccupiedBlocks()) {
            // The floor test looks at occupied blocks only, so a piece whose lowest row is empty
            // may end with a negative y.
            if (Occupied(x + bs * b.i, y + bs * b.j) || y + bs * b.j < 0) {
                y += bs;
                return true;
            }
        }
        return false;
    }
    // Expects the piece to be on the board already: heights, holes and full lines are those after
    // the move.
    float Score(const MapPiece& p, int x, int y) const {
        MapBoard::Features f;
        for (int i = 0; i < bw; ++i) {
            // Starts one row above the board and comes down to the highest filled block; an empty
            // column ends at -1 and adds a height of 0.
            int j = bh;
            while (j >= 0 && !Occupied(bs * i, bs * j)) --j;
            // Example for one column, from the floor: filled, empty, filled, filled. The height is
            // 4, the unbroken run from the top is 2, and with a gap below it those 2 count as
            // blocks above holes; the holes are 1.
            f.height += j + 1;
            int run = 0;
            while (j >= 0 && Occupied(bs * i, bs * j)) ++run, --j;
            // A column filled down to the floor leaves j at -1, and its run is then not counted.
            if (j >= 0) f.blocksAboveHoles += run;
            for (; j >= 0; --j) f.holes += Occupied(bs * i, bs * j) ? 0 : 1;
        }
        for (int j = 0; j < bh; ++j) {
            bool full = true;
            for (int i = 0; i < bw; ++i) full = full && Occupied(bs * i, bs * j);
            f.lines += full;
        }
        const int sides[4][2] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
        for (const MapPiece::Block& b : p.OccupiedBlocks()) {
            for (const auto& d : sides) {
                // The piece's own blocks are on the board while it is scored, so they are left out
                // here; otherwise a pair would touch itself twice.
                if (Occupied(x + bs * (b.i + d[0]), y + bs * (b.j + d[1])) && !p.Occupied(b.i + d[0], b.j + d[1])) ++f.contacts;
            }
            // On a stage one block wide both walls match the same x. The else counts that block
            // once, not twice.
            if (x + bs * b.i == 0) ++f.walls;
            else if (x + bs * b.i == w - bs) ++f.walls;
            if (y + bs * b.j == 0) ++f.floor;
        }
        // The weights come from the generator's own scoring function, so this comparison checks
        // how the features are counted and not what they are worth.
        return MapBoard::Score(f);
    }
    // Tries the columns from left to right, then sets the piece at one of the best spots. The
    // order matters: a trial can clear tiles, and the columns after it are scored on the board it
    // left. False means no spot, with nothing drawn.
    bool Drop(const MapPiece& p) {
        struct Spot {
            float score;
            int x, y;
        };
        std::vector<Spot> spots;
        for (int c = 0; c < bw; ++c) {
            const int x = bs * c;
            bool side = false;
            // Only occupied blocks must stay between the side walls; an empty block of the piece
            // may stick out.
            for (const MapPiece::Block& b : p.OccupiedBlocks()) side = side || x + bs * b.i < 0 || x + bs * b.i >= w;
            if (side) continue;
            int y = h;
            do y -= bs;
            while (!Crush(p, x, y));
            // Over a full column the fall stops at once: with h 8 and blocks of 2, y goes from 6
            // back to 8, and the piece's top would be at 9, above the last row 7.
            if (y + p.Height() - 1 > h - 1) continue;
            SetPiece(p, x, y, false);
            spots.push_back({Score(p, x, y), x, y});
            SetPiece(p, x, y, true);
        }
        if (spots.empty()) return false;
        float best = spots[0].score - 1;
        for (const Spot& s : spots) best = s.score > best ? s.score : best;
        std::vector<Spot> ties;
        for (const Spot& s : spots) {
            // Exact equality of floats works because equal feature counts go through the same
            // function.
            if (s.score == best) ties.push_back(s);
        }
        // The draw is made for a single best spot too. Skipping it would shift all later draws and
        // the two generations would part. Ties are in column order, so 0 is the leftmost.
        const Spot& at = ties[static_cast<std::size_t>(roll(0, static_cast<int>(ties.size())))];
        SetPiece(p, at.x, at.y, false);
        return true;
    }

    // bs is the cells per block, bw and bh the board in blocks, w and h the same board in cells.
    int bs, bw, bh, w, h;
    std::vector<std::shared_ptr<const MapPiece>> list;
    std::shared_ptr<const MapPiece> empty;
    MapCreator::Roll roll;
    // Keyed by layer, x and y. Only filled cells are stored.
    std::map<std::tuple<int, int, int>, std::uint32_t> cells;
};

MapCreator::Roll Seeded(std::mt19937& rng) {
    // The distribution includes its upper end, hence max - 1. The engine is held by reference, so
    // each draw moves the caller's engine on and it has to live as long as the returned function.
    return [&rng](int min, int max) { return std::uniform_int_distribution<int>(min, max - 1)(rng); };
}

}  // namespace

TEST_F(MapCreatorTest, SameStagesAsAPlainCellByCellGeneration) {
    // Shapes with empty blocks carve what lies under them when they are tried and set; two layers.
    const std::vector<std::vector<std::string>> shapes = {{"#"}, {"##"}, {"#", "#"}, {"#.", "##"}, {".#.", "###"}, {"##", ".#"}, {"#", "."}};
    struct Case {
        int sizeX, sizeY;
        std::vector<std::int32_t> pieces;
    } cases[] = {
        {1, 4, {1, 3, 7}}, {3, 3, {1, 2, 4}}, {5, 4, {2, 4, 5, 6}}, {6, 5, {1, 2, 3, 4, 5, 6, 7}}, {4, 6, {4, 6, 6, 7}},
    };
    std::vector<std::shared_ptr<const MapPiece>> pieces;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        // The two layers get different tiles, 1 and 11 for the first shape, so a mixed up layer or
        // piece shows as a difference.
        auto layout = Layout(shapes[i], 2, static_cast<int>(i + 1), static_cast<int>(i + 11));
        Publish("MapPiece/T/MapPiece_" + std::to_string(i + 1), layout);
        // Both generations get their pieces from the same layout: the generator by its published
        // name, the plain one directly.
        pieces.push_back(MapPiece::Read(layout, 2, nullptr));
    }
    const auto empty = MapPiece::Read(Layout({"#"}, 2, 9), 2, nullptr);
    for (const Case& c : cases) {
        for (std::uint32_t seed = 1; seed <= 12; ++seed) {
            std::vector<std::shared_ptr<const MapPiece>> list;
            for (const std::int32_t id : c.pieces) list.push_back(pieces[static_cast<std::size_t>(id - 1)]);
            // Two engines with one seed give both sides the same answers as long as they ask the
            // same questions in the same order.
            std::mt19937 a(seed), b(seed);
            PlainGeneration plain(2, c.sizeX, c.sizeY, list, empty, Seeded(a));
            plain.Run();
            MapCreator* m = CodeMap();
            MapCreator::Setup setup;
            setup.theme = "T";
            setup.random = Seeded(b);
            ASSERT_TRUE(m->Generate(Stage(c.sizeX, c.sizeY, c.pieces), setup).made);
            int differ = 0;
            for (int k = 0; k < 2; ++k) {
                for (int y = 0; y < m->m_iMapHeightSellSize; ++y) {
                    for (int x = 0; x < m->m_iMapWidthSellSzie; ++x) differ += plain.Get(k, x, y) != m->Tile(static_cast<std::size_t>(k), x, y);
                }
            }
            EXPECT_EQ(differ, 0) << c.sizeX << " x " << c.sizeY << " seed " << seed;
            // The next number agrees when both engines have been used equally often, which catches
            // an extra or missing draw that did not change the stage.
            EXPECT_EQ(a(), b()) << "as many draws " << c.sizeX << " x " << c.sizeY << " seed " << seed;
            engine::GameObject::DestroyImmediate(m->Owner());
        }
    }
}

namespace {

// The wall line of a side: its cells along the side, in order.
std::vector<Cell> WallLine(Direction side, int w, int h) {
    std::vector<Cell> cells;
    const bool alongX = side == Direction::Top || side == Direction::Bottom;
    // The first line of cells outside the stage: -1 at the left and bottom, w or h at the right
    // and top. The corners belong to no side and are checked apart.
    const int fixed = side == Direction::Top ? h : side == Direction::Bottom ? -1 : side == Direction::Left ? -1 : w;
    for (int k = 0; k < (alongX ? w : h); ++k) cells.push_back(alongX ? Cell{k, fixed} : Cell{fixed, k});
    return cells;
}

}  // namespace

TEST_F(MapCreatorTest, WallsLeaveTheEntryAndExitGapsWithTheirTiles) {
    struct Case {
        Direction entry, exit;
    } cases[] = {{Direction::Top, Direction::Bottom}, {Direction::Bottom, Direction::Left}, {Direction::Left, Direction::Right},
                 {Direction::Right, Direction::Top}, {Direction::Right, Direction::None}};
    const int w = 5 * 6, h = 3 * 6;  // 5 x 3 blocks of 6 cells
    // Gives the first of the gap's two cells. For 30 x 18 cells the top gap starts at x 14 and
    // covers 14 and 15; the left one covers y 8 and 9. No side gives no cell, as the result does.
    const auto gap = [&](Direction side) -> std::optional<Cell> {
        switch (side) {
            case Direction::Top: return Cell{w / 2 - 1, h};
            case Direction::Bottom: return Cell{w / 2 - 1, -1};
            case Direction::Left: return Cell{-1, h / 2 - 1};
            case Direction::Right: return Cell{w, h / 2 - 1};
            case Direction::None: break;
        }
        return std::nullopt;
    };
    for (const Case& c : cases) {
        const std::string name = std::to_string(static_cast<int>(c.entry)) + " to " + std::to_string(static_cast<int>(c.exit));
        MapCreator* m = ThemeMap();
        ASSERT_TRUE(m);
        Script script;
        MapCreator::Setup setup = Setup(script, c.entry, c.exit);
        setup.theme = "Ruins";
        const MapCreator::Result r = m->Generate(Stage(5, 3, {1, 2}), setup);
        ASSERT_TRUE(r.made) << name;
        EXPECT_EQ(m->m_iMapWidthSellSzie, w);
        EXPECT_EQ(m->m_iMapHeightSellSize, h);
        EXPECT_EQ(r.entry, gap(c.entry)) << name;
        EXPECT_EQ(r.exit, gap(c.exit)) << name;
        for (const Direction side : {Direction::Top, Direction::Bottom, Direction::Left, Direction::Right}) {
            const bool open = side == c.entry || side == c.exit;
            const std::vector<Cell> line = WallLine(side, w, h);
            for (std::size_t k = 0; k < line.size(); ++k) {
                // A cell is in the gap if it is the gap's first cell or directly follows it. The
                // gap is read only for an open side, where it has a value.
                const bool inGap = open && (line[k] == *gap(side) || (k > 0 && line[k - 1] == *gap(side)));
                EXPECT_EQ(Solid(*m, line[k].x, line[k].y), !inGap) << name << " side " << static_cast<int>(side) << " cell " << k;
                EXPECT_NE(m->Tile(0, line[k].x, line[k].y), kEmpty) << name << " nothing left open on the wall line";
            }
        }
        for (const Cell corner : {Cell{-1, -1}, Cell{w, -1}, Cell{-1, h}, Cell{w, h}}) EXPECT_TRUE(Solid(*m, corner.x, corner.y)) << name;

        // The entry and exit tiles stand in their gaps; the gap's outer side is closed.
        ASSERT_TRUE(r.startTile) << name;
        EXPECT_EQ(r.startTile->Tag(), "PrevPos");
        EXPECT_EQ(m->m_pStartTile.Get(), r.startTile);
        const engine::Vector3 at = engine::Transform::Of(r.startTile)->Position();
        // A tile's position is the middle of its cell, half a unit from the cell's corner.
        EXPECT_FLOAT_EQ(at.x, r.entry->x + 0.5f) << name;
        EXPECT_FLOAT_EQ(at.y, r.entry->y + 0.5f) << name;
        // One cell further out than the gap, so at y 19 for an entry at the top of a stage 18
        // high. It must be solid, or a body could walk out through the gap.
        const Cell outer = c.entry == Direction::Top      ? Cell{r.entry->x, h + 1}
                           : c.entry == Direction::Bottom ? Cell{r.entry->x, -2}
                           : c.entry == Direction::Left   ? Cell{-2, r.entry->y}
                                                          : Cell{w + 1, r.entry->y};
        EXPECT_TRUE(Solid(*m, outer.x, outer.y)) << name;
        if (c.exit == Direction::None) {
            EXPECT_EQ(r.endTile, nullptr);
            continue;
        }
        ASSERT_TRUE(r.endTile) << name;
        EXPECT_EQ(r.endTile->Tag(), "NextPos");
        const engine::Vector3 door = engine::Transform::Of(r.endTile)->Position();
        EXPECT_FLOAT_EQ(door.x, r.exit->x + 0.5f) << name;
        EXPECT_FLOAT_EQ(door.y, r.exit->y + 0.5f) << name;
    }
}

TEST_F(MapCreatorTest, TheTutorialStageHasOneGapAndNoExit) {
    MapCreator* m = ThemeMap();
    ASSERT_TRUE(m);
    Script script;
    MapCreator::Setup setup = Setup(script, Direction::Bottom, Direction::None);
    setup.theme = "Ruins";
    const MapCreator::Result r = m->Generate(Stage(4, 4, {1, 2}), setup);
    ASSERT_TRUE(r.made);
    EXPECT_FALSE(r.exit);
    EXPECT_EQ(r.endTile, nullptr);
    EXPECT_FALSE(m->m_pEndTile);
    int open = 0;
    for (const Direction side : {Direction::Top, Direction::Bottom, Direction::Left, Direction::Right}) {
        for (const Cell cell : WallLine(side, 24, 24)) open += Solid(*m, cell.x, cell.y) ? 0 : 1;
    }
    EXPECT_EQ(open, 2) << "the entry's two cells";
    // 4 blocks of 6 make 24 cells, so the gap starts at 24 / 2 - 1 = 11 and takes 12 as well.
    EXPECT_FALSE(Solid(*m, 11, -1));
    EXPECT_FALSE(Solid(*m, 12, -1));
}

TEST_F(MapCreatorTest, ALockedDoorIsSolidAndShowsItsLock) {
    for (const bool lock : {true, false}) {
        MapCreator* m = ThemeMap("Sewers");
        ASSERT_TRUE(m);
        Script script;
        MapCreator::Setup setup = Setup(script, Direction::Left, Direction::Top);
        setup.theme = "Sewers";
        setup.isLock = lock;
        setup.num = 3;
        const MapCreator::Result r = m->Generate(Stage(4, 3, {7}), setup);
        ASSERT_TRUE(r.endTile);
        EXPECT_EQ(m->m_isLock, lock);
        EXPECT_EQ(m->GetNum(), 3);
        const auto* skeleton = r.endTile->GetComponentInChildren<engine::Skeleton>(true);
        ASSERT_TRUE(skeleton);
        // The animation names are spelled as the skeleton data has them.
        EXPECT_EQ(skeleton->Animation(0), lock ? "idel_lock" : "idel_open");
        EXPECT_TRUE(skeleton->Loop(0));
        const auto* box = r.endTile->GetComponent<engine::BoxCollider2D>();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->IsTrigger(), !lock) << (lock ? "solid while locked" : "a trigger once open");

        // A body walking up the middle of the stage into the door's gap.
        engine::GameObject* walker = engine::GameObject::Create("Explorer");
        walker->SetTag("Character");
        // The stage is 24 x 18 cells and the top gap covers x from 11 to 13, so a body at x 12 is
        // in line with its middle, 3 units below the door.
        engine::Transform::Of(walker)->SetLocalPosition({12, 15});
        auto* body = walker->AddComponent<engine::Rigidbody2D>();
        walker->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
        auto* feel = walker->AddComponent<DoorFeel>();
        Frames(2);
        body->SetVelocity({0, 3});
        Frames(90);
        const float y = engine::Transform::Of(walker)->Position().y;
        if (lock) {
            // With radius 0.3 and the gap beginning at y 18, a blocked body's centre rests near
            // 17.7.
            EXPECT_LT(y, 17.8f) << "stopped at the locked door";
            EXPECT_EQ(feel->entered, 0);
        } else {
            EXPECT_GT(y, 18.2f) << "into the open door";
            // The outer wall begins at y 19, so the centre can get no further than about 18.7.
            EXPECT_LT(y, 19.0f) << "stopped by the wall behind it";
            EXPECT_EQ(feel->entered, 1);
        }
        // Both go before the second round, so the open door is not tested with the locked one
        // still in the scene.
        engine::GameObject::DestroyImmediate(m->Owner());
        engine::GameObject::DestroyImmediate(walker);
    }
}

TEST_F(MapCreatorTest, BundleNamesThatWouldLeaveTheirFolderAreRefused) {
    for (const char* theme : {"../Ruins", "Ruins/../..", "", "Ru ins", "/etc"}) {
        const int warnings = Count(engine::LogType::Warning);
        MapCreator* m = ThemeMap();
        ASSERT_TRUE(m);
        Script script;
        MapCreator::Setup setup = Setup(script);
        setup.theme = theme;
        // A refused theme makes the pieces unavailable but does not fail the stage: it is made
        // from the map's own filler.
        const MapCreator::Result r = m->Generate(Stage(3, 2, {1, 2}), setup);
        ASSERT_TRUE(r.made) << theme;
        EXPECT_GT(Count(engine::LogType::Warning), warnings) << theme;
        EXPECT_EQ(Blocks(*m), (std::vector<std::string>{">>>", ">>>"})) << "filler everywhere (tile 14) for " << theme;
        EXPECT_TRUE(r.startTile) << "walls and gaps still built";
    }
    // The lookups are asked directly as well, since the piece name and the map name have to be
    // checked like the theme.
    EXPECT_EQ(ResourcesManager::GetInst().GetMapPieceResources("../Ruins", "MapPiece_1"), nullptr);
    EXPECT_EQ(ResourcesManager::GetInst().GetMapPieceResources("Ruins", "MapPiece_1/../x"), nullptr);
    EXPECT_EQ(ResourcesManager::GetInst().GetMapResources("../ui/LobbyScene"), nullptr);
    // The counterpart: a plain name is still found, so the nulls above come from the names and not
    // from a missing asset folder.
    EXPECT_TRUE(ResourcesManager::GetInst().GetMapResources("Ruins"));
}

TEST_F(MapCreatorTest, InitTakesTheEdgesSetBeforeAndTheSelectedMapsTheme) {
    MapManager& maps = MapManager::GetInst();
    auto theme = std::make_shared<MapManager::ThemaData>();
    theme->m_iId = 2;
    theme->m_strName = "Sewers";
    maps.m_lThemaDataList = {theme};
    maps.m_pNowSelectMap = std::make_shared<MapManager::MapData>();
    maps.m_pNowSelectMap->m_iThemaId = 2;
    // Init is handed no random source here, so the engine's generator is seeded to keep the run
    // repeatable.
    engine::Random::Seed(3);

    MapCreator* m = ThemeMap("Sewers");
    ASSERT_TRUE(m);
    // The edges have to be set before Init, which reads them for the entry and exit gaps.
    m->m_ePrevEdgePos = Direction::Top;
    m->m_eNextEdgePos = Direction::Bottom;
    const MapCreator::Result r = m->Init(Stage(3, 2, {7}), 2, false);
    ASSERT_TRUE(r.made);
    EXPECT_EQ(r.entry, (Cell{8, 12}));
    EXPECT_EQ(r.exit, (Cell{8, -1}));
    EXPECT_EQ(m->GetNum(), 2);
    EXPECT_FALSE(m->m_isLock);
    EXPECT_EQ(Blocks(*m), (std::vector<std::string>{"111", "111"})) << "the theme's piece 7 fills the stage";

    maps.m_pNowSelectMap = nullptr;
    const int warnings = Count(engine::LogType::Warning);
    MapCreator* other = ThemeMap("Sewers");
    EXPECT_TRUE(other->Init(Stage(2, 1, {7}), 1, true).made);
    EXPECT_EQ(Blocks(*other), std::vector<std::string>{">>"}) << "no selected map: no theme, filler only";
    EXPECT_GT(Count(engine::LogType::Warning), warnings);
}
