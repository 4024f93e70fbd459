/*
 * Turns two server answers into the leaderboard state and the clear record, and keeps the record
 * and the shown list on the device through DeviceManager. An answer is first read into local
 * values and checked; members and the map row are changed after that, so a rejected answer leaves
 * the earlier state alone. The same member-pointer tables drive the JSON reading and the file's
 * Write and Read. File names are built from the current user serial at each use, so PlayerManager
 * must hold it before anything is loaded, saved or deleted.
 */
#include "model/InfinityShelterManager.h"

#include <optional>

#include "data/json/JsonRead.h"
#include "data/json/RequiredKeys.h"
#include "engine/core/Log.h"
#include "model/DeviceManager.h"
#include "model/MapManager.h"
#include "model/PlayerManager.h"

namespace {

using TovikJson::JsonRead;
using TovikJson::RequiredKeys;
using Record = InfinityShelterManager::ClearCharacterData;
using RankData = InfinityShelterManager::RankData;

constexpr std::string_view kRankAnswer = "infinityExplore/getInfinityRank";
constexpr std::string_view kClearAnswer = "infinityExplore/getHighFloorPlayer";

// The record's number fields after its two texts, each under the answer key of its own name, in
// file order: the citizen's looks and abilities, then its worn items' serials.
struct NumberField {
    // Used for the JSON answer alone; the device file stores bare values, identified by their
    // position.
    std::string_view key;
    std::int32_t Record::*field;
};
// Row order is part of the file format. Swapping two rows would still pass the count check, and
// older files would then load with those two values exchanged.
constexpr NumberField kLookFields[] = {
    {"sexType", &Record::sexType}, {"skinColorId", &Record::skinColorId}, {"hairId", &Record::hairId},
    {"faceId", &Record::faceId},   {"jobId", &Record::jobId},             {"rareType", &Record::rareType},
    {"citizenNamedId", &Record::citizenNamedId}, {"str", &Record::str},   {"dex", &Record::dex},
    {"luck", &Record::luck},       {"con", &Record::con},                 {"exp", &Record::exp},
};
struct SerialField {
    std::string_view key;
    std::int64_t Record::*field;
};
// A table of its own, because a pointer to a 64-bit member has another type and these values take
// the 64-bit Put and Take calls.
constexpr SerialField kItemFields[] = {
    {"itemSuitId", &Record::itemSuitId}, {"itemMaskId", &Record::itemMaskId}, {"itemBotId", &Record::itemBotId}};
// 12 looks and 3 items plus the 4 fields handled by hand (userSrl, userName, mapID, characterName)
// make 19. Adding a row without raising kFields stops the build.
static_assert(std::size(kLookFields) + std::size(kItemFields) + 4 == DeviceFormat<Record>::kFields);

// The current user's two file names; none (with a warning) without a user serial of digits.
struct FileNames {
    std::string shownList;
    std::string clearRecord;
};
std::optional<FileNames> CurrentFiles() {
    const std::string& serial = PlayerManager::GetInst().UserSrl();
    auto list = DeviceManager::AccountFileName(serial, InfinityShelterManager::kShownListFile);
    if (!list) return std::nullopt;
    // The serial has passed the digit check by now, so it is joined directly, and a bad serial
    // gives one warning instead of two.
    return FileNames{std::move(*list), serial + std::string(InfinityShelterManager::kClearRecordFile)};
}

// An entry {"userSrl", "mapId", "name", "countryCode"}; a missing or null nation code reads as 0.
RankData ReadRank(RequiredKeys& keys) {
    // The entry carries no rank, so rank stays 0 until ParseData fills it from the rank table. The
    // caller must check keys.Complete before it uses the result.
    RankData rank;
    rank.userSrl = keys.Int("userSrl");
    rank.mapId = keys.Int("mapId");
    rank.name = keys.Text("name");
    rank.countryCode = keys.OptionalInt("countryCode").value_or(0);
    return rank;
}

// A floor missing from the table does not reject the answer. Its rank of 0 cannot be mistaken for
// a real one, as positions start at 1.
std::int32_t RankOf(const std::map<std::int32_t, std::int32_t>& table, std::int32_t mapId) {
    const auto it = table.find(mapId);
    if (it != table.end()) return it->second;
    engine::Log::Warning(std::string(kRankAnswer) + ": a ranked floor is not in the rank table; it has no rank");
    return 0;
}

}  // namespace

