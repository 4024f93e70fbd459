#include "stubserver/AccountStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace stubserver {
namespace {

// kMigrations[v] brings a database of schema version v to version v + 1.
constexpr const char* kMigrations[] = {
    R"(
CREATE TABLE accounts (
    srl INTEGER PRIMARY KEY AUTOINCREMENT,
    channel_type INTEGER NOT NULL,
    channel_id TEXT NOT NULL,
    session TEXT UNIQUE,
    name TEXT NOT NULL,
    gold INTEGER NOT NULL,
    ruby INTEGER NOT NULL,
    fuel INTEGER NOT NULL,
    product_cnt INTEGER NOT NULL,
    last_product_ts INTEGER NOT NULL,
    shelter_upgrade_cnt INTEGER NOT NULL,
    tutorial_proc_type INTEGER NOT NULL,
    country_code INTEGER,
    UNIQUE (channel_type, channel_id));
CREATE TABLE floors (
    account INTEGER NOT NULL REFERENCES accounts (srl) ON DELETE CASCADE,
    floor_id INTEGER NOT NULL,
    level INTEGER NOT NULL,
    PRIMARY KEY (account, floor_id));
CREATE TABLE citizens (
    account INTEGER NOT NULL REFERENCES accounts (srl) ON DELETE CASCADE,
    srl INTEGER NOT NULL,
    data TEXT NOT NULL,
    PRIMARY KEY (account, srl));
CREATE TABLE items (
    account INTEGER NOT NULL REFERENCES accounts (srl) ON DELETE CASCADE,
    serial INTEGER NOT NULL,
    character_srl INTEGER NOT NULL,
    cnt INTEGER NOT NULL,
    PRIMARY KEY (account, serial, character_srl));
CREATE TABLE maps (
    account INTEGER NOT NULL REFERENCES accounts (srl) ON DELETE CASCADE,
    map_id INTEGER NOT NULL,
    is_clear INTEGER NOT NULL,
    star INTEGER NOT NULL,
    challenge_time INTEGER NOT NULL,
    PRIMARY KEY (account, map_id));
CREATE TABLE missions (
    account INTEGER NOT NULL REFERENCES accounts (srl) ON DELETE CASCADE,
    mission_id INTEGER NOT NULL,
    cnt INTEGER NOT NULL,
    PRIMARY KEY (account, mission_id));
CREATE TABLE cures (
    account INTEGER NOT NULL REFERENCES accounts (srl) ON DELETE CASCADE,
    job_id INTEGER NOT NULL,
    cnt INTEGER NOT NULL,
    PRIMARY KEY (account, job_id));
CREATE TABLE mail (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    account INTEGER NOT NULL REFERENCES accounts (srl) ON DELETE CASCADE,
    reward_type INTEGER NOT NULL,
    ref_id INTEGER NOT NULL,
    ref TEXT NOT NULL,
    reg_ts INTEGER NOT NULL);
)",
    "ALTER TABLE accounts ADD COLUMN inventory_level INTEGER NOT NULL DEFAULT 1;",
    R"(
ALTER TABLE accounts ADD COLUMN login_id TEXT;
ALTER TABLE accounts ADD COLUMN pw_salt TEXT;
ALTER TABLE accounts ADD COLUMN pw_hash TEXT;
ALTER TABLE accounts ADD COLUMN promo_code TEXT;
ALTER TABLE accounts ADD COLUMN monster_defence_stage INTEGER NOT NULL DEFAULT 1;
CREATE UNIQUE INDEX accounts_login_id ON accounts (login_id);
)",
    "ALTER TABLE accounts ADD COLUMN last_free_mission_change_ts INTEGER NOT NULL DEFAULT 0;",
    // Version 5: the mail as the server sends it (the kind, the sender, the message, the post's
    // own reference; reward_type 0 for a post without an attachment), and what the lobby's ads
    // keep: ad-skip items, the random ad box and the prepare buffs.
    R"(
ALTER TABLE mail ADD COLUMN post_type INTEGER NOT NULL DEFAULT 1;
ALTER TABLE mail ADD COLUMN send_user_srl INTEGER NOT NULL DEFAULT 0;
ALTER TABLE mail ADD COLUMN send_user_name TEXT NOT NULL DEFAULT '';
ALTER TABLE mail ADD COLUMN memo TEXT NOT NULL DEFAULT '';
ALTER TABLE mail ADD COLUMN post_ref TEXT;
CREATE INDEX mail_account ON mail (account);
ALTER TABLE accounts ADD COLUMN skip_ad_count INTEGER NOT NULL DEFAULT 0;
ALTER TABLE accounts ADD COLUMN last_lobby_random_ad_ts INTEGER NOT NULL DEFAULT 0;
ALTER TABLE accounts ADD COLUMN lobby_ad_box INTEGER NOT NULL DEFAULT 0;
CREATE TABLE prepare_buffs (
    account INTEGER NOT NULL REFERENCES accounts (srl) ON DELETE CASCADE,
    buff_id INTEGER NOT NULL,
    cnt INTEGER NOT NULL,
    PRIMARY KEY (account, buff_id));
)",
    // Version 6: the occupation areas conquered, and the area of the invasion under way.
    R"(
