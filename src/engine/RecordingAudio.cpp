/*
 * Numbers each accepted clip and logs the calls, keeping only looping voices in a set so that Stop
 * and SetVolume ignore voices already over.
 */
#include "engine/RecordingAudio.h"

namespace engine {

int RecordingAudio::Play(std::string_view clip, bool loop, float volume) {
    // Voice numbers start at 1, so 0 means nothing was played.
    if (clip.empty()) return 0;
    const int voice = m_next++;
    m_entries.push_back({Entry::Kind::Play, voice, std::string(clip), loop, volume});
    if (loop) m_playing.insert(voice);
    return voice;
}

void RecordingAudio::Stop(int voice) {
    if (m_playing.erase(voice) > 0) m_entries.push_back({Entry::Kind::Stop, voice, {}, false, 0});
}

void RecordingAudio::SetVolume(int voice, float volume) {
    if (m_playing.contains(voice)) m_entries.push_back({Entry::Kind::Volume, voice, {}, false, volume});
}

}  // namespace engine