void DeviceFormat<Record>::Write(const Record& r, DeviceFields& out) {
    out.PutInt32(r.userSrl);
    out.PutText(r.userName);
    out.PutInt32(r.mapID);
    out.PutText(r.characterName);
    for (const NumberField& f : kLookFields) out.PutInt32(r.*f.field);
    for (const SerialField& f : kItemFields) out.PutInt64(r.*f.field);
}

std::optional<Record> DeviceFormat<Record>::Read(DeviceFields& in, std::uint32_t count) {
    Record r;
    // A wrong count or the first field that cannot be taken gives null. Surplus bytes are not
    // looked at here; LoadData checks for them afterwards.
    if (count != kFields || !in.TakeInt32(r.userSrl) || !in.TakeText(r.userName) || !in.TakeInt32(r.mapID) ||
        !in.TakeText(r.characterName))
        return std::nullopt;
    for (const NumberField& f : kLookFields)
        if (!in.TakeInt32(r.*f.field)) return std::nullopt;
    for (const SerialField& f : kItemFields)
        if (!in.TakeInt64(r.*f.field)) return std::nullopt;
    return r;
}

void InfinityShelterManager::LoadShownCharacterList() {
    // Both members are emptied before the serial is looked at, so a user without a valid serial or
    // without files does not inherit the data of the previous one.
    shownCharacterList.clear();
    clearCharacterData.reset();
    const std::optional<FileNames> files = CurrentFiles();
    if (!files) return;
    // LoadData fills a shared pointer while the member is a plain vector, hence the temporary. The
    // clear record is a shared pointer already and serves as the slot itself.
    std::shared_ptr<std::vector<std::int32_t>> list;
    if (DeviceManager::LoadData(list, files->shownList)) shownCharacterList = std::move(*list);
    DeviceManager::LoadData(clearCharacterData, files->clearRecord);
}

void InfinityShelterManager::SaveFiles() const {
    const std::optional<FileNames> files = CurrentFiles();
    if (!files) return;
    DeviceManager::SaveData(shownCharacterList, files->shownList);
    // The explicit type selects the pointer overload; with deduction, a Record* would match the
    // const T& overload better, as an object of pointer type. Without a record this writes a saved
    // null, which replaces an older record in the file.
    DeviceManager::SaveData<Record>(clearCharacterData.get(), files->clearRecord);
}

