#include "model/BuffManager.h"

#include "data/json/JsonRead.h"
#include "engine/Log.h"
#include "platform/Invariant.h"

BuffManager::PrepareBuff* BuffManager::GetPrepareBuff(std::int32_t id) {
    for (auto& buff : m_lPrepareBuffDataList)
        if (buff.m_iId == id) return &buff;
    return nullptr;
}

void BuffManager::AddPrepareBuff(std::int32_t id, std::int32_t count) {
    if (PrepareBuff* buff = GetPrepareBuff(id)) buff->m_iCount += count;
}

void BuffManager::ParsePrepareBuff(const TovikJson::JsonObjectCollection& counts) {
    for (const auto& [name, value] : TovikJson::JsonRead::MapOf(counts)) {
        const auto id = platform::Invariant::ParseInt32(name.View());
        const auto count = TovikJson::JsonRead::ToInt(value);
        if (!id || !count) {
            engine::Log::Warning("prepare buff counts: skipped a member that is not an id with a count");
            continue;
        }
        if (PrepareBuff* buff = GetPrepareBuff(*id)) buff->m_iCount = *count;
    }
}

void BuffManager::ParsePrepareBuffClear() {
    for (auto& buff : m_lPrepareBuffDataList) buff.m_iCount = 0;
}
