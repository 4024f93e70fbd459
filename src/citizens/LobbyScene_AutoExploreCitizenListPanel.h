#pragma once
// The expedition citizen picker: the citizens whose job fits the selected theme's expedition
// ("ui/AutoExploreCitizenListPanel" under the lobby's "AutoExploreCitizenListPanel"). It remembers
// who opened it (the expedition list or the map selection); the citizen sheet sends that as the
// start's "type" and reopens the picker, unchanged, when it closes.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "citizens/CitizenPickerPanel.h"

class LobbyScene_AutoExploreCitizenListPanel : public engine::Cloneable<LobbyScene_AutoExploreCitizenListPanel, CitizenPickerPanel> {
public:
    enum class PanelState { AutoExploreAlram = 0, AutoExploreMapSelect = 1 };
    // "autoExplore/start"'s "type" by who opened the picker.
    static constexpr std::int32_t kStartFromMapSelect = 1, kStartFromList = 2;

    static constexpr std::string_view kTemplate = "ui/AutoExploreCitizenListPanel";
    static void RegisterLayout();

    // Listed: citizens (grade 2) with no explore-wait mark whose job is one of the theme's; a
    // citizen already on an expedition is listed (a tap on it does nothing).
    static CitizenList Eligible(const CharacterManager::CharacterList& citizens, const std::vector<std::int32_t>& jobs);
    // What a tap on a row does: nothing for a citizen on an expedition, the HP message below the
    // maximum, else the sheet.
    enum class Pick { Nothing, LowHp, Sheet };
    static Pick PickRule(bool onExpedition, std::int32_t hp, std::int32_t maxHp);
    static std::int32_t StartType(PanelState state) {
        return state == PanelState::AutoExploreMapSelect ? kStartFromMapSelect : kStartFromList;
    }

    void OpenPanel(PanelState state, bool isInit);
    PanelState GetPanelState() const { return m_ePanelState; }
    void SetPanelState(PanelState state) { m_ePanelState = state; }
    // The row tap: the citizen selected, then PickRule.
    void PickCitizen(const std::shared_ptr<Citizen>& citizen);
    // Hides the picker and returns to the expedition list or the map selection.
    void ClosePanel() override;

protected:
    CitizenList Collect() const override;
    const std::vector<std::int32_t>* JobIds() const override;
    int ContentType() const override;

private:
    PanelState m_ePanelState = PanelState::AutoExploreAlram;
};
