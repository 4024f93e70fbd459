// Parsers of the language tables and of the "global" table.
#include <algorithm>
#include <array>
#include <string>

#include "data/CsvManager.h"
#include "data/CsvRowReader.h"
#include "data/GlobalManager.h"
#include "data/LanguageManager.h"
#include "engine/Log.h"

// ---- Texts and constants ----

void CsvManager::LanguageSystemSetting(const AssetBundle::Asset& csv) { LanguageTableSetting(csv, true); }
void CsvManager::LanguageItemSetting(const AssetBundle::Asset& csv) { LanguageTableSetting(csv, false); }
void CsvManager::LanguageMonsterSetting(const AssetBundle::Asset& csv) { LanguageTableSetting(csv, false); }

void CsvManager::LanguageTableSetting(const AssetBundle::Asset& csv, bool logIndex) {
    constexpr std::size_t kCount = LanguageManager::kLanguageCount;
    struct Entry {
        const platform::JsonText* m_pKey;  // the key as the Korean table holds it
        std::size_t m_iHash;
        std::array<std::string_view, kCount> m_aTexts;
    };
    LanguageManager& store = LanguageManager::GetInst();
    PooledTextMap& korean = store.m_dKorean;
    std::size_t koreanColumn = 0;
    while (LanguageManager::kLanguages[koreanColumn].table != &LanguageManager::m_dKorean) ++koreanColumn;
    std::vector<Entry> entries;
    try {
        // The Korean table takes each key as its row is read, which also finds a key twice; the
        // other tables follow once every row has read. A fault takes the new keys out again.
        CsvRowReader row(csv);
        entries.reserve(row.LinesAfterHeader());
        while (row.Next()) {
            Entry entry;
            const std::string_view key = row.Cell("id");
            for (std::size_t i = 0; i < kCount; ++i) entry.m_aTexts[i] = row.Cell(LanguageManager::kLanguages[i].column);
            const auto [it, added] = korean.try_emplace(platform::JsonText(key), entry.m_aTexts[koreanColumn]);
            if (!added) row.Fail("id", "the text key \"" + std::string(key) + "\" is already in the text store");
            entry.m_pKey = &it->first;
            entry.m_iHash = TextHash{}(key);
            entries.push_back(entry);
        }
    } catch (const CsvFault& fault) {
        for (const Entry& entry : entries) korean.erase(*entry.m_pKey);
        if (logIndex && fault.Line() > 0)
            engine::Log::Error("Language 테이블 문제. 인덱스 : " + std::to_string(fault.Line() - 1));
        throw;
    }
    // In bucket order, each insert touches the buckets and nodes the one before touched: the other
    // twelve tables (sized alike, holding the same keys) fill from the cache instead of memory.
    std::size_t buckets = 0;
    for (std::size_t i = 0; i < kCount; ++i) {
        if (i == koreanColumn) continue;
        PooledTextMap& table = store.*LanguageManager::kLanguages[i].table;
        ReserveAtLeast(table, table.size() + entries.size());
        if (buckets == 0) {
            buckets = table.bucket_count();
            std::sort(entries.begin(), entries.end(),
                      [&](const Entry& a, const Entry& b) { return a.m_iHash % buckets < b.m_iHash % buckets; });
        }
        for (const Entry& entry : entries) table.try_emplace(*entry.m_pKey, entry.m_aTexts[i]);
    }
}

void CsvManager::GlobalSetting(const AssetBundle::Asset& csv) {
    TextMap& constants = GlobalManager::GetInst().m_dGlobalMap;
    constants.clear();
    CsvRowReader row(csv);
    TextMap read;
    read.reserve(row.LinesAfterHeader());
    while (row.Next()) {
        const std::string_view key = row.Cell("key");
        if (!read.try_emplace(platform::JsonText(key), row.Cell("value")).second)
            row.Fail("key", "the key \"" + std::string(key) + "\" occurs twice");
    }
    constants = std::move(read);
}

