// Any registered table parser on any text: the first byte picks the table (among the tables of the
// load order that have a reader once every module registered, in load order), the rest is its
// text. No crash and no exception but a CsvFault, which names that table, a line and a reason.
// The game's state is reset on each run, so every holder starts empty. For "maps", either every row
// becomes one map record and one tutorial record, or a fault leaves both lists empty.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "app/GameModules.h"
#include "data/CsvManager.h"
#include "data/GameState.h"
#include "engine/core/Log.h"
#include "model/MapManager.h"
#include "model/TutorialManager.h"

namespace {

// Rows the format reads: lines after the first whose first cell is not empty.
std::size_t RowCount(std::string_view text) {
    std::size_t rows = 0;
    std::size_t at = text.find('\n');
    while (at != std::string_view::npos) {
        const std::size_t next = text.find('\n', at + 1);
        const std::string_view line = text.substr(at + 1, next == std::string_view::npos ? std::string_view::npos : next - at - 1);
        if (!line.empty() && line.front() != ';') ++rows;
        at = next;
    }
    return rows;
}

void CheckMaps(std::string_view text, bool faulted) {
    const auto& maps = MapManager::GetInst().m_lMapDataList;
    const auto& tutorial = TutorialManager::Instance()->m_lTutoMapData;
    if (faulted) {
        if (!maps.empty() || !tutorial.empty()) fuzz::Fail("a fault left map records behind", "");
        return;
    }
    const std::size_t rows = RowCount(text);
    if (maps.size() != rows || tutorial.size() != rows)
        fuzz::Fail("map records do not match the rows", std::to_string(maps.size()) + " / " + std::to_string(rows));
    for (std::size_t i = 0; i < rows; ++i)
        if (maps[i] == tutorial[i] || maps[i]->m_iId != tutorial[i]->m_iId) fuzz::Fail("tutorial copy differs", "");
}

struct ReadTable {
    std::string_view name;
    CsvManager::Reader reader;
};

// Taken once, after every module registered: a reader is a parser and a step, no state.
const std::vector<ReadTable>& ReadTables() {
    static const std::vector<ReadTable> tables = [] {
        GameState::Reset();
        GameModules::RegisterAll();
        std::vector<ReadTable> out;
        for (const CsvManager::Table& table : CsvManager::kLoadOrder)
            if (const CsvManager::Reader* reader = CsvManager::FindReader(table.m_strName)) out.push_back({table.m_strName, *reader});
        if (out.empty()) fuzz::Fail("no table has a registered reader", "");
        return out;
    }();
    return tables;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetEcho(false), true);
    (void)quiet;
    if (size == 0) return 0;
    const auto& [name, reader] = ReadTables()[data[0] % ReadTables().size()];
    GameState::Reset();
    const AssetBundle::Asset csv{std::string(name), std::string(reinterpret_cast<const char*>(data) + 1, size - 1), true};
    bool faulted = false;
    try {
        if (reader.m_pBefore) reader.m_pBefore();
        (CsvManager::GetInst().*reader.m_pParser)(csv);
    } catch (const CsvFault& fault) {
        faulted = true;
        if (fault.Table() != name) fuzz::Fail("fault names another table", fault.what());
        if (fault.Line() < 0 || fault.Reason().empty()) fuzz::Fail("fault without line or reason", fault.what());
    }
    if (name == "maps") CheckMaps(csv.m_strText, faulted);
    return 0;
}
