// The "getClientSync" answer on any JSON object ("ret", or the object itself), through its parser
// and through the whole answer step. The parser takes the answer exactly when each of the four
// version numbers converts to its width, each pair giving its larger value, and changes nothing
// otherwise; the answer step applies what the parser takes and refuses the rest, so no bundle
// version is left from an answer it refused.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "FuzzCheck.h"
#include "app/GameModules.h"
#include "data/GameState.h"
#include "data/json/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "model/PlayerManager.h"
#include "platform/JsonError.h"
#include "shell/WebServer.h"
#include "shell/WireEnvelope.h"

namespace {

template <class T, class Convert>
std::optional<T> Number(const platform::JsonMap& map, std::string_view key, Convert convert) {
    const platform::JsonValue* value = map.Find(key);
    if (!value) return std::nullopt;
    try {
        return (value->*convert)();
    } catch (const platform::JsonError&) {
        return std::nullopt;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool once = [] {
        engine::Log::SetEcho(false);
        GameState::Reset();
        GameModules::RegisterAll();
        engine::Settings::Open((std::filesystem::temp_directory_path() / "dh_fuzz_sync_settings.json").string());
        return true;
    }();
    (void)once;
    const auto input = fuzz::ReadAnswerInput(data, size);
    if (!input) return 0;
    const auto retNode = std::dynamic_pointer_cast<TovikJson::JsonObjectCollection>((*input->answer)["ret"]);
    const TovikJson::JsonObjectCollection& ret = retNode ? *retNode : *input->answer;
    const platform::JsonMap map = TovikJson::JsonRead::MapOf(ret);

    using platform::JsonValue;
    const auto client = Number<std::int32_t>(map, "clientVer", &JsonValue::ToInt32);
    const auto minClient = Number<std::int32_t>(map, "minClientVer", &JsonValue::ToInt32);
    const auto bundle = Number<std::uint32_t>(map, "assetBundleVer", &JsonValue::ToUInt32);
    const auto minBundle = Number<std::uint32_t>(map, "minAssetBundleVer", &JsonValue::ToUInt32);
    const bool whole = client && minClient && bundle && minBundle;

    PlayerManager& player = PlayerManager::GetInst();
    player.m_iClientVer = 7;
    player.m_iAssetBundleVer = 9;
    const bool taken = player.ParseAssetBundleVer(ret);
    if (taken != whole) fuzz::Fail("the versions are taken otherwise than they convert", std::to_string(taken));
    if (taken && (player.m_iClientVer != std::max(*client, *minClient) || player.m_iAssetBundleVer != std::max(*bundle, *minBundle)))
        fuzz::Fail("not the larger of a pair", std::to_string(player.m_iAssetBundleVer));
    if (!taken && (player.m_iClientVer != 7 || player.m_iAssetBundleVer != 9)) fuzz::Fail("a refused answer changed a version", "");

    // The whole answer step, on the answer as it came (the envelope drops tabs and line breaks).
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (text.find_first_of("\t\n\r") != std::string_view::npos) return 0;
    const auto hex = WireEnvelope::Encode(text);
    if (!hex) return 0;
    player.m_iAssetBundleVer = 9;
    auto request = std::make_shared<WebServer::RequestData>();
    request->m_strApi = "getClientSync";
    WebServer::Instance()->ApplyAnswer(request, hex.Value());
    const bool err = std::dynamic_pointer_cast<TovikJson::JsonObjectCollection>((*input->answer)["err"]) != nullptr;
    if (!err && retNode && request->m_isAnswered != whole) fuzz::Fail("the answer step applies otherwise than the parser takes", "");
    if (!request->m_isAnswered && player.m_iAssetBundleVer != 9) fuzz::Fail("a refused answer left a bundle version", "");
    return 0;
}
