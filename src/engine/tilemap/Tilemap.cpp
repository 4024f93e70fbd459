/*
 * Keeps a grid of tile data and derives colliders, carried objects and the drawn picture from it.
 * Set and Clear change only the numbers in m_cells; the scene objects follow when Rebuild runs, or
 * for a single cell when ObjectAt is called. Drawing reads the cells directly and so shows a
 * change at once. m_cells, m_objects and m_objectData share one row-by-row index that depends on
 * the width, which is why resizing moves all three. The TileSet gives the numbers their meaning:
 * without one, no cell is solid or carries an object.
 */
#include "engine/tilemap/Tilemap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/detail/Pose.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiTemplates.h"

namespace engine {

// The copied references still point at the original's colliders and objects until RemapReferences
// has run. The tile set itself is shared, not duplicated.
Tilemap::Tilemap(const Tilemap& other)
    : Cloneable(other),
      m_width(other.m_width),
      m_height(other.m_height),
      m_cellSize(other.m_cellSize),
      m_cells(other.m_cells),
      m_tiles(other.m_tiles),
      m_colliders(other.m_colliders),
      m_objects(other.m_objects),
      m_objectData(other.m_objectData) {}

void Tilemap::RemapReferences(const CloneMap& map) {
    // The copied tree holds copies of what the original built; anything else is not ours.
    const auto remap = [&](WeakRef<GameObject>& ref) {
        GameObject* copy = ref ? map.Map(ref.Get()) : nullptr;
        // A reference that comes back unchanged has no copy and is dropped. Keeping it would let
        // two tilemaps hold the same object, and a rebuild of one would destroy what the other
        // uses.
        ref = copy != ref.Get() ? copy : nullptr;
    };
    remap(m_colliders);
    for (auto& ref : m_objects) remap(ref);
}

void Tilemap::SetGridSize(int width, int height) {
    width = std::clamp(width, 0, kMaxSide);
    height = std::clamp(height, 0, kMaxSide);
    if (width == m_width && height == m_height) return;
    const std::size_t count = static_cast<std::size_t>(width) * height;
    std::vector<std::uint32_t> cells(count, kEmpty), objectData(count, kEmpty);
    std::vector<WeakRef<GameObject>> objects(count);
    const bool built = m_objects.size() == m_cells.size();
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            // Index still works with the old width, as the members change only at the end; the new
            // position is computed by hand. Going from width 4 to 6, cell (1, 2) moves from index
            // 9 to 13.
            const std::size_t from = Index(x, y);
            if (x >= width || y >= height) {
                // The object of a cell that is cut off has to go now, since its only reference
                // here is about to be lost.
                if (built) GameObject::DestroyImmediate(m_objects[from].Get());
                continue;
            }
            const std::size_t to = static_cast<std::size_t>(y) * width + x;
            cells[to] = m_cells[from];
            if (built) objects[to] = m_objects[from], objectData[to] = m_objectData[from];
        }
    }
    m_cells = std::move(cells);
    m_objects = std::move(objects);
    m_objectData = std::move(objectData);
    m_width = width;
    m_height = height;
}

void Tilemap::SetCellSize(Vector2 size) {
    // Written as !(x > 0) so that NaN, for which every comparison is false, is refused as well.
    if (!(size.x > 0) || !(size.y > 0) || !std::isfinite(size.x) || !std::isfinite(size.y)) return;
    m_cellSize = size;
}

std::uint32_t Tilemap::Get(int x, int y) const { return Inside(x, y) ? m_cells[Index(x, y)] : kEmpty; }

void Tilemap::Set(int x, int y, std::uint32_t tileData) {
    if (Inside(x, y)) m_cells[Index(x, y)] = tileData;
}

void Tilemap::Clear() { std::fill(m_cells.begin(), m_cells.end(), kEmpty); }

std::optional<int> Tilemap::Param(int x, int y, std::string_view name) const {
    return m_tiles ? m_tiles->Param(Get(x, y), name) : std::nullopt;
}

