#pragma once
// The lobby's alarm bar, on "SceneController" (made by the lobby's builder): one button per kind of
// thing that waits for the player (LobbyScene_AlarmContent::Kind), each shown while its check last
// found its condition true. A new button slides in from (430, -360) of "AlarmGrid" to x =
// (number of alarms - 1) x 100 - 300 in 1 s with the sound "dh_alarm"; a removed one shrinks away
// in 0.5 s and the others close the gap (x = index x 100 - 300, 1 s). Its frame also runs the
// mission report clock and the checks of the one-second clock (production, level-up, cure).
//
// It is the lobby's LobbyAlarmSteps: the driver's start-up and tick reach the popup queue, the
// random event, the HP check, the special offer and the wishes through it (the driver's own steps);
// and the answers' "global" block redraws the guide alarm through it (WebServer::GuideAlarmHost).
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"
#include "lobby/LobbyAlarmSteps.h"
#include "lobby/LobbyScene_AlarmContent.h"
#include "shell/WebServer.h"

class LobbyScene_Controller;

class LobbyScene_Alarm : public engine::Cloneable<LobbyScene_Alarm>, public LobbyAlarmSteps, public WebServer::GuideAlarmHost {
public:
    static constexpr std::string_view kGridPath = "AlarmGrid";        // under the basic panel
    static constexpr std::string_view kContentPath = "AlarmContent";  // the button template
    static constexpr float kStartX = 430;
    static constexpr float kRowY = -360;
    static constexpr float kFirstX = -300;
    static constexpr float kStep = 100;
    static constexpr float kMoveTime = 1;
    static constexpr float kShrinkTime = 0.5f;

    // The local x of the alarm at that index of the bar.
    static float SlotX(std::size_t index) { return static_cast<float>(index) * kStep + kFirstX; }

    // Runs the checks in the order 5, 6, 4, 2, 1, 3, 7, 8, 9, 10.
    void Init();

    // ---- The checks ----
    void CompleteCureCheck() override;
    void CompleteCreateCheck() override;
    void CompleteMissionCheck();
    void ExploreWaitCharacterCheck();
    void WaitMutationCheck() override;
    void WaitCitizenCheck() override;
    void AutoExploreCheck();
    void GuideStepClearCheck() override;
    void NextMapUnlockCheck() override;
    void LevelUpCharacterCheck() override;

    // The mutants whose cure is done or due, in list order.
    static std::vector<std::int32_t> CuredMutants();
    // The count the kind's button shows, or -1 for a kind without one.
    static std::int32_t LabelCount(std::int32_t kind);

    // Shows the alarm of the kind or redraws it. RemoveAlarm shrinks it away when shown.
    void UpdateAlarm(std::int32_t id);
    void RemoveAlarm(std::int32_t id);
    // The shown alarm of that kind (not one shrinking away), or null.
    LobbyScene_AlarmContent* GetAlarm(std::int32_t id) const;
    // The slide-in of a new button, its shrink, and the closing of the gaps.
    void SetAlarm(engine::Transform& button);
    void DeleteAlarm(LobbyScene_AlarmContent& button);
    void RemainAlarmMove();

    // Each second: outside the tutorial the production and level-up checks; always the cure check.
    void SecondUpdate();

    LobbyScene_Controller* Driver() const;

    // ---- LobbyAlarmSteps ----
    bool HasAlarm(std::int32_t alarm) override { return GetAlarm(alarm) != nullptr; }
    void GuideFocusOnAlarm(std::int32_t alarm) override;
    void GuideFocusOffAlarm(std::int32_t alarm) override;
    void InitAlarms() override { Init(); }
    void LobbySceneStepCheck() override;
    void RandomEventCheck() override;
    void CitizenHpCheck() override;
    void CheckSpecialProduct() override;
    void SpecialProductCheck() override;
    void DesireTimeCheck() override;

    engine::WeakRef<engine::GameObject> m_pAlarmContent;
    engine::WeakRef<engine::GameObject> m_pAlarmGrid;
    std::vector<engine::WeakRef<LobbyScene_AlarmContent>> m_lAlarmList;
    float m_fSecondTimer = 0;

protected:
    void Update() override;

private:
    // The grid and template from the basic panel, once.
    void Bind();
    // Shown with the count, or removed, by the condition.
    void Show(std::int32_t id, bool shown) {
        if (shown)
            UpdateAlarm(id);
        else
            RemoveAlarm(id);
    }
};
