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
// client's keys; and the account an input leaves after its accepted requests loads, saves back to
// the same rows and builds a login answer with the client's keys (checked once, at the input's end:
// every state a longer input passes through is the end of a shorter one).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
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

// The two account paths, then every play path of the stored answers.
const std::vector<std::string>& Paths() {
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> p = {"auth/login", "auth/regist"};
        for (const auto& stored : stubserver::StoredRules::All()) p.push_back(stored.key);
        return p;
    }();
    return paths;
}

// Every stored row of every table, each value quoted with its type, in key order: one query that
// gives the whole text.
std::string Rows(SqliteDb& db) {
    static const std::string query = [] {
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
        std::string q = "SELECT ''";
        for (const auto& [table, columns, key] : kTables) {
            std::string quoted;
            std::stringstream names(columns);
            for (std::string column; std::getline(names, column, ',');)
                quoted += (quoted.empty() ? "" : "||'|'||") + ("quote(" + column + ")");
            q += std::string(" || '") + table + "' || char(10) || coalesce((SELECT group_concat(line, char(10)) FROM (SELECT " +
                 quoted + " AS line FROM " + table + " ORDER BY " + key + ")), '') || char(10)";
        }
        return q;
    }();
    SqliteDb::Statement s = db.Prepare(query);
    return s.Step() ? s.Text(0) : std::string();
}

struct Fixture {
    std::filesystem::path folder;
    std::unique_ptr<SqliteDb> db;  // in a write transaction that never commits
    ShelterTables tables;
    Json answerTemplate;
    std::string session;  // the fuzz player's, committed once
    StoredAccount fresh;  // the fuzz player as every input finds it, loaded once
};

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
        f->session = answer["ret"]["sessId"];
        // The store's file (migrated, in WAL mode) on a connection of its own, set as the store
        // sets its own, with the savepoints' journal in memory.
        f->db = std::make_unique<SqliteDb>((f->folder / AccountStore::kFileName).string());
        f->db->Exec("PRAGMA foreign_keys = ON; PRAGMA temp_store = MEMORY; BEGIN IMMEDIATE");
        std::optional<StoredAccount> fresh = StoredAccount::FindBySession(*f->db, f->session);
        if (!fresh) fuzz::Fail("the fuzz player does not load", f->session);
        f->fresh = std::move(*fresh);
        return f;
    }();
    return *fixture;
}

// A login answer of the account with the client's keys, or a finding.
void CheckLoginAnswer(const Json& answer, std::string_view path) {
    const auto fail = [&](const char* what, std::string_view key) {
        fuzz::Fail(what, std::string(path) + " " + std::string(key) + " " + stubserver::stored::Text(answer));
    };
    const auto ret = answer.find("ret");
    if (ret == answer.end() || !ret->is_object()) fail("a login answer without \"ret\"", "");
    for (const char* key : login_keys::kRet)
        if (!ret->contains(key)) fail("a login answer without a key", key);
    for (const char* key : login_keys::kUser)
        if (!(*ret)["user"].contains(key)) fail("a login answer's user without a key", key);
    for (const Json& citizen : (*ret)["characters"])
        for (const char* key : login_keys::kCitizen)
            if (!citizen.contains(key)) fail("a stored citizen without a key", key);
}

// The answer of one request, as the stored server's wiring gives it: the account of the session
// saved when the rule accepts. A refusal changes nothing: the rule leaves the loaded account as it
// was (so that saving it would write the rows it came from), and neither it nor a refused login or
// registration writes to the database.
Json Answer(Fixture& f, SqliteDb& db, std::string_view path, const Json& body, std::string& session, Known& known) {
    const auto refusalChanges = [&](const char* what) {
        fuzz::Fail(what, std::string(path) + " " + body.dump(-1, ' ', false, Json::error_handler_t::replace));
    };
    const std::int64_t writes = db.TotalChanges();
    if (path == "auth/login" || path == "auth/regist") {
        Json answer = path == "auth/login" ? AccountAnswers::Login(db, f.tables, f.answerTemplate, body, kNowMs)
                                           : AccountAnswers::Regist(db, f.tables, f.answerTemplate, body, kNowMs);
        if (stubserver::stored::Refused(answer) && db.TotalChanges() != writes) refusalChanges("a refusal writes to the database");
        if (!stubserver::stored::Refused(answer)) {
            CheckLoginAnswer(answer, path);
            session = answer["ret"]["sessId"];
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
    Json answer;
    for (const auto& stored : stubserver::StoredRules::All())
        if (stored.key == path) answer = stored.Apply(db, account, f.tables, body, kNowMs / 1000);
    if (!stubserver::stored::Refused(answer)) {
        account.Save(db);
        return answer;
    }
    if (!(account == loaded)) refusalChanges("a refusal changes the account");
    if (db.TotalChanges() != writes) refusalChanges("a refusal writes to the database");
    return answer;
}

// The account of the session, as the accepted requests left it: it loads, saves back to the same
// rows and builds a login answer with the client's keys.
void CheckAccount(Fixture& f, SqliteDb& db, const std::string& session, std::string_view last) {
    std::optional<StoredAccount> stored = StoredAccount::FindBySession(db, session);
    if (!stored) fuzz::Fail("accepted requests lose the account", std::string(last));
    const std::string rows = Rows(db);
    stored->Save(db);
    if (Rows(db) != rows) fuzz::Fail("a loaded account saves back otherwise", std::string(last) + "\n" + rows);
    CheckLoginAnswer(AccountAnswers::LoginAnswer(*stored, f.answerTemplate, kNowMs), last);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fixture& f = Setup();
    SqliteDb& db = *f.db;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    db.Exec("SAVEPOINT input");
    std::string session = f.session;
    Known known{f.session, db.TotalChanges(), &f.fresh, {}};
    std::string accepted;  // the last accepted request's path, if any
    std::size_t at = 0;
    for (std::size_t n = 0; n < kMaxRequests && at < input.size(); ++n) {
        const std::string_view path = Paths()[static_cast<std::uint8_t>(input[at]) % Paths().size()];
        const std::size_t end = std::min(input.find('\n', at + 1), input.size());
        const std::string_view text = input.substr(at + 1, end - at - 1);
        at = end + 1;
        const Json body = stubserver::stored::BodyOf(text);
        Json answer;
        try {
            answer = Answer(f, db, path, body, session, known);
        } catch (const std::exception& e) {
            fuzz::Fail("an exception out of the rule", std::string(path) + ": " + e.what() + "\n" + std::string(text));
        }
        if (!answer.is_object() || answer.contains("err") == answer.contains("ret"))
            fuzz::Fail("an answer neither refused nor accepted", std::string(path) + " " + stubserver::stored::Text(answer));
        if (!stubserver::stored::Refused(answer)) accepted = path;
    }
    if (!accepted.empty()) CheckAccount(f, db, session, accepted);
    db.Exec("ROLLBACK TO input");
    db.Exec("RELEASE input");
    return 0;
}
