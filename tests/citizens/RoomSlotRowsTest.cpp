// The work-slot and mutant rows in the lobby over the stand-in server: the cure room's slot row
// through a step (timer, price, next step), the move-in pick and its refusal, the banish refusals
// in order, the move-in capacity, the slot rows' request bodies and the banish point panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "citizens/CitizenRowActions.h"
#include "citizens/LobbyBanishPoint.h"
#include "citizens/LobbyMutationList.h"
#include "citizens/LobbyScene_BanishPointPanel.h"
#include "citizens/LobbyScene_MutationListContent.h"
#include "citizens/LobbyScene_MutationListPanel.h"
#include "data/LanguageManager.h"
#include "data/SubUtill.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRecycledList.h"
#include "lobby/LobbySceneFixture.h"
#include "lobby/LobbyScene_RoomPanel.h"
#include "model/PlayerManager.h"
#include "shell/DialogActions.h"
#include "shell/UI_BanishOkCancel.h"
#include "shell/UI_FeedbackPanel.h"
#include "support/FeedbackDialogs.h"
#include "stubserver/LocalPlay.h"

namespace {

using Own = CharacterManager::CharacterOwn;
using Row = LobbyScene_MutationListContent;
const std::string kAnswers = DH_FIXTURES_DIR "/../../tools/stubserver/answers";
// The expected request bodies further down spell these serials out as literals (101, 104, 105,
// 201, 202), so changing one here means changing the matching body too.
constexpr std::int32_t kGoldWorker = 101, kCuring = 104, kCrafter = 105, kWaiting = 201, kWaitingMutant = 202;

class RoomSlotRowsTest : public LobbySceneFixture {
protected:
    void SetUp() override {
        LobbySceneFixture::SetUp();
        ASSERT_TRUE(stubserver::LocalPlay::Install(m_server, kAnswers));
        lobby = Enter();
        ASSERT_NE(lobby, nullptr);
        m_server.ClearRequests();
    }
    // Looks among the citizens at home first and then among the waiting ones. The result shares
    // the live record with the player's list, so a field changed through it is what the lobby code
    // reads next. It finds a serial only while one of those two lists still holds it.
    static std::shared_ptr<Own> Citizen(std::int32_t srl) {
        const PlayerManager& player = PlayerManager::GetInst();
        if (auto own = CharacterManager::FindCharacter(player.m_lCharacterList, srl)) return own;
        return CharacterManager::FindCharacter(player.m_lWaitCharacterList, srl);
    }
    static std::string Key(std::string_view key, std::string_view arg = {}) { return LanguageManager::GetInst().GetText(key, arg); }
    static const engine::GameObject* Dialog(std::string_view back) { return feedback_dialogs::Dialog(back); }
    static std::string DialogText(std::string_view back, std::string_view label = "Label") {
        return feedback_dialogs::DialogText(back, label);
    }
    static void CloseDialogs() { feedback_dialogs::CloseDialogs(); }
    std::size_t Requests() const { return m_server.Requests().size(); }
    // Waits until no request is in flight, then joins the path and body of the last recorded one
    // with a space, as in "lobby/rewardBanish {}". With nothing recorded it returns an empty text.
    std::string Sent() {
        EXPECT_TRUE(FramesUntil([] { return !WebServer::Instance()->GetIsRequesting(); }));
        const auto requests = m_server.Requests();
        return requests.empty() ? "" : requests.back().path + " " + requests.back().body;
    }
    // A missing part or label gives a marker text holding the path instead of a crash, so the
    // failed comparison names what was not found.
    static std::string TextOf(const engine::GameObject* root, std::string_view path) {
        const engine::GameObject* part = root ? root->FindChild(path) : nullptr;
        const auto* label = part ? part->GetComponent<engine::UiLabel>() : nullptr;
        return label ? label->Text() : "<no label " + std::string(path) + ">";
    }
    // A missing part counts as not shown, so a false result alone does not tell a hidden part from
    // an absent one.
    static bool Shown(const engine::GameObject* root, std::string_view path) {
        const engine::GameObject* part = root ? root->FindChild(path) : nullptr;
        return part && part->ActiveInHierarchy();
    }
    // The rows of a recycled list showing records now.
    static std::vector<Row*> Rows(const engine::GameObject* list) {
        std::vector<Row*> rows;
        const auto* grid = list ? list->GetComponent<engine::UiRecycledList>() : nullptr;
        if (!grid) return rows;
        // Cells of another type are left out, so an index into the result need not be the cell's
        // index in the grid.
        for (engine::UiCell* cell : grid->Cells())
            if (auto* row = dynamic_cast<Row*>(cell)) rows.push_back(row);
        return rows;
    }
    // The cure room (floor 3) in the room panel; its slot rows.
    std::vector<Row*> OpenCureRoom() {
        lobby->m_pSelectRoom = lobby->GetRoomById(3);
        EXPECT_NE(lobby->m_pSelectRoom.Get(), nullptr);
        lobby->OpenRoomPanel(LobbyScene_RoomPanel::StateOfRoomType(RoomManager::kTypeCure));
        // One frame passes so that the list can make its rows before they are read.
        engine::FrameLoop::Tick(0.02f);
        return Rows(lobby->RoomPanel()->Owner()->FindChild("MutationList/List"));
    }

