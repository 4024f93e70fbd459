#pragma once
// One request to a stand-in server on loopback in the client's envelope; play requests go with
// the session id given.
#include <httplib.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "shell/WireEnvelope.h"

namespace loopback {

// The deciphered answer text; empty (with a test failure) when there is none.
inline std::string AskText(const std::string& baseUrl, const std::string& url, std::string_view body,
                           const std::string& session = "local-session") {
    httplib::Client c(baseUrl);
    const std::string sessId = url.starts_with("/play/") ? "&sessId=" + session : "";
    const auto res = c.Post(url.c_str(), "p=" + WireEnvelope::Encode(body).Value() + sessId, "application/x-www-form-urlencoded");
    EXPECT_TRUE(res) << url;
    if (!res) return {};
    EXPECT_EQ(res->status, 200) << url << ": " << res->body;
    const auto text = WireEnvelope::Decode(res->body);
    EXPECT_TRUE(text) << url << ": " << text.Error();
    return text ? text.Value() : std::string();
}

}  // namespace loopback
