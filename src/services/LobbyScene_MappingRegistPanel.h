#pragma once
// The lobby's panel that gives the account an id and a password of the player's choice
// ("user/setIdPw"), from the layout kTemplate under the lobby's "MappingRegistPanel". The inputs
// "IdInput", "PwInput1" and "PwInput2" (the password twice, both masked); "OkBtn", "CloseBtn".
// The client checks only the form of the input; the server owns the accounts.
#include <cstddef>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/UiInput.h"

class LobbyScene_MappingRegistPanel : public engine::Cloneable<LobbyScene_MappingRegistPanel> {
public:
    static constexpr std::string_view kTemplate = "ui/MappingRegistPanel";
    static constexpr std::size_t kMinLength = 5, kMaxLength = 10;

    static void RegisterLayout();
    // The length of UTF-8 text in UTF-16 code units (a character beyond the BMP counts two).
    static std::size_t Utf16Length(std::string_view text);
    // Whether the three inputs may be sent: each filled; the id 5 to 10 ASCII letters and digits;
    // the password 5 to 10 characters without Hangul, CJK ideographs or kana; the two passwords equal.
    static bool IsValid(std::string_view id, std::string_view pw, std::string_view pwAgain);

    // Shows the panel with the three inputs empty and their hints.
    void OpenPanel();
    // Valid input sends "user/setIdPw"; otherwise the inputs are emptied and "MAPPING_REGIST_ERROR"
    // shows.
    void OkBtn();
    // Hides the panel and opens the settings panel.
    void ClosePanel();

    engine::WeakRef<engine::UiInput> m_pIdInput, m_pPw1Input, m_pPw2Input;

protected:
    void Awake() override;

private:
    void Empty();
};
