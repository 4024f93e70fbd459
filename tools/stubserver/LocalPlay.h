#pragma once
// The answers of a local play session: an answer folder, with the account rules of LocalAccount
// and the login answers carrying the server's clock at the moment of each request (the sample
// answers, for tests that need a fixed answer); or, with InstallStored, the accounts of an
// AccountStore, so that what a player does lasts between runs.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Result.h"
#include "stubserver/AccountStore.h"
#include "stubserver/ShelterTables.h"
#include "stubserver/StubGameServer.h"

namespace stubserver {

class LocalPlay {
public:
    // Loads the folder (StubGameServer::LoadAnswerFolder); "auth/login", "auth/regist" and
    // "play/user/updateCountryCode", when loaded, then answer through LocalAccount, and the first
    // two with their "ret"."serverTime" set to the current time; the floor paths answer through
    // LocalShelter.
    static platform::Result<std::size_t> Install(StubGameServer& server, const std::string& answerFolder,
                                                 std::vector<std::string>* problems = nullptr);
    // Loads the folder as Install does, then answers "auth/login", "auth/regist" (AccountAnswers)
    // and every play path of StoredRules from the accounts of the store, each request in one
    // transaction of the store, with the bundle's tables, at the time of clock (milliseconds since
    // 1970; the system clock when empty). Fails when the folder cannot be read or has no
    // "auth/regist" answer, the template of the login answer.
    using Clock = std::function<std::int64_t()>;
    static platform::Result<std::size_t> InstallStored(StubGameServer& server, const std::string& answerFolder,
                                                       std::shared_ptr<AccountStore> store,
                                                       std::shared_ptr<const ShelterTables> tables,
                                                       std::vector<std::string>* problems = nullptr, Clock clock = {});
    // The answer with "ret"."serverTime" set to nowMs (milliseconds since 1970); unchanged when it
    // has no "ret" object.
    static std::string WithServerTime(std::string_view answer, std::int64_t nowMs);
};

}  // namespace stubserver
