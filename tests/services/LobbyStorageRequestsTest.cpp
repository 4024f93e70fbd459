// The mailbox's requests over the stand-in server: each body exactly as sent.
#include <gtest/gtest.h>

#include <functional>

#include "services/LobbyStorageRequests.h"
#include "support/RequestFixture.h"

namespace {

using Requests = LobbyStorageRequests;
// Sends each mailbox request through the shared fixture and compares the body that went out as a
// whole string.
class LobbyStorageRequestsTest : public requesttest::RequestFixture {};

}  // namespace

TEST_F(LobbyStorageRequestsTest, EachRequestSendsItsBodyInKeyOrder) {
    struct Case {
        const char* path;
        std::function<void()> send;
        const char* body;
    };
    // The last case deletes nothing: an empty list is still sent, as an empty array under its key.
    const Case cases[] = {
        {"post/gets", [] { Requests::StorageGet(); }, "{}"},
        {"post/reward", [] { Requests::StorageReward(55, 4); }, R"({"srl":55,"storageType":4})"},
        {"post/removes", [] { Requests::StorageDelete({3, 9}); }, R"({"srls":[3,9]})"},
        {"post/removes", [] { Requests::StorageDelete({}); }, R"({"srls":[]})"},
    };
    // The refusal keeps success handling out of the way; the body is returned whatever the answer.
    for (const Case& c : cases) EXPECT_EQ(Send(c.path, R"({"err":{"type":8}})", c.send), c.body) << c.path;
}
