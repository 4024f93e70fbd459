/*
 * Scripts the request that removes an account: the session lookup and the delete run inside one
 * AccountStore::Write call, and a request without a known session is refused before anything is
 * deleted.
 */
#include "stubserver/UserAnswers.h"

#include <optional>

#include "stubserver/AccountAnswers.h"
#include "stubserver/StoredAccount.h"
#include "stubserver/StoredJson.h"

namespace stubserver {

void UserAnswers::Install(StubGameServer& server, std::shared_ptr<AccountStore> store) {
    // The handler's own copy of the pointer keeps the store alive as long as the script.
    server.AnswerWith("play/user/dropout", [store](const RecordedRequest& request) {
        return store->Write([&](SqliteDb& db) {
            const std::optional<StoredAccount> account =
                request.sessId ? StoredAccount::FindBySession(db, *request.sessId) : std::nullopt;
            if (!account) return stored::Text(stored::Refusal(AccountAnswers::kNoSession));
            db.Prepare("DELETE FROM accounts WHERE srl = ?").Bind(1, account->srl).Step();
            return stored::Text(stored::Json{{"ret", stored::Json::object()}});
        });
    });
}

}  // namespace stubserver
