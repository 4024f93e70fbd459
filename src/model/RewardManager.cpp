/*
 * Reads reward arrays in two stages: each element becomes a record, then Apply makes the model
 * changes its kind needs, and only records that pass are kept for the reveal. Received items and
 * named citizens also gather in list_Get across arrays until NewCollectionAdd marks them
 * collected. The lookups at the end read tables that must already be loaded.
 */
#include "model/RewardManager.h"

#include "data/json/JsonRead.h"
#include "engine/core/Log.h"
#include "model/BuffManager.h"
#include "model/CharacterManager.h"
#include "model/InventoryManager.h"
#include "model/PlayerManager.h"
#include "model/PublicFunction.h"
#include "platform/Invariant.h"
#include "platform/JsonReader.h"
#include "platform/JsonWriter.h"

namespace {

using TovikJson::JsonRead;

// The reference text of a "ref": an object as its compact JSON, anything else as its text.
std::optional<std::string> RefText(const platform::JsonValue* ref) {
    // A missing "ref" is no fault at this point; Apply decides whether the kind needs one.
    if (!ref) return std::string();
    // A citizen's object is turned into text so that one string field serves every kind; Apply
    // reads it back into an object.
    if (ref->IsMap()) return platform::JsonWriter::Write(*ref);
    try {
        return ref->Text();
    } catch (const platform::JsonError&) {
        return std::nullopt;
    }
}

void MarkCollected(std::int64_t itemId) {
    // 0 stands for no item, as for a named citizen without a mask, suit or bot.
    if (itemId == 0) return;
    if (const auto row = ItemManager::GetInst().GetItemData(itemId)) row->m_isCollect = true;
}

}  // namespace

void RewardManager::ParseRewardData(const platform::JsonList& rewards) {
    m_lParseRewardDataList.clear();
    for (const platform::JsonValue& element : rewards) {
        // An element that is no object becomes an empty map, so it fails the type check below and
        // is skipped like any other bad one.
        const platform::JsonMap map = element.IsMap() ? element.AsMap() : platform::JsonMap();
        const auto type = JsonRead::Int(map, "type");
        // An absent "refId" counts as 0, but one that is present and unreadable skips the element.
        const auto refId = JsonRead::Find(map, "refId") ? JsonRead::Int64(map, "refId") : std::optional<std::int64_t>(0);
        const auto ref = RefText(JsonRead::Find(map, "ref"));
        if (!type || !refId || !ref) {
            engine::Log::Error("rewards: skipped an element without a type, reference id or reference");
            continue;
        }
        // The number is not checked against the enum; one outside it reaches Apply's default case
        // and is kept.
        RewardData reward{static_cast<Type>(*type), *refId, *ref};
        // Applied one by one: a bad reward is left out, while those before it stay applied and
        // those after it are still read.
        if (!Apply(reward)) {
            engine::Log::Error("rewards: skipped a reward of type " + std::to_string(*type) + " whose reference does not read");
            continue;
        }
        m_lParseRewardDataList.push_back(std::move(reward));
    }
}

bool RewardManager::Apply(const RewardData& reward) {
    switch (reward.m_eType) {
        case Type::PrepareBuff: {
            const auto count = platform::Invariant::ParseInt32(reward.m_strRef);
            if (!count) return false;
            BuffManager::GetInst().AddPrepareBuff(static_cast<std::int32_t>(reward.m_iRefId), *count);
            return true;
        }
        case Type::Item: {
            const auto count = platform::Invariant::ParseInt32(reward.m_strRef);
            if (!count) return false;
            InventoryManager::GetInst().AddItems(reward.m_iRefId, *count);
            list_Get.push_back({Type::Item, reward.m_iRefId});
            return true;
        }
        case Type::Character: {
            const auto value = platform::JsonReader::Read(reward.m_strRef);
            const auto own = value && value->IsMap() ? CharacterManager::CreateCharacterOwn(value->AsMap()) : nullptr;
            if (!own) return false;
            PlayerManager::GetInst().m_lWaitCharacterList.push_back(own);
            // Citizens without a named id join the waiting list but have no collection entry to
            // mark.
            if (own->m_iNamedId != 0) list_Get.push_back({Type::Character, own->m_iNamedId});
            return true;
        }
        // Other kinds change nothing here and are only recorded for the reveal.
        default: return true;
    }
}

void RewardManager::ParseRewardData(const TovikJson::JsonObjectCollection& answer, std::string_view key) {
    // Without a list under the key the empty one is still parsed, which clears the records of the
    // previous array.
    ParseRewardData(JsonRead::List(JsonRead::MapOf(answer), key).value_or(platform::JsonList()));
}

void RewardManager::NewCollectionAdd() {
    const CharacterManager& characters = CharacterManager::GetInst();
    for (const GetItemData& got : list_Get) {
        if (got.m_eType == Type::Item) {
            MarkCollected(got.m_iRefId);
        } else if (got.m_eType == Type::Character) {
            const auto named = characters.GetCitizenNamedData(static_cast<std::int32_t>(got.m_iRefId));
            if (!named) continue;
            named->m_isCollect = true;
            MarkCollected(named->m_iMaskItemId);
            MarkCollected(named->m_iSuitItemId);
            MarkCollected(named->m_iBotItemId);
        }
    }
    list_Get.clear();
}

const std::vector<RewardManager::RewardData>* RewardManager::GetRewardPackgeComponent(std::int64_t id) const {
    // Ids 23 and 10023 both find package 23. The pointer leads into the table itself, so it must
    // not be kept across a reload.
    const auto it = m_dPackageRewardDataList.find(PublicFunction::GetItemId(id));
    return it == m_dPackageRewardDataList.end() ? nullptr : &it->second;
}

// Relies on rows in ascending order: with bounds 1, 10 and 100, rank 7 gets the row of 10 and rank
// 101 gets null.
const RewardManager::PvPRankRewardData* RewardManager::GetPvPRewardData(std::int32_t rank) const {
    for (const PvPRankRewardData& row : m_lPvPRankRewardDataList)
        if (row.m_iRank >= rank) return &row;
    return nullptr;
}