CREATE TABLE occupations (
    account INTEGER NOT NULL REFERENCES accounts (srl) ON DELETE CASCADE,
    area_id INTEGER NOT NULL,
    PRIMARY KEY (account, area_id));
ALTER TABLE accounts ADD COLUMN occupation_started INTEGER NOT NULL DEFAULT 0;
)",
    // Version 7: the accounts' PvP standing (PvPRecord).
    R"(
CREATE TABLE pvp (
    account INTEGER PRIMARY KEY REFERENCES accounts (srl) ON DELETE CASCADE,
    season INTEGER NOT NULL,
    bp INTEGER NOT NULL,
    best_bp INTEGER NOT NULL,
    ranked INTEGER NOT NULL,
    win_cnt INTEGER NOT NULL,
    lose_cnt INTEGER NOT NULL,
    search_cnt INTEGER NOT NULL,
    search_reset_ts INTEGER NOT NULL,
    match_srl INTEGER NOT NULL,
    raid_target INTEGER NOT NULL,
    raiders TEXT NOT NULL,
    raid_enemy TEXT,
    prev_rank INTEGER,
    prev_bp INTEGER);
CREATE INDEX pvp_season ON pvp (season, ranked);
)",
    // Version 8: the collection book (items, monsters and named citizens collected), the claims
    // of the collection events (per event, with the cycle they count in) and of the citizen sets.
    R"(
CREATE TABLE collections (
    account INTEGER NOT NULL REFERENCES accounts (srl) ON DELETE CASCADE,
    type INTEGER NOT NULL,
    ref_id INTEGER NOT NULL,
    PRIMARY KEY (account, type, ref_id));
CREATE TABLE collection_events (
    account INTEGER NOT NULL REFERENCES accounts (srl) ON DELETE CASCADE,
    event_srl INTEGER NOT NULL,
    cnt INTEGER NOT NULL,
    cycle INTEGER NOT NULL,
    PRIMARY KEY (account, event_srl));
CREATE TABLE collection_sets (
    srl INTEGER PRIMARY KEY AUTOINCREMENT,
    account INTEGER NOT NULL REFERENCES accounts (srl) ON DELETE CASCADE,
    set_id INTEGER NOT NULL,
    reward_complete INTEGER NOT NULL,
    character_reward TEXT NOT NULL,
    UNIQUE (account, set_id));
)",
    // Version 9: the secret a login of the account's channel must bring; none for accounts made
    // before it.
    "ALTER TABLE accounts ADD COLUMN login_secret TEXT;",
    // Version 10: the shop's sale counters and the store receipts delivered.
    R"(
CREATE TABLE market_sales (
    account INTEGER NOT NULL REFERENCES accounts (srl) ON DELETE CASCADE,
    sale_id INTEGER NOT NULL,
    cnt INTEGER NOT NULL,
    reg_ts INTEGER NOT NULL,
    first_view_ts INTEGER NOT NULL,
    PRIMARY KEY (account, sale_id));
CREATE TABLE store_receipts (
    account INTEGER NOT NULL REFERENCES accounts (srl) ON DELETE CASCADE,
    digest TEXT NOT NULL,
    PRIMARY KEY (account, digest));
)",
    // Version 11: the lobby's rewards taken (guide steps, theme challenge rewards), kept apart
    // from the account's own rows by LobbyRewardAnswers.
    R"(
CREATE TABLE claims (
    account INTEGER NOT NULL REFERENCES accounts (srl) ON DELETE CASCADE,
    kind INTEGER NOT NULL,
    ref INTEGER NOT NULL,
    row_id INTEGER NOT NULL,
    PRIMARY KEY (account, kind, ref, row_id));
)",
    // Version 12: the factory recipes the account has learned.
    R"(
CREATE TABLE recipes (
    account INTEGER NOT NULL REFERENCES accounts (srl) ON DELETE CASCADE,
    recipe_id INTEGER NOT NULL,
    PRIMARY KEY (account, recipe_id));
)",
    // Version 13: the monster defence's starts of the day and its run under way (DefenceRecord).
    R"(
