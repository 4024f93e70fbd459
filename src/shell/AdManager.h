#pragma once
// The one place where the game shows ads: an interstitial unit, shown when a run ends, and a
// rewarded unit, watched for a reward of an AdManager::State. A component on the kept object
// "AdvertisementHandler". It talks to the player through the loading panel and OK dialog of the
// lobby or, failing that, of the run scene; the reward itself is granted by the scene (SceneHost).
#include <memory>
#include <string>

#include <string_view>

#include "data/KeptInstance.h"
#include "data/json/JsonObjectCollection.h"
#include "platform/AdService.h"
#include "shell/UI_Ok.h"

class AdManager : public KeptInstance<AdManager> {
public:
    static constexpr std::string_view kObjectName = "AdvertisementHandler";

    // The reward kind of an ad; Interstitial selects the interstitial unit, every other the rewarded.
    enum class State {
        VideoRandom = 1,
        AdRevival = 2,
        VideoPrepare = 3,
        AdBox = 4,
        AdAutoExploreRevival = 5,
        Match = 6,
        EventItem = 7,
        CharacterCustomize = 8,
        InfinityShelter = 9,
        InfinityShelterSearch = 10,
        MonsterDefenceSearch = 11,
        Interstitial = 12,
        Test = 13,
    };
    using Data = std::shared_ptr<TovikJson::JsonObjectCollection>;

    // What the ads ask of the lobby and the run: their drivers on "SceneController" implement it.
    class SceneHost {
    public:
        virtual ~SceneHost() = default;
        // Grants what this scene grants for a watched ad of that state (with the data PlayAd was
        // given); states this scene does not grant are ignored.
        virtual void GrantAdReward(State state, const Data& data) = 0;
        // The run: the explorer moves at its move speed again after a failed ad-box ad.
        virtual void RestoreExplorerSpeed() {}
    };

    // Load retries wait 2^n seconds after the n-th failure in a row, n at most this.
    static constexpr int kMaxRetryExponent = 6;

    // First call only: starts the ad service with its key and loads one ad of each unit.
    // Registers what the ads own: OK of the messages AdContinue and AdFail, and the answers of
    // "lobby/skipAd" in any scene.
    static void Register();

    void Init();
    // Requests an ad of that reward kind; the reward follows when it was watched, or at once when
    // an ad-skip item or the server's skip flag stands in for it.
    void PlayAd(State state, Data data = nullptr);
    // Grants the reward of the ad in progress.
    void EndAd();
    // Undoes the preparations of an ad that failed (OK of a dialog in state AdFail).
    void AdFail();
    bool isReadyInterstitial() const;
    // A rewarded ad is loaded.
    bool isReady() const;
    // Spends an ad-skip item: "lobby/skipAd" with an empty body.
    void SkipAD();
    // Answer handlers of "lobby/skipAd".
    void SkipAD_Success();
    void SkipAD_Fail(int failType);
    void LoadInterstitial();
    void LoadRewardedAd();

    // The ad service's callbacks.
    void OnInterstitialLoadedEvent(const std::string& unit);
    void OnInterstitialFailedEvent(const std::string& unit, int error);
    void InterstitialFailedToDisplayEvent(const std::string& unit, int error);
    void OnInterstitialDismissedEvent(const std::string& unit);
    void OnRewardedAdLoadedEvent(const std::string& unit);
    void OnRewardedAdFailedEvent(const std::string& unit, int error);
    void OnRewardedAdFailedToDisplayEvent(const std::string& unit, int error);
    void OnRewardedAdDisplayedEvent(const std::string& unit);
    void OnRewardedAdClickedEvent(const std::string& unit);
    void OnRewardedAdDismissedEvent(const std::string& unit);
    void OnRewardedAdReceivedRewardEvent(const std::string& unit, const std::string& label, int amount);

    State m_eAdState{};  // none before the first PlayAd
    Data m_pJsonData;
    bool isInit = false;
    bool isWatch = false;
    int retryAttempt = 0;
    std::string sdkKey;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;

private:
    void RetryLoad(platform::AdFormat format);
    void OpenLoadingPanel(const std::string& text);
    void CloseLoadingPanel();
    void OpenOkPanel(const std::string& text, UI_Ok::State state);
};
