/*
 * Checks colour markup at two levels: the parser on plain strings, and labels that measure, wrap
 * and draw marked-up text. Parse turns a string into lines of coloured runs, Strip drops the tags,
 * and Escape prepares foreign text so that Parse and Strip give it back literally. The parser
 * tests need no scene; the label tests use the UI fixture because they need game objects and, at
 * the end, a renderer whose pixels can be read.
 */
#include "engine/ui/UiMarkup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/UiLabel.h"

using engine::ColorF;
using engine::UiMarkup;

namespace {

constexpr ColorF kBase{0.5f, 0.5f, 0.5f, 1};
constexpr ColorF kRed{1, 0, 0, 1};
constexpr ColorF kGreen{0, 1, 0, 1};

// One expected run: a stretch of text in a single colour.
struct Expect {
    std::string text;
    ColorF color;
};

TEST(UiMarkupTest, ParsesColoursNestedAndPlainBrackets) {
    struct Case {
        std::string markup;
        std::vector<Expect> runs;  // one line
    };
    // Tags work as a stack: a colour pushes, [-] pops back to the colour before it. In the third
    // case green is popped, so the last "r" is red again. "[[]" stands for one literal bracket,
    // which is why "[[]FF0000]" shows as "[FF0000]".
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
        // Even the empty string parses to one line, which then has no runs.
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
    // The lines are "one", "two", an empty one and "three"; red lasts across the first break and
    // is popped at the end of the second line.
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
    // The fixed seed gives the same strings on each run, so a failure can be repeated.
    std::mt19937 rng(7);
    const std::string alphabet = "[]-0F9aA\n\r가";
    for (int i = 0; i < 500; ++i) {
        std::string s;
        // Picks 0 to 11 single bytes, so a fragment of the multi-byte letter can appear on its own
        // and must survive the round trip too.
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
    // The label's text is stored in a form that strips back to the literal input, so the brackets
    // are shown and take up width.
    EXPECT_EQ(UiMarkup::Strip(label->Text()), "[FF0000]Kim[-]");
    EXPECT_GT(label->Width(), marked);

    label->SetOutline(3);
    EXPECT_GT(label->Height(), 0);
    const float outlined = label->Width();
    label->SetOutline(0);
    // An outline of 3 adds 3 on the left and 3 on the right.
    EXPECT_NEAR(outlined - label->Width(), 6, 0.01f);
}

TEST_F(UiLabelTest, WrapsLongLinesWithinItsWidthKeepingColours) {
    auto* label = Make("Note", {0, 0})->AddComponent<engine::UiLabel>();
    label->SetFontSize(40);
    // Derives the line count from the label's height: the first line adds its own height, each
    // further one the line skip. With a first line of 48 and a skip of 46, a height of 140 gives
    // (140 - 48) / 46 = 2, plus 1 = 3 lines.
    const auto lines = [&] {
        const engine::TextStyle style = label->Style();
        const float one = engine::UiRoot::MeasureText("A", style).h;
        const float skip = engine::UiRoot::MeasureText("A\nA", style).h - one;
        return static_cast<int>(std::lround((label->Height() - one) / skip)) + 1;
    };
    const std::string words = "one two three four five six seven eight nine ten";
    label->SetText(words);
    const float unwrapped = label->Width();
    label->SetWrapWidth(300);
    EXPECT_LE(label->Width(), 300);
    const int wrapped = lines();
    // The lower bound follows from the unwrapped width: 700 would need at least 700 / 300 = 2,
    // plus 1 = 3 lines.
    EXPECT_GE(wrapped, static_cast<int>(unwrapped / 300) + 1);
    label->SetText("[FF0000]" + words + "[-]");
    EXPECT_EQ(lines(), wrapped) << "markup breaks where its shown text does";
    label->SetText("first\n" + words);
    EXPECT_EQ(lines(), wrapped + 1) << "line breaks of the text stay";
    label->SetText("Supercalifragilisticexpialidocious");
    EXPECT_LE(label->Width(), 300) << "a word longer than the width breaks between its letters";
    EXPECT_GE(lines(), 2);
    // A wrap width of 0 turns wrapping off, so the long word is back on one line.
    label->SetWrapWidth(0);
    EXPECT_EQ(lines(), 1);

    // The colour of a marked run goes on across the break.
    label->SetWrapWidth(300);
    label->SetText("[FF0000]red red red red red red[-]");
    // The frame has to be begun as a kept one, or FramePixel would have nothing to return.
    renderer->BeginFrame(true);
    renderer->Clear({0, 0, 0, 255});
    engine::UiRoot::DrawAll(*renderer);
    renderer->EndFrame();
    const engine::Rect r = label->ScreenRect();
    int redBelow = 0;
    // Starts at 60% of the height, below the first of two equal lines, so red found here belongs
    // to text after a break.
    for (int y = static_cast<int>(r.y + r.h * 0.6f); y < static_cast<int>(r.y + r.h); ++y) {
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x) {
            const auto c = renderer->FramePixel(x, y);
            redBelow += c && c->r > 200 && c->g < 60;
        }
    }
    EXPECT_GT(redBelow, 50);
}

}  // namespace
