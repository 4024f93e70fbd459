#pragma once
// The stand-in server's accounts in one SQLite database file, "accounts.sqlite3" in its data
// folder, made readable by its owner only. The file is in WAL mode with full syncs, so every committed transaction outlives a
// killed server; several servers may share the folder (writers wait up to kBusyTimeoutMs for each
// other). The schema version is the file's `PRAGMA user_version`: a new file gets the current
// schema, a file of an older version is migrated step by step in one transaction, and a file of a
// newer version, or one that holds other tables, is refused with a message naming the file.
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "platform/Result.h"
#include "stubserver/SqliteDb.h"

namespace stubserver {

class AccountStore {
public:
    static constexpr int kSchemaVersion = 16;
    static constexpr int kBusyTimeoutMs = 5000;
    static constexpr const char* kFileName = "accounts.sqlite3";

    // Opens FOLDER/accounts.sqlite3, making the folder and the file when they are missing.
    static platform::Result<std::unique_ptr<AccountStore>> Open(const std::filesystem::path& folder);
    // The server's default data folder: $XDG_DATA_HOME/duskhollow-server, else
    // ~/.local/share/duskhollow-server (./duskhollow-server-data without a home).
    static std::filesystem::path DefaultFolder();

    const std::filesystem::path& File() const { return m_file; }

    // Runs work(db) in one write transaction and commits before it returns work's result; when
    // work throws, the transaction is rolled back and the exception goes on. Calls from several
    // threads run one after the other.
    template <class Work>
    auto Write(Work&& work) {
        std::lock_guard lock(m_mutex);
        m_db->Exec("BEGIN IMMEDIATE");
        try {
            auto result = work(*m_db);
            m_db->Exec("COMMIT");
            return result;
        } catch (...) {
            RollBack();
            throw;
        }
    }

private:
    AccountStore(std::filesystem::path file, std::unique_ptr<SqliteDb> db) : m_file(std::move(file)), m_db(std::move(db)) {}
    void RollBack() noexcept;

    std::filesystem::path m_file;
    std::unique_ptr<SqliteDb> m_db;
    std::mutex m_mutex;
};

}  // namespace stubserver
