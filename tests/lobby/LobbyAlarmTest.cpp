// The lobby's alarm bar: where its buttons slide and what they count, the gold alarm's strict
// interval, the tutorial's frozen guide alarm, and the mission clock's completed missions.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/SubUtill.h"
#include "engine/core/FrameLoop.h"
#include "engine/ui/UiLabel.h"
#include "lobby/LobbySceneFixture.h"
#include "lobby/LobbyScene_Alarm.h"
#include "model/GuideManager.h"
#include "model/TutorialManager.h"

namespace {

using Kind = LobbyScene_AlarmContent::Kind;
using Own = CharacterManager::CharacterOwn;

// Each test runs in an entered lobby with the real alarm bar, calls the bar's checks directly or
// lets frames pass, then reads the list of buttons.
class LobbyAlarmTest : public LobbySceneFixture {
protected:
    void SetUp() override {
        LobbySceneFixture::SetUp();
        lobby = Enter();
        ASSERT_NE(lobby, nullptr);
        bar = lobby->Owner()->GetComponent<LobbyScene_Alarm>();
        ASSERT_NE(bar, nullptr);
        // What the login's state showed goes: each test starts from an empty bar.
        for (const auto& alarm : bar->m_lAlarmList)
            if (alarm.Get()) engine::GameObject::DestroyImmediate(alarm->Owner());
        // The list is cleared only after the loop, which walks it while destroying the buttons.
        // Left in place, the entries would point at destroyed objects and upset the counts and
        // positions.
        bar->m_lAlarmList.clear();
    }
    // Advances the frame loop in steps of 0.05 seconds without really waiting. The time is rounded
    // up to whole steps, so at least the asked time passes.
    static void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) engine::FrameLoop::Tick(0.05f);
    }
    // Positions come in list order, not sorted by x, so comparing them also checks which button
    // stands where.
    std::vector<float> Xs() const {
        std::vector<float> xs;
        for (const auto& alarm : bar->m_lAlarmList) xs.push_back(engine::Transform::Of(alarm->Owner())->LocalPosition().x);
        return xs;
    }
    std::vector<std::int32_t> Kinds() const {
        std::vector<std::int32_t> kinds;
        for (const auto& alarm : bar->m_lAlarmList) kinds.push_back(alarm->m_iId);
        return kinds;
    }
    // The count on the kind's button; "-" when it shows none, "none" without the button.
    std::string Label(std::int32_t kind) const {
        // GetAlarm passes over a button that is shrinking away, so "none" can be returned while
        // the old button is still in the list.
        const LobbyScene_AlarmContent* alarm = bar->GetAlarm(kind);
        if (!alarm) return "none";
        const engine::GameObject* label = alarm->Owner()->FindChild("Label");
        return label && label->ActiveSelf() ? label->GetComponent<engine::UiLabel>()->Text() : "-";
    }
    // Adds to the player's waiting list but updates no alarm; the test must call the matching
    // check afterwards.
    static std::shared_ptr<Own> Waiting(std::int32_t srl, std::int32_t grade) {
        auto own = std::make_shared<Own>();
        own->m_iId = srl;
        own->m_pData->m_iGrade = grade;
        PlayerManager::GetInst().m_lWaitCharacterList.push_back(own);
        return own;
    }

    LobbyScene_Controller* lobby = nullptr;
    LobbyScene_Alarm* bar = nullptr;
};

}  // namespace