// Cells outside the grid read as kEmpty and so are not solid.
bool Tilemap::IsSolid(int x, int y) const {
    const TileSet::Tile* tile = m_tiles ? m_tiles->Find(Get(x, y)) : nullptr;
    return tile && tile->collider;
}

Vector2 Tilemap::CellCenter(int x, int y) const { return {(x + 0.5f) * m_cellSize.x, (y + 0.5f) * m_cellSize.y}; }

GameObject* Tilemap::ObjectAt(int x, int y) {
    if (!Inside(x, y) || !Owner()) return nullptr;
    // Both arrays must match m_cells before UpdateObject indexes them.
    if (m_objects.size() != m_cells.size()) {
        m_objects.resize(m_cells.size());
        m_objectData.resize(m_cells.size(), kEmpty);
    }
    UpdateObject(x, y);
    return m_objects[Index(x, y)].Get();
}

void Tilemap::Rebuild() {
    if (!Owner()) return;
    RebuildColliders();
    RebuildObjects();
}

// Rebuilds from nothing: the old holder goes with all its boxes, and without solid cells no new
// one is made. Example: rows 0 and 1 solid at x 0 and 1, row 2 only at x 0. The first two runs
// merge into [0, 2) x [0, 2), the third stays [0, 1) x [2, 3). With cells of size 1, the boxes are
// 2 x 2 at (1, 1) and 1 x 1 at (0.5, 2.5).
void Tilemap::RebuildColliders() {
    GameObject::DestroyImmediate(m_colliders.Get());
    m_colliders = nullptr;
    // Rectangles of solid cells: runs along each row, grown upwards while the row above has the same run.
    struct Run {
        int x0, x1, y0, y1;  // cells [x0, x1) x [y0, y1)
    };
    std::vector<Run> done, open;
    // Goes one row past the top: that row is empty, so the rectangles still open are moved to
    // done.
    for (int y = 0; y <= m_height; ++y) {
        std::vector<Run> row;
        for (int x = 0; y < m_height && x < m_width;) {
            if (!IsSolid(x, y)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < m_width && IsSolid(x, y)) ++x;
            row.push_back({start, x, y, y + 1});
        }
        std::vector<Run> next;
        for (Run r : row) {
            const auto above = std::find_if(open.begin(), open.end(), [&](const Run& o) { return o.x0 == r.x0 && o.x1 == r.x1; });
            // Only a run with the same two ends continues a rectangle. It takes over the lower
            // edge and removes the old entry from open, because whatever remains there is finished
            // and goes to done below.
            if (above != open.end()) {
                r.y0 = above->y0;
                open.erase(above);
            }
            next.push_back(r);
        }
        done.insert(done.end(), open.begin(), open.end());
        open = std::move(next);
    }
    if (done.empty()) return;
    GameObject* holder = GameObject::Create("TileColliders", Owner());
    holder->SetTag(Owner()->Tag());
    Transform::Of(holder);
    // Shaped while inactive: each box enters the physics world once, with its final shape (a
    // reshape of a live box costs Box2D time linear in the proxies added since its last step).
    holder->SetActive(false);
    for (const Run& r : done) {
        auto* box = holder->AddComponent<BoxCollider2D>();
        box->SetSize({(r.x1 - r.x0) * m_cellSize.x, (r.y1 - r.y0) * m_cellSize.y});
        // The offset is the middle of the rectangle, as a box lies around its offset.
        box->SetOffset({(r.x0 + r.x1) * 0.5f * m_cellSize.x, (r.y0 + r.y1) * 0.5f * m_cellSize.y});
    }
    holder->SetActive(true);
    m_colliders = holder;
}

void Tilemap::RebuildObjects() {
    m_objects.resize(m_cells.size());
    m_objectData.resize(m_cells.size(), kEmpty);
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) UpdateObject(x, y);
    }
}

