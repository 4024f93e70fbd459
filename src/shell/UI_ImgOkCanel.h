#pragma once
// The two-button dialog with a picture (the host's child "ImgOkCancelBack") that sends the player
// to the lobby panel that resolves a shortage: the text in "Label", a smaller text in "Warning",
// the sprite "Img", and the buttons "OkBtn" and "CancelBtn", each with a child "Label" written by
// state. Cancel only closes; OK closes and then runs the action the lobby registers for the state
// (DialogActions), which works on the lobby's panels through LobbyHost.
#include <string>

#include "engine/core/Component.h"

class UI_ImgOkCanel : public engine::Cloneable<UI_ImgOkCanel> {
public:
    enum class State {
        ExploreLackHp = 0,
        LackPopulation = 1,
        LackInventory = 2,
        LackMutationList = 3,
        LackCitizenList = 4,
        LackFuel = 5,
        InfinityLackHP = 6,
    };

    // What OK asks of the lobby; LobbyScene_Controller on "SceneController" implements it. The
    // states passed to the panels are the values of the lobby panels' own state enums.
    class LobbyHost {
    public:
        enum class Panel { CitizenList, CitizenInfo, ExploreReturn, Room, EquipItemList, OccupationInfo };
        // LobbyScene_InventoryPanel::Type and LobbyScene_InventoryPanel::PanelState.
        enum class InventoryType { Sell = 0, Fuel = 1, Normal = 2, Workshop = 3 };
        enum class InventoryState {
            Normal = 0,
            ExploreRetrun = 1,
            EquipItem = 2,
            ProductItem = 3,
            OccupationCitizenList = 4,
            OccupationList = 5,
            AutoExpore = 6,
            Workshop = 7,
            Recipe = 8,
        };
        // States of the citizen sheet, the room panel, the mutant list and the citizen list.
        static constexpr int kCitizenInfoExploreSelect = 2;
        static constexpr int kCitizenInfoInfinityTower = 7;
        static constexpr int kRoomLive = 0;
        static constexpr int kMutationListInComeWait = 0;
        static constexpr int kCitizenListInComeWait = 3;

        virtual ~LobbyHost() = default;
        // The panel's object is active.
        virtual bool IsPanelOpen(Panel panel) const = 0;
        // Deactivates the panel's object, nothing more.
        virtual void HidePanel(Panel panel) = 0;
        // The panel's close that leaves the rest of the lobby as it is: CloseOnlyPanel of the
        // citizen list and of the explore-return panel, CloseOnlyCitizenInfoPanel,
        // LobbyScene_RoomPanel::ClosePanel, and the occupation panel's close.
        virtual void ClosePanel(Panel panel) = 0;
        // m_pSelectRoom = GetRoomByNowFloor(floor).
        virtual void SelectRoomByFloor(int floor) = 0;
        virtual void OpenCitizenInfoPanel(int state) = 0;
        virtual void OpenRoomPanel(int state) = 0;
        virtual void OpenItemListPanel(bool isFirstOpen, InventoryType type, InventoryState state) = 0;
        virtual void OpenMutationListPanel(bool isFirstOpen, int state) = 0;
        virtual void OpenCitizenListPanel(bool isFirstOpen, int state) = 0;
    };

    // The label keys of the two buttons in a state.
    struct ButtonKeys {
        const char* ok;
        const char* cancel;
    };
    static ButtonKeys ButtonKeysOf(State state);

    void Show(const std::string& text, const std::string& warning, const std::string& spriteName, State state);
    void OkBtn();
    void CancelBtn();
    // Hides the dialog and the host's backdrop.
    void ClosePanel();

    State m_eState = State::ExploreLackHp;

protected:
    void Awake() override;
};
