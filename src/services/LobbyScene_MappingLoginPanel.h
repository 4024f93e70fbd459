#pragma once
// The lobby's panel that moves this device to another account known by its id and password
// ("user/findAccount", confirmed, then "user/changeAccount"), from the layout kTemplate under the
// lobby's "MappingLoginPanel": the inputs "IdInput" and "PwInput" (masked), "OkBtn", "CloseBtn".
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/UiInput.h"

class LobbyScene_MappingLoginPanel : public engine::Cloneable<LobbyScene_MappingLoginPanel> {
public:
    static constexpr std::string_view kTemplate = "ui/MappingLoginPanel";

    static void RegisterLayout();

    // Shows the panel with both inputs empty and their hints.
    void OpenPanel();
    // Both filled: "user/findAccount"; else both emptied and "MAPPING_REGIST_ERROR".
    void OkBtn();
    // Hides the panel and opens the settings panel.
    void ClosePanel();

    engine::WeakRef<engine::UiInput> m_pIdInput, m_pPwInput;

protected:
    void Awake() override;
};
