/*
 * Keeps the server's claim records in list_ServerData and answers from them what was claimed.
 * ParseEvent refills the list and ParseEventOne merges a single record; both read through
 * ReadRecord, so they reject the same input. The queries start from GetServerData, and
 * CanRewardThema asks IsCharacterRewarded about each citizen of the set.
 */
#include "model/CollectionRewardManager.h"

#include <algorithm>
#include <optional>
#include <string>

#include "data/FirstOf.h"
#include "data/json/JsonRead.h"
#include "engine/core/Log.h"

namespace {

using TovikJson::JsonRead;
using Record = CollectionRewardManager::CharacterCollectionData;

// Only "id" is required: a missing "srl" or "rewardComplete" becomes 0, a missing list means no
// claimed citizens, and list elements that do not read as integers are passed over.
std::optional<Record> ReadRecord(const platform::JsonMap& map, const char* path) {
    const auto id = JsonRead::Int(map, "id");
    if (!id) {
        engine::Log::Warning(std::string(path) + ": skipped a collection record without a set id");
        return std::nullopt;
    }
    Record record;
    record.srl = JsonRead::Int(map, "srl").value_or(0);
    record.id = *id;
    record.rewardComplete = JsonRead::Int(map, "rewardComplete").value_or(0);
    if (const auto claimed = JsonRead::List(map, "characterReward")) {
        for (const platform::JsonValue& element : *claimed) {
            if (const auto characterId = JsonRead::ToInt(element)) record.characterReward.push_back(*characterId);
        }
    }
    return record;
}

}  // namespace

void CollectionRewardManager::ParseEvent(const platform::JsonList& records) {
    list_ServerData.clear();
    for (const platform::JsonValue& element : records) {
        // An element that is no map is read as an empty one, so it has no "id" and takes the same
        // warning and skip.
        const auto record = ReadRecord(element.IsMap() ? element.AsMap() : platform::JsonMap(), "collectionCharacter");
        if (record) list_ServerData.push_back(*record);
    }
}

void CollectionRewardManager::ParseEventOne(const platform::JsonMap& object) {
    const auto record = ReadRecord(object, "collection");
    if (!record) return;
    bool replaced = false;
    for (Record& held : list_ServerData) {
        if (held.id != record->id) continue;
        held = *record;
        replaced = true;
    }
    if (!replaced) list_ServerData.push_back(*record);
}

// The pointer leads into list_ServerData, so a later ParseEvent or ParseEventOne can invalidate
// it.
const CollectionRewardManager::CharacterCollectionData* CollectionRewardManager::GetServerData(std::int32_t setId) const {
    return FirstOf(list_ServerData, [&](const Record& record) { return record.id == setId; });
}

bool CollectionRewardManager::IsCharacterRewarded(std::int32_t setId, std::int32_t characterId) const {
    const Record* record = GetServerData(setId);
    return record && std::find(record->characterReward.begin(), record->characterReward.end(), characterId) != record->characterReward.end();
}

bool CollectionRewardManager::CanRewardThema(const ThemaData& thema) const {
    const Record* record = GetServerData(thema.id);
    if (record && record->rewardComplete == 1) return false;
    // A null citizen blocks the claim. An empty citizen list passes, as all_of is true for no
    // elements.
    return std::all_of(thema.list_Character.begin(), thema.list_Character.end(),
                       [&](const auto& citizen) { return citizen && IsCharacterRewarded(thema.id, citizen->characterId); });
}
