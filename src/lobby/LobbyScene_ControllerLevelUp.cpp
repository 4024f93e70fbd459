// The lobby driver's work-room level-up: the sweep over the rooms of the levelled citizens after
// "shelterFloor/procExpUpAll", and the show of one citizen's level-up.
#include <algorithm>
#include <string>

#include "data/json/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/Tweens.h"
#include "lobby/LobbyScene_Controller.h"
#include "model/AnalyticsManager.h"
#include "model/CharacterManager.h"
#include "model/PlayerManager.h"
#include "model/RoomManager.h"
#include "shell/SoundManager.h"

namespace {

constexpr std::string_view kLevelUpSweep = "LevelUpSweep";

bool Holds(const std::vector<std::int32_t>& srls, std::int32_t srl) {
    return std::find(srls.begin(), srls.end(), srl) != srls.end();
}

}  // namespace

// Rebuilds the list of levelled serials from the answer. The old list is cleared before anything
// can return, so an answer without "characters" leaves it empty and no room matches in the later
// sweep. Entries that are not maps or have no readable "srl" are skipped.
void LobbyScene_Controller::ParseUpdateExpAll(const TovikJson::JsonObjectCollection& data, const platform::JsonMap&) {
    li_LevepUpCharData.clear();
    const auto characters = TovikJson::JsonRead::List(TovikJson::JsonRead::MapOf(data), "characters");
    if (!characters) return;
    for (const platform::JsonValue& entry : *characters) {
        const auto srl = entry.IsMap() ? TovikJson::JsonRead::Int(entry.AsMap(), "srl") : std::nullopt;
        if (srl) li_LevepUpCharData.push_back(*srl);
    }
}

// Picks the floors where at least one work slot holds a citizen whose serial is in
// li_LevepUpCharData, so ParseUpdateExpAll has to fill that list first.
void LobbyScene_Controller::ShelterLevelUpRoomCheck() {
    StartSweep(m_lLevelUpRoomList, kLevelUpSweep, [this](const RoomManager::RoomFloorData& floor) {
        return std::any_of(floor.m_dWorkSlotList.begin(), floor.m_dWorkSlotList.end(), [this](const auto& slot) {
            // A slot entry can be there without a citizen, so the pointer is tested before its id
            // is read.
            return slot.second && Holds(li_LevepUpCharData, slot.second->m_iId);
        });
    });
    ShelterAllCharacterLevelUp();
}

// Passes its own address to SweepStep next to the per-room action, so the sound belongs to the
// step and plays again on each re-entry, not once per citizen.
void LobbyScene_Controller::ShelterAllCharacterLevelUp() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayShot("dh_snd_peopleUp");
    SweepStep(m_lLevelUpRoomList, &LobbyScene_Controller::LevelUpRoom, &LobbyScene_Controller::ShelterAllCharacterLevelUp,
              kLevelUpSweep);
}

void LobbyScene_Controller::LevelUpRoom(Room& room) {
    if (!room.m_pFloorData) return;
    const auto& home = PlayerManager::GetInst().m_lCharacterList;
    for (const auto& [slot, citizen] : room.m_pFloorData->m_dWorkSlotList) {
        if (!citizen || !Holds(li_LevepUpCharData, citizen->m_iId)) continue;
        // A citizen in the slot but not in the player's home list is logged and passed over; the
        // other slots of the room still get their show.
        if (!CharacterManager::FindCharacter(home, citizen->m_iId)) {
            engine::Log::Error("level-up: no citizen at home has the serial " + std::to_string(citizen->m_iId));
            continue;
        }
        CharacterOneLevelUp(citizen->m_iId);
    }
}

void LobbyScene_Controller::CharacterOneLevelUp(std::int32_t srl) {
    LobbyScene_CharacterUnit* figure = nullptr;
    for (const auto& ref : m_lCharacterUnitList) {
        LobbyScene_CharacterUnit* unit = ref.Get();
        if (unit && unit->GetCharacterOwn() && unit->GetCharacterOwn()->m_iId == srl) figure = unit;
        if (figure) break;
    }
    if (!figure) {
        engine::Log::Error("level-up: citizen " + std::to_string(srl) + " has no figure");
        return;
    }
    figure->UpdateState();
    if (figure->GetUnitState() == LobbyScene_CharacterUnit::CharacterMoveState::SlotEntry) figure->StartShotAnimation(0, "jump");
    // The level is worked out from the experience the citizen holds now, not from the answer, so
    // that value must be up to date before the sweep gets here.
    const std::int32_t level = CharacterManager::GetInst().GetCitizenLevelByExp(figure->GetCharacterOwn()->GetExp());
    AnalyticsManager::GetInst().RetentionCitizenLevelUp("ShelterEntry", level);
    figure->ShowRisingLabel("Lv." + std::to_string(level));
    CreateTimeCheck();
}