TEST_F(LobbyAlarmTest, NewAlarmsSlideInBehindTheOthersAndRemovedOnesLeaveNoGap) {
    bar->UpdateAlarm(Kind::kExploreWait);
    bar->UpdateAlarm(Kind::kMission);
    bar->UpdateAlarm(Kind::kNextMap);
    Run(1.6f);
    // The first button rests at -300 and each further one 100 to the right. The comparison is
    // exact, so a slide has to end on its target and not just near it.
    EXPECT_EQ(Xs(), (std::vector<float>{-300, -200, -100}));
    bar->UpdateAlarm(Kind::kAutoExplore);
    // Read before any frame runs, so this is the position the button is created at.
    EXPECT_FLOAT_EQ(Xs().back(), LobbyScene_Alarm::kStartX) << "it starts off the row";
    Run(1.6f);
    EXPECT_EQ(Xs(), (std::vector<float>{-300, -200, -100, 0}));

    // A kind already shown only redraws.
    bar->UpdateAlarm(Kind::kMission);
    EXPECT_EQ(bar->m_lAlarmList.size(), 4u);

    bar->RemoveAlarm(Kind::kExploreWait);
    EXPECT_EQ(bar->GetAlarm(Kind::kExploreWait), nullptr) << "shrinking, no longer the kind's alarm";
    // Long enough for the shrinking to end, when the entry leaves the list. The others then slide
    // one place left, for which the next run gives time.
    Run(0.6f);
    EXPECT_EQ(Kinds(), (std::vector<std::int32_t>{Kind::kMission, Kind::kNextMap, Kind::kAutoExplore}));
    Run(1.6f);
    EXPECT_EQ(Xs(), (std::vector<float>{-300, -200, -100}));
    for (const auto& alarm : bar->m_lAlarmList) EXPECT_FLOAT_EQ(engine::Transform::Of(alarm->Owner())->LocalPosition().y, -360);

    // The kind comes back while its old button shrinks: a new one is made, the old one still goes.
    bar->RemoveAlarm(Kind::kMission);
    bar->UpdateAlarm(Kind::kMission);
    Run(0.6f);
    // The returning kind joins at the end instead of taking its old place, and it appears once
    // because the shrunken entry is gone.
    EXPECT_EQ(Kinds(), (std::vector<std::int32_t>{Kind::kNextMap, Kind::kAutoExplore, Kind::kMission}));
}

TEST_F(LobbyAlarmTest, ButtonsCountWhatWaitsAndTheGuideAlarmCountsDown) {
    PlayerManager& player = PlayerManager::GetInst();
    // The login may have left citizens waiting, which would be added to the counts below.
    player.m_lWaitCharacterList.clear();
    Waiting(901, CharacterManager::kGradeMutant);
    Waiting(902, CharacterManager::kGradeMutant);
    Waiting(903, CharacterManager::kGradeCitizen);
    bar->WaitMutationCheck();
    bar->WaitCitizenCheck();
    EXPECT_EQ(Label(Kind::kWaitMutation), "2");
    EXPECT_EQ(Label(Kind::kWaitCitizen), "1");
    // Takes off 903, the last one added and the only one of citizen grade, so that count falls to
    // zero and its button has to go.
    player.m_lWaitCharacterList.pop_back();
    bar->WaitCitizenCheck();
    EXPECT_EQ(Label(Kind::kWaitCitizen), "none");

    const auto steps = static_cast<std::int32_t>(GuideManager::GetInst().m_lGuideStep.size());
    // With at least two steps, steps - 1 below is still a step of 1 or more.
    ASSERT_GT(steps, 1);
    player.m_iGuideStep = steps - 1;
    bar->GuideStepClearCheck();
    // The count includes the current step: steps + 1 - m_iGuideStep. At steps - 1 that is 2, at
    // steps it is 1, and at steps + 1 nothing is left and the button goes.
    EXPECT_EQ(Label(Kind::kGuideStep), "2");
    player.m_iGuideStep = steps;
    bar->GuideStepClearCheck();
    EXPECT_EQ(Label(Kind::kGuideStep), "1");
    player.m_iGuideStep = steps + 1;
    bar->GuideStepClearCheck();
    EXPECT_EQ(Label(Kind::kGuideStep), "none");

    bar->UpdateAlarm(Kind::kNextMap);
    EXPECT_EQ(Label(Kind::kNextMap), "-") << "the map alarm shows no count";
}

