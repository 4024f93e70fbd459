// Parsers of the language tables and of the "global" table.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/CsvManager.h"
#include "data/CsvRowReader.h"
#include "data/GlobalManager.h"
#include "data/LanguageManager.h"
#include "engine/Log.h"

// ---- Texts and constants ----

void CsvManager::LanguageSystemSetting(const AssetBundle::Asset& csv) { LanguageTableSetting(csv, true); }
void CsvManager::LanguageItemSetting(const AssetBundle::Asset& csv) { LanguageTableSetting(csv, false); }
void CsvManager::LanguageMonsterSetting(const AssetBundle::Asset& csv) { LanguageTableSetting(csv, false); }

namespace {

// A row of a language table: its key, the key's hash and the row's line.
struct KeyRow {
    std::string_view m_strKey;
    std::size_t m_iHash;
    int m_iLine;
};

// The row (of those given, in line order) with the first line whose key an earlier row has; null
// when every key is new.
const KeyRow* FirstRepeatedKey(const std::vector<KeyRow>& rows) {
    std::vector<std::pair<std::size_t, std::uint32_t>> byHash(rows.size());
    for (std::uint32_t i = 0; i < rows.size(); ++i) byHash[i] = {rows[i].m_iHash, i};
    std::sort(byHash.begin(), byHash.end());
    const KeyRow* first = nullptr;
    for (std::size_t run = 0; run < byHash.size();) {
        std::size_t end = run + 1;
        while (end < byHash.size() && byHash[end].first == byHash[run].first) ++end;
        for (std::size_t j = run + 1; j < end; ++j) {
            const KeyRow& later = rows[byHash[j].second];
            for (std::size_t i = run; i < j; ++i) {
                if (rows[byHash[i].second].m_strKey != later.m_strKey) continue;
                if (!first || later.m_iLine < first->m_iLine) first = &later;
                break;
            }
        }
        run = end;
    }
    return first;
}

CsvFault KeyInStore(const std::string& table, int line, std::string_view key) {
    return CsvFault(table, line, "id", "the text key \"" + std::string(key) + "\" is already in the text store");
}

}  // namespace

