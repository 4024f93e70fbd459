/*
 * Rewrites a given answer text so that it reflects the channel, name or country code the request
 * sent. Each public method reads the body through BodyOf, which turns unusable text into an empty
 * map, and changes the answer through Edited, which parses it, lets a lambda edit it and writes it
 * out again. Nothing is kept between calls.
 */
#include "stubserver/LocalAccount.h"

#include <cstdint>
#include <limits>
#include <optional>

#include "platform/JsonList.h"
#include "platform/JsonMap.h"
#include "platform/JsonReader.h"
#include "platform/JsonWriter.h"

namespace stubserver {
namespace {

using platform::JsonList;
using platform::JsonMap;
using platform::JsonValue;

struct Channel {
    std::optional<std::int32_t> type;
    std::string id;  // empty when none was sent
};

JsonMap BodyOf(const RecordedRequest& request) {
    const std::optional<JsonValue> body = platform::JsonReader::Read(request.body);
    return body && body->IsMap() ? body->AsMap() : JsonMap();
}

std::optional<std::int32_t> Int32Of(const JsonValue* value) {
    if (value == nullptr || !value->IsInteger()) return std::nullopt;
    const std::int64_t n = value->AsInt64();
    // The range is checked before the cast, so 3000000000 counts as no value instead of turning
    // into another number.
    if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(n);
}

Channel ChannelOf(const JsonMap& body) {
    Channel channel;
    const JsonValue* value = body.Find("channel");
    if (value == nullptr || !value->IsList()) return channel;
    const JsonList list = value->AsList();
    // Each part is read on its own: [2] and [2, null] both give type 2 with an empty id.
    if (list.Size() > 0) channel.type = Int32Of(&list[0]);
    if (list.Size() > 1 && list[1].IsText()) channel.id = list[1].AsText();
    return channel;
}

// The map under key, made when it is absent or not a map.
JsonMap MapIn(JsonMap& parent, std::string_view key) {
    // The returned map shares its content with the parent. Callers set values on it and never put
    // it back, and a new map is added to the parent while still empty.
    if (const JsonValue* value = parent.Find(key); value != nullptr && value->IsMap()) return value->AsMap();
    JsonMap made;
    parent.Set(key, made);
    return made;
}

// The answer with edit applied to its root and "ret" objects; unchanged without a "ret" object.
template <class Edit>
std::string Edited(std::string_view answer, Edit edit) {
    const std::optional<JsonValue> root = platform::JsonReader::Read(answer);
    if (!root || !root->IsMap()) return std::string(answer);
    JsonMap map = root->AsMap();
    const JsonValue* ret = map.Find("ret");
    if (ret == nullptr || !ret->IsMap()) return std::string(answer);
    // Both maps share their content with root, which is why writing root afterwards includes the
    // edits.
    JsonMap retMap = ret->AsMap();
    edit(map, retMap);
    return platform::JsonWriter::Write(*root);
}

void SetChannel(JsonMap& user, const Channel& channel) {
    if (channel.type) user.Set("channelType", *channel.type);
    if (!channel.id.empty()) user.Set("channelRefId", channel.id);
}

}  // namespace

std::string LocalAccount::Login(std::string_view answer, const RecordedRequest& request) {
    const Channel channel = ChannelOf(BodyOf(request));
    // A channel that has a type but no id is refused as well.
    if (channel.id.empty()) return StubGameServer::ErrAnswer(kNoAccount);
    return Edited(answer, [&](JsonMap&, JsonMap& ret) {
        JsonMap user = MapIn(ret, "user");
        SetChannel(user, channel);
    });
}

std::string LocalAccount::Regist(std::string_view answer, const RecordedRequest& request) {
    const JsonMap body = BodyOf(request);
    return Edited(answer, [&](JsonMap&, JsonMap& ret) {
        JsonMap user = MapIn(ret, "user");
        // SetChannel skips the parts that were not sent, so the answer's own values stay in place.
        SetChannel(user, ChannelOf(body));
        if (const JsonValue* name = body.Find("name"); name != nullptr && name->IsText())
            user.Set("name", name->AsText());
    });
}

std::string LocalAccount::CountryCode(std::string_view answer, const RecordedRequest& request) {
    const std::optional<std::int32_t> code = Int32Of(BodyOf(request).Find("countryCode"));
    if (!code) return std::string(answer);
    return Edited(answer, [&](JsonMap& root, JsonMap&) {
        JsonMap global = MapIn(root, "global");
        // This goes under the root's "global", beside "ret", yet Edited still leaves an answer
        // without "ret" untouched.
        MapIn(global, "onUser").Set("countryCode", *code);
    });
}

}  // namespace stubserver