CREATE TABLE monster_defence (
    account INTEGER PRIMARY KEY REFERENCES accounts (srl) ON DELETE CASCADE,
    day INTEGER NOT NULL,
    search_cnt INTEGER NOT NULL,
    started_stage INTEGER NOT NULL);
)",
    // Version 14: the daily login reward of an account: the day of the calendar granted last and
    // the server day it was granted on.
    R"(
CREATE TABLE daily_rewards (
    account INTEGER PRIMARY KEY REFERENCES accounts (srl) ON DELETE CASCADE,
    day INTEGER NOT NULL,
    server_day INTEGER NOT NULL);
)",
    // Version 15: the citizen with which an account first cleared each tower floor, kept by
    // TowerAnswers.
    R"(
CREATE TABLE tower_clears (
    account INTEGER NOT NULL REFERENCES accounts (srl) ON DELETE CASCADE,
    map_id INTEGER NOT NULL,
    record TEXT NOT NULL,
    PRIMARY KEY (account, map_id));
)",
    // Version 16: each account's best score on each of the four leaderboards, with the score's
    // metadata and the time it was reached (LeaderBoardAnswers).
    R"(
CREATE TABLE leaderboard_scores (
    account INTEGER NOT NULL REFERENCES accounts (srl) ON DELETE CASCADE,
    board INTEGER NOT NULL,
    value INTEGER NOT NULL,
    metadata TEXT NOT NULL,
    reached INTEGER NOT NULL,
    PRIMARY KEY (account, board));
CREATE INDEX leaderboard_rank ON leaderboard_scores (board, value DESC, reached, account);
)",
};
static_assert(std::size(kMigrations) == AccountStore::kSchemaVersion);

std::string PragmaText(SqliteDb& db, std::string_view pragma) {
    SqliteDb::Statement s = db.Prepare(pragma);
    return s.Step() ? s.Text(0) : std::string();
}

}  // namespace

std::filesystem::path AccountStore::DefaultFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return std::filesystem::path(xdg) / "duskhollow-server";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local/share/duskhollow-server";
    return "duskhollow-server-data";
}

platform::Result<std::unique_ptr<AccountStore>> AccountStore::Open(const std::filesystem::path& folder) {
    using R = platform::Result<std::unique_ptr<AccountStore>>;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return R::Failure("cannot make the data folder " + folder.string() + ": " + ec.message());
    const std::filesystem::path file = folder / kFileName;
    const std::string name = file.string();
    // Only its owner reads the accounts; SQLite gives its WAL files the database file's mode.
    const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return R::Failure("cannot open " + name + ": " + std::strerror(errno));
    ::close(fd);
    try {
        auto db = std::make_unique<SqliteDb>(name);
        db->Exec("PRAGMA busy_timeout = " + std::to_string(kBusyTimeoutMs));
        const std::int64_t version = db->QueryInt("PRAGMA user_version");  // fails on a file that is no database
        if (version > kSchemaVersion)
            return R::Failure(name + " has schema version " + std::to_string(version) + ", newer than the " +
                              std::to_string(kSchemaVersion) +
                              " this server knows: use the newer duskhollow-server or another --data folder");
        if (version == 0 && db->QueryInt("SELECT count(*) FROM sqlite_master") > 0)
            return R::Failure(name + " holds tables but no schema version: it is not a database of duskhollow-server");
        if (PragmaText(*db, "PRAGMA journal_mode = WAL") != "wal")
            return R::Failure(name + " cannot be put in WAL mode");
        db->Exec("PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
        if (version < kSchemaVersion) {
            db->Exec("BEGIN IMMEDIATE");
            try {
                // Another server may have migrated it while this one waited for the lock.
                for (auto v = db->QueryInt("PRAGMA user_version"); v < kSchemaVersion; ++v) db->Exec(kMigrations[v]);
                db->Exec("PRAGMA user_version = " + std::to_string(kSchemaVersion));
                db->Exec("COMMIT");
            } catch (...) {
                db->Exec("ROLLBACK");
                throw;
            }
        }
        return R::Success(std::unique_ptr<AccountStore>(new AccountStore(file, std::move(db))));
    } catch (const SqliteDb::Error& e) {
        return R::Failure(name + " cannot be used as the account database: " + e.what());
    }
}

void AccountStore::RollBack() noexcept {
    try {
        m_db->Exec("ROLLBACK");
    } catch (const SqliteDb::Error&) {
        // SQLite has rolled back on its own already.
    }
}

}  // namespace stubserver
