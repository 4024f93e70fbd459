// The lobby's frame: the one-second accumulator, the work-slot progress, the production button,
// the expedition return check, and the back key's chain taking exactly one step per press.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SubUtill.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/io/Settings.h"
#include "engine/ui/UiLabel.h"
#include "lobby/LobbySceneFixture.h"
#include "lobby/LobbyScene_RoomPanel.h"
#include "lobby/RewardResultOpener.h"
#include "model/BonusEventManager.h"
#include "model/InvasionManager.h"
#include "model/MapManager.h"
#include "model/MonsterDefenceManager.h"
#include "shell/UI_FeedbackPanel.h"
#include "shell/UI_OkCancel.h"
#include "support/LobbyCallRecorder.h"

namespace {

using Own = CharacterManager::CharacterOwn;
using Calls = std::vector<std::string>;
using Id = LobbyHubPanel::Id;

// Most steps call one of the lobby's checks directly or advance the frame loop by a chosen time,
// after setting the managers by hand. This way a test decides the exact second or panel state
// without waiting for a server.
class LobbyFrameTest : public LobbySceneFixture {
protected:
    void SetUp() override {
        LobbySceneFixture::SetUp();
        lobby = Enter();
        ASSERT_NE(lobby, nullptr);
        recorder = LobbyCallRecorder::Install(*lobby->Owner());
    }
    // Hands out the recorded calls and leaves an empty list, so a second look right after the
    // first finds nothing.
    Calls Took() { return std::exchange(recorder->m_lCalls, {}); }
    static std::shared_ptr<Own> Citizen(std::int32_t srl) {
        // Searches the shelter's citizens and not the waiting ones. The result is null for an
        // unknown id.
        return CharacterManager::FindCharacter(PlayerManager::GetInst().m_lCharacterList, srl);
    }
    static bool Shown(const engine::GameObject* object) { return object && object->ActiveSelf(); }
    std::string Label(std::string_view path) const {
        // The path is relative to the production button. A missing object gives an empty text,
        // which then fails the comparison instead of crashing the test.
        const engine::GameObject* object = lobby->m_pCreateBtn->FindChild(path);
        return object ? object->GetComponent<engine::UiLabel>()->Text() : "";
    }
    static void Back() {
        // One key event lives for exactly one frame. The empty feed afterwards keeps a later frame
        // from seeing the same press again, and the step of 0.001 s hardly moves the lobby's
        // timers.
        engine::Input::Feed({engine::InputEvent{engine::InputEvent::Type::Back}});
        engine::FrameLoop::Tick(0.001f);
        engine::Input::Feed({});
    }
    // Null when the question is closed, so a test can check in one go whether something is asked
    // and, through m_pState, what.
    static const UI_OkCancel* Asked() {
        const auto* host = engine::GameObject::Find("UI Root/" + std::string(UI_FeedbackPanel::kObjectName));
        const auto* dialog = host ? host->FindChild(UI_FeedbackPanel::kOkCancelBack) : nullptr;
        return dialog && dialog->ActiveSelf() ? dialog->GetComponent<UI_OkCancel>() : nullptr;
    }

    LobbyScene_Controller* lobby = nullptr;
    LobbyCallRecorder* recorder = nullptr;
};

}  // namespace

TEST_F(LobbyFrameTest, OneTickASecondAndALongFrameRunsOnlyOneAndDropsTheExcess) {
    recorder->m_isRecordTick = true;
    // Counts the seconds by a call that SecondUpdate makes once each time. Counting also empties
    // the recorder, so each result covers the frames since the last count.
    const auto ticks = [&] {
        int n = 0;
        for (const auto& call : Took()) n += call == "SpecialProductCheck";
        return n;
    };
    Took();
    engine::FrameLoop::Tick(1.7f);
    EXPECT_EQ(ticks(), 1);
    // The timer goes back to 0 and does not keep the 0.7 s left over. Had it been kept, the next
    // 0.6 s would add up to 1.3 and tick, whereas now 0.6 gives nothing and 0.6 + 0.5 = 1.1 ticks
    // once.
    EXPECT_EQ(lobby->m_fSecondTimer, 0);
    engine::FrameLoop::Tick(0.6f);
    EXPECT_EQ(ticks(), 0);
    engine::FrameLoop::Tick(0.5f);
    EXPECT_EQ(ticks(), 1);
    // The wishes only outside the tutorial.
    lobby->SecondUpdate();
    EXPECT_EQ(Took(), (Calls{"SpecialProductCheck", "DesireTimeCheck"}));
    TutorialManager::Instance()->SetEnable(true);
    lobby->SecondUpdate();
    EXPECT_EQ(Took(), (Calls{"SpecialProductCheck"}));
}

