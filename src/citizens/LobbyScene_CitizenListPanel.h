#pragma once
// The lobby's one list of citizens (layout "ui/CitizenListPanel", made under the lobby's
// "CitizenListPanel"): eleven states pick the citizens, the row kind, the title and the extras;
// the rows are a recycled list ("Scroll/List") of LobbyScene_CitizenListContent. The sort (seven
// keys, two directions) is kept in the stored settings "CharacterInfoPanelSortType" and
// "CharacterInfoPanelSortUp", written by its two buttons and read by a first opening. The other
// citizen pickers use CitizenListSort with their own key and direction.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "citizens/LobbyScene_CitizenListContent.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/UiRecycledList.h"
#include "model/CharacterManager.h"

class LobbyScene_Controller;

class LobbyScene_CitizenListPanel : public engine::Cloneable<LobbyScene_CitizenListPanel> {
public:
    using Citizen = CharacterManager::CharacterOwn;
    using CitizenList = std::vector<std::shared_ptr<Citizen>>;
    using RowKind = LobbyScene_CitizenListContent::State;

    enum class PanelState {
        ExploreStart = 0,
        ExploreWait = 1,
        AllShow = 2,
        InComeWait = 3,
        Create = 4,
        Live = 5,
        Product = 6,
        Gate = 7,
        PvP = 8,
        InfinityTower = 9,
        Workshop = 10,
    };
    enum class SortType { Level = 1, Name = 2, Job = 3, State = 4, Happiness = 5, Ability = 6, Grade = 7 };
    enum class SortRank { Up = 0, Down = 1 };

    static constexpr std::string_view kTemplate = "ui/CitizenListPanel";
    static constexpr std::string_view kObjectName = "LobbyScene_CitizenListPanel";
    static constexpr std::string_view kSortTypeKey = "CharacterInfoPanelSortType";
    static constexpr std::string_view kSortUpKey = "CharacterInfoPanelSortUp";
    static constexpr int kDefaultSortType = 6;  // Ability
    // LobbyScene_RoomPanel::PanelState values the close returns to.
    static constexpr int kRoomLive = 0, kRoomCreate = 1, kRoomProduct = 3, kRoomGate = 4;

    // Registers the layout type "LobbyScene_CitizenListPanel".
    static void RegisterLayout();

    // ---- Rules ----
    // What a state shows: background type, title key, row kind, and the empty list's text (none
    // where it is left as it is).
    struct StateLook {
        int background = 1;
        std::string_view title;
        RowKind kind = RowKind::Normal;
        std::string_view empty;
    };
    static StateLook LookOf(PanelState state);
    // The citizens a state lists, in the order of their source list.
    static CitizenList Collect(PanelState state);
    // Orders the list by one key (a key outside 1 to 7 leaves it as it is); ties have no order.
    static void CitizenListSort(CitizenList& list, SortType type, SortRank rank);
    // The menu label key of a sort key, empty outside 1 to 7.
    static std::string_view SortTypeKey(SortType type);

    // ---- Panel ----
    void OpenPanel(PanelState state, bool isInit);
    PanelState GetPanelState() const { return m_ePanelState; }
    void SetPanelState(PanelState state) { m_ePanelState = state; }
    bool IsShown() const;
    void UpdateCitizenList(bool isReposition);
    void CloseOnlyPanel();
    void ClosePanel();
    void SetBackGround(int type);
    void UpdateSortType();
    void UpdateSortRank();
    void UpdateSortRankBtn();
    void SortTypeBtn();
    void SetSortType(SortType type);
    void AllRemoveBtn();
    // The first record whose citizen has that serial leaves the grid; false when none has it.
    bool RemoveCitizenRow(std::int32_t srl);
    // The first shown row of that serial redrawn.
    void UpdateCitizenCell(std::int32_t srl);
    bool HasRows() const;
    // The "Count" label: the waiting citizens against the constant MAX_OUTSIDE_CHARACTER_CNT.
    void SetWaitCount();

    engine::WeakRef<LobbyScene_Controller> m_pLobbyScene;
    PanelState m_ePanelState = PanelState::ExploreStart;
    SortType m_eSortType = static_cast<SortType>(0);
    SortRank m_eSortRank = SortRank::Up;
    RowKind m_eCitizenListContentType = RowKind::Normal;
    engine::WeakRef<engine::UiRecycledList> m_pReuseGrid;
    engine::WeakRef<engine::GameObject> m_pSortTypeList;
    CitizenList m_lTempCitizenList;

protected:
    void Awake() override;

private:
    void Bind();
    // The object that shows and hides the panel (the lobby's "CitizenListPanel", else this one's).
    engine::GameObject* Shown() const;
    void HidePanel();

    bool m_isBound = false;
};
