// The stand-in server's stored accounts under a short sequence of requests: each a byte picking the
// path among the stored answers' paths, then the body text up to a line feed. The requests of one
// input run on one registered account inside a savepoint that is rolled back afterwards, so every
// input starts from the same fresh account (one connection kept open in one write transaction for
// the whole run, reset by rolling back to the savepoint: no transaction begins or ends). An
// account is loaded again only after a write: the fresh one once for the run, then after each
// accepted request (a refusal writes nothing, so a load after it gives what was loaded before). No
// crash and no exception out of a rule; a refusal ("err") changes nothing: the rule leaves the
// loaded account as it was (so saving it would write the rows it came from), and neither it nor a
// refused login or registration writes to the database; a login or registration answers with the
// client's keys; and the account an input leaves after its accepted requests loads as the last of
// them saved it, saves back to the same rows and builds a login answer with the client's keys
// (checked once, at the input's end: every state a longer input passes through is the end of a
// shorter one; the rows' part once for each store it meets, by a hash of its rows).
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_set>
#include <unistd.h>
#include <vector>

#include "FuzzCheck.h"
#include "stubserver/AccountAnswers.h"
#include "stubserver/AccountStore.h"
#include "stubserver/StoredRules.h"
#include "stubserver/ShelterTables.h"
#include "stubserver/StoredAccount.h"
#include "stubserver/StoredJson.h"
#include "tools/LoginAnswerKeys.h"

namespace {

using stubserver::AccountAnswers;
using stubserver::AccountStore;
using stubserver::ShelterTables;
using stubserver::SqliteDb;
using stubserver::StoredAccount;
using stubserver::stored::Json;

constexpr std::int64_t kNowMs = 1'800'000'000'000;
constexpr const char* kPlayer = R"({"platformType":1,"channel":[1,"fuzz-player"],"clientVer":"84","name":"Fuzz"})";
constexpr std::size_t kMaxRequests = 8;

// Every stored row of every table the account's save writes (and the mail), in key order, each
// value with its type and, for a text, its length: one text of the whole store, written into `out`
// (kept between inputs, so that it allocates nothing once it is large enough).
void Rows(SqliteDb& db, std::string& out) {
    // Each table with its columns and its key, whose index gives the order without a sort.
    static constexpr const char* kTables[][3] = {
        {"accounts", "srl, channel_type, channel_id, session, name, gold, ruby, fuel, product_cnt, last_product_ts, "
                     "shelter_upgrade_cnt, tutorial_proc_type, country_code, inventory_level, login_id, pw_salt, pw_hash, "
                     "promo_code, monster_defence_stage, last_free_mission_change_ts, skip_ad_count, last_lobby_random_ad_ts, "
                     "lobby_ad_box, occupation_started, login_secret", "srl"},
        {"floors", "account, floor_id, level", "account, floor_id"},
        {"citizens", "account, srl, data", "account, srl"},
        {"items", "account, serial, character_srl, cnt", "account, serial, character_srl"},
        {"maps", "account, map_id, is_clear, star, challenge_time", "account, map_id"},
        {"missions", "account, mission_id, cnt", "account, mission_id"},
        {"cures", "account, job_id, cnt", "account, job_id"},
        {"prepare_buffs", "account, buff_id, cnt", "account, buff_id"},
        {"occupations", "account, area_id", "account, area_id"},
        {"market_sales", "account, sale_id, cnt, reg_ts, first_view_ts", "account, sale_id"},
        {"store_receipts", "account, digest", "account, digest"},
        {"recipes", "account, recipe_id", "account, recipe_id"},
        {"mail", "id, account, reward_type, ref_id, ref, reg_ts, post_type, send_user_srl, send_user_name, memo, post_ref", "id"}};
    struct Query {
        std::string table, sql;
        int columns;
    };
    static const std::vector<Query> queries = [] {
        std::vector<Query> q;
        for (const auto& [table, columns, key] : kTables) {
            const std::string_view list(columns);
            q.push_back({table, std::string("SELECT ") + columns + " FROM " + table + " ORDER BY " + key,
                         1 + static_cast<int>(std::count(list.begin(), list.end(), ','))});
        }
        return q;
    }();
    using Type = SqliteDb::Statement::Type;
    out.clear();
    char number[32];
    for (const Query& query : queries) {
        out += query.table;
        out += '\n';
        SqliteDb::Statement s = db.Prepare(query.sql);
        while (s.Step()) {
            for (int c = 0; c < query.columns; ++c) {
                const Type type = s.TypeOf(c);
                if (type == Type::Null) {
                    out += "n|";
                    continue;
                }
                const std::string_view bytes = type == Type::Integer ? std::string_view() : s.Bytes(c);
                const int length = type == Type::Integer ? std::snprintf(number, sizeof number, "i%lld|", static_cast<long long>(s.Int(c)))
                                                         : std::snprintf(number, sizeof number, "%c%zu:", "irtb"[static_cast<int>(type)], bytes.size());
                out.append(number, static_cast<std::size_t>(length));
                out += bytes;
            }
            out += '\n';
        }
    }
}

// The account of a session as the database holds it, while the connection has written nothing since
// it was loaded: every input starts on the fresh account (the savepoint rolled back restores its
// rows), and a refusal writes nothing (checked), so the load that would follow gives the same
// account. An accepted request saves, which writes, and the next request loads again.
struct Known {
    std::string session;
    std::int64_t changes = -1;
    const StoredAccount* account = nullptr;  // the fixture's fresh account or `loaded`
    StoredAccount loaded;

