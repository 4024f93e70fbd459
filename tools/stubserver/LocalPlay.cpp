/*
 * Sets up a StubGameServer for play in one of two ways. Install wraps loaded scripts in handlers
 * that edit the file's answer on each request, while InstallStored answers from the accounts of an
 * AccountStore. Both load the folder first, because the later steps look up the scripts it
 * brought. The handlers run after the installing function has returned, so they hold copies or
 * shared pointers of what they need.
 */
#include "stubserver/LocalPlay.h"

#include <chrono>
#include <optional>

#include "platform/JsonMap.h"
#include "platform/JsonReader.h"
#include "platform/JsonWriter.h"
#include "stubserver/AccountAnswers.h"
#include "stubserver/CollectionAnswers.h"
#include "stubserver/GuessThrottle.h"
#include "stubserver/LinkAnswers.h"
#include "stubserver/LocalAccount.h"
#include "stubserver/LocalShelter.h"
#include "stubserver/MailAnswers.h"
#include "stubserver/StoredRules.h"
#include "stubserver/TowerAnswers.h"
#include "stubserver/UserAnswers.h"

namespace stubserver {
namespace {

// The system clock is used because the value is sent as calendar time; a steady clock has no fixed
// starting date.
std::int64_t NowMs() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

}  // namespace

platform::Result<std::size_t> LocalPlay::Install(StubGameServer& server, const std::string& answerFolder,
                                                 std::vector<std::string>* problems) {
    platform::Result<std::size_t> loaded = server.LoadAnswerFolder(answerFolder, problems);
    if (!loaded) return loaded;
    struct Rule {
        const char* key;
        std::string (*answer)(std::string_view, const RecordedRequest&);
        bool stamped;  // carries the server's clock
    };
    static constexpr Rule kRules[] = {{"auth/login", &LocalAccount::Login, true},
                                      {"auth/regist", &LocalAccount::Regist, true},
                                      {"play/user/updateCountryCode", &LocalAccount::CountryCode, false}};
    for (const Rule& rule : kRules) {
        // A path whose answer was not loaded is skipped, so no handler is made for it.
        std::optional<Script> script = server.ScriptOf(rule.key);
        if (!script) continue;
        // The answer is copied, not moved, because LocalShelter::Install later reads the login
        // script's own answer for its starting state. The rule is captured by value as well, since
        // the loop variable is only a reference.
        script->handler = [answer = script->answer, rule](const RecordedRequest& request) {
            std::string text = rule.answer(answer, request);
            if (!rule.stamped) return text;
            // The clock is read inside the handler, so each answer carries the time of its own
            // request. The refusal of a login has no "ret" and passes through without a stamp.
            return WithServerTime(text, NowMs());
        };
        server.SetScript(rule.key, std::move(*script));
    }
    LocalShelter::Install(server);
    return loaded;
}

platform::Result<std::size_t> LocalPlay::InstallStored(StubGameServer& server, const std::string& answerFolder,
                                                       std::shared_ptr<AccountStore> store,
                                                       std::shared_ptr<const ShelterTables> tables,
                                                       std::vector<std::string>* problems, Clock clock) {
    // The default must be in place before the handlers below copy clock, since calling an empty
    // std::function throws.
    if (!clock) clock = &NowMs;
    using stored::Json;
    platform::Result<std::size_t> loaded = server.LoadAnswerFolder(answerFolder, problems);
    if (!loaded) return loaded;
    const std::optional<Script> regist = server.ScriptOf("auth/regist");
    if (!regist) return platform::Result<std::size_t>::Failure("answer folder " + answerFolder + " has no auth/regist.json");
    // The template is parsed once and shared as const by the login and regist handlers, so no
    // request can change it for the next.
    auto answerTemplate = std::make_shared<const Json>(stored::BodyOf(regist->answer));

    server.AnswerWith("auth/login", [store, tables, answerTemplate, clock](const RecordedRequest& request) {
        const Json body = stored::BodyOf(request.body);
        return store->Write([&](SqliteDb& db) {
            // One reading serves both calls, so they work with the same moment. It is in
            // milliseconds here, while the play handlers pass on seconds.
            const std::int64_t now = clock();
            Json answer = AccountAnswers::Login(db, *tables, *answerTemplate, body, now);
            CollectionAnswers::FillLogin(db, *tables, *answerTemplate, answer, now, true);
            return stored::Text(answer);
        });
    });
    server.AnswerWith("auth/regist", [store, tables, answerTemplate, clock](const RecordedRequest& request) {
        const Json body = stored::BodyOf(request.body);
        return store->Write([&](SqliteDb& db) {
            const std::int64_t now = clock();
            Json answer = AccountAnswers::Regist(db, *tables, *answerTemplate, body, now);
            CollectionAnswers::FillLogin(db, *tables, *answerTemplate, answer, now, false);
            return stored::Text(answer);
        });
    });
    // A play request works on the account of its session; a refusal changes nothing. A password
    // guess that must wait is refused unchecked.
    auto throttle = std::make_shared<GuessThrottle>();
    // All play paths share the one throttle, so what it notes on one path also holds on the
    // others. The server is captured by reference only in this outer lambda, which runs during the
    // installation; the inner handler does not hold it.
    const auto play = [&server, store, tables, throttle, clock](const std::string& key, const StoredRules::Path& rule) {
        server.AnswerWith(key, [store, tables, rule, throttle, clock](const RecordedRequest& request) {
            const Json body = stored::BodyOf(request.body);
            return store->Write([&](SqliteDb& db) {
                // A request without a session id and one whose session finds no account are
                // refused alike, before the rule runs.
                std::optional<StoredAccount> account =
                    request.sessId ? StoredAccount::FindBySession(db, *request.sessId) : std::nullopt;
                if (!account) return stored::Text(stored::Refusal(AccountAnswers::kNoSession));
                const auto id = body.find("id");
                // A body without a text "id" gives an empty name to the throttle instead of an
                // exception.
                const std::string guessed = id != body.end() && id->is_string() ? id->get<std::string>() : std::string();
                if (rule.guess && !throttle->Allowed(guessed, request.remoteAddress))
                    return stored::Text(stored::Refusal(LinkAnswers::kWait));
                // Integer division drops the milliseconds: 1700000000999 becomes 1700000000.
                const std::int64_t now = clock() / 1000;
                Json answer = rule.Apply(db, *account, *tables, body, now);
                if (stored::Refused(answer)) {
                    // Only a mismatch counts as a failed guess; a refusal for another reason
                    // leaves the throttle alone. The return comes before Save, so changes the rule
                    // made to the loaded account object are dropped with it.
                    if (rule.guess && answer.at("err").value("type", 0) == LinkAnswers::kNoMatch)
                        throttle->Failed(guessed, request.remoteAddress);
                    return stored::Text(answer);
                }
                account->Save(db);
                if (rule.guess) throttle->Succeeded(guessed);
                CollectionAnswers::AfterPlay(db, *account, *tables, rule.key, body, answer, now);
                TowerAnswers::AfterPlay(db, *account, *tables, rule.key, body, answer);
                // The count is taken after both AfterPlay calls, so it includes what they leave in
                // the store. The index operator creates "global" when the rule's answer has none.
                answer["global"]["postCnt"] = MailAnswers::Count(db, account->srl);
                return stored::Text(answer);
            });
        });
    };
    for (const StoredRules::Path& path : StoredRules::All()) play(path.key, path);
    UserAnswers::Install(server, store);
    return loaded;
}

std::string LocalPlay::WithServerTime(std::string_view answer, std::int64_t nowMs) {
    const std::optional<platform::JsonValue> root = platform::JsonReader::Read(answer);
    if (!root || !root->IsMap()) return std::string(answer);
    const platform::JsonValue* ret = root->AsMap().Find("ret");
    if (ret == nullptr || !ret->IsMap()) return std::string(answer);
    // The map shares its content with root, so the new time appears when root is written below.
    ret->AsMap().Set("serverTime", nowMs);
    return platform::JsonWriter::Write(*root);
}

}  // namespace stubserver
