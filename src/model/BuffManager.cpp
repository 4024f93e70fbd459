/*
 * Finds rows of the buff tables by id and keeps the owned counts of prepare buffs. The count
 * methods change only rows already in the table, so the table must be filled before the server's
 * counts are parsed.
 */
#include "model/BuffManager.h"

#include "data/FirstOf.h"
#include "data/json/JsonRead.h"
#include "engine/core/Log.h"
#include "platform/Invariant.h"

namespace {

// Generic over the row type, so one test serves all three tables.
auto IdIs(std::int32_t id) {
    return [id](const auto& row) { return row.m_iId == id; };
}

}  // namespace

const BuffManager::buffData* BuffManager::GetBuffData(std::int32_t id) const { return FirstOf(m_lBuffDataList, IdIs(id)); }

const BuffManager::BuffSetData* BuffManager::GetBuffPackData(std::int32_t id) const {
    return FirstOf(m_lBuffPackDataList, IdIs(id));
}

BuffManager::PrepareBuff* BuffManager::GetPrepareBuff(std::int32_t id) { return FirstOf(m_lPrepareBuffDataList, IdIs(id)); }

const BuffManager::PrepareBuff* BuffManager::GetPrepareBuffData(std::int32_t id) const {
    return FirstOf(m_lPrepareBuffDataList, IdIs(id));
}

void BuffManager::AddPrepareBuff(std::int32_t id, std::int32_t count) {
    if (PrepareBuff* buff = GetPrepareBuff(id)) buff->m_iCount += count;
}

void BuffManager::MinusPrepareBuff(std::int32_t id, std::int32_t count) {
    // Owning 3 and subtracting 5 leaves 0, not -2.
    if (PrepareBuff* buff = GetPrepareBuff(id)) buff->m_iCount = buff->m_iCount - count < 0 ? 0 : buff->m_iCount - count;
}

void BuffManager::ParsePrepareBuff(const TovikJson::JsonObjectCollection& counts) {
    for (const auto& [name, value] : TovikJson::JsonRead::MapOf(counts)) {
        const auto id = platform::Invariant::ParseInt32(name.View());
        const auto count = TovikJson::JsonRead::ToInt(value);
        if (!id || !count) {
            engine::Log::Warning("prepare buff counts: skipped a member that is not an id with a count");
            continue;
        }
        // Replaces the count instead of adding to it. Rows not named in the answer keep their old
        // count, so call ParsePrepareBuffClear first when absent should mean none.
        if (PrepareBuff* buff = GetPrepareBuff(*id)) buff->m_iCount = *count;
    }
}

void BuffManager::ParsePrepareBuffClear() {
    for (auto& buff : m_lPrepareBuffDataList) buff.m_iCount = 0;
}
