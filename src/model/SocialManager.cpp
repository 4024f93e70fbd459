/*
 * Translates the game's internal names to service ids and passes progress and scores on to the
 * platform's game services. The constructor fills the name map that both report methods search. A
 * report goes out only when the player is signed in and the name is mapped; otherwise it ends
 * without calling done. The name lookup for the ranking works apart from this, on a list kept in
 * the same object.
 */
#include "model/SocialManager.h"

#include "data/SubUtill.h"
#include "model/PlayerManager.h"
#include "platform/JsonMap.h"
#include "platform/JsonWriter.h"
#include "platform/ServiceKeys.h"
#include "platform/Services.h"

SocialManager::SocialManager() {
    for (const std::string& name : platform::ServiceKeys::GameServiceNames()) {
        if (const auto id = platform::ServiceKeys::GameServiceId(name)) m_dAndroidMap[name] = *id;
    }
}

std::string SocialManager::ScoreMetadata(const std::string& nickName, int nationCode) {
    platform::JsonMap metadata;
    // The nickname is encoded on its own first, so its characters reach the JSON only as Base64
    // text; the finished JSON is then encoded again.
    metadata.Set("name", SubUtill::Base64Encoding(nickName));
    metadata.Set("nationCode", nationCode);
    return SubUtill::Base64Encoding(platform::JsonWriter::Write(metadata));
}

void SocialManager::ReportProgress(const std::string& name, float progress, Done done) {
    platform::GameServices& games = platform::Services::Games();
    if (!games.IsSignedIn()) return;
    const auto it = m_dAndroidMap.find(name);
    if (it == m_dAndroidMap.end()) return;
    games.ReportProgress(it->second, progress, std::move(done));
}

void SocialManager::ReportScore(std::int64_t score, const std::string& name, Done done) {
    platform::GameServices& games = platform::Services::Games();
    if (!games.IsSignedIn()) return;
    const PlayerManager& player = PlayerManager::GetInst();
    const std::string metadata = ScoreMetadata(player.GetNickName(), player.m_iNationCode);
    const auto it = m_dAndroidMap.find(name);
    if (it == m_dAndroidMap.end()) return;
    games.ReportScore(score, it->second, metadata, std::move(done));
}

std::optional<std::string> SocialManager::GetUserNameByChannelId(std::string_view channelId) const {
    // A linear scan, so with duplicate ids the earliest entry wins. The result is a copy and
    // outlives changes to the list.
    for (const LeaderBoardNameData& entry : m_lLeaderBoardChannelData)
        if (entry.m_strChannelId == channelId) return entry.m_strName;
    return std::nullopt;
}