void Tilemap::UpdateObject(int x, int y) {
    const std::size_t i = Index(x, y);
    const std::uint32_t data = m_cells[i];
    const TileSet::Tile* tile = m_tiles ? m_tiles->Find(data) : nullptr;
    const bool wanted = tile && !tile->object.empty();
    const bool has = static_cast<bool>(m_objects[i]);
    if (!wanted && !has) {  // most cells: nothing carried, nothing to take away
        m_objectData[i] = kEmpty;
        return;
    }
    // Compares all 32 bits, so a change in the high bits alone also replaces the object:
    // 0x00010005 and 0x00020005 are the same tile but get separate copies. If the object has been
    // destroyed elsewhere, has is false and a new one is made.
    if (has && m_objectData[i] == data && wanted) return;
    GameObject::DestroyImmediate(m_objects[i].Get());
    // Cleared before the new object is made, so if Instantiate returns null the cell counts as
    // having none and the next call tries again.
    m_objects[i] = nullptr;
    m_objectData[i] = kEmpty;
    if (!wanted) return;
    if (GameObject* made = UiTemplates::Instantiate(tile->object, Owner())) {
        Transform::Of(made)->SetLocalPosition(CellCenter(x, y));
        m_objects[i] = made;
        m_objectData[i] = data;
    }
}

void Tilemap::DrawWorld(Renderer& renderer, const Camera& camera) {
    if (m_cells.empty()) return;
    const detail::Pose pose = detail::WorldPose(Owner());
    // Mirroring is dropped: a negative scale gives cells of positive size, growing right and up
    // from the origin.
    const Vector2 cell{m_cellSize.x * std::abs(pose.scale.x), m_cellSize.y * std::abs(pose.scale.y)};
    const Vector2 origin = pose.position.XY();
    const Rect view = camera.ViewRect();
    // Limits the loops to cells in view: with cells of size 1 at origin 0, a view from 2.5 to 6.5
    // gives x0 = 2 and x1 = 7, so columns 2 to 6. A view beside the grid leaves the range empty.
    const int x0 = std::max(0, static_cast<int>(std::floor((view.x - origin.x) / cell.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor((view.y - origin.y) / cell.y)));
    const int x1 = std::min(m_width, static_cast<int>(std::ceil((view.x + view.w - origin.x) / cell.x)));
    const int y1 = std::min(m_height, static_cast<int>(std::ceil((view.y + view.h - origin.y) / cell.y)));
    const float ppu = camera.PixelsPerUnit();
    const float w = cell.x * ppu, h = cell.y * ppu;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const std::uint32_t data = m_cells[Index(x, y)];
            if (data == kEmpty) continue;
            const TileSet::Tile* tile = m_tiles ? m_tiles->Find(data) : nullptr;
            const ColorF color = tile ? tile->color : ColorF{0.5f, 0.5f, 0.5f, 1};
            // The screen rectangle starts at the cell's upper left corner, hence y + 1.
            const Vector2 corner = camera.WorldToScreen(Vector3{origin.x + x * cell.x, origin.y + (y + 1) * cell.y});
            const Rect r{corner.x, corner.y, w, h};
            renderer.FillRect(r, color.ToColor());
            // Cells under 8 pixels on either side stay plain, without a frame.
            if (w < 8 || h < 8) continue;
            if (tile && tile->collider) {
                // A solid tile reads as a block, unlike the flat floor: a thick dark frame inside a
                // bright one.
                const float t = std::max(2.0f, std::min(w, h) / 10);
                renderer.DrawRect(r, Color{255, 240, 200, 255}, t / 2);
                // Inset by the width of the bright line so the two do not overlap. A 40 pixel cell
                // has t = 4: a bright line of 2, then a dark one of 4 around a 36 pixel square.
                renderer.DrawRect({r.x + t / 2, r.y + t / 2, r.w - t, r.h - t}, (color * ColorF{0.3f, 0.3f, 0.3f, 1}).ToColor(), t);
            } else {
                renderer.DrawRect(r, (color * ColorF{0.7f, 0.7f, 0.7f, 1}).ToColor());
            }
        }
    }
}

}  // namespace engine
