#pragma once
// What the mailbox's rows and panel send: the requests of a post taken and of the posts deleted,
// built and answered in src/services (LobbyStorageRequests, on the lobby's "SceneController").
#include <cstdint>
#include <vector>

class MailboxRequests {
public:
    virtual ~MailboxRequests() = default;
    // "post/reward" {"srl", "storageType"}.
    virtual void TakePost(std::int32_t srl, std::int32_t storageType) = 0;
    // "post/removes" {"srls"}.
    virtual void RemovePosts(const std::vector<std::int32_t>& srls) = 0;
};
