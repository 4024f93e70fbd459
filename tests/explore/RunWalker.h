#pragma once
// A scripted player for a run: it reads the current stage's tiles and the colliders standing on
// it, plans a way over walkable cells (Dijkstra, walls kept at a distance) to a target and steers
// the run's JoyStick along it as a finger would, with touches fed to the engine frame by frame
// (down on the pad, a drag toward the next point of the way, up to stop). On top of that it plays
// a stage: pickups and boxes first (a pickup the full bag refuses is left), then the monsters, which
// the explorer's bot shoots while the explorer stands within its reach, and once the stage is clear
// the way out through its door. An ad box's offer is declined.
//
// Every wait is bounded by frames of game time, so a stuck walk fails its step instead of hanging;
// a frame with a request in flight (a wish's report) lasts its time in real time too (PacedFrame).
// What it did is kept in Log() for failure messages; with RUN_WALKER_LOG set in the environment it
// is also printed as it goes, with the stick, the explorer and the clock every 100 frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <queue>
#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Input.h"
#include "engine/core/InputEvent.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Tweens.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRoot.h"
#include "explore/BoxObj.h"
#include "explore/Character.h"
#include "explore/JoyStick.h"
#include "explore/MapLayers.h"
#include "explore/Monster.h"
#include "explore/PlayScene_Controller.h"
#include "shell/UI_OkCancel.h"
#include "support/FeedbackDialogs.h"
#include "support/FramesUntil.h"

class RunWalker {
public:
    using Vec = engine::Vector2;
    static constexpr float kFrame = engine::Time::kFixedDeltaTime;  // one physics step a frame
    static constexpr int kFinger = 7;

    explicit RunWalker(PlayScene_Controller& run) : m_run(&run) {}

    // The run, or null once its scene is gone (the run went home).
    PlayScene_Controller* Run() const { return m_run.Get(); }
    bool Gone() const { return !m_run; }
    Character* Explorer() const { return Gone() ? nullptr : m_run->GetExplorer(); }
    Vec Position() const {
        const Character* explorer = Explorer();
        return explorer ? Of(explorer->Owner()) : Vec{};
    }
    int Frames() const { return m_iFrames; }
    // What the walker did, a line per step, for the test's failure messages.
    const std::string& Log() const { return m_log; }
    void Note(const std::string& line) {
        m_log += line + "\n";
        if (std::getenv("RUN_WALKER_LOG")) std::cerr << "[walker " << m_iFrames << "] " << line << std::endl;
    }

    // ---- Frames and the finger ----

