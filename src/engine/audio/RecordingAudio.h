#pragma once
// The silent audio output of headless runs: it plays nothing and records what was asked of it.
// A looping voice plays until stopped; one that does not loop plays for its clip's length on the
// unscaled clock (read from the clip's WAV file under the asset folder; with no such file it is
// over at once). It keeps the last kMaxEntries entries.
#include <deque>
#include <map>
#include <string>

#include "engine/audio/AudioOutput.h"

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
    static constexpr std::size_t kMaxEntries = 4096;

    int Play(std::string_view clip, bool loop, float volume) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    void Preload(std::string_view clip) override { Length(clip); }

    // Seconds of the clip's WAV file; 0 when there is none or it cannot be read.
    float Length(std::string_view clip);

    const std::deque<Entry>& Entries() const { return m_entries; }
    void ClearEntries() { m_entries.clear(); }

private:
    void Add(Entry entry);

    std::deque<Entry> m_entries;
    std::map<int, double> m_playing;  // voice: unscaled time it ends
    std::map<std::string, float, std::less<>> m_lengths;  // by file
    int m_next = 1;
};

}  // namespace engine
