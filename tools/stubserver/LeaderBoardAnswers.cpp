/*
 * Stores an account's best score per board and answers with the board's ranking. TopRank refuses a
 * malformed body before it touches the database, then writes the score if there is one, and only
 * then reads the board, so a new best already counts in the ranks returned. The ranks are not
 * stored: each request counts them from the sorted rows.
 */
#include "stubserver/LeaderBoardAnswers.h"

#include <optional>
#include <string>

namespace stubserver {

using stored::Answer;
using stored::IntOf;
using stored::Json;
using stored::Refusal;

namespace {

std::string UserId(std::int64_t srl) { return "player-" + std::to_string(srl); }

bool IsBase64(const std::string& text) {
    for (const char c : text) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
                        c == '/' || c == '=';
        if (!ok) return false;
    }
    return true;
}

// A whole number from 0 under key: absent or null is none, anything else is malformed.
bool ReadScore(const Json& body, std::optional<std::int64_t>& score) {
    // The unsigned case is compared as uint64 first, because a huge value read as int64 would turn
    // negative. 2147483647 passes, 2147483648 and -1 do not.
    const auto it = body.find("score");
    if (it == body.end() || it->is_null()) return true;
    if (!it->is_number_integer() || (!it->is_number_unsigned() && it->get<std::int64_t>() < 0)) return false;
    if (it->is_number_unsigned() && it->get<std::uint64_t>() > static_cast<std::uint64_t>(INT32_MAX)) return false;
    score = it->get<std::int64_t>();
    return *score <= INT32_MAX;
}

bool ReadMetadata(const Json& body, std::string& metadata) {
    const auto it = body.find("metadata");
    if (it == body.end() || it->is_null()) return true;
    if (!it->is_string()) return false;
    metadata = it->get<std::string>();
    // An empty text passes, so absent and empty metadata are stored alike.
    return metadata.size() <= LeaderBoardAnswers::kMaxMetadata && IsBase64(metadata);
}

std::optional<std::int64_t> StoredBattlePoints(SqliteDb& db, std::int64_t account) {
    SqliteDb::Statement s = db.Prepare("SELECT bp FROM pvp WHERE account = ?1");
    s.Bind(1, account);
    if (!s.Step()) return std::nullopt;
    return s.Int(0);
}

}  // namespace

Json LeaderBoardAnswers::TopRank(SqliteDb& db, StoredAccount& account, const ShelterTables&, const Json& body,
                                 std::int64_t now) {
    const std::optional<std::int32_t> board = IntOf(body, "board");
    const std::optional<std::int32_t> count = IntOf(body, "count");
    std::optional<std::int64_t> score;
    std::string metadata;
    if (!board || *board < 1 || *board > kBoards || !count || *count < 1 || *count > kMaxCount ||
        !ReadScore(body, score) || !ReadMetadata(body, metadata))
        return Refusal(kBadValue);
    // On this board the client's number only says that there is a score to keep. Its value is
    // replaced by the stored points, or 0 for an account without a pvp row.
    if (*board == kBattlePointBoard && score) score = StoredBattlePoints(db, account.srl).value_or(0);
    if (score) {
        // The best score stays, with the metadata it came with and the time it was reached.
        SqliteDb::Statement s = db.Prepare(
            "INSERT INTO leaderboard_scores (account, board, value, metadata, reached) VALUES (?1, ?2, ?3, ?4, ?5) "
            "ON CONFLICT (account, board) DO UPDATE SET value = excluded.value, metadata = excluded.metadata, "
            "reached = excluded.reached WHERE excluded.value > leaderboard_scores.value");
        s.Bind(1, account.srl).Bind(2, *board).Bind(3, *score).Bind(4, metadata).Bind(5, now);
        s.Step();
    }
    Json scores = Json::array();
    Json profiles = Json::array();
    Json mine;
    SqliteDb::Statement s = db.Prepare(
        "SELECT l.account, l.value, l.metadata, a.name FROM leaderboard_scores l JOIN accounts a ON a.srl = l.account "
        "WHERE l.board = ?1 ORDER BY l.value DESC, l.reached ASC, l.account ASC");
    s.Bind(1, *board);
    // Reading goes on past count until the account's own row turns up. With count 3 and the
    // account at rank 10, three rows are listed and the tenth ends the loop; an account without a
    // score has the board read to its end.
    for (std::int64_t rank = 1; s.Step(); ++rank) {
        const std::int64_t srl = s.Int(0);
        Json row{{"rank", rank}, {"userId", UserId(srl)}, {"value", s.Int(1)}, {"metadata", s.Text(2)}};
        // Copied before the row is moved into scores below.
        if (srl == account.srl) mine = row;
        if (rank <= *count) {
            scores.push_back(std::move(row));
            profiles.push_back({{"id", UserId(srl)}, {"name", s.Text(3)}});
        } else if (!mine.is_null()) {
            break;
        }
    }
    Json ret{{"scores", std::move(scores)}, {"profiles", std::move(profiles)}};
    if (!mine.is_null()) ret["myScore"] = std::move(mine);
    return Answer(std::move(ret));
}

}  // namespace stubserver
