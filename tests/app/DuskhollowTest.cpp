// Runs the built game program as a player would.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Config.h"
#include "stubserver/StubGameServer.h"
#include "support/TempFolder.h"
#include "support/GameReset.h"
#include "support/StoredAccounts.h"

namespace {

class DuskhollowTest : public testing::Test {
protected:
    // Runs the program; what it prints goes to the file m_dir/out.txt.
    int Run(const std::string& args, const std::string& cacheDir = "") {
        const std::string cache = cacheDir.empty() ? "" : "DUSKHOLLOW_CACHE_DIR='" + cacheDir + "' ";
        const std::string cmd = "env SDL_VIDEODRIVER=dummy " + cache + "DUSKHOLLOW_DATA_DIR='" + m_dir.Path() +
                                "/data' DUSKHOLLOW_CONFIG='" + m_dir.Path() + "/none.conf' '" DH_BUILD_DIR
                                "/duskhollow' " + args + " >'" + (m_dir / "out.txt") + "' 2>&1";
        const int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    TempFolder m_dir;
};

// The pixel at (x, y) of a PNG file, as 0xRRGGBB; -1 when it cannot be read.
long PixelOf(const std::string& path, int x, int y, int* w = nullptr) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) return -1;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!c) return -1;
    if (w) *w = c->w;
    const Uint32 v = static_cast<const Uint32*>(c->pixels)[y * c->pitch / 4 + x];
    SDL_FreeSurface(c);
    return static_cast<long>(v & 0xFFFFFF);
}

}  // namespace

TEST_F(DuskhollowTest, HeadlessAndWindowRunsWriteTheFirstScreen) {
    for (const char* mode : {"--headless --frames 3", "--frames 2"}) {
        const std::string shot = m_dir / "shot.png";
        std::filesystem::remove(shot);
        ASSERT_EQ(Run(std::string(mode) + " --screenshot '" + shot + "'"), 0) << mode;
        int w = 0;
        EXPECT_EQ(PixelOf(shot, 5, 5, &w), 0x10121A) << mode << ": dark background while the film plays";
        EXPECT_EQ(w, 1080);
    }
}

// Headless play with no one at the keyboard, against the stand-in server: a new guest on a fresh
// data folder registers under the configured name and the last frame shows the lobby; the next
// run logs in as that guest, whose account the server kept.
TEST_F(DuskhollowTest, AHeadlessNewGuestRegistersAndTheLastFrameShowsTheLobby) {
    ResetGame();
    stubserver::StubGameServer server;
    StoredAccounts accounts;
    ASSERT_TRUE(accounts.Install(server, m_dir / "server"));
    server.ServeBundle(DH_SAMPLE_BUNDLE);
    ASSERT_TRUE(server.Start());
    const std::string conf = m_dir / "play.conf";
    TempFolder::WriteAll(conf, "server.base = " + server.BaseUrl() + "\ncontent.base = " + server.BaseUrl() +
                                   "\nassets.root = " DH_FIXTURES_DIR "/../../assets\nlogin.guest_name = Nova\n");
    const std::string shot = m_dir / "lobby.png";
    // The lobby was the last scene loaded and its frame was written.
    const auto lobbyShown = [&] {
        const std::string out = TempFolder::ReadAll(m_dir / "out.txt");
        const auto at = out.rfind("scene \"");
        return at != std::string::npos && out.compare(at, 25, "scene \"LobbyScene\" loaded") == 0 &&
               PixelOf(shot, 5, 5) != -1;
    };
    ASSERT_EQ(Run("--headless --frames 900 --screenshot '" + shot + "' --config '" + conf + "'", m_dir / "cache"), 0);
    std::vector<std::string> keys;
    for (const auto& r : server.Requests()) keys.push_back(r.Key());
    EXPECT_EQ(keys, (std::vector<std::string>{"open/getClientSync", "bundle", "auth/login", "auth/regist",
                                              "play/user/updateCountryCode"}));
    EXPECT_TRUE(lobbyShown());

    server.ClearRequests();
    std::filesystem::remove(shot);
    ASSERT_EQ(Run("--headless --frames 900 --screenshot '" + shot + "' --config '" + conf + "'", m_dir / "cache"), 0);
    keys.clear();
    for (const auto& r : server.Requests()) keys.push_back(r.Key());
    // The sample login's last wish hand-out is long past, so the lobby's first second hands out wishes.
    EXPECT_EQ(keys, (std::vector<std::string>{"open/getClientSync", "auth/login", "play/character/desireSets"}));
    EXPECT_TRUE(lobbyShown());
    server.Stop();
}

