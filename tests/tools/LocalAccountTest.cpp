// The account rules of a local play session over the answers, given request bodies as a client
// (or anything else) sends them.
#include <gtest/gtest.h>

#include <string>

#include "stubserver/LocalAccount.h"

using stubserver::LocalAccount;
using stubserver::RecordedRequest;

namespace {

// The answer that the rules edit. Its name, channel type and guest id differ from those in most
// requests below, so a replaced field shows. Results are compared as text, so the order of the
// keys has to be kept too.
constexpr const char* kAnswer = R"({"ret":{"user":{"name":"Survivor","channelType":0,"channelRefId":"guest-1"}}})";

RecordedRequest Sent(std::string body) {
    RecordedRequest r;
    r.body = std::move(body);
    return r;
}

}  // namespace

// A login counts only with a channel list whose second entry is non-empty text; an empty, null or
// numeric id, a channel that isn't a list and a missing one are all refused. The accepted type and
// id are written over those of the answer. 4294967296 is 2^32, too large for 32 bits: the answer
// then shows type 0 but still takes the id.
TEST(LocalAccountTest, ALoginWithoutAChannelIdIsRefusedAndAnyOtherTakesItsChannel) {
    const std::string refused = R"({"err":{"type":1}})";
    const struct {
        const char* body;
        std::string answer;
    } cases[] = {
        {R"({"channel":[0,""]})", refused},
        {R"({"channel":[0,null]})", refused},
        {R"({"channel":[0,7]})", refused},
        {R"({"channel":"guest-1"})", refused},
        {R"({"platformType":1})", refused},
        {R"({"channel":[0,"guest-1"]})", kAnswer},
        {R"({"channel":[1,"g-77"]})", R"({"ret":{"user":{"name":"Survivor","channelType":1,"channelRefId":"g-77"}}})"},
        {R"({"channel":[4294967296,"g-77"]})",
         R"({"ret":{"user":{"name":"Survivor","channelType":0,"channelRefId":"g-77"}}})"},
    };
    for (const auto& c : cases) EXPECT_EQ(LocalAccount::Login(kAnswer, Sent(c.body)), c.answer) << c.body;
}

// Unlike a login, a registration may come with a null id and then keeps the issued one. A name
// that isn't text leaves the answer's own name, and a refusal passes through unchanged even when a
// name was sent.
TEST(LocalAccountTest, ARegistrationTakesTheNameAndKeepsTheIssuedGuestId) {
    EXPECT_EQ(LocalAccount::Regist(kAnswer, Sent(R"({"channel":[0,null],"name":"Nova"})")),
              R"({"ret":{"user":{"name":"Nova","channelType":0,"channelRefId":"guest-1"}}})");
    EXPECT_EQ(LocalAccount::Regist(kAnswer, Sent(R"({"channel":[2,"gc-5"],"name":5})")),
              R"({"ret":{"user":{"name":"Survivor","channelType":2,"channelRefId":"gc-5"}}})");
    EXPECT_EQ(LocalAccount::Regist(R"({"err":{"type":2}})", Sent(R"({"name":"Nova"})")), R"({"err":{"type":2}})");
}

TEST(LocalAccountTest, TheNationCodeAnswerCarriesTheCodeSent) {
    EXPECT_EQ(
        LocalAccount::CountryCode(R"({"ret":{},"global":{"onUser":{"countryCode":0}}})", Sent(R"({"countryCode":7})")),
        R"({"ret":{},"global":{"onUser":{"countryCode":7}}})");
    // The "global" and "onUser" parts are created when the answer lacks them.
    EXPECT_EQ(LocalAccount::CountryCode(R"({"ret":{}})", Sent(R"({"countryCode":3})")),
              R"({"ret":{},"global":{"onUser":{"countryCode":3}}})");
    // A code sent as text, a missing code and a body that can't be parsed all leave the answer as
    // it was.
    for (const char* body : {R"({"countryCode":"7"})", R"({})", "not json"})
        EXPECT_EQ(LocalAccount::CountryCode(R"({"ret":{}})", Sent(body)), R"({"ret":{}})") << body;
}
