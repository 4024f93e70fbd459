/*
 * Reads service settings from engine::Config and turns their text into usable values. The key and
 * page getters pass the configured text on as it is, while GetFloat, GetBool and GetList trim and
 * parse it. GameServiceId admits just the names in a fixed list. Config values are not cached
 * here, so each call reads them again.
 */
#include "platform/ServiceKeys.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/core/Config.h"

namespace platform {
namespace {

// The operator's accounts own these values; nothing is built in.
constexpr std::string_view kNoValue = "";

// The result points into the caller's text, which must outlive it. The casts are needed because
// std::isspace is undefined for negative char values.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

std::string ServiceKeys::AdSdkKey() { return engine::Config::Get(kAdSdkKey, kNoValue); }
std::string ServiceKeys::InterstitialAdUnit() { return engine::Config::Get(kInterstitialAdUnit, kNoValue); }
std::string ServiceKeys::RewardedAdUnit() { return engine::Config::Get(kRewardedAdUnit, kNoValue); }
std::string ServiceKeys::OfferWallSdkKey() { return engine::Config::Get(kOfferWallSdkKey, kNoValue); }

const std::vector<std::string>& ServiceKeys::GameServiceNames() {
    static const std::vector<std::string> names{
        "Achievement_1", "Achievement_2", "Achievement_3", "Achievement_5", "Achievement_7",
        "Leaderboard_1", "Leaderboard_2", "Leaderboard_3", "Leaderboard_4",
    };
    return names;
}

std::optional<std::string> ServiceKeys::GameServiceId(std::string_view internalName) {
    const auto& names = GameServiceNames();
    // Checked before config is read: "Achievement_4" is not listed, so it gives nothing even if an
    // id is configured for it.
    if (std::find(names.begin(), names.end(), internalName) == names.end()) return std::nullopt;
    return engine::Config::Get("gameservices.id." + std::string(internalName), internalName);
}

std::string ServiceKeys::StorePage() { return engine::Config::Get(kStorePage, kNoValue); }
std::string ServiceKeys::FeedbackPage() { return engine::Config::Get(kFeedbackPage, kNoValue); }
std::string ServiceKeys::CommunityPage() { return engine::Config::Get(kCommunityPage, kNoValue); }
std::string ServiceKeys::InquiryPage() { return engine::Config::Get(kInquiryPage, kNoValue); }
std::string ServiceKeys::TermsPage() { return engine::Config::Get(kTermsPage, kNoValue); }

float ServiceKeys::GetFloat(std::string_view key, float fallback) {
    const std::string text = engine::Config::Get(key, "");
    const std::string_view t = Trim(text);
    float value = 0.0f;
    const auto res = std::from_chars(t.data(), t.data() + t.size(), value);
    // The whole text must be one finite number: " 1.5 " gives 1.5, while "1.5s" stops before the
    // end and gives the fallback, as do "inf" and "nan", which from_chars accepts.
    if (t.empty() || res.ec != std::errc() || res.ptr != t.data() + t.size() || !std::isfinite(value)) return fallback;
    return value;
}

// Case and outer spaces do not matter: " Yes " is true.
bool ServiceKeys::GetBool(std::string_view key, bool fallback) {
    const std::string v = Lower(Trim(engine::Config::Get(key, "")));
    if (v == "1" || v == "true" || v == "on" || v == "yes") return true;
    if (v == "0" || v == "false" || v == "off" || v == "no") return false;
    return fallback;
}

std::vector<std::string> ServiceKeys::GetList(std::string_view key) {
    const std::string text = engine::Config::Get(key, "");
    std::vector<std::string> out;
    std::string_view rest = text;
    while (!rest.empty()) {
        const auto comma = rest.find(',');
        const std::string_view item = Trim(rest.substr(0, comma));
        if (!item.empty()) out.emplace_back(item);
        // The last item has no comma after it, so the loop ends here; "a, ,b" gives a and b.
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return out;
}

}  // namespace platform
