#pragma once
// The challenge picker: the citizens who may go on the selected map's challenge run, with the
// jobs and the three items the run requires ("ui/ChallengeCitizenListPanel" under the lobby's
// "ChallengeCitizenListPanel"). Every opening sorts by Level, Up. The item slots are "NeedItems/
// Mask", "NeedItems/Suit" and "NeedItems/Bot" (a frame sprite with the image child "Img"); the
// button "SpotBtn" opens the item conditions.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "citizens/CitizenPickerPanel.h"
#include "model/MapManager.h"

class LobbyScene_ChallengeCitizenListPanel : public engine::Cloneable<LobbyScene_ChallengeCitizenListPanel, CitizenPickerPanel> {
public:
    static constexpr std::string_view kTemplate = "ui/ChallengeCitizenListPanel";
    static void RegisterLayout();

    // Listed: citizens (grade 2) not waiting after a run, not working in the workshop, not on an
    // expedition, of one of the map's challenge jobs and of at least the map's level.
    static CitizenList Eligible(const CharacterManager::CharacterList& citizens, const MapManager::MapData& map);
    // The map's required items in the order mask, suit, bot (item serials).
    static std::array<std::int64_t, 3> NeedItems(const MapManager::MapData& map) {
        return {map.m_iChallengeMask, map.m_iChallengeSuit, map.m_iChallengeBot};
    }
    // A required item's frame by its grade and its image by its type ("" keeps the image).
    static std::string_view FrameOf(std::int32_t grade);
    static std::string ImageOf(std::int32_t type, const std::string& resName);

    void OpenPanel(bool isInit);
    // The three item slots drawn from the selected map.
    void ItemSet();
    // The row tap: the citizen selected, the picker hidden, the sheet opened for the challenge.
    void PickCitizen(const std::shared_ptr<Citizen>& citizen);
    // The item conditions over the picker.
    void OnClick_Spot();
    // Hides the picker and opens the map selection.
    void ClosePanel() override;

protected:
    CitizenList Collect() const override;
    const std::vector<std::int32_t>* JobIds() const override;
    int ContentType() const override;
};
