#pragma once
// One row of the mutant list (a waiting mutant to move into a cure room or banish, or to put into
// the chosen cure slot) and of the room panel's cure view (a cure slot: locked, empty, or its
// mutant with the cure step's timer, the ruby speed-up, the next step and the change to a
// citizen). The cure view's records are the room panel's (LobbyScene_RoomSlotContent::CellData of
// kind MutationSlot, drawn as Slot rows); the list's are MutationListItemCellData. A record of
// another class draws nothing. A Slot row with a mutant redraws its cure state each frame (not
// while the tutorial runs).
//
// Named children: "CitizenImg" ("Body", "Hair", "Face", "Mask", "Suit", "Job"), "Name", "Job",
// "JobIcon" ("Label"), "PollutionLabel", "PollutionGrid" (the pips, a copy of "PollutionPip"
// each), "WaitState" ("InRoomBtn", "RemoveBtn"), "SlotState" ("CureTimeBar" with "Slider" and
// "RemainTime", "RubyCureBtn/RubyCount", "NextCureBtn", "CitizenChangeBtn", "RemoveBtn",
// "EmptySlot/Label", "LockSlot").
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/WeakRef.h"
#include "engine/ui/UiCell.h"
#include "model/CharacterManager.h"
#include "model/RoomManager.h"

class LobbyScene_Controller;

class LobbyScene_MutationListContent : public engine::Cloneable<LobbyScene_MutationListContent, engine::UiCell> {
public:
    enum class State { Slot = 0, SlotCure = 1, InComeWait = 2 };

    struct MutationListItemCellData : engine::UiCellData {
        int m_iIndex = 0;
        std::shared_ptr<CharacterManager::CharacterOwn> m_pCharacterOwn;
        State m_eListType = State::InComeWait;
        const RoomManager::RoomSlotData* m_pSlotData = nullptr;

        int Index() const override { return m_iIndex; }
        void SetIndex(int index) override { m_iIndex = index; }
    };

    static constexpr std::string_view kTemplate = "ui/MutationListRow";
    static constexpr int kTutorialSlotCureStep = 3700;

    static void RegisterTemplateType();

    void UpdateData(const std::shared_ptr<engine::UiCellData>& data) override;
    // The cure state of the Slot row's mutant.
    void CureStateCheck();

    // Buttons and the row's tap.
    void InRoom();
    void RemoveWaitCharacter();
    void RemoveSlotCharacter();
    void RubyCure();
    void Cure();
    void OnClick();

    // The kind and mutant of the record drawn (Slot for a room panel record); null when none.
    State GetListType() const { return m_eListType; }
    const std::shared_ptr<CharacterManager::CharacterOwn>& GetCharacterOwn() const { return m_pCharacter; }
    const std::shared_ptr<engine::UiCellData>& GetCellData() const { return m_pCellData; }
    bool IsSlotOpen() const { return m_isSlotOpen; }

protected:
    void Awake() override;
    void Update() override;

private:
    LobbyScene_Controller* Lobby() const;
    // The mutant of the row made the lobby's selection, with the row's slot for Slot rows.
    LobbyScene_Controller* Select();
    void BaseSet();
    void WaitSet();
    void SlotSet();

    std::shared_ptr<engine::UiCellData> m_pCellData;
    std::shared_ptr<CharacterManager::CharacterOwn> m_pCharacter;
    State m_eListType = State::InComeWait;
    const RoomManager::RoomSlotData* m_pSlotData = nullptr;
    std::shared_ptr<RoomManager::RoomFloorData> m_pFloorData;  // a Slot row's floor
    bool m_isSlotOpen = false;
};