TEST_F(LobbyFrameTest, WorkingCitizensGatherExperienceOrHpBySecondsInTheirSlot) {
    // Gold room (room 2, job 1, +2 exp for the job): "EXP_UP_BY_SECOND" 60, "EXP_UP_VALUE" 1;
    // living room: "HP_ONE_CURE_BY_SECOND" 30.
    struct Case {
        std::int32_t srl;
        std::int32_t elapsed;
        std::int32_t job;  // 0: the citizen's own
        bool started;
        // In exp and hp, -1 means that the check must leave the field alone, while 0 means that it
        // wrote a zero.
        std::int32_t exp;
        std::int32_t hp;
    };
    const RoomManager& rooms = RoomManager::GetInst();
    const auto gold = rooms.GetRoomFloorData(2);
    const auto living = rooms.GetRoomFloorData(4);
    ASSERT_TRUE(gold && living && gold->m_dWorkSlotList.count(1));
    const std::int32_t worker = gold->m_dWorkSlotList.at(1)->m_iId;
    // Places 108 in the living room's second slot directly in the model, so the HP case needs no
    // entry request.
    living->m_dWorkSlotList[2] = Citizen(108);
    const std::vector<Case> cases = {
        {worker, 125, 2, true, 2, -1},  // 125 / 60 = 2 steps of 1
        {worker, 125, 1, true, 6, -1},  // the room's job: steps of 1 + 2
        {worker, 59, 1, true, 0, -1},
        {worker, 125, 1, false, -1, -1},  // not started: left as it was
        {108, 125, 0, true, -1, 4},       // 125 / 30
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.srl) + " after " + std::to_string(c.elapsed) + " s");
        const auto citizen = Citizen(c.srl);
        // The room's own job is 1, so job 2 earns the plain step and job 1 the step with the
        // bonus: 125 / 60 gives 2 whole steps, worth 2 * 1 = 2 or 2 * (1 + 2) = 6.
        if (c.job) citizen->m_pData->m_iJobId = c.job;
        citizen->m_isSlotStart = c.started;
        // The start is moved back from the server's clock, which makes the elapsed time come out
        // as the case wants without waiting.
        citizen->m_iSlotStartTime = SubUtill::GetServerTime() - c.elapsed;
        // The -1 marks the fields as untouched. It separates the worker at 59 s, who gets a
        // written 0, from the one whose slot has not started.
        citizen->m_iPlusExp = -1;
        citizen->m_iPlusHp = -1;
        lobby->CharacterSlotCheck();
        EXPECT_EQ(citizen->m_iPlusExp, c.exp);
        EXPECT_EQ(citizen->m_iPlusHp, c.hp);
    }
}

