/*
 * Takes a request for an ad through to its reward or to a message that there is none. PlayAd
 * stores the reward kind and its data, then picks a way: a network message, a skip item spent on
 * the server, a grant without an ad, a loaded ad, or a new load. The ad service answers later
 * through the callbacks set in Init, the server through the handlers set in Register; EndAd and
 * AdFail then work from the stored state, so a second PlayAd before the end replaces it. Init must
 * come before any load or show, since it fills in the unit ids.
 */
#include "shell/AdManager.h"

#include <algorithm>

#include "data/LanguageManager.h"
#include "engine/core/Log.h"
#include "engine/core/Tasks.h"
#include "engine/core/Time.h"
#include "engine/core/WeakRef.h"
#include "engine/io/Device.h"
#include "model/PlayerManager.h"
#include "platform/ServiceKeys.h"
#include "platform/Services.h"
#include "model/AnalyticsManager.h"
#include "shell/AnswerRoutes.h"
#include "shell/DialogActions.h"
#include "shell/SoundManager.h"
#include "shell/WebServer.h"
#include "data/SceneController.h"
#include "shell/SceneDialogHost.h"

using platform::AdFormat;

namespace {

platform::AdService& Ads() { return platform::Services::Ads(); }

std::string Text(std::string_view key) { return LanguageManager::GetInst().GetText(key); }

void SoundOff() { SoundManager::Instance()->OffAllSound(); }

void SoundOn() { SoundManager::Instance()->OnAllSound(); }

// The lobby is asked for first, then the run scene. Null when neither has a host; the three panel
// helpers below then do nothing.
SceneDialogHost* Dialogs() { return SceneDialogHost::Find({SceneDialogHost::Scene::Lobby, SceneDialogHost::Scene::Play}); }

}  // namespace

void AdManager::Register() {
    DialogActions::Register(UI_Ok::State::AdContinue, {.ok = [](const auto&) { Instance()->EndAd(); }});
    DialogActions::Register(UI_Ok::State::AdFail, {.ok = [](const auto&) { Instance()->AdFail(); }});
    // Both answer handlers return true without looking for a scene component, so they end the
    // search among the handlers of this path, and any registered after them are not tried.
    AnswerRoutes::AddSuccess("lobby/skipAd", [](AnswerRoutes::Request&) {
        Instance()->SkipAD_Success();
        return true;
    });
    AnswerRoutes::AddFail("lobby/skipAd", [](AnswerRoutes::Request&, std::int32_t failType) {
        Instance()->SkipAD_Fail(failType);
        return true;
    });
}

void AdManager::Init() {
    // A second call would replace the callbacks and request both ads again.
    if (isInit) return;
    isInit = true;
    sdkKey = platform::ServiceKeys::AdSdkKey();
    interstitialAdUnitId = platform::ServiceKeys::InterstitialAdUnit();
    rewardedAdUnitId = platform::ServiceKeys::RewardedAdUnit();

    // The callbacks reach this component only while it lives.
    const engine::WeakRef<AdManager> self(this);
    platform::AdService::Callbacks cb;
    // Every callback looks the component up again and drops the event when it is gone. Here and in
    // the other two-way callbacks, any format but Interstitial goes to the rewarded handler.
    cb.loaded = [self](AdFormat format, const std::string& unit) {
        AdManager* ad = self.Get();
        if (!ad) return;
        if (format == AdFormat::Interstitial) ad->OnInterstitialLoadedEvent(unit);
        else ad->OnRewardedAdLoadedEvent(unit);
    };
    cb.loadFailed = [self](AdFormat format, const std::string& unit, int error) {
        AdManager* ad = self.Get();
        if (!ad) return;
        if (format == AdFormat::Interstitial) ad->OnInterstitialFailedEvent(unit, error);
        else ad->OnRewardedAdFailedEvent(unit, error);
    };
    cb.displayFailed = [self](AdFormat format, const std::string& unit, int error) {
        AdManager* ad = self.Get();
        if (!ad) return;
        if (format == AdFormat::Interstitial) ad->InterstitialFailedToDisplayEvent(unit, error);
        else ad->OnRewardedAdFailedToDisplayEvent(unit, error);
    };
    // Displayed, clicked and reward events matter for the rewarded format alone; those of an
    // interstitial are dropped.
    cb.displayed = [self](AdFormat format, const std::string& unit) {
        AdManager* ad = self.Get();
        if (ad && format == AdFormat::Rewarded) ad->OnRewardedAdDisplayedEvent(unit);
    };
    cb.clicked = [self](AdFormat format, const std::string& unit) {
        AdManager* ad = self.Get();
        if (ad && format == AdFormat::Rewarded) ad->OnRewardedAdClickedEvent(unit);
    };
    cb.rewardReceived = [self](AdFormat format, const std::string& unit, const std::string& label, int amount) {
        AdManager* ad = self.Get();
        if (ad && format == AdFormat::Rewarded) ad->OnRewardedAdReceivedRewardEvent(unit, label, amount);
    };
    cb.hidden = [self](AdFormat format, const std::string& unit) {
        AdManager* ad = self.Get();
        if (!ad) return;
        if (format == AdFormat::Interstitial) ad->OnInterstitialDismissedEvent(unit);
        else ad->OnRewardedAdDismissedEvent(unit);
    };
    // The callbacks are in place before the service starts and before the first loads, so that no
    // early load result is missed.
    Ads().SetCallbacks(std::move(cb));
    Ads().SetSdkKey(sdkKey);
    Ads().Initialise();
    LoadInterstitial();
    LoadRewardedAd();
}

