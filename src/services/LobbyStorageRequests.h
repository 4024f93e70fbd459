#pragma once
// The mailbox's requests and what their answers do (SidePanelAnswers), on the lobby's
// "SceneController" (added by ServicesModule). Each builder fills its body, keys in this order, and
// queues it as a play request with the loading panel. The mailbox panel is the hub's StorageList;
// its rows and close send through MailboxRequests.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "items/MailboxRequests.h"
#include "lobby/RewardResultOpener.h"
#include "services/SidePanelAnswers.h"

class LobbyStorageRequests : public engine::Cloneable<LobbyStorageRequests>, public SidePanelAnswers, public MailboxRequests {
public:
    // StorageManager::StorageData's types that open the reveal in a state of their own.
    static constexpr std::int32_t kDailyReward = 4, kKeptStoreItem = 5;

    // "post/gets" {}.
    static void StorageGet();
    // "post/reward" {"srl", "storageType"}.
    static void StorageReward(std::int32_t srl, std::int32_t storageType);
    // "post/removes" {"srls": the posts marked for deletion}.
    static void StorageDelete(const std::vector<std::int32_t>& srls);

    // The reveal's state of a post's type: a daily reward StorageDaily, a kept store item
    // StorageRePayment, any other StorageDefault.
    static RewardResultOpener::PanelState RevealStateOf(std::int32_t storageType);

    // ---- MailboxRequests ----
    void TakePost(std::int32_t srl, std::int32_t storageType) override { StorageReward(srl, storageType); }
    void RemovePosts(const std::vector<std::int32_t>& srls) override { StorageDelete(srls); }

    // ---- SidePanelAnswers ----
    void StorageGetComplete() override;  // the mailbox panel opens
    void StorageGetFail(std::int32_t failType) override;
    // The mailbox panel closes; a refusal leaves it open with its marks.
    void StorageDeleteComplete() override;
    void StorageDeleteFail(std::int32_t failType) override;
    // The labels and alarms, the mailbox closed, the reveal in the state of the post's type.
    void StorageRewardComplete(const Body& request) override;
    void StorageRewardFail(std::int32_t failType) override;
};
