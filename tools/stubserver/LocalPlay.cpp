#include "stubserver/LocalPlay.h"

#include <chrono>
#include <optional>

#include "platform/JsonMap.h"
#include "platform/JsonReader.h"
#include "platform/JsonWriter.h"

namespace stubserver {

platform::Result<std::size_t> LocalPlay::Install(StubGameServer& server, const std::string& answerFolder,
                                                 std::vector<std::string>* problems) {
    platform::Result<std::size_t> loaded = server.LoadAnswerFolder(answerFolder, problems);
    if (!loaded) return loaded;
    for (const char* key : {"auth/login", "auth/regist"}) {
        std::optional<Script> script = server.ScriptOf(key);
        if (!script) continue;
        script->handler = [answer = script->answer](const RecordedRequest&) {
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            return WithServerTime(answer, std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
        };
        server.SetScript(key, std::move(*script));
    }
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
