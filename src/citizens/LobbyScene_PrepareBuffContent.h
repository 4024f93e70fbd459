#pragma once
// One cell of the citizen sheet's explore box: a prepare buff with its owned count ("Count", "X n"),
// its markers "Select" (chosen for the run), "Lock" (not usable on this run) and "Ad" (none owned:
// a tap offers a video), and the label "Minus" that rises when the run uses one. The choice lives
// only in the "Select" marker until the start button reads it.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "model/BuffManager.h"

class LobbyScene_CitizenInfoPanel;

class LobbyScene_PrepareBuffContent : public engine::Cloneable<LobbyScene_PrepareBuffContent> {
public:
    // Registers the layout type "LobbyScene_PrepareBuffContent".
    static void RegisterLayout();

    // Binds the cell to the row and the sheet and draws it (no marker shown).
    void Init(const BuffManager::PrepareBuff& row, LobbyScene_CitizenInfoPanel* sheet);
    // "Count" and the "Ad" marker from the owned count; "Select" is left alone.
    void CountUpdate();
    // The tap: a locked cell ignores it; the explanation moves here; with some owned the choice
    // toggles, with none the video offer opens.
    void Select();

    // The row's id (0 before Init), and the markers.
    std::int32_t Id() const { return m_iId; }
    bool IsSelected() const;
    bool IsLocked() const;
    void SetLock(bool locked);

    engine::WeakRef<LobbyScene_CitizenInfoPanel> m_pCitizenInfoPanel;

protected:
    void Awake() override;

private:
    // The row is looked up by id each time: the table's vector may move.
    const BuffManager::PrepareBuff* Row() const;

    std::int32_t m_iId = 0;
};
