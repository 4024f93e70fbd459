#pragma once
// A sound read from the asset folder, played by AudioPlayer. With the audio device open
// (AudioPlayer::OpenDevice) a clip holds its decoded samples (any format SDL_mixer reads);
// without it only its length is read, from a WAV file (other formats give length 0).
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioClip {
public:
    // The clip at path under the asset folder (the extension may be left out), cached by
    // Resources; null with one warning when it is missing or cannot be read.
    static std::shared_ptr<const AudioClip> Load(std::string_view path);
    // A clip with no samples, for tests of what plays: name and length only.
    static std::shared_ptr<const AudioClip> Silent(std::string name, float seconds);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // The file's name without folder and extension ("dh_main").
    const std::string& Name() const { return m_name; }
    // Seconds; 0 when unknown.
    float Length() const { return m_length; }
    // The decoded samples for the device (a Mix_Chunk), or null.
    void* Samples() const { return m_samples; }

private:
    AudioClip(std::string name, float length, void* samples);

    std::string m_name;
    float m_length = 0;
    void* m_samples = nullptr;
};

}  // namespace engine