    LobbyScene_Controller* lobby = nullptr;
};

// Time is never waited for: the test moves the mutant's start time back and ticks a frame, and the
// same row has to switch from the ruby button to the next-step button.
TEST_F(RoomSlotRowsTest, ACureSlotRowCountsTheStepDownAndThenSendsTheNextStep) {
    const auto mutant = Citizen(kCuring);
    ASSERT_NE(mutant, nullptr);
    // One cure done out of a start level of 3 puts the mutant in step 2, hence the label "2 / 3"
    // and three marks in the grid.
    mutant->m_pData->m_iStartPollutionLevel = 3;
    mutant->m_iCureCount = 1;  // step 2: 1800 s
    // 1500 of the step's 1800 s are gone, which leaves 300 s. That is one full ruby step, and the
    // price counts one more: 300 / 300 + 1 = 2.
    mutant->m_iSlotStartTime = SubUtill::GetServerTime() - 1500;
    const std::vector<Row*> rows = OpenCureRoom();
    ASSERT_FALSE(rows.empty());
    Row* row = rows.front();
    // The row must hold the very same record, not an equal one, because the later edits to mutant
    // are expected to show up in it.
    ASSERT_EQ(row->GetCharacterOwn(), mutant);
    const engine::GameObject* root = row->Owner();
    EXPECT_EQ(TextOf(root, "PollutionLabel"), "2 / 3");
    EXPECT_EQ(root->FindChild("PollutionGrid")->Children().size(), 3u);
    EXPECT_TRUE(Shown(root, "SlotState/RubyCureBtn"));
    EXPECT_FALSE(Shown(root, "SlotState/NextCureBtn"));
    EXPECT_EQ(TextOf(root, "SlotState/RubyCureBtn/RubyCount"), "2");  // 300 s left, 300 s a ruby

    // An unchanged request count is the proof that the tap sent nothing; the frame in between
    // gives a delayed send the chance to show.
    const std::size_t before = Requests();
    row->Cure();  // the step still runs
    engine::FrameLoop::Tick(0.02f);
    EXPECT_EQ(Requests(), before);

    // Zero seconds left already counts as finished, so the boundary belongs to the completed side.
    mutant->m_iSlotStartTime = SubUtill::GetServerTime() - 1800;  // ends exactly now
    engine::FrameLoop::Tick(0.02f);
    EXPECT_TRUE(Shown(root, "SlotState/NextCureBtn"));
    EXPECT_FALSE(Shown(root, "SlotState/RubyCureBtn"));
    EXPECT_EQ(TextOf(root, "SlotState/CureTimeBar/RemainTime"), Key("COMPLETE"));
    row->Cure();
    EXPECT_EQ(Sent(), R"(shelterFloor/procCure {"characterSrl":104,"isAccel":false,"isDirect":false})");

    // A slot the room's level does not open shows the lock and ignores taps.
    ASSERT_GE(rows.size(), 2u);
    EXPECT_TRUE(Shown(rows[1]->Owner(), "SlotState/LockSlot"));
    const std::size_t after = Requests();
    // The tap on the locked slot must neither send a request nor open the plain OK dialog.
    rows[1]->OnClick();
    engine::FrameLoop::Tick(0.02f);
    EXPECT_EQ(Requests(), after);
    EXPECT_EQ(Dialog(UI_FeedbackPanel::kOkBack), nullptr);
}

TEST_F(RoomSlotRowsTest, AWaitingMutantMovesIntoTheFirstFreeCureSlotOrIsToldWhyNot) {
    lobby->OpenMutationListPanel(true, static_cast<int>(LobbyScene_MutationListPanel::PanelState::InComeWait));
    engine::FrameLoop::Tick(0.02f);
    LobbyScene_MutationListPanel* panel = LobbyMutationList::Panel();
    ASSERT_NE(panel, nullptr);
    Row* waiting = nullptr;
    // The row is searched by serial, so the test does not depend on the list's order. Rows without
    // a character are passed over before their id is read.
    for (Row* row : Rows(panel->Owner()->FindChild("ListScroll/List")))
        if (row->GetCharacterOwn() && row->GetCharacterOwn()->m_iId == kWaitingMutant) waiting = row;
    ASSERT_NE(waiting, nullptr);
    EXPECT_TRUE(Shown(waiting->Owner(), "WaitState"));

    // The only cure room (floor 3, level 1) is full.
    const std::size_t before = Requests();
    waiting->InRoom();
    engine::FrameLoop::Tick(0.02f);
    EXPECT_EQ(Requests(), before);
    EXPECT_EQ(DialogText(UI_FeedbackPanel::kOkBack), Key("CURE_SHELTER_SLOT_LACK"));
    // The refusal is closed before the second try, so that it cannot be taken for a result of that
    // try.
    CloseDialogs();

    RoomManager::GetInst().GetRoomFloorData(3)->m_iLevel = 2;  // opens slot 2
    waiting->InRoom();
    // Slot 1 of floor 3 is still taken, so the pick falls on the slot that level 2 has just
    // opened: id is the floor and slot is 2.
    EXPECT_EQ(Sent(), R"(shelterFloor/entry {"id":3,"slot":2,"characterSrl":202,"isSelectSlot":false})");

    // Banishing one waiting mutant goes by type 3, and never through the banish points.
    lobby->m_pSelectCharacter = Citizen(kWaitingMutant);
    // Run is given only the dialog's state and the button, so the mutant has to be selected
    // beforehand; its serial is what arrives in srls.
    DialogActions::Run(UI_BanishOkCancel::State::WaitMutationKick, DialogActions::Button::Ok, nullptr);
    EXPECT_EQ(Sent(), R"(character/remove {"srls":[202],"type":3})");
}

// Both reasons to refuse hold in the first case, and only the minimum may be reported. That is
// what fixes the order of the two checks.
TEST_F(RoomSlotRowsTest, BanishingAtHomeRefusesTheLastCitizenBeforeALockedOne) {
    PlayerManager& player = PlayerManager::GetInst();
    CharacterManager& characters = CharacterManager::GetInst();
    // The record is fetched before the loop swaps the home list, since Citizen searches the lists
    // as they are at that moment.
    const auto home = Citizen(kGoldWorker);
    // This copies the list but shares its records, so the second case can put the full home list
    // back after the first has shortened it.
    const auto all = player.m_lCharacterList;
    // The lock is set before the loop and stays on through both cases; without it the first case
    // would say nothing about order.
    characters.LockCitizen(kGoldWorker);
    struct Case {
        std::vector<std::shared_ptr<Own>> inside;
        const char* refusal;
    };
    const Case cases[] = {
        {{home, Citizen(kCuring)}, "CITIZEN_MINIMUM"},  // a mutant does not count
        {all, "LOCK_CHARACTER"},
    };
    const std::size_t before = Requests();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        player.m_lCharacterList = c.inside;
        // The selection is emptied first, so that finding it still empty afterwards shows that a
        // refused banish selects nobody.
        lobby->m_pSelectCharacter = nullptr;
        CitizenRowActions::RemoveCharacter(*lobby, home);
        EXPECT_EQ(DialogText(UI_FeedbackPanel::kOkBack), Key(c.refusal));
        EXPECT_EQ(Dialog(UI_FeedbackPanel::kBanishOkCancelBack), nullptr);
        EXPECT_EQ(lobby->m_pSelectCharacter, nullptr);
        CloseDialogs();
    }
    // The home list is still the full one from the second case, so the lock was the only obstacle
    // left. Lifting it must lead to the confirming dialog.
    characters.UnLockCitizen(kGoldWorker);
    CitizenRowActions::RemoveCharacter(*lobby, home);
    EXPECT_EQ(DialogText(UI_FeedbackPanel::kBanishOkCancelBack, "Label1"), Key("CITIZEN_BANISH_1"));
    EXPECT_EQ(DialogText(UI_FeedbackPanel::kBanishOkCancelBack, "Label2"),
              Key("GET_BANISH_POINT", std::to_string(characters.GetCharacterBanishPoint(*home))));
    // Only a banish that gets as far as the question leaves its citizen selected, ready for the
    // dialog's OK, which is not handed a character.
    EXPECT_EQ(lobby->m_pSelectCharacter, home);
    CloseDialogs();

