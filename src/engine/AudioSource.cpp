/*
 * A component that plays a named clip and one-shots through Audio::Output(), keeping only the
 * voice numbers it gets back. Starting needs an active, enabled component; stopping and volume
 * changes do not.
 */
#include "engine/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Audio.h"

namespace engine {
namespace {

// NaN and infinities become 0, since clamp would let NaN through.
float Volume01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0; }

}  // namespace

// Voice numbers are not copied, so a clone does not take over what the original is playing.
AudioSource::AudioSource(const AudioSource& other)
    : Cloneable(other), m_clip(other.m_clip), m_loop(other.m_loop), m_volume(other.m_volume) {}

void AudioSource::SetVolume(float volume) {
    m_volume = Volume01(volume);
    if (m_voice) Audio::Output().SetVolume(m_voice, m_volume);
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
    for (const int v : m_oneShots) out.Stop(v);
    m_oneShots.clear();
}

bool AudioSource::IsPlaying() const { return m_voice && Audio::Output().IsPlaying(m_voice); }

void AudioSource::PlayOneShot(std::string_view clip, float volumeScale) {
    if (!IsActiveAndEnabled() || clip.empty()) return;
    AudioOutput& out = Audio::Output();
    // Finished one-shots are cleared out here, so the list does not grow with each shot played.
    std::erase_if(m_oneShots, [&](int v) { return !out.IsPlaying(v); });
    if (const int v = out.Play(clip, false, Volume01(m_volume * volumeScale))) m_oneShots.push_back(v);
}

}  // namespace engine
