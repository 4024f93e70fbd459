#pragma once
// Every change of scene goes through LoadLevel: the screen fades to black over kFadeOutTime of
// scaled time, the scene loads (at the end of the frame in which black is reached), and the screen
// fades back in over kFadeInTime while the new scene starts. A change cannot be cancelled, and a
// load asked for while one runs is ignored: it is lost, not queued. A component on the kept object
// "AutoFade"; its overlay (AutoFadeOverlay, on a UI root of its own) shows the fade, one step at the
// end of every frame.
#include <string>
#include <string_view>

#include "data/KeptInstance.h"
#include "engine/core/Task.h"

class AutoFadeOverlay;

class AutoFade : public KeptInstance<AutoFade> {
public:
    static constexpr std::string_view kObjectName = "AutoFade";
    static constexpr float kFadeOutTime = 0.5f;
    static constexpr float kFadeInTime = 0.5f;

    // Starts a change to the named scene; nothing while one runs. A scene that no builder knows is
    // a warning and starts nothing.
    static void LoadLevel(std::string_view scene);
    // A change runs (from the accepted load until the fade-in has ended).
    static bool Fading();
    // The overlay's alpha now: 0 clear to 1 black.
    float Alpha() const;

    std::string m_LevelName;
    bool m_Fading = false;

protected:
    void Awake() override;

private:
    engine::Task Fade();
    void Show(float alpha);

    AutoFadeOverlay* m_pOverlay = nullptr;  // on a child object, destroyed with this one
};
