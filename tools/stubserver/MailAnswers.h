#pragma once
// The mail of the stored accounts, kept in the store's "mail" table beside the account's own rows:
// the mailbox's paths ("post/gets", "post/reward" with the attachment credited in the same
// transaction as the post goes, "post/removes") and the posts the server's own rules send: a
// welcome gift at registration (SendWelcome), a raid report to the defender (SendRaidReport) and
// a store purchase kept for the player (ItemShopAnswers' "lobby/rePayment"). Every answer of a
// play request carries the account's count of waiting posts ("global"."postCnt", LocalPlay).
//
// Refusals of "post/reward": kNoPost (a body value missing or of another type, no post of the
// account with that serial and type), kNothingToTake (a raid report, which is replayed instead).
#include <cstdint>
#include <optional>
#include <string>

#include "stubserver/ShelterTables.h"
#include "stubserver/SqliteDb.h"
#include "stubserver/StoredAccount.h"
#include "stubserver/StoredJson.h"

namespace stubserver {

class MailAnswers {
public:
    using Json = stored::Json;

    // The kinds of post (StorageManager::StorageData's type).
    static constexpr std::int32_t kMessage = 1, kCountPost = 2, kRaidReport = 3, kDailyReward = 4, kKeptPurchase = 5;
    static constexpr int kNoPost = 1;
    static constexpr int kNothingToTake = 3;
    // The welcome gift of a new shelter: a message from the game with a reward package of the bundle.
    static constexpr std::int32_t kWelcomePackage = 7601;
    static constexpr const char* kWelcomeSender = "Duskhollow";
    static constexpr const char* kWelcomeMemo = "Welcome to your shelter! Here is a gift to start with.";

    struct Post {
        std::int32_t type = kMessage;
        std::int64_t sendUserSrl = 0;
        std::string sendUserName;  // empty: no sender shown
        std::string memo;
        std::optional<ShelterTables::Reward> reward;  // the attachment
        // The post's "ref" as the client reads it by kind: a number (kinds 1, 2: a count, 4: the day,
        // 5: the sale id) or the raid report (kind 3); null for none.
        Json ref;
    };

    // Puts the post in the account's mailbox, received now; its serial.
    static std::int64_t Send(SqliteDb& db, std::int64_t account, const Post& post, std::int64_t now);
    // The posts waiting in the account's mailbox.
    static std::int64_t Count(SqliteDb& db, std::int64_t account);
    static void SendWelcome(SqliteDb& db, std::int64_t account, std::int64_t now);
    // The report of a raid on the defender's shelter: a post of kind 3 from the attacker, its "ref"
    // the report as the attacker's "pvp/battleEnd" sent it ("randomSeed", "isWin" seen from the
    // defender, "striker", "strikerName", "enemy"), which the defender's client replays.
    static void SendRaidReport(SqliteDb& db, std::int64_t defender, const StoredAccount& attacker, const Json& report,
                               std::int64_t now);

    // "post/gets" {}: {"posts": the account's posts, newest first}.
    static Json Gets(SqliteDb& db, StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    // "post/reward" {"srl", "storageType"}: the post goes and its attachment is given ("rewards").
    static Json Reward(SqliteDb& db, StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    // "post/removes" {"srls"}: the listed posts of the account without an attachment go; a post
    // with one, or a serial that names none (gone already), is left alone, so a list sent again
    // after a lost answer is answered the same.
    static Json Removes(SqliteDb& db, StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
};

}  // namespace stubserver