    // One frame: the finger's touch of this frame fed, then the frame run. An ad box's offer,
    // which stops the run's time until it is answered, is declined first.
    void Frame() {
        DeclineAdBoxOffer();
        std::vector<engine::InputEvent> events;
        JoyStick* stick = Gone() ? nullptr : m_run->m_pJoyStick.Get();
        const bool usable = stick && stick->Owner()->ActiveInHierarchy();
        if (m_want && usable && m_down && !stick->IsPress()) {
            // The stick let go (hidden a while, or a box or door took the explorer): the finger
            // comes up this frame and goes down again the next.
            events.push_back(Event(engine::InputEvent::Type::PointerUp, m_finger));
            m_down = false;
        } else if (m_want && usable) {
            if (!m_down) {
                m_press = engine::UiRoot::WorldToScreen({stick->Center.x, stick->Center.y, 0});
                m_finger = m_press;
                events.push_back(Event(engine::InputEvent::Type::PointerDown, m_press));
                m_down = true;
            } else {
                // A full drag: well past the pad's radius, in canvas pixels (y down).
                const float reach = engine::UiRoot::CanvasSize().y / 2 * stick->PanelPad * 3;
                m_finger = {m_press.x + m_want->x * reach, m_press.y - m_want->y * reach};
                events.push_back(Event(engine::InputEvent::Type::PointerMove, m_finger));
            }
        } else if (m_down) {
            events.push_back(Event(engine::InputEvent::Type::PointerUp, m_finger));
            m_down = false;
        }
        engine::Input::Feed(events);
        PacedFrame(kFrame);
        ++m_iFrames;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void DeclineAdBoxOffer() {
        auto* dialog = const_cast<engine::GameObject*>(feedback_dialogs::Dialog(UI_FeedbackPanel::kOkCancelBack));
        auto* offer = dialog ? dialog->GetComponent<UI_OkCancel>() : nullptr;
        if (!offer || offer->m_pState != UI_OkCancel::State::AdBox) return;
        Note("declined the ad box's offer" + State());
        offer->CancelBtn();
    }
    // Frames until done holds, at most n; whether it holds.
    bool FramesUntil(int n, const std::function<bool()>& done) {
        for (int i = 0; i < n && !done(); ++i) Frame();
        return done();
    }
    // Pushes the stick that way (a unit vector) from the next frame on; none lifts the finger.
    void Steer(std::optional<Vec> dir) { m_want = dir; }
    void Lift() { m_want.reset(); }

    // The stick, the explorer and the clock, for the log.
    std::string State() const {
        if (Gone()) return " the run is gone";
        const JoyStick* stick = m_run->m_pJoyStick.Get();
        if (stick && !stick->IsPress()) {
            const engine::GameObject* hit = engine::UiRoot::Raycast(m_press);
            std::string path;
            for (const engine::GameObject* o = hit; o; o = o->Parent()) path = "/" + o->Name() + path;
            std::string dialogs;
            for (const auto back : {UI_FeedbackPanel::kOkBack, UI_FeedbackPanel::kOkCancelBack, UI_FeedbackPanel::kImgOkCancelBack})
                if (feedback_dialogs::Dialog(back)) dialogs += " [" + std::string(back) + ": " + feedback_dialogs::DialogText(back) + "]";
            return " loose; a press there meets " + (hit ? path : std::string("nothing")) + dialogs;
        }
        std::string out = stick ? std::string(" stick ") + (stick->Owner()->ActiveInHierarchy() ? "shown" : "hidden") +
                                      (stick->IsPress() ? " pressed " : " loose ") + Text(stick->GetJoyStickVector())
                                : " no stick";
        if (const Character* e = Explorer())
            out += " state " + std::to_string(static_cast<int>(e->GetUnitState())) + (e->IsMoveLock() ? " locked" : "") +
                   " hp " + std::to_string(static_cast<int>(e->GetHp()));
        return out + (m_run->IsStart() ? " clock" : " no clock") + (m_run->GetUpdate() ? "" : " paused");
    }

    // ---- The stage's cells ----

    struct Cell {
        int x = 0, y = 0;
        bool operator==(const Cell&) const = default;
    };

    PlayScene_Controller::Stage* Stage() const { return Gone() ? nullptr : m_run->GetNowStage(); }
    const MapCreator* Generator() const {
        const PlayScene_Controller::Stage* stage = Stage();
        return stage ? stage->Generator() : nullptr;
    }
    // The stage's cells and the margin around them, where the entry and exit tiles lie (as of the
    // last Survey).
    int Left() const { return -MapLayers::kMargin; }
    int Bottom() const { return -MapLayers::kMargin; }
    int Width() const { return m_w; }
    int Height() const { return m_h; }

    // The stage map stands unturned and unscaled, so a cell is its origin plus cells of its size.
    Vec CellCentre(Cell c) const {
        return {m_origin.x + m_size.x * (static_cast<float>(c.x) + 0.5f), m_origin.y + m_size.y * (static_cast<float>(c.y) + 0.5f)};
    }
    Cell CellAt(Vec world) const {
        return {static_cast<int>(std::floor((world.x - m_origin.x) / m_size.x)),
                static_cast<int>(std::floor((world.y - m_origin.y) / m_size.y))};
    }
    bool Inside(Cell c) const {
        return c.x >= Left() && c.y >= Bottom() && c.x < Left() + Width() && c.y < Bottom() + Height();
    }

    // The cells nothing solid stands on: no solid tile on the first three layers (read once a
    // stage) and none of the stage's solid objects (the cell of a box, the ad box or a citizen to
    // rescue; a locked door and the cells around it). The entry tile's cells count as solid once
    // the clock has started (walking back onto it ends the run on stage 1 and leads back on later
    // stages).
    void Survey() {
        const MapCreator* g = Generator();
        if (!g) {
            m_blocked.assign(m_blocked.size(), 1);
            return;
        }
        if (m_tilesOf != g) {
            m_tilesOf = g;
            m_w = g->m_iMapWidthSellSzie + 2 * MapLayers::kMargin;
            m_h = g->m_iMapHeightSellSize + 2 * MapLayers::kMargin;
            m_size = g->CellSize();
            const engine::Vector3 o = engine::Transform::Of(const_cast<engine::GameObject*>(g->Owner()))->Position();
            m_origin = {o.x, o.y};
            m_tiles.assign(static_cast<std::size_t>(Width() * Height()), 0);
            const engine::TilemapGroup* group = g->Map();
            for (int y = Bottom(); y < Bottom() + Height(); ++y)
                for (int x = Left(); x < Left() + Width(); ++x) {
                    bool solid = false;
                    for (std::size_t k = 0; group && k < 3 && !solid; ++k) {
                        const engine::Tilemap* layer = group->Layer(k);
                        solid = layer && layer->IsSolid(x + MapLayers::kMargin, y + MapLayers::kMargin);
                    }
                    m_tiles[Index({x, y})] = solid ? 1 : 0;
                }
        }
        m_blocked = m_tiles;
        const PlayScene_Controller::Stage* stage = Stage();
        const auto mark = [&](Vec at, int r) {
            const Cell c = CellAt(at);
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx)
                    if (Inside({c.x + dx, c.y + dy})) m_blocked[Index({c.x + dx, c.y + dy})] = 1;
        };
        const auto markAll = [&](const std::vector<engine::WeakRef<engine::GameObject>>& list) {
            for (const auto& ref : list)
                if (const engine::GameObject* o = ref.Get(); o && o->ActiveInHierarchy() && !o->IsDestroyPending()) mark(Of(o), 0);
        };
        markAll(stage->m_pItemBoxObjs);
        markAll(m_run->list_BoxObj);
        markAll(stage->m_pCharacterObjs);
        if (const engine::GameObject* ad = stage->m_pAdBoxObj.Get(); ad && ad->ActiveInHierarchy()) mark(Of(ad), 0);
        float x = 0, y = 0;
        if (g->m_isLock) {
            stage->GetEndPos(x, y);
            mark({x, y}, 1);
        }
        if (m_avoidEntry) {
            stage->GetStartPos(x, y);
            mark({x, y}, 1);
        }
        m_near.assign(m_blocked.size(), 0);
        for (int j = 0; j < m_h; ++j)
            for (int i = 0; i < m_w; ++i) {
                if (!m_blocked[static_cast<std::size_t>(j * m_w + i)]) continue;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int a = i + dx, b = j + dy;
                        if (a >= 0 && b >= 0 && a < m_w && b < m_h) m_near[static_cast<std::size_t>(b * m_w + a)] = 1;
                    }
            }
    }
    bool Blocked(Cell c) const { return !Inside(c) || m_blocked[Index(c)] != 0; }
    void AvoidEntry(bool avoid) { m_avoidEntry = avoid; }

    // The way from the explorer's cell to the nearest cell within reach of target (in world
    // units), or the target's own cell, over free cells (A*), 8 ways (a corner only when both
    // sides are free); a cell beside a solid one costs more, so the way keeps off walls. Empty when
    // there is none.
    std::vector<Cell> Plan(Vec target, float reach) {
        Survey();
        const Cell from = CellAt(Position());
        const Cell goalCell = CellAt(target);
        if (!Inside(from)) return {};
        const int w = m_w, h = m_h, left = Left(), bottom = Bottom();
        const auto n = static_cast<std::size_t>(w * h);
        const unsigned char* blocked = m_blocked.data();
        const unsigned char* near = m_near.data();
        std::vector<float> cost(n, std::numeric_limits<float>::infinity());
        std::vector<int> back(n, -1);
        using Item = std::pair<float, int>;
        std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
        const int first = (from.y - bottom) * w + (from.x - left);
        const int goal = Inside(goalCell) ? (goalCell.y - bottom) * w + (goalCell.x - left) : -1;
        const float tx = (target.x - m_origin.x) / m_size.x - 0.5f - static_cast<float>(left);
        const float ty = (target.y - m_origin.y) / m_size.y - 0.5f - static_cast<float>(bottom);
        const float cellReach = reach / std::min(m_size.x, m_size.y);
        const auto guess = [&](int i) {
            const float dx = static_cast<float>(i % w) - tx, dy = static_cast<float>(i / w) - ty;
            return std::max(0.0f, std::sqrt(dx * dx + dy * dy) - cellReach);
        };
        cost[static_cast<std::size_t>(first)] = 0;
        open.push({guess(first), first});
        int found = -1;
        const int steps[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
        while (!open.empty()) {
            const auto [f, i] = open.top();
            open.pop();
            const float here = cost[static_cast<std::size_t>(i)];
            if (f > here + guess(i) + 1e-3f) continue;
            if (i == goal || guess(i) <= 0) {
                found = i;
                break;
            }
            const int x = i % w, y = i / w;
            for (const auto& d : steps) {
                const int nx = x + d[0], ny = y + d[1];
                if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                const int j = ny * w + nx;
                if (blocked[j] && j != first) continue;
                const bool diagonal = d[0] != 0 && d[1] != 0;
                if (diagonal && (blocked[y * w + nx] || blocked[ny * w + x])) continue;
                const float c = here + (diagonal ? 1.4142f : 1.0f) + 4.0f * static_cast<float>(near[j]);
                if (c < cost[static_cast<std::size_t>(j)]) {
                    cost[static_cast<std::size_t>(j)] = c;
                    back[static_cast<std::size_t>(j)] = i;
                    open.push({c + guess(j), j});
                }
            }
        }
        std::vector<Cell> way;
        for (int i = found; i >= 0; i = back[static_cast<std::size_t>(i)]) way.push_back({i % w + left, i / w + bottom});
        std::reverse(way.begin(), way.end());
        return way;
    }

    // Walks until the explorer is within reach of target() (re-read each frame, so a moving
    // target is followed) or done() holds, at most maxFrames; whether it got there. The way is
    // planned again every half second and whenever the explorer has not moved for a while.
    bool WalkTo(const std::function<std::optional<Vec>()>& target, float reach, int maxFrames,
                const std::function<bool()>& done = {}) {
        std::vector<Cell> way;
        Vec last = Position();
        if (const auto at = target()) Note("walk from " + Text(Position()) + " to " + Text(*at));
        int still = 0, wiggle = 0, replanAt = 0;
        for (int frame = 0; frame < maxFrames && !Gone(); ++frame) {
            if (done && done()) break;
            const std::optional<Vec> at = target();
            if (!at) break;
            const Vec p = Position();
            if (std::hypot(at->x - p.x, at->y - p.y) <= reach) {
                Lift();
                return true;
            }
            if (frame >= replanAt) {
                way = Plan(*at, reach);
                replanAt = frame + 50;
            }
            if (wiggle > 0) {
                --wiggle;
            } else if (way.empty()) {
                Steer(Unit({at->x - p.x, at->y - p.y}));
            } else {
                Steer(Unit(Sub(Aim(way, *at), p)));
            }
            Frame();
            if (frame % 100 == 99) Note("  at " + Text(Position()) + State());
            const Vec now = Position();
            if (std::hypot(now.x - last.x, now.y - last.y) < 0.01f) {
                if (++still > 20) {
                    // Stuck on a corner: a short push sideways, then a fresh way.
                    const float a = static_cast<float>((m_iFrames * 37) % 360) * 0.01745f;
                    Steer(Vec{std::cos(a), std::sin(a)});
                    wiggle = 8;
                    still = 0;
                    replanAt = frame + 8;
                }
            } else {
                still = 0;
            }
            last = now;
        }
        Lift();
        Frame();
        const std::optional<Vec> at = target();
        const Vec p = Position();
        return (done && done()) || (at && std::hypot(at->x - p.x, at->y - p.y) <= reach);
    }
    bool WalkTo(Vec target, float reach, int maxFrames) {
        return WalkTo([target] { return std::optional<Vec>(target); }, reach, maxFrames);
    }

    // ---- Playing a stage ----

    // The mission list before play: its start button, when it shows.
    void StartPlay() {
        engine::GameObject* list = Gone() ? nullptr : m_run->m_pMissionList.Get();
        engine::GameObject* start = list && list->ActiveInHierarchy() ? list->FindChild("StartBtn") : nullptr;
        if (auto* button = start ? start->GetComponent<engine::UiButton>() : nullptr) button->Click();
        Frames(2);
    }

    // Steps off the entry tile until the run clock starts; from then on the entry tile is avoided.
    bool LeaveEntry() {
        const bool going = WalkTo([this]() -> std::optional<Vec> { return IntoStage(); }, 0.3f, 400,
                                  [this] { return !Gone() && m_run->IsStart(); });
        AvoidEntry(true);
        return going;
    }

    // The live pickups of the current stage (gold, rubies, items thrown from boxes and monsters).
    std::vector<engine::GameObject*> Pickups() const {
        std::vector<engine::GameObject*> out;
        if (Gone()) return out;
        for (const auto& drop : m_run->m_lDrops) {
            engine::GameObject* o = drop.pickup.Get();
            if (o && o->ActiveInHierarchy() && !o->IsDestroyPending() && !Skipped(o)) out.push_back(o);
        }
        return out;
    }
    // The closed item and buff boxes of the current stage.
    std::vector<engine::GameObject*> Boxes() const {
        std::vector<engine::GameObject*> out;
        const PlayScene_Controller::Stage* stage = Stage();
        if (!stage) return out;
        const std::vector<engine::WeakRef<engine::GameObject>>* lists[] = {&stage->m_pItemBoxObjs, &m_run->list_BoxObj};
        for (const auto* list : lists)
            for (const auto& ref : *list) {
                engine::GameObject* o = ref.Get();
                const BoxObj* box = o ? o->GetComponent<BoxObj>() : nullptr;
                if (box && o->ActiveInHierarchy() && !box->GetIsOpen() && !Skipped(o)) out.push_back(o);
            }
        return out;
    }
    std::vector<Monster*> Monsters() const {
        std::vector<Monster*> out;
        const PlayScene_Controller::Stage* stage = Stage();
        if (!stage) return out;
        for (const auto& ref : stage->m_pMonsters) {
            engine::GameObject* o = ref.Get();
            auto* m = o ? o->GetComponent<Monster>() : nullptr;
            if (m && o->ActiveInHierarchy() && m->GetUnitState() != UnitBase::UnitState::Dead) out.push_back(m);
        }
        return out;
    }
    bool Alive() const {
        const Character* e = Explorer();
        return e && e->GetUnitState() != UnitBase::UnitState::Dead;
    }

    // Picks up what lies about, opens the boxes and fights the monsters until none is left; the
    // explorer's bot (Bot) does the shooting while the explorer stands within its reach; rats that
    // run into the explorer die of it. Whether the stage was cleared.
    bool ClearStage(int maxFrames) {
        const int end = m_iFrames + maxFrames;
        while (m_iFrames < end && Alive() && !Gone()) {
            if (engine::GameObject* pickup = Nearest(Pickups())) {
                const Vec at = Of(pickup);
                engine::WeakRef<engine::GameObject> ref(pickup);
                if (!WalkTo([ref]() -> std::optional<Vec> {
                        engine::GameObject* o = ref.Get();
                        if (!o || !o->ActiveInHierarchy() || o->IsDestroyPending()) return std::nullopt;
                        return Of(o);
                    }, 0.15f, Budget(at), [ref] { return !ref || !ref->ActiveInHierarchy() || ref->IsDestroyPending(); })) {
                    Note("left a pickup at " + Text(at));
                    m_skipped.emplace_back(pickup);
                }
                Frames(3);
                // A pickup still in the air is taken once it lands under the explorer; one that
                // stays after that was refused (the bag is full) and is left.
                const auto lies = [ref] { return ref && ref->ActiveInHierarchy() && !ref->IsDestroyPending(); };
                if (lies() && !Skipped(ref.Get())) {
                    Lift();
                    FramesUntil(60, [&] { return !lies() || !engine::Tweens::IsTweening(engine::Transform::Of(ref.Get())); });
                    Frames(3);
                    if (lies()) {
                        Note("a pickup at " + Text(at) + " stays under the explorer: refused");
                        m_skipped.emplace_back(ref.Get());
                    }
                }
                continue;
            }
            if (engine::GameObject* box = Nearest(Boxes())) {
                OpenBox(box);
                continue;
            }
            std::vector<Monster*> monsters = Monsters();
            if (monsters.empty()) break;
            Fight(monsters);
        }
        if (!Alive()) Note("the explorer died" + State());
        Lift();
        Frame();
        const PlayScene_Controller::Stage* stage = Stage();
        return stage && stage->m_isClear;
    }

    // Walks up to the box and leans on it until it opens.
    void OpenBox(engine::GameObject* box) {
        engine::WeakRef<engine::GameObject> ref(box);
        const Vec at = Of(box);
        const auto open = [ref] {
            const BoxObj* b = ref ? ref->GetComponent<BoxObj>() : nullptr;
            return !b || b->GetIsOpen();
        };
        WalkTo(at, 1.1f, Budget(at));
        for (int i = 0; i < 300 && !open() && Alive() && Distance(Position(), at) < 1.5f; ++i) {
            const Vec p = Position();
            Steer(Unit(Sub(at, p)));
            Frame();
        }
        Lift();
        if (!open()) {
            Note("could not open the box at " + Text(at));
            m_skipped.emplace_back(box);
        } else {
            Note("opened the box at " + Text(at));
        }
        Frames(30);  // its drops land
    }

    // Goes within the bot's reach of the nearest monster and stands there while it lives.
    void Fight(const std::vector<Monster*>& monsters) {
        Monster* target = monsters.front();
        for (Monster* m : monsters)
            if (Distance(Of(m->Owner()), Position()) < Distance(Of(target->Owner()), Position())) target = m;
        engine::WeakRef<engine::GameObject> ref(target->Owner());
        const auto dead = [ref] {
            const Monster* m = ref ? ref->GetComponent<Monster>() : nullptr;
            return !m || m->GetUnitState() == UnitBase::UnitState::Dead;
        };
        const auto where = [ref, dead]() -> std::optional<Vec> {
            if (dead()) return std::nullopt;
            return Of(ref.Get());
        };
        WalkTo(where, kFightReach, Budget(Of(target->Owner())), dead);
        for (int i = 0; i < 60 && !dead() && Alive(); ++i) Frame();  // the bot shoots
        if (dead()) Note("a monster fell; HP " + std::to_string(static_cast<int>(Alive() ? Explorer()->GetHp() : 0)));
    }

    // Each of the run's stages in turn: off its entry, cleared, out by its exit door; the failure
    // names the stage and the step, with the log.
    testing::AssertionResult PlayStages(int stages, int clearFrames = 50 * 600, int exitFrames = 50 * 60) {
        for (int n = 1; n <= stages; ++n) {
            const char* failed = !LeaveEntry() ? "off the entry" : !ClearStage(clearFrames) ? "clearing" : !LeaveByExit(exitFrames) ? "out by the exit" : nullptr;
            if (failed) return testing::AssertionFailure() << "stage " << n << ": " << failed << "\n" << Log();
        }
        return testing::AssertionSuccess();
    }

    // Once the stage is clear and the door has opened: into the exit, until the stage changes or
    // the run leaves the map.
    bool LeaveByExit(int maxFrames) {
        if (Gone()) return false;
        const int stageBefore = m_run->GetNowStageNum();
        FramesUntil(400, [this] { return Gone() || m_run->GetUpdate(); });  // the camera's trip to the door
        const PlayScene_Controller::Stage* stage = Stage();
        if (!stage) return false;
        float x = 0, y = 0;
        stage->GetEndPos(x, y);
        const Vec exit{x, y};
        const auto gone = [this, stageBefore] {
            const Character* e = Explorer();
            return Gone() || m_run->GetNowStageNum() != stageBefore || (e && e->IsMoveLock()) || !m_run->IsStart();
        };
        WalkTo([exit] { return std::optional<Vec>(exit); }, 0.2f, std::max(maxFrames, Budget(exit)), gone);
        Lift();
        Frame();
        return gone();
    }

    static constexpr float kFightReach = 1.6f;

    // Frames enough to walk to a point: a second and a half for each unit of the straight way at
    // the explorer's pace, a detour included, and ten seconds more.
    int Budget(Vec to) const { return 500 + static_cast<int>(Distance(Position(), to) * 75); }

    static Vec Of(const engine::GameObject* o) {
        const engine::Vector3 p = engine::Transform::Of(const_cast<engine::GameObject*>(o))->Position();
        return {p.x, p.y};
    }
    static float Distance(Vec a, Vec b) { return std::hypot(a.x - b.x, a.y - b.y); }
    static std::string Text(Vec v) {
        return "(" + std::to_string(v.x).substr(0, 5) + ", " + std::to_string(v.y).substr(0, 5) + ")";
    }

private:
    static engine::InputEvent Event(engine::InputEvent::Type type, Vec at) {
        engine::InputEvent e;
        e.type = type;
        e.x = at.x;
        e.y = at.y;
        e.pointer = kFinger;
        return e;
    }
    static Vec Sub(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
    static Vec Unit(Vec v) {
        const float l = std::hypot(v.x, v.y);
        return l > 1e-4f ? Vec{v.x / l, v.y / l} : Vec{};
    }
    std::size_t Index(Cell c) const { return static_cast<std::size_t>((c.y - Bottom()) * Width() + (c.x - Left())); }
    // The farthest point of the next few cells of the way that a straight line reaches over free
    // cells; the target itself on the last cell.
    Vec Aim(const std::vector<Cell>& way, Vec target) const {
        const Vec p = Position();
        const Cell here = CellAt(p);
        std::size_t start = 0;
        for (std::size_t i = 0; i < way.size(); ++i)
            if (way[i] == here) start = i;
        Vec best = CellCentre(way[std::min(start + 1, way.size() - 1)]);
        for (std::size_t i = start + 1; i < way.size() && i <= start + 5; ++i) {
            const Vec c = i + 1 == way.size() ? target : CellCentre(way[i]);
            if (!Clear(p, c)) break;
            best = c;
        }
        return best;
    }
    // A straight walk from a to b crosses no solid cell, with the explorer's width around it.
    bool Clear(Vec a, Vec b) const {
        const float l = Distance(a, b);
        const Vec d = Unit(Sub(b, a));
        const Vec side{-d.y * 0.3f, d.x * 0.3f};
        for (float t = 0; t <= l; t += 0.1f) {
            const Vec q{a.x + d.x * t, a.y + d.y * t};
            for (const Vec o : {Vec{0, 0}, side, Vec{-side.x, -side.y}}) {
                const Cell c = CellAt({q.x + o.x, q.y + o.y});
                if (Blocked(c) && !(c == CellAt(a))) return false;
            }
        }
        return true;
    }
    // A point one cell into the stage from its entry edge.
    std::optional<Vec> IntoStage() const {
        const PlayScene_Controller::Stage* stage = Stage();
        const MapCreator* g = Generator();
        if (!stage || !g) return std::nullopt;
        float x = 0, y = 0;
        stage->GetStartPos(x, y);
        const Vec cell = g->CellSize();
        switch (g->m_ePrevEdgePos) {
            case MapCreator::Direction::Top: return Vec{x, y - cell.y * 2.5f};
            case MapCreator::Direction::Bottom: return Vec{x, y + cell.y * 2.5f};
            case MapCreator::Direction::Left: return Vec{x + cell.x * 2.5f, y};
            case MapCreator::Direction::Right: return Vec{x - cell.x * 2.5f, y};
            case MapCreator::Direction::None: break;
        }
        return Vec{x, y};
    }
    template <class T>
    T* Nearest(const std::vector<T*>& list) const {
        T* best = nullptr;
        float d = std::numeric_limits<float>::infinity();
        for (T* o : list) {
            const float di = Distance(Of(o), Position());
            if (di < d) {
                d = di;
                best = o;
            }
        }
        return best;
    }
    bool Skipped(const engine::GameObject* o) const {
        return std::any_of(m_skipped.begin(), m_skipped.end(), [o](const auto& ref) { return ref.Get() == o; });
    }

    engine::WeakRef<PlayScene_Controller> m_run;
    std::optional<Vec> m_want;
    bool m_down = false;
    Vec m_press, m_finger;
    int m_iFrames = 0;
    std::vector<unsigned char> m_blocked, m_tiles, m_near;
    const MapCreator* m_tilesOf = nullptr;
    int m_w = 0, m_h = 0;
    Vec m_origin, m_size{1, 1};
    bool m_avoidEntry = false;
    std::vector<engine::WeakRef<engine::GameObject>> m_skipped;
    std::string m_log;
};
