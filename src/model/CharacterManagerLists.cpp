// CharacterManager: the citizen array of the server sorted into lists, the device's lock list and
// the wish progress reports.
#include <optional>
#include <string>

#include "data/json/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "model/CharacterManager.h"
#include "model/ModelRequests.h"
#include "model/RoomManager.h"
#include "platform/JsonReader.h"
#include "platform/JsonWriter.h"

namespace {

using TovikJson::JsonRead;

constexpr std::string_view kLockCitizens = "LockCitizens";
constexpr std::string_view kLockKey = "citizens";
// The interim reports of the exploration time wish go out only at multiples of this count; other
// wishes report at each step.
constexpr std::int32_t kExploreTimeReportEvery = 10;

// The stored lock list; empty when nothing (or nothing readable) is stored.
platform::JsonList StoredLocks() {
    const std::string text = engine::Settings::GetString(kLockCitizens);
    if (text.empty()) return {};
    const auto value = platform::JsonReader::Read(text);
    // Unreadable text and a value that is no object both become an empty map, so the one list test
    // below catches them together with a missing key.
    const platform::JsonMap stored = value && value->IsMap() ? value->AsMap() : platform::JsonMap();
    if (const auto list = JsonRead::List(stored, kLockKey)) return *list;
    engine::Log::Warning("the stored citizen locks do not read: taken as none");
    return {};
}

void StoreLocks(const platform::JsonList& list) {
    // The list is wrapped in an object under its key, the form StoredLocks expects.
    platform::JsonMap stored;
    stored.Set(platform::JsonText(kLockKey), list);
    engine::Settings::SetString(kLockCitizens, platform::JsonWriter::Write(stored));
}

// The position of the serial in the lock list, when it is there.
std::optional<std::size_t> LockIndex(const platform::JsonList& list, std::int32_t srl) {
    // An element that is no number reads as an empty optional, which equals no serial, so it is
    // simply passed over.
    for (std::size_t i = 0; i < list.Size(); ++i)
        if (JsonRead::ToInt(list[i]) == srl) return i;
    return std::nullopt;
}

}  // namespace

// ---- Lists ----

template <class Floors>
void CharacterManager::ParseCharacterData(const platform::JsonList& datas, CharacterList& inside, CharacterList& exploreWait,
                                          CharacterList& waiting, const Floors& floors) {
    const RoomManager& rooms = RoomManager::GetInst();
    std::vector<platform::JsonMap> rescued;
    for (const platform::JsonValue& element : datas) {
        if (!element.IsMap()) {
            engine::Log::Error("citizens: skipped an element that is no object");
            continue;
        }
        const platform::JsonMap object = element.AsMap();
        const bool isInside = JsonRead::Bool(object, "isInside").value_or(false);
        if (!isInside && JsonRead::Int(object, "ownerSrl").value_or(0) != 0) continue;  // the second pass
        const auto own = CreateCharacterOwn(object);
        if (!own) continue;
        // Neither inside nor owned by an explorer: the character waits at the shelter.
        if (!isInside) {
            waiting.push_back(own);
            continue;
        }
        const std::int32_t floorId = JsonRead::Int(object, "shelterFloorId").value_or(0);
        const std::int32_t slot = JsonRead::Int(object, "shelterRoomSlot").value_or(0);
        // A floor or slot of 0, also used for missing values, means the citizen has no work place.
        if (floorId != 0 && slot != 0) {
            if (const auto floor = RoomManager::GetRoomFloorData(floors, floorId)) {
                const RoomManager::RoomsData* room = rooms.GetRoomData(floor->m_iShelterRoomId);
                const bool factory = room && room->m_iType == RoomManager::kTypeFactory;
                // Only a factory without a chosen recipe leaves the slot unstarted. Other rooms,
                // and a floor whose room row is missing, count as started.
                own->m_isSlotStart = !(factory && own->m_iProductItemRecipeId == 0);
                floor->m_dWorkSlotList[slot] = own;
            } else {
                engine::Log::Warning("citizens: a citizen works on floor " + std::to_string(floorId) + ", which is not listed");
            }
        }
        // A queued citizen is in both lists through the same record, so a change made through one
        // shows in the other.
        if (own->m_iExploreWaitType != 0) exploreWait.push_back(own);
        inside.push_back(own);
    }
    // A second pass because a rescued character can precede its owner in the array; by now the
    // inside list is complete. An entry skipped earlier for its owner is picked up here.
    for (const platform::JsonValue& element : datas) {
        if (!element.IsMap()) continue;
        const platform::JsonMap object = element.AsMap();
        const std::int32_t ownerSrl = JsonRead::Int(object, "ownerSrl").value_or(0);
        if (ownerSrl == 0) continue;
        const auto owner = FindCharacter(inside, ownerSrl);
        if (!owner) {
            engine::Log::Warning("citizens: dropped a rescued character whose owner is not inside");
            continue;
        }
        if (const auto own = CreateCharacterOwn(object)) owner->m_lRescueCharacter.push_back(own);
    }
}

// The template's body is in this .cpp, so other sources link only against the instances named
// here. Another floor container needs its own line.
template void CharacterManager::ParseCharacterData<RoomManager::FloorList>(const platform::JsonList&, CharacterList&,
                                                                           CharacterList&, CharacterList&,
                                                                           const RoomManager::FloorList&);

// ---- Locks ----

bool CharacterManager::isLockCitizen(std::int32_t srl) const { return LockIndex(StoredLocks(), srl).has_value(); }

void CharacterManager::LockCitizen(std::int32_t srl) {
    platform::JsonList list = StoredLocks();
    if (LockIndex(list, srl)) return;  // once: a second lock must not outlast one unlock
    list.Add(srl);
    StoreLocks(list);
}

void CharacterManager::UnLockCitizen(std::int32_t srl) {
    platform::JsonList list = StoredLocks();
    // Without a match nothing is written, so the stored text stays untouched.
    const auto index = LockIndex(list, srl);
    if (!index) return;
    list.RemoveAt(*index);
    StoreLocks(list);
}

// ---- Wishes ----

void CharacterManager::CharacterOwn::IncreaseDesireCondition(DesireType eDesireType, std::int32_t iDesireRefId) {
    if (m_iDesireId == 0) return;
    const HappinessDesire* wish = GetInst().GetDesire(m_iDesireId);
    if (!wish || wish->m_eDesireType != eDesireType) return;
    // A wish with reference 0 accepts any reference; otherwise only the matching one counts.
    if (wish->m_iDesireRefId != 0 && wish->m_iDesireRefId != iDesireRefId) return;
    const std::int32_t count = ++m_iDesireCnt;
    // With a goal of 25, exploration time is reported at 10, 20 and 25. Reaching the goal reports
    // and then clears the wish, so later calls return at the first test.
    if (count >= wish->m_iDesireRef) {
        WebRequestIncreaseDesire(count);
        m_iDesireId = 0;
        m_iDesireCnt = 0;
    } else if (eDesireType != DesireType::eExploreTime || count % kExploreTimeReportEvery == 0) {
        WebRequestIncreaseDesire(count);
    }
}

void CharacterManager::CharacterOwn::WebRequestIncreaseDesire(std::int32_t iDesireCnt) const {
    platform::JsonMap counts;
    // The count sent is the total so far, not the step: citizen 12 at 5 gives {"12": 5}. The
    // serial becomes text because it serves as a key.
    counts.Set(platform::JsonText(std::to_string(m_iId)), iDesireCnt);
    platform::JsonMap body;
    body.Set("desireCntPerSrl", counts);
    ModelRequests::Send("character/desireIncrs", body);
}
