#pragma once
// The occupation area list ("ui/OccupationPanel" under the lobby's "OccupationSelectPanel"): the
// group's name, AP and DP, the fuel held, one LobbyScene_OccupationContent per area (copies of
// "m_pOccupationContent", the hidden "Templates/Area", under the scroll view "AreaScroll"),
// the share of areas cleared, and the buttons for fuel, the all-RP cure, the roster and the
// guide. A locked area's reward preview (m_pInvasionRewardBack, "ui/OccupationRewardBack" under
// the lobby's "OccupationRewardBack", its one child) shows its name and rewards over the list.
#include <cstdint>
#include <string>
#include <string_view>

#include "data/IntGrid.h"
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "model/CharacterManager.h"

class LobbyScene_OccupationPanel : public engine::Cloneable<LobbyScene_OccupationPanel> {
public:
    static constexpr std::string_view kTemplate = "ui/OccupationPanel";
    static constexpr std::string_view kRewardTemplate = "ui/OccupationRewardBack";
    // The guides row the guide buttons open.
    static constexpr std::int32_t kGuideId = 10;
    static void RegisterLayout();
    // The lobby's area list, or null.
    static LobbyScene_OccupationPanel* Find();

    // ---- Shared by the area list, the details and the roster ----
    // The reward slots (the children of rewards, each with "Sprite" and "Name"): slot k shows
    // reward row k, the slots beyond the rows are hidden.
    static void DrawRewardSlots(engine::GameObject* rewards, const IntGrid& rows);
    // "INVASION_MY_GROUP_NAME" with the player's nickname, or with the text of that area's name.
    static std::string GroupName();
    static std::string AreaGroupName(std::int32_t id);

    void OpenPanel();
    // The header: the group's name, AP, DP and the fuel held.
    void UpdateMyGroupInfo();
    // Hides the dark background and the list.
    void ClosePanel();
    bool IsShown() const;
    void ShowRewardPreview(std::int32_t id);

    // Close the list for the inventory's fuel, which returns here.
    void FuelCharge();
    // The RP of every citizen at home at once, for its price in gold.
    void AllRpCure();
    void DirectGuideBtn();
    // Closes the list and opens the roster, which returns here.
    void OpenOccupationCitizenList();

    engine::WeakRef<engine::GameObject> m_pOccupationScrollView, m_pOccupationContent, m_pInvasionRewardBack;

protected:
    void Awake() override;
};
