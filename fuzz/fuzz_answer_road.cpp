// The whole answer road as the game runs it, for every registered path: an answer body (hex as it
// came, or a JSON text enciphered and perhaps damaged) through the server client's answer step:
// hex, cipher, JSON, the "err" block, the path's parser and handlers, the "global" block. No crash
// and no exception reported; the answer counts as applied only when it deciphers to an object
// without an "err" object and its parser keeps it, and a refused or failed answer leaves gold and
// ruby as they were.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "FuzzWorld.h"
#include "app/GameModules.h"
#include "data/GameState.h"
#include "data/json/JsonTextParser.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "model/PlayerManager.h"
#include "model/RoomManager.h"
#include "platform/JsonReader.h"
#include "shell/AnswerRoutes.h"
#include "shell/WebServer.h"
#include "shell/WireEnvelope.h"

namespace {

const std::vector<std::string>& Paths() {
    static const std::vector<std::string> paths = [] {
        GameState::Reset();
        GameModules::RegisterAll();
        std::vector<std::string> out = AnswerRoutes::Paths();
        if (out.empty()) fuzz::Fail("no answer path is registered", "");
        return out;
    }();
    return paths;
}

bool ErrObject(std::string_view text) {
    const auto root = std::dynamic_pointer_cast<TovikJson::JsonObjectCollection>(TovikJson::JsonTextParser().Parse(text));
    return !root || std::dynamic_pointer_cast<TovikJson::JsonObjectCollection>((*root)["err"]) != nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static int exceptions = 0;
    static const bool once = [] {
        engine::Log::SetEcho(false);
        engine::Log::AddHook([](const std::string&, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Exception) ++exceptions;
        });
        Paths();
        engine::Settings::Open((std::filesystem::temp_directory_path() / "dh_fuzz_road_settings.json").string());
        return true;
    }();
    (void)once;
    if (size < 3) return 0;
    const std::vector<std::string>& paths = Paths();
    const std::string& path = paths[data[0] % paths.size()];
    const bool encipher = (data[1] & 1) != 0;
    const bool damage = (data[1] & 2) != 0;
    const std::size_t at = data[2];
    const std::string_view text(reinterpret_cast<const char*>(data + 3), size - 3);

    std::string body(text);
    if (encipher) {
        auto hex = WireEnvelope::Encode(text);
        if (!hex) return 0;
        body = std::move(hex).Value();
        if (damage) body[at % body.size()] ^= 0x01;
    }
    const auto plain = WireEnvelope::Decode(body);

    GameState::DropLoginState();
    engine::Settings::DeleteAll();
    fuzz::SetConstants({"DEFAULT_MAX_HP", "DEFAULT_MAX_RP", "LIMITED_GOLD", "BASIC_HAPPINESS", "MAX_HAPPINESS"});
    fuzz::AddFloors(3);
    PlayerManager& player = PlayerManager::GetInst();
    const int gold = player.GetGold();
    const int ruby = player.GetRuby();

    auto request = std::make_shared<WebServer::RequestData>();
    request->m_strApi = path;
    if (const auto object = plain ? platform::JsonReader::Read(plain.Value()) : std::nullopt; object && object->IsMap())
        if (const platform::JsonValue* sent = object->AsMap().Find("request"); sent && sent->IsMap())
            request->m_dData = sent->AsMap();
    exceptions = 0;
    WebServer::Instance()->ApplyAnswer(request, body);

    if (exceptions != 0) fuzz::Fail("the answer road reported an exception", path);
    const bool applicable = plain && !ErrObject(plain.Value());
    if (request->m_isAnswered && !applicable) fuzz::Fail("an answer that cannot apply counts as applied", path);
    if (!request->m_isAnswered && (player.GetGold() != gold || player.GetRuby() != ruby))
        fuzz::Fail("an answer not applied changed gold or ruby", path);
    if (applicable && !request->m_isAnswered && request->m_strRefused.empty())
        fuzz::Fail("an answer was neither applied nor refused", path);
    return 0;
}
