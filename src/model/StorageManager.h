#pragma once
// The mailbox: the posts the client last fetched ("post/gets"), the serials the player deleted in
// the open mailbox that the server does not know about yet ("post/removes" when it closes), and
// two counts that tell the lobby whether the fetched list is still current: the count it stands
// for and the server's count ("postCnt" of the answers' "global" block). Taking a post's reward
// ("post/reward") and deleting posts lower both the list and the fetched count, so the list stays
// in step with the server without a new fetch.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/SingleInstance.h"
#include "data/json/JsonObjectCollection.h"
#include "platform/JsonMap.h"

class StorageManager : public SingleInstance<StorageManager> {
public:
    // Post types.
    static constexpr std::int32_t kMessage = 1;
    static constexpr std::int32_t kCountPost = 2;
    static constexpr std::int32_t kPvPResult = 3;
    static constexpr std::int32_t kDailyReward = 4;
    static constexpr std::int32_t kStoreItem = 5;  // kept after a failed purchase

    // One post.
    struct StorageData {
        std::int32_t m_iId = 0;  // serial
        std::int32_t m_iStorageType = 0;
        std::int32_t m_iSendUserSrl = 0;
        std::string m_strSendUserName{};  // as the server sent it; empty when none
        std::string m_strMemo{};          // empty when none
        std::optional<platform::JsonMap> m_jReward{};  // {"type", "refId", "ref"}
        // A PvP result's "ref" object as received; {"count"} for types 1 and 2, {"day"} for 4,
        // {"marketId"} for 5; none without "ref" or for another type.
        std::optional<platform::JsonMap> m_jRef{};
        std::int32_t m_iRegTs = 0;

        // The sender's name for a label with markup: another player chose it, so its markup is
        // escaped and its control and direction-override characters dropped (SubUtill::NameMarkup).
        std::string SendUserNameMarkup() const;
    };

    // What the lobby's mailbox button does.
    enum class MailboxAction { None, OpenCached, Fetch };
    // Nothing without posts on the server; the cached list while it stands for the server's
    // count; otherwise a fetch first.
    MailboxAction GetMailboxAction() const;
    // The mailbox opens: the list stands for the server's count.
    void OpenMailbox() { m_iOldStorageCount = m_iNowStorageCount; }
    // The player deletes a post in the open mailbox: it leaves the list at once and its serial
    // waits for "post/removes".
    void DeletePost(std::int32_t srl);
    // The body of "post/removes": {"srls": [the deleted serials]}.
    platform::JsonMap RemovesRequest() const;

    // Answers.
    // "post/gets": the list becomes the answer's "posts"; a post without a serial or type that
    // reads is skipped with a warning.
    void ParseGetStorageData(const TovikJson::JsonObjectCollection& answer);
    // "post/reward": the answer's "rewards" are applied and the first post of the request's "srl"
    // leaves the list; the fetched count drops by one even when the post is gone already.
    void ParseRewardStorageData(const TovikJson::JsonObjectCollection& answer, const platform::JsonMap& request);
    // "post/removes": the fetched count drops by the deleted serials, which are forgotten.
    void ParseDeleteStorageData();

    std::vector<StorageData> m_lStorageDataList;
    std::vector<std::int32_t> m_lDeleteStorageIdList;
    std::int32_t m_iOldStorageCount = 0;  // the count the fetched list stands for
    std::int32_t m_iNowStorageCount = 0;  // the server's count

private:
    friend class SingleInstance<StorageManager>;
    StorageManager() = default;
};
