#pragma once
// The game's command line: duskhollow [--headless] [--frames N] [--screenshot FILE] [--config FILE]
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct CommandLine {
    bool headless = false;
    int64_t frames = 0;  // 0: until the window is closed
    std::string screenshot;
    std::string config;
    bool help = false;

    // nullopt with error set for a bad command line (the caller prints Usage and exits with 2).
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};

}  // namespace engine
