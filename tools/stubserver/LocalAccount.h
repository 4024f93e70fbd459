#pragma once
// The account rules of a local play session, applied to the answers of the answer folder. The
// stand-in keeps no accounts: a login without a channel id (a guest with no account on this
// device) is refused with error type 1, so that the client registers; any other login is the
// folder's account under the channel that was sent. The request body is outside input: a value
// of an unexpected type is ignored. An answer without a "ret" object comes back unchanged.
#include <string>
#include <string_view>

#include "stubserver/StubGameServer.h"

namespace stubserver {

class LocalAccount {
public:
    static constexpr int kNoAccount = 1;  // the error type of a login that names no account

    // "auth/login": {"err":{"type":1}} when the body's "channel" [type, id] holds no id (absent,
    // null or empty); otherwise the answer with "user"."channelType" and "channelRefId" set from it.
    static std::string Login(std::string_view answer, const RecordedRequest& request);
    // "auth/regist": the answer with "user"."name" set from the body's "name" and its channel from
    // the body's "channel"; an id that is null or empty keeps the answer's own, the id the server
    // gives a new guest.
    static std::string Regist(std::string_view answer, const RecordedRequest& request);
    // "play/user/updateCountryCode": the answer with "global"."onUser"."countryCode" set from the
    // body's "countryCode".
    static std::string CountryCode(std::string_view answer, const RecordedRequest& request);
};

}  // namespace stubserver