void CsvManager::LanguageTableSetting(const AssetBundle::Asset& csv, bool logIndex) {
    constexpr std::size_t kCount = LanguageManager::kLanguageCount;
    LanguageManager& store = LanguageManager::GetInst();
    std::array<PooledTextMap*, kCount> tables;
    for (std::size_t i = 0; i < kCount; ++i) tables[i] = &(store.*LanguageManager::kLanguages[i].table);
    const PooledTextMap& korean = store.m_dKorean;

    // Every row is read and checked before the store changes, so that a fault leaves it as it was.
    // A key the Korean table holds or an earlier row has is a fault of its row; of all faults the
    // one on the first line is reported (reading stops at a fault of a row's cells, so a key fault
    // found later is on an earlier line).
    std::vector<KeyRow> rows;
    std::vector<std::string_view> texts;  // kCount per row, in the order of kLanguages
    std::array<std::size_t, kCount> columnBytes{};
    std::optional<CsvFault> fault;
    try {
        CsvRowReader row(csv);
        rows.reserve(row.LinesAfterHeader());
        texts.reserve(row.LinesAfterHeader() * kCount);
        while (row.Next()) {
            const std::string_view key = row.Cell("id");
            for (std::size_t i = 0; i < kCount; ++i) {
                texts.push_back(row.Cell(LanguageManager::kLanguages[i].column));
                columnBytes[i] += texts.back().size();
            }
            rows.push_back({key, TextHash{}(key), row.Line()});
        }
    } catch (const CsvFault& thrown) {
        fault = thrown;
    }
    // Bucket order (of the Korean table sized for these rows; the other tables are sized alike):
    // the check against the store and the inserts below walk the buckets front to back. A table
    // that holds keys already is touched at random all the same (a few keys in a large array of
    // buckets), so a short loop first looks at the buckets of the next rows together: their cache
    // misses overlap instead of each holding up its lookup.
    for (PooledTextMap* table : tables) ReserveAtLeast(*table, table->size() + rows.size());
    const std::size_t buckets = korean.bucket_count();
    const std::size_t n = rows.size();
    std::vector<std::pair<std::size_t, std::uint32_t>> order(n);
    for (std::uint32_t r = 0; r < n; ++r) order[r] = {rows[r].m_iHash % buckets, r};
    std::sort(order.begin(), order.end());
    constexpr std::size_t kBatch = 128;
    const auto inBatches = [&](const PooledTextMap& table, auto&& each) {
        const bool touch = !table.empty() && table.bucket_count() == buckets;
        for (std::size_t from = 0; from < n; from += kBatch) {
            const std::size_t to = std::min(n, from + kBatch);
            if (touch)
                for (std::size_t r = from; r < to; ++r) {
                    const auto head = table.begin(order[r].first);
                    if (head != table.end(order[r].first)) __builtin_prefetch(&*head);
                }
            for (std::size_t r = from; r < to; ++r) each(r);
        }
    };
    const KeyRow* first = FirstRepeatedKey(rows);
    if (!korean.empty())
        inBatches(korean, [&](std::size_t r) {
            const KeyRow& row = rows[order[r].second];
            if (korean.contains(row.m_strKey) && (!first || row.m_iLine < first->m_iLine)) first = &row;
        });
    if (first) fault = KeyInStore(csv.m_strName, first->m_iLine, first->m_strKey);
    if (fault) {
        if (logIndex && fault->Line() > 0)
            engine::Log::Error("Language 테이블 문제. 인덱스 : " + std::to_string(fault->Line() - 1));
        throw *fault;
    }

    // The rows go in one table after another, from copies of the keys and texts laid out in bucket
    // order: each table's buckets, nodes and texts are then written front to back while it fills,
    // and read so when it is dropped, instead of at random across the store.
    std::vector<platform::JsonText> keys;
    keys.reserve(n);
    for (const auto& [bucket, r] : order) keys.emplace_back(rows[r].m_strKey);
    // One language's texts after another; each row is read once, fetched a few rows ahead.
    const auto laidOut = std::make_unique_for_overwrite<char[]>(std::accumulate(columnBytes.begin(), columnBytes.end(), std::size_t{1}));
    std::array<char*, kCount> cursor;
    cursor[0] = laidOut.get();
    for (std::size_t i = 1; i < kCount; ++i) cursor[i] = cursor[i - 1] + columnBytes[i - 1];
    std::vector<std::string_view> sorted(n * kCount);  // language i's text of the r-th row in order at i * n + r
    constexpr std::size_t kAhead = 8;
    for (std::size_t r = 0; r < n; ++r) {
        if (r + 2 * kAhead < n) __builtin_prefetch(&texts[order[r + 2 * kAhead].second * kCount]);
        if (r + kAhead < n) {
            const std::string_view* ahead = &texts[order[r + kAhead].second * kCount];
            const char* const last = ahead[kCount - 1].data() + ahead[kCount - 1].size();
            for (const char* p = ahead[0].data(); p < last; p += 64) __builtin_prefetch(p);
        }
        const std::string_view* rowTexts = &texts[order[r].second * kCount];
        for (std::size_t i = 0; i < kCount; ++i) {
            std::memcpy(cursor[i], rowTexts[i].data(), rowTexts[i].size());
            sorted[i * n + r] = std::string_view(cursor[i], rowTexts[i].size());
            cursor[i] += rowTexts[i].size();
        }
    }
    for (std::size_t i = 0; i < kCount; ++i) {
        PooledTextMap& table = *tables[i];
        inBatches(table, [&](std::size_t r) { table.try_emplace(keys[r], sorted[i * n + r]); });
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

