/*
 * Plays music and effects by clip name on a fixed set of audio sources. Awake has to run first: it
 * creates the sources and fills two maps, volumes for every listed name and paths for the clips
 * that were found, which the other methods reach through ClipOf. Update writes each source's
 * volume every frame from the transition arrays, so a lasting change must go through SetVolume.
 * Switching off for an ad remembers the music by name, and switching on starts it again.
 */
#include "shell/SoundManager.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/io/Settings.h"

const std::array<std::string_view, 51> SoundManager::kClipNames = {
    "dh_ingame", "dh_main", "dh_button", "dh_damage", "dh_die", "dh_farping_prog", "dh_getitem", "dh_footstep",
    "dh_snd_coin", "dh_snd_rebirth", "dh_snd_char", "dh_alarm", "dh_snd_heal", "dh_snd_levelup", "dh_snd_change",
    "dh_snd_logo", "dh_snd_heartbeat", "dh_snd_roomup", "a1", "a2", "a3", "att-sound2-11", "boxopen", "death",
    "etc-sound0005", "etc-sound0016", "etc-sound0017", "etc-sound0032", "etc-sound0037", "fire", "lose", "win",
    "openroom", "p1", "slot", "weapon-sound3", "battle", "explore", "warning", "alert", "invasion_start",
    "invasion_battle_start", "invasion_battle", "invasion_buff_fail", "invasion_buff_success",
    "invasion_buff_duskhollow", "invasion_buff_active", "snd_itemUpgrade", "snd_itemUpgrade_fail",
    "snd_itemUpgrade_up", "dh_snd_peopleUp",
};

namespace {

// Names listed here are played more quietly; the rest get full volume.
float VolumeOf(std::string_view clip) {
    for (std::string_view half : {"dh_alarm", "a1", "a2", "a3", "fire", "p1"})
        if (clip == half) return 0.5f;
    if (clip == "battle" || clip == "explore") return 0.6f;
    return 1.0f;
}

// A setting that was never stored counts as on, and a stored value other than 1 as off.
bool IsOn(std::string_view setting) { return engine::Settings::GetInt(setting, 1) == 1; }

bool Plays(const engine::AudioSource& source, const std::string& clip) {
    return source.Clip() == clip && source.IsPlaying();
}

}  // namespace

void SoundManager::Awake() {
    for (auto& source : sources) source = Owner()->AddComponent<engine::AudioSource>();
    std::string missing;
    for (std::string_view name : kClipNames) {
        // Entered before the file check, so a listed clip whose file is missing remains a known
        // name. ClipOf relies on this to warn about unknown names but stay quiet about missing
        // files, which are reported once below.
        m_kResVol.emplace(name, VolumeOf(name));
        const std::string path = std::string(kClipFolder) + std::string(name);
        if (!engine::Resources::Resolve(path)) {
            missing += (missing.empty() ? "" : ", ") + std::string(name);
            continue;
        }
        engine::Audio::Output().Preload(path);
        m_kResMap.emplace(name, path);
    }
    if (!missing.empty())
        engine::Log::Warning("sound clips missing under " + std::string(kClipFolder) + " (they play nothing): " + missing);
}

// The result points into m_kResMap, or is null when there is nothing to play.
const std::string* SoundManager::ClipOf(std::string_view name) const {
    if (const auto it = m_kResMap.find(name); it != m_kResMap.end()) return &it->second;
    if (!m_kResVol.contains(name)) engine::Log::Warning("no sound clip is named \"" + std::string(name) + "\"");
    return nullptr;
}

bool SoundManager::MusicOn() const { return !m_isAllMuted && IsOn(kBgmSetting); }

bool SoundManager::EffectsOn() const { return !m_isAllMuted && IsOn(kEffectSetting); }

void SoundManager::Play(std::string_view name, int source, bool loop) {
    if (source < 0 || source >= static_cast<int>(kSourceCount)) {
        engine::Log::Warning("no sound source " + std::to_string(source));
        return;
    }
    const std::string* clip = ClipOf(name);
    if (!clip) return;
    // Checks every source of the manager, not just the requested one, so a clip already playing on
    // one source is not started on a second.
    if (std::any_of(sources.begin(), sources.end(), [&](const auto* s) { return Plays(*s, *clip); })) return;
    // The music source follows the music setting and the others the effect setting. This comes
    // after the name lookup, so an unknown name is logged even with sound off.
    if (!(source == kMusicSource ? MusicOn() : EffectsOn())) return;
    engine::AudioSource& player = *sources[static_cast<std::size_t>(source)];
    player.SetClip(*clip);
    player.SetLoop(loop);
    // The lookup cannot miss, since Awake enters a volume for each name before its path. Going
    // through SetVolume also replaces the values of the source's previous clip, which Update would
    // otherwise write back.
    SetVolume(source, m_kResVol.find(name)->second);
    player.Play();
}

