#pragma once
// Reads the rows of one table text: lines cut at LF, line 0 the header of column names (read by
// SubUtill::SplitField), every later line a row of cells cut at ";" with no quoting. A row whose
// first cell is empty is skipped; the last cell of a row loses a trailing CR. Cells are fetched by
// column name and converted by their encoding; every fault throws a CsvFault naming the table, the
// line (from 1) and the column.
//
//     CsvRowReader row(csv);
//     while (row.Next()) list.push_back({.m_iId = row.Int("id"), .m_strName = row.Text("name")});
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <string_view>
#include <vector>

#include "data/AssetBundle.h"
#include "data/CsvFault.h"
#include "data/IntGrid.h"
#include "data/SubUtill.h"

class CsvRowReader {
public:
    // The asset must be a text asset: a CsvFault otherwise, and for a header whose last name is empty.
    // The reader keeps a view of the text: the text must outlive it.
    explicit CsvRowReader(const AssetBundle::Asset& csv);
    CsvRowReader(std::string table, std::string_view text);
    CsvRowReader(std::string table, std::string&& text) = delete;
    explicit CsvRowReader(AssetBundle::Asset&& csv) = delete;

    const std::string& Table() const noexcept { return m_strTable; }
    const SubUtill::ColumnMap& Columns() const noexcept { return m_dColumns; }

    // Moves to the next row that is not skipped; false after the last one.
    bool Next();
    // Back before the first row, for a second pass over the same rows.
    void Rewind();
    // The line feeds in text.
    static std::size_t CountLineFeeds(std::string_view text) noexcept;
    // Lines after the header, skipped ones included: room to reserve for the records (counted when
    // first asked for).
    std::size_t LinesAfterHeader() const noexcept;
    // Line number of the current row, from 1 (the header is line 1).
    int Line() const noexcept { return m_iLine + 1; }

    // The cell as written.
    std::string_view Cell(std::string_view column) {
        const std::size_t index = Index(column);
        if (index >= m_lCells.size()) FailIndex(column, index);
        m_strLastCell = m_lCells[index];
        return m_strLastCell;
    }
    std::string Text(std::string_view column) { return std::string(Cell(column)); }
    // The cell with every CR in it removed.
    std::string TextWithoutCr(std::string_view column) {
        std::string text(Cell(column));
        std::erase(text, '\r');
        return text;
    }
    std::int32_t Int(std::string_view column) { return Get(column, SubUtill::GetIntCell(Cell(column))); }
    std::int32_t OptionalInt(std::string_view column) { return Get(column, SubUtill::GetOptionalIntCell(Cell(column))); }
    float Float(std::string_view column) { return Get(column, SubUtill::GetFloatCell(Cell(column))); }
    bool FlagOne(std::string_view column) { return Get(column, SubUtill::GetFlagOneCell(Cell(column))); }
    bool FlagNonZero(std::string_view column) { return Get(column, SubUtill::GetFlagNonZeroCell(Cell(column))); }
    bool BoolWord(std::string_view column) { return Get(column, SubUtill::GetBoolWordCell(Cell(column))); }
    // Integer list into an array, and into a list (the two are the same here).
    // A number word in a list or grid that is no number reads as 0 with a warning naming the
    // table, line and column.
    std::vector<std::int32_t> IntArray(std::string_view column) {
        return Noted(column, SubUtill::GetIntOneArrayStr(Cell(column), &m_strNote));
    }
    std::vector<std::int32_t> IntList(std::string_view column) {
        return Noted(column, SubUtill::GetOneIntArrayList(Cell(column), &m_strNote));
    }
    std::vector<float> FloatArray(std::string_view column) {
        return Noted(column, SubUtill::GetFloatOneArrayStr(Cell(column), &m_strNote));
    }
    IntGrid Grid(std::string_view column, int columns) {
        return Noted(column, SubUtill::GetIntTwoArrayStr(Cell(column), columns, &m_strNote));
    }
    std::vector<std::vector<std::int32_t>> IntLists(std::string_view column) {
        return Noted(column, SubUtill::GetTwoArrayList(Cell(column), &m_strNote));
    }

