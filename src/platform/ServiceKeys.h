#pragma once
// The keys, identifiers and web addresses the phone's services are started with. Each is a config
// value (engine::Config) with its default here; the operator's accounts set the real values.
// None of these values may be written to a log line.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class ServiceKeys {
public:
    // Ad mediation: SDK key and the two ad units.
    static constexpr std::string_view kAdSdkKey = "ads.sdk_key";
    static constexpr std::string_view kInterstitialAdUnit = "ads.interstitial_unit";
    static constexpr std::string_view kRewardedAdUnit = "ads.rewarded_unit";
    static std::string AdSdkKey();
    static std::string InterstitialAdUnit();
    static std::string RewardedAdUnit();

    // Offer wall and event tracking: the application key it connects with.
    static constexpr std::string_view kOfferWallSdkKey = "offerwall.sdk_key";
    static std::string OfferWallSdkKey();

    // Game services: the internal names of achievements and leaderboards that map to a service id,
    // and the service id of one of them, read from "gameservices.id.<name>"; the name itself when not
    // configured. Names outside the list map to nothing.
    static const std::vector<std::string>& GameServiceNames();
    static std::optional<std::string> GameServiceId(std::string_view internalName);

    // Web pages opened in the browser.
    static constexpr std::string_view kStorePage = "web.store_page";
    static constexpr std::string_view kFeedbackPage = "web.feedback";
    static constexpr std::string_view kCommunityPage = "web.community";
    static constexpr std::string_view kInquiryPage = "web.inquiry";
    static constexpr std::string_view kTermsPage = "web.terms";
    static std::string StorePage();
    static std::string FeedbackPage();
    static std::string CommunityPage();
    static std::string InquiryPage();
    static std::string TermsPage();

    // Readers for the stand-ins' own settings. A value that does not parse gives the fallback.
    static float GetFloat(std::string_view key, float fallback);
    static bool GetBool(std::string_view key, bool fallback);  // 1/0, true/false, on/off, yes/no
    static std::vector<std::string> GetList(std::string_view key);  // comma separated, trimmed, no empties
};

}  // namespace platform