    const StoredAccount* Find(SqliteDb& db, const std::string& of) const {
        return of == session && db.TotalChanges() == changes ? account : nullptr;
    }
};

// A set of hashes in one block, open addressing: an insert allocates nothing but when it doubles
// the block (freeing the old one), so that an input that adds to it keeps as many allocations as it
// frees (libFuzzer looks for a leak after an input that does not).
class HashSet {
public:
    bool Holds(std::uint64_t hash) const { return m_slots[Slot(hash)] == Key(hash); }
    void Insert(std::uint64_t hash) {
        if (2 * (m_used + 1) > m_slots.size()) {
            std::vector<std::uint64_t> old(m_slots.size() * 2);
            old.swap(m_slots);
            m_used = 0;
            for (const std::uint64_t key : old)
                if (key != 0) Insert(key);
        }
        std::uint64_t& slot = m_slots[Slot(hash)];
        if (slot == 0) ++m_used;
        slot = Key(hash);
    }

private:
    static std::uint64_t Key(std::uint64_t hash) { return hash == 0 ? 1 : hash; }
    // The slot that holds the hash, or the empty one where it goes.
    std::size_t Slot(std::uint64_t hash) const {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t at = static_cast<std::size_t>(Key(hash)) & mask;
        while (m_slots[at] != 0 && m_slots[at] != Key(hash)) at = (at + 1) & mask;
        return at;
    }
    std::vector<std::uint64_t> m_slots = std::vector<std::uint64_t>(1 << 16);
    std::size_t m_used = 0;
};

// The rules by the index the input's byte picks (after the two account paths), each path once.
struct Rule {
    std::string_view path;
    const stubserver::StoredRules::Path* stored = nullptr;  // null for login and registration
};

struct Fixture {
    std::filesystem::path folder;
    std::unique_ptr<SqliteDb> db;  // in a write transaction that never commits
    ShelterTables tables;
    Json answerTemplate;
    std::string playerSession;  // the fuzz player's, committed once
    StoredAccount fresh;  // the fuzz player as every input finds it, loaded once
    std::vector<Rule> rules;
    // The stores the end-of-input check passed on, by a hash of the session and the rows: the check
    // reads nothing else, so on the same rows it passes again.
    HashSet checked;
    // Kept between inputs, so that an input allocates none of them anew.
    std::string rows, rowsAfter, session;
};

Fixture& Setup() {
    static Fixture* fixture = [] {
        auto* f = new Fixture;
        const std::filesystem::path base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / "fuzz_account_store.XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) fuzz::Fail("no temporary folder", pattern);
        f->folder = pattern;
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(fixture->folder, ignored);
        });
        auto store = AccountStore::Open(f->folder);
        if (!store) fuzz::Fail("the store does not open", store.Error());
        auto tables = ShelterTables::Load(DH_SAMPLE_BUNDLE);
        if (!tables) fuzz::Fail("the sample bundle does not load", tables.Error());
        f->tables = std::move(tables).Value();
        std::ifstream in(DH_ANSWERS_DIR "/auth/regist.json", std::ios::binary);
        f->answerTemplate = stubserver::stored::BodyOf(std::string(std::istreambuf_iterator<char>(in), {}));
        const Json answer = store.Value()->Write([&](SqliteDb& db) {
            return AccountAnswers::Regist(db, f->tables, f->answerTemplate, Json::parse(kPlayer), kNowMs);
        });
        if (!answer.contains("ret")) fuzz::Fail("the fuzz player does not register", stubserver::stored::Text(answer));
        f->playerSession = answer["ret"]["sessId"];
        // The store's file (migrated, in WAL mode) on a connection of its own, set as the store
        // sets its own, with the savepoints' journal in memory.
        f->db = std::make_unique<SqliteDb>((f->folder / AccountStore::kFileName).string());
        f->db->Exec("PRAGMA foreign_keys = ON; PRAGMA temp_store = MEMORY; BEGIN IMMEDIATE");
        std::optional<StoredAccount> fresh = StoredAccount::FindBySession(*f->db, f->playerSession);
        if (!fresh) fuzz::Fail("the fuzz player does not load", f->playerSession);
        f->fresh = std::move(*fresh);
        f->rules = {{"auth/login"}, {"auth/regist"}};
        for (const auto& stored : stubserver::StoredRules::All()) {
            for (const Rule& rule : f->rules)
                if (rule.path == stored.key) fuzz::Fail("two rules of one path", stored.key);
            f->rules.push_back({stored.key, &stored});
        }
        return f;
    }();
    return *fixture;
}

