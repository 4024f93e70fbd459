// Runs the built game program as a player would.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "support/TempFolder.h"

namespace {

class DuskhollowTest : public testing::Test {
protected:
    int Run(const std::string& args) {
        const std::string cmd = "env SDL_VIDEODRIVER=dummy DUSKHOLLOW_DATA_DIR='" + m_dir.Path() +
                                "/data' DUSKHOLLOW_CONFIG='" + m_dir.Path() + "/none.conf' '" DH_BUILD_DIR
                                "/duskhollow' " + args + " >/dev/null 2>&1";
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
        EXPECT_EQ(PixelOf(shot, 5, 5, &w), 0x10121A) << mode << ": dark background";
        EXPECT_EQ(w, 1080);
        bool title = false;
        for (int x = 100; x < 980 && !title; x += 2) title = PixelOf(shot, x, 790) > 0xC00000;
        EXPECT_TRUE(title) << mode << ": the title is drawn";
    }
}

TEST_F(DuskhollowTest, BadCommandLinesExitWithTwo) {
    for (const char* args : {"--bogus", "--frames 0", "--headless", "--frames", "--config /nonexistent/x.conf"}) {
        EXPECT_EQ(Run(args), 2) << args;
    }
    EXPECT_EQ(Run("--help"), 0);
    TempFolder::WriteAll(m_dir / "ok.conf", "font.path = /nowhere.ttf\n");
    EXPECT_EQ(Run("--headless --frames 1 --config '" + (m_dir / "ok.conf") + "'"), 0) << "a missing font is not fatal";
}
