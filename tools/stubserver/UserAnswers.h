#pragma once
// The account requests of the stored accounts that the lobby sends ("play/user/..."), beside the
// login's (AccountAnswers): "user/dropout" deletes the account of the request's session with
// everything it owns, so the next login under its channel finds no account.
#include <memory>

#include "stubserver/AccountStore.h"
#include "stubserver/StubGameServer.h"

namespace stubserver {

class UserAnswers {
public:
    static void Install(StubGameServer& server, std::shared_ptr<AccountStore> store);
};

}  // namespace stubserver
