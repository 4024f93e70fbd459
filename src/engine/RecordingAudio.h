#pragma once
// The silent audio output of headless runs: it plays nothing and records what was asked of it.
// A looping voice plays until stopped; a voice that does not loop is over at once.
#include <set>
#include <string>
#include <vector>

#include "engine/AudioOutput.h"

namespace engine {

class RecordingAudio final : public AudioOutput {
public:
    struct Entry {
        enum class Kind { Play, Stop, Volume };
        Kind kind;
        int voice = 0;
        std::string clip;  // Play only
        bool loop = false;
        float volume = 0;  // Play and Volume
    };

    int Play(std::string_view clip, bool loop, float volume) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override { return m_playing.contains(voice); }

    const std::vector<Entry>& Entries() const { return m_entries; }
    void ClearEntries() { m_entries.clear(); }

private:
    std::vector<Entry> m_entries;
    std::set<int> m_playing;
    int m_next = 1;
};

}  // namespace engine
