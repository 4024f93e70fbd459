/*
 * Keeps the player's version numbers, login channel and cure counts in step with server data, and
 * derives totals from the owned characters. The parse methods check the whole input before they
 * write a member, and return false with an error logged when it does not fit. A channel change
 * flows on from memory into the stored login settings for two of the channel types. The totals go
 * through SumOverCitizens, which counts characters of the citizen grade alone, and
 * ReportTotalScores passes them to SocialManager.
 */
#include "model/PlayerManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "model/SocialManager.h"
#include "platform/Invariant.h"
#include "platform/JsonList.h"

namespace {

// Stored settings of the login.
constexpr std::string_view kLoginType = "LoginType";
constexpr std::string_view kGuestLoginId = "GuestLoginID";
constexpr std::string_view kGoogleLoginId = "GoogleLoginID";
constexpr std::string_view kIosLoginId = "IosLoginId";

// A member's value converted through its text; nullopt when absent, null or not of that width.
template <class T, class Convert>
std::optional<T> Read(const TovikJson::JsonObjectCollection& object, std::string_view key, Convert convert) {
    // Convert is a pointer to a JsonValue member such as ToInt32, so one template serves signed
    // and unsigned numbers. A failed conversion throws JsonError, which becomes nullopt here;
    // other exceptions pass through.
    const TovikJson::JsonNode node = object[key];
    if (!node) return std::nullopt;
    try {
        return (node->GetValue().*convert)();
    } catch (const platform::JsonError&) {
        return std::nullopt;
    }
}

}  // namespace

bool PlayerManager::ParseAssetBundleVer(const TovikJson::JsonObjectCollection& answer) {
    using platform::JsonValue;
    const auto clientVer = Read<std::int32_t>(answer, "clientVer", &JsonValue::ToInt32);
    const auto minClientVer = Read<std::int32_t>(answer, "minClientVer", &JsonValue::ToInt32);
    const auto bundleVer = Read<std::uint32_t>(answer, "assetBundleVer", &JsonValue::ToUInt32);
    const auto minBundleVer = Read<std::uint32_t>(answer, "minAssetBundleVer", &JsonValue::ToUInt32);
    // All four are read before anything is stored, so a bad answer leaves both versions as they
    // were.
    if (!clientVer || !minClientVer || !bundleVer || !minBundleVer) {
        engine::Log::Error("getClientSync: one of its four version numbers is missing, of another type or out of range");
        return false;
    }
    // The higher of the current and the minimum version wins: a clientVer of 12 with a
    // minClientVer of 14 gives 14.
    m_iAssetBundleVer = std::max(*bundleVer, *minBundleVer);
    m_iClientVer = std::max(*clientVer, *minClientVer);
    return true;
}

bool PlayerManager::ParseUpdateChannel(const platform::JsonMap& request) {
    const platform::JsonValue* channel = request.Find("channel");
    std::optional<int> type;
    std::string id;
    if (channel && channel->IsList()) {
        const platform::JsonList pair = channel->AsList();
        // Only a list of exactly two with text in second place is taken: [7, "ab"] passes this
        // test, while [7, 15] and a list of three fall through to the error below.
        if (pair.Size() == 2 && pair[1].IsText()) {
            try {
                type = pair[0].ToInt32();
                id = std::string(pair[1].AsText());
            } catch (const platform::JsonError&) {
                // The type may already be set when a later step throws; resetting it lets the
                // single check below catch that case too.
                type.reset();
            }
        }
    }
    if (!type) {
        engine::Log::Error("user/updateChannel: the request holds no [type, id] channel");
        return false;
    }
    m_iChannelType = *type;
    m_strChannelId = id;
    // For other types, the guest channel included, only the two members change and the stored
    // settings stay untouched.
    if (*type == kChannelGoogle || *type == kChannelGameCenter) {
        engine::Settings::SetString(kGuestLoginId, "");
        StoreLoginSettings(*type, id);
    }
    return true;
}

void PlayerManager::StoreLoginSettings(int channelType, const std::string& channelId) {
    // Each case writes the id under the key of its own channel, then the type. An unknown type
    // stores nothing, and ids of the other channels are left alone.
    switch (channelType) {
        case kChannelGuest:
            engine::Settings::SetString(kGuestLoginId, channelId);
            engine::Settings::SetString(kLoginType, "GUEST");
            break;
        case kChannelGoogle:
            engine::Settings::SetString(kGoogleLoginId, channelId);
            engine::Settings::SetString(kLoginType, "GOOGLE");
            break;
        case kChannelGameCenter:
            engine::Settings::SetString(kIosLoginId, channelId);
            engine::Settings::SetString(kLoginType, "GAMECENTER");
            break;
        default: break;
    }
}

void PlayerManager::ClearLoginSettings() {
    // Covers each key that StoreLoginSettings writes, plus the login token; a key added there
    // belongs in this list too, or it would survive the clearing.
    for (const std::string_view key : {kLoginType, kGuestLoginId, kGoogleLoginId, kIosLoginId, kLoginTokenSetting})
        engine::Settings::SetString(key, "");
}

int PlayerManager::GetCitizenCount() const {
    // Reads m_pData without a null test, so each owned character must have its data row attached
    // before this or SumOverCitizens runs.
    return static_cast<int>(std::count_if(m_lCharacterList.begin(), m_lCharacterList.end(),
                                          [](const auto& own) { return own->m_pData->m_iGrade == CharacterManager::kGradeCitizen; }));
}

// The rule to add up comes in as a pointer to a CharacterManager member: citizens worth 30 and 45
// beside a non-citizen worth 100 give 75. With no citizens the sum is 0.
int PlayerManager::SumOverCitizens(std::int32_t (CharacterManager::*value)(const CharacterManager::CharacterOwn&) const) const {
    const CharacterManager& rules = CharacterManager::GetInst();
    int total = 0;
    for (const auto& own : m_lCharacterList)
        if (own->m_pData->m_iGrade == CharacterManager::kGradeCitizen) total += (rules.*value)(*own);
    return total;
}

int PlayerManager::GetTotalAp() const { return SumOverCitizens(&CharacterManager::GetCharacterAp); }

int PlayerManager::GetTotalDp() const { return SumOverCitizens(&CharacterManager::GetCharacterMaxDp); }

void PlayerManager::ReportTotalScores() const {
    SocialManager& social = SocialManager::GetInst();
    social.ReportScore(GetTotalAp(), "Leaderboard_3");
    social.ReportScore(GetTotalDp(), "Leaderboard_4");
}

// Updates rows that list_CureList already holds and adds none. The member name is the job number
// as text, so "3": 2 sets the count of job 3 to 2; names that are not numbers and jobs without a
// row are skipped silently, and rows not mentioned keep their count.
void PlayerManager::SetCureList(const TovikJson::JsonObjectCollection& cureCounts) {
    for (const TovikJson::JsonNode& member : cureCounts) {
        if (!member) continue;
        const auto job = platform::Invariant::ParseInt32(member->GetName());
        if (!job) continue;
        const auto row = std::find_if(list_CureList.begin(), list_CureList.end(),
                                      [&](const CureListData& r) { return r.job == *job; });
        if (row == list_CureList.end()) continue;
        // The try sits inside the loop, so one bad count is logged, leaves its row unchanged and
        // does not stop the rest.
        try {
            row->count = member->GetValue().ToInt32();
        } catch (const platform::JsonError&) {
            engine::Log::Warning("cure list: the count of job " + std::to_string(*job) + " is not a whole number");
        }
    }
}
