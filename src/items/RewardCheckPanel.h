#pragma once
// The rows of one reward package (layout kTemplate under the lobby's "RewardCheckPanel"): a
// preview of what a tower floor or a monster-defence stage pays (confirm button), or the rewards
// of a run that cleared its map, whose button leads on to the reward reveal. It has no black back
// of its own.
//
// Named children: "Title", "Scroll View" (scroll view) with "Table", "ButtonConfirm",
// "ButtonRewardGet"; the rows are "Obj/Etc/ItemContent" (PlayScene_ItemContent).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/UiLabel.h"
#include "model/MonsterDefenceManager.h"

class LobbyScene_Controller;

class RewardCheckPanel : public engine::Cloneable<RewardCheckPanel> {
public:
    static constexpr std::string_view kTemplate = "ui/RewardCheckPanel";
    static void RegisterLayout();

    // The title of the clear list for the selected map (none: the title stays as it is).
    static std::optional<std::string> ClearTitleOf(std::optional<std::int32_t> selectedMapId);

    // A tower floor's boss-clear package: "INFINITY_REWARD" with the floor.
    void ShowInfinityReward(std::int32_t mapId);
    void ShowMonsterDefenceReward(const MonsterDefenceManager::MonsterDefenceStageData& stage);
    // The last run's clear rewards (RewardManager's rewardPackageId); leaving it opens the reveal.
    void ShowClearReward();
    // Hidden; after the clear list, the reveal of the run's rewards in state BossReward.
    void Hide();
    void OnClick_Confirm() { Hide(); }
    void OnClick_RewardGet() { Hide(); }
    // Looks up the widgets and the row template.
    void Init();
    bool IsShown() const;
    std::size_t RowCount() const;

    engine::WeakRef<LobbyScene_Controller> lobbyScene;
    engine::WeakRef<engine::UiLabel> lb_Title;
    engine::WeakRef<engine::GameObject> table, btn_Confirm, btn_RewardGet;
    bool isGetReward = true;

protected:
    void Awake() override { Init(); }

private:
    // Every show: the buttons, the rows of the package, the title when given.
    void Show(bool getReward, std::int64_t packageId, const std::optional<std::string>& title);
    engine::GameObject* Shown() const;
};
