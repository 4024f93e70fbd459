#pragma once
// The lobby's account links of a stored account ("play/user/..." and the promotion): the account's
// own login by id and password, the game-service channels and the promotion code. The password
// travels only in the request; the store keeps a random salt and the salted hash
// (PBKDF2-HMAC-SHA256 of OpenSSL, kHashRounds rounds), and nothing here logs either.
//
// Refusal types: kBadValue (a body value missing, of another type or out of range), kTaken (an id
// or a channel another account holds; a promotion code taken already), kNoMatch (no account of that
// id, or the password does not match: the two are not told apart), kWait (LocalPlay: too many
// wrong guesses of the id or from the address; GuessThrottle). "user/getNameByChannel" answers
// kNoChannelAccount when no account holds the channel (the client then offers the binding) and
// kBadChannel for a channel that is not [1 or 2, an id].
//
// "user/changeAccount" to another account, which its password proves, swaps the two accounts'
// channels with their login secrets: the caller's channel then names the other account, and no
// account is lost. A channel another account holds is never taken by "user/updateChannel".
#include <cstddef>
#include <string>
#include <string_view>

#include "stubserver/ShelterTables.h"
#include "stubserver/SqliteDb.h"
#include "stubserver/StoredAccount.h"
#include "stubserver/StoredJson.h"

namespace stubserver {

class LinkAnswers {
public:
    static constexpr int kBadValue = 1;
    static constexpr int kTaken = 2;
    static constexpr int kNoMatch = 3;
    static constexpr int kWait = 4;
    static constexpr int kNoChannelAccount = 1, kBadChannel = 2;
    static constexpr std::size_t kMaxIdBytes = 64, kMaxPwBytes = 64, kMaxChannelBytes = 128, kMaxCodeBytes = 32;
    static constexpr int kHashRounds = 20000;
    // The promotion codes the stand-in knows.
    static constexpr std::array<std::string_view, 2> kPromoCodes{"DUSK-2026", "TOVIK-7"};

    using Json = stored::Json;

    // "user/setIdPw" {"id", "pw"}: the account's id (printable, no blanks) and password.
    static Json SetIdPw(SqliteDb& db, StoredAccount& account, const Json& body);
    // "user/findAccount" {"id", "pw"}: {"nickName": the name of the account found}.
    static Json FindAccount(SqliteDb& db, StoredAccount& account, const Json& body);
    // "user/changeAccount" {"id", "pw"}: the caller's channel goes to the account found.
    static Json ChangeAccount(SqliteDb& db, StoredAccount& account, const Json& body);
    // "user/getNameByChannel" {"channel": [type, id]}: {"userName"} of the account holding it.
    static Json NameByChannel(SqliteDb& db, StoredAccount& account, const Json& body);
    // "user/updateChannel" {"channel": [1 or 2, id]}: the account takes the channel, when no other
    // account holds it.
    static Json UpdateChannel(SqliteDb& db, StoredAccount& account, const Json& body);
    // "event/promoDhOpenWithTovik" {"userCode"}: one of kPromoCodes, once per account.
    static Json Promo(StoredAccount& account, const ShelterTables&, const Json& body, std::int64_t now);

    // The salted hash of the password, as hex digits.
    static std::string HashOf(std::string_view pw, std::string_view saltHex);
    // 16 random bytes as hex digits.
    static std::string NewSalt();
};

}  // namespace stubserver
