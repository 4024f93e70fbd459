/*
 * Plays the part of an ad SDK without showing an ad: requests are recorded, and their outcomes
 * reach m_callbacks through actions queued with Later. m_dUnits holds a state for each format and
 * unit, which goes from Empty over Loading to Ready and back to Empty when a show uses the ad,
 * while m_isShowing admits one ad at a time. Initialise must come before Load, and a load must
 * have finished before Show; otherwise the caller gets a failure callback with an error code.
 */
#include "platform/AdService.h"

#include "platform/ServiceKeys.h"

namespace platform {
namespace {

constexpr const char* kRewardLabel = "reward";
constexpr int kRewardAmount = 1;

}  // namespace

const char* AdFormatName(AdFormat format) { return format == AdFormat::Interstitial ? "Interstitial" : "Rewarded"; }

AdService::Settings AdService::Settings::FromConfig() {
    Settings s;
    // The members' own initial values are passed as the fallbacks, so the defaults are written in
    // one place.
    s.fill = ServiceKeys::GetBool("ads.fill", s.fill);
    s.loadSeconds = ServiceKeys::GetFloat("ads.load_seconds", s.loadSeconds);
    s.watchSeconds = ServiceKeys::GetFloat("ads.watch_seconds", s.watchSeconds);
    s.watchToEnd = ServiceKeys::GetBool("ads.watch_to_end", s.watchToEnd);
    return s;
}

AdService::AdService(ServicePump& pump) : AdService(pump, Settings{}) {}

AdService::AdService(ServicePump& pump, Settings settings) : StandIn(pump), m_settings(settings) {}

AdService::~AdService() = default;

std::string AdService::Describe(AdFormat format, const std::string& unit) const {
    return std::string(AdFormatName(format)) + " " + unit;
}

AdService::UnitState AdService::StateOf(AdFormat format, const std::string& unit) const {
    // A unit never loaded has no entry and reads as Empty; find does not add one.
    const auto it = m_dUnits.find({format, unit});
    return it == m_dUnits.end() ? UnitState::Empty : it->second;
}

void AdService::SetSdkKey(const std::string& key) {
    m_strSdkKey = key;
    // Only whether a key was given is recorded, never the key itself.
    Record(key.empty() ? "SetSdkKey(empty)" : "SetSdkKey(set)");
}

void AdService::Initialise() {
    Record("Initialise");
    if (m_isInitialised) return;
    // Set at once, not when the callback runs, so a Load straight after Initialise is accepted. A
    // second Initialise is recorded but gets no callback.
    m_isInitialised = true;
    Later("Initialised", [this] {
        Notify(m_callbacks.initialised);
    });
}

void AdService::Load(AdFormat format, const std::string& unit) {
    const std::string what = Describe(format, unit);
    Record("Load " + what);
    if (!m_isInitialised) {
        Later("LoadFailed " + what, [this, format, unit] {
            Notify(m_callbacks.loadFailed, format, unit, kNotInitialised);
        });
        return;
    }
    const UnitState state = StateOf(format, unit);
    // The load under way will answer for both calls, with one callback. A unit that is Ready gets
    // a fresh Loaded callback instead, without the load time.
    if (state == UnitState::Loading) return;
    if (state == UnitState::Ready) {
        Later("Loaded " + what, [this, format, unit] {
            Notify(m_callbacks.loaded, format, unit);
        });
        return;
    }
    m_dUnits[{format, unit}] = UnitState::Loading;
    int error = 0;
    // Only loads that really start use up a forced failure: after FailNextLoads(2, error) the
    // first two fail with that error and the third goes by the fill setting.
    if (m_iFailLoads > 0) {
        --m_iFailLoads;
        error = m_iFailLoadError;
    } else if (!m_settings.fill) {
        error = kNoFill;
    }
    if (error != 0) {
        Later("LoadFailed " + what, [this, format, unit, error] {
            m_dUnits[{format, unit}] = UnitState::Empty;
            Notify(m_callbacks.loadFailed, format, unit, error);
        }, m_settings.loadSeconds, m_iLoadFrames);
    } else {
        Later("Loaded " + what, [this, format, unit] {
            // The result was settled when Load was called, but the state changes only here, so
            // IsReady stays false for the whole load time.
            m_dUnits[{format, unit}] = UnitState::Ready;
            Notify(m_callbacks.loaded, format, unit);
        }, m_settings.loadSeconds, m_iLoadFrames);
    }
}

bool AdService::IsReady(AdFormat format, const std::string& unit) const {
    return StateOf(format, unit) == UnitState::Ready;
}

void AdService::Show(AdFormat format, const std::string& unit) {
    const std::string what = Describe(format, unit);
    Record("Show " + what);
    int error = 0;
    // The order decides which error wins. A forced display failure is spent only on a show that
    // would otherwise succeed; refused shows leave it armed.
    if (m_isShowing) {
        error = kAlreadyShowing;
    } else if (!IsReady(format, unit)) {
        error = kNotReady;
    } else if (m_isFailNextDisplay) {
        m_isFailNextDisplay = false;
        error = m_iFailDisplayError;
        m_dUnits[{format, unit}] = UnitState::Empty;  // a failed display uses the ad up
    }
    if (error != 0) {
        Later("DisplayFailed " + what, [this, format, unit, error] {
            Notify(m_callbacks.displayFailed, format, unit, error);
        });
        return;
    }

    // Emptied at the start of the show, not at its end, so the next ad can be loaded while this
    // one is up.
    m_dUnits[{format, unit}] = UnitState::Empty;
    m_isShowing = true;
    const bool rewarded = format == AdFormat::Rewarded && m_settings.watchToEnd && !m_isCloseNextEarly;
    // An interstitial leaves the early close armed for the next rewarded ad, whereas the click
    // below is spent by either format.
    if (format == AdFormat::Rewarded) m_isCloseNextEarly = false;
    const bool clicked = m_isClickNext;
    m_isClickNext = false;

    Later("Displayed " + what, [this, format, unit] {
        Notify(m_callbacks.displayed, format, unit);
    });
    if (clicked) {
        Later("Clicked " + what, [this, format, unit] {
            Notify(m_callbacks.clicked, format, unit);
        });
    }
    if (rewarded) {
        // Waits the same watchSeconds as Hidden and is queued ahead of it.
        Later("RewardReceived " + what, [this, format, unit] {
            Notify(m_callbacks.rewardReceived, format, unit, kRewardLabel, kRewardAmount);
        }, m_settings.watchSeconds);
    }
    Later("Hidden " + what, [this, format, unit] {
        // Cleared before the callback, so that its handler can show another ready ad without
        // getting kAlreadyShowing.
        m_isShowing = false;
        Notify(m_callbacks.hidden, format, unit);
    }, m_settings.watchSeconds);
}

void AdService::ShowMediationDebugger() { Record("ShowMediationDebugger"); }

// Replaces any count still left. The error must not be 0, which Load reads as success.
void AdService::FailNextLoads(int count, int error) {
    m_iFailLoads = count;
    m_iFailLoadError = error;
}

void AdService::FailNextDisplay(int error) {
    m_isFailNextDisplay = true;
    m_iFailDisplayError = error;
}

}  // namespace platform
