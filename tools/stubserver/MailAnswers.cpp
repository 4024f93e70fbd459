/*
 * Keeps posts as rows of the mail table and answers the requests that list, take and remove them.
 * Send writes the rows; the welcome gift and the raid report fill a Post and go through it. What
 * Send stores as text, such as the attachment's amount, is parsed again on reading. A post leaves
 * the table through Reward, which credits any attachment first, or through Removes.
 */
#include "stubserver/MailAnswers.h"

#include "stubserver/ItemShopAnswers.h"

namespace stubserver {
namespace {

using stored::Answer;
using stored::IntOf;
using stored::Json;
using stored::Refusal;

// PostOf reads these columns by position, so their order and its indexes 0 to 9 must change
// together.
constexpr const char* kPostColumns =
    "id, post_type, send_user_srl, send_user_name, memo, reward_type, ref_id, ref, post_ref, reg_ts";

// The post of the row (of kPostColumns) as "post/gets" lists it.
Json PostOf(const SqliteDb::Statement& row) {
    Json post{{"srl", row.Int(0)},
              {"type", row.Int(1)},
              {"sendUserSrl", row.Int(2)},
              {"sendUserName", row.Text(3)},
              {"memo", row.Text(4)}};
    if (row.Int(5) != 0) post["reward"] = {{"type", row.Int(5)}, {"refId", row.Int(6)}, {"ref", row.Text(7)}};
    // A stored ref that does not parse is left out of the answer, so one damaged row does not fail
    // the whole list.
    if (!row.IsNull(8)) {
        Json ref = Json::parse(row.Text(8), nullptr, false);
        if (!ref.is_discarded()) post["ref"] = std::move(ref);
    }
    post["regTs"] = row.Int(9);
    return post;
}

}  // namespace

std::int64_t MailAnswers::Send(SqliteDb& db, std::int64_t account, const Post& post, std::int64_t now) {
    SqliteDb::Statement s = db.Prepare(
        "INSERT INTO mail (account, reward_type, ref_id, ref, reg_ts, post_type, send_user_srl, send_user_name, memo, post_ref) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
    const ShelterTables::Reward reward = post.reward.value_or(ShelterTables::Reward{});
    // The type is bound as 0 when nothing is attached, because PostOf, Reward and Removes all tell
    // such a post by reward_type 0.
    s.Bind(1, account).Bind(2, post.reward ? reward.type : 0).Bind(3, reward.refId).Bind(4, std::to_string(reward.ref));
    s.Bind(5, now).Bind(6, post.type).Bind(7, post.sendUserSrl).Bind(8, post.sendUserName).Bind(9, post.memo);
    if (post.ref.is_null()) s.BindNull(10); else s.Bind(10, stored::Text(post.ref));
    s.Step();
    // Must be read before anything else is inserted on this connection.
    return db.LastInsertId();
}

std::int64_t MailAnswers::Count(SqliteDb& db, std::int64_t account) {
    SqliteDb::Statement s = db.Prepare("SELECT count(*) FROM mail WHERE account = ?1");
    s.Bind(1, account);
    return s.Step() ? s.Int(0) : 0;
}

void MailAnswers::SendWelcome(SqliteDb& db, std::int64_t account, std::int64_t now) {
    Post gift;
    gift.sendUserName = kWelcomeSender;
    gift.memo = kWelcomeMemo;
    gift.reward = ShelterTables::Reward{4, kWelcomePackage, 0};
    Send(db, account, gift, now);
}

void MailAnswers::SendRaidReport(SqliteDb& db, std::int64_t defender, const StoredAccount& attacker, const Json& report,
                                 std::int64_t now) {
    Post post;
    // No reward is set, so Reward refuses this post and Removes is the way it leaves the mailbox.
    post.type = kRaidReport;
    post.sendUserSrl = attacker.srl;
    post.sendUserName = attacker.name;
    post.ref = report;
    Send(db, defender, post, now);
}

Json MailAnswers::Gets(SqliteDb& db, StoredAccount& account, const ShelterTables&, const Json&, std::int64_t) {
    // The id settles the order of posts with the same reg_ts, so the list comes out the same each
    // time.
    SqliteDb::Statement s =
        db.Prepare(std::string("SELECT ") + kPostColumns + " FROM mail WHERE account = ?1 ORDER BY reg_ts DESC, id DESC");
    s.Bind(1, account.srl);
    Json posts = Json::array();
    while (s.Step()) posts.push_back(PostOf(s));
    return Answer({{"posts", std::move(posts)}});
}

Json MailAnswers::Reward(SqliteDb& db, StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t) {
    const auto srl = IntOf(body, "srl");
    const auto type = IntOf(body, "storageType");
    if (!srl || !type) return Refusal(kNoPost);
    SqliteDb::Statement s = db.Prepare("SELECT post_type, reward_type, ref_id, ref FROM mail WHERE id = ?1 AND account = ?2");
    s.Bind(1, *srl).Bind(2, account.srl);
    // The kind must match as well: a post of kind 5 asked for with storageType 1 is refused like
    // an absent one.
    if (!s.Step() || s.Int(0) != *type) return Refusal(kNoPost);
    if (*type == kRaidReport) return Refusal(kNothingToTake);
    Json rewards = Json::array();
    if (s.Int(1) != 0) {
        // The amount was written by Send as a whole number; a damaged one gives nothing of it.
        const Json amount = Json::parse(s.Text(3), nullptr, false);
        const std::int32_t ref = stored::ToInt32(amount).value_or(0);
        ItemShopAnswers::Grant(account, tables,
                               {static_cast<std::int32_t>(s.Int(1)), static_cast<std::int32_t>(s.Int(2)), ref}, rewards);
    }
    // With the row gone, a repeated request ends in kNoPost above, so the attachment is credited
    // once. The id alone is enough here, as the SELECT has matched it to the account.
    SqliteDb::Statement take = db.Prepare("DELETE FROM mail WHERE id = ?1");
    take.Bind(1, *srl);
    take.Step();
    return Answer({{"rewards", std::move(rewards)}}, ItemShopAnswers::Currencies(account));
}

Json MailAnswers::Removes(SqliteDb& db, StoredAccount& account, const ShelterTables&, const Json& body, std::int64_t) {
    const auto srls = body.find("srls");
    if (srls == body.end() || !srls->is_array()) return Refusal(kNoPost);
    // The whole list is checked before the first delete, so one bad serial removes nothing, and
    // the loop below can dereference ToInt32 without a test.
    for (const Json& srl : *srls)
        if (!stored::ToInt32(srl)) return Refusal(kNoPost);
    for (const Json& srl : *srls) {
        SqliteDb::Statement s = db.Prepare("DELETE FROM mail WHERE id = ?1 AND account = ?2 AND reward_type = 0");
        s.Bind(1, *stored::ToInt32(srl)).Bind(2, account.srl);
        s.Step();
    }
    return Answer(Json::object());
}

}  // namespace stubserver
