/*
 * Links a stored account to a login id with password, to a game-service channel and to a promotion
 * code. The body readers at the top turn each malformed value into nullopt, which the methods
 * answer with a refusal before changing anything. Setting a login, taking a channel and taking a
 * code change only the StoredAccount passed in, and its saving is left to the caller. Changing
 * accounts also writes to the database at once, since two rows are involved. SetIdPw and Matching
 * share HashOf, so a password is stored and checked by the same derivation.
 */
#include "stubserver/LinkAnswers.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace stubserver {
namespace {

using Json = stored::Json;
using stored::Answer;
using stored::Refusal;

// The limit counts bytes, not characters, and an empty text is treated like a missing one.
std::optional<std::string> TextOf(const Json& body, std::string_view key, std::size_t maxBytes) {
    const auto it = body.find(key);
    if (it == body.end() || !it->is_string()) return std::nullopt;
    std::string text = it->get<std::string>();
    if (text.empty() || text.size() > maxBytes) return std::nullopt;
    return text;
}

bool Printable(std::string_view text) {
    // Bytes from 0x80 up fail whether char is signed (negative, so not above the blank) or
    // unsigned (not below 0x7f), so only ASCII ids pass.
    return std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

std::string Hex(const unsigned char* bytes, std::size_t size) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (std::size_t i = 0; i < size; ++i) {
        // High half first, two digits a byte: 0xaf gives "af".
        hex += kDigits[bytes[i] >> 4];
        hex += kDigits[bytes[i] & 15];
    }
    return hex;
}

// The account of the id whose password matches, or none.
std::optional<StoredAccount> Matching(SqliteDb& db, const std::string& id, const std::string& pw) {
    std::optional<StoredAccount> found = StoredAccount::FindByLoginId(db, id);
    // An empty salt means that no password has been set, so nothing can match.
    if (!found || found->pwSalt.empty()) return std::nullopt;
    const std::string hash = LinkAnswers::HashOf(pw, found->pwSalt);
    // The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both.
    // Its time does not depend on where the first difference is.
    if (hash.size() != found->pwHash.size() || CRYPTO_memcmp(hash.data(), found->pwHash.data(), hash.size()) != 0)
        return std::nullopt;
    return found;
}

struct IdPw {
    std::string id, pw;
};

std::optional<IdPw> IdPwOf(const Json& body) {
    auto id = TextOf(body, "id", LinkAnswers::kMaxIdBytes);
    auto pw = TextOf(body, "pw", LinkAnswers::kMaxPwBytes);
    // Only the id has to be printable; a password may hold blanks and other bytes.
    if (!id || !pw || !Printable(*id)) return std::nullopt;
    return IdPw{std::move(*id), std::move(*pw)};
}

// [type, id] of a game service (1, 2).
std::optional<std::pair<std::int32_t, std::string>> ChannelOf(const Json& body) {
    const auto it = body.find("channel");
    if (it == body.end() || !it->is_array() || it->size() != 2 || !(*it)[1].is_string()) return std::nullopt;
    const std::optional<std::int32_t> type = stored::ToInt32((*it)[0]);
    const std::string id = (*it)[1].get<std::string>();
    // The range also keeps out the type -1 that SwapChannels uses as a placeholder.
    if (!type || *type < 1 || *type > 2 || id.empty() || id.size() > LinkAnswers::kMaxChannelBytes) return std::nullopt;
    return std::make_pair(*type, id);
}

// The two accounts' channels swapped, each with its login secret, so each device's login names
// the other account. The caller's row lets go of its channel first (a channel type no registration
// takes), so that no two rows hold one channel; the caller is saved by whoever saves it afterwards.
void SwapChannels(SqliteDb& db, StoredAccount& caller, StoredAccount& other) {
    std::swap(caller.channelType, other.channelType);
    std::swap(caller.channelId, other.channelId);
    std::swap(caller.loginSecret, other.loginSecret);
    // Example: caller 7 holds [1, "a"] and the other, 9, holds [2, "b"]. Row 7 becomes [-1,
    // "moving-7"], then row 9 is saved with [1, "a"]. The caller's object already holds [2, "b"],
    // but its row keeps the placeholder until it is saved. The serial in the placeholder keeps two
    // moving accounts apart.
    db.Prepare("UPDATE accounts SET channel_type = -1, channel_id = 'moving-' || srl WHERE srl = ?1").Bind(1, caller.srl).Step();
    other.Save(db);
}

}  // namespace

