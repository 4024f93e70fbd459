#pragma once
// One work-slot row of the room panel's citizen list (gold room, workshop, rest room, gate), from
// the layout kTemplate, drawn from the room panel's record (LobbyScene_RoomSlotContent::CellData:
// the slot row, the floor, the list kind). A slot that the floor's level does not open shows
// "LockSlot" and ignores taps; an open empty one "EmptySlot" and picks a worker on a tap; a
// filled one its worker (name, level, HP) with "CancelBtn" and, by kind, the worker's gold share
// ("Create"), the cure display ("Live") or the production display ("Product"). The displays are
// recomputed from server time each frame; the buttons are CitizenRowActions'.
//
// Named children: "Name", "Level", "Hp" ("Slider", "Label"), "SlotState" with "CancelBtn",
// "EmptySlot/Label", "LockSlot", "Create/GoldBtn/Label", "Live" ("RubyCureBtn" with "Label" and
// "RemainTime", "ExitBtn"), "Product" ("Item" with "Label", "Item/Img", "RemainTime/Slider",
// "RemainTime/Label", "RubyProductBtn/RubyCount", "CompleteProductBtn"; "SelectBtn/New").
#include <memory>
#include <string_view>

#include "engine/ui/UiCell.h"
#include "lobby/LobbyScene_RoomSlotContent.h"

class LobbyScene_Controller;

class LobbyScene_CitizenSlotContent : public engine::Cloneable<LobbyScene_CitizenSlotContent, engine::UiCell> {
public:
    using Record = LobbyScene_RoomSlotContent::CellData;
    using ListType = LobbyScene_RoomSlotContent::ListType;
    using Citizen = std::shared_ptr<CharacterManager::CharacterOwn>;

    static constexpr std::string_view kTemplate = "ui/CitizenSlotRow";
    // LobbyScene_CitizenListPanel::PanelState of the worker pickers by slot kind.
    static constexpr int kPickCreate = 4, kPickLive = 5, kPickProduct = 6, kPickGate = 7;

    // Lets layouts name "LobbyScene_CitizenSlotContent".
    static void RegisterTemplateType();
    // The empty-slot text of a kind: "LIVE_EMPTY_SLOT", "GATE_EMPTY_SLOT", "CREATE_EMPTY_SLOT",
    // "PRODUCT_EMPTY_SLOT".
    static std::string_view EmptySlotKey(ListType kind);
    // The item picture of a recipe's product: "item_" + resource name for a material (type 1),
    // "inven_", "inven_mask_", "inven_pet_" + resource name for a suit, mask or bot; "" else.
    static std::string ItemImage(std::int32_t itemType, const std::string& resName);

    // A record of another class (or none) draws nothing.
    void UpdateData(const std::shared_ptr<engine::UiCellData>& data) override;
    // The four work-slot kinds.
    void SlotSet();
    void ProductRoomSlotUpdate();
    void LiveRoomSlotUpdate();
    // The row's tap: on an open empty slot the worker picker opens for it.
    void OnClick();

    const std::shared_ptr<Record>& GetCellData() const { return m_pCellData; }
    const Citizen& GetCharacterOwn() const { return m_pWorker; }
    bool IsSlotOpen() const { return m_isSlotOpen; }

protected:
    void Awake() override;
    void Update() override;

private:
    LobbyScene_Controller* Lobby() const;
    // The citizen part: name, level and the current HP.
    void CitizenSet();
    void HpSet();

    std::shared_ptr<Record> m_pCellData;
    Citizen m_pWorker;
    bool m_isSlotOpen = false;
};
