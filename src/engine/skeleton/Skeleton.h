#pragma once
// The skeletal-animation stand-in: plays the named animations of a skeleton description
// (SkeletonData) on numbered tracks, for their durations, looping or once, and tells when an
// animation reaches its end (each loop's end too) and when it passes one of its named events.
// It keeps the skin, the slots' attachments, the bones' rotations, a left-right flip, a tint with
// alpha and a time scale of its own, and draws as a placeholder: a box of the description's size
// standing on its object's position, in a colour that follows its skin, with a mark on the side it
// faces (with the config key "render.sprite_names" = 1, grey with the skin and the animation of its
// lowest playing track written in it).
//
// Time runs in Update with the frame's scaled time (Time::DeltaTime) times TimeScale, so a time
// scale of 0 (global or its own) holds every animation where it is. A notice may start another
// animation; one that replaces the track it came from ends that track's step.
//
//   skeleton->SetData("skeletons/citizen");
//   skeleton->SetAnimation(0, "run", true);
//   skeleton->OnComplete([](int track, const std::string& animation) { ... });
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ColorF.h"
#include "engine/core/WeakRef.h"
#include "engine/render/WorldDrawable.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class Skeleton final : public Cloneable<Skeleton, WorldDrawable> {
public:
    using CompleteFn = std::function<void(int track, const std::string& animation)>;
    using EventFn = std::function<void(int track, const std::string& animation, const std::string& event)>;

    static constexpr int kMaxTrack = 31;

    Skeleton() = default;
    // Copies everything but the notice callbacks.
    Skeleton(const Skeleton& other);

    // Loads the description at a resource path (see SkeletonData); false, with the skeleton left
    // empty, when it is missing or bad. Tracks are cleared; skin and attachments start afresh.
    bool SetData(std::string_view path);
    void SetData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* Data() const { return m_data.get(); }

    // Starts an animation on a track (0..kMaxTrack) from its beginning, replacing what played
    // there. False (with a warning, the track unchanged) for an unknown name or track.
    bool SetAnimation(int track, std::string_view animation, bool loop);
    void ClearTrack(int track);
    void ClearTracks();
    // The animation on a track (empty for none), whether it loops, and its time in its current loop.
    const std::string& Animation(int track) const;
    bool Loop(int track) const;
    void SetLoop(int track, bool loop);
    float TrackTime(int track) const;
    // Playing and, when not looping, not yet at its end.
    bool IsPlaying(int track) const;
    // The duration of a named animation of the description, 0 for an unknown one.
    float AnimationDuration(std::string_view animation) const;

    const std::string& Skin() const { return m_skin; }
    // False (with a warning) for a skin the description does not list.
    bool SetSkin(std::string_view skin);
    // The attachment shown in a slot (empty for none); set an empty one to clear the slot. False
    // (with a warning) for a slot the description does not list.
    const std::string& Attachment(std::string_view slot) const;
    bool SetAttachment(std::string_view slot, std::string_view attachment);
    // A bone's rotation in degrees (0 until set); false for an unknown bone.
    float BoneRotation(std::string_view bone) const;
    bool SetBoneRotation(std::string_view bone, float degrees);

    bool FlipX() const { return m_flipX; }
    void SetFlipX(bool flip) { m_flipX = flip; }
    float TimeScale() const { return m_timeScale; }
    // Negative values count as 0.
    void SetTimeScale(float scale);
    ColorF GetColor() const { return m_color; }
    void SetColor(ColorF color) { m_color = color; }
    // The tint's red, green and blue; alpha stays as it is.
    void SetTint(ColorF tint) { m_color = tint.WithAlpha(m_color.a); }
    float Alpha() const { return m_color.a; }
    void SetAlpha(float alpha) { m_color.a = alpha; }

    // When an animation reaches its end (each loop's end for a looping one). The one set here
    // replaces the last one set here; listeners added below are told as well, after it.
    void OnComplete(CompleteFn fn) { m_onComplete = std::move(fn); }
    // When an animation passes one of its events (the same way).
    void OnEvent(EventFn fn) { m_onEvent = std::move(fn); }
    // More listeners, told in the order they were added. With an owner (an object or component),
    // a listener is dropped once its owner is destroyed. Returns an id for RemoveListener.
    int AddCompleteListener(CompleteFn fn, const Object* owner = nullptr);
    int AddEventListener(EventFn fn, const Object* owner = nullptr);
    void RemoveListener(int id);

    void DrawWorld(Renderer& renderer, const Camera& camera) override;
    // Its placeholder drawn into a screen box, the notch on the side it faces, the tint's alpha
    // times alpha.
    void DrawBox(Renderer& renderer, const Rect& box, bool facesRight, float alpha) const;
    // A skeleton in a UI tree is drawn by its UiSkeleton widget, not through the world camera.
    void SetInUi(bool inUi) { m_inUi = inUi; }

protected:
    void Update() override;

private:
    struct Track {
        int index = 0;
        const SkeletonData::Animation* animation = nullptr;
        bool loop = false;
        bool ended = false;
        float time = 0;
        unsigned long long id = 0;  // changes when the track gets a new animation
    };
    Track* FindTrack(int track);
    const Track* FindTrack(int track) const;
    // Moves one track on by dt; false when a notice changed the track.
    bool Advance(int track, float dt);
    void Complete(const Track& t);
    // Tells every listener of events (the one set by OnEvent first).
    void TellEvent(int track, const std::string& animation, const std::string& event);
    template <class Fn>
    struct Listener {
        int id = 0;
        Fn fn;
        bool owned = false;
        WeakRef<Object> owner;
    };
    template <class Fn>
    int AddListener(std::vector<Listener<Fn>>& list, Fn fn, const Object* owner);
    template <class Fn, class... Args>
    void Tell(std::vector<Listener<Fn>>& list, const char* what, const Args&... args);
    void StartSlots();

    float m_timeScale = 1;        // beside the tracks: a step reads both
    std::vector<Track> m_tracks;  // by index
    std::shared_ptr<const SkeletonData> m_data;
    unsigned long long m_nextId = 1;
    std::string m_skin;
    std::map<std::string, std::string, std::less<>> m_attachments;
    std::map<std::string, float, std::less<>> m_bones;
    bool m_flipX = false;
    bool m_inUi = false;
    ColorF m_color = ColorF::White();
    CompleteFn m_onComplete;
    EventFn m_onEvent;
    std::vector<Listener<CompleteFn>> m_completeListeners;
    std::vector<Listener<EventFn>> m_eventListeners;
    int m_nextListener = 1;
};

}  // namespace engine
