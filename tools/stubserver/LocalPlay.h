#pragma once
// The answers of a local play session: an answer folder, with the account rules of LocalAccount
// and the login answers carrying the server's clock at the moment of each request.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Result.h"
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
    // The answer with "ret"."serverTime" set to nowMs (milliseconds since 1970); unchanged when it
    // has no "ret" object.
    static std::string WithServerTime(std::string_view answer, std::int64_t nowMs);
};

}  // namespace stubserver
