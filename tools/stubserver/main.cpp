// duskhollow-server: the loopback stand-in game server and content server for local play.
#include <pthread.h>
#include <signal.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Config.h"
#include "platform/JsonMap.h"
#include "platform/JsonReader.h"
#include "stubserver/AccountStore.h"
#include "stubserver/LocalPlay.h"
#include "stubserver/ShelterTables.h"
#include "stubserver/StubGameServer.h"

namespace {

constexpr const char* kUsage =
    "usage: duskhollow-server [--port N] [--answers DIR] [--bundle FILE|DIR] [--config FILE] [--data DIR]\n"
    "  --port N          port on 127.0.0.1 (default 12000; 0 takes a free port)\n"
    "  --answers DIR     answer files DIR/open|auth|play/<path>.json (default tools/stubserver/answers)\n"
    "  --bundle FILE     the data bundle served for every version; a folder serves csv_<version>.duskhollow\n"
    "  --config FILE     config with the cipher settings cipher.key and cipher.iv (default: the game's config)\n"
    "  --data DIR        the folder of the account database accounts.sqlite3\n"
    "                    (default $XDG_DATA_HOME/duskhollow-server or ~/.local/share/duskhollow-server)\n";

constexpr const char* kDefaultAnswers = "tools/stubserver/answers";

// An empty string means the option was not given; Parse refuses empty values, so the two cannot be
// confused.
struct Arguments {
    int port = 12000;
    std::string answers;
    std::string bundle;
    std::string config;
    std::string data;
    bool help = false;
};

// Reads options left to right, a repeated one replacing the earlier value. "--help" does not end
// the loop, so a bad argument after it is still an error.
bool Parse(const std::vector<std::string>& args, Arguments& out, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            out.help = true;
            continue;
        }
        if (a != "--port" && a != "--answers" && a != "--bundle" && a != "--config" && a != "--data") {
            error = "unknown argument " + a;
            return false;
        }
        // The next argument is taken as the value whatever it looks like: "--data --help" sets the
        // folder to "--help".
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            error = a + " needs a value";
            return false;
        }
        const std::string& value = args[++i];
        if (a == "--port") {
            // The end pointer must reach the end of the text, or "80x" would pass as 80. A number
            // too large for int fails through the error code.
            const auto r = std::from_chars(value.data(), value.data() + value.size(), out.port);
            if (r.ec != std::errc() || r.ptr != value.data() + value.size() || out.port < 0 || out.port > 65535) {
                error = "--port takes a number from 0 to 65535, not " + value;
                return false;
            }
        } else if (a == "--answers") {
            out.answers = value;
        } else if (a == "--bundle") {
            out.bundle = value;
        } else if (a == "--config") {
            out.config = value;
        } else {
            out.data = value;
        }
    }
    return true;
}

// The bundle file the rules read: the file given, or in a folder the file of the version that
// "open/getClientSync" announces.
std::filesystem::path BundleFile(const std::string& bundle, const stubserver::StubGameServer& server) {
    // Anything but a folder is returned as given; a missing path is left for the caller to report.
    if (!std::filesystem::is_directory(bundle)) return bundle;
    // Reads the answer text of the script as it is set now, so the answers must be installed
    // first. An "assetBundleVer" of 17 gives csv_17.duskhollow; a missing script, unreadable JSON
    // or a version that is no integer gives csv_0.duskhollow.
    const auto sync = server.ScriptOf("open/getClientSync");
    const auto ret = platform::JsonReader::Read(sync ? sync->answer : "");
    const platform::JsonValue* r = ret && ret->IsMap() ? ret->AsMap().Find("ret") : nullptr;
    const platform::JsonValue* version = r && r->IsMap() ? r->AsMap().Find("assetBundleVer") : nullptr;
    return std::filesystem::path(bundle) /
           ("csv_" + (version && version->IsInteger() ? std::to_string(version->AsInt64()) : std::string("0")) + ".duskhollow");
}

}  // namespace

// Exits with 2 for bad arguments or unusable input files, with 1 when the account store or the
// port cannot be opened, and with 0 after the help text or a normal stop.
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
    // A config named on the command line must load; the default one may be absent, so its result
    // is not checked.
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
        // Calls never overlap, so lines do not mix. The flush shows each request at once even when
        // stdout is a pipe or a file.
        std::printf("%s\n", r.LogLine().c_str());
        std::fflush(stdout);
    };
    stubserver::StubGameServer server(options);

    // The paths are checked before the store is opened, so a mistyped one ends the program without
    // touching the account database.
    if (!args.bundle.empty() && !std::filesystem::exists(args.bundle)) {
        std::fprintf(stderr, "duskhollow-server: bundle %s does not exist\n", args.bundle.c_str());
        return 2;
    }
    const std::string answers = args.answers.empty() ? kDefaultAnswers : args.answers;
    if (!std::filesystem::is_directory(answers)) {
        std::fprintf(stderr, "duskhollow-server: answer folder %s cannot be read\n", answers.c_str());
        return 2;
    }
    const std::filesystem::path dataFolder = args.data.empty() ? stubserver::AccountStore::DefaultFolder() : std::filesystem::path(args.data);
    auto store = stubserver::AccountStore::Open(dataFolder);
    if (!store) {
        std::fprintf(stderr, "duskhollow-server: %s\n", store.Error().c_str());
        return 1;
    }
    // Still empty when handed to InstallStored. The bundle's tables are later assigned into this
    // same object, so holders of the pointer see them; replacing the pointer instead would leave
    // them with the empty one.
    auto tables = std::make_shared<stubserver::ShelterTables>();
    std::vector<std::string> problems;
    const auto loaded = stubserver::LocalPlay::InstallStored(server, answers, std::move(store).Value(), tables, &problems);
    // Skipped files are only reported, and before the result is checked, so they are also shown
    // when the install fails.
    for (const std::string& p : problems) std::fprintf(stderr, "duskhollow-server: %s: %s\n", answers.c_str(), p.c_str());
    if (!loaded) {
        std::fprintf(stderr, "duskhollow-server: %s\n", loaded.Error().c_str());
        return 2;
    }
    if (!args.bundle.empty()) {
        server.ServeBundle(args.bundle);
        // Has to come after InstallStored, since BundleFile looks up a script, and before Start,
        // since handlers run on server threads and the assignment below takes no lock.
        auto read = stubserver::ShelterTables::Load(BundleFile(args.bundle, server));
        if (!read) {
            std::fprintf(stderr, "duskhollow-server: %s\n", read.Error().c_str());
            return 2;
        }
        *tables = std::move(read).Value();
    } else {
        std::fprintf(stderr, "duskhollow-server: no --bundle: new accounts start without floors, and floor requests are refused\n");
    }

    // With "--port 0" the real port is known only from here on, which is why the line with the
    // base URL is printed after it.
    const auto port = server.Start();
    if (!port) {
        std::fprintf(stderr, "duskhollow-server: %s\n", port.Error().c_str());
        return 1;
    }
    std::printf("duskhollow-server: serving %s (%zu answers%s%s, accounts in %s)\n", server.BaseUrl().c_str(),
                loaded.Value(), args.bundle.empty() ? ", no bundle" : ", bundle ", args.bundle.c_str(),
                (dataFolder / stubserver::AccountStore::kFileName).c_str());
    std::fflush(stdout);

    int signal = 0;
    // Waits until one of the blocked signals is pending and takes it. Without the block, SIGINT or
    // SIGTERM would by default end the process before Stop could run.
    sigwait(&stopSignals, &signal);
    server.Stop();
    std::printf("duskhollow-server: stopped\n");
    return 0;
}
