#pragma once
// One account of the AccountStore as the rules work on it: loaded whole inside a transaction,
// changed in memory and saved whole before the transaction commits. A citizen is kept as the JSON
// object of the login answer (its 32 keys), so what the rules do not touch goes back as it came.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "stubserver/SqliteDb.h"

namespace stubserver {

class StoredAccount {
public:
    using Json = nlohmann::ordered_json;
    struct MapState {
        bool isClear = false;
        std::int32_t star = 0;
        std::int32_t challengeTime = 0;
        bool operator==(const MapState&) const = default;
    };

    std::int64_t srl = 0;  // 0 until inserted
    std::int32_t channelType = 0;
    std::string channelId;
    std::string session;
    std::string name;
    std::int64_t gold = 0, ruby = 0, fuel = 0;
    std::int32_t productCnt = 0;
    std::int64_t lastProductTs = 0;
    std::int32_t shelterUpgradeCnt = 0;
    std::int32_t tutorialProcType = 0;
    std::int32_t inventoryLevel = 1;
    std::optional<std::int32_t> countryCode;
    // The account's own login by id and password ("user/setIdPw"): the id, and the password only
    // as a salt and a salted hash (hex digits; LinkAnswers).
    std::optional<std::string> loginId;
    std::string pwSalt, pwHash;
    std::optional<std::string> promoCode;  // the promotion code taken, once per account
    std::int32_t monsterDefenceStage = 1;  // the next monster-defence stage to play
    std::int64_t lastFreeMissionChangeTs = 0;  // server seconds of the last free "mission/change"
    // What a login of the account's channel must bring ("loginToken"), hex digits; it goes with
    // the channel. Empty for an account made before the stand-in kept one (schema version 6).
    std::string loginSecret;
    std::int32_t skipAdCount = 0;              // ad-skip items ("lobby/skipAd" spends one)
    std::int64_t lastLobbyRandomAdTs = 0;      // server seconds the lobby's random ad box was last placed
    bool lobbyAdBox = false;                   // a random ad box is placed and not yet opened
    std::map<std::int32_t, std::int32_t> prepareBuffs;  // prepare buff id -> count held
    std::set<std::int32_t> occupations;        // the occupation areas conquered
    std::set<std::int32_t> recipes;            // the factory recipes learned (schema version 12)
    std::int32_t occupationStarted = 0;        // the area of the invasion under way, 0 for none
    std::map<std::int32_t, std::int32_t> floors;  // floor id -> level
    std::map<std::int32_t, Json> citizens;        // serial -> citizen object
    std::map<std::pair<std::int64_t, std::int32_t>, std::int32_t> items;  // (item serial, carrier serial or 0) -> count
    std::map<std::int32_t, MapState> maps;
    std::map<std::int32_t, std::int32_t> missions;  // mission id -> progress
    std::map<std::int32_t, std::int32_t> cures;     // job id -> mutants of that job cured
    // A shop sale's counters: purchases, the last purchase and the first view (server seconds).
    struct SaleState {
        std::int32_t cnt = 0;
        std::int64_t regTs = 0;
        std::int64_t firstView = 0;
        bool operator==(const SaleState&) const = default;
    };
    std::map<std::int32_t, SaleState> sales;  // sale id -> its counters (schema version 10)
    std::set<std::string> receipts;           // digests of the store receipts delivered
    std::int64_t mailCount = 0;                     // read only (MailAnswers keeps the posts)

    static std::optional<StoredAccount> FindByChannel(SqliteDb& db, std::int32_t type, const std::string& id);
    static std::optional<StoredAccount> FindBySession(SqliteDb& db, const std::string& session);
    static std::optional<StoredAccount> FindByLoginId(SqliteDb& db, const std::string& loginId);
    // Inserts a new account (srl 0) or replaces every row of a stored one.
    void Save(SqliteDb& db);
    bool operator==(const StoredAccount&) const = default;

    // The serial a new citizen of this account gets.
    std::int32_t NextCitizenSrl() const;
    // Adds count (which may be negative) of the item serial to the inventory (carrier 0) or to the
    // carrier; a stack that reaches 0 goes.
    void AddItem(std::int64_t serial, std::int32_t count, std::int32_t carrier = 0);
    std::int32_t ItemCount(std::int64_t serial, std::int32_t carrier = 0) const;

private:
    // The account of the first row of a query of kColumns (see the .cpp), with its other tables.
    static std::optional<StoredAccount> Load(SqliteDb& db, SqliteDb::Statement& query);
    static std::string Select(std::string_view where);
};

}  // namespace stubserver
