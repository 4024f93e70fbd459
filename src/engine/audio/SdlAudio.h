#pragma once
// The audio output of a window: SDL_mixer on the default device, clips loaded on first use from
// the asset folder (WAV or OGG) and kept. A clip that cannot be loaded is reported once and plays
// as silence.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"

struct Mix_Chunk;

namespace engine {

class SdlAudio final : public AudioOutput {
public:
    // nullptr with the reason in error when no audio device can be opened.
    static std::unique_ptr<SdlAudio> Open(std::string* error = nullptr);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    int Play(std::string_view clip, bool loop, float volume) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    void Preload(std::string_view clip) override { Chunk(clip); }

private:
    SdlAudio() = default;
    Mix_Chunk* Chunk(std::string_view clip);
    // The channel a live voice plays on, or -1.
    int ChannelOf(int voice) const;

    std::map<std::string, Mix_Chunk*, std::less<>> m_chunks;  // null: could not be loaded
    std::vector<int> m_voiceOn;  // per channel, the voice started there last
    int m_next = 1;
};

}  // namespace engine
