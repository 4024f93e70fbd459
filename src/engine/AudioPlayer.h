#pragma once
// A sound source: a clip of its own, played once or looping at the source's volume, and one-shots
// mixed over it. Sound goes to one back end per process: SDL_mixer once OpenDevice has succeeded
// (window runs), else a silent one that writes down every start and stop (Recorded) and times
// each clip by its length on the unscaled clock (headless runs, tests).
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioClip.h"

namespace engine {

class AudioPlayer {
public:
    AudioPlayer() = default;
    // Stops what it plays.
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    // A new clip stops the one playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return m_clip; }
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    float Volume() const { return m_volume; }
    // 0..1; applies at once to what plays, one-shots included.
    void SetVolume(float volume);

    // The clip from its beginning, also when it was playing. No clip: nothing.
    void Play();
    // The clip and every one-shot of this source.
    void Stop();
    // The clip (not a one-shot) plays.
    bool IsPlaying() const;
    // Plays clip once at Volume() * scale, beside whatever the source plays.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float scale = 1);

    // The SDL_mixer back end. False (and the silent one stays) when there is no audio device.
    static bool OpenDevice(std::string* error = nullptr);
    static void CloseDevice();
    static bool HasDevice();

    // What the silent back end was asked to do, oldest first (at most kMaxRecords; older go).
    struct Record {
        enum class Kind { Play, OneShot, Stop };
        Kind kind;
        std::string clip;
        bool loop = false;
        float volume = 1;
        bool operator==(const Record&) const = default;
    };
    static constexpr std::size_t kMaxRecords = 4096;
    static const std::vector<Record>& Recorded();
    static void ClearRecorded();

private:
    void PruneShots();

    std::shared_ptr<const AudioClip> m_clip;
    bool m_loop = false;
    float m_volume = 1;
    int m_voice = 0;  // of the clip; 0 for none
    struct Shot {
        int voice;
        float scale;
    };
    std::vector<Shot> m_shots;
};

}  // namespace engine
