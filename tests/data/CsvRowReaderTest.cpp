/*
 * Reads small semicolon-separated tables through CsvRowReader and compares the cells, line
 * numbers, faults and warnings that come back. A reader starts before the first row, so Next has
 * to succeed before a cell is asked for. Expected failures run inside FaultOf, which turns the
 * thrown CsvFault into a value whose parts can be compared. The input comes from fixture files
 * where exact line ends matter, and from strings built in place elsewhere.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CsvRowReader.h"
#include "support/CsvFixtures.h"
#include "engine/core/Log.h"

namespace {

struct Person {
    int id;
    std::string name;
    int hp;
    bool operator==(const Person&) const = default;
};

// Reads from the reader's current position to its end, so a reader passed in here has no rows left
// until it is rewound.
std::vector<Person> People(CsvRowReader& row) {
    std::vector<Person> people;
    while (row.Next()) {
        const int id = row.Int("id");
        std::string name = row.Text("name");
        // The row with id 9 holds "abc" in its hp cell, which Int refuses with a fault. The -1
        // stands in for it, so the other cells of that row can still be compared.
        people.push_back({id, std::move(name), id == 9 ? -1 : row.Int("hp")});
    }
    return people;
}

// The fault that reading with read throws.
template <class Read>
CsvFault FaultOf(Read&& read) {
    // Another exception type isn't caught and fails the test by itself. If nothing is thrown, the
    // failure is recorded and a blank fault returned, so the caller's comparisons still have
    // something to read.
    try {
        read();
    } catch (const CsvFault& fault) {
        return fault;
    }
    ADD_FAILURE() << "no fault";
    return CsvFault("", 0, "", "");
}

}  // namespace

TEST(CsvRowReader, RowsCellsAndLineEnds) {
    // Both files: a skipped row of separators, a row with a cell past the header, a text cell
    // last; one ends with CR LF, the other does not.
    for (const char* file : {"format/basic.csv", "format/no_final_line_end.csv"}) {
        const std::string text = ReadTableFixture(file);
        CsvRowReader row("people", text);
        EXPECT_EQ(People(row), (std::vector<Person>{{7, "Bob", 12}, {8, "Ann", 3}, {9, "Eve", -1}})) << file;
    }
    const std::string text = ReadTableFixture("format/basic.csv");
    CsvRowReader row("people", text);
    ASSERT_TRUE(row.Next());
    EXPECT_EQ(row.Line(), 2);
    ASSERT_TRUE(row.Next());
    EXPECT_EQ(row.Line(), 4) << "line 3 (\";;;\") is skipped";
    row.Rewind();
    ASSERT_TRUE(row.Next());
    EXPECT_EQ(row.Int("id"), 7) << "a second pass starts at the first row again";
}

TEST(CsvRowReader, CellsAndLinesAreFoundAcrossSixteenByteBlocks) {
    // Rows of 1 to 40 cells of 0 to 20 bytes put the separators at every place in a block of
    // sixteen bytes; each cell must come back as written, the last without its CR.
    std::string text = "c0";
    for (int c = 1; c < 40; ++c) text += ";c" + std::to_string(c);
    text += "\r\n";
    std::vector<std::vector<std::string>> written;
    for (int cells = 1; cells <= 40; ++cells) {
        std::vector<std::string> row;
        // A cell is "v" and 0 to 19 times "x", so it is 1 to 20 bytes long and never empty. With
        // cells = 2 the counts are 14 % 20 = 14 and 17 % 20 = 17, giving cells of 15 and 18 bytes.
        for (int c = 0; c < cells; ++c) row.push_back("v" + std::string(static_cast<std::size_t>((cells * 7 + c * 3) % 20), 'x'));
        for (int c = 0; c < cells; ++c) text += (c ? ";" : "") + row[static_cast<std::size_t>(c)];
        // Rows with an odd number of cells end with CR LF, the others with LF alone. A data row
        // must lose a CR when it has one and keep its last letter when it has none.
        text += cells % 2 ? "\r\n" : "\n";
        written.push_back(row);
    }
    CsvRowReader row("wide", text);
    EXPECT_EQ(row.LinesAfterHeader(), 41u) << "the empty piece after the last line feed counts";
    for (const auto& cells : written) {
        ASSERT_TRUE(row.Next());
        for (std::size_t c = 0; c < cells.size(); ++c) EXPECT_EQ(row.Cell("c" + std::to_string(c)), cells[c]) << row.Line();
        // The column asked for is the first one past the end of this row. It exists in the header,
        // so the fault comes from the short row; a full row of 40 cells has no such column left to
        // ask for.
        if (cells.size() < 40) {
            EXPECT_THROW(row.Cell("c" + std::to_string(cells.size())), CsvFault);
        }
    }
    EXPECT_FALSE(row.Next());

    // The sizes lie just below, at and just above 16 and 4080, which is 255 blocks of sixteen,
    // with an empty text and a long one at the ends.
    for (const std::size_t size : {0u, 1u, 15u, 16u, 17u, 4079u, 4080u, 4081u, 100000u}) {
        std::string lines(size, 'a');
        std::size_t expected = 0;
        // The step depends on the position, so the gaps vary from 1 to 5 bytes: line feeds fall at
        // 0, 1, 3, 7, 10, 11, 13, 17 and so on. For size 16 that makes 7.
        for (std::size_t i = 0; i < size; i += 1 + i % 5, ++expected) lines[i] = '\n';
        EXPECT_EQ(CsvRowReader::CountLineFeeds(lines), expected) << size;
        EXPECT_EQ(CsvRowReader::CountLineFeeds(std::string(size, '\n')), size) << size;
    }
}

TEST(CsvRowReader, LastCellLosesItsCarriageReturn) {
    const std::string text = ReadTableFixture("format/header_trailing_separator.csv");
    CsvRowReader row("t", text);
    ASSERT_TRUE(row.Next());
    EXPECT_EQ(row.Text("name"), "Bob") << "the empty last name took the CR, not name";
    // The header ends with a separator, so its last column has an empty name and can be read under
    // that name.
    EXPECT_EQ(row.Cell(""), "");

    const std::string dupText = ReadTableFixture("format/duplicate_column.csv");
    CsvRowReader dup("t", dupText);
    ASSERT_TRUE(dup.Next());
    EXPECT_EQ(dup.Int("hp"), 9) << "the later of two columns of one name is read";
}

TEST(CsvRowReader, FaultsNameTableLineAndColumn) {
    struct Case {
        const char* file;
        const char* column;
        int line;
        const char* reason;
    } cases[] = {
        // The CR alone makes a row of one empty cell: not skipped, and "" is no integer.
        {"format/blank_line.csv", "id", 3, "not a 32-bit integer (cell \"\")"},
        // LF alone: the header's last name lost its last letter.
        {"format/lf_only.csv", "name", 2, "the header has no such column"},
        {"format/short_row.csv", "hp", 3, "the row has 2 cells, the column is cell 3"},
        {"format/basic.csv", "hp", 5, "not a 32-bit integer (cell \"abc\")"},
    };
    for (const Case& c : cases) {
        // The text and the reader end with the lambda while the fault is examined afterwards, so a
        // fault must not refer to the table's memory.
        const CsvFault fault = FaultOf([&] {
            const std::string text = ReadTableFixture(c.file);
            CsvRowReader row("people", text);
            while (row.Next()) {
                row.Int("id");
                row.Text("name");
                row.Int(c.column);
            }
        });
        EXPECT_EQ(fault.Table(), "people") << c.file;
        EXPECT_EQ(fault.Line(), c.line) << c.file;
        EXPECT_EQ(fault.Column(), c.column) << c.file;
        EXPECT_EQ(fault.Reason(), c.reason) << c.file;
    }
    const std::string text = ReadTableFixture("format/basic.csv");
    CsvRowReader row("people", text);
    const CsvFault before = FaultOf([&] { row.Int("id"); });
    EXPECT_EQ(before.Reason(), "no current row");
    while (row.Next()) row.Int("id");
    const CsvFault after = FaultOf([&] { row.Int("id"); });
    EXPECT_EQ(after.Reason(), "no current row") << "after the last row, a column asked for on every row";
    EXPECT_EQ(after.Line(), 0);
    // An empty text has no header name to take the last character from, so the constructor itself
    // throws, before a row is asked for.
    const CsvFault empty = FaultOf([] { CsvRowReader("empty", std::string_view()); });
    EXPECT_STREQ(empty.what(), "table \"empty\", line 1: the header's last column name is empty");
    const AssetBundle::Asset notText{"maps", "", false};
    const CsvFault binary = FaultOf([&] { CsvRowReader{notText}; });
    // The message leaves out the parts that don't apply: no line or column here, and no column in
    // the header fault above.
    EXPECT_STREQ(binary.what(), "table \"maps\": no text asset of this name in the bundle");
}

TEST(CsvRowReader, FaultTextsShowAShortCleanExcerpt) {
    // Element 1 ends in a letter but still counts as a number word, so the fault falls on "true",
    // which is element 2 counting from 1.
    const std::string cell = "[" + std::string(60, '1') + "x,true]";
    const CsvFault fault = FaultOf([&] {
        const std::string text = "a\r\n" + cell + "\r\n";
        CsvRowReader row("t", text);
        row.Next();
        row.IntArray("a");
    });
    // The excerpt holds 40 characters of the cell, the bracket and 39 digits, followed by the
    // dots.
    EXPECT_EQ(fault.Reason(), "element 2 is not a number (cell \"[" + std::string(39, '1') + "...\")");
    const CsvFault ctrl = FaultOf([&] {
        CsvRowReader row("t", std::string_view("a\r\n\x01x\r\n"));
        row.Next();
        row.Int("a");
    });
    // The control byte \x01 is shown as "?", which keeps the message printable.
    EXPECT_EQ(ctrl.Reason(), "not a 32-bit integer (cell \"?x\")");
}

TEST(CsvRowReader, NumberWordsInListsReadAsZeroWithAWarningNamingTheCell) {
    std::vector<std::string> warnings;
    engine::ScopedLogHook hook([&](const std::string& m, const std::string&, engine::LogType t) {
        if (t == engine::LogType::Warning) warnings.push_back(m);
    });
    CsvRowReader row("stages", std::string_view("id;drops;grid\r\n1;[1x,2];[[3,-]]\r\n2;[4];[[5]]\r\n"));
    ASSERT_TRUE(row.Next());
    EXPECT_EQ(row.IntArray("drops"), (std::vector<std::int32_t>{0, 2}));
    EXPECT_EQ(row.Grid("grid", 2), (IntGrid{{3, 0}}));
    ASSERT_TRUE(row.Next());
    EXPECT_EQ(row.IntList("drops"), std::vector<std::int32_t>{4});
    // The row has one number and the width asked for is 2, so the missing place is filled with 0.
    // That gives no warning, unlike a word that can't be read.
    EXPECT_EQ(row.Grid("grid", 2), (IntGrid{{5, 0}}));
    // The whole list is compared, so it also proves that the second row stayed silent. The
    // warnings come in the order of the reads.
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "table \"stages\", line 2, column \"drops\": the number word \"1x\" reads as 0 (cell \"[1x,2]\")",
                            "table \"stages\", line 2, column \"grid\": the number word \"-\" reads as 0 (cell \"[[3,-]]\")"}));
}
