/*
 * Keeps a player's sign-in, achievements, leaderboards and profile names in memory and answers
 * requests through queued callbacks. Sign-in is the gate: reporting or loading scores while signed
 * out is answered as a failure, not ignored. Reports change the stored data during the call and
 * only their answer waits, whereas built-in boards and profiles are read when the answer runs. A
 * board source, when set, replaces the built-in board for loading scores.
 */
#include "platform/GameServices.h"

#include <algorithm>
#include <optional>

#include "engine/core/Config.h"
#include "platform/ServiceKeys.h"

namespace platform {

GameServices::Settings GameServices::Settings::FromConfig() {
    Settings s;
    s.signInSucceeds = ServiceKeys::GetBool("gameservices.signin", s.signInSucceeds);
    s.userId = engine::Config::Get("gameservices.user_id", s.userId);
    s.userName = engine::Config::Get("gameservices.user_name", s.userName);
    return s;
}

GameServices::GameServices(ServicePump& pump) : GameServices(pump, Settings{}) {}

GameServices::GameServices(ServicePump& pump, Settings settings) : StandIn(pump), m_settings(std::move(settings)) {}

GameServices::~GameServices() = default;

void GameServices::Activate(bool debugLog) {
    Record(std::string("Activate debug=") + (debugLog ? "1" : "0"));
    m_isActive = true;
}

// The outcome is settled at the call, but the player counts as signed in only once the queued step
// has run. A score reported straight after SignIn therefore still fails, so wait for done. A
// player who is already signed in succeeds even when the settings refuse sign-in.
void GameServices::SignIn(std::function<void(bool, const std::string&)> done) {
    Record("SignIn");
    const bool ok = m_isSignedIn || m_settings.signInSucceeds;
    Later(ok ? "SignIn success" : "SignIn failure", [this, ok, done = std::move(done)] {
        if (ok) {
            m_isSignedIn = true;
            // The signed-in player is known to the service like any other.
            m_dProfiles[m_settings.userId] = m_settings.userName;
        }
        if (done) done(ok, ok ? "" : "sign-in refused");
    });
}

void GameServices::SignOut() {
    Record("SignOut");
    m_isSignedIn = false;
}

std::string GameServices::UserId() const { return m_isSignedIn ? m_settings.userId : std::string(); }
std::string GameServices::UserName() const { return m_isSignedIn ? m_settings.userName : std::string(); }

// The result is passed in, so a SignOut before the callback does not change it. An empty done is
// allowed.
void GameServices::Answer(const std::string& event, bool success, Done done) {
    Later(event + (success ? " success" : " failure"), [success, done = std::move(done)] {
        if (done) done(success);
    });
}

void GameServices::ReportProgress(const std::string& achievementId, double progress, Done done) {
    Record("ReportProgress " + achievementId);
    const bool ok = m_isSignedIn && !achievementId.empty();
    if (ok) {
        double& p = m_dAchievements[achievementId];
        // Progress never goes down and stays within 0 to 100: 40 followed by 25 remains 40, and
        // 150 is stored as 100.
        p = std::max(p, std::clamp(progress, 0.0, 100.0));
    }
    Answer("ReportProgress " + achievementId, ok, std::move(done));
}

// Keeps one entry per user, the best. An equal score is dropped as well, so the older entry keeps
// its metadata and its place: with A and B both at 500 as submissions 1 and 2, A sending 500 again
// stays number 1 and ahead of B.
void GameServices::Put(const std::string& leaderboardId, const std::string& userId, std::int64_t value,
                       const std::string& metadata) {
    auto& board = m_dBoards[leaderboardId];
    const auto it = board.find(userId);
    if (it != board.end() && it->second.value >= value) return;
    board[userId] = Entry{value, metadata, ++m_iSubmissions};
}

void GameServices::ReportScore(std::int64_t score, const std::string& leaderboardId, const std::string& metadata,
                               Done done) {
    Record("ReportScore " + leaderboardId);
    const bool ok = m_isSignedIn && !leaderboardId.empty();
    if (ok) Put(leaderboardId, m_settings.userId, score, metadata);
    Answer("ReportScore " + leaderboardId, ok, std::move(done));
}

void GameServices::LoadScores(const std::string& leaderboardId, int count,
                              std::function<void(const ScoreList&)> done) {
    Record("LoadScores " + leaderboardId + " " + std::to_string(count));
    const bool valid = m_isSignedIn && !m_isFailNextLoad;
    // Reset on every call, so the forced failure hits just the next load, even one that would have
    // failed for being signed out.
    m_isFailNextLoad = false;
    if (valid && m_boardSource) {
        std::optional<Score> own;
        if (HasScore(leaderboardId, m_settings.userId)) own = ScoreOf(leaderboardId, m_settings.userId);
        // The own score is passed as a pointer to a local, or null when there is none. It is valid
        // only during this call, so a source that answers later must copy it.
        m_boardSource(leaderboardId, count, own ? &*own : nullptr,
                      [this, done = std::move(done)](const ScoreList& list, const std::vector<Profile>& profiles) {
                          // Names are stored before the answer is queued, so done can call
                          // LoadUsers for the listed players and find them.
                          for (const Profile& profile : profiles) m_dProfiles[profile.id] = profile.name;
                          Later(std::string("LoadScores ") + (list.valid ? "valid" : "invalid"),
                                [list, done] { if (done) done(list); });
                      });
        return;
    }
    // Validity is fixed at the call, but the rows are read when this runs, so scores stored in
    // between are included.
    Later(std::string("LoadScores ") + (valid ? "valid" : "invalid"), [this, leaderboardId, count, valid,
                                                                       done = std::move(done)] {
        ScoreList list;
        list.valid = valid;
        if (valid) {
            std::vector<std::pair<std::string, Entry>> rows;
            if (const auto it = m_dBoards.find(leaderboardId); it != m_dBoards.end()) {
                rows.assign(it->second.begin(), it->second.end());
            }
            // Highest value first; on a tie the earlier submission ranks higher, which gives every
            // row a definite place.
            std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
                return a.second.value != b.second.value ? a.second.value > b.second.value
                                                        : a.second.order < b.second.order;
            });
            // Walks all rows, not just the first count, to find the player's own rank. With count
            // 2 and the player third, scores holds two rows and ownScore has rank 3. A count of 0
            // still yields the own score.
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const Score s{static_cast<int>(i + 1), rows[i].first, rows[i].second.value, rows[i].second.metadata};
                if (static_cast<int>(i) < count) list.scores.push_back(s);
                if (rows[i].first == m_settings.userId) {
                    list.hasOwnScore = true;
                    list.ownScore = s;
                }
            }
        }
        if (done) done(list);
    });
}

