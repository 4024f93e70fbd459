#include "stubserver/MissionEventAnswers.h"

#include "stubserver/ItemShopAnswers.h"

namespace stubserver {
namespace {

using stored::Answer;
using stored::BoolOf;
using stored::IntOf;
using stored::Json;
using stored::Refusal;

constexpr std::int32_t kGoldRoom = 2, kGateRoom = 4;
constexpr std::int64_t kFreeChangeEvery = 86400;  // seconds between free mission changes

// The one element of a one-element list of whole numbers under key.
std::optional<std::int32_t> OnlyOf(const Json& body, std::string_view key) {
    const auto it = body.find(key);
    if (it == body.end() || !it->is_array() || it->size() != 1) return std::nullopt;
    return stored::ToInt32((*it)[0]);
}

// An id the account may open: a mission of the table that is not live.
bool Openable(const StoredAccount& account, const ShelterTables& tables, std::int32_t id) {
    return tables.missions.contains(id) && !account.missions.contains(id);
}

// The room type of an open floor, 0 for none.
std::int32_t RoomTypeOf(const StoredAccount& account, const ShelterTables& tables, std::int64_t floorId) {
    const auto level = account.floors.find(static_cast<std::int32_t>(floorId));
    const ShelterTables::Floor* floor = level == account.floors.end() ? nullptr : tables.FloorOf(level->first);
    const ShelterTables::Room* room = floor ? tables.RoomOf(floor->roomId) : nullptr;
    return room ? room->type : 0;
}

}  // namespace

// A live mission gives its place to one not live; for MISSION_CHANGE_RUBY unless free, which it is
// once a day (the client's word for it is checked against the account's last free change).
Json MissionEventAnswers::MissionChange(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now) {
    const auto closeId = IntOf(body, "closeId");
    const auto openId = IntOf(body, "openId");
    const auto isFree = BoolOf(body, "isFree");
    if (!closeId || !openId || !isFree || !account.missions.contains(*closeId) || !Openable(account, tables, *openId))
        return Refusal(kUnknown);
    if (*isFree && now - account.lastFreeMissionChangeTs <= kFreeChangeEvery) return Refusal(kNotNow);
    if (!*isFree && account.ruby < tables.missionChangeRuby) return Refusal(kShort);
    if (*isFree) account.lastFreeMissionChangeTs = now;
    else account.ruby -= tables.missionChangeRuby;
    account.missions.erase(*closeId);
    account.missions[*openId] = 0;
    Json onUser = ItemShopAnswers::Currencies(account);
    if (*isFree) onUser["lastRefreshMissionTs"] = now;
    return Answer(Json::object(), onUser);
}

// A live mission whose progress reached its target gives its reward and its place to the one opened.
Json MissionEventAnswers::MissionUpdates(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t) {
    const auto completeId = OnlyOf(body, "completeIds");
    const auto openId = OnlyOf(body, "openIds");
    if (!completeId || !openId || !account.missions.contains(*completeId) || !Openable(account, tables, *openId))
        return Refusal(kUnknown);
    const auto row = tables.missions.find(*completeId);
    if (row == tables.missions.end()) return Refusal(kUnknown);
    if (account.missions.at(*completeId) < row->second.target) return Refusal(kNotNow);
    Json rewards = Json::array();
    ItemShopAnswers::Grant(account, tables, {row->second.rewardType, row->second.rewardRefId, row->second.rewardRef}, rewards);
    account.missions.erase(*completeId);
    account.missions[*openId] = 0;
    return Answer(Json::object(), ItemShopAnswers::Currencies(account));
}

// The tutorial skipped (1) or completed (2). The lobby says whether it was running ("isOnGoing");
// the run's skip sends the type alone.
Json MissionEventAnswers::Tutorial(StoredAccount& account, const ShelterTables&, const Json& body, std::int64_t) {
    const auto type = IntOf(body, "tutorialProcType");
    if (!type || (*type != 1 && *type != 2)) return Refusal(kUnknown);
    if (body.contains("isOnGoing") && !BoolOf(body, "isOnGoing")) return Refusal(kUnknown);
    account.tutorialProcType = *type;
    return Answer(Json::object(), {{"tutorialProcType", *type}});
}

// A citizen at work in a gold room brings in a bonus of its room's production at its level.
Json MissionEventAnswers::RandomEvent(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t) {
    const auto srl = IntOf(body, "characterSrl");
    const auto citizen = srl ? account.citizens.find(*srl) : account.citizens.end();
    if (citizen == account.citizens.end()) return Refusal(kUnknown);
    const std::int64_t floorId = stored::Field(citizen->second, "shelterFloorId");
    if (RoomTypeOf(account, tables, floorId) != kGoldRoom) return Refusal(kNotNow);
    const auto floor = static_cast<std::int32_t>(floorId);
    const ShelterTables::Level* level = tables.LevelOf(tables.FloorOf(floor)->roomId, account.floors.at(floor));
    const std::int32_t gold = level ? level->productGold : 0;
    account.gold += gold;
    return Answer({{"rewardGold", gold}}, {{"gold", account.gold}});
}

// The stand-in keeps no gate damage: a shelter with an open gate repairs it for nothing.
Json MissionEventAnswers::RepairGate(StoredAccount& account, const ShelterTables& tables, const Json&, std::int64_t) {
    for (const auto& [floorId, level] : account.floors)
        if (RoomTypeOf(account, tables, floorId) == kGateRoom) return Answer(Json::object(), {{"gold", account.gold}});
    return Refusal(kNotNow);
}

}  // namespace stubserver
