// The tutorial's pointing steps in the lobby entered on the stand-in server's login: with the panel
// the step before opened, each step locks the controls and frees exactly its own target, which
// gets the one cursor; the skip button stays usable. The cure room gets a world cursor instead.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "citizens/LobbyScene_CitizenInfoPanel.h"
#include "citizens/LobbyScene_CitizenListPanel.h"
#include "citizens/LobbyScene_MutationListPanel.h"
#include "engine/core/FrameLoop.h"
#include "engine/ui/UiButton.h"
#include "lobby/LobbySceneFixture.h"
#include "lobby/LobbyScene_RoomPanel.h"
#include "model/RoomManager.h"
#include "model/TutorialManager.h"
#include "services/TutorialScript.h"

namespace {

class TutorialTargetsTest : public LobbySceneFixture {
protected:
    void SetUp() override {
        LobbySceneFixture::SetUp();
        lobby = Enter();
        ASSERT_NE(lobby, nullptr);
    }
    void TearDown() override {
        TutorialManager::Instance()->SetEnable(false);
        LobbySceneFixture::TearDown();
    }
    static engine::GameObject* Ui(std::string_view path) { return TutorialScript::UiPart(path); }
    static bool Enabled(const engine::GameObject* object) {
        const auto* button = object ? object->GetComponent<engine::UiButton>() : nullptr;
        return button && button->Enabled();
    }
    LobbyScene_Controller* lobby = nullptr;
};

}  // namespace

TEST_F(TutorialTargetsTest, EachPointingStepFreesOnlyItsTargetAndHangsTheCursorOnIt) {
    using CitizenList = LobbyScene_CitizenListPanel::PanelState;
    using MutationList = LobbyScene_MutationListPanel::PanelState;
    using Sheet = LobbyScene_CitizenInfoPanel::PanelState;
    struct Case {
        int step;
        std::function<void()> open;  // what the steps before left open
        std::string target;          // under "UI Root"; rows by the list and the row's child
    };
    const auto cureRoom = [&] {
        lobby->m_pSelectRoom = lobby->GetRoomById(3);
        lobby->OpenRoomPanel(LobbyScene_RoomPanel::StateOfRoomType(RoomManager::kTypeCure));
    };
    const Case cases[] = {
        {200, [] {}, "BasicPanel/BelowMenus/MenuPopupBtn"},
        {300, [] {}, "BasicPanel/BelowMenus/MenuGrid/MapSelectBtn"},
        {500, [&] { lobby->OpenMapSelectPanel(); }, "BasicPanel/MapSelectPanel/MapSelectBack/Start/StartBtn"},
        {700, [&] { lobby->OpenCitizenListPanel(true, static_cast<int>(CitizenList::ExploreStart)); },
         "BasicPanel/CitizenListPanel/LobbyScene_CitizenListPanel/Scroll/List"},
        {900,
         [&] {
             lobby->m_pSelectCharacter = PlayerManager::GetInst().m_lCharacterList.front();
             lobby->OpenCitizenInfoPanel(static_cast<int>(Sheet::ExploreSelect));
         },
         "BasicPanel/CitizenInfoPanel/CitizenInfo/ExploreBack/StartBtn"},
        {2700, [&] { lobby->OpenMutationListPanel(true, static_cast<int>(MutationList::InComeWait)); }, "WaitState/InRoomBtn"},
        {2900, [&] { lobby->OpenOkPanel("CURE_SHELTER_UNLOCK", UI_Ok::State::Normal); }, "FeedbackPanel/OkBack/OkBtn"},
        {3000, [&] { lobby->OpenMutationListPanel(true, static_cast<int>(MutationList::InComeWait)); },
         "BasicPanel/MutationListPanel/MutationList/CloseBtn"},
        {3500, cureRoom, "BasicPanel/RoomPanel/MutationList/List"},
        {3800, cureRoom, "SlotState/RubyCureBtn"},
        {4000, cureRoom, "SlotState/CitizenChangeBtn"},
    };
    TutorialManager* tutorial = TutorialManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        c.open();
        engine::FrameLoop::Tick(0.3f);
        tutorial->SetEnable(true);
        tutorial->SetNextStep(c.step);
        tutorial->NextStep();
        // A row step frees the first shown row of the list, or a child of it.
        const TutorialScript::Step* step = TutorialScript::Find(c.step);
        ASSERT_NE(step, nullptr);
        engine::GameObject* target = nullptr;
        if (step->kind == TutorialScript::Kind::RowTarget || step->kind == TutorialScript::Kind::RowButton) {
            engine::GameObject* row = TutorialScript::FirstRow(step->where);
            ASSERT_NE(row, nullptr) << "no row in " << step->where;
            target = step->kind == TutorialScript::Kind::RowTarget ? row : row->FindChild(c.target);
        } else {
            target = Ui(c.target);
        }
        ASSERT_NE(target, nullptr) << c.target;
        EXPECT_TRUE(Enabled(target) || step->kind == TutorialScript::Kind::RowTarget) << "the target is freed";
        ASSERT_EQ(tutorial->CursorList().size(), 1u);
        EXPECT_EQ(tutorial->CursorList()[0].Get()->Parent(), target) << "the cursor hangs on the target";
        if (c.target != "BasicPanel/BelowMenus/MenuPopupBtn") {
            EXPECT_FALSE(Enabled(Ui("BasicPanel/BelowMenus/MenuPopupBtn"))) << "the rest is locked";
        }
        tutorial->DeleteCursor();
        TutorialManager::UnlockAllUIBtn();
        tutorial->SetEnable(false);
    }
}

// With the cure room still locked the world cursor goes on its floor view; nothing is freed.
TEST_F(TutorialTargetsTest, TheRoomStepsPointAtTheCureRoomWithAWorldCursor) {
    TutorialManager* tutorial = TutorialManager::Instance();
    tutorial->SetEnable(true);
    tutorial->SetNextStep(3100);
    tutorial->NextStep();
    ASSERT_EQ(tutorial->CursorList().size(), 1u);
    const engine::GameObject* cursor = tutorial->CursorList()[0].Get();
    EXPECT_EQ(cursor->Parent(), lobby->GetRoomById(3)->Owner());
    EXPECT_FALSE(Enabled(Ui("BasicPanel/BelowMenus/MenuPopupBtn")));
    EXPECT_EQ(tutorial->GetNextStep(), 3200);
}

// The map button's panel opening advances the tutorial once: step 400's page waits.
TEST_F(TutorialTargetsTest, TheMapPanelsOpeningAdvancesTheTutorialOnce) {
    TutorialManager* tutorial = TutorialManager::Instance();
    tutorial->SetEnable(true);
    tutorial->SetNextStep(300);
    tutorial->NextStep();
    ASSERT_TRUE(Enabled(Ui("BasicPanel/BelowMenus/MenuGrid/MapSelectBtn")));
    Ui("BasicPanel/BelowMenus/MenuGrid/MapSelectBtn")->GetComponent<engine::UiButton>()->Click();
    EXPECT_EQ(tutorial->GetNowStep(), 400);
    EXPECT_EQ(tutorial->GetNextStep(), 500);
}
