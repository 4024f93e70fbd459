/*
 * Checks the readers that turn the text of table cells into numbers, flags, lists and grids. Plain
 * text takes a quick path and the rest a full one, and the two have to agree on values and faults.
 * Two references hold them to it: the JSON document model for integer lists and
 * platform::Invariant::ParseFloat for single floats. A fault comes back inside the result, where
 * Error() gives its text.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "data/SubUtill.h"
#include "platform/Invariant.h"
#include "data/json/JsonArrayCollection.h"
#include "data/json/JsonTextParser.h"
#include "support/DecimalCommaLocale.h"

namespace {

using Ints = std::vector<std::int32_t>;

// The integer list as the document model reads it: parse, then each element's value text.
std::optional<Ints> ByDocumentModel(std::string_view text) {
    const auto root = TovikJson::JsonTextParser().Parse(text);
    // Text such as "5" or "{}" is no array, so the cast gives null and the answer is nullopt.
    const auto array = std::dynamic_pointer_cast<TovikJson::JsonArrayCollection>(root);
    if (!array) return std::nullopt;
    Ints values;
    for (const auto& node : *array) {
        if (!node) return std::nullopt;
        try {
            // A conversion that throws ends the whole list with nullopt, so no caller sees the
            // part read before it.
            values.push_back(node->GetValue().ToInt32());
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    return values;
}

}  // namespace

TEST(SubUtillCells, HeaderNamesLoseTheLineEndOfTheLastOnly) {
    const auto columns = SubUtill::SplitField("id;name;hp\r");
    ASSERT_TRUE(columns) << columns.Error();
    EXPECT_EQ(columns.Value(), (SubUtill::ColumnMap{{"id", 0}, {"name", 1}, {"hp", 2}}));

    EXPECT_EQ(SubUtill::SplitField("id;name;hp").Value().count("h"), 1u) << "no CR: the last name loses a letter";
    const auto trailing = SubUtill::SplitField("id;hp;\r").Value();
    EXPECT_EQ(trailing.at("hp"), 1) << "the empty name after the last \";\" loses the CR";
    EXPECT_EQ(trailing.at(""), 2);
    EXPECT_EQ(SubUtill::SplitField("a;b;a\r").Value().at("a"), 2) << "the later position counts";

    // The last name always loses one character. Here it is empty and has none to lose, so the
    // header is refused, whereas "id;hp;\r" passes because its last name still holds the CR.
    EXPECT_FALSE(SubUtill::SplitField(""));
    EXPECT_FALSE(SubUtill::SplitField("id;name;"));
}

TEST(SubUtillCells, ScalarEncodings) {
    EXPECT_EQ(SubUtill::GetIntCell(" -12 ").Value(), -12);
    EXPECT_EQ(SubUtill::GetIntCell("+7").Value(), 7);
    // The lowest 32-bit value still reads; 2147483648 in the list below is one past the highest
    // and does not.
    EXPECT_EQ(SubUtill::GetIntCell("-2147483648").Value(), INT32_MIN);
    for (const char* bad : {"", "1.5", "12a", "2147483648", "1e3", " "})
        EXPECT_FALSE(SubUtill::GetIntCell(bad)) << '"' << bad << '"';

    // Only a cell with nothing in it reads as 0; a single blank is still a fault.
    EXPECT_EQ(SubUtill::GetOptionalIntCell("").Value(), 0);
    EXPECT_EQ(SubUtill::GetOptionalIntCell("5").Value(), 5);
    EXPECT_FALSE(SubUtill::GetOptionalIntCell(" "));

    // The value 2 tells the two flag readers apart: one asks for 1, the other for anything but 0.
    // Both want a number, so "True" and an empty cell are faults.
    EXPECT_EQ(SubUtill::GetFlagOneCell("1").Value(), true);
    EXPECT_EQ(SubUtill::GetFlagOneCell("2").Value(), false);
    EXPECT_EQ(SubUtill::GetFlagNonZeroCell("2").Value(), true);
    EXPECT_EQ(SubUtill::GetFlagNonZeroCell("0").Value(), false);
    EXPECT_FALSE(SubUtill::GetFlagOneCell("True"));
    EXPECT_FALSE(SubUtill::GetFlagNonZeroCell(""));

    // The words are matched without regard to case, and the digit 1 does not pass for true.
    EXPECT_EQ(SubUtill::GetBoolWordCell("tRuE").Value(), true);
    EXPECT_EQ(SubUtill::GetBoolWordCell("False").Value(), false);
    EXPECT_FALSE(SubUtill::GetBoolWordCell("1"));
}

TEST(SubUtillCells, FloatsReadThePointWhateverTheLocale) {
    // While this object lives, the locale's decimal sign is a comma; a reader that followed it
    // would take "1,5" and stumble over "1.5".
    DecimalCommaLocale comma;
    EXPECT_FLOAT_EQ(SubUtill::GetFloatCell("1.5").Value(), 1.5f);
    EXPECT_FLOAT_EQ(SubUtill::GetFloatCell("-0.25").Value(), -0.25f);
    EXPECT_FALSE(SubUtill::GetFloatCell("1,5"));
    EXPECT_EQ(SubUtill::GetFloatOneArrayStr("[1.5, 2, \"0.5\"]").Value(), (std::vector<float>{1.5f, 2.0f, 0.5f}));

    // Short decimals take a quick path: the same float as the full parse, bit for bit, and the
    // same refusals.
    const auto same = [](const std::string& cell) {
        const auto quick = SubUtill::GetFloatCell(cell);
        const auto full = platform::Invariant::ParseFloat(cell);
        // A failed ASSERT leaves only this lambda, so the cells after it are still checked.
        ASSERT_EQ(quick.Ok(), full.has_value()) << cell;
        if (full) {
            // Bits are compared because == calls 0 and -0 equal and never matches NaN with itself.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(quick.Value()), std::bit_cast<std::uint32_t>(*full)) << cell;
        }
    };
    // Besides malformed text, the list has numbers of seven and eight digits and 16777217, which
    // is 2^24 + 1, the first whole number a float cannot hold exactly.
    for (const char* cell : {"0", "-0", "-0.0", "40", "0.5", "-1.25", "0.1", "3.14159", "1234567", "0.1234567", "9999999",
                             "12345678", "0.12345678", "16777217", "1.", ".5", "-", "-.5", "1.5.2", "1e3", "1E-2", " 1.5",
                             "1.5 ", "+1.5", "", "0x10", "1,5", "--1", "00000001.5", "nan", "inf"})
        same(cell);
    // The step grows with m: it is 1 below 64 and 101 at 6400, so numbers of one to seven digits
    // are covered without ten million rounds.
    for (std::uint32_t m = 1; m < 10000000; m += m / 64 + 1)
        for (std::size_t point = 0; point <= 7; ++point) {
            std::string digits = std::to_string(m);
            // Zeros are added until one digit stands before the point: 5 with point 3 gets 3 - 1 +
            // 1 = 3 of them, "0005", which then becomes "0.005".
            if (point >= digits.size()) digits.insert(0, point - digits.size() + 1, '0');
            const std::string cell = point ? digits.insert(digits.size() - point, ".") : digits;
            same(cell);
            same("-" + cell);
        }
}

TEST(SubUtillCells, IntegerListsAgreeWithTheDocumentModel) {
    // Cells that the document model reads, with the values it gives.
    const char* good[] = {"[]", " [ 3 , 5,8 ] ", "[-7]", "[2.0]", "[\"12\"]", "[\" 4 \"]", "[\"\\u0031\"]",
                          "[1,2] trailing text", "[2147483647, -2147483648]", "[1.0e3]", "[007]",
                          // plain forms, and plain forms the quick path hands on to the full one
                          "[1,-2,3]", "[-0]", "[1,2]]", "[1]x", "[]]", "[-]", "[2147483647,-2147483648]",
                          "[123456789,1234567890]", "[-123456789,12]"};
    // The expected values come from the model, so it has to read the text itself first. Whatever
    // follows the closing bracket is ignored: "[1,2]]" gives 1 and 2.
    for (const char* text : good) {
        const auto model = ByDocumentModel(text);
        ASSERT_TRUE(model) << text;
        const auto cell = SubUtill::GetIntOneArrayStr(text);
        ASSERT_TRUE(cell) << text << ": " << cell.Error();
        EXPECT_EQ(cell.Value(), *model) << text;
        EXPECT_EQ(SubUtill::GetOneIntArrayList(text).Value(), *model) << text;
    }
    // Cells that are no integer list: the model fails on them too.
    const char* bad[] = {"", "  ", "null", "5", "{}", "[", "[1,]", "[1 2]", "[1.5]", "[true]", "[null]", "[[1]]",
                         "[\"x\"]", "[\"1\\x\"]", "[2147483648]", "[1,2", "[1,,2]", "[3000000000,1]",
                         "[1,2,]", "[,1]", "[-1"};
    // One bad element refuses the whole list, so "[3000000000,1]" does not yield the 1.
    for (const char* text : bad) {
        EXPECT_FALSE(ByDocumentModel(text)) << text;
        EXPECT_FALSE(SubUtill::GetIntOneArrayStr(text)) << text;
    }
}

TEST(SubUtillCells, NumberWordsThatAreNoNumberReadAsZeroWithANote) {
    // The document model reads these words as 0, and so do the cells; the note names them.
    const struct {
        const char* text;
        std::vector<std::int32_t> values;
        // The note quotes the first such word and counts the rest: the three in "[12x,1.5.2,--1]"
        // give "12x" and 2 more. Numbers with an exponent are proper numbers and leave it empty.
        const char* note;
    } cases[] = {
        {"[-, 4]", {0, 4}, "the number word \"-\" reads as 0"},
        {"[12x,1.5.2,--1]", {0, 0, 0}, "the number word \"12x\" and 2 more read as 0"},
        {"[1e3,5E1,1e+2]", {1000, 50, 100}, ""},
        {"[1, 2]", {1, 2}, ""},
    };
    for (const auto& c : cases) {
        // Starts with old text, since a cell without odd words has to empty the note and not leave
        // it alone.
        std::string note = "stale";
        const auto cell = SubUtill::GetIntOneArrayStr(c.text, &note);
        ASSERT_TRUE(cell) << c.text << ": " << cell.Error();
        EXPECT_EQ(cell.Value(), c.values) << c.text;
        EXPECT_EQ(cell.Value(), *ByDocumentModel(c.text)) << c.text;
        EXPECT_EQ(note, c.note) << c.text;
    }
    std::string note;
    EXPECT_EQ(SubUtill::GetFloatOneArrayStr("[1e3, 0.5, 2e-1, 1x]", &note).Value(), (std::vector<float>{1000.0f, 0.5f, 0.2f, 0.0f}));
    EXPECT_EQ(note, "the number word \"1x\" reads as 0");
    EXPECT_EQ(SubUtill::GetIntTwoArrayStr("[[1,-],[2]]", 2, &note).Value(), (IntGrid{{1, 0}, {2, 0}}));
    EXPECT_EQ(note, "the number word \"-\" reads as 0");
    // The call before left text in the note, and this one has to clear it.
    EXPECT_EQ(SubUtill::GetTwoArrayList("[[1e3]]", &note).Value(), std::vector<Ints>{{1000}});
    EXPECT_EQ(note, "");
    // What the document model does not read stays a fault: a number out of range among them.
    EXPECT_EQ(SubUtill::GetIntOneArrayStr("[1, 2, x]").Error(), "element 3 is not a number");
    EXPECT_EQ(SubUtill::GetIntOneArrayStr("[1, 3000000000]").Error(), "element 2 is out of the 32-bit range");
    EXPECT_EQ(SubUtill::GetIntOneArrayStr("[1e10]").Error(), "element 1 is out of the 32-bit range");
    // 1e10 above fits 64 bits and fails for 32 only. 1e19 is past the largest signed 64-bit
    // integer and 1.0e400 past the largest double, and such numbers get a message of their own.
    for (const char* text : {"[99999999999999999999]", "[1e19]", "[1.0e400]"}) {
        EXPECT_EQ(SubUtill::GetIntOneArrayStr(text).Error(), "element 1 is a number out of range") << text;
        EXPECT_FALSE(ByDocumentModel(text)) << text;
    }
    EXPECT_FALSE(SubUtill::GetFloatOneArrayStr("[1e400]"));
}

TEST(SubUtillCells, GridsHaveTheNamedColumnCount) {
    // Plain cells take a quick path, the others the full reading: both give the same values and
    // the same faults.
    std::string wide = "[";
    // Builds 70 rows of r and -1000 * r, from [0,-0] to [69,-69000], which makes 140 values.
    for (int r = 0; r < 70; ++r) wide += (r ? ",[" : "[") + std::to_string(r) + ",-" + std::to_string(r * 1000) + "]";
    wide += "]";
    const struct {
        std::string text;
        // The caller sets the width; the text does not. With 2 columns the row [102] is filled up
        // to 102, 0, and with 1 column the row [101,30] is a fault.
        int columns;
        IntGrid grid;
        // With nullptr the cell has to read and its grid is compared; otherwise the fault text
        // must match exactly and the grid entry is not used.
        const char* error;
    } cases[] = {
        {"[[101,30],[102]]", 2, {{101, 30}, {102, 0}}, nullptr},
        {"[[101,30],[102]]", 1, {}, "inner array 1 has more than 1 values"},
        {"[]", 5, IntGrid(0, 5), nullptr},
        {"[]x", 2, IntGrid(0, 2), nullptr},
        {"[[]]", 0, IntGrid(1, 0), nullptr},
        {"[[],[]]", 2, {{0, 0}, {0, 0}}, nullptr},
        {"[[1]]", 0, {}, "inner array 1 has more than 0 values"},
        {" [ [1, 2] ,[3,4]]", 2, {{1, 2}, {3, 4}}, nullptr},
        {"[[1,2],[3,4]]] and more", 3, {{1, 2, 0}, {3, 4, 0}}, nullptr},
        {"[[1,2]],[3]", 2, {{1, 2}}, nullptr},
        {"[[1,2,3,4,5],[6,7,8,9,10]]", 5, {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}, nullptr},
        {"[[], [1]]", 2, {{0, 0}, {1, 0}}, nullptr},
        {"[[-5,-0],[-2147483648,2147483647]]", 2, {{-5, 0}, {INT32_MIN, INT32_MAX}}, nullptr},
        {"[[123456789,987654321]]", 2, {{123456789, 987654321}}, nullptr},
        {"[[1234567890,7]]", 2, {{1234567890, 7}}, nullptr},
        {"[[007,\"12\"]]", 2, {{7, 12}}, nullptr},
        {"[[1e3,2.0]]", 2, {{1000, 2}}, nullptr},
        {"[[2147483648,1]]", 2, {}, "inner array 1, element 1 is out of the 32-bit range"},
        {"[[1,-2147483649]]", 2, {}, "inner array 1, element 2 is out of the 32-bit range"},
        {"[[99999999999999999999]]", 2, {}, "inner array 1, element 1 is a number out of range"},
        {"[[1,2],3]", 2, {}, "element 2 is not an array"},
        {"[[1,[2]]]", 2, {}, "inner array 1, element 2 is not a number"},
        {"[[[1]]]", 2, {}, "inner array 1, element 1 is not a number"},
        {"[[1,2],]", 2, {}, "element 2 is not an array"},
        {"[[1,2,]]", 3, {}, "inner array 1, element 3 is not a number"},
        {"[[1,,2]]", 3, {}, "inner array 1, element 2 is not a number"},
        {"[[1,2]3]", 3, {}, "\",\" or \"]\" expected after element 1"},
        {"[[1 2]]", 3, {}, "\",\" or \"]\" expected after element 1"},
        {"[[1,2]", 2, {}, "the array is not closed"},
        {"[[1,2", 2, {}, "the array is not closed"},
        {"[[1,-", 2, {}, "the array is not closed"},
        {"[[1,2],[3", 2, {}, "the array is not closed"},
        {"", 2, {}, "not a JSON array"},
        {" ", 2, {}, "not a JSON array"},
        {"[1]", 2, {}, "element 1 is not an array"},
        {"[null]", 2, {}, "element 1 is not an array"},
        {"[[\"a\"]]", 2, {}, "inner array 1, element 1 is not a 32-bit integer"},
        {wide, 2, {}, nullptr},
    };
    for (const auto& c : cases) {
        const auto grid = SubUtill::GetIntTwoArrayStr(c.text, c.columns);
        if (c.error) {
            EXPECT_EQ(grid.Error(), c.error) << c.text;
            continue;
        }
        ASSERT_TRUE(grid) << c.text << ": " << grid.Error();
        // The case of wide is known by being last and has an empty grid entry, so its row count
        // and last row are checked instead. A case added after it would send wide into the full
        // comparison below, where it fails.
        if (&c == &cases[std::size(cases) - 1]) {
            ASSERT_EQ(grid.Value().Rows(), 70) << "past the quick path's values";
            EXPECT_EQ(grid.Value().At(69, 0), 69);
            EXPECT_EQ(grid.Value().At(69, 1), -69000);
            continue;
        }
        EXPECT_EQ(grid.Value(), c.grid) << c.text;
        // A grid without rows shows no width, so the column count is checked by itself: "[]" with
        // 5 columns has to keep the 5.
        EXPECT_EQ(grid.Value().Columns(), c.columns) << c.text;
    }
    // The text is sound, so the fault can only come from the count.
    EXPECT_EQ(SubUtill::GetIntTwoArrayStr("[[1]]", -1).Error(), "negative column count");
}

TEST(SubUtillCells, ListsOfListsKeepEachLength) {
    // No width is given here, so inner lists are neither filled nor limited, and an empty one
    // stays empty.
    EXPECT_EQ(SubUtill::GetTwoArrayList("[[1,2,3],[],[4]]").Value(), (std::vector<Ints>{{1, 2, 3}, {}, {4}}));
    EXPECT_EQ(SubUtill::GetTwoArrayList("[]").Value(), std::vector<Ints>{});
    EXPECT_FALSE(SubUtill::GetTwoArrayList("[1]"));
    // The sound first list does not save the cell: one bad inner list refuses all of it.
    EXPECT_FALSE(SubUtill::GetTwoArrayList("[[1],[x]]"));
}