// Whether the object holds every key of the list: one look-up of each of its keys.
template <const auto& Keys>
bool HoldsAll(const Json& object) {
    static const std::unordered_set<std::string_view> wanted(Keys.begin(), Keys.end());
    if (!object.is_object()) return false;
    std::size_t found = 0;
    for (auto it = object.begin(); it != object.end(); ++it) found += wanted.count(it.key());
    return found == wanted.size();
}

// A login answer of the account with the client's keys, or a finding.
void CheckLoginAnswer(const Json& answer, std::string_view path) {
    const auto fail = [&](const char* what, std::string_view key) {
        fuzz::Fail(what, std::string(path) + " " + std::string(key) + " " + stubserver::stored::Text(answer));
    };
    const auto ret = answer.find("ret");
    if (ret == answer.end() || !ret->is_object()) fail("a login answer without \"ret\"", "");
    const auto missing = [&](const Json& object, bool holdsAll, const auto& keys, const char* what) {
        if (holdsAll) return;
        for (const char* key : keys)
            if (!object.contains(key)) fail(what, key);
    };
    missing(*ret, HoldsAll<login_keys::kRet>(*ret), login_keys::kRet, "a login answer without a key");
    const Json& user = (*ret)["user"];
    missing(user, HoldsAll<login_keys::kUser>(user), login_keys::kUser, "a login answer's user without a key");
    for (const Json& citizen : (*ret)["characters"])
        missing(citizen, HoldsAll<login_keys::kCitizen>(citizen), login_keys::kCitizen, "a stored citizen without a key");
}

// The answer of one request, as the stored server's wiring gives it: the account of the session
// saved when the rule accepts. A refusal changes nothing: the rule leaves the loaded account as it
// was (so that saving it would write the rows it came from), and neither it nor a refused login or
// registration writes to the database.
Json Answer(Fixture& f, SqliteDb& db, const Rule& rule, const Json& body, std::string& session, Known& known,
            std::optional<StoredAccount>& saved) {
    const auto refusalChanges = [&](const char* what) {
        fuzz::Fail(what, std::string(rule.path) + " " + body.dump(-1, ' ', false, Json::error_handler_t::replace));
    };
    const std::int64_t writes = db.TotalChanges();
    if (!rule.stored) {
        Json answer = rule.path == "auth/login" ? AccountAnswers::Login(db, f.tables, f.answerTemplate, body, kNowMs)
                                                : AccountAnswers::Regist(db, f.tables, f.answerTemplate, body, kNowMs);
        if (stubserver::stored::Refused(answer) && db.TotalChanges() != writes) refusalChanges("a refusal writes to the database");
        if (!stubserver::stored::Refused(answer)) {
            CheckLoginAnswer(answer, rule.path);
            session = answer["ret"]["sessId"];
            saved.reset();
        }
        return answer;
    }
    const StoredAccount* found = known.Find(db, session);
    if (!found) {
        std::optional<StoredAccount> stored = StoredAccount::FindBySession(db, session);
        if (!stored) fuzz::Fail("the session names no account", session);
        known.session = session;
        known.changes = writes;
        known.loaded = std::move(*stored);
        found = known.account = &known.loaded;
    }
    const StoredAccount& loaded = *found;
    StoredAccount account = loaded;
    Json answer = rule.stored->Apply(db, account, f.tables, body, kNowMs / 1000);
    if (!stubserver::stored::Refused(answer)) {
        account.Save(db);
        saved = std::move(account);
        return answer;
    }
    if (!(account == loaded)) refusalChanges("a refusal changes the account");
    if (db.TotalChanges() != writes) refusalChanges("a refusal writes to the database");
    return answer;
}

