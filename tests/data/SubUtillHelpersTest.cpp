#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "data/SubUtill.h"
#include "engine/Application.h"
#include "engine/core/Config.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Settings.h"
#include "engine/render/HeadlessRenderer.h"
#include "support/TempFolder.h"
#include "support/GameReset.h"

namespace {

struct CheckCase {
    const char* text;
    bool passes;
};

}  // namespace

TEST(SubUtillChecks, NickNameAllowsHangulLatinDigitsSpaceCjkAndKana) {
    const CheckCase cases[] = {
        {"", true},
        {"피난처주민", true},
        {"Shelter42", true},
        {"two words", true},
        {"漢字名", true},                  // CJK unified ideographs
        {"\xE3\x90\x80", true},           // U+3400, extension A
        {"\xEF\xA4\x80", true},           // U+F900, compatibility ideograph
        {"ひらがなカタカナ", true},
        {"ㄱㅏ", true},                    // compatibility jamo
        {"\xE1\x84\x80", true},           // U+1100, jamo
        {"\xED\x9E\xAF", true},           // U+D7AF, top of the syllable block
        {"\xE3\x84\xB0", false},          // U+3130, just below the compatibility jamo
        {"hi!", false},
        {"Caf\xC3\xA9", false},           // a Latin letter with an accent
        {"a_b", false},
        {"tab\there", false},
        {"\xE3\x80\x80", false},          // ideographic space
        {"\xEF\xBD\xB6", false},          // half-width katakana
        {"\xF0\x9F\x98\x80", false},      // an emoji (two UTF-16 units)
        {"\xFF", false},                  // not UTF-8
    };
    for (const auto& c : cases) EXPECT_EQ(SubUtill::NickNameCheck(c.text), c.passes) << c.text;
}

// A name from the server is shown without control or direction-override characters, and escaped
// for marked-up text so that its brackets show as typed.
TEST(SubUtillChecks, ShownNamesDropControlAndOverrideCharactersAndEscapeTheirMarkup) {
    const struct {
        std::string name, shown, markup;
    } cases[] = {
        {"Nova", "Nova", "Nova"},
        {"\xE2\x80\xAE" "evil" "\xE2\x80\xAC", "evil", "evil"},  // U+202E ... U+202C
        {"a\xE2\x81\xA6" "b\xE2\x81\xA9", "ab", "ab"},            // U+2066, U+2069 isolates
        {"line\nbreak\ttab\x7F\xC2\x85", "linebreaktab", "linebreaktab"},  // C0, DEL, C1 (U+0085)
        {"[ff0000]Red[-]", "[ff0000]Red[-]", "[[]ff0000]Red[[]-]"},
        {"\xE2\x80\x8F" "\xEB\xB3\x84", "\xE2\x80\x8F" "\xEB\xB3\x84", "\xE2\x80\x8F" "\xEB\xB3\x84"},  // a mark stays
        {"x\xFF", "x\xEF\xBF\xBD", "x\xEF\xBF\xBD"},  // not UTF-8
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SubUtill::ShownName(c.name), c.shown) << c.name;
        EXPECT_EQ(SubUtill::NameMarkup(c.name), c.markup) << c.name;
    }
}

TEST(SubUtillChecks, AccountIdIsAsciiLettersAndDigitsAndThePasswordAnythingButEastAsianScripts) {
    const CheckCase ids[] = {{"", true}, {"abcXYZ019", true}, {"a_b", false}, {"a b", false}, {"아이디", false}};
    for (const auto& c : ids) EXPECT_EQ(SubUtill::MappingIdCheck(c.text), c.passes) << c.text;

    const CheckCase passwords[] = {
        {"", true},
        {"P@ss-w0rd!~{}", true},
        {"\xC3\x9C" "ber", true},        // other scripts are allowed
        {"\xF0\x9F\x98\x80", true},
        {"pass\xED\x95\x9C", false},     // one Hangul syllable
        {"日本", false},
        {"カ", false},
        {"\xE3\x85\x8F", false},         // compatibility jamo
        {"ab\xC0", false},               // not UTF-8
    };
    for (const auto& c : passwords) EXPECT_EQ(SubUtill::MappingPasswordCheck(c.text), c.passes) << c.text;
}

TEST(SubUtillPicks, ARollGoesToTheRowWhoseRunningTotalItReaches) {
    const SubUtill::IntTwoArray table = {{7, 1}, {8, 3}};
    const std::pair<int, int> rolls[] = {{1, 7}, {2, 8}, {3, 8}, {4, 8}, {5, 0}};
    for (const auto& [roll, value] : rolls) EXPECT_EQ(SubUtill::GetTwoArrayValueByRoll(table, roll), value) << roll;

    EXPECT_EQ(SubUtill::GetTwoArrayValueByRoll({{7, 0}, {8, 0}}, 1), 0);
    EXPECT_EQ(SubUtill::GetTwoArrayValueByRoll({}, 1), 0);
    EXPECT_EQ(SubUtill::GetTwoArrayValueByRoll({{7, 0}, {8, 2}}, 1), 8) << "a weight of 0 never wins";
    EXPECT_EQ(SubUtill::GetTwoArrayValueByRoll({{5}, {6, 2, 99}}, 2), 6) << "no weight is 0; extra columns ignored";
    EXPECT_EQ(SubUtill::GetTwoArrayValueByRoll({{}, {6, 2}}, 0), 0);
}

