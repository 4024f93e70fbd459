#pragma once
// Stand-in for the ad mediation SDK: interstitial and rewarded ad units, each loaded, checked and shown
// by unit id. Every outcome arrives as a callback on a later pump, never inside the call.
// Settings come from the config store for local play; the switches below are for tests.
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "platform/StandIn.h"

namespace platform {

enum class AdFormat { Interstitial, Rewarded };
const char* AdFormatName(AdFormat format);

class AdService : public StandIn {
public:
    // Error codes passed to the failure callbacks.
    static constexpr int kNoFill = 204;
    static constexpr int kNotInitialised = -1;
    static constexpr int kNotReady = -2;
    static constexpr int kAlreadyShowing = -3;
    static constexpr int kDisplayFailed = -4;

    struct Callbacks {
        std::function<void()> initialised{};
        std::function<void(AdFormat, const std::string& unit)> loaded{};
        std::function<void(AdFormat, const std::string& unit, int error)> loadFailed{};
        std::function<void(AdFormat, const std::string& unit, int error)> displayFailed{};
        std::function<void(AdFormat, const std::string& unit)> displayed{};
        std::function<void(AdFormat, const std::string& unit)> clicked{};
        // Rewarded ads only; arrives before hidden of the same ad.
        std::function<void(AdFormat, const std::string& unit, const std::string& label, int amount)> rewardReceived{};
        std::function<void(AdFormat, const std::string& unit)> hidden{};
    };

    struct Settings {
        bool fill = true;            // "ads.fill": loads succeed
        float loadSeconds = 0.0f;    // "ads.load_seconds": time until a load answers
        float watchSeconds = 1.0f;   // "ads.watch_seconds": time an ad stays on screen
        bool watchToEnd = true;      // "ads.watch_to_end": rewarded ads are watched to their reward
        static Settings FromConfig();
    };

    explicit AdService(ServicePump& pump);
    AdService(ServicePump& pump, Settings settings);
    ~AdService();

    void SetCallbacks(Callbacks callbacks) { m_callbacks = std::move(callbacks); }
    void SetSdkKey(const std::string& key);
    // Loads are accepted once this was called; "initialised" follows on a later pump.
    void Initialise();
    bool IsInitialised() const { return m_isInitialised; }

    // A later loaded or loadFailed. A load while one is running for the unit is ignored; a load of a
    // unit that holds an ad answers loaded again.
    void Load(AdFormat format, const std::string& unit);
    bool IsReady(AdFormat format, const std::string& unit) const;
    // A ready ad: displayed, after the watch time rewardReceived (rewarded, watched to the end) and
    // hidden; the ad is used up. Otherwise displayFailed.
    void Show(AdFormat format, const std::string& unit);
    bool IsShowing() const { return m_isShowing; }
    void ShowMediationDebugger();

    // Test switches.
    void SetSettings(const Settings& settings) { m_settings = settings; }
    const Settings& GetSettings() const { return m_settings; }
    void FailNextLoads(int count, int error = kNoFill);  // the next count loads fail, whatever the fill
    void SetLoadFrames(int frames) { m_iLoadFrames = frames; }  // pumps a load waits, at least 1
    void FailNextDisplay(int error = kDisplayFailed);
    void CloseNextEarly() { m_isCloseNextEarly = true; }  // the next rewarded ad is closed before its reward
    void ClickNext() { m_isClickNext = true; }

    bool SdkKeySet() const { return !m_strSdkKey.empty(); }
    const std::string& SdkKey() const { return m_strSdkKey; }

private:
    enum class UnitState { Empty, Loading, Ready };
    using UnitKey = std::pair<AdFormat, std::string>;
    UnitState StateOf(AdFormat format, const std::string& unit) const;
    std::string Describe(AdFormat format, const std::string& unit) const;

    Settings m_settings;
    Callbacks m_callbacks;
    std::string m_strSdkKey;
    bool m_isInitialised = false;
    bool m_isShowing = false;
    std::map<UnitKey, UnitState> m_dUnits;
    int m_iFailLoads = 0;
    int m_iFailLoadError = kNoFill;
    int m_iLoadFrames = 1;
    bool m_isFailNextDisplay = false;
    int m_iFailDisplayError = kDisplayFailed;
    bool m_isCloseNextEarly = false;
    bool m_isClickNext = false;
};

}  // namespace platform