// The program killed (SIGKILL) as the first request after its registration's answer arrives:
// the guest id and its token were on disk before that request went out, so the next run logs in
// to the same account instead of registering again; and the device files' temps that a save cut
// short left are swept at start, whatever their name, and nothing else.
TEST_F(DuskhollowTest, AKillAfterTheRegistrationStartsTheSameAccountAgainAndTempsAreSwept) {
    ResetGame();
    stubserver::StubGameServer server;
    StoredAccounts accounts;
    ASSERT_TRUE(accounts.Install(server, m_dir / "server"));
    server.ServeBundle(DH_SAMPLE_BUNDLE);
    std::atomic<pid_t> game{0};
    stubserver::Script nation = *server.ScriptOf("play/user/updateCountryCode");
    nation.handler = [&game, answer = nation.handler](const stubserver::RecordedRequest& request) {
        if (const pid_t pid = game.exchange(0); pid > 0) ::kill(pid, SIGKILL);
        return answer(request);
    };
    server.SetScript("play/user/updateCountryCode", nation);
    ASSERT_TRUE(server.Start());
    const std::string conf = m_dir / "play.conf";
    TempFolder::WriteAll(conf, "server.base = " + server.BaseUrl() + "\ncontent.base = " + server.BaseUrl() +
                                   "\nassets.root = " DH_FIXTURES_DIR "/../../assets\nlogin.guest_name = Nova\n");
    const auto keys = [&] {
        std::vector<std::string> k;
        for (const auto& r : server.Requests()) k.push_back(r.Key());
        return k;
    };

    // The program as Run starts it, but with its process id known.
    std::vector<std::string> args = {DH_BUILD_DIR "/duskhollow", "--headless", "--frames", "900", "--config", conf};
    std::vector<std::string> env = {"SDL_VIDEODRIVER=dummy", "DUSKHOLLOW_DATA_DIR=" + (m_dir / "data"),
                                    "DUSKHOLLOW_CACHE_DIR=" + (m_dir / "cache"), "DUSKHOLLOW_CONFIG=" + (m_dir / "none.conf")};
    for (char** e = environ; *e; ++e)
        if (!std::string_view(*e).starts_with("DUSKHOLLOW_") && !std::string_view(*e).starts_with("SDL_VIDEODRIVER=")) env.push_back(*e);
    const auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> p;
        for (auto& t : texts) p.push_back(t.data());
        p.push_back(nullptr);
        return p;
    };
    std::vector<char*> argv = pointers(args), envp = pointers(env);
    posix_spawn_file_actions_t output;
    posix_spawn_file_actions_init(&output);
    posix_spawn_file_actions_addopen(&output, STDOUT_FILENO, (m_dir / "killed.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&output, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, argv[0], &output, nullptr, argv.data(), envp.data()), 0);
    posix_spawn_file_actions_destroy(&output);
    game = pid;
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "killed at the request after the registration";
    ASSERT_EQ(keys(), (std::vector<std::string>{"open/getClientSync", "bundle", "auth/login", "auth/regist",
                                                "play/user/updateCountryCode"}));

    // Temps of unfinished saves of two device files, and files that only look alike.
    const std::filesystem::path saves = m_dir / "data/SaveData";
    std::filesystem::create_directories(saves);
    for (const char* file : {"shownCharacterList.dat.Ab12Cd.tmp", "1234LockList.dat.x9Y8z7.tmp", "keep.dat", "keep.tmp",
                             "notes.dat.tmp"})
        TempFolder::WriteAll(saves / file, "x");

    server.ClearRequests();
    ASSERT_EQ(Run("--headless --frames 900 --config '" + conf + "'", m_dir / "cache"), 0);
    const std::vector<std::string> again = keys();
    ASSERT_GE(again.size(), 2u) << testing::PrintToString(again);
    EXPECT_EQ(again[1], "auth/login");
    EXPECT_EQ(std::count(again.begin(), again.end(), "auth/regist"), 0) << "the same account: " << testing::PrintToString(again);
    const auto [count, guestId, secret] = accounts.Store().Write([](stubserver::SqliteDb& db) {
        stubserver::SqliteDb::Statement s = db.Prepare("SELECT count(*), max(channel_id), max(login_secret) FROM accounts");
        s.Step();
        return std::tuple(s.Int(0), s.Text(1), s.Text(2));
    });
    EXPECT_EQ(count, 1) << "no account left behind";
    const std::string login = server.Requests()[1].body;
    EXPECT_NE(login.find(R"("channel":[0,")" + guestId + R"("])"), std::string::npos) << login;
    EXPECT_NE(login.find(R"("loginToken":")" + secret + R"(")"), std::string::npos) << "its secret goes with it";
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(saves)) left.insert(entry.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{"keep.dat", "keep.tmp", "notes.dat.tmp"}));
    EXPECT_NE(TempFolder::ReadAll(m_dir / "out.txt").find("2 temporary files of unfinished saves removed"), std::string::npos);
    server.Stop();
}

TEST_F(DuskhollowTest, BadCommandLinesExitWithTwo) {
    for (const char* args : {"--bogus", "--frames 0", "--headless", "--frames", "--config /nonexistent/x.conf"}) {
        EXPECT_EQ(Run(args), 2) << args;
    }
    EXPECT_EQ(Run("--help"), 0);
    TempFolder::WriteAll(m_dir / "ok.conf", "font.path = /nowhere.ttf\n");
    EXPECT_EQ(Run("--headless --frames 1 --config '" + (m_dir / "ok.conf") + "'"), 0) << "a missing font is not fatal";
}
