#pragma once
// Stand-in for the game-services platform: sign-in with the user's id and name, achievement progress,
// leaderboards whose scores carry a metadata text, top-score and profile queries, and the service's
// own achievement and leaderboard screens. Results arrive as callbacks on a later pump.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/StandIn.h"

namespace platform {

class GameServices : public StandIn {
public:
    struct Score {
        int rank = 0;  // 1 for the best
        std::string userId;
        std::int64_t value = 0;
        std::string metadata;
    };
    struct ScoreList {
        bool valid = false;
        std::vector<Score> scores;  // best first
        bool hasOwnScore = false;
        Score ownScore;
    };
    struct Profile {
        std::string id;
        std::string name;
    };
    using Done = std::function<void(bool success)>;

    struct Settings {
        bool signInSucceeds = true;           // "gameservices.signin"
        std::string userId = "standin-player";  // "gameservices.user_id"
        std::string userName = "Player";        // "gameservices.user_name"
        static Settings FromConfig();
    };

    explicit GameServices(ServicePump& pump);
    GameServices(ServicePump& pump, Settings settings);
    ~GameServices();

    // Makes this the platform's social service.
    void Activate(bool debugLog);

    // A later answer (success, reason). While signed in, answers success again.
    void SignIn(std::function<void(bool success, const std::string& reason)> done);
    void SignOut();
    bool IsSignedIn() const { return m_isSignedIn; }
    // Empty while signed out.
    std::string UserId() const;
    std::string UserName() const;

    // Progress 0 to 100; the highest reported stays. Fails when signed out or for an empty id.
    void ReportProgress(const std::string& achievementId, double progress, Done done = {});
    // The player's best score on the board stays, with the metadata it was reported with.
    void ReportScore(std::int64_t score, const std::string& leaderboardId, const std::string& metadata, Done done = {});
    // The top `count` scores of the board (public, all time) and the player's own; invalid when signed out.
    void LoadScores(const std::string& leaderboardId, int count, std::function<void(const ScoreList&)> done);
    // The profiles of the given ids that the service knows, in the order asked.
    void LoadUsers(const std::vector<std::string>& ids, std::function<void(const std::vector<Profile>&)> done);
    void ShowAchievementsUI();
    void ShowLeaderboardUI();

    // Boards kept beyond this process (the accounts of a game server): asked for a board's top
    // `count` with the player's own best on it (null without one), it answers later with the list
    // and the profiles of the players listed, which the service then knows. Unset (empty): the
    // boards this stand-in holds.
    using BoardAnswer = std::function<void(const ScoreList& list, const std::vector<Profile>& profiles)>;
    using BoardSource = std::function<void(const std::string& leaderboardId, int count, const Score* own, BoardAnswer done)>;
    void SetBoardSource(BoardSource source) { m_boardSource = std::move(source); }

    // What the service holds, and test switches.
    double AchievementProgress(const std::string& achievementId) const;  // 0 when never reported
    bool HasScore(const std::string& leaderboardId, const std::string& userId) const;
    Score ScoreOf(const std::string& leaderboardId, const std::string& userId) const;
    void AddScore(const std::string& leaderboardId, const std::string& userId, std::int64_t value,
                  const std::string& metadata = {});  // another player's score
    void AddProfile(const std::string& id, const std::string& name);
    void SetSettings(Settings settings) { m_settings = std::move(settings); }
    void SetSignInResult(bool succeeds) { m_settings.signInSucceeds = succeeds; }
    void FailNextScoreLoad() { m_isFailNextLoad = true; }
    bool IsActive() const { return m_isActive; }

private:
    struct Entry {
        std::int64_t value = 0;
        std::string metadata;
        std::uint64_t order = 0;  // submission order, for ties
    };
    void Put(const std::string& leaderboardId, const std::string& userId, std::int64_t value, const std::string& metadata);
    void Answer(const std::string& event, bool success, Done done);

    Settings m_settings;
    BoardSource m_boardSource;
    bool m_isActive = false;
    bool m_isSignedIn = false;
    bool m_isFailNextLoad = false;
    std::map<std::string, double> m_dAchievements;
    std::map<std::string, std::map<std::string, Entry>> m_dBoards;  // board -> user -> best entry
    std::map<std::string, std::string> m_dProfiles;
    std::uint64_t m_iSubmissions = 0;
};

}  // namespace platform