TEST_F(LobbyFrameTest, TheProductionButtonCountsDownAndShowsTheGoldFromBelowZero) {
    PlayerManager& player = PlayerManager::GetInst();
    RoomManager& rooms = RoomManager::GetInst();
    // The waiting time depends on how many times gold has been created, so it is asked for and not
    // assumed.
    const std::int32_t wait = rooms.GetCreateGoldTime(player.m_iCreateGoldCount);
    const std::int32_t sum = rooms.GetProductionAmount(*rooms.GetRoomFloorData(2));
    // With a production of 0 the button's gold text would prove nothing, so the test ends here in
    // that case.
    ASSERT_GT(sum, 0);
    engine::GameObject* remain = lobby->m_pCreateBtn->FindChild("RemainTime");
    engine::GameObject* create = lobby->m_pCreateBtn->FindChild("Create");
    struct Case {
        const char* name;
        std::int32_t left;  // seconds left
        bool bonus;
        bool ready;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"a minute left", 60, false, false, SubUtill::GetStringTimeBySecond(60)},
        {"exactly 0 left", 0, false, false, SubUtill::GetStringTimeBySecond(0)},
        {"one second past", -1, false, true, std::to_string(sum)},
        {"past with a bonus event", -1, true, true, std::to_string(sum) + " x 1.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for every case, so a bonus event does not carry over into the next one.
        BonusEventManager::Instance()->list_EventItem.clear();
        if (c.bonus) {
            BonusEventManager::EventItem event;
            event.eventType = BonusEventType::PRODUCTION_COIN;
            event.value = 1.5f;
            event.endTime = SubUtill::GetServerTime() + 3600;
            BonusEventManager::Instance()->list_EventItem.push_back(event);
        }
        // The time left is the last creation plus the wait minus now, which this assignment makes
        // equal to c.left. At exactly 0 the countdown still shows, and the gold appears from -1
        // on.
        player.m_iLastCreateTime = SubUtill::GetServerTime() - wait + c.left;
        lobby->CreateTimeCheck();
        EXPECT_EQ(Shown(remain), !c.ready);
        EXPECT_EQ(Shown(create), c.ready);
        EXPECT_EQ(Label(c.ready ? "Create/Gold" : "RemainTime/Label"), c.text);
        if (c.ready) {
            const engine::ColorF color = create->FindChild("Gold")->GetComponent<engine::UiLabel>()->GetColor();
            // Yellow has little blue and white has full blue, so the blue channel is enough to
            // tell the two apart.
            EXPECT_EQ(color.b < 0.5f, c.bonus) << "yellow during the event, white otherwise";
        }
    }
    // No unlocked gold room at all.
    for (const auto& floor : rooms.m_lRoomFloorData)
        if (floor->m_iShelterRoomId == 2) floor->m_isLock = true;
    // The last case left the wait already over, yet the countdown object shows again with the
    // message. Having no open gold room outranks an elapsed wait.
    lobby->CreateTimeCheck();
    EXPECT_TRUE(Shown(remain));
    EXPECT_EQ(Label("RemainTime/Label"), LanguageManager::GetInst().GetText("CREATE_ROOM_NOT_EXIST"));
}

TEST_F(LobbyFrameTest, ReturnsThatEndedAreAskedForInOneTickAndNotAgainUntilAnswered) {
    auto& themes = MapManager::GetInst().m_lThemaDataList;
    ASSERT_GE(themes.size(), 3u);
    const std::int32_t now = SubUtill::GetServerTime();
    // Puts a theme's expedition into a chosen state: the citizen sent out, the state, and the time
    // at which the return completes.
    const auto set = [](MapManager::ThemaData& theme, std::int32_t srl, std::int32_t state, std::int32_t ts) {
        theme.m_iAECharacterSrl = srl;
        theme.m_iAECharacterState = state;
        theme.m_iAERetrunCompleteTs = ts;
    };
    set(*themes[0], 107, 2, now - 5);
    set(*themes[1], 0, 0, 0);
    set(*themes[2], 109, 2, now - 1);
    Took();
    // Two returns are over, by 5 s and by 1 s, and both are asked for in this single call. The
    // theme between them has no citizen and is passed over without ending the search.
    lobby->AutoExploreReturnEndCheck();
    EXPECT_EQ(Took(), (Calls{"AutoExploreReturnEnd 107 " + std::to_string(themes[0]->m_iId),
                             "AutoExploreReturnEnd 109 " + std::to_string(themes[2]->m_iId)}));
    // Asking lowers the flag, and while it is down the check does nothing. The same two ended
    // returns therefore produce no second request.
    EXPECT_FALSE(lobby->m_isAutoExploreReturnEndCheck);
    lobby->AutoExploreReturnEndCheck();
    EXPECT_TRUE(Took().empty());

    // Still out (state 1), or returning but not yet back: nothing.
    lobby->m_isAutoExploreReturnEndCheck = true;
    set(*themes[0], 107, 1, now - 5);
    set(*themes[2], 109, 2, now + 60);
    lobby->AutoExploreReturnEndCheck();
    EXPECT_TRUE(Took().empty());
    // When nothing was due the flag stays up, so a return that ends later can still be noticed.
    EXPECT_TRUE(lobby->m_isAutoExploreReturnEndCheck);
}

