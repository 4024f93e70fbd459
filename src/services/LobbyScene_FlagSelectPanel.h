#pragma once
// The lobby's nation flag panel, from the layout kTemplate under the lobby's "NationSelectPanel":
// the player's flag "NowNation" and the grid "Scroll/Grid" of all kFlagCount flags, rebuilt at
// each opening from the template "Templates/FlagContent" (one LobbyScene_FlagContent each), the
// player's marked. "CloseBtn" returns to the settings panel.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/UiGrid.h"

class LobbyScene_FlagContent;

class LobbyScene_FlagSelectPanel : public engine::Cloneable<LobbyScene_FlagSelectPanel> {
public:
    static constexpr std::string_view kTemplate = "ui/FlagSelectPanel";
    // Nation codes 0 to 242.
    static constexpr std::int32_t kFlagCount = 243;

    static void RegisterLayout();

    // Shows the panel with every flag, in code order, the scroll at its start, the choice marked.
    void OpenPanel();
    // "NowNation" shows the player's flag, and only its entry is marked (none for -1).
    void NowFlagSet();
    // Hides the lobby's black back and the panel, and opens the settings panel.
    void ClosePanel();

    // The entries of the grid, in child order.
    std::vector<LobbyScene_FlagContent*> Entries() const;

    engine::WeakRef<engine::UiGrid> m_pFlagGrid;
    engine::WeakRef<engine::GameObject> m_pFlagContent;

protected:
    void Awake() override;
};
