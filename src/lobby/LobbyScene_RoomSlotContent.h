#pragma once
// One work-slot row of the room panel's lists: its record says the slot row, its position and the
// list it is shown in; the row shows the slot's number and who works there (the floor's work slots
// at the time it is drawn), or the text "ROOM_SLOT_EMPTY".
#include <cstdint>
#include <memory>

#include "engine/ui/UiCell.h"
#include "model/CharacterManager.h"
#include "model/RoomManager.h"

class LobbyScene_RoomSlotContent : public engine::Cloneable<LobbyScene_RoomSlotContent, engine::UiCell> {
public:
    // LobbyScene_CitizenListPanel's list states of the room panel's states, and the mutant list's.
    enum class ListType { MutationSlot = 0, SlotCreate = 2, SlotProduct = 3, SlotLive = 4, SlotGate = 8 };

    struct CellData : engine::UiCellData {
        std::int32_t m_iIndex = 0;
        std::shared_ptr<CharacterManager::CharacterOwn> m_pCharacterOwn;  // none: the row reads the floor
        const RoomManager::RoomSlotData* m_pSlotData = nullptr;
        ListType m_eListType = ListType::SlotLive;
        std::shared_ptr<RoomManager::RoomFloorData> m_pFloorData;

        int Index() const override { return m_iIndex; }
        void SetIndex(int index) override { m_iIndex = index; }
        // Who works in the row's slot now, or null.
        std::shared_ptr<CharacterManager::CharacterOwn> Worker() const;
    };

    // Lets layouts name "LobbyScene_RoomSlotContent".
    static void RegisterTemplateType();

    void UpdateData(const std::shared_ptr<engine::UiCellData>& data) override;
};