void AdManager::LoadInterstitial() { Ads().Load(AdFormat::Interstitial, interstitialAdUnitId); }

void AdManager::LoadRewardedAd() { Ads().Load(AdFormat::Rewarded, rewardedAdUnitId); }

bool AdManager::isReadyInterstitial() const { return Ads().IsReady(AdFormat::Interstitial, interstitialAdUnitId); }

bool AdManager::isReady() const { return Ads().IsReady(AdFormat::Rewarded, rewardedAdUnitId); }

void AdManager::OpenLoadingPanel(const std::string& text) {
    if (SceneDialogHost* host = Dialogs()) host->OpenLoadingPanel(text);
}

void AdManager::CloseLoadingPanel() {
    if (SceneDialogHost* host = Dialogs()) host->CloseLoadingPanel();
}

void AdManager::OpenOkPanel(const std::string& text, UI_Ok::State state) {
    if (SceneDialogHost* host = Dialogs()) host->OpenOkPanel(text, state);
}

void AdManager::PlayAd(State state, Data data) {
    // Kept in members because the end of the ad comes in a later callback, server answer or dialog
    // OK, which carries neither the state nor the data.
    m_eAdState = state;
    m_pJsonData = std::move(data);
    // Tested before the skip item and the skip flag, so without a network neither of them grants
    // anything.
    if (!engine::Device::IsNetworkReachable()) {
        OpenOkPanel(Text("NETWORK_CHECK_ERROR"), UI_Ok::State::AdFail);
        return;
    }
    const PlayerManager& player = PlayerManager::GetInst();
    // A skip item goes before the skip flag: a player with both spends the item. The reward waits
    // for the server's answer in SkipAD_Success.
    if (player.m_skipAdCount > 0) {
        SkipAD();
        return;
    }
    if (player.m_isSkipAdVideo) {
        EndAd();
        return;
    }
    // The state alone selects the unit: Interstitial takes the interstitial one, while AdRevival
    // or EventItem, for instance, take the rewarded one.
    const bool interstitial = state == State::Interstitial;
    const AdFormat format = interstitial ? AdFormat::Interstitial : AdFormat::Rewarded;
    const std::string& unit = interstitial ? interstitialAdUnitId : rewardedAdUnitId;
    if (Ads().IsReady(format, unit)) {
        OpenLoadingPanel(Text("AD_REQUEST"));
        SoundOff();
        // Cleared before Show, or a reward flag left from the previous ad would let this one pass
        // as watched when it is closed early.
        isWatch = false;
        Ads().Show(format, unit);
        return;
    }
    // No ad is loaded. An interstitial passes without a message and is just requested again; a
    // rewarded ad also tells the player, since a reward was asked for.
    SoundOn();
    CloseLoadingPanel();
    if (interstitial) {
        LoadInterstitial();
        return;
    }
    OpenOkPanel(Text("AD_LOADING"), UI_Ok::State::AdFail);
    LoadRewardedAd();
}

// The common end of the ways that succeed: a closed ad, a skip item, the skip flag, and the OK of
// the last-item notice. Closing the panel and turning the sound on come first because PlayAd may
// have opened the one and silenced the other.
void AdManager::EndAd() {
    CloseLoadingPanel();
    SoundOn();
    // The grant goes to the first SceneHost on the scene's controller; with none there, nothing is
    // granted.
    if (SceneHost* scene = SceneController::Find<SceneHost>()) scene->GrantAdReward(m_eAdState, m_pJsonData);
    // Three reward kinds send an analytics event, each with the name of its place; the others send
    // none.
    switch (m_eAdState) {
        case State::VideoRandom: AnalyticsManager::GetInst().RetentionAdsVideoReward("Lobby_Box"); break;
        case State::AdRevival: AnalyticsManager::GetInst().RetentionAdsVideoReward("Explore_Revival"); break;
        case State::VideoPrepare: AnalyticsManager::GetInst().RetentionAdsVideoReward("Lobby_Explore_Item"); break;
        default: break;
    }
}

