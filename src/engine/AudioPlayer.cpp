/*
 * Plays clips through a process-wide table of voices, each named by an id that players keep
 * instead of a mixer channel. A voice either sits on an SDL_mixer channel or is timed by its
 * clip's length. Ended voices are not announced: Playing finds them out when asked and drops them,
 * so the other helpers call it before touching a voice.
 */
#include "engine/AudioPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {
namespace {

constexpr int kMixerChannels = 32;

struct Voice {
    // Holds the clip, and so its samples, alive while the voice is in the table, even if the
    // player has let go of it.
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    double start = 0;  // unscaled seconds
    int channel = -1;  // mixer channel; -1 when timed by the clip's length
};

struct AudioState {
    bool device = false;
    std::map<int, Voice> voices;
    // Ids start at 1, which leaves 0 free to mean no voice.
    int next = 1;
    std::vector<int> channelVoice;  // voice id playing on each mixer channel
    std::vector<AudioPlayer::Record> records;
};

AudioState& S() {
    // Never deleted, so a player destroyed during static teardown can still stop its voices.
    static AudioState* state = new AudioState;
    return *state;
}

void Record(AudioPlayer::Record::Kind kind, const Voice& voice, float volume) {
    AudioState& s = S();
    if (s.device) return;
    if (s.records.size() >= AudioPlayer::kMaxRecords) s.records.erase(s.records.begin());
    s.records.push_back({kind, voice.clip->Name(), voice.loop, volume});
}

// MIX_MAX_VOLUME is 128, so 0.5 gives 64, and anything above 1 stays at 128.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

bool Playing(int id) {
    AudioState& s = S();
    const auto it = s.voices.find(id);
    if (it == s.voices.end()) return false;
    const Voice& v = it->second;
    bool playing;
    if (v.channel >= 0) {
        // The mixer reuses channels, so a busy channel is not enough: if voice 3 ended on channel
        // 0 and voice 7 now plays there, the id check reports 3 as over.
        playing = s.channelVoice[static_cast<std::size_t>(v.channel)] == id && Mix_Playing(v.channel);
    } else {
        playing = v.loop || Time::UnscaledElapsed() - v.start < v.clip->Length();
    }
    if (!playing) s.voices.erase(it);
    return playing;
}

int Start(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume, AudioPlayer::Record::Kind kind) {
    AudioState& s = S();
    Voice voice{clip, loop, Time::UnscaledElapsed(), -1};
    if (s.device && clip->Samples()) {
        // Channel -1 asks for the first free one, and a loop count of -1 repeats without end while
        // 0 plays once. The volume can only be set afterwards, when the channel is known.
        voice.channel = Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(clip->Samples()), loop ? -1 : 0);
        if (voice.channel < 0) {
            Log::Warning("no free sound channel for \"" + clip->Name() + "\": " + Mix_GetError());
            return 0;
        }
        Mix_Volume(voice.channel, MixerVolume(volume));
    }
    const int id = s.next++;
    if (voice.channel >= 0) s.channelVoice[static_cast<std::size_t>(voice.channel)] = id;
    // Must come before the move below, since it reads the voice's clip.
    Record(kind, voice, volume);
    s.voices.emplace(id, std::move(voice));
    return id;
}

void StopVoice(int id) {
    // A voice that already ended is dropped here and leaves no Stop record.
    if (!Playing(id)) return;
    AudioState& s = S();
    const Voice& v = s.voices.at(id);
    if (v.channel >= 0) {
        Mix_HaltChannel(v.channel);
        s.channelVoice[static_cast<std::size_t>(v.channel)] = 0;
    }
    // v refers into the map, so it has to be recorded before the erase.
    Record(AudioPlayer::Record::Kind::Stop, v, 0);
    s.voices.erase(id);
}

void SetVoiceVolume(int id, float volume) {
    if (!Playing(id)) return;
    const Voice& v = S().voices.at(id);
    if (v.channel >= 0) Mix_Volume(v.channel, MixerVolume(volume));
}

}  // namespace

AudioPlayer::~AudioPlayer() { Stop(); }

void AudioPlayer::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == m_clip) return;
    StopVoice(m_voice);
    m_voice = 0;
    m_clip = std::move(clip);
}

void AudioPlayer::SetVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    SetVoiceVolume(m_voice, m_volume);
    PruneShots();
    // Each shot keeps its own scale, so its level is worked out afresh: a shot at scale 0.5 goes
    // from 0.25 to 0.5 when the volume rises from 0.5 to 1.
    for (const Shot& shot : m_shots) SetVoiceVolume(shot.voice, m_volume * shot.scale);
}

void AudioPlayer::Play() {
    if (!m_clip) return;
    StopVoice(m_voice);
    m_voice = Start(m_clip, m_loop, m_volume, Record::Kind::Play);
}

void AudioPlayer::Stop() {
    StopVoice(m_voice);
    m_voice = 0;
    for (const Shot& shot : m_shots) StopVoice(shot.voice);
    m_shots.clear();
}

// Although const, this can drop an ended voice from the shared table; m_voice keeps its old id,
// which is not handed out again.
bool AudioPlayer::IsPlaying() const { return m_voice != 0 && Playing(m_voice); }

void AudioPlayer::PlayOneShot(std::shared_ptr<const AudioClip> clip, float scale) {
    if (!clip) return;
    PruneShots();
    // A start that found no free channel returns 0 and is not kept.
    if (const int voice = Start(clip, false, m_volume * scale, Record::Kind::OneShot)) m_shots.push_back({voice, scale});
}

void AudioPlayer::PruneShots() {
    std::erase_if(m_shots, [](const Shot& shot) { return !Playing(shot.voice); });
}

bool AudioPlayer::OpenDevice(std::string* error) {
    AudioState& s = S();
    if (s.device) return true;
    auto fail = [&](const char* what) {
        if (error) *error = std::string(what) + ": " + SDL_GetError();
        return false;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail("no audio");
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail("no audio device");
    }
    Mix_AllocateChannels(kMixerChannels);
    // One entry per mixer channel, so a channel number from the mixer can index it directly.
    s.channelVoice.assign(kMixerChannels, 0);
    s.device = true;
    return true;
}

void AudioPlayer::CloseDevice() {
    AudioState& s = S();
    if (!s.device) return;
    Mix_HaltChannel(-1);
    // Voices on channels must go before channelVoice is emptied, or Playing would index past its
    // end. Voices timed by length carry on.
    std::erase_if(s.voices, [](const auto& entry) { return entry.second.channel >= 0; });
    s.channelVoice.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.device = false;
}

bool AudioPlayer::HasDevice() { return S().device; }

const std::vector<AudioPlayer::Record>& AudioPlayer::Recorded() { return S().records; }

void AudioPlayer::ClearRecorded() { S().records.clear(); }

}  // namespace engine
