#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SubUtill.h"
#include "data/json/JsonArrayCollection.h"
#include "data/json/JsonTextParser.h"
#include "support/DecimalCommaLocale.h"

namespace {

using Ints = std::vector<std::int32_t>;

// The integer list as the document model reads it: parse, then each element's value text.
std::optional<Ints> ByDocumentModel(std::string_view text) {
    const auto root = TovikJson::JsonTextParser().Parse(text);
    const auto array = std::dynamic_pointer_cast<TovikJson::JsonArrayCollection>(root);
    if (!array) return std::nullopt;
    Ints values;
    for (const auto& node : *array) {
        if (!node) return std::nullopt;
        try {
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

    EXPECT_FALSE(SubUtill::SplitField(""));
    EXPECT_FALSE(SubUtill::SplitField("id;name;"));
}

TEST(SubUtillCells, ScalarEncodings) {
    EXPECT_EQ(SubUtill::GetIntCell(" -12 ").Value(), -12);
    EXPECT_EQ(SubUtill::GetIntCell("+7").Value(), 7);
    EXPECT_EQ(SubUtill::GetIntCell("-2147483648").Value(), INT32_MIN);
    for (const char* bad : {"", "1.5", "12a", "2147483648", "1e3", " "})
        EXPECT_FALSE(SubUtill::GetIntCell(bad)) << '"' << bad << '"';

    EXPECT_EQ(SubUtill::GetOptionalIntCell("").Value(), 0);
    EXPECT_EQ(SubUtill::GetOptionalIntCell("5").Value(), 5);
    EXPECT_FALSE(SubUtill::GetOptionalIntCell(" "));

    EXPECT_EQ(SubUtill::GetFlagOneCell("1").Value(), true);
    EXPECT_EQ(SubUtill::GetFlagOneCell("2").Value(), false);
    EXPECT_EQ(SubUtill::GetFlagNonZeroCell("2").Value(), true);
    EXPECT_EQ(SubUtill::GetFlagNonZeroCell("0").Value(), false);
    EXPECT_FALSE(SubUtill::GetFlagOneCell("True"));
    EXPECT_FALSE(SubUtill::GetFlagNonZeroCell(""));

    EXPECT_EQ(SubUtill::GetBoolWordCell("tRuE").Value(), true);
    EXPECT_EQ(SubUtill::GetBoolWordCell("False").Value(), false);
    EXPECT_FALSE(SubUtill::GetBoolWordCell("1"));
}

TEST(SubUtillCells, FloatsReadThePointWhateverTheLocale) {
    DecimalCommaLocale comma;
    EXPECT_FLOAT_EQ(SubUtill::GetFloatCell("1.5").Value(), 1.5f);
    EXPECT_FLOAT_EQ(SubUtill::GetFloatCell("-0.25").Value(), -0.25f);
    EXPECT_FALSE(SubUtill::GetFloatCell("1,5"));
    EXPECT_EQ(SubUtill::GetFloatOneArrayStr("[1.5, 2, \"0.5\"]").Value(), (std::vector<float>{1.5f, 2.0f, 0.5f}));
}

TEST(SubUtillCells, IntegerListsAgreeWithTheDocumentModel) {
    // Cells that the document model reads, with the values it gives.
    const char* good[] = {"[]", " [ 3 , 5,8 ] ", "[-7]", "[2.0]", "[\"12\"]", "[\" 4 \"]", "[\"\\u0031\"]",
                          "[1,2] trailing text", "[2147483647, -2147483648]", "[1.0e3]", "[007]",
                          // plain forms, and plain forms the quick path hands on to the full one
                          "[1,-2,3]", "[-0]", "[1,2]]", "[2147483647,-2147483648]", "[123456789,1234567890]"};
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
                         "[\"x\"]", "[\"1\\x\"]", "[2147483648]", "[1,2", "[1,,2]", "[3000000000,1]"};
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
        const char* note;
    } cases[] = {
        {"[-, 4]", {0, 4}, "the number word \"-\" reads as 0"},
        {"[12x,1.5.2,--1]", {0, 0, 0}, "the number word \"12x\" and 2 more read as 0"},
        {"[1e3,5E1,1e+2]", {1000, 50, 100}, ""},
        {"[1, 2]", {1, 2}, ""},
    };
    for (const auto& c : cases) {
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
    EXPECT_EQ(SubUtill::GetTwoArrayList("[[1e3]]", &note).Value(), std::vector<Ints>{{1000}});
    EXPECT_EQ(note, "");
    // What the document model does not read stays a fault: a number out of range among them.
    EXPECT_EQ(SubUtill::GetIntOneArrayStr("[1, 2, x]").Error(), "element 3 is not a number");
    EXPECT_EQ(SubUtill::GetIntOneArrayStr("[1, 3000000000]").Error(), "element 2 is out of the 32-bit range");
    EXPECT_EQ(SubUtill::GetIntOneArrayStr("[1e10]").Error(), "element 1 is out of the 32-bit range");
    for (const char* text : {"[99999999999999999999]", "[1e19]", "[1.0e400]"}) {
        EXPECT_EQ(SubUtill::GetIntOneArrayStr(text).Error(), "element 1 is a number out of range") << text;
        EXPECT_FALSE(ByDocumentModel(text)) << text;
    }
    EXPECT_FALSE(SubUtill::GetFloatOneArrayStr("[1e400]"));
}

TEST(SubUtillCells, GridsHaveTheNamedColumnCount) {
    const auto grid = SubUtill::GetIntTwoArrayStr("[[101,30],[102]]", 2);
    ASSERT_TRUE(grid) << grid.Error();
    EXPECT_EQ(grid.Value(), (IntGrid{{101, 30}, {102, 0}}));
    EXPECT_EQ(grid.Value().Columns(), 2);

    EXPECT_EQ(SubUtill::GetIntTwoArrayStr("[[101,30],[102]]", 1).Error(), "inner array 1 has more than 1 values");
    EXPECT_EQ(SubUtill::GetIntTwoArrayStr("[]", 5).Value().Rows(), 0);
    EXPECT_EQ(SubUtill::GetIntTwoArrayStr(" [ [1, 2] ,[3,4]]", 2).Value(), (IntGrid{{1, 2}, {3, 4}}));
    EXPECT_EQ(SubUtill::GetIntTwoArrayStr("[[1,2],[3,4]]] and more", 3).Value(), (IntGrid{{1, 2, 0}, {3, 4, 0}}));
    EXPECT_EQ(SubUtill::GetIntTwoArrayStr("[[1,2,3,4,5],[6,7,8,9,10]]", 5).Value().At(1, 4), 10) << "past the inline size";
    EXPECT_EQ(SubUtill::GetIntTwoArrayStr("[[], [1]]", 2).Value(), (IntGrid{{0, 0}, {1, 0}}));
    EXPECT_EQ(SubUtill::GetIntTwoArrayStr("[[1,2],3]", 2).Error(), "element 2 is not an array");
    EXPECT_EQ(SubUtill::GetIntTwoArrayStr("[[1,[2]]]", 2).Error(), "inner array 1, element 2 is not a number");
    for (const char* bad : {"", "[1]", "[[1,2]", "[null]", "[[\"a\"]]"}) EXPECT_FALSE(SubUtill::GetIntTwoArrayStr(bad, 2)) << bad;
}

TEST(SubUtillCells, ListsOfListsKeepEachLength) {
    EXPECT_EQ(SubUtill::GetTwoArrayList("[[1,2,3],[],[4]]").Value(), (std::vector<Ints>{{1, 2, 3}, {}, {4}}));
    EXPECT_EQ(SubUtill::GetTwoArrayList("[]").Value(), std::vector<Ints>{});
    EXPECT_FALSE(SubUtill::GetTwoArrayList("[1]"));
    EXPECT_FALSE(SubUtill::GetTwoArrayList("[[1],[x]]"));
}
