#pragma once
// One stage row of the monster-defence panel (template "Obj/MonsterDefence/MonsterDefenceContent"):
// "CurrentPosition" (the row's label), "RewardButton" (the stage's clear rewards in the reward
// list panel) and "Lock". An End row marks the end of the stage table.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "model/MonsterDefenceManager.h"

class LobbyScene_Controller;

class MonsterDefenceContent : public engine::Cloneable<MonsterDefenceContent> {
public:
    static constexpr std::string_view kTemplate = "Obj/MonsterDefence/MonsterDefenceContent";
    static void RegisterLayout();

    enum class State { Clear = 0, Current = 1, Lock = 2, End = 3, None = 4 };

    // The row drawn for the state and stage (null: the row keeps its last level).
    void Refresh(State state, const MonsterDefenceManager::MonsterDefenceStageData* stage);
    void OnClick_Reward();
    void Init();

    engine::WeakRef<LobbyScene_Controller> lobbyScene;
    engine::WeakRef<engine::GameObject> lb_currentPos, rewardButton, go_Lock;
    State state = State::None;
    std::int32_t level = 0;
    std::optional<MonsterDefenceManager::MonsterDefenceStageData> data;

protected:
    void Awake() override { Init(); }
};
