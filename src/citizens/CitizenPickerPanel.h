#pragma once
// What the expedition and challenge citizen pickers share: the sort key and direction with their
// controls, the icons of the jobs that may go, and the rows of the citizens listed. A picker's
// layout holds "SortListBtn/Label", "SortRankBtn" (with "Label"), the hidden menu
// "SortTypeListPanel" of buttons "Items/Sort1" to "Items/Sort6", "JobGrid" with the hidden icon template
// "Templates/Job", the recycled grid "List/Grid", "Empty" and "CloseBtn". The component sits on
// the layout's root under the lobby's panel object, which is what shows and hides.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/UiRecycledList.h"
#include "model/CharacterManager.h"

class LobbyScene_Controller;

class CitizenPickerPanel : public engine::Component {
public:
    using Citizen = CharacterManager::CharacterOwn;
    using CitizenList = std::vector<std::shared_ptr<Citizen>>;

    // SortType and SortRank of the pickers (keys 1 to 6 of the citizen sort, no Grade).
    static constexpr int kLevel = 1, kLastKey = 6;
    static constexpr int kUp = 0, kDown = 1;

    int GetSortType() const { return m_eSortType; }
    int GetSortRank() const { return m_eSortRank; }
    // The citizens listed, in display order.
    const CitizenList& Citizens() const { return m_lTempCitizenList; }
    int RowKind() const { return m_eCitizenListContentType; }
    bool IsShown() const;

    // "SortListBtn/Label": the key's text ("" for another key).
    void UpdateSortType();
    // "SortRankBtn": its sprite and label by the direction.
    void UpdateSortRank();
    // The list collected again and sorted; with isReposition the grid is refilled with one row per
    // citizen, else its rows are redrawn from the records they hold.
    void UpdateCitizenList(bool isReposition);
    void CitizenListSort();
    // The direction flipped, the button redrawn, the list refilled.
    void UpdateSortRankBtn();
    // The sort menu shown or hidden.
    void SortTypeBtn();
    void SetSortType(int type);
    // Hides the picker and the dark background; opens nothing.
    void CloseOnlyPanel();
    virtual void ClosePanel() = 0;

protected:
    CitizenPickerPanel() = default;
    CitizenPickerPanel(const CitizenPickerPanel& other) : engine::Component(other) {}

    // Shows the picker: the driver kept, the menu hidden; isInit resets the sort to Level, Up;
    // the controls drawn and the list built (refilled when isInit).
    void ShowSorted(bool isInit);
    // The citizens that may be listed, in the player's list order.
    virtual CitizenList Collect() const = 0;
    // The job ids whose icons show; null for none.
    virtual const std::vector<std::int32_t>* JobIds() const = 0;
    virtual int ContentType() const = 0;
    engine::GameObject* Shown() const;
    LobbyScene_Controller* Lobby();
    void Bind();

    int m_eSortType = kLevel;
    int m_eSortRank = kUp;
    engine::WeakRef<LobbyScene_Controller> m_pLobbyScene;
    engine::WeakRef<engine::UiRecycledList> m_pReuseGrid;
    engine::WeakRef<engine::GameObject> m_pSortTypeList, m_pJobGrid, m_pJobContent;
    CitizenList m_lTempCitizenList;
    int m_eCitizenListContentType = 0;

private:
    bool m_isBound = false;
    bool m_isRowTemplateSet = false;
};
