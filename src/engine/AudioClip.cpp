/*
 * Loads sounds in one of two forms, depending on whether the audio device is open at load time:
 * decoded samples with a length, or a length alone. Clips are shared and immutable, and the
 * destructor frees the samples when the last holder lets go.
 */
#include "engine/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>

#include "engine/AudioPlayer.h"
#include "engine/Resources.h"

namespace engine {
namespace {

// Playing time from the byte count: 176400 bytes at 44100 Hz, 2 channels and 16 bits is 176400 /
// (44100 * 2 * 2) = 1 second. A zero rate or channel count gives 0 rather than a division by zero.
float Seconds(std::uint32_t bytes, int frequency, int channels, SDL_AudioFormat format) {
    const double perSecond = double(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    return perSecond > 0 ? static_cast<float>(bytes / perSecond) : 0.0f;
}

}  // namespace

AudioClip::AudioClip(std::string name, float length, void* samples)
    : m_name(std::move(name)), m_length(length), m_samples(samples) {}

AudioClip::~AudioClip() {
    if (m_samples) Mix_FreeChunk(static_cast<Mix_Chunk*>(m_samples));
}

std::shared_ptr<const AudioClip> AudioClip::Silent(std::string name, float seconds) {
    return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), seconds, nullptr));
}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view path) {
    using Clip = std::shared_ptr<const AudioClip>;
    return Resources::Load<const AudioClip>(path, [](const std::filesystem::path& file) -> Clip {
        const std::string name = file.stem().string();
        if (AudioPlayer::HasDevice()) {
            Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
            if (!chunk) return nullptr;
            int frequency = 0, channels = 0;
            Uint16 format = 0;
            // Mix_LoadWAV converts samples to the device's format, so the length must be worked
            // out from the device's spec, not the file's.
            Mix_QuerySpec(&frequency, &format, &channels);
            return Clip(new AudioClip(name, Seconds(chunk->alen, frequency, channels, format), chunk));
        }
        SDL_AudioSpec spec{};
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        float seconds = 0;
        if (SDL_LoadWAV(file.c_str(), &spec, &buffer, &length)) {
            seconds = Seconds(length, spec.freq, spec.channels, spec.format);
            SDL_FreeWAV(buffer);
        }
        // Unlike the device path, a file SDL cannot read as WAV still gives a clip here, with
        // length 0.
        return Clip(new AudioClip(name, seconds, nullptr));
    });
}

}  // namespace engine
