// CsvManager::MapsSetting on any text as the "maps" table: no crash; either every row becomes one
// map record and one tutorial record, or a fault names the table and leaves both lists empty.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "data/CsvManager.h"
#include "engine/Log.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetEcho(false), true);
    (void)quiet;
    const AssetBundle::Asset csv{"maps", std::string(reinterpret_cast<const char*>(data), size), true};
    auto& maps = MapManager::GetInst().m_lMapDataList;
    auto& tutorial = TutorialManager::Instance()->m_lTutoMapData;
    try {
        CsvManager::GetInst().MapsSetting(csv);
    } catch (const CsvFault& fault) {
        if (fault.Table() != "maps") fuzz::Fail("fault names another table", fault.what());
        if (!maps.empty() || !tutorial.empty()) fuzz::Fail("a fault left records behind", fault.what());
        if (fault.Line() < 0 || fault.Reason().empty()) fuzz::Fail("fault without line or reason", fault.what());
        return 0;
    }
    const std::size_t rows = RowCount(csv.m_strText);
    if (maps.size() != rows || tutorial.size() != rows)
        fuzz::Fail("records do not match the rows", std::to_string(maps.size()) + " / " + std::to_string(rows));
    for (std::size_t i = 0; i < rows; ++i)
        if (maps[i] == tutorial[i] || maps[i]->m_iId != tutorial[i]->m_iId) fuzz::Fail("tutorial copy differs", "");
    return 0;
}
