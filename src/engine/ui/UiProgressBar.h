#pragma once
// A bar that shows a value from 0 to 1 as the fill amount of its foreground sprite (the sprite on a
// child named by SetForegroundPath, "Foreground" by default, or else on its own object), filled
// horizontally unless the sprite says otherwise.
#include <string>

#include "engine/core/Component.h"

namespace engine {

class UiSprite;

class UiProgressBar final : public Cloneable<UiProgressBar> {
public:
    float Value() const { return m_value; }
    // Clamped to 0..1.
    void SetValue(float value);
    void SetForegroundPath(std::string path);
    UiSprite* Foreground() const;

protected:
    void Awake() override { Show(); }

private:
    void Show() const;

    float m_value = 1;
    std::string m_foregroundPath = "Foreground";
};

}  // namespace engine