    // A waiting citizen is never refused, even beside the last citizen at home.
    player.m_lCharacterList = {home};
    CitizenRowActions::RemoveWaitCharacter(*lobby, Citizen(kWaiting));
    EXPECT_EQ(DialogText(UI_FeedbackPanel::kBanishOkCancelBack, "Label1"), Key("CITIZEN_BANISH_1"));
    // The count dates from before the loop, so it covers the whole test: refusals and questions
    // alike send nothing by themselves.
    EXPECT_EQ(Requests(), before);
}

TEST_F(RoomSlotRowsTest, AWaitingCitizenMovesInOnlyWhileTheShelterHasRoom) {
    PlayerManager& player = PlayerManager::GetInst();
    const std::int32_t capacity = RoomManager::GetInst().GetCitizenMaxCount();
    const auto home = Citizen(kGoldWorker);
    // One record repeated capacity times is enough to fill the shelter, because the check goes by
    // the number of entries and not by who they are.
    player.m_lCharacterList.assign(static_cast<std::size_t>(capacity), home);
    const std::size_t before = Requests();
    CitizenRowActions::InComeRoom(*lobby, Citizen(kWaiting));
    engine::FrameLoop::Tick(0.02f);
    EXPECT_EQ(Requests(), before);
    EXPECT_NE(Dialog(UI_FeedbackPanel::kImgOkCancelBack), nullptr);
    CloseDialogs();

    // One entry less leaves exactly one free place, the smallest number at which the move-in must
    // go through.
    player.m_lCharacterList.pop_back();
    CitizenRowActions::InComeRoom(*lobby, Citizen(kWaiting));
    EXPECT_EQ(Sent(), R"(character/convertInside {"srl":201})");
}

