#pragma once
// Stand-in for the full-screen video player: plays a named film (no controls, stretched to the screen)
// and reports its end on a later pump, after the film's set time or at once when skipped.
#include <functional>
#include <map>
#include <string>

#include "platform/StandIn.h"

namespace platform {

class VideoPlayer : public StandIn {
public:
    struct Settings {
        float seconds = 1.0f;  // "video.seconds": length of every film without its own length
        static Settings FromConfig();
    };

    explicit VideoPlayer(ServicePump& pump);
    VideoPlayer(ServicePump& pump, Settings settings);
    ~VideoPlayer();

    // Starts the film; a film already playing is stopped without reporting its end.
    void Play(const std::string& film, std::function<void()> ended);
    // Ends the playing film: its end is reported on the next pump.
    void Skip();
    bool IsPlaying() const { return m_idEnd != 0; }
    const std::string& Film() const { return m_strFilm; }

    void SetSettings(const Settings& settings) { m_settings = settings; }
    void SetLength(const std::string& film, float seconds) { m_dLengths[film] = seconds; }

private:
    void ScheduleEnd(float seconds);

    Settings m_settings;
    std::map<std::string, float> m_dLengths;
    std::string m_strFilm;
    std::function<void()> m_ended;
    ServicePump::Id m_idEnd = 0;
};

}  // namespace platform
