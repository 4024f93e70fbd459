/*
 * Packs small zip archives with ZipBytes in a temporary folder and loads them through AssetBundle,
 * from memory or from the file left in that folder. The first test follows entry bytes into text
 * assets, the second feeds damaged input and expects a result that holds an error text, and the
 * third moves loaded assets into CsvManager and looks them up there. CsvManager is a process-wide
 * single instance, so the third test destroys it before and after use.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/AssetBundle.h"
#include "support/CsvFixtures.h"
#include "data/CsvManager.h"
#include "engine/core/Log.h"
#include "support/TempFolder.h"
#include "support/ZipFile.h"

namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

}  // namespace

TEST(AssetBundle, EntriesInArchiveOrderAsTextAssets) {
    engine::Log::SetEcho(false);
    TempFolder dir;
    std::vector<std::string> warnings;
    // The hook has to be in place before the load, because the decoding warning is logged while
    // the bundle is read. Messages of other log types are passed over.
    engine::ScopedLogHook hook([&](const std::string& m, const std::string&, engine::LogType t) {
        if (t == engine::LogType::Warning) warnings.push_back(m);
    });
    const auto bundle = AssetBundle::LoadFromMemory(ZipBytes(dir, {{"maps", "id\r\n1\r\n"},
                                                              {"tables/", ""},
                                                              {"global", "\xEF\xBB\xBFkey;value\r\n"},
                                                              {"map_themas", "id;name\r\n1;caf\xe9\r\n2;\xff\xfe!\r\n"},
                                                              {"mapz", "second"},
                                                              {"empty", ""}}));
    ASSERT_TRUE(bundle) << bundle.Error();
    const auto& assets = bundle.Value().GetAllAssets();
    // Six entries go in and "tables/" drops out, so later indexes move down by one: "map_themas"
    // is the fourth entry but asset 2.
    ASSERT_EQ(assets.size(), 5u) << "the folder entry is left out";
    EXPECT_EQ(assets[0].m_strName, "maps");
    EXPECT_EQ(assets[0].m_strText, "id\r\n1\r\n") << "bytes as stored, CR LF kept";
    EXPECT_EQ(assets[1].m_strText, "key;value\r\n") << "byte-order mark dropped";
    EXPECT_TRUE(assets[2].m_isText);
    EXPECT_EQ(assets[2].m_strText, "id;name\r\n1;caf\uFFFD\r\n2;\uFFFD\uFFFD!\r\n") << "each bad byte replaced, the rest kept";
    EXPECT_EQ(warnings, std::vector<std::string>{
                            "bundle entry \"map_themas\" is not all UTF-8: 3 invalid sequences read as U+FFFD, the first on line 2"});
    EXPECT_EQ(assets[3].m_strText, "second");
    // An entry of no bytes is still a text asset, which keeps it apart from an asset whose
    // m_isText is false.
    EXPECT_TRUE(assets[4].m_isText);
    EXPECT_EQ(assets[4].m_strText, "");
}

TEST(AssetBundle, BrokenBundlesGiveAnErrorNotACrash) {
    TempFolder dir;
    const auto good = ZipBytes(dir, {{"maps", "id;name\r\n1;The first map\r\n"}});
    auto corrupt = good;  // a byte of the stored entry changed: its checksum fails
    const std::string stored = "The first map";
    const auto at = std::search(corrupt.begin(), corrupt.end(), stored.begin(), stored.end());
    // Writing through the end iterator would be undefined, so the test stops here if the text
    // isn't found as plain bytes in the archive.
    ASSERT_NE(at, corrupt.end());
    *at = 'X';
    // A zip archive keeps its directory of entries at the end, so the first half has lost it.
    const std::vector<std::uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));

    const std::pair<const char*, std::vector<std::uint8_t>> cases[] = {
        {"empty", {}}, {"text", Bytes("id;name\r\n1;x\r\n")}, {"corrupt", corrupt}, {"cut", cut}};
    for (const auto& [name, bytes] : cases) {
        const auto bundle = AssetBundle::LoadFromMemory(bytes);
        EXPECT_FALSE(bundle) << name;
        EXPECT_FALSE(bundle.Error().empty()) << name;
    }
    EXPECT_NE(AssetBundle::LoadFromMemory(corrupt).Error().find("\"maps\""), std::string::npos) << "names the entry";

    const auto missing = AssetBundle::LoadFromFile(dir / "none.zip");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.Error().find("none.zip"), std::string::npos) << missing.Error();
}

TEST(AssetBundle, TheLoaderReadsTheTablesOfABundleFile) {
    engine::Log::SetEcho(false);
    TempFolder dir;
    ZipEntries entries;
    for (const char* name : {"map_unlock_conditions", "global"}) entries.emplace_back(name, ReadTableFixture(std::string(name) + ".csv"));
    // Called for the bundle.zip it leaves in the folder; the returned bytes aren't needed here.
    ZipBytes(dir, entries);
    auto bundle = AssetBundle::LoadFromFile(dir / "bundle.zip");
    ASSERT_TRUE(bundle) << bundle.Error();

    // Tables left in the instance by an earlier test would otherwise take part in the lookups
    // below.
    CsvManager::Destroy();
    CsvManager& csv = CsvManager::GetInst();
    // The assets are moved out of the bundle, so bundle must not be read after this line.
    csv.m_pCsvs = std::move(bundle).Value().TakeAllAssets();
    ASSERT_NE(csv.FindCsv("global"), nullptr);
    EXPECT_EQ(csv.FindCsv("global")->m_strText, ReadTableFixture("global.csv"));
    const auto fault = csv.CsvFileRead();
    // A fault is the expected outcome: the read stops at a table the bundle lacks, although
    // "global" was found just above.
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->Table(), "language_system") << "the first table of the load order is not in this bundle";
    CsvManager::Destroy();
}
