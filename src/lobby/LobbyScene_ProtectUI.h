#pragma once
// The shield badge of the lobby ("ProtectUI" of the basic panel; the lobby's builder adds it):
// shown exactly while the shelter's shield runs (server time below PlayerManager::m_iProtectTime),
// with the time left on "RemainTime" and the gate's shield animation on. It checks once a second
// from its start, also while hidden, so a shield granted later brings it back. Its "GuideBtn"
// opens the guide about the shield.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Tasks.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/UiLabel.h"

class LobbyScene_ProtectUI : public engine::Cloneable<LobbyScene_ProtectUI> {
public:
    static constexpr std::string_view kObjectPath = "ProtectUI";  // under the basic panel
    static constexpr int kProtectGuideId = 12;
    static constexpr int kGuidePanelProtect = 4;

    // Shown or hidden by the shield, the gate's animation with it; the label while it runs.
    void RefreshProtectUI();
    // The help button: the guide panel on guide 12 in its state Protect.
    void GuideBtn();
    // Whether the badge shows (its "Back"); the badge object itself stays active to keep its clock.
    bool IsShown() const;

    engine::WeakRef<engine::UiLabel> lb_RemainTime;

protected:
    void Start() override;

private:
    void SetShown(bool shown);
};
