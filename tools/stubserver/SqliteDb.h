#pragma once
// A thin owner of one SQLite connection (Debian's libsqlite3) and its prepared statements. Every
// failure throws SqliteDb::Error with SQLite's message, so a caller's transaction unwinds. A
// statement that is done with goes back to the connection, reset and without its bindings, and
// the next Prepare of the same text takes it again instead of compiling the text anew (up to
// kKeptStatements of them, of as many texts, are kept, by the text SQLite keeps of each: a text
// with more after its first statement is compiled each time). Taking and giving back a kept
// statement allocates nothing once its text has been seen.
//
//     SqliteDb::Statement s = db.Prepare("SELECT gold FROM accounts WHERE srl = ?");
//     s.Bind(1, srl);
//     while (s.Step()) gold = s.Int(0);
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace stubserver {

class SqliteDb {
public:
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    class Statement {
    public:
        Statement(Statement&& other) noexcept;
        Statement& operator=(Statement&&) = delete;
        ~Statement();

        // Parameters count from 1.
        Statement& Bind(int index, std::int64_t value);
        Statement& Bind(int index, std::string_view text);
        Statement& BindNull(int index);
        // Runs to the next row: true while there is one.
        bool Step();
        // Columns count from 0.
        std::int64_t Int(int column) const;
        std::string Text(int column) const;
        bool IsNull(int column) const;
        // The column's storage class (Type::Integer ... Type::Null) and, for a text or a blob, its
        // bytes as SQLite holds them (valid until the next Step or the statement's end).
        enum class Type { Integer, Real, Text, Blob, Null };
        Type TypeOf(int column) const;
        std::string_view Bytes(int column) const;

    private:
        friend class SqliteDb;
        Statement(SqliteDb& owner, sqlite3_stmt* statement) : m_owner(&owner), m_db(owner.m_db), m_statement(statement) {}
        SqliteDb* m_owner;
        sqlite3* m_db;
        sqlite3_stmt* m_statement;
    };
    static constexpr std::size_t kKeptStatements = 256;

    // Opens (and creates) the database file.
    explicit SqliteDb(const std::string& path);
    ~SqliteDb();
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;

    // Runs one or more statements that return no rows.
    void Exec(const std::string& sql);
    Statement Prepare(std::string_view sql);
    std::int64_t LastInsertId() const;
    // Rows inserted, changed or deleted through this connection since it opened.
    std::int64_t TotalChanges() const;
    // A single integer the query returns (0 when no row).
    std::int64_t QueryInt(std::string_view sql);

private:
    // Takes back a statement that is done with (reset, bindings cleared), or finalizes it.
    void Keep(sqlite3_stmt* statement) noexcept;

    sqlite3* m_db = nullptr;
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
    };
    // Ready to run, by their text; a text stays with an empty list when its statements are out.
    std::unordered_map<std::string, std::vector<sqlite3_stmt*>, TextHash, std::equal_to<>> m_kept;
    std::size_t m_keptCount = 0;
};

}  // namespace stubserver
