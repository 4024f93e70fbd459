#pragma once
// The detail panel of an unlocked floor, on the lobby's "RoomPanel" (the driver adds it when it
// wakes): the room's name and level, the stats of the current and the next level, the upgrade
// button with its price, the work slots as a scrolling list (the cure room's as the mutant list),
// and by state the total gold output with its bonus multiplier and fitness stars, the recipe list
// button or the gate's total HP with its repair button. Everything is read afresh from the driver's
// selected floor and the tables at each opening.
//
// Named children: "Name", "AbilityType/Label", "State" ("Sprite", "Now", "Next"), "NowLevelGrid",
// "NextLevelGrid", "RoomInfoContent" (the hidden stat row), "UpgradeBtn" ("Upgrade" with "Gold",
// and "Max"), "GateHp" (with "RepairBtn"), "TotalGold/Label", "RecipeListBtn/New",
// "FitnessStateGrid", "CitizenList" and "MutationList" (scroll views holding "List", a recycled
// list), "CitizenScrollBar", "MutationScrollBar", "GuideBtn", "CloseBtn" and the breakdown popup
// "ProductGoldInfoBack" ("TotalGold/Label", "Grid/HappyGold/Label", "Grid/AbilityGold/Label",
// "Grid/LevelGold/Label", "CloseBtn").
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/UiRecycledList.h"
#include "model/CharacterManager.h"
#include "model/RoomManager.h"

class LobbyScene_Controller;

class LobbyScene_RoomPanel : public engine::Cloneable<LobbyScene_RoomPanel> {
public:
    enum class PanelState { Live = 0, Create = 1, Cure = 2, Product = 3, Gate = 4 };

    static constexpr float kInfoRowScale = 0.7f;

    // The state of a room type (Live for 1 ... Product for 5), or -1 for a room without a panel.
    static int StateOfRoomType(std::int32_t type);
    // The gold of a collection: the amount, or "amount x multiplier" during a bonus event.
    static std::string GoldText(std::int64_t amount, const float* multiplier);

    // Finds the driver, stores the state, shows the panel and fills it.
    void OpenPanel(PanelState state);
    PanelState GetPanelState() const { return m_ePanelState; }
    // Hides the dimmer and the panel.
    void ClosePanel();
    // The upgrade button: at the top level nothing; with the price in gold "shelterFloor/upgrade";
    // short of it the confirmation "LACK_GOLD_GO_MARKET" (the shop's gold tab).
    void UpgradeFloor();
    // The gate's repair: "LACK_GOLD" short of the price, else the confirmation "GATE_REPAIR".
    void RepairGate();
    void ItemRecipeListBtn();
    void GuideBtn();
    // One worker's share of a production: the gold of its ability row for the room's related
    // ability (1 Con, 2 Dex, 3 Str, 4 Luck, equipment included; 0 for another), of its happiness
    // rate and of its level row.
    struct ProductGold {
        std::int32_t ability = 0, happiness = 0, level = 0;
        std::int32_t Total() const { return ability + happiness + level; }
    };
    static ProductGold ProductGoldOf(const RoomManager::RoomFloorData& floor, const CharacterManager::CharacterOwn& worker);
    // The breakdown of one worker's gold: ability, happiness and level bonuses.
    void OpenProductGoldInfo(const CharacterManager::CharacterOwn& characterOwn);
    void CloseProductGoldInfo();
    bool IsProductGoldInfoOpen() const;
    // The cure-slot list: the first shown cell of that serial gets "CureEffect" at its
    // "CitizenImg" (false when none shows it), and redraws.
    bool ShowCureEffect(std::int32_t srl);
    void UpdateCureCell(std::int32_t srl);

    PanelState m_ePanelState = PanelState::Live;
    engine::WeakRef<LobbyScene_Controller> m_pLobbyScene;
    engine::WeakRef<engine::GameObject> m_pNowLevelGrid, m_pNextLevelGrid;
    engine::WeakRef<engine::UiRecycledList> m_pCitizenReuseGrid, m_pMutationReuseGrid;
    engine::WeakRef<engine::GameObject> m_pCitizenScrollBar, m_pMutationScrollBar;
    engine::WeakRef<engine::GameObject> m_pRoomInfoContent;
    engine::WeakRef<engine::GameObject> m_pProductGoldInfoBack;

protected:
    void Awake() override;

private:
    // The selected floor's record, or null.
    const RoomManager::RoomFloorData* Floor() const;
    std::shared_ptr<RoomManager::RoomFloorData> FloorRef() const;
    void RoomBaseInfoSet();
    void RoomDetailInfoSet(engine::GameObject* grid, const RoomManager::RoomLevelData& level);
    void SlotInfoSet();
    void RoomSet();
    void AddSlotRows(engine::UiRecycledList* list, int listType);
    engine::GameObject* Part(std::string_view path) const { return Owner()->FindChild(path); }
    void BindButtons();
};
