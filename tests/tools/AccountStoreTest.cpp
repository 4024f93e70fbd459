// The account database file: made new, opened again, and refused when it is not one this server
// can use.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "stubserver/AccountStore.h"
#include "stubserver/StoredAccount.h"
#include "support/TempFolder.h"

using stubserver::AccountStore;
using stubserver::StoredAccount;

namespace {

// Runs sql on the folder's database file with SQLite itself.
void Raw(const std::string& folder, const std::string& sql) {
    sqlite3* db = nullptr;
    // SQLite creates the file if it is not there, but not the folder, so the caller makes that
    // first. A failed ASSERT returns from Raw alone; the calling test goes on.
    ASSERT_EQ(sqlite3_open((folder + "/" + AccountStore::kFileName).c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

}  // namespace

TEST(AccountStoreTest, ANewFileGetsTheSchemaAndKeepsItsAccounts) {
    TempFolder data;
    const std::string folder = data / "nested/server";
    {
        // The inner block destroys this store before the second Open below, so what is checked
        // there has been read back from the file.
        auto store = AccountStore::Open(folder);
        ASSERT_TRUE(store) << store.Error();
        namespace fs = std::filesystem;
        // Masks out the owner's bits: whatever the owner may do, group and others must have no
        // access at all.
        EXPECT_EQ(fs::status(store.Value()->File()).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
        store.Value()->Write([](stubserver::SqliteDb& db) {
            EXPECT_EQ(db.QueryInt("PRAGMA user_version"), AccountStore::kSchemaVersion);
            StoredAccount a;
            a.channelId = "guest-1";
            a.name = "Ada";
            a.gold = 5;
            a.floors[1] = 2;
            a.Save(db);
            return 0;
        });
        // A transaction that throws leaves nothing behind.
        EXPECT_THROW(store.Value()->Write([](stubserver::SqliteDb& db) -> int {
            // The changed gold is saved before the throw, so finding 5 and not 999 after reopening
            // shows that the save was undone. The lambda spells out int because a body that only
            // throws would deduce void.
            auto a = StoredAccount::FindByChannel(db, 0, "guest-1");
            a->gold = 999;
            a->Save(db);
            throw std::runtime_error("cut short");
        }),
                     std::runtime_error);
    }
    auto store = AccountStore::Open(folder);
    ASSERT_TRUE(store) << store.Error();
    store.Value()->Write([](stubserver::SqliteDb& db) {
        // The number beside the channel id is part of the lookup: "guest-1" is found under 0 and
        // not under 1.
        const auto a = StoredAccount::FindByChannel(db, 0, "guest-1");
        EXPECT_TRUE(a && a->gold == 5 && a->floors.at(1) == 2 && a->name == "Ada");
        EXPECT_FALSE(StoredAccount::FindByChannel(db, 1, "guest-1"));
        return 0;
    });
}

TEST(AccountStoreTest, AFileItCannotUseIsRefusedWithItsName) {
    TempFolder data;
    // Three ways to be unusable: a schema number above kSchemaVersion, a valid SQLite file with
    // somebody else's table, and 4096 bytes that are no database.
    const struct {
        const char* name;
        std::string sql;      // run on a new file; empty: the file holds text instead
        std::string message;  // a part of the refusal
    } cases[] = {
        {"newer", "PRAGMA user_version = 99", "schema version 99, newer than the " + std::to_string(AccountStore::kSchemaVersion)},
        {"foreign", "CREATE TABLE notes (t TEXT)", "not a database of duskhollow-server"},
        {"text", "", "cannot be used as the account database"},
    };
    for (const auto& c : cases) {
        const std::string folder = data / c.name;
        std::filesystem::create_directories(folder);
        if (c.sql.empty())
            TempFolder::WriteAll(folder + "/" + AccountStore::kFileName, std::string(4096, 'x'));
        else
            Raw(folder, c.sql);
        const auto store = AccountStore::Open(folder);
        ASSERT_FALSE(store) << c.name;
        EXPECT_NE(store.Error().find(c.message), std::string::npos) << store.Error();
        // The refusal must also carry the folder's path, so that whoever reads it knows which file
        // is meant.
        EXPECT_NE(store.Error().find(folder), std::string::npos) << store.Error();
    }
}
