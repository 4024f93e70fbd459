/*
 * Lends compiled SQLite statements out of a pool and takes them back. Prepare hands out a kept
 * statement or compiles one, the caller binds and steps it, and the Statement's destructor passes
 * it to Keep, which resets it for the next taker or finalizes it. That destructor reaches back
 * into the SqliteDb, so a Statement must end before its SqliteDb does.
 */
#include "stubserver/SqliteDb.h"

#include <sqlite3.h>

#include <limits>

namespace stubserver {
namespace {

[[noreturn]] void Fail(sqlite3* db, std::string_view what) {
    throw SqliteDb::Error(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

}  // namespace

SqliteDb::Statement::Statement(Statement&& other) noexcept
    : m_owner(other.m_owner), m_db(other.m_db), m_statement(other.m_statement) {
    // The emptied source skips Keep in its destructor; otherwise one statement would enter the
    // pool twice and be lent to two users.
    other.m_statement = nullptr;
}

SqliteDb::Statement::~Statement() {
    if (m_statement) m_owner->Keep(m_statement);
}

SqliteDb::Statement& SqliteDb::Statement::Bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(m_statement, index, value) != SQLITE_OK) Fail(m_db, "bind");
    return *this;
}

SqliteDb::Statement& SqliteDb::Statement::Bind(int index, std::string_view text) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) throw Error("bind: text too long");
    // SQLITE_TRANSIENT makes SQLite copy the text at once, so a caller may bind a temporary, as
    // StoredAccount::Save does with citizen.dump().
    if (sqlite3_bind_text(m_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        Fail(m_db, "bind");
    return *this;
}

SqliteDb::Statement& SqliteDb::Statement::BindNull(int index) {
    if (sqlite3_bind_null(m_statement, index) != SQLITE_OK) Fail(m_db, "bind");
    return *this;
}

bool SqliteDb::Statement::Step() {
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Fail(m_db, "step");
}

std::int64_t SqliteDb::Statement::Int(int column) const { return sqlite3_column_int64(m_statement, column); }

std::string SqliteDb::Statement::Text(int column) const {
    // The text is fetched before its size because this call may convert the value, and the size
    // must be that of the converted text. A NULL column gives a null pointer and so an empty
    // string.
    const auto* text = sqlite3_column_text(m_statement, column);
    const int bytes = sqlite3_column_bytes(m_statement, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(bytes)) : std::string();
}

bool SqliteDb::Statement::IsNull(int column) const { return sqlite3_column_type(m_statement, column) == SQLITE_NULL; }

SqliteDb::Statement::Type SqliteDb::Statement::TypeOf(int column) const {
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER: return Type::Integer;
    case SQLITE_FLOAT: return Type::Real;
    case SQLITE_TEXT: return Type::Text;
    case SQLITE_BLOB: return Type::Blob;
    default: return Type::Null;
    }
}

std::string_view SqliteDb::Statement::Bytes(int column) const {
    const void* bytes = sqlite3_column_type(m_statement, column) == SQLITE_BLOB ? sqlite3_column_blob(m_statement, column)
                                                                                : sqlite3_column_text(m_statement, column);
    const int size = sqlite3_column_bytes(m_statement, column);
    return bytes ? std::string_view(static_cast<const char*>(bytes), static_cast<std::size_t>(size)) : std::string_view();
}

SqliteDb::SqliteDb(const std::string& path) {
    constexpr int kFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(path.c_str(), &m_db, kFlags, nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the message and has to be
        // closed. The message is copied first because closing frees it.
        const std::string message = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        m_db = nullptr;
        throw Error("cannot open " + path + ": " + message);
    }
    sqlite3_extended_result_codes(m_db, 1);
}

SqliteDb::~SqliteDb() {
    // sqlite3_close refuses while statements are unfinalized, so the pool is emptied first.
    for (const auto& [sql, statements] : m_kept)
        for (sqlite3_stmt* statement : statements) sqlite3_finalize(statement);
    sqlite3_close(m_db);
}

void SqliteDb::Keep(sqlite3_stmt* statement) noexcept {
    sqlite3_reset(statement);  // its last error, if any, was thrown from Step already
    sqlite3_clear_bindings(statement);
    const char* sql = sqlite3_sql(statement);
    if (m_keptCount >= kKeptStatements || !sql) {
        sqlite3_finalize(statement);
        return;
    }
    // The map and the list may allocate and throw, which a noexcept function must not let out; the
    // statement is then finalized rather than leaked.
    try {
        auto kept = m_kept.find(std::string_view(sql));
        if (kept == m_kept.end()) {
            // Texts have their own limit, since a text whose statements are all lent out keeps an
            // empty list that m_keptCount does not count.
            if (m_kept.size() >= kKeptStatements) {
                sqlite3_finalize(statement);
                return;
            }
            kept = m_kept.emplace(sql, std::vector<sqlite3_stmt*>()).first;
        }
        kept->second.push_back(statement);
        ++m_keptCount;
    } catch (...) {
        sqlite3_finalize(statement);
    }
}

void SqliteDb::Exec(const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : sqlite3_errmsg(m_db);
        sqlite3_free(message);
        throw Error(text);
    }
}

SqliteDb::Statement SqliteDb::Prepare(std::string_view sql) {
    if (const auto kept = m_kept.find(sql); kept != m_kept.end() && !kept->second.empty()) {
        sqlite3_stmt* statement = kept->second.back();
        // Taken out of the list, so a second Prepare of the same text while this one is in use
        // gets another statement.
        kept->second.pop_back();
        --m_keptCount;
        return Statement(*this, statement);
    }
    if (sql.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) throw Error("prepare: statement too long");
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(m_db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
        SQLITE_OK)
        Fail(m_db, "prepare");
    // SQLite reports success with a null statement for empty text or a lone comment.
    if (!statement) throw Error("prepare: the text holds no statement");
    return Statement(*this, statement);
}

std::int64_t SqliteDb::LastInsertId() const { return sqlite3_last_insert_rowid(m_db); }

std::int64_t SqliteDb::TotalChanges() const { return sqlite3_total_changes64(m_db); }

std::int64_t SqliteDb::QueryInt(std::string_view sql) {
    Statement s = Prepare(sql);
    // Only the first row's first column is read, and an SQL NULL there also gives 0.
    return s.Step() ? s.Int(0) : 0;
}

}  // namespace stubserver