TEST_F(LobbyFrameTest, TheBackKeyTakesExactlyOneStepOfTheChain) {
    engine::GameObject* room = lobby->m_pRoomPanel.Get();
    lobby->m_pSelectRoom = lobby->GetRoomById(2);

    // The room panel's gold breakdown first, then the panel, then the calendar (its part's own
    // back step), then the exit question.
    lobby->OpenHubPanel(Id::DailyReward, {.state = 1});
    // Three layers are now open on top of each other: the calendar, the room panel and, from the
    // next line, the gold breakdown. Each press must close the topmost one and leave those below
    // as they are.
    lobby->OpenRoomPanel(1);
    lobby->RoomPanel()->OpenProductGoldInfo(*Citizen(101));
    ASSERT_TRUE(lobby->RoomPanel()->IsProductGoldInfoOpen());
    Back();
    EXPECT_FALSE(lobby->RoomPanel()->IsProductGoldInfoOpen());
    EXPECT_TRUE(Shown(room));
    Back();
    EXPECT_FALSE(Shown(room));
    EXPECT_TRUE(Shown(lobby->m_pDailyRewardPanel.Get()));
    Back();
    EXPECT_FALSE(lobby->IsHubPanelOpen(Id::DailyReward)) << "the calendar's own back step";
    EXPECT_EQ(Asked(), nullptr);
    Back();
    ASSERT_NE(Asked(), nullptr);
    EXPECT_EQ(Asked()->m_pState, UI_OkCancel::State::Exit);

    // With the question open the dialog takes the key: Cancel, and nothing else moves.
    lobby->OpenCitizenListPanel(true, 2);
    // The list was opened behind the question. It has to survive this press, which shows that the
    // dialog used up the key before the lobby could.
    Back();
    EXPECT_EQ(Asked(), nullptr);
    EXPECT_TRUE(Shown(lobby->m_pCitizenListPanel.Get()));
    Back();  // a placeholder of nobody's: hidden with the dimmer
    EXPECT_FALSE(Shown(lobby->m_pCitizenListPanel.Get()));
    EXPECT_FALSE(Shown(lobby->m_pBlackBG.Get()));

    // The occupation info goes back to the occupation selection; its reward backdrop closes alone.
    InvasionManager::GetInst().m_pNowSelectOccupation = 2;
    // An occupation has to be selected before its info panel is opened.
    lobby->OpenHubPanel(Id::OccupationInfo);
    Back();
    EXPECT_FALSE(Shown(lobby->m_pOccupationInfoPanel.Get()));
    EXPECT_TRUE(Shown(lobby->m_pOccupationSelectPanel.Get()));
    lobby->m_pOccupationRewardBack->SetActive(true);
    Back();
    EXPECT_FALSE(Shown(lobby->m_pOccupationRewardBack.Get()));
    EXPECT_TRUE(Shown(lobby->m_pOccupationSelectPanel.Get()));
    Back();
    EXPECT_FALSE(Shown(lobby->m_pOccupationSelectPanel.Get()));

    // The battle result is read to the end: nothing. A monster-defence game asks to give up.
    lobby->battleResultPanel->SetActive(true);
    // The key is swallowed: neither does the result close nor does the exit question appear.
    Back();
    EXPECT_EQ(Asked(), nullptr);
    EXPECT_TRUE(Shown(lobby->battleResultPanel.Get()));
    lobby->battleResultPanel->SetActive(false);
    // The give-up goes through the battle module's binding: the game paused and the question asked.
    MonsterDefenceManager::Instance()->isPlaying = true;
    Back();
    ASSERT_NE(Asked(), nullptr);
    EXPECT_EQ(Asked()->m_pState, UI_OkCancel::State::MonsterDefenceGiveUp);
    // The question stops the game by setting the time scale to 0, and cancelling it has to bring
    // back 1.
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    Back();  // its Cancel: the game goes on
    EXPECT_EQ(Asked(), nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    // Reset by hand, because cancelling keeps the defence game running and it would claim the
    // following presses too.
    MonsterDefenceManager::Instance()->isPlaying = false;

    // An open reward reveal takes the key (one touch on it), not the exit question.
    RewardResultOpener* reveal = SceneController::Find<RewardResultOpener>();
    ASSERT_NE(reveal, nullptr);
    reveal->OpenRewardResultPanel(RewardResultOpener::PanelState::StorageDefault, RewardResultOpener::BoxType::Default);
    ASSERT_TRUE(reveal->IsRewardResultOpen());
    Back();
    EXPECT_EQ(Asked(), nullptr);
    // Closed explicitly, so that nothing is left open that could take the key in the tutorial
    // check.
    reveal->CloseRewardResultPanel();

    // Not during the tutorial.
    TutorialManager::Instance()->SetEnable(true);
    // With nothing open this press would normally bring up the exit question, so its absence is
    // due to the tutorial.
    Back();
    EXPECT_EQ(Asked(), nullptr);
}
