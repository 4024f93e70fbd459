#pragma once
// The monster-defence panel (layout kTemplate under the lobby's "MonsterDefencePanel"): a window of
// the stage ladder around the player's stage (the one before, the current one and four after; an
// End row after the table's last stage), the stage, today's free starts and the start button,
// which needs a citizen in the gate's work slots and plays a video once today's starts are spent.
//
// Named children: "BackGround/CurrentFloor", "BackGround/Label_Desc", "BackGround/StartButton"
// with "Label_Count" and "AD_Icon", "BackGround/CloseBtn", "Scroll View/Table".
#include <cstdint>
#include <string_view>
#include <vector>

#include "battle/MonsterDefenceContent.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/WeakRef.h"
#include "model/MonsterDefenceManager.h"

class LobbyScene_Controller;

class MonsterDefencePanel : public engine::Cloneable<MonsterDefencePanel> {
public:
    static constexpr std::string_view kTemplate = "ui/MonsterDefencePanel";
    static constexpr int MAX_FLOOR = 6;
    static constexpr std::int32_t kGateFloorId = 1;
    static void RegisterLayout();

    // The panel and the lobby's black back shown, then drawn.
    void Show();
    void Hide();
    void Refersh();
    // One frame later: the table lays out its rows.
    engine::Task RefreshNextFrame();
    void OnClick_StartDefence();
    void OnClick_Close() { Hide(); }
    bool IsShown() const;
    // The rows, in order (a row's state and level are what it shows).
    const std::vector<engine::WeakRef<MonsterDefenceContent>>& Rows() const { return li_Content; }
    // Made once: the widgets, the rows and the stage table.
    void Init();

    engine::WeakRef<LobbyScene_Controller> lobbyScene;
    engine::WeakRef<engine::GameObject> tb_Content, lb_CurrentLevel, lb_Desc, lb_DefCount, adIcon;
    std::vector<engine::WeakRef<MonsterDefenceContent>> li_Content;
    std::int32_t currentLevel = 1;
    std::int32_t lastFloor = 0;
    std::vector<MonsterDefenceManager::MonsterDefenceStageData> showFloorList;
    std::int32_t TODAY_MAX = 3;

protected:
    void Awake() override { Init(); }

private:
    engine::GameObject* Holder() const;
    bool m_isInit = false;
};