std::string LinkAnswers::NewSalt() {
    unsigned char salt[16];
    // Without random bytes it throws, so no account gets a predictable salt.
    if (RAND_bytes(salt, sizeof salt) != 1) throw std::runtime_error("no random bytes for a salt");
    return Hex(salt, sizeof salt);
}

std::string LinkAnswers::HashOf(std::string_view pw, std::string_view saltHex) {
    unsigned char hash[32];
    // The salt goes in as its hex text, not as the 16 bytes behind it. Changing that, the round
    // count or the digest would make every stored hash stop matching.
    if (PKCS5_PBKDF2_HMAC(pw.data(), static_cast<int>(pw.size()), reinterpret_cast<const unsigned char*>(saltHex.data()),
                          static_cast<int>(saltHex.size()), kHashRounds, EVP_sha256(), sizeof hash, hash) != 1)
        throw std::runtime_error("the password hash failed");
    return Hex(hash, sizeof hash);
}

Json LinkAnswers::SetIdPw(SqliteDb& db, StoredAccount& account, const Json& body) {
    const std::optional<IdPw> login = IdPwOf(body);
    if (!login) return Refusal(kBadValue);
    const std::optional<StoredAccount> holder = StoredAccount::FindByLoginId(db, login->id);
    // The account's own id is let through, so a password can be changed under the same id. Each
    // call draws a new salt.
    if (holder && holder->srl != account.srl) return Refusal(kTaken);
    account.loginId = login->id;
    account.pwSalt = NewSalt();
    account.pwHash = HashOf(login->pw, account.pwSalt);
    return Answer(Json::object());
}

Json LinkAnswers::FindAccount(SqliteDb& db, StoredAccount&, const Json& body) {
    const std::optional<IdPw> login = IdPwOf(body);
    if (!login) return Refusal(kBadValue);
    const std::optional<StoredAccount> found = Matching(db, login->id, login->pw);
    if (!found) return Refusal(kNoMatch);
    return Answer({{"nickName", found->name}});
}

Json LinkAnswers::ChangeAccount(SqliteDb& db, StoredAccount& account, const Json& body) {
    const std::optional<IdPw> login = IdPwOf(body);
    if (!login) return Refusal(kBadValue);
    std::optional<StoredAccount> found = Matching(db, login->id, login->pw);
    if (!found) return Refusal(kNoMatch);
    // Signing in to the account already in use succeeds with nothing to swap.
    if (found->srl != account.srl) SwapChannels(db, account, *found);
    return Answer(Json::object());
}

Json LinkAnswers::NameByChannel(SqliteDb& db, StoredAccount&, const Json& body) {
    const auto channel = ChannelOf(body);
    // The two refusals here reuse the numbers 1 and 2 of kBadValue and kTaken, so a type has
    // meaning only together with its request. A malformed channel is 2 here but 1 in
    // UpdateChannel.
    if (!channel) return Refusal(kBadChannel);
    const std::optional<StoredAccount> holder = StoredAccount::FindByChannel(db, channel->first, channel->second);
    if (!holder) return Refusal(kNoChannelAccount);
    return Answer({{"userName", holder->name}});
}

Json LinkAnswers::UpdateChannel(SqliteDb& db, StoredAccount& account, const Json& body) {
    const auto channel = ChannelOf(body);
    if (!channel) return Refusal(kBadValue);
    const std::optional<StoredAccount> holder = StoredAccount::FindByChannel(db, channel->first, channel->second);
    // Taking the channel it already holds succeeds. The login secret stays as it is, unlike in
    // SwapChannels.
    if (holder && holder->srl != account.srl) return Refusal(kTaken);
    account.channelType = channel->first;
    account.channelId = channel->second;
    return Answer(Json::object());
}

Json LinkAnswers::Promo(StoredAccount& account, const ShelterTables&, const Json& body, std::int64_t) {
    const std::optional<std::string> code = TextOf(body, "userCode", kMaxCodeBytes);
    const auto codeChar = [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-'; };
    if (!code || !std::all_of(code->begin(), code->end(), codeChar)) return Refusal(kBadValue);
    // The code must match exactly, upper and lower case included. This comes before the check for
    // a code already taken, so an unknown code gets kBadValue even then.
    if (std::find(kPromoCodes.begin(), kPromoCodes.end(), *code) == kPromoCodes.end()) return Refusal(kBadValue);
    // One code in all per account: having taken one of the list also bars the others.
    if (account.promoCode) return Refusal(kTaken);
    account.promoCode = *code;
    return Answer(Json::object());
}

}  // namespace stubserver
