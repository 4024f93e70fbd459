/*
 * Turns a source's settings into voices on the current output. One voice number stands for the
 * clip and a list holds the one-shots, which Stop ends together. Finished one-shots are pruned
 * only when the volume changes or another one starts.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"

namespace engine {
namespace {

// Not-a-number and infinities become 0, since clamp alone would let not-a-number through.
float Volume01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0; }

}  // namespace

// The copy keeps voice 0 and no shots, so stopping it cannot silence the original.
AudioSource::AudioSource(const AudioSource& other)
    : Cloneable(other), m_clip(other.m_clip), m_loop(other.m_loop), m_volume(other.m_volume) {}

void AudioSource::SetClip(std::string clip) {
    if (clip == m_clip) return;
    if (m_voice) Audio::Output().Stop(m_voice);
    m_voice = 0;
    m_clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    const float v = Volume01(volume);
    if (v == m_volume) return;
    m_volume = v;
    AudioOutput& out = Audio::Output();
    if (m_voice) out.SetVolume(m_voice, m_volume);
    PruneShots();
    // The scale is kept unclamped and applied anew: volume 0.5 with scale 1.5 gives 0.75.
    for (const Shot& shot : m_shots) out.SetVolume(shot.voice, Volume01(m_volume * shot.scale));
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) return;
    AudioOutput& out = Audio::Output();
    if (m_voice) out.Stop(m_voice);
    m_voice = m_clip.empty() ? 0 : out.Play(m_clip, m_loop, m_volume);
}

void AudioSource::Stop() {
    AudioOutput& out = Audio::Output();
    if (m_voice) out.Stop(m_voice);
    m_voice = 0;
    for (const Shot& shot : m_shots) out.Stop(shot.voice);
    m_shots.clear();
}

bool AudioSource::IsPlaying() const { return m_voice && Audio::Output().IsPlaying(m_voice); }

void AudioSource::PlayOneShot(std::string_view clip, float volumeScale) {
    if (!IsActiveAndEnabled() || clip.empty()) return;
    PruneShots();
    if (const int v = Audio::Output().Play(clip, false, Volume01(m_volume * volumeScale))) m_shots.push_back({v, volumeScale});
}

void AudioSource::PruneShots() {
    const AudioOutput& out = Audio::Output();
    std::erase_if(m_shots, [&](const Shot& shot) { return !out.IsPlaying(shot.voice); });
}

}  // namespace engine
