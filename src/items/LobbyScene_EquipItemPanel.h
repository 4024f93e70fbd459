#pragma once
// One equipment slot of the hub's selected citizen (the layout kTemplate under the lobby's
// "EquipItemListPanel"): what the citizen wears in it with the ruby price of taking it off, and
// the inventory stacks of the slot's kind that it may wear (the item's use grade is the citizen's
// base grade) as item rows in state Equip. A row's tap asks to equip it ("character/equipItem");
// the worn item's view asks to take it off. Closing returns to the citizen sheet.
//
// Named children: "CloseBtn", "EquipItem" (the worn item's view, a sprite with a button) with
// "Empty", "ItemImg"/"Img", "Name", "AbilityName1", "AbilityValue1", "Ruby", "GradeLevel" and
// "Level"; "ListScroll" (scroll view) with "Table"; "Empty".
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "items/LobbyScene_ItemListContent.h"
#include "model/CharacterManager.h"

class LobbyScene_Controller;

class LobbyScene_EquipItemPanel : public engine::Cloneable<LobbyScene_EquipItemPanel> {
public:
    enum class PanelState { Suit = 0, Mask = 1, Bot = 2 };
    // What taking the worn item off does.
    enum class Clear { Nothing, LackInventory, LackRuby, Ask };

    static constexpr std::string_view kTemplate = "ui/EquipItemListPanel";
    static void RegisterLayout();

    // ---- Rules ----
    // The inventory stacks of that item type whose use grade is the citizen's grade, in order.
    static ItemManager::ItemList SlotItems(const ItemManager::ItemList& inventory, std::int32_t itemType, std::int32_t citizenGrade);
    // Nothing for an empty slot; the inventory full (used at least the capacity); the rubies
    // short of the price; else the question.
    static Clear ClearOf(bool worn, std::int32_t used, std::int32_t capacity, std::int64_t rubies, std::int32_t price);
    // The ruby price of taking the item off (its grade row's m_iClearRuby; 0 without one).
    static std::int32_t ClearPrice(const ItemManager::Item& item);

    // ---- The panel ----
    PanelState GetPanelState() const { return m_ePanelState; }
    void OpenPanel(PanelState panelState);
    void ClearItem();
    // Hides the dimmer and the panel and reopens the citizen sheet in its state.
    void ClosePanel();
    bool IsShown() const;
    // The item rows, in list order.
    std::vector<LobbyScene_ItemListContent*> Rows() const;

    engine::WeakRef<LobbyScene_Controller> m_pLobbyScene;
    std::int32_t m_iItemType = 2;
    PanelState m_ePanelState = PanelState::Suit;

protected:
    void Awake() override;

private:
    const CharacterManager::CharacterOwn* Citizen() const;
    engine::GameObject* Shown() const;
    void DrawWorn(const CharacterManager::CharacterOwn* citizen);
    std::vector<engine::WeakRef<LobbyScene_ItemListContent>> m_lRows;
};
