// The stand-in server's stored accounts under a short sequence of requests: each a byte picking the
// path among the stored answers' paths, then the body text up to a line feed. The requests of one
// input run on one registered account in one transaction that is rolled back afterwards, so every
// input starts from the same fresh account. No crash and no exception out of a rule; a refusal
// ("err") leaves every stored row as it was, even when the refused account is saved; an accepted
// request leaves an account that loads, saves back to the same rows and builds a login answer with
// the client's keys.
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

// Every stored row of every table, each value quoted with its type, in key order.
std::string Rows(SqliteDb& db) {
    static constexpr const char* kTables[][2] = {
        {"accounts", "srl, channel_type, channel_id, session, name, gold, ruby, fuel, product_cnt, last_product_ts, "
                     "shelter_upgrade_cnt, tutorial_proc_type, country_code, inventory_level, login_id, pw_salt, pw_hash, "
                     "promo_code, monster_defence_stage, skip_ad_count, last_lobby_random_ad_ts, lobby_ad_box"},
        {"floors", "account, floor_id, level"},
        {"citizens", "account, srl, data"},
        {"items", "account, serial, character_srl, cnt"},
        {"maps", "account, map_id, is_clear, star, challenge_time"},
        {"missions", "account, mission_id, cnt"},
        {"cures", "account, job_id, cnt"},
        {"prepare_buffs", "account, buff_id, cnt"},
        {"mail", "id, account, reward_type, ref_id, ref, reg_ts, post_type, send_user_srl, send_user_name, memo, post_ref"}};
    std::string rows;
    for (const auto& [table, columns] : kTables) {
        std::string select, quoted;
        std::stringstream names(columns);
        for (std::string column; std::getline(names, column, ',');) quoted += (quoted.empty() ? "" : "||'|'||") + ("quote(" + column + ")");
        SqliteDb::Statement s = db.Prepare("SELECT " + quoted + " FROM " + table + " ORDER BY 1");
        rows += table;
        rows += '\n';
        while (s.Step()) rows += s.Text(0) + '\n';
    }
    return rows;
}

struct Fixture {
    std::filesystem::path folder;
    std::unique_ptr<AccountStore> store;
    ShelterTables tables;
    Json answerTemplate;
    std::string session;  // the fuzz player's, committed once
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
        f->store = std::move(store).Value();
        auto tables = ShelterTables::Load(DH_SAMPLE_BUNDLE);
        if (!tables) fuzz::Fail("the sample bundle does not load", tables.Error());
        f->tables = std::move(tables).Value();
        std::ifstream in(DH_ANSWERS_DIR "/auth/regist.json", std::ios::binary);
        f->answerTemplate = stubserver::stored::BodyOf(std::string(std::istreambuf_iterator<char>(in), {}));
        const Json answer = f->store->Write([&](SqliteDb& db) {
            return AccountAnswers::Regist(db, f->tables, f->answerTemplate, Json::parse(kPlayer), kNowMs);
        });
        if (!answer.contains("ret")) fuzz::Fail("the fuzz player does not register", stubserver::stored::Text(answer));
        f->session = answer["ret"]["sessId"];
        return f;
    }();
    return *fixture;
}

// A login answer of the account with the client's keys, or a finding.
void CheckLoginAnswer(const Json& answer, std::string_view path) {
    const std::string text = stubserver::stored::Text(answer);
    const auto ret = answer.find("ret");
    if (ret == answer.end() || !ret->is_object()) fuzz::Fail("a login answer without \"ret\"", std::string(path) + " " + text);
    for (const char* key : login_keys::kRet)
        if (!ret->contains(key)) fuzz::Fail("a login answer without a key", std::string(path) + " " + key + " " + text);
    for (const char* key : login_keys::kUser)
        if (!(*ret)["user"].contains(key)) fuzz::Fail("a login answer's user without a key", std::string(path) + " " + key);
    for (const Json& citizen : (*ret)["characters"])
        for (const char* key : login_keys::kCitizen)
            if (!citizen.contains(key)) fuzz::Fail("a stored citizen without a key", std::string(path) + " " + key + " " + citizen.dump());
    if (!Json::accept(text)) fuzz::Fail("a login answer's text does not read back", text);
}

// The answer of one request, as the stored server's wiring gives it, with a refused account saved
// all the same (a refusal must leave it as it was).
Json Answer(Fixture& f, SqliteDb& db, std::string_view path, const Json& body, std::string& session) {
    if (path == "auth/login" || path == "auth/regist") {
        Json answer = path == "auth/login" ? AccountAnswers::Login(db, f.tables, f.answerTemplate, body, kNowMs)
                                           : AccountAnswers::Regist(db, f.tables, f.answerTemplate, body, kNowMs);
        if (!stubserver::stored::Refused(answer)) {
            CheckLoginAnswer(answer, path);
            session = answer["ret"]["sessId"];
        }
        return answer;
    }
    std::optional<StoredAccount> account = StoredAccount::FindBySession(db, session);
    if (!account) fuzz::Fail("the session names no account", session);
    const std::int64_t now = kNowMs / 1000;
    Json answer;
    for (const auto& stored : stubserver::StoredRules::All())
        if (stored.key == path) answer = stored.Apply(db, *account, f.tables, body, now);
    account->Save(db);
    if (stubserver::stored::Refused(answer)) return answer;
    const std::optional<StoredAccount> stored = StoredAccount::FindBySession(db, session);
    if (!stored) fuzz::Fail("an accepted request loses the account", std::string(path));
    const std::string rows = Rows(db);
    StoredAccount again = *stored;
    again.Save(db);
    if (Rows(db) != rows) fuzz::Fail("a loaded account saves back otherwise", std::string(path) + "\n" + rows);
    CheckLoginAnswer(AccountAnswers::LoginAnswer(*stored, f.answerTemplate, kNowMs), path);
    return answer;
}

struct Rollback {};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fixture& f = Setup();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    try {
        f.store->Write([&](SqliteDb& db) -> int {
            std::string session = f.session;
            std::size_t at = 0;
            for (std::size_t n = 0; n < kMaxRequests && at < input.size(); ++n) {
                const std::string_view path = Paths()[static_cast<std::uint8_t>(input[at]) % Paths().size()];
                const std::size_t end = std::min(input.find('\n', at + 1), input.size());
                const std::string_view text = input.substr(at + 1, end - at - 1);
                at = end + 1;
                const Json body = stubserver::stored::BodyOf(text);
                const std::string before = Rows(db);
                Json answer;
                try {
                    answer = Answer(f, db, path, body, session);
                } catch (const std::exception& e) {
                    fuzz::Fail("an exception out of the rule", std::string(path) + ": " + e.what() + "\n" + std::string(text));
                }
                if (!answer.is_object() || answer.contains("err") == answer.contains("ret"))
                    fuzz::Fail("an answer neither refused nor accepted", std::string(path) + " " + stubserver::stored::Text(answer));
                if (stubserver::stored::Refused(answer) && Rows(db) != before)
                    fuzz::Fail("a refusal changes the stored account", std::string(path) + " " + std::string(text) + "\n" + before +
                                                                           "\n" + Rows(db));
            }
            throw Rollback{};
        });
    } catch (const Rollback&) {
    }
    return 0;
}
