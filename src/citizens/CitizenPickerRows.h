#pragma once
// The citizen rows of the pickers (the expedition and challenge pickers), which are the citizen
// list's rows (LobbyScene_CitizenListContent), met through two interfaces on "SceneController":
// - CitizenPickerRows, implemented by the rows' side: the row template and one row record;
// - CitizenPickers, implemented by the pickers' side: what a tap on a picker's row does.
// LobbyCitizenList (the citizen list's part) implements CitizenPickerRows; without it a picker lists its
// citizens without rows.
#include <memory>

#include "engine/ui/UiCell.h"
#include "engine/ui/UiRecycledList.h"
#include "model/CharacterManager.h"

class CitizenPickerRows {
public:
    // Row kinds of the pickers (LobbyScene_CitizenListContent::State).
    static constexpr int kAutoExploreAlram = 10, kAutoExploreMapSelect = 11, kChallengeExplore = 12;

    virtual ~CitizenPickerRows() = default;
    // The grid's cells made from the citizen row template.
    virtual void SetRowTemplate(engine::UiRecycledList& grid) = 0;
    // The record of one row (LobbyScene_CitizenListContent::CitizenListItemCellData): its index,
    // the citizen, no work slot, the row kind.
    virtual std::shared_ptr<engine::UiCellData> MakeRow(int index, std::shared_ptr<CharacterManager::CharacterOwn> citizen,
                                                       int kind) = 0;
};

class CitizenPickers {
public:
    virtual ~CitizenPickers() = default;
    // A tap on a row of a picker's kind (kAutoExploreAlram, kAutoExploreMapSelect,
    // kChallengeExplore): the citizen becomes the lobby's selection, then the picker's rule runs.
    virtual void PickCitizen(int kind, const std::shared_ptr<CharacterManager::CharacterOwn>& citizen) = 0;
};
