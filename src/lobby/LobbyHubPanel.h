#pragma once
// The lobby panels that higher folders build (citizens, items, explore, battle, services): each
// folder's part on "SceneController" implements this for the panels it owns, and the driver's
// panel hub (LobbyScene_Controller's Open and Close operations) opens and closes them through it.
// The hub shows the panel's object first (the slide-in); a panel that no part owns yet stays a
// shown placeholder, and its close hides it and the dimmer.
#include <cstdint>

namespace engine {
class GameObject;
}

class LobbyHubPanel {
public:
    // The driver's panel objects of the hub.
    enum class Id {
        Mission,
        DailyReward,
        MapSelect,
        CitizenList,
        MutationList,
        CitizenInfo,
        UnLockRoom,
        ItemList,
        ExploreReturn,
        EquipItemList,
        StorageList,
        BoxRewardInfo,
        Collection,
        Setting,
        ProductItemResult,
        ItemRecipeGet,
        GuideList,
        Guide,
        Language,
        OccupationSelect,
        OccupationInfo,
        OccupationCitizenList,
        TotalRank,
        MappingRegist,
        MappingLogin,
        BanishPoint,
        AutoExplore,
        AutoExploreList,
        AutoExploreCitizenList,
        NationSelect,
        ChallengeCitizenList,
        Workshop,
        Market,
        RewardResult,
        ItemExplain,
        ChallengeItemCondition,
        CustomizeCharacter,
        CharacterExplain,
        CollectionEvent,
        CollectionReward,
        InfinityShelter,
        RewardCheck,
        InfinityPvP,
        InfinityClearUser,
        MonsterDefence,
        BattleResult,
        // The PvP control's panels (PvPControlPanels): the PvP panel and the finished season's rewards.
        PvP,
        PvPReward,
        // The lobby's own lists whose rows are the item panels' (AddRow).
        ItemRecipeList,
        DecomposeItemList,
    };
    // What an opener passes on, by its own arguments: the panel state (or a tab), a flag (isInit,
    // isFirst, isTopUp, isMission, isSettingOpen), a type (the inventory's or a box's, or the
    // where-to-find popup's requirement, kExplain...) and an id (an item, a theme, a guide, a
    // leaderboard, a floor, a recipe, a collection event).
    // The where-to-find popup's requirements: a floor's item conditions, a recipe's materials, a
    // collection event's items.
    static constexpr int kExplainRoom = 0, kExplainRecipe = 1, kExplainEvent = 2;
    struct Args {
        int state = 0;
        bool flag = false;
        int type = 0;
        std::int64_t id = 0;
    };

    virtual ~LobbyHubPanel() = default;
    virtual bool OwnsPanel(Id panel) const = 0;
    // The panel's own OpenPanel: shows and fills it for the arguments.
    virtual void OpenPanel(Id panel, const Args& args) = 0;
    // The panel's own ClosePanel: hides it (and the dimmer) and may reopen the panel it came from.
    virtual void ClosePanel(Id panel) = 0;
    // The back key on the open panel: closes the first open of its inner boxes, else the panel
    // (some panels take the key without acting: a result that must be read).
    virtual void BackKey(Id panel) { ClosePanel(panel); }
    // The state the panel was last opened in; -1 when it has none.
    virtual int PanelState(Id) const { return -1; }
    // A value handed to the panel, or a redraw of what it shows, without opening it (the banish
    // points, in the id, at start-up).
    virtual void Refresh(Id, const Args&) {}
    // One row of a list the driver fills (a recipe for the recipe list, with the flag isProduct;
    // the args' id the recipe id or the item serial) added under table.
    virtual void AddRow(Id, engine::GameObject* /*table*/, const Args&) {}
};
