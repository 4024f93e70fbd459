#pragma once
// Screen settings the game asks for at start: frame rate, never-sleep and resolution. The application
// paces its frames by the target frame rate; the window back end keeps the screen awake and reads the
// resolution (the logical canvas size) when it is created. On the desktop "full screen" is recorded
// only: the window is scaled to fit the desktop.
namespace engine {

class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    // Frames per second; values below 1 mean the default of 60.
    static void SetTargetFrameRate(int fps);
    static int TargetFrameRate();

    static void SetNeverSleep(bool neverSleep);
    static bool NeverSleep();

    static void SetResolution(int width, int height, bool fullScreen);
    static int Width();
    static int Height();
    static bool FullScreen();
    // Back to the defaults above (60 fps, sleep allowed, 1080x1920 windowed).
    static void Reset();
};

}  // namespace engine