TEST_F(LobbyAlarmTest, GoldIsReadyOnlyStrictlyAfterTheIntervalAndStaysWithoutAWorkRoom) {
    PlayerManager& player = PlayerManager::GetInst();
    RoomManager& rooms = RoomManager::GetInst();
    // The gold check needs an open work room. Without this precondition the missing alarm further
    // down would prove nothing about the interval.
    ASSERT_TRUE(rooms.isCreateRoomCheck());
    // The interval depends on how many times gold was already created, so it is asked for and not
    // written as a number.
    const std::int32_t interval = rooms.GetCreateGoldTime(player.m_iCreateGoldCount);
    const auto now = static_cast<std::int32_t>(SubUtill::GetServerTime());
    // Exactly the interval has passed, which is not yet enough; one second more brings the alarm.
    player.m_iLastCreateTime = now - interval;
    bar->CompleteCreateCheck();
    EXPECT_EQ(bar->GetAlarm(Kind::kCreate), nullptr);
    player.m_iLastCreateTime = now - interval - 1;
    bar->CompleteCreateCheck();
    ASSERT_NE(bar->GetAlarm(Kind::kCreate), nullptr);

    // Locks each floor that holds a gold room, which leaves no work room open. Floors without room
    // data are skipped.
    for (const auto& floor : rooms.m_lRoomFloorData) {
        const RoomManager::RoomsData* room = rooms.GetRoomData(floor->m_iShelterRoomId);
        if (room && room->m_iType == RoomManager::kTypeGold) floor->m_isLock = true;
    }
    // No time has passed since the last creation, so the gold is not ready, and still the check
    // must not touch the button.
    player.m_iLastCreateTime = now;
    bar->CompleteCreateCheck();
    EXPECT_NE(bar->GetAlarm(Kind::kCreate), nullptr) << "no work room: the alarm is left as it is";
}

TEST_F(LobbyAlarmTest, TheTutorialFreezesTheGuideAlarmAndTheSecondlyProductionCheck) {
    PlayerManager& player = PlayerManager::GetInst();
    player.m_iGuideStep = 1;
    bar->GuideStepClearCheck();
    // The guide alarm has to be up before the tutorial starts, since the test is about a shown
    // button staying.
    ASSERT_NE(bar->GetAlarm(Kind::kGuideStep), nullptr);
    // Puts the last creation far in the past, so only the tutorial can be what holds the gold
    // alarm back.
    player.m_iLastCreateTime = static_cast<std::int32_t>(SubUtill::GetServerTime()) - 1000000;

    TutorialManager::Instance()->SetEnable(true);
    // A step past the end of the guide takes the button away outside the tutorial. Here the same
    // call must leave it alone.
    player.m_iGuideStep = 1000;
    bar->GuideStepClearCheck();
    // More than one second, so the check that runs each second has had its turn.
    Run(1.2f);
    EXPECT_NE(bar->GetAlarm(Kind::kGuideStep), nullptr);
    EXPECT_EQ(bar->GetAlarm(Kind::kCreate), nullptr) << "not tested each second in the tutorial";

    // Nothing but the tutorial flag changes here, and the gold alarm then comes by itself, without
    // a direct call to its check.
    TutorialManager::Instance()->SetEnable(false);
    Run(1.2f);
    EXPECT_NE(bar->GetAlarm(Kind::kCreate), nullptr);
}

TEST_F(LobbyAlarmTest, AMissionCompletedOnTheClockShowsItsAlarmOnce) {
    auto& missions = PlayerManager::GetInst().m_pMissionList;
    ASSERT_FALSE(missions.empty());
    for (const auto& mission : missions) {
        mission->m_iProgress = 0;
        // A required amount of at least 1 keeps a mission with no progress from counting as
        // completed.
        mission->m_iMissionRef = std::max(mission->m_iMissionRef, 1);
    }
    // Shows that the reset list gives no mission alarm, so the one seen later can only come from
    // the mission completed below.
    bar->CompleteMissionCheck();
    ASSERT_EQ(bar->GetAlarm(Kind::kMission), nullptr);
    const auto& done = missions.front();
    done->m_iProgress = done->m_iMissionRef;
    done->m_bCheckedComp = false;
    MissionManager::GetInst().m_pMissionCompleteList.push_back(done);  // reached, not yet shown
    // No check is called by hand: the passing frames must pick up the entry in the completed list.
    Run(0.1f);
    // The flag marks the mission as shown, which is what keeps it from being announced again.
    EXPECT_TRUE(done->m_bCheckedComp);
    EXPECT_NE(bar->GetAlarm(Kind::kMission), nullptr);
}