    // From the first row: one record per row, make(*this) for each, in row order.
    template <class Make>
    auto ReadAll(Make&& make) {
        std::vector<std::invoke_result_t<Make&, CsvRowReader&>> records;
        AppendAll(records, make);
        return records;
    }
    // The same records appended to records; a fault takes the appended ones out again.
    template <class Record, class Make>
    void AppendAll(std::vector<Record>& records, Make&& make) {
        // Converts to the record in place, so a large record is built where it stays.
        struct InPlace {
            Make& m_make;
            CsvRowReader& m_row;
            operator Record() const { return m_make(m_row); }
        };
        const std::size_t kept = records.size();
        // A list with room reserved ahead (for this table and the next, say) is not counted again.
        if (records.capacity() == kept) records.reserve(kept + LinesAfterHeader());
        Rewind();
        try {
            while (Next()) records.emplace_back(InPlace{make, *this});
        } catch (...) {
            records.erase(records.begin() + static_cast<std::ptrdiff_t>(kept), records.end());
            throw;
        }
    }

    // A fault of the current row (a duplicate key, say).
    [[noreturn]] void Fail(std::string_view column, std::string reason) const;

    // The value that a cell parser of the caller's own made of the cell of column, or a fault of
    // that cell with the parser's error.
    template <class T>
    T Get(std::string_view column, platform::Result<T>&& result) {
        if (!result) FailCell(column, result.Error());
        return std::move(result).Value();
    }

private:
    static std::string_view TextOf(const AssetBundle::Asset& csv);
    [[noreturn]] void FailCell(std::string_view column, const std::string& reason) const;
    void WarnCell(std::string_view column, const std::string& note) const;
    template <class T>
    T Noted(std::string_view column, platform::Result<T>&& result) {
        T value = Get(column, std::move(result));
        if (!m_strNote.empty()) WarnCell(column, m_strNote);
        return value;
    }
    // The column's cell index. Parsers ask for the same columns in the same order on every row, so
    // the name asked for is compared with the one asked for at this call on the row before.
    std::size_t Index(std::string_view column) {
        if (m_iCall < m_lLookups.size()) {
            const Lookup& lookup = m_lLookups[m_iCall];
            if (lookup.m_iSize == column.size() &&
                SameBytes(m_strLookupNames.data() + lookup.m_iOffset, column.data(), column.size())) {
                ++m_iCall;
                return lookup.m_iIndex;
            }
        }
        return Resolve(column);
    }
    // Finds the column by name (a fault when there is no current row or no such column) and keeps
    // the answer for this call.
    std::size_t Resolve(std::string_view column);
    [[noreturn]] void FailIndex(std::string_view column, std::size_t index) const;
    void Split(std::string_view line);

    static bool SameBytes(const char* a, const char* b, std::size_t n) noexcept {
        const auto load = [](const char* p, auto word) {
            std::memcpy(&word, p, sizeof word);
            return word;
        };
        if (n >= 8) {
            for (std::size_t i = 0; i + 8 < n; i += 8)
                if (load(a + i, std::uint64_t{}) != load(b + i, std::uint64_t{})) return false;
            return load(a + n - 8, std::uint64_t{}) == load(b + n - 8, std::uint64_t{});
        }
        if (n >= 4)
            return load(a, std::uint32_t{}) == load(b, std::uint32_t{}) &&
                   load(a + n - 4, std::uint32_t{}) == load(b + n - 4, std::uint32_t{});
        for (std::size_t i = 0; i < n; ++i)
            if (a[i] != b[i]) return false;
        return true;
    }

    // A column asked for: its name in m_strLookupNames and its cell index.
    struct Lookup {
        std::uint32_t m_iOffset;
        std::uint32_t m_iSize;
        std::size_t m_iIndex;
    };

    std::string m_strTable;
    std::string_view m_strText;
    SubUtill::ColumnMap m_dColumns;
    std::size_t m_iNext = 0;  // start of the next line
    std::size_t m_iBody = 0;  // start of line 1
    mutable std::size_t m_iBodyLines = 0;
    mutable bool m_isCounted = false;
    int m_iLine = 0;          // index of the current line
    std::vector<std::string_view> m_lCells;
    std::string_view m_strLastCell;  // the cell fetched last, for fault texts
    std::string m_strNote;           // what the last list or grid cell read as 0
    // The columns asked for on the current row and the row before, by call order.
    std::vector<Lookup> m_lLookups;
    std::string m_strLookupNames;
    std::size_t m_iCall = 0;
};
