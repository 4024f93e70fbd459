/*
 * Reads a whole account into memory and writes it back whole. The Find functions build their query
 * with Select and hand it to Load, which fills the fields from the accounts row and the containers
 * from the tables keyed by its serial. Save writes the accounts row first, then deletes and
 * reinserts the account's rows in those tables, so what memory holds replaces what was stored.
 * Mail is the exception: it is only counted on loading and left alone on saving.
 */
#include "stubserver/StoredAccount.h"

#include <limits>

namespace stubserver {
namespace {

// Load reads these by position, so the order here is its index: srl is 0, gold 5, login_secret 24.
// A new column goes at the end, with a matching read in Load and a place in both statements of
// Save; one put in the middle would shift the reads after it.
constexpr const char* kColumns =
    "srl, channel_type, channel_id, session, name, gold, ruby, fuel, product_cnt, last_product_ts, "
    "shelter_upgrade_cnt, tutorial_proc_type, country_code, inventory_level, login_id, pw_salt, pw_hash, promo_code, "
    "monster_defence_stage, last_free_mission_change_ts, skip_ad_count, last_lobby_random_ad_ts, lobby_ad_box, "
    "occupation_started, login_secret";

// Narrows a stored 64-bit integer and throws instead of wrapping: 2147483647 passes, 2147483648
// does not.
std::int32_t Int32(std::int64_t value) {
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        throw SqliteDb::Error("a stored value is out of range: " + std::to_string(value));
    return static_cast<std::int32_t>(value);
}

// The rows of one table of the account, each given to read.
template <class Read>
void EachRow(SqliteDb& db, std::string_view sql, std::int64_t account, Read read) {
    SqliteDb::Statement s = db.Prepare(sql);
    s.Bind(1, account);
    while (s.Step()) read(s);
}

}  // namespace

// The condition is pasted in as it stands, so values belong in its numbered parameters, which the
// caller binds before Load.
std::string StoredAccount::Select(std::string_view where) {
    return std::string("SELECT ") + kColumns + " FROM accounts WHERE " + std::string(where);
}

std::optional<StoredAccount> StoredAccount::FindByChannel(SqliteDb& db, std::int32_t type, const std::string& id) {
    SqliteDb::Statement s = db.Prepare(Select("channel_type = ?1 AND channel_id = ?2"));
    s.Bind(1, type).Bind(2, id);
    return Load(db, s);
}

std::optional<StoredAccount> StoredAccount::FindBySession(SqliteDb& db, const std::string& session) {
    // Save stores an empty session as NULL, and in SQL an equals test does not match NULL, so an
    // account saved without a session is not found here, even by an empty text.
    SqliteDb::Statement s = db.Prepare(Select("session = ?1"));
    s.Bind(1, session);
    return Load(db, s);
}

std::optional<StoredAccount> StoredAccount::FindByLoginId(SqliteDb& db, const std::string& loginId) {
    SqliteDb::Statement s = db.Prepare(Select("login_id = ?1"));
    s.Bind(1, loginId);
    return Load(db, s);
}

std::optional<StoredAccount> StoredAccount::Load(SqliteDb& db, SqliteDb::Statement& s) {
    // Takes the first matching row only. The statement stays on that row while the queries below
    // run on the same connection, each with a statement of its own.
    if (!s.Step()) return std::nullopt;
    StoredAccount a;
    a.srl = s.Int(0);
    a.channelType = Int32(s.Int(1));
    a.channelId = s.Text(2);
    a.session = s.Text(3);
    a.name = s.Text(4);
    a.gold = s.Int(5);
    a.ruby = s.Int(6);
    a.fuel = s.Int(7);
    a.productCnt = Int32(s.Int(8));
    a.lastProductTs = s.Int(9);
    a.shelterUpgradeCnt = Int32(s.Int(10));
    a.tutorialProcType = Int32(s.Int(11));
    // The NULL test keeps "not set" apart from a stored 0, which Int alone would not.
    if (!s.IsNull(12)) a.countryCode = Int32(s.Int(12));
    a.inventoryLevel = Int32(s.Int(13));
    if (!s.IsNull(14)) a.loginId = s.Text(14);
    if (!s.IsNull(15)) a.pwSalt = s.Text(15);
    if (!s.IsNull(16)) a.pwHash = s.Text(16);
    if (!s.IsNull(17)) a.promoCode = s.Text(17);
    a.monsterDefenceStage = Int32(s.Int(18));
    a.lastFreeMissionChangeTs = s.Int(19);
    a.skipAdCount = Int32(s.Int(20));
    a.lastLobbyRandomAdTs = s.Int(21);
    a.lobbyAdBox = s.Int(22) != 0;
    a.occupationStarted = Int32(s.Int(23));
    if (!s.IsNull(24)) a.loginSecret = s.Text(24);

    EachRow(db, "SELECT floor_id, level FROM floors WHERE account = ?", a.srl,
            [&](const SqliteDb::Statement& r) { a.floors[Int32(r.Int(0))] = Int32(r.Int(1)); });
    EachRow(db, "SELECT srl, data FROM citizens WHERE account = ? ORDER BY srl", a.srl, [&](const SqliteDb::Statement& r) {
        // With exceptions off, broken JSON comes back as a discarded value, which is no object, so
        // the one test below catches both bad text and JSON of another kind. One damaged citizen
        // fails the whole load, so a later Save cannot drop it silently.
        Json citizen = Json::parse(r.Text(1), nullptr, false);
        if (!citizen.is_object()) throw SqliteDb::Error("citizen " + std::to_string(r.Int(0)) + " is stored damaged");
        a.citizens[Int32(r.Int(0))] = std::move(citizen);
    });
    // The key is the pair of serial and character, so the same serial can be held in separate
    // stacks by different carriers.
    EachRow(db, "SELECT serial, character_srl, cnt FROM items WHERE account = ?", a.srl,
            [&](const SqliteDb::Statement& r) { a.items[{r.Int(0), Int32(r.Int(1))}] = Int32(r.Int(2)); });
    EachRow(db, "SELECT map_id, is_clear, star, challenge_time FROM maps WHERE account = ?", a.srl,
            [&](const SqliteDb::Statement& r) {
                a.maps[Int32(r.Int(0))] = {r.Int(1) != 0, Int32(r.Int(2)), Int32(r.Int(3))};
            });
    EachRow(db, "SELECT mission_id, cnt FROM missions WHERE account = ?", a.srl,
            [&](const SqliteDb::Statement& r) { a.missions[Int32(r.Int(0))] = Int32(r.Int(1)); });
    EachRow(db, "SELECT job_id, cnt FROM cures WHERE account = ?", a.srl,
            [&](const SqliteDb::Statement& r) { a.cures[Int32(r.Int(0))] = Int32(r.Int(1)); });
    EachRow(db, "SELECT buff_id, cnt FROM prepare_buffs WHERE account = ?", a.srl,
            [&](const SqliteDb::Statement& r) { a.prepareBuffs[Int32(r.Int(0))] = Int32(r.Int(1)); });
    EachRow(db, "SELECT area_id FROM occupations WHERE account = ?", a.srl,
            [&](const SqliteDb::Statement& r) { a.occupations.insert(Int32(r.Int(0))); });
    EachRow(db, "SELECT recipe_id FROM recipes WHERE account = ?", a.srl,
            [&](const SqliteDb::Statement& r) { a.recipes.insert(Int32(r.Int(0))); });
    EachRow(db, "SELECT sale_id, cnt, reg_ts, first_view_ts FROM market_sales WHERE account = ?", a.srl,
            [&](const SqliteDb::Statement& r) { a.sales[Int32(r.Int(0))] = {Int32(r.Int(1)), r.Int(2), r.Int(3)}; });
    EachRow(db, "SELECT digest FROM store_receipts WHERE account = ?", a.srl,
            [&](const SqliteDb::Statement& r) { a.receipts.insert(r.Text(0)); });
    EachRow(db, "SELECT count(*) FROM mail WHERE account = ?", a.srl, [&](const SqliteDb::Statement& r) { a.mailCount = r.Int(0); });
    return a;
}

// Runs many statements and opens no transaction itself. The caller needs one around it: a failure
// after the deletes would otherwise leave the account without part of its rows.
void StoredAccount::Save(SqliteDb& db) {
    // Both statements share one numbering so that one run of binds serves them. ?13 is the serial,
    // used only by the UPDATE; the INSERT skips it. From inventory_level on, a parameter is
    // therefore one above its column in kColumns: column 13 is ?14, column 24 is ?25.
    SqliteDb::Statement s = db.Prepare(
        srl == 0 ? "INSERT INTO accounts (channel_type, channel_id, session, name, gold, ruby, fuel, product_cnt, "
                   "last_product_ts, shelter_upgrade_cnt, tutorial_proc_type, country_code, inventory_level, login_id, "
                   "pw_salt, pw_hash, promo_code, monster_defence_stage, last_free_mission_change_ts, skip_ad_count, "
                   "last_lobby_random_ad_ts, lobby_ad_box, occupation_started, login_secret) "
                   "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, "
                   "?22, ?23, ?24, ?25)"
                 : "UPDATE accounts SET channel_type = ?1, channel_id = ?2, session = ?3, name = ?4, gold = ?5, ruby = ?6, "
                   "fuel = ?7, product_cnt = ?8, last_product_ts = ?9, shelter_upgrade_cnt = ?10, "
                   "tutorial_proc_type = ?11, country_code = ?12, inventory_level = ?14, login_id = ?15, pw_salt = ?16, "
                   "pw_hash = ?17, promo_code = ?18, monster_defence_stage = ?19, last_free_mission_change_ts = ?20, "
                   "skip_ad_count = ?21, last_lobby_random_ad_ts = ?22, lobby_ad_box = ?23, occupation_started = ?24, "
                   "login_secret = ?25 "
                   "WHERE srl = ?13");
    s.Bind(1, channelType).Bind(2, channelId);
    if (session.empty()) s.BindNull(3); else s.Bind(3, session);
    s.Bind(4, name).Bind(5, gold).Bind(6, ruby).Bind(7, fuel).Bind(8, productCnt).Bind(9, lastProductTs);
    s.Bind(10, shelterUpgradeCnt).Bind(11, tutorialProcType);
    if (countryCode) s.Bind(12, *countryCode); else s.BindNull(12);
    if (srl != 0) s.Bind(13, srl);
    s.Bind(14, inventoryLevel);
    const auto text = [&](int index, const std::optional<std::string>& value) {
        if (value) s.Bind(index, *value); else s.BindNull(index);
    };
    text(15, loginId);
    // Salt and hash are stored only along with a login id; without one both become NULL, whatever
    // the fields hold.
    text(16, loginId ? std::optional<std::string>(pwSalt) : std::nullopt);
    text(17, loginId ? std::optional<std::string>(pwHash) : std::nullopt);
    text(18, promoCode);
    s.Bind(19, monsterDefenceStage).Bind(20, lastFreeMissionChangeTs);
    s.Bind(21, skipAdCount).Bind(22, lastLobbyRandomAdTs).Bind(23, lobbyAdBox ? 1 : 0).Bind(24, occupationStarted);
    text(25, loginSecret.empty() ? std::nullopt : std::optional<std::string>(loginSecret));
    s.Step();
    // Read before the inserts below, which would move the connection's last insert id, and needed
    // by them as the account of their rows.
    if (srl == 0) srl = db.LastInsertId();

    // Deleting first is what removes entries that were erased in memory, since the loops below
    // only insert. A table added to those loops belongs in this list too, or its old rows would
    // stay beside the new ones. Names are pasted in because a parameter cannot stand for a table.
    for (const char* table : {"floors", "citizens", "items", "maps", "missions", "cures", "prepare_buffs", "occupations",
                              "market_sales", "store_receipts", "recipes"}) {
        SqliteDb::Statement wipe = db.Prepare(std::string("DELETE FROM ") + table + " WHERE account = ?");
        wipe.Bind(1, srl);
        wipe.Step();
    }
    // One row of the account: its serial, then the values.
    const auto insert = [&](std::string_view sql, const auto&... values) {
        SqliteDb::Statement row = db.Prepare(sql);
        row.Bind(1, srl);
        // The serial has ?1, so the increment before each bind puts the first value at ?2: for a
        // floor, id is ?2 and level ?3. The inserts name no columns, so the values must follow the
        // table's column order, account first.
        int index = 1;
        (row.Bind(++index, values), ...);
        row.Step();
    };
    for (const auto& [id, level] : floors) insert("INSERT INTO floors VALUES (?1, ?2, ?3)", id, level);
    for (const auto& [citizenSrl, citizen] : citizens)
        insert("INSERT INTO citizens VALUES (?1, ?2, ?3)", citizenSrl, citizen.dump());
    for (const auto& [key, count] : items) insert("INSERT INTO items VALUES (?1, ?2, ?3, ?4)", key.first, key.second, count);
    for (const auto& [id, state] : maps)
        insert("INSERT INTO maps VALUES (?1, ?2, ?3, ?4, ?5)", id, state.isClear ? 1 : 0, state.star, state.challengeTime);
    for (const auto& [id, count] : missions) insert("INSERT INTO missions VALUES (?1, ?2, ?3)", id, count);
    for (const auto& [job, count] : cures) insert("INSERT INTO cures VALUES (?1, ?2, ?3)", job, count);
    // A buff with no count left is not stored, so it is absent after the next load.
    for (const auto& [id, count] : prepareBuffs)
        if (count > 0) insert("INSERT INTO prepare_buffs VALUES (?1, ?2, ?3)", id, count);
    for (const std::int32_t area : occupations) insert("INSERT INTO occupations VALUES (?1, ?2)", area);
    for (const std::int32_t recipe : recipes) insert("INSERT INTO recipes VALUES (?1, ?2)", recipe);
    for (const auto& [id, c] : sales) insert("INSERT INTO market_sales VALUES (?1, ?2, ?3, ?4, ?5)", id, c.cnt, c.regTs, c.firstView);
    for (const std::string& digest : receipts) insert("INSERT INTO store_receipts VALUES (?1, ?2)", digest);
}

// One above the highest serial, relying on the map's key order; gaps are not filled. Citizens 1, 2
// and 5 give 6, but once 5 is gone the next is 3.
std::int32_t StoredAccount::NextCitizenSrl() const { return citizens.empty() ? 1 : citizens.rbegin()->first + 1; }

// A negative count takes items away. A stack that falls to zero or below is erased, so holding 3
// and adding -3 or -5 ends the same way, with no error; a caller that must not overdraw checks
// ItemCount first.
void StoredAccount::AddItem(std::int64_t serial, std::int32_t count, std::int32_t carrier) {
    std::int32_t& held = items[{serial, carrier}];
    held += count;
    if (held <= 0) items.erase({serial, carrier});
}

std::int32_t StoredAccount::ItemCount(std::int64_t serial, std::int32_t carrier) const {
    // Looked up with find, as the index operator would add an empty stack for each item asked
    // about.
    const auto it = items.find({serial, carrier});
    return it == items.end() ? 0 : it->second;
}

}  // namespace stubserver
