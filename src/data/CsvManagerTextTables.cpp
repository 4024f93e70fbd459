// Parsers of the language tables and of the "global" table.
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "data/CsvManager.h"
#include "data/CsvRowReader.h"
#include "data/GlobalManager.h"
#include "data/LanguageManager.h"
#include "engine/core/Log.h"

// ---- Texts and constants ----

void CsvManager::LanguageSystemSetting(const AssetBundle::Asset& csv) { LanguageTableSetting(csv, true); }
void CsvManager::LanguageItemSetting(const AssetBundle::Asset& csv) { LanguageTableSetting(csv, false); }
void CsvManager::LanguageMonsterSetting(const AssetBundle::Asset& csv) { LanguageTableSetting(csv, false); }

void CsvManager::LanguageTableSetting(const AssetBundle::Asset& csv, bool logIndex) {
    constexpr std::size_t kCount = LanguageManager::kLanguageCount;
    LanguageManager& store = LanguageManager::GetInst();

    // Each row goes into the store as it is read, and a fault takes every row of the table out again,
    // so that the store is left as it was. A key Korean holds (from before or from an earlier row) is
    // a fault of its row; rows are read in line order, so the first fault is the one on the first line.
    // The keys and texts are copied as they are read, while their row is in the cache, into one
    // block that the store takes over; a row's cells never take more bytes than the row.
    auto bytes = std::make_unique_for_overwrite<char[]>(csv.m_strText.size() + 1);
    char* cursor = bytes.get();
    const auto copy = [&cursor](std::string_view cell) {
        if (!cell.empty()) std::memcpy(cursor, cell.data(), cell.size());
        const std::string_view stored(cursor, cell.size());
        cursor += cell.size();
        return stored;
    };
    try {
        CsvRowReader row(csv);
        LanguageManager::TableRows added(store);
        std::array<std::string_view, kCount> texts;
        while (row.Next()) {
            const std::string_view key = copy(row.Cell("id"));
            for (std::size_t i = 0; i < kCount; ++i) texts[i] = copy(row.Cell(LanguageManager::kLanguages[i].column));
            if (!added.Add(key, texts.data()))
                throw CsvFault(csv.m_strName, row.Line(), "id",
                               "the text key \"" + std::string(key) + "\" is already in the text store");
        }
        added.Keep(std::move(bytes));
    } catch (const CsvFault& fault) {
        if (logIndex && fault.Line() > 0)
            engine::Log::Error("Language 테이블 문제. 인덱스 : " + std::to_string(fault.Line() - 1));
        throw;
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

