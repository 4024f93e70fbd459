#pragma once
// Where sounds go (see Audio and AudioSource). A clip is a sound file's resource path under the
// asset folder ("Sound/door" finds assets/Sound/door.wav or .ogg). Voices are numbered from 1; 0
// stands for none, and calls with a voice that has ended do nothing.
#include <string_view>

namespace engine {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Starts a clip at a volume from 0 to 1; the voice, or 0 when it cannot play.
    virtual int Play(std::string_view clip, bool loop, float volume) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    // Reads a clip ahead of its first Play, so that Play does not wait for the file.
    virtual void Preload(std::string_view clip) { (void)clip; }
};

}  // namespace engine