// Ids without a known profile are left out, so the result may be shorter than the request; match
// by id, not by position.
void GameServices::LoadUsers(const std::vector<std::string>& ids,
                             std::function<void(const std::vector<Profile>&)> done) {
    Record("LoadUsers " + std::to_string(ids.size()));
    Later("LoadUsers", [this, ids, done = std::move(done)] {
        std::vector<Profile> found;
        for (const auto& id : ids) {
            if (const auto it = m_dProfiles.find(id); it != m_dProfiles.end()) found.push_back({id, it->second});
        }
        if (done) done(found);
    });
}

void GameServices::ShowAchievementsUI() { Record("ShowAchievementsUI"); }
void GameServices::ShowLeaderboardUI() { Record("ShowLeaderboardUI"); }

double GameServices::AchievementProgress(const std::string& achievementId) const {
    const auto it = m_dAchievements.find(achievementId);
    return it == m_dAchievements.end() ? 0.0 : it->second;
}

bool GameServices::HasScore(const std::string& leaderboardId, const std::string& userId) const {
    const auto b = m_dBoards.find(leaderboardId);
    return b != m_dBoards.end() && b->second.count(userId) != 0;
}

// Rank is 0 because no ranking is done here. A missing score gives a default Score, so ask
// HasScore first to tell it from a stored one.
GameServices::Score GameServices::ScoreOf(const std::string& leaderboardId, const std::string& userId) const {
    const auto b = m_dBoards.find(leaderboardId);
    if (b == m_dBoards.end()) return {};
    const auto e = b->second.find(userId);
    if (e == b->second.end()) return {};
    return Score{0, userId, e->second.value, e->second.metadata};
}

// Needs no sign-in and can add any user, but the best-score rule still applies: a lower value
// changes nothing.
void GameServices::AddScore(const std::string& leaderboardId, const std::string& userId, std::int64_t value,
                            const std::string& metadata) {
    Put(leaderboardId, userId, value, metadata);
}

void GameServices::AddProfile(const std::string& id, const std::string& name) { m_dProfiles[id] = name; }

}  // namespace platform
