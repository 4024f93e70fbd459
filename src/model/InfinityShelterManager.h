#pragma once
// The endless tower between screens: the player's rank, the leaderboard's top entries, the table
// that turns a floor (map id) into a rank, and the clear record of the player's floor (another
// player's citizen that cleared it) with the players whose records were already shown. The
// service object on the kept object "InfinityShelterManager", kept across scenes and logins.
//
// The clear record and the shown list persist per user in two device files, "<user serial>
// clearCharacterData" and "<user serial>shownCharacterList" (the serial is PlayerManager's at the
// moment of the call): read once, when the manager is made; written together each time a record
// arrives; deleted by ClearData. A file that is missing or does not read gives none (the list:
// empty).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/KeptInstance.h"
#include "data/json/JsonObjectCollection.h"
#include "model/DeviceFormat.h"

class InfinityShelterManager : public KeptInstance<InfinityShelterManager> {
public:
    static constexpr std::string_view kObjectName = "InfinityShelterManager";
    static constexpr std::string_view kShownListFile = "shownCharacterList";
    static constexpr std::string_view kClearRecordFile = "clearCharacterData";

    // One leaderboard entry.
    struct RankData {
        std::int32_t rank = 0;  // shared by every player on the same floor
        std::int32_t userSrl = 0;
        std::int32_t mapId = 0;  // the tower map reached
        std::string name;
        std::int32_t countryCode = 0;
    };

    // One clear record: the player and the citizen that cleared the floor.
    struct ClearCharacterData {
        std::int32_t userSrl = 0;
        std::string userName;
        std::int32_t mapID = 0;
        std::string characterName;
        std::int32_t sexType = 0;
        std::int32_t skinColorId = 0;
        std::int32_t hairId = 0;
        std::int32_t faceId = 0;
        std::int32_t jobId = 0;
        std::int32_t rareType = 0;
        std::int32_t citizenNamedId = 0;
        std::int32_t str = 0;
        std::int32_t dex = 0;
        std::int32_t luck = 0;
        std::int32_t con = 0;
        std::int32_t exp = 0;
        std::int64_t itemSuitId = 0;  // item serials (above 2^31 for much experience), 0: none worn
        std::int64_t itemMaskId = 0;
        std::int64_t itemBotId = 0;
    };

    void Awake() override { LoadShownCharacterList(); }

    // Reads both files.
    void LoadShownCharacterList();
    // "infinityExplore/getInfinityRank" (the answer's "ret"): the floor of "maps" unlocked with its
    // clear, time and stars; the rank table of "rankTable" (position from 1 by map id) and the top
    // entries of "top5Ranks", both empty when absent; "myRank" in place when present.
    bool ParseData(const TovikJson::JsonObjectCollection& data);
    // "infinityExplore/getHighFloorPlayer": "highPlayer" into the clear record (none, files
    // untouched, when it is absent or null), then its player added to the shown list.
    bool ParseClearCharacterData(const TovikJson::JsonObjectCollection& pData);
    // Appends the serial (duplicates kept) and saves both files.
    void AddShownCharacterList(std::int32_t userSrl);
    // No record, an empty list, and both files deleted.
    void ClearData();

    RankData myInfinityRank;
    std::vector<RankData> topRankInfo;  // in the answer's order
    std::map<std::int32_t, std::int32_t> rankTable;  // map id to rank
    std::shared_ptr<ClearCharacterData> clearCharacterData;  // none until fetched or loaded
    std::vector<std::int32_t> shownCharacterList;  // in the order fetched

private:
    void SaveFiles() const;
};

// The clear-record file: the nineteen fields in order.
template <>
struct DeviceFormat<InfinityShelterManager::ClearCharacterData> {
    using Record = InfinityShelterManager::ClearCharacterData;
    static constexpr std::uint32_t kTag = DeviceTag("ICLR");
    static constexpr std::uint32_t kFields = 19;
    static std::uint32_t Count(const Record&) { return kFields; }
    static void Write(const Record& r, DeviceFields& out);
    static std::optional<Record> Read(DeviceFields& in, std::uint32_t count);
};
