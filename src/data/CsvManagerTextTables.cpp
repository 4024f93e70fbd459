// Parsers of the language tables and of the "global" table.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/CsvManager.h"
#include "data/CsvRowReader.h"
#include "data/GlobalManager.h"
#include "data/LanguageManager.h"
#include "engine/core/Log.h"

// ---- Texts and constants ----

void CsvManager::LanguageSystemSetting(const AssetBundle::Asset& csv) { LanguageTableSetting(csv, true); }
void CsvManager::LanguageItemSetting(const AssetBundle::Asset& csv) { LanguageTableSetting(csv, false); }
void CsvManager::LanguageMonsterSetting(const AssetBundle::Asset& csv) { LanguageTableSetting(csv, false); }

namespace {

// A row of a language table: its key with the key's hash, and the row's line.
struct KeyRow {
    LanguageManager::HashedKey m_kKey;
    int m_iLine;
};

// The row (of those given, in line order) with the first line whose key an earlier row has or the
// store holds; null when every key is new.
const KeyRow* FirstRepeatedOrKnownKey(const std::vector<KeyRow>& rows, const LanguageManager& store) {
    constexpr std::uint32_t kFree = UINT32_MAX;
    std::vector<std::uint32_t> seen(std::bit_ceil(std::max<std::size_t>(16, 2 * rows.size())), kFree);
    const std::size_t mask = seen.size() - 1;
    for (std::uint32_t r = 0; r < rows.size(); ++r) {
        const LanguageManager::HashedKey& key = rows[r].m_kKey;
        std::size_t at = key.hash & mask;
        for (; seen[at] != kFree; at = (at + 1) & mask) {
            const LanguageManager::HashedKey& earlier = rows[seen[at]].m_kKey;
            if (earlier.hash == key.hash && earlier.key == key.key) return &rows[r];
        }
        if (store.HasKey(key)) return &rows[r];
        seen[at] = r;
    }
    return nullptr;
}

CsvFault KeyInStore(const std::string& table, int line, std::string_view key) {
    return CsvFault(table, line, "id", "the text key \"" + std::string(key) + "\" is already in the text store");
}

}  // namespace

void CsvManager::LanguageTableSetting(const AssetBundle::Asset& csv, bool logIndex) {
    constexpr std::size_t kCount = LanguageManager::kLanguageCount;
    LanguageManager& store = LanguageManager::GetInst();

    // Every row is read and checked before the store changes, so that a fault leaves it as it was.
    // A key Korean holds or an earlier row has is a fault of its row; of all faults the one on the
    // first line is reported (reading stops at a fault of a row's cells, so a key fault found later
    // is on an earlier line).
    std::vector<KeyRow> rows;
    std::vector<std::string_view> texts;  // kCount per row, in the order of kLanguages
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
    std::optional<CsvFault> fault;
    try {
        CsvRowReader row(csv);
        rows.reserve(row.LinesAfterHeader());
        texts.reserve(row.LinesAfterHeader() * kCount);
        while (row.Next()) {
            const std::string_view key = copy(row.Cell("id"));
            for (std::size_t i = 0; i < kCount; ++i) texts.push_back(copy(row.Cell(LanguageManager::kLanguages[i].column)));
            rows.push_back({{key, LanguageManager::KeyHash(key)}, row.Line()});
        }
    } catch (const CsvFault& thrown) {
        fault = thrown;
    }
    if (const KeyRow* first = FirstRepeatedOrKnownKey(rows, store))
        fault = KeyInStore(csv.m_strName, first->m_iLine, first->m_kKey.key);
    if (fault) {
        if (logIndex && fault->Line() > 0)
            engine::Log::Error("Language 테이블 문제. 인덱스 : " + std::to_string(fault->Line() - 1));
        throw *fault;
    }

    std::vector<LanguageManager::HashedKey> keys;
    keys.reserve(rows.size());
    for (const KeyRow& row : rows) keys.push_back(row.m_kKey);
    store.AddRows(keys, texts, std::move(bytes));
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

