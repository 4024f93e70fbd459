/*
 * Reads the arguments from left to right into a CommandLine and stops at the first bad one with a
 * message in error. Options that need a value take the next argument through a shared helper. A
 * repeated option overwrites its earlier value.
 */
#include "engine/core/CommandLine.h"

#include <charconv>

namespace engine {

const char* CommandLine::Usage() {
    return "usage: duskhollow [--headless] [--frames N] [--screenshot FILE] [--config FILE]\n"
           "  --headless         run without a window (needs --frames to end)\n"
           "  --frames N         stop after N frames (N >= 1)\n"
           "  --screenshot FILE  write the last frame as a PNG file\n"
           "  --config FILE      read settings from FILE instead of the default config file\n";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Fails on a missing or empty value. It does not look for dashes, so "--config --headless"
        // makes "--headless" the file name.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = a + " needs a value";
                return false;
            }
            // Advances the loop's own index, so the value is not parsed again as an option.
            out = args[++i];
            return true;
        };
        if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--help" || a == "-h") {
            cl.help = true;
        } else if (a == "--frames") {
            std::string text;
            if (!value(text)) return std::nullopt;
            int64_t n = 0;
            const auto res = std::from_chars(text.data(), text.data() + text.size(), n);
            // The whole text must be used up: "12x" stops at the x and is refused, as are 0,
            // negative numbers and numbers too large for 64 bits.
            if (res.ec != std::errc() || res.ptr != text.data() + text.size() || n < 1) {
                error = "--frames needs a whole number of at least 1, not \"" + text + "\"";
                return std::nullopt;
            }
            cl.frames = n;
        } else if (a == "--screenshot") {
            if (!value(cl.screenshot)) return std::nullopt;
        } else if (a == "--config") {
            if (!value(cl.config)) return std::nullopt;
        } else {
            error = "unknown argument \"" + a + "\"";
            return std::nullopt;
        }
    }
    // Checked after the loop because the two options may come in either order; asking for help
    // lifts the requirement.
    if (cl.headless && cl.frames == 0 && !cl.help) {
        error = "--headless needs --frames";
        return std::nullopt;
    }
    return cl;
}

}  // namespace engine
