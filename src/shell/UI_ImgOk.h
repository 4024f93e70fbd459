#pragma once
// The one-button dialog with a picture (the host's child "ImgOkBack"): the text in "Label", a
// second, smaller text in "Warning", the sprite "Img" and the button "OkBtn". OK only closes.
#include <string>

#include "engine/core/Component.h"

class UI_ImgOk : public engine::Cloneable<UI_ImgOk> {
public:
    enum class State { Normal = 0 };

    void Show(const std::string& text, const std::string& warning, const std::string& spriteName, State state);
    void OkBtn();
    // Hides the dialog and the host's backdrop.
    void ClosePanel();

    State m_pState = State::Normal;

protected:
    void Awake() override;
};