bool InfinityShelterManager::ParseData(const TovikJson::JsonObjectCollection& data) {
    RequiredKeys ret(JsonRead::MapOf(data));
    const std::optional<platform::JsonMap> maps = ret.OptionalMap("maps");
    const platform::JsonList table = ret.OptionalList("rankTable").value_or(platform::JsonList());
    const platform::JsonList top = ret.OptionalList("top5Ranks").value_or(platform::JsonList());
    const std::optional<platform::JsonMap> mine = ret.OptionalMap("myRank");
    if (!ret.Complete(kRankAnswer)) return false;

    // Holds the reached floor's values until the rest of the answer has been checked, so a bad
    // entry further on does not leave the map row half updated.
    struct MapState {
        std::int32_t mapId = 0, challengeTime = 0, star = 0;
        bool isClear = false;
    };
    std::optional<MapState> reached;
    if (maps) {
        RequiredKeys keys(*maps);
        reached = MapState{keys.Int("mapId"), keys.Int("challengeTime"), keys.Int("star"), keys.Bool("isClear")};
        if (!keys.Complete(kRankAnswer)) return false;
    }
    std::map<std::int32_t, std::int32_t> ranks;
    std::int32_t position = 0;
    for (const platform::JsonValue& element : table) {
        // Counts duplicates too, so they leave a gap: floors 30, 20, 30, 10 give 30 rank 1, 20
        // rank 2 and 10 rank 4.
        ++position;
        const auto mapId = element.IsMap() ? JsonRead::Int(element.AsMap(), "mapId") : std::nullopt;
        if (!mapId) {
            engine::Log::Error(std::string(kRankAnswer) + ": a \"rankTable\" entry has no \"mapId\"");
            return false;
        }
        // A floor listed twice keeps its first, best rank.
        if (!ranks.emplace(*mapId, position).second)
            engine::Log::Warning(std::string(kRankAnswer) + ": a floor is listed twice in the rank table");
    }
    std::vector<RankData> entries;
    for (const platform::JsonValue& element : top) {
        // An element that is no map is read as an empty one and so goes through the same Complete
        // check; a failure there rejects the whole answer, not just the entry.
        RequiredKeys keys(element.IsMap() ? element.AsMap() : platform::JsonMap());
        entries.push_back(ReadRank(keys));
        if (!keys.Complete(std::string(kRankAnswer) + " \"top5Ranks\"")) return false;
    }
    std::optional<RankData> myRank;
    if (mine) {
        RequiredKeys keys(*mine);
        myRank = ReadRank(keys);
        if (!keys.Complete(std::string(kRankAnswer) + " \"myRank\"")) return false;
    }

    // From here on nothing returns false. An unknown floor is logged, and the ranks below are
    // still taken over.
    if (reached) {
        if (const auto map = MapManager::GetInst().GetMapData(reached->mapId)) {
            map->m_isLock = false;
            map->m_isClear = reached->isClear;
            map->m_iNowChallengeRecord = reached->challengeTime;
            map->m_iNowStar = reached->star;
        } else {
            engine::Log::Warning(std::string(kRankAnswer) + ": the reached floor is no map of the tables");
        }
    }
    // The new table must be in place before the RankOf calls below, or the entries would get ranks
    // from the previous answer.
    rankTable = std::move(ranks);
    topRankInfo = std::move(entries);
    for (RankData& entry : topRankInfo) entry.rank = RankOf(rankTable, entry.mapId);
    if (myRank) {
        myInfinityRank = std::move(*myRank);
        myInfinityRank.rank = RankOf(rankTable, myInfinityRank.mapId);
    }
    return true;
}

bool InfinityShelterManager::ParseClearCharacterData(const TovikJson::JsonObjectCollection& pData) {
    RequiredKeys ret(JsonRead::MapOf(pData));
    const std::optional<platform::JsonMap> high = ret.OptionalMap("highPlayer");
    if (!ret.Complete(kClearAnswer)) return false;
    if (!high) {
        clearCharacterData.reset();
        return true;
    }
    RequiredKeys keys(*high);
    Record read;
    read.userSrl = keys.Int("userSrl");
    read.userName = keys.Text("userName");
    read.mapID = keys.Int("mapId");
    read.characterName = keys.Text("name");
    for (const NumberField& f : kLookFields) read.*f.field = keys.Int(f.key);
    for (const SerialField& f : kItemFields) read.*f.field = keys.Int64(f.key);
    if (!keys.Complete(std::string(kClearAnswer) + " \"highPlayer\"")) return false;
    // An existing record is overwritten in place, so other holders of the shared pointer see the
    // new values.
    if (!clearCharacterData) clearCharacterData = std::make_shared<Record>();
    *clearCharacterData = std::move(read);
    // This call also saves both files, so the new record has to be stored before it.
    AddShownCharacterList(clearCharacterData->userSrl);
    return true;
}

void InfinityShelterManager::AddShownCharacterList(std::int32_t userSrl) {
    shownCharacterList.push_back(userSrl);
    SaveFiles();
}

void InfinityShelterManager::ClearData() {
    // Memory is cleared before the file names are asked for, so this part happens even when the
    // serial is refused and the files stay.
    clearCharacterData.reset();
    shownCharacterList.clear();
    const std::optional<FileNames> files = CurrentFiles();
    if (!files) return;
    DeviceManager::DeleteFile(files->shownList);
    DeviceManager::DeleteFile(files->clearRecord);
}
