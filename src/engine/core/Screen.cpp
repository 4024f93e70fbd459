/*
 * Stores the requested screen settings in one static State whose initialisers are the defaults;
 * the setters only record values for others to read.
 */
#include "engine/core/Screen.h"

namespace engine {
namespace {

struct State {
    int fps = 60;
    bool neverSleep = false;
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    bool fullScreen = false;
};

State& St() {
    static State s;
    return s;
}

}  // namespace

void Screen::SetTargetFrameRate(int fps) { St().fps = fps < 1 ? 60 : fps; }
int Screen::TargetFrameRate() { return St().fps; }
void Screen::SetNeverSleep(bool neverSleep) { St().neverSleep = neverSleep; }
bool Screen::NeverSleep() { return St().neverSleep; }

void Screen::SetResolution(int width, int height, bool fullScreen) {
    // Width and height are taken only as a pair: SetResolution(0, 1920, true) keeps both old
    // values but still records full screen.
    if (width > 0 && height > 0) {
        St().width = width;
        St().height = height;
    }
    St().fullScreen = fullScreen;
}

int Screen::Width() { return St().width; }
int Screen::Height() { return St().height; }
bool Screen::FullScreen() { return St().fullScreen; }

void Screen::Reset() { St() = State{}; }

}  // namespace engine
