/*
 * Turns the server's mailbox answers into the post list and keeps the fetched count in step as
 * posts leave it. A fetch replaces the list, a reward answer takes one post out, and a deletion
 * runs in two steps: DeletePost moves the serial to a waiting list, and ParseDeleteStorageData
 * settles the count once the server has answered. GetMailboxAction compares that count with the
 * server's, which the methods here read but do not change.
 */
#include "model/StorageManager.h"

#include <algorithm>
#include <string>

#include "data/SubUtill.h"
#include "data/json/JsonRead.h"
#include "engine/core/Log.h"
#include "model/RewardManager.h"

namespace {

using TovikJson::JsonRead;

// The key of the one number a post's reference holds, by post type; null for a PvP result (an
// object) and for types without a reference.
const char* RefKey(std::int32_t type) {
    switch (type) {
        case StorageManager::kMessage:
        case StorageManager::kCountPost: return "count";
        case StorageManager::kDailyReward: return "day";
        case StorageManager::kStoreItem: return "marketId";
        default: return nullptr;
    }
}

std::optional<platform::JsonMap> ReadRef(const platform::JsonMap& post, std::int32_t type, std::int32_t srl) {
    // A missing "ref" is normal and gives no warning; only one of the wrong kind is logged.
    if (!JsonRead::Find(post, "ref")) return std::nullopt;
    if (type == StorageManager::kPvPResult) {
        auto ref = JsonRead::Map(post, "ref");
        if (!ref) engine::Log::Warning("post/gets: the PvP result post " + std::to_string(srl) + " has a \"ref\" that is no object");
        return ref;
    }
    const char* key = RefKey(type);
    if (!key) return std::nullopt;
    const auto number = JsonRead::Int(post, "ref");
    if (!number) {
        engine::Log::Warning("post/gets: the post " + std::to_string(srl) + " has a \"ref\" that is no integer");
        return std::nullopt;
    }
    // The bare number is wrapped under its type's key, so readers get a map for each type that has
    // a reference: a daily reward with "ref" 7 becomes {"day": 7}.
    platform::JsonMap ref;
    ref.Set(key, *number);
    return ref;
}

std::optional<StorageManager::StorageData> ReadPost(const platform::JsonValue& element) {
    if (!element.IsMap()) return std::nullopt;
    const platform::JsonMap post = element.AsMap();
    const auto srl = JsonRead::Int(post, "srl");
    const auto type = JsonRead::Int(post, "type");
    // Serial and type are the only required fields, since the serial identifies the post for
    // removal and the type decides how its reference is read. The other fields fall back to 0,
    // empty text or none.
    if (!srl || !type) return std::nullopt;
    StorageManager::StorageData data;
    data.m_iId = *srl;
    data.m_iStorageType = *type;
    data.m_iSendUserSrl = JsonRead::Int(post, "sendUserSrl").value_or(0);
    data.m_strSendUserName = JsonRead::Text(post, "sendUserName").value_or("");
    data.m_strMemo = JsonRead::Text(post, "memo").value_or("");
    data.m_jReward = JsonRead::Map(post, "reward");
    data.m_jRef = ReadRef(post, *type, *srl);
    data.m_iRegTs = JsonRead::Int(post, "regTs").value_or(0);
    return data;
}

}  // namespace

std::string StorageManager::StorageData::SendUserNameMarkup() const { return SubUtill::NameMarkup(m_strSendUserName); }

StorageManager::MailboxAction StorageManager::GetMailboxAction() const {
    // An empty mailbox is tested first, so two counts of 0 give None and not OpenCached. With 3
    // fetched and 3 on the server the cached list opens; a fourth post on the server makes the
    // counts differ and leads to Fetch.
    if (m_iNowStorageCount == 0) return MailboxAction::None;
    return m_iOldStorageCount == m_iNowStorageCount ? MailboxAction::OpenCached : MailboxAction::Fetch;
}

void StorageManager::DeletePost(std::int32_t srl) {
    const auto it = std::find_if(m_lStorageDataList.begin(), m_lStorageDataList.end(), [&](const auto& post) { return post.m_iId == srl; });
    // A serial that is not listed is not queued either, so it cannot lower the fetched count
    // later.
    if (it == m_lStorageDataList.end()) return;
    m_lStorageDataList.erase(it);
    m_lDeleteStorageIdList.push_back(srl);
}

// Only reads the waiting serials. They stay queued until ParseDeleteStorageData, which needs their
// number.
platform::JsonMap StorageManager::RemovesRequest() const {
    platform::JsonList srls;
    for (const std::int32_t srl : m_lDeleteStorageIdList) srls.Add(srl);
    platform::JsonMap body;
    body.Set("srls", srls);
    return body;
}

void StorageManager::ParseGetStorageData(const TovikJson::JsonObjectCollection& answer) {
    // Cleared before the answer is checked, so an answer without "posts" leaves an empty list, not
    // the old one. The two counts are left alone here.
    m_lStorageDataList.clear();
    const auto posts = JsonRead::List(JsonRead::MapOf(answer), "posts");
    if (!posts) {
        engine::Log::Warning("post/gets: the answer has no \"posts\" array");
        return;
    }
    for (const platform::JsonValue& element : *posts) {
        if (auto post = ReadPost(element)) {
            m_lStorageDataList.push_back(std::move(*post));
        } else {
            engine::Log::Warning("post/gets: skipped a post without a serial or type");
        }
    }
}

void StorageManager::ParseRewardStorageData(const TovikJson::JsonObjectCollection& answer, const platform::JsonMap& request) {
    // What the server granted is applied even for a post no longer listed.
    RewardManager::GetInst().ParseRewardData(answer, "rewards");
    if (const auto srl = JsonRead::Int(request, "srl")) {
        const auto it = std::find_if(m_lStorageDataList.begin(), m_lStorageDataList.end(),
                                     [&](const auto& post) { return post.m_iId == *srl; });
        if (it != m_lStorageDataList.end()) m_lStorageDataList.erase(it);
    }
    // With 5 fetched and 5 on the server, this gives 4, which matches again once the server
    // reports 4.
    --m_iOldStorageCount;
}

void StorageManager::ParseDeleteStorageData() {
    // The size must be read before the clear below, or the count would not drop.
    m_iOldStorageCount -= static_cast<std::int32_t>(m_lDeleteStorageIdList.size());
    m_lDeleteStorageIdList.clear();
}
