#pragma once
// A sound player on an object: its clip (see AudioOutput), looping or not, at a volume, plus
// one-shot sounds played over it. Plays through Audio::Output(). Disabling or destroying it stops
// everything it plays.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class AudioSource final : public Cloneable<AudioSource> {
public:
    AudioSource() = default;
    // Copies the settings, not what plays.
    AudioSource(const AudioSource& other);

    const std::string& Clip() const { return m_clip; }
    // Another clip stops the one playing.
    void SetClip(std::string clip);
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    float Volume() const { return m_volume; }
    // 0..1; also changes what plays (one-shots keep their scale).
    void SetVolume(float volume);

    // The clip from its start (stopping it first when it plays). Nothing while not active.
    void Play();
    // Stops the clip and the one-shots.
    void Stop();
    // The clip plays.
    bool IsPlaying() const;
    // Another clip once, at Volume times volumeScale, beside whatever plays.
    void PlayOneShot(std::string_view clip, float volumeScale = 1);

protected:
    void OnDisable() override { Stop(); }

private:
    void PruneShots();

    std::string m_clip;
    bool m_loop = false;
    float m_volume = 1;
    int m_voice = 0;
    struct Shot {
        int voice;
        float scale;
    };
    std::vector<Shot> m_shots;
};

}  // namespace engine
