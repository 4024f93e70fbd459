#include "engine/UiMarkup.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/UiLabel.h"

using engine::ColorF;
using engine::UiMarkup;

namespace {

constexpr ColorF kBase{0.5f, 0.5f, 0.5f, 1};
constexpr ColorF kRed{1, 0, 0, 1};
constexpr ColorF kGreen{0, 1, 0, 1};

struct Expect {
    std::string text;
    ColorF color;
};

TEST(UiMarkupTest, ParsesColoursNestedAndPlainBrackets) {
    struct Case {
        std::string markup;
        std::vector<Expect> runs;  // one line
    };
    const std::vector<Case> cases{
        {"plain", {{"plain", kBase}}},
        {"a[FF0000]red[-]b", {{"a", kBase}, {"red", kRed}, {"b", kBase}}},
        {"[ff0000]r[00FF00]g[-]r[-]", {{"r", kRed}, {"g", kGreen}, {"r", kRed}}},
        {"[FF000080]half", {{"half", ColorF{1, 0, 0, 128 / 255.0f}}}},
        {"[-][-]x", {{"x", kBase}}},                              // pops past the base are ignored
        {"[FF00]x[GG0000]y[]", {{"[FF00]x[GG0000]y[]", kBase}}},  // not tags: plain text
        {"[[]FF0000]", {{"[FF0000]", kBase}}},
        {"[FF0000", {{"[FF0000", kBase}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        const auto lines = UiMarkup::Parse(c.markup, kBase);
        ASSERT_EQ(lines.size(), 1u) << c.markup;
        ASSERT_EQ(lines[0].size(), c.runs.size()) << c.markup;
        for (std::size_t i = 0; i < c.runs.size(); ++i) {
            EXPECT_EQ(lines[0][i].text, c.runs[i].text) << c.markup;
            EXPECT_EQ(lines[0][i].color, c.runs[i].color) << c.markup;
        }
    }
}

TEST(UiMarkupTest, ColoursCarryOverLineBreaks) {
    const auto lines = UiMarkup::Parse("[FF0000]one\ntwo[-]\n\nthree", kBase);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1][0].color, kRed);
    EXPECT_TRUE(lines[2].empty());
    EXPECT_EQ(lines[3][0].color, kBase);
    EXPECT_EQ(UiMarkup::Strip("[FF0000]one\ntwo[-]\n\nthree"), "one\ntwo\n\nthree");
}

TEST(UiMarkupTest, EscapedTextShowsExactlyAsGiven) {
    for (const std::string name : {"[FF0000]Boss[-]", "[-]", "[[]", "a[b]c", "[", "]", "이름[00FF00]"}) {
        EXPECT_EQ(UiMarkup::Strip(UiMarkup::Escape(name)), name);
        const auto lines = UiMarkup::Parse("[00FF00]" + UiMarkup::Escape(name) + "[-]", kBase);
        for (const auto& run : lines[0]) EXPECT_EQ(run.color, kGreen) << name << ": the name cannot change the colour";
    }
    std::mt19937 rng(7);
    const std::string alphabet = "[]-0F9aA\n\r가";
    for (int i = 0; i < 500; ++i) {
        std::string s;
        for (int n = static_cast<int>(rng() % 12); n > 0; --n) s += alphabet[rng() % alphabet.size()];
        ASSERT_EQ(UiMarkup::Strip(UiMarkup::Escape(s)), s);
    }
}

class UiLabelTest : public enginetest::UiFixture {};

TEST_F(UiLabelTest, MeasuresTheShownTextAndTakesPlainTextAsIs) {
    auto* label = Make("Name")->AddComponent<engine::UiLabel>();
    label->SetFontSize(40);
    label->SetText("[FF0000]Kim[-]");
    const float marked = label->Width();
    label->SetText("Kim");
    EXPECT_FLOAT_EQ(label->Width(), marked) << "markup takes no room";
    EXPECT_FLOAT_EQ(label->MeasureWidth("[00FF00]Kim[-]"), marked);
    EXPECT_GT(label->MeasureWidth("Kimberly"), marked);
    EXPECT_FLOAT_EQ(label->MeasureWidth(""), 0);

    label->SetPlainText("[FF0000]Kim[-]");
    EXPECT_EQ(UiMarkup::Strip(label->Text()), "[FF0000]Kim[-]");
    EXPECT_GT(label->Width(), marked);

    label->SetOutline(3);
    EXPECT_GT(label->Height(), 0);
    const float outlined = label->Width();
    label->SetOutline(0);
    EXPECT_NEAR(outlined - label->Width(), 6, 0.01f);
}

}  // namespace
