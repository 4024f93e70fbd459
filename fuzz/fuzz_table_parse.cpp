// Any table parser of the load order on any text: the first byte picks the table (among those with
// a parser, in load order), the rest is its text. No crash and no exception but a CsvFault, which
// names that table, a line and a reason. Every holder starts empty on each run.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "data/CsvManager.h"
#include "data/LanguageManager.h"
#include "engine/Log.h"
#include "support/TableHolders.h"

namespace {

const std::vector<const CsvManager::Table*>& ReadTables() {
    static const std::vector<const CsvManager::Table*> tables = [] {
        std::vector<const CsvManager::Table*> out;
        for (const CsvManager::Table& table : CsvManager::kLoadOrder)
            if (table.m_pParser) out.push_back(&table);
        return out;
    }();
    return tables;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetEcho(false), true);
    (void)quiet;
    if (size == 0) return 0;
    const CsvManager::Table& table = *ReadTables()[data[0] % ReadTables().size()];
    DropTableHolders();
    LanguageManager::Destroy();
    const AssetBundle::Asset csv{std::string(table.m_strName), std::string(reinterpret_cast<const char*>(data) + 1, size - 1), true};
    try {
        if (table.m_pBefore) table.m_pBefore();
        (CsvManager::GetInst().*table.m_pParser)(csv);
    } catch (const CsvFault& fault) {
        if (fault.Table() != table.m_strName) fuzz::Fail("fault names another table", fault.what());
        if (fault.Line() < 0 || fault.Reason().empty()) fuzz::Fail("fault without line or reason", fault.what());
    }
    return 0;
}