TEST_F(RoomSlotRowsTest, SlotRowButtonsSendTheirBodiesOrStopAtTheirChecks) {
    const auto worker = Citizen(kGoldWorker);
    // This worker has no production running, so the cancel goes out at once without a question.
    CitizenRowActions::SlotCancel(*lobby, worker, false);
    EXPECT_EQ(Sent(), R"(shelterFloor/exit {"isDirect":false,"characterSrl":101})");

    const auto crafter = Citizen(kCrafter);
    ASSERT_NE(crafter, nullptr);
    crafter->m_isSlotStart = true;
    crafter->m_iProductItemRecipeId = 1;  // 600 s
    // 100 of the recipe's 600 s have passed, so the job counts as running for both the cancel
    // question and the ruby speed-up.
    crafter->m_iSlotStartTime = SubUtill::GetServerTime() - 100;
    std::size_t before = Requests();
    CitizenRowActions::SlotCancel(*lobby, crafter, true);  // production runs: asked first
    EXPECT_EQ(DialogText(UI_FeedbackPanel::kOkCancelBack), Key("PRODUCT_ITEM_CANCEL"));
    CloseDialogs();
    // A running job costs at least one ruby even with a second left, so an empty purse must always
    // be refused.
    PlayerManager::GetInst().SetRuby(0);
    CitizenRowActions::RubyProduct(*lobby, crafter);
    EXPECT_EQ(DialogText(UI_FeedbackPanel::kOkBack), Key("LACK_RUBY"));
    CloseDialogs();
    engine::FrameLoop::Tick(0.02f);
    // One count covers both the unanswered cancel question and the refused speed-up.
    EXPECT_EQ(Requests(), before);

    // With the full 600 s gone the item is ready, and the request carries the recipe id set on the
    // crafter above.
    crafter->m_iSlotStartTime = SubUtill::GetServerTime() - 600;
    CitizenRowActions::ProductComplete(*lobby, crafter);
    EXPECT_EQ(Sent(), R"(shelterFloor/procFactoryCreateItem {"characterSrl":105,"isAccel":false,"itemRecipeId":1})");

    // At full RP the RP cure does nothing.
    const auto rested = Citizen(kGoldWorker);
    // The maximum is asked for rather than written as a number, so the case holds whatever the
    // tables say.
    rested->m_iRp = CharacterManager::GetInst().GetMaxRp(*rested);
    // The mark is taken anew because the completed production has sent a request since the first
    // one.
    before = Requests();
    CitizenRowActions::RpCureBtn(*lobby, rested);
    engine::FrameLoop::Tick(0.02f);
    EXPECT_EQ(Requests(), before);
    EXPECT_EQ(Dialog(UI_FeedbackPanel::kOkCancelBack), nullptr);
}

