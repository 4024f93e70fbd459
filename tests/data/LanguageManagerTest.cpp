/*
 * Checks how the text store picks a language, looks texts up in one table per language and fills
 * in arguments. The store is a single instance that GetInst() makes on demand and Destroy() drops,
 * so the two calls in a row act like a restart. Settings outlive Destroy(), while the texts go
 * with the store. The stored setting and the device language are therefore put in place before the
 * store is made anew.
 */
#include "data/LanguageManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/TextStoreFixture.h"
#include "engine/io/Device.h"
#include "engine/io/Settings.h"

namespace {

class LanguageManagerTest : public TextStoreFixture {
protected:
    // The fallback tells a setting that was never written from one that holds an empty text.
    static std::string Stored() { return engine::Settings::GetString(LanguageManager::kLanguageSetting, "<none>"); }
};

}  // namespace

TEST_F(LanguageManagerTest, ChoosesTheStoredLanguageElseTheDevicesElseEnglishAndStoresIt) {
    // An empty stored value counts as nothing stored, so "" on a Vietnamese device gives
    // Vietnamese. A stored name that has no table does not fall back to the device: Italian on a
    // Korean device gives English.
    const struct {
        const char* stored;  // nullptr: nothing stored
        const char* device;
        const char* chosen;
    } cases[] = {
        {nullptr, "Korean", "Korean"},
        {nullptr, "ChineseTraditional", "ChineseTraditional"},
        {nullptr, "Italian", "English"},
        {nullptr, "Unknown", "English"},
        {"", "Vietnamese", "Vietnamese"},
        {"German", "Korean", "German"},
        {"Italian", "Korean", "English"},
        {"korean", "Korean", "English"},  // names compare exactly
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored ? c.stored : "<none>") + " / " + c.device);
        // The previous case left its choice in the settings, where it would win over this case's
        // device language.
        engine::Settings::DeleteAll();
        if (c.stored) engine::Settings::SetString(LanguageManager::kLanguageSetting, c.stored);
        engine::Device::SetSystemLanguage(c.device);
        // The store from the previous case still holds its language; dropping it makes the next
        // GetInst() start from the settings above.
        LanguageManager::Destroy();
        EXPECT_EQ(LanguageManager::GetInst().GetBaseLanguage(), c.chosen);
        // The choice is written back even over a stored name that was turned down: Italian becomes
        // English in the settings.
        EXPECT_EQ(Stored(), c.chosen);
    }
}

TEST_F(LanguageManagerTest, TheFirstChoiceOutlivesADeviceLanguageChange) {
    engine::Device::SetSystemLanguage("Thai");
    EXPECT_EQ(LanguageManager::GetInst().GetBaseLanguage(), "Thai");
    LanguageManager::Destroy();
    engine::Device::SetSystemLanguage("Russian");
    // The first choice stored Thai, so the new store reads that and the device's Russian no longer
    // counts.
    EXPECT_EQ(LanguageManager::GetInst().GetBaseLanguage(), "Thai");

    LanguageManager::GetInst().SetBaseLanguage("French");
    // SetBaseLanguage writes the setting as well, which is why French is still there after the
    // next Destroy().
    EXPECT_EQ(Stored(), "French");
    LanguageManager::Destroy();
    EXPECT_EQ(LanguageManager::GetInst().GetBaseLanguage(), "French");
}

TEST_F(LanguageManagerTest, NationCodeFollowsTheDeviceLanguageNotTheTextLanguage) {
    // The codes skip 10, and both Chinese forms, Japanese and Unknown share 0. Italian has a code
    // although the store has no Italian table.
    const std::pair<const char*, int> cases[] = {
        {"Korean", 1},  {"English", 2},           {"German", 3},             {"French", 4},   {"Spanish", 5},
        {"Portuguese", 6}, {"Russian", 7},        {"Turkish", 8},            {"Italian", 9},  {"Thai", 11},
        {"Indonesian", 12}, {"Vietnamese", 13},   {"ChineseSimplified", 0},  {"ChineseTraditional", 0},
        {"Japanese", 0}, {"Unknown", 0},
    };
    engine::Settings::SetString(LanguageManager::kLanguageSetting, "German");
    const LanguageManager& store = LanguageManager::GetInst();
    for (const auto& [device, code] : cases) {
        // The store stays the same through the loop, so the code has to come from the device at
        // each call and not from a value kept since the store was made.
        engine::Device::SetSystemLanguage(device);
        EXPECT_EQ(store.GetNationCode(), code) << device;
    }
    EXPECT_EQ(store.GetBaseLanguage(), "German");
}

TEST_F(LanguageManagerTest, EveryLanguageReadsItsOwnTableByItsColumn) {
    LanguageManager& store = LanguageManager::GetInst();
    std::set<std::string> columns;
    for (const auto& language : LanguageManager::kLanguages) {
        store.SetLanguageText(language.name, "NAME", "old");
        store.SetLanguageText(language.name, "NAME", language.name);  // replaces
        // The set drops duplicates, so two languages that shared a column would leave it short of
        // the thirteen names expected below.
        columns.insert(std::string(language.column));
        EXPECT_EQ(store.GetLanguageText(language.name, "NAME"), language.name);
        // Two writes under one key leave one entry, and the NAME of the other languages does not
        // count here.
        EXPECT_EQ(store.TextCount(language.name), 1u);
    }
    EXPECT_EQ(columns, (std::set<std::string>{"korean", "english", "german", "turkish", "portuguese", "spanish",
                                              "russian", "french", "chineseSimplified", "chineseTraditional", "Thai",
                                              "IDN", "Viet"}));
    // All tables are filled by now, so a lookup in the wrong one would give another language's
    // name.
    for (const auto& language : LanguageManager::kLanguages) {
        store.SetBaseLanguage(language.name);
        EXPECT_EQ(store.GetText("NAME"), language.name);
    }
    EXPECT_EQ(LanguageManager::FindLanguage("Italian"), nullptr);
    // A write to a language without a table is dropped: no table comes into being, and the read
    // gives nullopt, not an empty text.
    store.SetLanguageText("Italian", "NAME", "nome");
    EXPECT_EQ(store.GetLanguageText("Italian", "NAME"), std::nullopt);
    EXPECT_EQ(store.TextCount("Italian"), 0u);
}

