/*
 * Keeps the running tweens in one list and moves them from three stages of the frame loop. Add
 * appends a node and puts its update kind in a parallel lane array; Update steps the nodes whose
 * lane matches, and End finishes one early. Neither takes a node out on the spot: its lane is
 * marked dropped and a sweep after the update loop compacts both arrays, so indices hold while
 * callbacks make or kill tweens. Reset does empty the list at once, and raises a counter by which
 * a running update notices.
 */
#include "engine/core/Tweens.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "engine/core/ExceptionReport.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/detail/TweenProperty.h"

namespace engine {
namespace {

struct TweenState {
    std::vector<std::shared_ptr<detail::TweenNode>> top;  // top-level nodes, ended and nested ones until swept
    // Beside each: its update kind, or kDropped once it ended or was nested, so that an update
    // passes over the others without touching them.
    std::vector<std::uint8_t> lanes;
    bool sweep = false;  // some of top were dropped since the last sweep
    // Nodes a reset took out of top during an update: freed when the update is over, as that
    // update may still be inside one of them.
    std::vector<std::shared_ptr<detail::TweenNode>> retired;
    int updating = 0;
    std::uint64_t resets = 0;
    std::uint64_t nextId = 1;
    bool hooked = false;
};

TweenState& S() {
    // Allocated once and not deleted, so it is still there for static objects destroyed at exit.
    static TweenState* state = new TweenState;
    return *state;
}

// Outside the values of TweenUpdate (0 to 2), so no update kind matches it.
constexpr std::uint8_t kDropped = 0xFF;
constexpr std::size_t kLookAhead = 4;

std::uint8_t* LaneOf(const detail::TweenNode& node) {
    TweenState& s = S();
    const std::size_t slot = node.topSlot;
    // A reset leaves old slots in the nodes, so a slot may be past the end or belong to another
    // node by now; hence the bounds test and the pointer comparison.
    return slot < s.top.size() && s.top[slot].get() == &node ? &s.lanes[slot] : nullptr;
}

// The node leaves the updates; the next sweep takes it out of the list.
void Drop(const detail::TweenNode& node) {
    if (std::uint8_t* lane = LaneOf(node)) *lane = kDropped;
    S().sweep = true;
}

}  // namespace

void Tweens::Hook() {
    TweenState& s = S();
    if (s.hooked) return;
    s.hooked = true;
    FrameLoop::Add(FrameLoop::Stage::FixedUpdate, [] { Tweens::Update(TweenUpdate::Fixed); });
    FrameLoop::Add(FrameLoop::Stage::Update, [] { Tweens::Update(TweenUpdate::Frame); });
    FrameLoop::Add(FrameLoop::Stage::LateUpdate, [] { Tweens::Update(TweenUpdate::Late); });
}

namespace {

bool Advance(detail::TweenNode& n, double dt) {
    // -1 marks that nothing has run yet, as 0 is a time a started tween can be at. With steps of
    // 0.02 the calls are GoTo(-1, 0.02), then GoTo(0.02, 0.04).
    const double prev = n.started ? n.elapsed : -1;
    n.started = true;
    n.elapsed += dt;
    return n.GoTo(prev, n.elapsed);
}

}  // namespace

Tween Tweens::Add(std::shared_ptr<detail::TweenNode> node) {
    Hook();
    node->id = S().nextId++;
    node->topSlot = S().top.size();
    S().top.push_back(node);
    S().lanes.push_back(static_cast<std::uint8_t>(node->update));
    return Tween(node);
}

void Tweens::Adopt(const std::shared_ptr<detail::TweenNode>& node) {
    node->nested = true;
    // The nested node stays in the list until the sweep, which is why the searches below test
    // nested.
    Drop(*node);
}

void Tweens::Regroup(const detail::TweenNode& node) {
    // A dropped lane stays dropped; writing a kind over it would put an ended or nested node back
    // into the updates.
    if (std::uint8_t* lane = LaneOf(node); lane && *lane != kDropped) *lane = static_cast<std::uint8_t>(node.update);
}

class Sequence Tweens::Sequence() {
    auto node = std::make_shared<detail::SequenceNode>();
    Add(node);
    return engine::Sequence(node);
}

void Tweens::End(const std::shared_ptr<detail::TweenNode>& node, bool complete) {
    if (!node || node->done) return;
    if (complete) {
        const double prev = node->started ? node->elapsed : -1;
        double end = node->FullDuration();
        if (node->Infinite()) {
            const double d = node->LoopDuration();
            const double inLoops = std::max(0.0, node->elapsed - node->delay);
            // The end of the loop it is in: with delay 1, loops of 2 seconds and 6 elapsed, 5
            // seconds lie in loops, floor(2.5) + 1 is 3, and the end is 1 + 3 * 2 = 7. A tween
            // still in its delay counts as 0 and goes to the end of its first loop.
            end = node->delay + (d > 0 ? (std::floor(inLoops / d) + 1) * d : 0);
        }
        node->started = true;
        node->elapsed = end;
        const bool ok = ExceptionReport::Guard("tween completion", [&] {
            const bool reached = node->GoTo(prev, end);
            if (!reached && node->Infinite()) node->FireComplete();
        });
        (void)ok;
    }
    // Set before FireKill, so that a callback killing the same tween again returns at the check at
    // the top.
    node->done = true;
    Drop(*node);
    node->FireKill();
}

void Tweens::Update(TweenUpdate kind) {
    TweenState& s = S();
    struct Scope {
        TweenState& s;
        explicit Scope(TweenState& state) : s(state) { ++s.updating; }
        ~Scope() {
            if (--s.updating == 0) s.retired.clear();
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    } scope(s);
    // Tweens made from here on wait for the next update; none leaves the list before the sweep,
    // and none is freed before the update ends (a reset keeps them in retired).
    const std::size_t count = s.top.size();
    const std::uint64_t resets = s.resets;
    const auto lane = static_cast<std::uint8_t>(kind);
    for (std::size_t i = 0; i < count && resets == s.resets; ++i) {
        // The nodes lie apart in memory: the next ones are asked for while this one runs.
        if (const std::size_t next = i + kLookAhead; next < count && s.lanes[next] == lane) s.top[next]->Prefetch();
        if (s.lanes[i] != lane) continue;  // ended, nested or of another kind
        detail::TweenNode* node = s.top[i].get();
        if (!node->LinkAlive()) {
            node->done = true;
            Drop(*node);
            continue;
        }
        if (node->paused) continue;
        const float dt = kind == TweenUpdate::Fixed ? Time::FixedDeltaTime()
                         : node->unscaled          ? Time::UnscaledDeltaTime()
                                                   : Time::DeltaTime();
        bool reached = false;
        const bool ok = ExceptionReport::Guard("tween update", [&] { reached = Advance(*node, dt); });
        // A callback called Reset: the list was emptied, so neither i nor count fits it any more.
        if (resets != s.resets) return;
        if (!ok) {
            node->done = true;
            Drop(*node);
            continue;
        }
        // A callback may have ended this tween through End, which runs FireKill itself; the done
        // test keeps it from running twice.
        if (reached && !node->done) {
            node->done = true;
            Drop(*node);
            node->FireKill();
        }
    }
    if (!s.sweep) return;
    s.sweep = false;
    // Survivors move down in order and learn their new slot: lanes {0, dropped, 2} become {0, 2},
    // and the third node's slot goes from 2 to 1.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < s.top.size(); ++i) {
        if (s.lanes[i] == kDropped) {
            s.top[i]->topSlot = static_cast<std::size_t>(-1);
            continue;
        }
        s.top[i]->topSlot = kept;
        s.lanes[kept] = s.lanes[i];
        s.top[kept++] = std::move(s.top[i]);
    }
    s.top.resize(kept);
    s.lanes.resize(kept);
}

namespace {

template <class Match>
int KillWhere(Match&& match, bool complete, void (*end)(const std::shared_ptr<detail::TweenNode>&, bool)) {
    int count = 0;
    // A copy, because callbacks run by end may add tweens or reset the list. It also keeps the
    // nodes alive through their own end, and tweens made by those callbacks are not visited.
    const auto all = S().top;
    for (const auto& node : all) {
        if (node->done || node->nested || !match(*node)) continue;
        end(node, complete);
        ++count;
    }
    return count;
}

}  // namespace

int Tweens::Kill(const void* target, bool complete) {
    // Without this, null would match the tweens whose target is null.
    if (!target) return 0;
    return KillWhere([&](const detail::TweenNode& n) { return n.target == target; }, complete, &End);
}

int Tweens::KillById(std::string_view id, bool complete) {
    if (id.empty()) return 0;
    return KillWhere([&](const detail::TweenNode& n) { return n.extras && n.extras->name == id; }, complete, &End);
}

void Tweens::KillAll(bool complete) {
    const auto all = S().top;
    for (const auto& node : all) {
        if (!node->nested) End(node, complete);
    }
}

bool Tweens::IsTweening(const void* target) {
    if (!target) return false;
    return std::any_of(S().top.begin(), S().top.end(), [&](const auto& n) {
        // An object destroyed since the last update leaves its tween in the list, so the link is
        // tested as well. Paused and delayed tweens count.
        return !n->done && !n->nested && n->target == target && n->LinkAlive();
    });
}

int Tweens::ActiveCount() {
    return static_cast<int>(std::count_if(S().top.begin(), S().top.end(), [](const auto& n) {
        return !n->done && !n->nested && n->LinkAlive();
    }));
}

void Tweens::Reset() {
    TweenState& s = S();
    if (s.updating > 0) std::move(s.top.begin(), s.top.end(), std::back_inserter(s.retired));
    s.top.clear();
    s.lanes.clear();
    s.sweep = false;
    ++s.resets;
    s.hooked = false;  // the frame loop dropped its callbacks
}

namespace {

using detail::Linked;
using detail::Property;

// One axis of the local position (member is &Vector3::x or &Vector3::y).
Tween MoveLocalAxis(Transform* t, float Vector3::*axis, float to, float duration) {
    if (!t) return {};
    return Linked(Tweens::To<float>([t, axis] { return t->LocalPosition().*axis; },
                                    [t, axis](float v) {
                                        // The position is read afresh and one axis changed, so an
                                        // x tween and a y tween can run on one Transform together.
                                        Vector3 p = t->LocalPosition();
                                        p.*axis = v;
                                        t->SetLocalPosition(p);
                                    },
                                    to, duration),
                  t);
}

}  // namespace

Tween Tweens::MoveLocal(Transform* t, Vector3 to, float duration) {
    return Property(t, &Transform::LocalPosition, &Transform::SetLocalPosition, to, duration);
}

Tween Tweens::MoveLocalX(Transform* t, float to, float duration) { return MoveLocalAxis(t, &Vector3::x, to, duration); }

Tween Tweens::MoveLocalY(Transform* t, float to, float duration) { return MoveLocalAxis(t, &Vector3::y, to, duration); }

Tween Tweens::Move(Transform* t, Vector3 worldTo, float duration) {
    // SetPosition converts the world point under the current parents at each step, so a parent
    // that moves meanwhile does not shift the path.
    return Property(t, &Transform::Position, &Transform::SetPosition, worldTo, duration);
}

Tween Tweens::ScaleTo(Transform* t, Vector3 to, float duration) {
    // SetLocalScale has a float overload too; the cast picks the Vector3 one.
    return Property(t, &Transform::LocalScale, static_cast<void (Transform::*)(Vector3)>(&Transform::SetLocalScale), to,
                    duration);
}

Tween Tweens::ScaleTo(Transform* t, float uniform, float duration) {
    return ScaleTo(t, Vector3{uniform, uniform, uniform}, duration);
}

Tween Tweens::RotateTo(Transform* t, float degrees, float duration) {
    return Property(t, &Transform::LocalRotation, &Transform::SetLocalRotation, degrees, duration);
}

}  // namespace engine
