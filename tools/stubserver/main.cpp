// duskhollow-server: the loopback stand-in game server and content server for local play.
#include <pthread.h>
#include <signal.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Config.h"
#include "stubserver/LocalPlay.h"
#include "stubserver/StubGameServer.h"

namespace {

constexpr const char* kUsage =
    "usage: duskhollow-server [--port N] [--answers DIR] [--bundle FILE|DIR] [--config FILE]\n"
    "  --port N          port on 127.0.0.1 (default 12000; 0 takes a free port)\n"
    "  --answers DIR     answer files DIR/open|auth|play/<path>.json (default tools/stubserver/answers)\n"
    "  --bundle FILE     the data bundle served for every version; a folder serves csv_<version>.duskhollow\n"
    "  --config FILE     config with the cipher settings cipher.key and cipher.iv (default: the game's config)\n";

constexpr const char* kDefaultAnswers = "tools/stubserver/answers";

struct Arguments {
    int port = 12000;
    std::string answers;
    std::string bundle;
    std::string config;
    bool help = false;
};

bool Parse(const std::vector<std::string>& args, Arguments& out, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            out.help = true;
            continue;
        }
        if (a != "--port" && a != "--answers" && a != "--bundle" && a != "--config") {
            error = "unknown argument " + a;
            return false;
        }
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            error = a + " needs a value";
            return false;
        }
        const std::string& value = args[++i];
        if (a == "--port") {
            const auto r = std::from_chars(value.data(), value.data() + value.size(), out.port);
            if (r.ec != std::errc() || r.ptr != value.data() + value.size() || out.port < 0 || out.port > 65535) {
                error = "--port takes a number from 0 to 65535, not " + value;
                return false;
            }
        } else if (a == "--answers") {
            out.answers = value;
        } else if (a == "--bundle") {
            out.bundle = value;
        } else {
            out.config = value;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args;
    std::string error;
    if (!Parse(std::vector<std::string>(argv + 1, argv + argc), args, error)) {
        std::fprintf(stderr, "duskhollow-server: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    if (args.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (!args.config.empty()) {
        if (!engine::Config::LoadFile(args.config)) {
            std::fprintf(stderr, "duskhollow-server: cannot read config file %s\n", args.config.c_str());
            return 2;
        }
    } else {
        engine::Config::LoadFile(engine::Config::DefaultPath());
    }

    // Server threads inherit the mask, so only the wait below sees the signals.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    stubserver::StubGameServer::Options options;
    options.port = args.port;
    options.onRequest = [](const stubserver::RecordedRequest& r) {
        std::printf("%s\n", r.LogLine().c_str());
        std::fflush(stdout);
    };
    stubserver::StubGameServer server(options);

    const bool defaultAnswers = args.answers.empty();
    const std::string answers = defaultAnswers ? kDefaultAnswers : args.answers;
    std::vector<std::string> problems;
    const auto loaded = stubserver::LocalPlay::Install(server, answers, &problems);
    for (const std::string& p : problems) std::fprintf(stderr, "duskhollow-server: %s: %s\n", answers.c_str(), p.c_str());
    if (!loaded) {
        std::fprintf(stderr, "duskhollow-server: %s\n", loaded.Error().c_str());
        if (!defaultAnswers) return 2;
    }
    if (!args.bundle.empty()) {
        if (!std::filesystem::exists(args.bundle)) {
            std::fprintf(stderr, "duskhollow-server: bundle %s does not exist\n", args.bundle.c_str());
            return 2;
        }
        server.ServeBundle(args.bundle);
    }

    const auto port = server.Start();
    if (!port) {
        std::fprintf(stderr, "duskhollow-server: %s\n", port.Error().c_str());
        return 1;
    }
    std::printf("duskhollow-server: serving %s (%zu answers%s%s)\n", server.BaseUrl().c_str(),
                loaded ? loaded.Value() : std::size_t{0}, args.bundle.empty() ? ", no bundle" : ", bundle ",
                args.bundle.c_str());
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.Stop();
    std::printf("duskhollow-server: stopped\n");
    return 0;
}