TEST(SubUtillPicks, DrawsFromOneToTheSumOnTheSharedGenerator) {
    engine::Random::Seed(7);
    std::map<int, int> seen;
    for (int i = 0; i < 4000; ++i) ++seen[SubUtill::GetTwoArrayRandomValue({{7, 1}, {8, 3}})];
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[7], 1000, 150) << "row 0 wins one roll in four";

    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(SubUtill::GetTwoArrayRandomValue({{9, 5}}), 9);
        EXPECT_EQ(SubUtill::GetTwoArrayRandomValue({{7, 0}, {8, 0}}), 0);
        EXPECT_EQ(SubUtill::GetTwoArrayRandomValue({}), 0);
        EXPECT_EQ(SubUtill::GetTwoArrayRandomValue({{1, 2147483647}, {2, 2147483647}}), 1) << "a huge sum is held";
    }

    std::vector<int> first, again;
    engine::Random::Seed(11);
    for (int i = 0; i < 20; ++i) first.push_back(SubUtill::GetTwoArrayRandomValue({{1, 1}, {2, 1}, {3, 1}}));
    engine::Random::Seed(11);
    for (int i = 0; i < 20; ++i) again.push_back(SubUtill::GetTwoArrayRandomValue({{1, 1}, {2, 1}, {3, 1}}));
    EXPECT_EQ(first, again);
    engine::Random::Reseed();
}

TEST(SubUtillPicks, RandomDirectionIsAUnitVectorAtWholeDegrees) {
    engine::Random::Seed(3);
    std::set<int> degrees;
    for (int i = 0; i < 20000; ++i) {
        const engine::Vector2 v = SubUtill::GetRandomMoveDir();
        EXPECT_NEAR(std::hypot(v.x, v.y), 1.0, 1e-5);
        double deg = std::atan2(-v.x, v.y) * 180.0 / 3.14159265358979323846;
        if (deg < -0.5) deg += 360.0;
        ASSERT_NEAR(deg, std::round(deg), 1e-3);
        degrees.insert(static_cast<int>(std::round(deg)) % 360);
    }
    EXPECT_EQ(degrees.size(), 360u);
    engine::Random::Reseed();
}

TEST(SubUtillColours, PresetsAndTheirLabelMarkup) {
    const struct {
        ColorPreset preset;
        engine::ColorF color;
        const char* markup;
    } cases[] = {
        {ColorPreset::Green, {0.075f, 0.957f, 0.0f, 1.0f}, "[13F400]"},
        {ColorPreset::Sky, {0.0f, 0.835f, 1.0f, 1.0f}, "[00D5FF]"},
        {ColorPreset::Yellow, {1.0f, 0.929f, 0.0f, 1.0f}, "[FFED00]"},
        {ColorPreset::Red, {0.973f, 0.0f, 0.0f, 1.0f}, "[F80000]"},
        {ColorPreset::White, {1.0f, 1.0f, 1.0f, 1.0f}, "[FFFFFF]"},
        {ColorPreset::Brown, {0.392f, 0.196f, 0.0f, 1.0f}, "[643200]"},
        {static_cast<ColorPreset>(99), {1.0f, 1.0f, 1.0f, 1.0f}, "[FFFFFF]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SubUtill::GetColor(c.preset), c.color) << c.markup;
        EXPECT_EQ(SubUtill::GetHexColor(c.preset), c.markup);
    }
    EXPECT_EQ(SubUtill::GetColor(ColorPreset::Orange).a, 1.0f);
    EXPECT_EQ(SubUtill::GetFloatColor(255, 0, 51), (engine::ColorF{1.0f, 0.0f, 0.2f, 1.0f}));
}

TEST(SubUtillApp, VersionTextAndStorePage) {
    EXPECT_EQ(SubUtill::GetClientVer(), "1.8.4");

    ResetGame();
    EXPECT_EQ(SubUtill::GetGameMarketLink(), "");
    engine::Config::Set("web.store_page", "https://store.example/apps/duskhollow");
    EXPECT_EQ(SubUtill::GetGameMarketLink(), "https://store.example/apps/duskhollow");
    ResetGame();
}

TEST(SubUtillApp, DebugLinesAreOffInThisBuild) {
    int lines = 0;
    const engine::ScopedLogHook hook([&](const std::string&, const std::string&, engine::LogType) { ++lines; });
    SubUtill::ShowLog(true);
    SubUtill::ShowLog("text");
    SubUtill::ShowLog(std::string("text"));
    SubUtill::ShowLog(42);
    SubUtill::ShowLog(std::int64_t{1} << 40);
    EXPECT_EQ(lines, 0);
}

TEST(SubUtillApp, QuitEndsTheFrameLoop) {
    engine::Log::SetEcho(false);
    const TempFolder dir;
    ResetGame(dir / "settings.json");
    engine::HeadlessRenderer renderer(16, 16);
    SubUtill::Quit();
    engine::Application app(renderer, {5, "", false});
    app.Run();
    EXPECT_EQ(app.FrameCount(), 0);
}
