#pragma once
// Music and sound effects by clip name (the kept object "SoundManager"). Six sources: 0 plays the
// music and obeys the stored "bgmSound"; 1 to 3 loop effects, 4 plays the one-shots and 5 is
// spare, all obeying "effectSound" (1, the default, is on; any other value is off). The sources are
// engine::AudioSource components on the object. The clips are the files "Sounds/<name>" of the
// asset folder, read once when the object is made; missing ones are one warning then and play
// nothing.
//
// It is the floor answers' sound service (RoomManager::SoundHost), found by its object's name.
//
// While an ad shows, OffAllSound silences everything at run time only: the stored settings stay as
// the player set them, so an ad (or a crash during one) never loses the player's choice.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "data/KeptInstance.h"
#include "engine/audio/AudioSource.h"
#include "model/RoomManager.h"

class SoundManager : public KeptInstance<SoundManager>, public RoomManager::SoundHost {
public:
    static constexpr std::string_view kObjectName = "SoundManager";
    static constexpr std::size_t kSourceCount = 6;
    static constexpr int kMusicSource = 0;
    static constexpr int kShotSource = 4;
    static constexpr std::string_view kBgmSetting = "bgmSound";
    static constexpr std::string_view kEffectSetting = "effectSound";
    static constexpr std::string_view kClipFolder = "Sounds/";
    // The clip table, in its order; each clip's volume is 1 but for a few (m_kResVol).
    static const std::array<std::string_view, 51> kClipNames;

    // Starts the clip on that source, looping or not, at the clip's volume; nothing when any
    // source already plays it (it is never restarted) or when the source's setting is off.
    void Play(std::string_view name, int source, bool loop);
    // With effects on, the clip once on source 4 at its volume, mixed over what plays there.
    void PlayShot(std::string_view name) override;
    // Stops every source playing that clip.
    void Stop(std::string_view name);
    // With effects on, and unless the caller's source already plays that clip: the clip and loop
    // flag on the caller's source, at the source's own volume.
    void PlayAudioSource(engine::AudioSource& source, std::string_view name, bool loop);
    void StopAudioSource(engine::AudioSource& source);
    // Sets the volume at once (of one source, or of every source holding that clip).
    void SetVolume(int source, float volume);
    void SetVolume(std::string_view clip, float volume);

    // All sound off while an ad shows: with music on, the music is stopped and remembered, and
    // nothing plays until OnAllSound, which starts the remembered music again from its beginning.
    // With music off it does nothing (effects go on).
    void OffAllSound();
    void OnAllSound();
    bool IsAllMuted() const { return m_isAllMuted; }

    // Clip name to the clip's resource path, for the clips found.
    std::map<std::string, std::string, std::less<>> m_kResMap;
    std::map<std::string, float, std::less<>> m_kResVol;
    std::array<engine::AudioSource*, kSourceCount> sources{};
    // Volume transitions per source, on game time: from old to new over the transition time.
    std::array<float, kSourceCount> oldVolume{1, 1, 1, 1, 1, 1};
    std::array<float, kSourceCount> newVolume{1, 1, 1, 1, 1, 1};
    std::array<double, kSourceCount> transitionStart{};
    std::array<float, kSourceCount> transitionTime{1e-5f, 1e-5f, 1e-5f, 1e-5f, 1e-5f, 1e-5f};
    std::string beforeBGM;
    bool beforeActive = false;

protected:
    void Awake() override;
    void Update() override;

private:
    // The clip of a table name; null (a warning for a name outside the table) when there is none.
    const std::string* ClipOf(std::string_view name) const;
    bool MusicOn() const;
    bool EffectsOn() const;

    bool m_isAllMuted = false;
};
