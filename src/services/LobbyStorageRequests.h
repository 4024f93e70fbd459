#pragma once
// The mailbox's requests (their answers: SidePanelAnswers). Each fills its body, keys in this
// order, and queues it as a play request with the loading panel.
#include <cstdint>
#include <vector>

class LobbyStorageRequests {
public:
    // "post/gets" {}.
    static void StorageGet();
    // "post/reward" {"srl", "storageType"}.
    static void StorageReward(std::int32_t srl, std::int32_t storageType);
    // "post/removes" {"srls": the posts marked for deletion}.
    static void StorageDelete(const std::vector<std::int32_t>& srls);
};