TEST_F(LanguageManagerTest, GetTextMakesLineBreaksThenPutsInTheGivenArguments) {
    // The Korean text comes first, then the English one.
    AddText("BREAK", "가@나", "one@two@@three");
    AddText("ARGS", "#1 #2 #3", "#1 then #2 then #3, again #1");
    AddText("PLAIN", "평문", "plain");
    // An empty argument leaves its placeholder standing: x alone turns "#1 then #2 then #3, again
    // #1" into "x then #2 then #3, again x". Text that an argument brings in is not looked at
    // again, neither for placeholders nor for "@".
    const struct {
        const char* key;
        const char* a1;
        const char* a2;
        const char* a3;
        const char* text;
    } cases[] = {
        {"BREAK", "", "", "", "one\ntwo\n\nthree"},
        {"ARGS", "x", "y", "z", "x then y then z, again x"},
        {"ARGS", "x", "", "", "x then #2 then #3, again x"},
        {"ARGS", "", "", "z", "#1 then #2 then z, again #1"},
        {"ARGS", "[#2]", "y", "", "[#2] then y then #3, again [#2]"},  // an argument's "#2" stays
        {"ARGS", "#1", "#3", "z", "#1 then #3 then z, again #1"},      // nothing is replaced twice
        {"ARGS", "a@b", "", "", "a@b then #2 then #3, again a@b"},     // arguments make no line breaks
        {"PLAIN", "x", "y", "z", "plain"},
        {"MISSING_KEY@#1", "x", "y", "z", "MISSING_KEY@#1"},          // unknown keys come back as they are
        {"plain", "", "", "", "plain"},                                // keys compare exactly
        {"", "", "", "", ""},
    };
    LanguageManager& store = LanguageManager::GetInst();
    store.SetBaseLanguage("English");
    for (const auto& c : cases) EXPECT_EQ(store.GetText(c.key, c.a1, c.a2, c.a3), c.text) << c.key << " " << c.a1;
    EXPECT_EQ(store.GetText("ARGS"), "#1 then #2 then #3, again #1");

    store.SetBaseLanguage("Korean");
    EXPECT_EQ(store.GetText("BREAK"), "가\n나");
    EXPECT_EQ(store.FindText("BREAK"), "가@나") << "the raw text";
}

TEST_F(LanguageManagerTest, OnlyTheKoreanTableDecidesWhetherAKeyExists) {
    LanguageManager& store = LanguageManager::GetInst();
    store.SetBaseLanguage("English");
    store.SetLanguageText("English", "ONLY_ENGLISH", "english@text");
    // GetText asks the Korean table first and hands the key back when it is not there; FindText
    // reads the chosen table directly and so finds the text.
    EXPECT_EQ(store.GetText("ONLY_ENGLISH"), "ONLY_ENGLISH");
    EXPECT_EQ(store.FindText("ONLY_ENGLISH"), "english@text");

    EXPECT_FALSE(store.HasKey("ONLY_ENGLISH"));
    store.SetLanguageText("Korean", "ONLY_KOREAN", "한국어");
    EXPECT_TRUE(store.HasKey("ONLY_KOREAN"));
    EXPECT_EQ(store.GetText("ONLY_KOREAN", "x"), "ONLY_KOREAN") << "the chosen table lacks it";
    EXPECT_EQ(store.FindText("ONLY_KOREAN"), "");

    AddText("BOTH", "둘", "both");
    EXPECT_EQ(store.GetText("BOTH"), "both");
    store.SetBaseLanguage("Klingon");  // not one of the thirteen: no table is chosen
    EXPECT_EQ(store.FindText("BOTH"), "");
    // The key passes the Korean check, but with no table chosen the answer is an empty text, not
    // the key as for ONLY_KOREAN.
    EXPECT_EQ(store.GetText("BOTH"), "");

    // The keys that came back unchanged, once each in order of asking; probes and found keys are not listed.
    EXPECT_EQ(store.MissingKeys(), (std::vector<std::string>{"ONLY_ENGLISH", "ONLY_KOREAN"}));
    store.GetText("ONLY_ENGLISH");
    EXPECT_EQ(store.MissingKeys().size(), 2u);
    store.ClearMissingKeys();
    EXPECT_TRUE(store.MissingKeys().empty());
}

TEST_F(LanguageManagerTest, DestroyEmptiesTheStore) {
    AddText("HELLO", "안녕", "hello");
    LanguageManager::GetInst().SetBaseLanguage("English");
    EXPECT_EQ(LanguageManager::GetInst().GetText("HELLO"), "hello");
    LanguageManager::Destroy();
    // The new store has no HELLO in its Korean table, so the key itself comes back.
    EXPECT_EQ(LanguageManager::GetInst().GetText("HELLO"), "HELLO");
    for (const auto& language : LanguageManager::kLanguages)
        EXPECT_EQ(LanguageManager::GetInst().TextCount(language.name), 0u) << language.name;
}