void SoundManager::PlayShot(std::string_view name) {
    if (!EffectsOn()) return;
    // The clip's volume goes along with the shot, and there is no check for a clip already
    // playing, so shots of one clip are not held back.
    if (const std::string* clip = ClipOf(name)) sources[kShotSource]->PlayOneShot(*clip, m_kResVol.find(name)->second);
}

void SoundManager::Stop(std::string_view name) {
    const std::string* clip = ClipOf(name);
    if (!clip) return;
    // Covers the manager's own sources; one passed to PlayAudioSource has to be stopped with
    // StopAudioSource.
    for (engine::AudioSource* source : sources)
        if (Plays(*source, *clip)) source->Stop();
}

// For a source that the caller holds. Its volume is left as it is, so the clip's entry in
// m_kResVol is not applied here.
void SoundManager::PlayAudioSource(engine::AudioSource& source, std::string_view name, bool loop) {
    if (!EffectsOn()) return;
    const std::string* clip = ClipOf(name);
    if (!clip || Plays(source, *clip)) return;
    source.SetClip(*clip);
    source.SetLoop(loop);
    source.Play();
}

void SoundManager::StopAudioSource(engine::AudioSource& source) {
    if (source.IsPlaying()) source.Stop();
}

void SoundManager::SetVolume(int source, float volume) {
    if (source < 0 || source >= static_cast<int>(kSourceCount)) {
        engine::Log::Warning("no sound source " + std::to_string(source));
        return;
    }
    const auto i = static_cast<std::size_t>(source);
    // With both ends equal, Update arrives at this volume whatever the fraction, which also ends a
    // transition in progress.
    oldVolume[i] = newVolume[i] = volume;
    sources[i]->SetVolume(volume);
}

void SoundManager::SetVolume(std::string_view clip, float volume) {
    const std::string* found = ClipOf(clip);
    if (!found) return;
    // Matches the clip set on a source whether or not it is playing.
    for (std::size_t i = 0; i < kSourceCount; ++i)
        if (sources[i]->Clip() == *found) SetVolume(static_cast<int>(i), volume);
}

void SoundManager::Update() {
    const double now = engine::Time::Elapsed();
    for (std::size_t i = 0; i < kSourceCount; ++i) {
        // The fraction stops at 1, so the volume stays at its target afterwards. From 1.0 to 0
        // over 2 seconds starting at 10, the volume is 0.5 at 11 and 0 from 12 on.
        const double fraction = std::min(1.0, (now - transitionStart[i]) / transitionTime[i]);
        const float volume = oldVolume[i] + static_cast<float>(fraction) * (newVolume[i] - oldVolume[i]);
        sources[i]->SetVolume(volume);
        // Both values are tested so that a fade-in starting from 0 is not stopped on its first
        // frame.
        if (newVolume[i] <= 0 && volume <= 0 && sources[i]->IsPlaying()) sources[i]->Stop();
    }
}

void SoundManager::OffAllSound() {
    if (m_isAllMuted) return;  // already off for an ad: keep what the first call remembered
    // Cleared first, so that with music switched off in the settings OnAllSound has nothing to
    // resume.
    beforeActive = false;
    if (!IsOn(kBgmSetting)) return;
    beforeActive = true;
    const std::string& music = sources[kMusicSource]->Clip();
    // The source holds the full path, while Play and Stop take the bare name, so the folder is cut
    // off. A clip from elsewhere, or none, gives an empty name and is neither stopped nor resumed.
    beforeBGM = music.starts_with(kClipFolder) ? music.substr(kClipFolder.size()) : std::string();
    if (!beforeBGM.empty()) Stop(beforeBGM);
    m_isAllMuted = true;
}

void SoundManager::OnAllSound() {
    // Must come before Play, which asks MusicOn and would refuse while the mute is set. Play also
    // checks the setting again, so music switched off in the meantime stays off.
    m_isAllMuted = false;
    if (beforeActive && !beforeBGM.empty()) Play(beforeBGM, kMusicSource, true);
}
