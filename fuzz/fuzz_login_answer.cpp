// The login answer on any JSON object, then its "global" member as the "global" block. No crash;
// no citizen ends in two work slots or both inside and waiting; the gate's HP is its unlocked
// floors'; there is one cure count per job; gold and ruby change only through "onUser".
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "FuzzCheck.h"
#include "FuzzWorld.h"
#include "data/GameState.h"
#include "data/GlobalManager.h"
#include "data/json/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "model/PlayerManager.h"
#include "model/RoomManager.h"
#include "shell/WebServer.h"

namespace {

// Four floors of two levels, the first two unlocked by the tables' start values.
void BuildWorld() {
    GameState::Reset();  // also the service stand-ins' records
    engine::Settings::DeleteAll();
    fuzz::SetConstants({"DEFAULT_MAX_HP", "DEFAULT_MAX_RP", "LIMITED_GOLD"});
    RoomManager::GetInst().m_lCreateGoldDataList = {{0, 30}, {1, 60}};
    fuzz::AddFloors(4);
}

void CheckWorld() {
    const PlayerManager& player = PlayerManager::GetInst();
    std::map<const CharacterManager::CharacterOwn*, int> slots;
    for (const auto& floor : RoomManager::GetInst().m_lRoomFloorData)
        for (const auto& [slot, own] : floor->m_dWorkSlotList)
            if (own && ++slots[own.get()] > 1) fuzz::Fail("a citizen holds two work slots", std::to_string(own->m_iId));
    for (const auto& own : player.m_lWaitCharacterList)
        if (std::find(player.m_lCharacterList.begin(), player.m_lCharacterList.end(), own) !=
            player.m_lCharacterList.end())
            fuzz::Fail("a character is both inside and waiting", std::to_string(own->m_iId));
    if (player.m_iGateHP != RoomManager::GetInst().GetGateHp())
        fuzz::Fail("the gate's HP is not its floors'", std::to_string(player.m_iGateHP));
    if (player.list_CureList.size() != 15) fuzz::Fail("not one cure count per job", "");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool once = [] {
        engine::Log::SetEcho(false);
        engine::Settings::Open((std::filesystem::temp_directory_path() / "dh_fuzz_login_settings.json").string());
        return true;
    }();
    (void)once;
    const auto input = fuzz::ReadAnswerInput(data, size);
    if (!input) return 0;

    BuildWorld();
    PlayerManager& player = PlayerManager::GetInst();
    const int goldBefore = player.GetGold();
    if (!player.ParseLoginData(*input->answer, false, nullptr)) {
        // Refused: nothing of the account was taken.
        if (player.GetGold() != goldBefore || !player.m_strSessionId.empty()) fuzz::Fail("a refused login changed the account", "");
        return 0;
    }
    CheckWorld();

    const auto global = std::dynamic_pointer_cast<TovikJson::JsonObjectCollection>((*input->answer)["global"]);
    if (!global) return 0;
    const auto onUser = TovikJson::JsonRead::Map(input->object, "global").value_or(platform::JsonMap());
    const bool currencies = TovikJson::JsonRead::Map(onUser, "onUser").has_value();
    const int gold = player.GetGold();
    const int ruby = player.GetRuby();
    WebServer::Instance()->ParseGlobalData(*global);
    if (!currencies && (player.GetGold() != gold || player.GetRuby() != ruby))
        fuzz::Fail("gold or ruby changed without \"onUser\"", std::to_string(player.GetGold()));
    CheckWorld();
    return 0;
}