// What a save keeps of an account: no prepare buff it holds none of, no password without a login
// id, and the mail count of the mail table (which the account only reads).
void AsSaved(StoredAccount& account, std::int64_t mailCount) {
    std::erase_if(account.prepareBuffs, [](const auto& buff) { return buff.second <= 0; });
    if (!account.loginId) {
        account.pwSalt.clear();
        account.pwHash.clear();
    }
    account.mailCount = mailCount;
}

// The account of the session, as the accepted requests left it: it loads as the last of them saved
// it (when that was a play path's), saves back to the same rows and builds a login answer with the
// client's keys. But for the first, the check reads the store's rows and the session alone, so
// rows it passed on before pass again and are not checked twice.
void CheckAccount(Fixture& f, SqliteDb& db, const std::string& session, std::string_view last,
                  std::optional<StoredAccount>& saved) {
    Rows(db, f.rows);
    const std::uint64_t seen = std::hash<std::string_view>{}(f.rows) * 31 + std::hash<std::string_view>{}(session);
    const bool passed = f.checked.Holds(seen);
    if (passed && !saved) return;
    std::optional<StoredAccount> stored = StoredAccount::FindBySession(db, session);
    if (!stored) fuzz::Fail("accepted requests lose the account", std::string(last));
    if (saved) {
        AsSaved(*saved, stored->mailCount);
        if (!(*saved == *stored)) fuzz::Fail("an account loads otherwise than it was saved", std::string(last) + "\n" + f.rows);
    }
    if (passed) return;
    stored->Save(db);
    Rows(db, f.rowsAfter);
    if (f.rowsAfter != f.rows) fuzz::Fail("a loaded account saves back otherwise", std::string(last) + "\n" + f.rows);
    CheckLoginAnswer(AccountAnswers::LoginAnswer(*stored, f.answerTemplate, kNowMs), last);
    f.checked.Insert(seen);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fixture& f = Setup();
    SqliteDb& db = *f.db;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    db.Prepare("SAVEPOINT input").Step();
    std::string& session = f.session;
    session = f.playerSession;
    Known known{f.playerSession, db.TotalChanges(), &f.fresh, {}};
    std::optional<StoredAccount> saved;  // the account the last accepted request saved, when a play path's
    std::string_view accepted;  // the last accepted request's path, if any
    std::size_t at = 0;
    for (std::size_t n = 0; n < kMaxRequests && at < input.size(); ++n) {
        const Rule& rule = f.rules[static_cast<std::uint8_t>(input[at]) % f.rules.size()];
        const std::size_t end = std::min(input.find('\n', at + 1), input.size());
        const std::string_view text = input.substr(at + 1, end - at - 1);
        at = end + 1;
        const Json body = stubserver::stored::BodyOf(text);
        Json answer;
        try {
            answer = Answer(f, db, rule, body, session, known, saved);
        } catch (const std::exception& e) {
            fuzz::Fail("an exception out of the rule", std::string(rule.path) + ": " + e.what() + "\n" + std::string(text));
        }
        if (!answer.is_object() || answer.contains("err") == answer.contains("ret"))
            fuzz::Fail("an answer neither refused nor accepted", std::string(rule.path) + " " + stubserver::stored::Text(answer));
        if (!stubserver::stored::Refused(answer)) accepted = rule.path;
    }
    if (!accepted.empty()) CheckAccount(f, db, session, accepted, saved);
    db.Prepare("ROLLBACK TO input").Step();
    db.Prepare("RELEASE input").Step();
    return 0;
}
