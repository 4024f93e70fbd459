#pragma once
// The account answers of the stored accounts: "auth/login", "auth/regist", the nation code and the
// mission progress report, and the login answer built from the store. An account is named by its
// channel (type and id); a login or registration gives it a new session id, by which its play
// requests are found.
//
// A login brings the secret of its channel ("loginToken" in the body, beside the keys the client
// sends any server): the registration gives it (the answer's "user"."loginToken") and the client
// keeps it with its login id. A login without it, or with another, is refused as one of a channel
// without an account (type 1), so a refusal tells nothing of which channels have one. An account
// made before the stand-in kept secrets takes the first login and answers it with a new secret.
//
// The template is the answer folder's "auth/regist" answer: its "ret" gives the blocks the store
// does not keep, the user block's keys the store does not keep, and a new account's gold, ruby,
// fuel and tutorial state.
#include <cstdint>
#include <string>
#include <string_view>

#include "stubserver/ShelterTables.h"
#include "stubserver/SqliteDb.h"
#include "stubserver/StoredAccount.h"
#include "stubserver/StoredJson.h"

namespace stubserver {

class AccountAnswers {
public:
    static constexpr int kNoAccount = 1;  // "login": no channel id, no account under it, or not its secret
    // "regist": the name is no text, empty, longer than kMaxNameBytes or holds a character no name
    // shows (NameShows)
    static constexpr int kBadName = 1;
    static constexpr int kTaken = 2;       // "regist": the channel has an account already
    static constexpr int kBadChannel = 3;  // "regist": no channel of a guest (0) or a game service (1, 2)
    static constexpr const char* kSecretKey = "loginToken";
    static constexpr int kNoSession = 95;  // a play request whose session id names no account
    static constexpr std::size_t kMaxNameBytes = 64;

    using Json = stored::Json;

    // The timed shop offers not seen yet are first seen at the login (and at the registration); the
    // login answer also brings the daily reward (DailyRewardAnswers) and the guide step
    // (LobbyRewardAnswers).
    static Json Login(SqliteDb& db, const ShelterTables& tables, const Json& answerTemplate, const Json& body,
                      std::int64_t nowMs);
    // A guest (type 0) that sends no id gets a new one, "guest-" and 32 random hex digits.
    static Json Regist(SqliteDb& db, const ShelterTables& tables, const Json& answerTemplate, const Json& body,
                       std::int64_t nowMs);
    static Json CountryCode(StoredAccount& account, const Json& body);
    // {"cntPerId": {"<mission id>": progress}}: the progress of the account's missions named.
    static Json MissionProgress(StoredAccount& account, const Json& body);

    static Json LoginAnswer(const StoredAccount& account, const Json& answerTemplate, std::int64_t nowMs);
    // A citizen at home of the bundle's first looks, job and abilities, at full HP and RP.
    static Json NewCitizen(const ShelterTables& tables, std::int32_t srl, std::int64_t nowSeconds);
    // The bundle's default floors at level 1, its default maps and missions, and one citizen.
    static StoredAccount NewAccount(const ShelterTables& tables, const Json& answerTemplate, std::int64_t nowSeconds);
    // 32 hex digits from the system's random source.
    static std::string RandomToken();
    // Whether a name holds only what a name shows: valid UTF-8 without control characters (C0,
    // DEL, C1) or bidirectional embeddings, overrides and isolates, the characters the client drops
    // when it shows a name.
    static bool NameShows(std::string_view name);
};

}  // namespace stubserver
