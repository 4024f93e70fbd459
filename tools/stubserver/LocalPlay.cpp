#include "stubserver/LocalPlay.h"

#include <chrono>
#include <optional>

#include "platform/JsonMap.h"
#include "platform/JsonReader.h"
#include "platform/JsonWriter.h"
#include "stubserver/LocalAccount.h"
#include "stubserver/LocalShelter.h"

namespace stubserver {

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
        std::optional<Script> script = server.ScriptOf(rule.key);
        if (!script) continue;
        script->handler = [answer = script->answer, rule](const RecordedRequest& request) {
            std::string text = rule.answer(answer, request);
            if (!rule.stamped) return text;
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            return WithServerTime(text, std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
        };
        server.SetScript(rule.key, std::move(*script));
    }
    LocalShelter::Install(server);
    return loaded;
}

std::string LocalPlay::WithServerTime(std::string_view answer, std::int64_t nowMs) {
    const std::optional<platform::JsonValue> root = platform::JsonReader::Read(answer);
    if (!root || !root->IsMap()) return std::string(answer);
    const platform::JsonValue* ret = root->AsMap().Find("ret");
    if (ret == nullptr || !ret->IsMap()) return std::string(answer);
    ret->AsMap().Set("serverTime", nowMs);
    return platform::JsonWriter::Write(*root);
}

}  // namespace stubserver
