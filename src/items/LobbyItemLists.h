#pragma once
// The lobby's item lists (a scene part of ItemsModule): the inventory, the equipment slot panel, the
// workshop, the where-to-find popup and the found recipes, each from its layout under the lobby's
// holder of its name, and the hub's side of them (LobbyHubPanel), with the rows of the lobby's
// decompose result list and recipe list (args.id the recipe, args.flag isProduct).
//
// Hub arguments: the inventory args.flag isFirst, args.type its Type, args.state its PanelState;
// the slot panel args.state its PanelState; the workshop args.flag isFirst, args.state 1 its guide,
// args.id the serial of the selected citizen's worn item handed over as the target; the popup args.type the requirement (kExplainRoom a
// floor by id, kExplainRecipe a recipe by id, kExplainEvent a collection event by serial, of
// LobbyHubPanel) and args.id; a decompose row args.id the serial of the decompose list's stack.
#include "engine/core/Component.h"
#include "lobby/LobbyHubPanel.h"

class LobbyScene_EquipItemPanel;
class LobbyScene_InventoryPanel;
class LobbyScene_ItemExplainPanel;
class LobbyScene_ItemRecipeGetPanel;
class LobbyScene_WorkshopPanel;

class LobbyItemLists : public engine::Cloneable<LobbyItemLists>, public LobbyHubPanel {
public:
    static void Build();
    // The lobby's panels, or null.
    static LobbyScene_InventoryPanel* Inventory();
    static LobbyScene_EquipItemPanel* EquipItem();
    static LobbyScene_ItemExplainPanel* ItemExplain();
    static LobbyScene_WorkshopPanel* Workshop();
    static LobbyScene_ItemRecipeGetPanel* ItemRecipeGet();

    bool OwnsPanel(Id panel) const override;
    void OpenPanel(Id panel, const Args& args) override;
    void ClosePanel(Id panel) override;
    int PanelState(Id panel) const override;
    // The inventory redrawn where it stands (UpdatePanel, args.flag isTopUp); the workshop's answer
    // steps (args.state, workshopsteps).
    void Refresh(Id panel, const Args& args) override;
    // The workshop skips its smith first.
    void BackKey(Id panel) override;
    void AddRow(Id panel, engine::GameObject* table, const Args& args) override;

private:
    static void OpenWorkshop(const Args& args);
    static void RefreshWorkshop(const Args& args);
};
