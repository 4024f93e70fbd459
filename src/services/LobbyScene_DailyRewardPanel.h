#pragma once
// The login calendar (the layout "ui/DailyRewardPanel" under the lobby's "DailyRewardPanel"): one
// row per "daily_rewards" row under "Grid" (copies of "Templates/DailyRewardContent" made as the
// table needs), the days taken ticked and the day the server just granted stamped in. It sends
// nothing; closing it returns to the settings panel when opened from there.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

class LobbyScene_Controller;

class LobbyScene_DailyRewardPanel : public engine::Cloneable<LobbyScene_DailyRewardPanel> {
public:
    static constexpr std::string_view kTemplate = "ui/DailyRewardPanel";

    static void RegisterLayout();

    void OpenPanel(bool isSettingOpen);
    void ClosePanel();

    engine::WeakRef<engine::GameObject> m_pDailyRewardGrid;
    engine::WeakRef<LobbyScene_Controller> m_pLobbyScene;
    bool m_isSettingOpen = false;

protected:
    void Awake() override;
};
