// Runs the built game program as a player would.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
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

TEST_F(DuskhollowTest, BadCommandLinesExitWithTwo) {
    for (const char* args : {"--bogus", "--frames 0", "--headless", "--frames", "--config /nonexistent/x.conf"}) {
        EXPECT_EQ(Run(args), 2) << args;
    }
    EXPECT_EQ(Run("--help"), 0);
    TempFolder::WriteAll(m_dir / "ok.conf", "font.path = /nowhere.ttf\n");
    EXPECT_EQ(Run("--headless --frames 1 --config '" + (m_dir / "ok.conf") + "'"), 0) << "a missing font is not fatal";
}
