/*
 * Steps animation clocks on numbered tracks, tells callbacks about passed events and reached ends,
 * and draws a placeholder box. Update moves the tracks through Advance, which calls TellEvent and
 * Complete; both tell the single callback first and then the listeners through Tell. Tracks hold
 * raw pointers into the shared description, so SetData clears them when it swaps it. A callback
 * may change tracks, remove listeners or destroy the skeleton, which the stepping code notices by
 * weak references and track ids.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/ExceptionReport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/WeakRef.h"
#include "engine/core/detail/Pose.h"
#include "engine/render/Camera.h"
#include "engine/render/detail/PlaceholderLook.h"
#include "engine/render/detail/WorldRect.h"

namespace engine {
namespace {

const std::string kNone;
constexpr int kMaxLoopsPerStep = 64;  // a very short loop in a long frame notices this often at most

}  // namespace

// The copied tracks point into the description, which the copied m_data keeps alive. m_nextId
// comes along so that later ids differ from those in the copied tracks.
Skeleton::Skeleton(const Skeleton& other)
    : Cloneable(other),
      m_timeScale(other.m_timeScale),
      m_tracks(other.m_tracks),
      m_data(other.m_data),
      m_nextId(other.m_nextId),
      m_skin(other.m_skin),
      m_attachments(other.m_attachments),
      m_bones(other.m_bones),
      m_flipX(other.m_flipX),
      m_inUi(other.m_inUi),
      m_color(other.m_color) {}

bool Skeleton::SetData(std::string_view path) {
    auto data = SkeletonData::Load(path);
    const bool found = data != nullptr;
    SetData(std::move(data));
    return found;
}

void Skeleton::SetData(std::shared_ptr<const SkeletonData> data) {
    m_data = std::move(data);
    m_tracks.clear();
    m_skin = m_data && !m_data->skins.empty() ? m_data->skins.front() : std::string();
    m_bones.clear();
    StartSlots();
}

void Skeleton::StartSlots() {
    m_attachments.clear();
    if (!m_data) return;
    // A slot with an empty attachment still gets an entry, as SetAttachment takes a missing entry
    // for an unknown slot.
    for (const auto& slot : m_data->slots) m_attachments[slot.name] = slot.attachment;
}

Skeleton::Track* Skeleton::FindTrack(int track) {
    for (Track& t : m_tracks) {
        if (t.index == track) return &t;
    }
    return nullptr;
}

const Skeleton::Track* Skeleton::FindTrack(int track) const { return const_cast<Skeleton*>(this)->FindTrack(track); }

bool Skeleton::SetAnimation(int track, std::string_view animation, bool loop) {
    const std::string where = "skeleton \"" + (Owner() ? Owner()->Path() : std::string()) + "\"";
    if (track < 0 || track > kMaxTrack) {
        Log::Warning(where + ": no track " + std::to_string(track));
        return false;
    }
    const SkeletonData::Animation* a = m_data ? m_data->FindAnimation(animation) : nullptr;
    if (!a) {
        Log::Warning(where + ": no animation \"" + std::string(animation) + "\"");
        return false;
    }
    // A track in use is overwritten in place. The new id makes a step under way notice the change,
    // even when the same animation is started again.
    Track* t = FindTrack(track);
    if (!t) {
        m_tracks.push_back({});
        t = &m_tracks.back();
    }
    *t = Track{track, a, loop, false, 0, m_nextId++};
    // Keeps the lowest track in front, where DrawBox takes its name from; t may point at another
    // track after this.
    std::sort(m_tracks.begin(), m_tracks.end(), [](const Track& x, const Track& y) { return x.index < y.index; });
    return true;
}

void Skeleton::ClearTrack(int track) {
    std::erase_if(m_tracks, [&](const Track& t) { return t.index == track; });
}

void Skeleton::ClearTracks() { m_tracks.clear(); }

const std::string& Skeleton::Animation(int track) const {
    const Track* t = FindTrack(track);
    return t ? t->animation->name : kNone;
}

bool Skeleton::Loop(int track) const {
    const Track* t = FindTrack(track);
    return t && t->loop;
}

void Skeleton::SetLoop(int track, bool loop) {
    if (Track* t = FindTrack(track)) {
        t->loop = loop;
        // Advance passes over ended tracks, so without this a finished animation would not start
        // looping.
        if (loop) t->ended = false;
    }
}

float Skeleton::TrackTime(int track) const {
    const Track* t = FindTrack(track);
    return t ? t->time : 0;
}

bool Skeleton::IsPlaying(int track) const {
    const Track* t = FindTrack(track);
    return t && !t->ended;
}

float Skeleton::AnimationDuration(std::string_view animation) const {
    const SkeletonData::Animation* a = m_data ? m_data->FindAnimation(animation) : nullptr;
    return a ? a->duration : 0;
}

bool Skeleton::SetSkin(std::string_view skin) {
    if (!m_data || !m_data->HasSkin(skin)) {
        Log::Warning("skeleton \"" + (Owner() ? Owner()->Path() : std::string()) + "\": no skin \"" + std::string(skin) + "\"");
        return false;
    }
    m_skin = skin;
    return true;
}

const std::string& Skeleton::Attachment(std::string_view slot) const {
    const auto it = m_attachments.find(slot);
    return it == m_attachments.end() ? kNone : it->second;
}

bool Skeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
    const auto it = m_attachments.find(slot);
    if (it == m_attachments.end()) {
        Log::Warning("skeleton \"" + (Owner() ? Owner()->Path() : std::string()) + "\": no slot \"" + std::string(slot) + "\"");
        return false;
    }
    it->second = attachment;
    return true;
}

float Skeleton::BoneRotation(std::string_view bone) const {
    const auto it = m_bones.find(bone);
    return it == m_bones.end() ? 0 : it->second;
}

bool Skeleton::SetBoneRotation(std::string_view bone, float degrees) {
    if (!m_data || !m_data->HasBone(bone) || !std::isfinite(degrees)) return false;
    m_bones[std::string(bone)] = degrees;
    return true;
}

// NaN fails the first test, so it becomes 0 as negative and infinite values do, and Update then
// does nothing.
void Skeleton::SetTimeScale(float scale) { m_timeScale = scale > 0 && std::isfinite(scale) ? scale : 0; }

void Skeleton::Update() {
    const float dt = Time::DeltaTime() * m_timeScale;
    if (!(dt > 0)) return;
    if (m_tracks.size() == 1) {  // the usual case, without a copy of the list
        Advance(m_tracks.front().index, dt);
        return;
    }
    // Callbacks may add or remove tracks, so the walk uses copied indices. Advance passes over a
    // removed track; one added on a new index waits for the next Update.
    std::vector<int> tracks;
    for (const Track& t : m_tracks) tracks.push_back(t.index);
    const WeakRef<Skeleton> alive(this);
    for (const int track : tracks) {
        Advance(track, dt);
        if (!alive) return;
    }
}

// Moves the track in stretches that stop at the animation's end. With duration 1, time 0.75 and dt
// 0.5, a looping track goes to 1, completes, restarts and stops at 0.25.
bool Skeleton::Advance(int track, float dt) {
    // Taken before the first call out (an event, a completion), which may destroy this: most steps
    // make none.
    std::optional<WeakRef<Skeleton>> alive;
    const auto callOut = [&] {
        if (!alive) alive.emplace(this);
    };
    // The weak reference is tested first, since FindTrack reads members. callOut must have run
    // before, or the optional is empty.
    const auto same = [&](unsigned long long id) {
        if (!*alive) return false;
        const Track* t = FindTrack(track);
        return t && t->id == id;
    };
    Track* t = FindTrack(track);
    if (!t || t->ended) return true;
    const unsigned long long id = t->id;
    const SkeletonData::Animation& a = *t->animation;
    // Handled apart because stretches of no length would use up no time. A looping one stays
    // playing and tells its events and end once per step.
    if (a.duration <= 0) {  // ends at its first step
        const bool loop = t->loop;
        if (!loop) t->ended = true;
        callOut();
        for (const auto& e : a.events) {
            TellEvent(track, a.name, e.name);
            if (!same(id)) return false;
        }
        Complete(*t);
        return same(id);
    }
    float left = dt;
    for (int loops = 0; left > 0 && loops < kMaxLoopsPerStep; ++loops) {
        t = FindTrack(track);
        const float from = t->time;
        const float step = std::min(left, a.duration - from);
        const float to = from + step;
        const bool atEnd = to >= a.duration;
        left -= step;
        // Stored before the callbacks, so TrackTime in an event callback gives the end of this
        // stretch, not the event's own time.
        t->time = atEnd ? a.duration : to;
        for (const auto& e : a.events) {
            // A stretch includes from but not to, so an event at 0.5 is told by the stretch 0.5 to
            // 0.75 and not by 0.25 to 0.5 as well. At the end to is included, or an event at the
            // full duration would be missed.
            if (e.time < from || (e.time >= to && !atEnd)) continue;
            callOut();
            TellEvent(track, a.name, e.name);
            if (!same(id)) return false;
        }
        if (!atEnd) break;
        // Looked up again, as a callback may have started another track and made m_tracks move its
        // elements.
        t = FindTrack(track);
        // Set before Complete, so the callback sees the restarted or ended state and its own
        // changes are not overwritten.
        if (t->loop) {
            t->time = 0;
        } else {
            t->ended = true;
        }
        callOut();
        Complete(*t);
        // An animation started by the completion callback has a new id, so the rest of dt is not
        // spent on it.
        if (!same(id)) return false;
        t = FindTrack(track);
        if (t->ended) break;
    }
    return true;
}

int Skeleton::AddCompleteListener(CompleteFn fn, const Object* owner) {
    return AddListener(m_completeListeners, std::move(fn), owner);
}

int Skeleton::AddEventListener(EventFn fn, const Object* owner) { return AddListener(m_eventListeners, std::move(fn), owner); }

template <class Fn>
int Skeleton::AddListener(std::vector<Listener<Fn>>& list, Fn fn, const Object* owner) {
    // Ids start at 1, so 0 means nothing was added. Both lists share the counter, which lets
    // RemoveListener search both for one id.
    if (!fn) return 0;
    const int id = m_nextListener++;
    list.push_back({id, std::move(fn), owner != nullptr, WeakRef<Object>(const_cast<Object*>(owner))});
    return id;
}

void Skeleton::RemoveListener(int id) {
    std::erase_if(m_completeListeners, [&](const auto& l) { return l.id == id; });
    std::erase_if(m_eventListeners, [&](const auto& l) { return l.id == id; });
}

template <class Fn, class... Args>
void Skeleton::Tell(std::vector<Listener<Fn>>& list, const char* what, const Args&... args) {
    std::erase_if(list, [](const auto& l) { return l.owned && !l.owner; });
    if (list.empty()) return;
    const WeakRef<Skeleton> alive(this);
    // Listeners added during the round are not in ids and wait for the next notice. The list may
    // also reallocate, so each one is found again by id.
    std::vector<int> ids;
    for (const auto& l : list) ids.push_back(l.id);
    for (const int id : ids) {
        // A listener may remove others, or end this skeleton.
        if (!alive) return;
        const auto it = std::find_if(list.begin(), list.end(), [&](const auto& l) { return l.id == id; });
        if (it == list.end() || (it->owned && !it->owner)) continue;
        // Copied, as the callback may remove its own listener while it runs.
        const Fn fn = it->fn;
        ExceptionReport::Guard(what, [&] { fn(args...); });
    }
}

void Skeleton::TellEvent(int track, const std::string& animation, const std::string& event) {
    const WeakRef<Skeleton> alive(this);
    if (m_onEvent) {
        const EventFn fn = m_onEvent;
        ExceptionReport::Guard("skeleton event", [&] { fn(track, animation, event); });
    }
    if (alive) Tell(m_eventListeners, "skeleton event", track, animation, event);
}

void Skeleton::Complete(const Track& t) {
    // t lies in m_tracks, which a callback may change, so index and name are copied first.
    const int track = t.index;
    const std::string name = t.animation->name;
    const WeakRef<Skeleton> alive(this);
    if (m_onComplete) {
        const CompleteFn fn = m_onComplete;
        ExceptionReport::Guard("skeleton animation end", [&] { fn(track, name); });
    }
    if (alive) Tell(m_completeListeners, "skeleton animation end", track, name);
}

void Skeleton::DrawWorld(Renderer& renderer, const Camera& camera) {
    if (m_color.a <= 0 || m_inUi) return;
    const detail::Pose pose = detail::WorldPose(Owner());
    const Vector2 base = m_data ? m_data->size : Vector2{1, 1};
    const Vector2 size{base.x * std::abs(pose.scale.x), base.y * std::abs(pose.scale.y)};
    Vector3 center = pose.position;
    center.y += size.y / 2;  // it stands on its position
    const Rect box = detail::ScreenBox(camera, center, size);
    if (!detail::OnCanvas(box)) return;
    // One flip faces left and two cancel: with m_flipX set and a negative x scale both sides are
    // true, so it faces right.
    DrawBox(renderer, box, m_flipX == (pose.scale.x < 0), 1);
}

void Skeleton::DrawBox(Renderer& renderer, const Rect& box, bool facesRight, float alpha) const {
    const ColorF tint{m_color.r, m_color.g, m_color.b, m_color.a * alpha};
    if (tint.a <= 0) return;
    // PlaceholderFill gets this label too, so it is built even when no name is written; the
    // animation is added only afterwards.
    std::string label = m_skin.empty() ? (m_data ? m_data->name : std::string("skeleton")) : m_skin;
    const bool named = detail::ShowPlaceholderNames();
    Color fill = (ColorF{0.30f, 0.36f, 0.46f, 0.85f} * tint).ToColor();
    Color edge = (ColorF{0.85f, 0.88f, 0.95f, 1} * tint).ToColor();
    if (!named) {
        const ColorF own = m_data && m_data->color ? *m_data->color : ColorF{1, 1, 1, 1};
        fill = detail::PlaceholderFill(label, (ColorF{1, 1, 1, 0.85f} * own * tint).ToColor());
        edge = detail::PlaceholderEdge(fill);
        edge.a = tint.ToColor().a;
    }
    renderer.FillRect(box, fill);
    renderer.DrawRect(box, edge, std::max(1.0f, std::min(box.w, box.h) / 30));
    // The facing mark: a notch at the top on the side it looks to.
    const float notch = std::min(box.w, box.h) * 0.18f;
    const float nx = facesRight ? box.x + box.w - notch : box.x;
    renderer.FillRect({nx, box.y, notch, notch}, edge);
    if (!named) return;

    if (!m_tracks.empty()) label += "\n" + m_tracks.front().animation->name;
    TextStyle style;
    style.size = std::clamp(box.h * 0.14f, 8.0f, 40.0f);
    style.color = (ColorF{0.95f, 0.96f, 1, 1} * tint).ToColor();
    style.align = TextAlign::Center;
    const Size text = renderer.MeasureText(label, style);
    // At size 20, a text 190 wide in a box 100 wide shrinks to 20 * 95 / 190 = 10. It stops at 8,
    // and the clip cuts what still sticks out.
    if (text.w > box.w * 0.95f) style.size = std::max(8.0f, style.size * box.w * 0.95f / text.w);
    const float h = renderer.MeasureText(label, style).h;
    renderer.PushClip(box);
    renderer.DrawText(label, box.x + box.w / 2, box.y + (box.h - h) / 2, style);
    renderer.PopClip();
}

}  // namespace engine
