/*
 * Simulates playback by storing an end time for each voice and comparing it with the unscaled
 * clock. Play, Stop and SetVolume log entries through Add, the latter two only while the voice
 * still plays.
 */
#include "engine/audio/RecordingAudio.h"

#include <SDL.h>

#include <limits>

#include "engine/core/Resources.h"
#include "engine/core/Time.h"

namespace engine {

float RecordingAudio::Length(std::string_view clip) {
    const auto file = Resources::Resolve(clip);
    if (!file) return 0;
    const std::string name = file->string();
    if (const auto it = m_lengths.find(name); it != m_lengths.end()) return it->second;
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    float seconds = 0;
    if (SDL_LoadWAV(name.c_str(), &spec, &buffer, &bytes)) {
        // Bytes per second are rate times channels times bytes per sample: 44100 * 2 * 2 = 176400,
        // so 352800 bytes last 2 seconds.
        const double perSecond = double(spec.freq) * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8);
        if (perSecond > 0) seconds = static_cast<float>(bytes / perSecond);
        SDL_FreeWAV(buffer);
    }
    // A file that failed to load is stored too, as 0, and is not read again.
    m_lengths.emplace(name, seconds);
    return seconds;
}

void RecordingAudio::Add(Entry entry) {
    // The oldest entry makes room, so the log stays bounded.
    if (m_entries.size() >= kMaxEntries) m_entries.pop_front();
    m_entries.push_back(std::move(entry));
}

int RecordingAudio::Play(std::string_view clip, bool loop, float volume) {
    if (clip.empty()) return 0;
    const int voice = m_next++;
    Add({Entry::Kind::Play, voice, std::string(clip), loop, volume});
    const double now = Time::UnscaledElapsed();
    // Ended voices are removed here, as nothing else clears those that run out by themselves.
    std::erase_if(m_playing, [&](const auto& v) { return v.second <= now; });
    if (loop) {
        // An infinite end time is never reached, so only Stop ends a loop.
        m_playing[voice] = std::numeric_limits<double>::infinity();
    } else if (const float length = Length(clip); length > 0) {
        m_playing[voice] = now + length;
    }
    return voice;
}

bool RecordingAudio::IsPlaying(int voice) const {
    const auto it = m_playing.find(voice);
    return it != m_playing.end() && Time::UnscaledElapsed() < it->second;
}

void RecordingAudio::Stop(int voice) {
    // Must be asked before the erase, after which the voice would always count as ended.
    const bool playing = IsPlaying(voice);
    m_playing.erase(voice);
    if (playing) Add({Entry::Kind::Stop, voice, {}, false, 0});
}

void RecordingAudio::SetVolume(int voice, float volume) {
    if (IsPlaying(voice)) Add({Entry::Kind::Volume, voice, {}, false, volume});
}

}  // namespace engine