void AdManager::AdFail() {
    CloseLoadingPanel();
    // AdBox is the one state with preparations to undo. For the rest, closing the panel is enough.
    if (m_eAdState != State::AdBox) return;
    // The ad-box dialog froze the run and stopped the explorer.
    if (!SceneDialogHost::Find({SceneDialogHost::Scene::Play})) return;
    engine::Time::SetTimeScale(1.0f);
    if (SceneHost* run = SceneController::Find<SceneHost>()) run->RestoreExplorerSpeed();
}

// Sends the request and returns. The answer comes back to SkipAD_Success or SkipAD_Fail through
// the routes added in Register, so m_eAdState must stay as PlayAd left it until then.
void AdManager::SkipAD() {
    WebServer::Instance()->StartWebRequest("lobby/skipAd", platform::JsonMap(), true, WebServer::Type::Play);
}

void AdManager::SkipAD_Success() {
    // The count left after the answer decides: with 2 left EndAd runs at once, with 0 it runs from
    // the OK of the notice.
    if (PlayerManager::GetInst().m_skipAdCount != 0) {
        EndAd();
        return;
    }
    // The last item was used: the notice comes first, its OK grants the reward.
    OpenOkPanel(Text("AD_SKIP_EMPTY"), UI_Ok::State::AdContinue);
}

// The text is built from the path and the error type, not looked up by language: type 3 shows
// "lobby/skipAd" with "3" on the next line.
void AdManager::SkipAD_Fail(int failType) {
    OpenOkPanel("lobby/skipAd\n" + std::to_string(failType), UI_Ok::State::AdFail);
}

// Waits longer after each failure: 2 seconds after the first, 4 after the second, 64 after the
// sixth and any later one. Both formats count in the same retryAttempt, and a successful load of
// either sets it back to 0.
void AdManager::RetryLoad(AdFormat format) {
    ++retryAttempt;
    const int exponent = std::min(retryAttempt, kMaxRetryExponent);
    const float delay = static_cast<float>(1 << exponent);
    engine::Tasks::After(Owner(), delay, [this, format] {
        if (format == AdFormat::Interstitial) LoadInterstitial();
        else LoadRewardedAd();
    });
}

void AdManager::OnInterstitialLoadedEvent(const std::string&) { retryAttempt = 0; }

void AdManager::OnInterstitialFailedEvent(const std::string&, int) { RetryLoad(AdFormat::Interstitial); }

void AdManager::InterstitialFailedToDisplayEvent(const std::string&, int) {
    LoadInterstitial();
    // No hidden event follows a failed display: the run goes on as after the ad.
    EndAd();
}

// The ad just shown is used up, so the next one is requested before the run goes on. No watched
// flag is tested here, unlike for a rewarded ad.
void AdManager::OnInterstitialDismissedEvent(const std::string&) {
    LoadInterstitial();
    EndAd();
}

void AdManager::OnRewardedAdLoadedEvent(const std::string&) { retryAttempt = 0; }

void AdManager::OnRewardedAdFailedEvent(const std::string&, int) { RetryLoad(AdFormat::Rewarded); }

void AdManager::OnRewardedAdFailedToDisplayEvent(const std::string&, int) {
    LoadRewardedAd();
    // No hidden event follows a failed display: it ends as an ad that was not ready.
    SoundOn();
    CloseLoadingPanel();
    OpenOkPanel(Text("AD_LOADING"), UI_Ok::State::AdFail);
}

void AdManager::OnRewardedAdDisplayedEvent(const std::string&) {}

void AdManager::OnRewardedAdClickedEvent(const std::string&) {}

// Only notes that the reward was earned. The grant waits for the dismissal, which reads this flag,
// so the scene does not act while the ad still covers it.
void AdManager::OnRewardedAdReceivedRewardEvent(const std::string&, const std::string&, int) { isWatch = true; }

void AdManager::OnRewardedAdDismissedEvent(const std::string&) {
    LoadRewardedAd();
    // Closed before the reward event came: the player gets a message instead of the reward, and
    // its OK runs AdFail.
    if (!isWatch) {
        SoundOn();
        CloseLoadingPanel();
        OpenOkPanel(Text("AD_REWARD_SKIP"), UI_Ok::State::AdFail);
        return;
    }
    // An EventItem ad also reports the event's serial, if the data has one that is not null.
    if (m_eAdState == State::EventItem && m_pJsonData) {
        if (const TovikJson::JsonNode srl = (*m_pJsonData)["eventSrl"]; srl && !srl->GetValue().IsNull()) {
            try {
                AnalyticsManager::GetInst().RetentionCollectionEventShowAD(srl->GetValue().Text());
            } catch (const platform::JsonError&) {
                // A serial without a text sends no event; the reward still follows.
            }
        }
    }
    EndAd();
}
