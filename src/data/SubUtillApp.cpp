// SubUtill's application helpers: client version, store link, debug log, quit.
#include "data/SubUtill.h"

#include "data/Globals.h"
#include "engine/Application.h"
#include "engine/core/Log.h"
#include "platform/Invariant.h"
#include "platform/ServiceKeys.h"

// Turns the client version number into dotted text and funnels the ShowLog overloads into the
// string_view one, which writes only when Globals::SHOW_LOG is true at compile time.
std::string SubUtill::GetClientVer() {
    const auto version = platform::Invariant::ParseInt32(Globals::CLIENT_VERSION);
    // A version of 23 gives 123 and so "1.2.3"; one that does not parse counts as 0 and gives
    // "1.0.0". The sum is 64-bit, so a version near the int32 maximum cannot overflow.
    const std::string digits = std::to_string(std::int64_t{version.value_or(0)} + 100);
    std::string text;
    for (std::size_t i = 0; i < digits.size() && i < 3; ++i) {
        if (i > 0) text += '.';
        text += digits[i];
    }
    return text;
}

std::string SubUtill::GetGameMarketLink() { return platform::ServiceKeys::StorePage(); }

void SubUtill::ShowLog(bool value) { ShowLog(std::string_view(value ? "True" : "False")); }
void SubUtill::ShowLog(const char* value) { ShowLog(std::string_view(value ? value : "")); }
void SubUtill::ShowLog(std::int32_t value) { ShowLog(std::int64_t{value}); }
void SubUtill::ShowLog(std::int64_t value) {
    if constexpr (Globals::SHOW_LOG) ShowLog(std::string_view(platform::Invariant::FormatInt(value)));
}
void SubUtill::ShowLog(std::string_view value) {
    if constexpr (Globals::SHOW_LOG) engine::Log::Info(value);
}

void SubUtill::Quit() { engine::Application::RequestQuit(); }
