// The lobby's random-event, gate-repair and tutorial-end requests over the stand-in server with
// lasting accounts: what each answer does to the stored account, the figures and the lobby, and
// the refusals, which show their path and error type.
#include <gtest/gtest.h>

#include "data/GlobalManager.h"
#include "engine/io/Settings.h"
#include "engine/render/TextMesh.h"
#include "engine/skeleton/Skeleton.h"
#include "lobby/LobbyDialogs.h"
#include "lobby/StoredLobbyFixture.h"
#include "model/CharacterManager.h"
#include "model/TutorialManager.h"

namespace {

constexpr std::int32_t kWorker = 1;
constexpr std::int32_t kGoldRoomFloor = 2;

class LobbyEventRequestsTest : public StoredLobbyFixture {
protected:
    void SetUp() override {
        StoredLobbyFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(SeedAndEnter([](stubserver::StoredAccount& a) {
            a.citizens[kWorker]["shelterFloorId"] = kGoldRoomFloor;
            a.citizens[kWorker]["shelterRoomSlot"] = 1;
        }));
        figure = FigureOf(kWorker);
        ASSERT_NE(figure, nullptr);
    }
    LobbyScene_CharacterUnit* FigureOf(std::int32_t srl) const {
        for (const auto& f : lobby->m_lCharacterUnitList)
            if (f.Get() && f->m_pCharacterOwn && f->m_pCharacterOwn->m_iId == srl) return f.Get();
        return nullptr;
    }
    // The figure's bonus waits, its icon shows, in that move state; the citizen is selected.
    void BonusWaits(LobbyScene_CharacterUnit::CharacterMoveState state) {
        figure->m_isRandomEvent = true;
        if (engine::GameObject* icon = figure->m_pRandomEventIcon.Get()) icon->SetActive(true);
        figure->SetUnitState(state);
        lobby->m_pSelectCharacter = figure->m_pCharacterOwn;
    }
    std::string Jump() const {
        const engine::Skeleton* skeleton = figure->m_pSkeletonAnim.Get();
        return skeleton ? skeleton->Animation(0) : "";
    }

    LobbyScene_CharacterUnit* figure = nullptr;
};

}  // namespace

// A worker in the gold room earns its room's production: the store and the client gain 20, the
// coins burst from its figure, its icon goes, it jumps in its slot and "+20N" rises over it and
// fades; a walking figure does not jump; without the citizen's figure only the gold cap is checked.
TEST_F(LobbyEventRequestsTest, ARandomEventPaysItsWorkerAndShowsTheGainOverTheFigure) {
    const std::int64_t gold = Stored().gold;
    BonusWaits(LobbyScene_CharacterUnit::CharacterMoveState::SlotEntry);
    LobbyScene_WebRequest::RandomEvent(kWorker);
    Sent();
    EXPECT_EQ(Stored().gold, gold + 20);
    EXPECT_EQ(PlayerManager::GetInst().GetGold(), gold + 20);
    EXPECT_EQ(CharacterManager::GetInst().m_iRandomEventGold, 20);
    EXPECT_EQ(Coins().size(), 1u) << "one coin for 20 gold";
    EXPECT_EQ(Events(), (Calls{"GetNCoin Type_CitizenBonusEvent,Value_20"}));
    EXPECT_FALSE(figure->m_isRandomEvent);
    EXPECT_FALSE(figure->m_pRandomEventIcon.Get() && figure->m_pRandomEventIcon->ActiveSelf());
    EXPECT_EQ(Jump(), "jump");
    engine::TextMesh* text = figure->m_pTextMesh.Get();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), "+20N");
    EXPECT_TRUE(text->Owner()->ActiveSelf());
    EXPECT_EQ(text->GetColor(), (engine::ColorF{1, 0.92f, 0, 1}));
    for (int i = 0; i < 30 && text->Owner()->ActiveSelf(); ++i) engine::FrameLoop::Tick(0.1f);
    EXPECT_FALSE(text->Owner()->ActiveSelf()) << "hidden after its rise and fade";

    BonusWaits(LobbyScene_CharacterUnit::CharacterMoveState::Normal);
    if (engine::Skeleton* skeleton = figure->m_pSkeletonAnim.Get()) skeleton->SetAnimation(0, "walk", true);
    LobbyScene_WebRequest::RandomEvent(kWorker);
    Sent();
    EXPECT_NE(Jump(), "jump") << "walking";
    EXPECT_EQ(Coins().size(), 1u) << "the first burst's coin has landed";
    Events();

    GlobalManager::GetInst().m_dGlobalMap["LIMITED_GOLD"] = "1";
    engine::Settings::SetInt("GOLD_LIMITED", 0);
    lobby->m_pSelectCharacter = nullptr;
    const std::size_t flying = Coins().size();
    LobbyScene_WebRequest::RandomEvent(kWorker);
    Sent();
    EXPECT_EQ(Coins().size(), flying) << "no figure: no coins";
    EXPECT_EQ(Events(), Calls{});
    EXPECT_NE(Dialog(UI_FeedbackPanel::kImgOkBack), nullptr) << "the gold cap all the same";
}

TEST_F(LobbyEventRequestsTest, RefusalsOfTheFiguresAndTheGateShowTheirPathAndType) {
    ChangeStored([](stubserver::StoredAccount& a) {
        a.citizens[kWorker]["shelterFloorId"] = 0;
    });
    BonusWaits(LobbyScene_CharacterUnit::CharacterMoveState::SlotEntry);
    LobbyScene_WebRequest::RandomEvent(kWorker);
    Sent();
    EXPECT_EQ(TakeOkText(), LobbyDialogs::RefusalText("lobby/rewardRandomEvent", 2));
    EXPECT_TRUE(figure->m_isRandomEvent) << "a refusal changes nothing";

    // The gate floor is open: its repair answers, the room panel opens on the gate.
    lobby->m_pSelectRoom = lobby->GetRoomById(1);
    LobbyScene_WebRequest::RepairGateReq();
    Sent();
    EXPECT_TRUE(lobby->m_pRoomPanel.Get() && lobby->m_pRoomPanel->ActiveSelf());
    m_server.AnswerError("play/shelterFloor/repairGateHp", 3);
    LobbyScene_WebRequest::RepairGateReq();
    Sent();
    EXPECT_EQ(TakeOkText(), LobbyDialogs::RefusalText("shelterFloor/repairGateHp", 3));
}

// A declined offer is stored as skipped and answered with its message; a finished tutorial ends the
// running one.
TEST_F(LobbyEventRequestsTest, TheTutorialsEndIsStoredAndAnsweredByHowItEnded) {
    LobbyScene_WebRequest::ClearTutorial(true, false);
    Sent();
    EXPECT_EQ(Stored().tutorialProcType, 1);
    EXPECT_EQ(TakeOkText(), Text("TUTORIAL_FIRST_CANCEL"));

    TutorialManager::Instance()->SetEnable(true);
    LobbyScene_WebRequest::ClearTutorial(false, true);
    Sent();
    EXPECT_EQ(Stored().tutorialProcType, 2);
    EXPECT_FALSE(TutorialManager::Instance()->isEnable());
    EXPECT_EQ(TakeOkText(), "");

    m_server.AnswerError("play/user/updateTutorialProcType", 5);
    LobbyScene_WebRequest::ClearTutorial(true, true);
    Sent();
    EXPECT_EQ(TakeOkText(), LobbyDialogs::RefusalText("user/updateTutorialProcType", 5));
}