TEST_F(RoomSlotRowsTest, TheBanishPanelShowsWholeDrawsAndRunsItsGaugeFromZero) {
    PlayerManager& player = PlayerManager::GetInst();
    // 250 points make two whole draws of 100; the remaining 50 appear in the gauge but not in the
    // draw count.
    player.SetBanishPoint(250);
    if (auto* opener = SceneController::Find<LobbyBanishPoint>()) opener->OpenBanishPointPanel(BanishPointOpener::State::Menu);
    LobbyScene_BanishPointPanel* panel = LobbyBanishPoint::Panel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->Owner()->ActiveInHierarchy());
    EXPECT_EQ(panel->GetPanelState(), LobbyScene_BanishPointPanel::PanelState::Menu);
    EXPECT_EQ(TextOf(panel->Owner(), "RemainCount"), "2");
    // Straight after opening, the gauge's own count must still be below the player's points, which
    // shows that it runs up instead of jumping.
    EXPECT_LT(panel->m_iBanishPoint, 250);
    // 70 frames of 0.02 s are 1.4 s, by which time the gauge must have arrived at 250 and stopped
    // there.
    for (int i = 0; i < 70; ++i) engine::FrameLoop::Tick(0.02f);
    EXPECT_EQ(panel->m_iBanishPoint, 250);
    EXPECT_EQ(TextOf(panel->Owner(), "Gauge/Label"), "250 / 1000");

    // 99 is one point short of a draw and 100 is exactly one, so the two taps enclose the limit.
    // The gauge had already reached 250, yet the tap at 99 is refused.
    player.SetBanishPoint(99);
    panel->RewardBtn();
    EXPECT_EQ(DialogText(UI_FeedbackPanel::kOkBack), Key("BANISH_POINT_LACK"));
    CloseDialogs();
    player.SetBanishPoint(100);
    panel->RewardBtn();
    EXPECT_EQ(Sent(), "lobby/rewardBanish {}");
}

}  // namespace
