/*
 * Models playback as one queued end callback: Play queues it after the film's length, Skip swaps
 * it for one without delay, and a nonzero m_idEnd means a film is playing.
 */
#include "platform/VideoPlayer.h"

#include "platform/ServiceKeys.h"

namespace platform {

VideoPlayer::Settings VideoPlayer::Settings::FromConfig() {
    Settings s;
    s.seconds = ServiceKeys::GetFloat("video.seconds", s.seconds);
    return s;
}

VideoPlayer::VideoPlayer(ServicePump& pump) : VideoPlayer(pump, Settings{}) {}

VideoPlayer::VideoPlayer(ServicePump& pump, Settings settings) : StandIn(pump), m_settings(settings) {}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Play(const std::string& film, std::function<void()> ended) {
    Record("Play " + film);
    // Without this the old film's end would still arrive and report the new film as ended.
    if (m_idEnd) Pump().Cancel(m_idEnd);
    m_strFilm = film;
    m_ended = std::move(ended);
    const auto it = m_dLengths.find(film);
    ScheduleEnd(it == m_dLengths.end() ? m_settings.seconds : it->second);
}

void VideoPlayer::Skip() {
    Record("Skip");
    if (!m_idEnd) return;
    Pump().Cancel(m_idEnd);
    ScheduleEnd(0.0f);
}

void VideoPlayer::ScheduleEnd(float seconds) {
    m_idEnd = Later("Ended " + m_strFilm, [this] {
        // State is cleared before the call, so ended may start another film without its id and
        // callback being wiped afterwards.
        m_idEnd = 0;
        auto ended = std::move(m_ended);
        m_ended = nullptr;
        if (ended) ended();
    }, seconds);
}

}  // namespace platform
