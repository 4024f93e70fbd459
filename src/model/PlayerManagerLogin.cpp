// PlayerManager::ParseLoginData: the login answer into the account and every manager of the world.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "data/FirstOf.h"
#include "data/GlobalManager.h"
#include "data/SubUtill.h"
#include "data/json/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "model/AnalyticsManager.h"
#include "model/BonusEventManager.h"
#include "model/BuffManager.h"
#include "model/CharacterManager.h"
#include "model/CollectionEventManager.h"
#include "model/CollectionRewardManager.h"
#include "model/InvasionManager.h"
#include "model/InventoryManager.h"
#include "model/ItemManager.h"
#include "model/MapManager.h"
#include "model/MarketManager.h"
#include "model/MissionManager.h"
#include "model/MonsterManager.h"
#include "model/PlayerManager.h"
#include "model/RoomManager.h"
#include "model/SocialManager.h"
#include "model/StorageManager.h"
#include "model/TapJoyManager.h"

using TovikJson::JsonRead;

namespace {

// ReadCureList makes a row for each job from 0 to 14. SetCureList skips names that have no row, so
// a count sent for job 15 is dropped until this number grows.
constexpr std::int32_t kCureJobCount = 15;

// Logs and nothing more; the caller decides whether to skip the value or refuse the answer. Only
// the key is written, never the value, which keeps ids out of the log.
void Missing(std::string_view key) {
    engine::Log::Warning("login answer: \"" + std::string(key) + "\" is missing or not of its type");
}

// A required value; a warning naming it when it is missing or does not convert.
template <class T>
std::optional<T> Required(std::optional<T> value, std::string_view key) {
    if (!value) Missing(key);
    return value;
}

// A missing key and a value of another type end the same way here: one warning and nullopt.
std::optional<std::int32_t> Int(const platform::JsonMap& map, std::string_view key) {
    return Required(JsonRead::Int(map, key), key);
}
std::optional<platform::JsonList> List(const platform::JsonMap& map, std::string_view key) {
    return Required(JsonRead::List(map, key), key);
}

// On a missing value the field keeps what it held: the default in a new PlayerManager, but the
// earlier value in a manager that outlives it. The declared type of the field picks the overload
// and with it the JSON conversion, so changing a field's type also changes what the answer may
// hold.
void Set(const platform::JsonMap& map, std::string_view key, int& field) {
    if (const auto value = Int(map, key)) field = *value;
}
void Set(const platform::JsonMap& map, std::string_view key, bool& field) {
    if (const auto value = Required(JsonRead::Bool(map, key), key)) field = *value;
}
void Set(const platform::JsonMap& map, std::string_view key, std::string& field) {
    if (const auto value = Required(JsonRead::Text(map, key), key)) field = *value;
}
// An integer that sets a flag when it is not 0.
void SetNonZero(const platform::JsonMap& map, std::string_view key, bool& field) {
    // Works in both directions: 3 sets the flag, 0 clears it, and a missing value leaves it alone.
    if (const auto value = Int(map, key)) field = *value != 0;
}

// Each element of the array that is an object; others are skipped with a warning.
template <class F>
void ForEachObject(const platform::JsonList& list, std::string_view key, F&& apply) {
    // Elements are applied one by one in array order, so when two of them write the same field the
    // later one wins.
    for (const platform::JsonValue& element : list) {
        if (element.IsMap())
            apply(element.AsMap());
        else
            engine::Log::Warning("login answer: an element of \"" + std::string(key) + "\" is no object");
    }
}

std::optional<std::int32_t> Narrow(std::int64_t value) {
    // The range is tested before the cast: 2147483648 gives nullopt instead of turning into
    // another, valid looking id.
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// Milliseconds of the server's clock to the offset from the device's clock, in whole seconds.
void ReadServerTime(const platform::JsonMap& ret) {
    const platform::JsonValue* value = JsonRead::Find(ret, "serverTime");
    double seconds = std::numeric_limits<double>::quiet_NaN();
    try {
        // The fraction is cut, not rounded: 1700000000999 ms becomes 1700000000 s.
        if (value) seconds = std::trunc(value->ToDouble() / 1000.0);
    } catch (const platform::JsonError&) {
    }
    // Positive when the server is ahead: server second 1700000100 against device second 1700000000
    // gives 100.
    const double offset = seconds - SubUtill::DateTimeToSecondTime(SubUtill::UtcNow());
    // Written as a negated "inside the range" because every comparison with NaN is false. Testing
    // for "below or above" would let NaN through to the cast, which is undefined for NaN and for
    // values outside 32 bits. On failure the earlier offset stays.
    if (!(offset >= std::numeric_limits<std::int32_t>::min() && offset <= std::numeric_limits<std::int32_t>::max())) {
        Missing("serverTime");
        return;
    }
    SubUtill::m_iServerTimeStamp = static_cast<std::int32_t>(offset);
}

// Rows 1 to 30 of the "user" block.
void ReadAccount(PlayerManager& player, const platform::JsonMap& user, bool isRegist) {
    if (const auto srl = Required(JsonRead::Text(user, "srl"), "srl")) {
        player.m_strSrl = *srl;
        TapJoyManager::Instance()->SetUser(*srl);
    }
    // Type and id must both be read before StoreLoginSettings below, which stores what the two
    // fields hold at that moment.
    Set(user, "channelType", player.m_iChannelType);
    Set(user, "channelRefId", player.m_strChannelId);
    Set(user, "lastProductTs", player.m_iLastCreateTime);
    Set(user, "lastDesireTs", player.m_iLastDesireTime);
    Set(user, "productCnt", player.m_iCreateGoldCount);
    Set(user, "isSkipAdMovie", player.m_isSkipAdVideo);
    Set(user, "isSkipAdForward", player.m_isSkipAdFoward);
    // This value and the next one arrive in "user" but belong to other managers, so they are
    // written straight into those.
    Set(user, "lastRefreshMissionTs", MissionManager::GetInst().m_iLastFreeMissionChangeTs);
    Set(user, "inventoryLevel", InventoryManager::GetInst().m_iNowInventoryLevel);
    Set(user, "tutorialDepth", player.m_iGuideStep);
    SetNonZero(user, "tutorialReward", player.m_isGuideClear);
    PlayerManager::StoreLoginSettings(player.m_iChannelType, player.m_strChannelId);
    // Read without Required, since an answer without a token is normal and deserves no warning. A
    // token is stored on either path. Without one, a registration empties the setting so that the
    // token of an earlier account does not go out with the new one, while a plain login keeps what
    // is stored.
    if (const auto token = JsonRead::Text(user, "loginToken"))
        engine::Settings::SetString(PlayerManager::kLoginTokenSetting, *token);
    else if (isRegist)
        engine::Settings::SetString(PlayerManager::kLoginTokenSetting, "");
    if (const auto name = Required(JsonRead::Text(user, "name"), "name")) {
        player.m_strNickName = *name;
        engine::Settings::SetString("NickName", *name);
    }
    Set(user, "gold", player.m_iGold);
    Set(user, "ruby", player.m_iRuby);
    Set(user, "fuel", player.m_iFuel);
    Set(user, "lobbyAdCnt", player.m_iTodayLobbyAdCnt);
    Set(user, "lastLobbyAdTs", player.m_iLastLobbyAdTs);
    Set(user, "isMatchAllow", player.m_isPvPMatch);
    Set(user, "pvpWinCnt", player.m_iPvPWin);
    Set(user, "pvpLoseCnt", player.m_iPvPLose);
    // Read by hand instead of with Set, because the score is also reported, and that must not
    // happen for a missing value.
    if (const auto bp = Int(user, "bp")) {
        player.m_iPvPBP = *bp;
        SocialManager::GetInst().ReportScore(*bp, "Leaderboard_2");
    }
    Set(user, "expireProtectTs", player.m_iProtectTime);
    Set(user, "missionClearCnt", player.m_iMissionClearCnt);
    Set(user, "shelterUpgradeCnt", player.m_iShelterUpgradeCnt);
    SetNonZero(user, "tutorialProcType", player.m_isClearTutorial);
    Set(user, "lastProcDailyRewardDay", player.m_iLastDailyRewardDay);
    Set(user, "banishPoint", player.m_iBanishPoint);
    // Absent or null: the login scene sends the nation code of the language.
    player.m_iNationCode = JsonRead::Int(user, "countryCode").value_or(-1);
    StorageManager::GetInst().m_iOldStorageCount = 0;
    // Optional, so its absence is silent. The map is wrapped because ParsePrepareBuff takes a
    // collection.
    if (const auto buffs = JsonRead::Map(user, "prepareBuffCntPerId"))
        BuffManager::GetInst().ParsePrepareBuff(TovikJson::JsonObjectCollection(platform::JsonText(), *buffs));
}

// "items": carried by an inside citizen ("characterSrl", the item id) or in the inventory (the
// 64-bit item serial).
void ReadItems(const platform::JsonList& items, const PlayerManager::CharacterList& inside) {
    // Needs the list of inside citizens already filled, so it must run after ParseCharacterData.
    ForEachObject(items, "items", [&](const platform::JsonMap& item) {
        const auto owner = Int(item, "characterSrl");
        const auto count = Int(item, "cnt");
        if (!owner || !count) return;
        // Owner 0 means the inventory. Only there is "itemId" a 64-bit serial; for a citizen the
        // same key holds a 32-bit item id.
        if (*owner == 0) {
            if (const auto srl = Required(JsonRead::Int64(item, "itemId"), "itemId"))
                InventoryManager::GetInst().AddItems(*srl, *count);
            // Leaves the lambda, so only this element ends. Without it the serial would go on to
            // be read as a 32-bit id.
            return;
        }
        const auto id = Int(item, "itemId");
        if (!id) return;
        // An item whose owner is not among the inside citizens is dropped without a warning.
        if (const auto citizen = CharacterManager::FindCharacter(inside, *owner)) citizen->AddHaveItem(*id, *count);
    });
}

// "collections": items (1), monsters (2) and named citizens (3) in the collection book.
void ReadCollections(const platform::JsonList& collections) {
    // Entries only switch flags on in the table rows; a row the answer does not name keeps its
    // flag as it was.
    ForEachObject(collections, "collections", [](const platform::JsonMap& entry) {
        const auto type = Int(entry, "type");
        const auto refId = Required(JsonRead::Int64(entry, "refId"), "refId");
        if (!type || !refId) return;
        // Only types 2 and 3 use the narrowed id. Type 1 looks up with the full 64 bits, so a
        // large item reference is still found.
        const std::optional<std::int32_t> id = Narrow(*refId);
        switch (*type) {
            case 1:
                if (const auto item = ItemManager::GetInst().GetItemData(*refId)) item->m_isCollect = true;
                break;
            case 2:
                // An id that does not fit in 32 bits is treated like an id without a row: nothing
                // is marked and nothing is logged.
                if (auto* monster = id ? FirstOf(MonsterManager::GetInst().m_lMonsterDataList,
                                                 [&](const auto& row) { return row.m_iId == *id; })
                                       : nullptr)
                    monster->m_isKill = true;
                break;
            case 3:
                if (const auto named = id ? CharacterManager::GetInst().GetCitizenNamedData(*id) : nullptr)
                    named->m_isCollect = true;
                break;
            default: break;
        }
    });
}

// The cure counts of "cureMutation": the "cureList" of its first element.
void ReadCureList(PlayerManager& player, const platform::JsonMap& ret) {
    // The rows must exist before SetCureList, which only fills existing ones. The test for empty
    // keeps a second answer on the same instance from adding every job twice. With no counts in
    // the answer the rows stay, at 0 when new.
    if (player.list_CureList.empty())
        for (std::int32_t job = 0; job < kCureJobCount; ++job) player.list_CureList.push_back({job, 0});
    const auto cures = List(ret, "cureMutation");
    // A missing list has already been warned about; an empty one is accepted silently. The size
    // test also guards the access to element 0.
    if (!cures || cures->Size() == 0) return;
    const platform::JsonValue& first = (*cures)[0];
    // A first element that is no object ends in the same "cureList" warning as one without that
    // key.
    const auto counts = first.IsMap() ? JsonRead::Map(first.AsMap(), "cureList") : std::nullopt;
    if (!counts) {
        Missing("cureList");
        return;
    }
    player.SetCureList(TovikJson::JsonObjectCollection(platform::JsonText(), *counts));
}

}  // namespace

// Works in two phases. First comes everything that can refuse the answer, and it writes nothing;
// from ReadServerTime on, values are applied and a bad one is only skipped. A new check that
// returns false belongs in the first phase, or a refused answer would leave the world half
// changed.
bool PlayerManager::ParseLoginData(const TovikJson::JsonObjectCollection& answer, bool isRegist,
                                   const platform::JsonMap* /*request*/) {
    engine::Log::Info("login answer: parsing");
    const platform::JsonMap ret = JsonRead::MapOf(answer);
    // Without the account, the session or the floors there is no shelter to enter.
    const std::optional<platform::JsonMap> user = Required(JsonRead::Map(ret, "user"), "user");
    // All three required values are read before the test, so each missing one gets its own warning
    // ahead of the single error line.
    const auto sessId = Required(JsonRead::Text(ret, "sessId"), "sessId");
    const bool hasFloors = List(ret, "shelterFloors").has_value();
    if (!user || !sessId || !hasFloors) {
        engine::Log::Error("login answer: refused, a required value is missing");
        return false;
    }
    if (const std::optional<std::string> fault = CurrencyFault(*user)) {
        engine::Log::Error("login answer: refused, " + *fault);
        return false;
    }
    ReadServerTime(ret);
    m_strSessionId = *sessId;
    ReadAccount(*this, *user, isRegist);

    MapManager& maps = MapManager::GetInst();
    RoomManager& rooms = RoomManager::GetInst();
    if (const auto challenge = List(ret, "challenge")) maps.ParseChallengeReward(*challenge);
    // Comes before the gate and the citizens: GetGateHp is asked of these rooms, and
    // ParseCharacterData is handed the floor list.
    if (const auto floors = List(ret, "shelterFloors")) RoomManager::ParseRoomsData(*floors, rooms.m_lRoomFloorData);
    m_iGateHP = rooms.GetGateHp();
    if (const auto autoExplores = List(ret, "autoExplores")) maps.ParseAutoExploresData(*autoExplores);
    if (const auto characters = List(ret, "characters"))
        CharacterManager::ParseCharacterData(*characters, m_lCharacterList, m_lExploreWaitList, m_lWaitCharacterList,
                                             rooms.m_lRoomFloorData);
    if (const auto missions = List(ret, "missions")) MissionManager::GetInst().ParseMissionData(*missions);
    if (const auto mapList = List(ret, "maps")) maps.ParseMapData(*mapList);
    // Looks up owners in m_lCharacterList, which the "characters" step above fills. Run earlier,
    // it would find nobody and lose the carried items.
    if (const auto items = List(ret, "items")) ReadItems(*items, m_lCharacterList);
    if (const auto recipes = List(ret, "itemRecipeIds")) ItemManager::GetInst().ParseRecipeData(*recipes);
    if (const auto collections = List(ret, "collections")) ReadCollections(*collections);
    if (const auto occupations = List(ret, "occupations")) {
        ForEachObject(*occupations, "occupations", [](const platform::JsonMap& occupation) {
            const auto area = Int(occupation, "areaId");
            if (auto* row = area ? InvasionManager::GetInst().GetOccupationData(*area) : nullptr) row->m_isClear = true;
        });
    }
    // Gets the whole answer, not just a block of "ret", and is called whatever the answer holds.
    MarketManager::GetInst().ParseOnceMarketData(answer);
    // These three flags do not come from the answer; each accepted login sets them to the same
    // values.
    m_isShowIgaworksPopup = true;
    m_isLobbySceneRandomEventCheck = true;
    m_isEndExplore = false;
    if (user) Set(*user, "lastLobbyRandomAdTs", m_iLastLobbyRandomAdBoxTs);
    if (const auto events = List(ret, "event")) BonusEventManager::Instance()->ParseEvent(*events);
    CollectionEventManager& collectionEvents = CollectionEventManager::Instance();
    if (const auto events = List(ret, "collectionEvent")) collectionEvents.ParseEvent(*events);
    if (const auto counters = List(ret, "collectionReward")) collectionEvents.ParseEventCount_Json(*counters);
    if (const auto records = List(ret, "collectionCharacter")) CollectionRewardManager::Instance().ParseEvent(*records);
    ReadCureList(*this, ret);
    if (user) {
        Set(*user, "pvpSearchCnt", m_pvpSearchCnt);
        Set(*user, "skipAdCount", m_skipAdCount);
        Set(*user, "infinityTryCnt", m_InfinityTryCnt);
        Set(*user, "MonsterDefenceSearchCnt", m_MonsterDefenceSearchCnt);
    }
    // Stage 1 is the start value for a missing or empty list. Otherwise the last element with a
    // "stageId" wins: stages 4 and then 7 leave 7.
    m_MonsterDefenceStage = 1;
    if (const auto stages = List(ret, "monsterDefenceStage")) {
        ForEachObject(*stages, "monsterDefenceStage",
                      [this](const platform::JsonMap& stage) { Set(stage, "stageId", m_MonsterDefenceStage); });
    }
    AnalyticsManager::GetInst().FirstTimeExperience("LoginSuccess");
    return true;
}

// Reads and writes no state, so it can run before anything is applied.
std::optional<std::string> PlayerManager::CurrencyFault(const platform::JsonMap& block) {
    for (const std::string_view key : {"gold", "ruby"}) {
        // Read as 64 bits so that a figure like -3000000000 is still seen as negative. A missing
        // or non-numeric figure is no fault here; ReadAccount warns about it later and skips it.
        const std::optional<std::int64_t> figure = JsonRead::Int64(block, key);
        if (figure && *figure < 0) return "its \"" + std::string(key) + "\" is negative";
    }
    return std::nullopt;
}

// At or above the limit the setting is left as it stands: with a limit of 1000, 999 gold writes 0
// and 1000 gold writes nothing.
void PlayerManager::GoldLimitCheck() const {
    if (GetGold() < GlobalManager::GetInst().GetConstValue_Int("LIMITED_GOLD"))
        engine::Settings::SetInt("GOLD_LIMITED", 0);
}
