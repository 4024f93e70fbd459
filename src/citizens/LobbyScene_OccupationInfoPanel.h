#pragma once
// The occupation area details ("ui/OccupationInfoPanel" under the lobby's "OccupationInfoPanel"):
// the player's group against the chosen area's defenders (InvasionManager::m_pNowSelectOccupation),
// the fuel and gold the attempt costs against the amounts held (red when short, else green), the
// area's rewards, and the start button.
#include <string_view>

#include "engine/core/Component.h"

class LobbyScene_OccupationInfoPanel : public engine::Cloneable<LobbyScene_OccupationInfoPanel> {
public:
    static constexpr std::string_view kTemplate = "ui/OccupationInfoPanel";
    static void RegisterLayout();
    // The lobby's details, or null.
    static LobbyScene_OccupationInfoPanel* Find();

    void OpenPanel();
    // Hides the dark background and the details.
    void ClosePanel();
    bool IsShown() const;
    // Short of fuel the fuel question, short of gold the shop's; else "occupation/captureStart".
    // Nothing is taken here: the answer's currencies follow.
    void StartInvasion();

protected:
    void Awake() override;
};
