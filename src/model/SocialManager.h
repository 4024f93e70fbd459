#pragma once
// Achievements and leaderboard scores on the game-services platform, for a signed-in player. The
// game names them by internal names ("Achievement_1", "Leaderboard_3"); names without a service id
// are dropped. Every score carries the player's nickname and nation code as its metadata.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/SingleInstance.h"

class SocialManager : public SingleInstance<SocialManager> {
public:
    // Not dropped at login.
    static constexpr GameState::Life kLife = GameState::Life::Run;

    using Done = std::function<void(bool success)>;

    // Progress 0 to 100 of a mapped achievement, when signed in; otherwise nothing.
    void ReportProgress(const std::string& name, float progress, Done done = {});
    // The score to a mapped leaderboard with the score metadata, when signed in; otherwise nothing.
    void ReportScore(std::int64_t score, const std::string& name, Done done = {});

    // Base64 of the compact JSON {"name": Base64 of the nickname, "nationCode": nation code}.
    static std::string ScoreMetadata(const std::string& nickName, int nationCode);

    std::map<std::string, std::string> m_dAndroidMap;  // internal name -> service id

    // The display name of a leaderboard player, by the player's game-service id.
    struct LeaderBoardNameData {
        std::string m_strChannelId;
        std::string m_strName;
    };
    // The names the ranking view shows for rows without a nickname.
    std::vector<LeaderBoardNameData> m_lLeaderBoardChannelData;
    // The display name of the first entry of that game-service id (the exact text), or none.
    std::optional<std::string> GetUserNameByChannelId(std::string_view channelId) const;

private:
    friend class SingleInstance<SocialManager>;
    // Reads the map of internal names to service ids.
    SocialManager();
};
