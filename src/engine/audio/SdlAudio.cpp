/*
 * Plays clips on mixer channels and hands out voice numbers that are not reused when a channel is.
 * Chunk loads and keeps the sounds, Play notes which voice took which channel, and the other calls
 * find the channel through ChannelOf. A voice whose channel has been given to a later one is no
 * longer found, so an old number cannot affect the new sound.
 */
#include "engine/audio/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

constexpr int kChannels = 32;

// Scales to SDL_mixer's range, where MIX_MAX_VOLUME is 128: 0.5 gives 64. Not-a-number and
// infinities give 0.
int MixVolume(float v) { return static_cast<int>(std::lround((std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0) * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open(std::string* error) {
    const auto fail = [&](const char* what) {
        if (error) *error = std::string(what) + ": " + SDL_GetError();
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail("no audio");
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail("no audio device");
    }
    Mix_Init(MIX_INIT_OGG);
    auto audio = std::unique_ptr<SdlAudio>(new SdlAudio);
    // Sized by the number of channels actually allocated; 0 marks a channel with no voice.
    audio->m_voiceOn.assign(static_cast<std::size_t>(Mix_AllocateChannels(kChannels)), 0);
    return audio;
}

SdlAudio::~SdlAudio() {
    // Every channel is halted before its chunk is freed, and the chunks are freed before the
    // device is closed.
    Mix_HaltChannel(-1);
    for (auto& [clip, chunk] : m_chunks) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::Chunk(std::string_view clip) {
    if (const auto it = m_chunks.find(clip); it != m_chunks.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    if (const auto file = Resources::Resolve(clip)) {
        // The stream is closed here: SDL_mixer leaks it when a file that is no sound fails to load.
        if (SDL_RWops* rw = SDL_RWFromFile(file->string().c_str(), "rb")) {
            chunk = Mix_LoadWAV_RW(rw, 0);
            SDL_RWclose(rw);
        }
        if (!chunk) Log::Warning("sound \"" + std::string(clip) + "\" cannot be played: " + Mix_GetError());
    } else {
        Log::Warning("sound \"" + std::string(clip) + "\" not found under " + Resources::Root().string());
    }
    // A null chunk is stored as well, so a bad clip is neither searched for nor warned about
    // again.
    m_chunks.emplace(std::string(clip), chunk);
    return chunk;
}

int SdlAudio::ChannelOf(int voice) const {
    // Without this check voice 0 would match the first unused channel.
    if (voice <= 0) return -1;
    const auto it = std::find(m_voiceOn.begin(), m_voiceOn.end(), voice);
    return it == m_voiceOn.end() ? -1 : static_cast<int>(it - m_voiceOn.begin());
}

int SdlAudio::Play(std::string_view clip, bool loop, float volume) {
    Mix_Chunk* chunk = clip.empty() ? nullptr : Chunk(clip);
    if (!chunk) return 0;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(m_voiceOn.size())) return 0;  // every channel busy
    // A mixer channel keeps its volume between sounds, so it is set on every start.
    Mix_Volume(channel, MixVolume(volume));
    const int voice = m_next++;
    m_voiceOn[static_cast<std::size_t>(channel)] = voice;
    return voice;
}

void SdlAudio::Stop(int voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    m_voiceOn[static_cast<std::size_t>(channel)] = 0;
}

void SdlAudio::SetVolume(int voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

bool SdlAudio::IsPlaying(int voice) const {
    const int channel = ChannelOf(voice);
    // A voice that ran out stays in the table until its channel is reused, so the mixer has to be
    // asked too.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace engine
