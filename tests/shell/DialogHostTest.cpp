// The dialog host on a headless UI tree: the layout and its parts, the caution layout of the two
// text dialogs, what OK of each one-button state does, the picture dialogs, the starter-package
// offer, the loading panel, the shared backdrop and the back-key order of each scene.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiSprite.h"
#include "model/TutorialManager.h"
#include "shell/AutoFade.h"
#include "shell/DialogActions.h"
#include "shell/DialogFixture.h"
#include "support/StoreSales.h"

using dialogtest::Lobby;
using dialogtest::Scene;
using dialogtest::TestDriver;
using Panel = Lobby::Panel;

namespace {

// Each test builds a scene driver with MakeScene, opens dialogs through the driver or its host,
// and then works a button by calling its handler, by a tap or click on the UI tree, or by the back
// key. Results are read back from two places: the UI tree (which children are open, their texts,
// sprites and positions) and the driver's record of what reached the scene. The driver sits on an
// object found by name and its host is a separate object under root, so loops over several scenes
// destroy both before building the next pair.
class DialogHostTest : public dialogtest::DialogFixture {
protected:
    // Gives the position relative to the child's parent, so a label's value does not depend on
    // where its dialog sits. The path must name an existing child, because the result of FindChild
    // is used directly.
    static engine::Vector3 PositionOf(const TestDriver* driver, std::string_view path) {
        return engine::Transform::Of(Host(driver).Owner()->FindChild(path))->LocalPosition();
    }
    // Reads the sprite from the named child itself, not from anything below it, so the path has to
    // end at the object that carries the UiSprite.
    static std::string SpriteOf(const TestDriver* driver, std::string_view path) {
        return Host(driver).Owner()->FindChild(path)->GetComponent<engine::UiSprite>()->SpriteName();
    }
    // The dialogs that are open, by child name, in the host's order.
    static std::vector<std::string> OpenDialogs(const TestDriver* driver) {
        // The result follows the fixed list below, not the order in which dialogs were opened.
        // LoadingPanel and BlackBack are not in that list, so an empty result says nothing about
        // them and tests check those two separately.
        std::vector<std::string> open;
        for (const std::string_view name :
             {UI_FeedbackPanel::kOkBack, UI_FeedbackPanel::kOkCancelBack, UI_FeedbackPanel::kImgOkBack,
              UI_FeedbackPanel::kImgOkCancelBack, UI_FeedbackPanel::kBanishOkCancelBack,
              UI_FeedbackPanel::kStarterPackageBack}) {
            if (IsOpen(driver, name)) open.emplace_back(name);
        }
        return open;
    }
};

}  // namespace

// Pins the child names that drivers and other tests pass as plain strings. Renaming a child in the
// layout without changing those strings shows up here first.
TEST_F(DialogHostTest, TheLayoutHoldsEveryDialogClosedUnderTheNamesTheDriversUse) {
    TestDriver* lobby = MakeScene(Scene::Lobby);
    const UI_FeedbackPanel& host = Host(lobby);
    EXPECT_EQ(host.Owner()->Parent(), root);
    // The pointers are asserted, not just expected, because the name checks below go through them.
    ASSERT_NE(host.m_pOkPanel, nullptr);
    ASSERT_NE(host.m_pOkCancelPanel, nullptr);
    ASSERT_NE(host.m_pImgOkPanel, nullptr);
    ASSERT_NE(host.m_pImgOkCancelPanel, nullptr);
    ASSERT_NE(host.m_pBanishOkCancelPanel, nullptr);
    ASSERT_NE(host.m_pStaterPackagePanel, nullptr);
    ASSERT_NE(host.m_pLoadingPanel, nullptr);
    ASSERT_NE(host.m_pBlackBack, nullptr);
    EXPECT_EQ(host.m_pOkPanel->Owner()->Name(), "OkBack");
    EXPECT_EQ(host.m_pOkCancelPanel->Owner()->Name(), "OkCancelBack");
    EXPECT_EQ(host.m_pImgOkPanel->Owner()->Name(), "ImgOkBack");
    EXPECT_EQ(host.m_pImgOkCancelPanel->Owner()->Name(), "ImgOkCancelBack");
    EXPECT_EQ(host.m_pBanishOkCancelPanel->Owner()->Name(), "BanishOkCancelBack");
    EXPECT_EQ(host.m_pStaterPackagePanel->Name(), "StarterPackagePopupBack");
    EXPECT_TRUE(OpenDialogs(lobby).empty());
    EXPECT_FALSE(IsOpen(lobby, "LoadingPanel"));
    EXPECT_FALSE(IsOpen(lobby, "BlackBack"));
    for (const char* part : {"OkBack/Label", "OkBack/Caution", "OkBack/OkBtn", "OkCancelBack/Label",
                             "OkCancelBack/Caution", "OkCancelBack/OkBtn/Label", "OkCancelBack/CancelBtn",
                             "ImgOkBack/Label", "ImgOkBack/Warning", "ImgOkBack/Img", "ImgOkBack/OkBtn",
                             "ImgOkCancelBack/Label", "ImgOkCancelBack/Warning", "ImgOkCancelBack/Img",
                             "ImgOkCancelBack/OkBtn/Label", "ImgOkCancelBack/CancelBtn/Label",
                             "BanishOkCancelBack/Label1", "BanishOkCancelBack/Label2", "BanishOkCancelBack/OkBtn",
                             "BanishOkCancelBack/CancelBtn", "StarterPackagePopupBack/OkBtn",
                             "StarterPackagePopupBack/CloseBtn"}) {
        // An expectation rather than an assertion, so one run lists all the missing parts, each
        // named by the streamed path.
        EXPECT_NE(host.Owner()->FindChild(part), nullptr) << part;
    }
    // The fixture stored the button keys OK, CANCEL and BUY before the host was built, so building
    // it has no reason to log a warning. A new fixed label key in the layout would have to be
    // added to AddButtonKeys as well.
    EXPECT_EQ(Count(engine::LogType::Warning), 0);
}

// The component is added by hand to an empty object instead of being built by Create, so it finds
// none of its dialog children. Openers then have to log and return, and the test passes by getting
// to its end with warnings counted.
TEST_F(DialogHostTest, ALayoutWithoutItsDialogsGivesWarningsAndNoCrash) {
    UI_FeedbackPanel::RegisterTemplateTypes();
    engine::GameObject* bare = engine::GameObject::Create("Bare", root);
    UI_FeedbackPanel* host = bare->AddComponent<UI_FeedbackPanel>();
    host->OpenOkPanel("text", UI_Ok::State::Normal, false);
    host->OpenLoadingPanel("LOADING");
    host->OpenStarterPackage();
    // The lobby's order names six dialogs, but none can be open here, so the host must report that
    // it did not take the key. A true here would keep the key from the driver's own chain.
    EXPECT_FALSE(host->PressBackKey(TestDriver::OrderOf(Scene::Lobby).backKeys));
    EXPECT_GT(Count(engine::LogType::Warning), 0);

    // The temp folder holds no layout, so Create has to answer null instead of a half-built host.
    // This comes last in the test because nothing from the assets can be found afterwards; SetUp
    // points the root back at them for the next test.
    engine::Resources::SetRoot(m_dir.Path());
    EXPECT_EQ(UI_FeedbackPanel::Create(root), nullptr) << "no layout file";
}

TEST_F(DialogHostTest, TheCautionFlagMovesTheTextAndShowsTheWarningSign) {
    TestDriver* lobby = MakeScene(Scene::Lobby);
    const struct {
        const char* dialog;
        bool caution;
        // Expected local position of the text, with y growing upwards. The caution sign needs room
        // above, so the text sits lower with it: OkBack goes from 30 to -24, which is 54 down, and
        // OkCancelBack from 20 to -30, which is 50 down.
        engine::Vector3 label;
    } cases[] = {
        {"OkBack", true, {0, -24, 0}},
        {"OkBack", false, {0, 30, 0}},
        {"OkCancelBack", true, {0, -30, 0}},
        {"OkCancelBack", false, {0, 20, 0}},
    };
    // For both dialogs the case with caution runs first, on the same host. The case without it
    // therefore also proves that opening again moves the text back and hides the sign left by the
    // previous opening.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dialog) + (c.caution ? " with" : " without") + " caution");
        const std::string dialog = c.dialog;
        if (dialog == "OkBack") {
            lobby->OpenOkPanel("NOTICE", UI_Ok::State::Normal, c.caution);
        } else {
            lobby->OpenOkCancelPanel("EXIT", UI_OkCancel::State::Exit, c.caution, nullptr);
        }
        EXPECT_TRUE(IsOpen(lobby, dialog));
        EXPECT_TRUE(IsOpen(lobby, "BlackBack"));
        EXPECT_EQ(PositionOf(lobby, dialog + "/Label"), c.label);
        EXPECT_EQ(IsOpen(lobby, dialog + "/Caution"), c.caution);
        EXPECT_EQ(LabelText(lobby, dialog + "/Label"), dialog == "OkBack" ? "NOTICE" : "EXIT");
        if (dialog == "OkCancelBack") {
            EXPECT_EQ(LabelText(lobby, "OkCancelBack/OkBtn/Label"), "OK");
        }
    }
    // The other scenes' openers show no caution; the lobby's passes it on.
    TestDriver* run = MakeScene(Scene::Play);
    // Two drivers exist up to this point. Removing the lobby's leaves the run's driver as the one
    // that Current has to return.
    engine::GameObject::DestroyImmediate(lobby->Owner());
    SceneDialogHost* current = SceneDialogHost::Current();
    ASSERT_EQ(current, run);
    // The call goes through the base type, whose opener is given no caution flag here, so it is
    // the run's own choice that the sign stays hidden and the text sits at 30.
    current->OpenOkPanel("RUN NOTICE", UI_Ok::State::Normal);
    EXPECT_FALSE(IsOpen(run, "OkBack/Caution"));
    EXPECT_EQ(PositionOf(run, "OkBack/Label"), (engine::Vector3{0, 30, 0}));
}

TEST_F(DialogHostTest, ClosingADialogHidesTheSharedBackdropButNotTheHost) {
    TestDriver* lobby = MakeScene(Scene::Lobby);
    engine::GameObject* host = Host(lobby).Owner();
    // The host is switched off first so that the opening below has to switch it on. Without that a
    // dialog could be active itself and still not be visible under an inactive parent.
    host->SetActive(false);
    lobby->OpenOkCancelPanel("EXIT", UI_OkCancel::State::Exit, true, nullptr);
    EXPECT_TRUE(host->ActiveSelf()) << "an open shows the host";
    lobby->OpenOkPanel("NOTICE", UI_Ok::State::Normal, false);
    // Closes through ClosePanel rather than OkBtn, so the effect on the backdrop is seen apart
    // from any action of the state. OkCancelBack was opened first and stays open, which shows that
    // the host keeps no count of open dialogs for the backdrop.
    Host(lobby).m_pOkPanel->ClosePanel();
    EXPECT_FALSE(IsOpen(lobby, "OkBack"));
    EXPECT_TRUE(IsOpen(lobby, "OkCancelBack"));
    EXPECT_FALSE(IsOpen(lobby, "BlackBack")) << "one backdrop for all: any close hides it";
    EXPECT_TRUE(host->ActiveSelf());

    // Opening a dialog that is open replaces its text and state.
    lobby->OpenOkPanel("FIRST", UI_Ok::State::GameExit, false);
    // The first opening carried GameExit and this one Normal. If the old state survived, the OkBtn
    // call below would ask to quit, which is what the QuitAsked check looks for.
    lobby->OpenOkPanel("SECOND", UI_Ok::State::Normal, false);
    EXPECT_EQ(LabelText(lobby, "OkBack/Label"), "SECOND");
    Host(lobby).m_pOkPanel->OkBtn();
    EXPECT_FALSE(QuitAsked()) << "the first message and its action are lost";
}

// Goes through a tap at a screen position instead of calling OkBtn, so the button's place in the
// layout and its link to the handler are covered too. GameExit is used because its effect can be
// seen outside the dialog.
TEST_F(DialogHostTest, TheOkButtonIsTappedOnTheUiTree) {
    TestDriver* lobby = MakeScene(Scene::Lobby);
    lobby->OpenOkPanel("BYE", UI_Ok::State::GameExit, false);
    Frames(1);
    // OkBack sits at the centre and its OK button 190 pixels below.
    Tap(Screen(0, -190));
    EXPECT_FALSE(IsOpen(lobby, "OkBack"));
    EXPECT_TRUE(QuitAsked());
}

// Runs one table through the same steps: build the scene, prepare it, open OkBack in the state,
// press OK, check the effects. The message must be closed before its action runs, since an action
// may open another dialog on the shared backdrop.
TEST_F(DialogHostTest, OkOfEachOneButtonStateActsAfterClosing) {
    engine::Config::Set("web.store_page", "https://store.example/duskhollow");
    // The scene a dialog asked the fader to load.
    const auto loaded = [] {
        // Turns the fader's state into a list of no or one level name, so a check can compare
        // "nothing is loading" and "this scene is loading" in the same way.
        if (!AutoFade::Fading()) return std::vector<std::string>();
        return std::vector<std::string>({AutoFade::Instance()->m_LevelName});
    };

    using State = UI_Ok::State;
    struct Case {
        const char* name;
        State state;
        Scene scene;
        std::function<void(TestDriver&)> before;
        std::function<void(TestDriver&)> check;
    };
    // The check for states that should do nothing beyond closing. It covers quitting, scene loads,
    // web pages, other dialogs and calls to the scene, but not the loading panel or the time
    // scale; a case that touches those needs its own check.
    const auto nothingMore = [&](TestDriver& d) {
        EXPECT_FALSE(QuitAsked());
        EXPECT_TRUE(loaded().empty());
        EXPECT_TRUE(platform::Services::Web().Opened().empty());
        EXPECT_TRUE(OpenDialogs(&d).empty());
        EXPECT_TRUE(d.calls.empty());
    };
    const std::vector<Case> cases = {
        {"Normal", State::Normal, Scene::Lobby, nullptr, nothingMore},
        {"GameExit", State::GameExit, Scene::Login, nullptr, [](TestDriver&) { EXPECT_TRUE(QuitAsked()); }},
        {"Update", State::Update, Scene::Login, nullptr,
         [](TestDriver&) {
             EXPECT_EQ(platform::Services::Web().Opened(), std::vector<std::string>({"https://store.example/duskhollow"}));
         }},
        {"UnlockOccupation with PvP matching in the lobby", State::UnlockOccupation, Scene::Lobby,
         [](TestDriver&) { PlayerManager::GetInst().m_isPvPMatch = true; },
         [](TestDriver& d) {
             // ImgOkBack replaces the message just confirmed. Its backdrop being up depends on the
             // order: if OkBack closed after the picture message opened, that close would hide the
             // backdrop they share.
             EXPECT_EQ(OpenDialogs(&d), std::vector<std::string>({"ImgOkBack"}));
             EXPECT_TRUE(IsOpen(&d, "BlackBack"));
             EXPECT_EQ(LabelText(&d, "ImgOkBack/Label"), "PVP_UNLOCK_SHOW");
             EXPECT_EQ(LabelText(&d, "ImgOkBack/Warning"), "PVP_UNLCOK_SHOW2");
             EXPECT_EQ(SpriteOf(&d, "ImgOkBack/Img"), "caution_4");
         }},
        {"UnlockOccupation without PvP matching", State::UnlockOccupation, Scene::Lobby, nullptr, nothingMore},
        {"UnlockOccupation in the run", State::UnlockOccupation, Scene::Play,
         [](TestDriver&) { PlayerManager::GetInst().m_isPvPMatch = true; }, nothingMore},
        {"AdContinue", State::AdContinue, Scene::Lobby,
         [](TestDriver& d) {
             AdManager::Instance()->m_eAdState = AdManager::State::VideoRandom;
             d.OpenLoadingPanel("AD_REQUEST");
         },
         [](TestDriver& d) {
             // The driver records the ad state as its number, so "grant 1" stands for the
             // VideoRandom set before the dialog opened. One entry also shows that the reward was
             // granted once.
             EXPECT_EQ(d.calls, std::vector<std::string>({"grant 1"}));
             EXPECT_FALSE(IsOpen(&d, "LoadingPanel"));
         }},
        {"AdFail of an ad box in the run", State::AdFail, Scene::Play,
         [](TestDriver& d) {
             AdManager::Instance()->m_eAdState = AdManager::State::AdBox;
             // Stops game time, so that the later check for a scale of 1 proves that OK set it
             // running again.
             engine::Time::SetTimeScale(0);
             d.OpenLoadingPanel("AD_REQUEST");
         },
         [](TestDriver& d) {
             // The list holds the speed reset and no "grant" entry, so a failed ad gives no
             // reward.
             EXPECT_EQ(d.calls, std::vector<std::string>({"explorer speed"}));
             EXPECT_FALSE(IsOpen(&d, "LoadingPanel"));
             EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
         }},
        {"PayFail while the starter package is being bought", State::PayFail, Scene::Lobby,
         [](TestDriver& d) {
             Host(&d).OpenStarterPackage();
             // Hides the panel without clearing isStaterPackBuying, which is the state a purchase
             // in progress leaves behind.
             Host(&d).m_pStaterPackagePanel->SetActive(false);  // the buy button hid it
         },
         [](TestDriver& d) {
             // The buying flag brings the offer back after a failed payment in the lobby. The two
             // cases after this one take away one condition each: closing the offer clears the
             // flag, and the run has the flag set but is not the lobby. Both must end with nothing
             // more happening.
             EXPECT_EQ(OpenDialogs(&d), std::vector<std::string>({"StarterPackagePopupBack"}));
             EXPECT_TRUE(Host(&d).isStaterPackBuying);
         }},
        {"PayFail after the offer was closed", State::PayFail, Scene::Lobby,
         [](TestDriver& d) {
             Host(&d).OpenStarterPackage();
             Host(&d).CloseStarerPackage();
         },
         nothingMore},
        {"PayFail in the run", State::PayFail, Scene::Play, [](TestDriver& d) { Host(&d).isStaterPackBuying = true; },
         nothingMore},
        // Last: the load it asks for stays pending.
        {"ReStart", State::ReStart, Scene::Play, nullptr,
         [&](TestDriver&) { EXPECT_EQ(loaded(), std::vector<std::string>({"LoginScene"})); }},
    };
    engine::SceneManager::Register("LoginScene", [] {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The driver of the previous case has to go first, because a second object of the same
        // name would make it unclear which scene the dialogs talk to.
        engine::GameObject::DestroyImmediate(engine::GameObject::Find(SceneController::kObjectName));
        TestDriver* driver = MakeScene(c.scene);
        // The player data and the platform services outlive a scene, so a PvP flag or an opened
        // web page from one case would reach the next. Both are reset before c.before runs, since
        // that step may set the flag again.
        PlayerManager::Destroy();
        platform::Services::Reset();
        if (c.before) c.before(*driver);
        driver->OpenOkPanel(c.name, c.state);
        ASSERT_TRUE(IsOpen(driver, "OkBack"));

        Host(driver).m_pOkPanel->OkBtn();
        EXPECT_FALSE(IsOpen(driver, "OkBack"));
        c.check(*driver);
        // The host hangs under root and not under the driver's object, so it is removed
        // separately; otherwise the hosts of earlier cases would pile up in the tree.
        engine::GameObject::DestroyImmediate(Host(driver).Owner());
    }
}

TEST_F(DialogHostTest, ReStartLoadsTheLoginSceneBehindTheFade) {
    int built = 0;
    // Counts how often the scene is built, so the check after the fade tells a single load from
    // none or a repeated one.
    engine::SceneManager::Register("LoginScene", [&] { ++built; });
    TestDriver* lobby = MakeScene(Scene::Lobby);
    lobby->OpenOkPanel("RECV_DATA_NULL", UI_Ok::State::ReStart);
    Host(lobby).m_pOkPanel->OkBtn();
    EXPECT_TRUE(AutoFade::Fading());
    Frames(30);  // half a second to black
    EXPECT_EQ(built, 1);
    // The builder registered here creates no SceneController, so finding one would mean that the
    // lobby's object survived the load.
    EXPECT_EQ(engine::GameObject::Find(SceneController::kObjectName), nullptr) << "the scene went";
}

// The tutorial moves on whatever state the message has, provided it is running and stands exactly
// at kTutorialStep. The table has one case that meets both conditions and two that miss one each.
TEST_F(DialogHostTest, OkOfAnyMessageAdvancesTheTutorialWaitingAtItsStep) {
    // The loop below also presses OK in the ReStart state, which asks for this scene, so a builder
    // has to be registered.
    engine::SceneManager::Register("LoginScene", [] {});
    TutorialManager* tutorial = TutorialManager::Instance();
    int advanced = 0;
    TutorialManager::SetScript([&](TutorialManager&, int) { ++advanced; });
    const struct {
        bool running;
        int step;
        int advances;  // per OK
    } cases[] = {{true, UI_Ok::kTutorialStep, 1}, {true, UI_Ok::kTutorialStep - 1, 0}, {false, UI_Ok::kTutorialStep, 0}};
    TestDriver* lobby = MakeScene(Scene::Lobby);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.step) + (c.running ? " running" : " not running"));
        tutorial->SetEnable(c.running);
        // NextStep takes the tutorial to the step set here and may run the script, which is why
        // the counter is cleared only after it.
        tutorial->SetNextStep(c.step);
        tutorial->NextStep();  // now at c.step
        advanced = 0;
        // Relies on PayFail being the last state, so a state added after it would not be covered
        // until this bound changes.
        for (int s = 0; s <= static_cast<int>(UI_Ok::State::PayFail); ++s) {
            lobby->OpenOkPanel("TUTORIAL", static_cast<UI_Ok::State>(s));
            Host(lobby).m_pOkPanel->OkBtn();
        }
        // The loop opens the message in 8 states, 0 to 7. At the right step that gives 8 * 1 = 8
        // advances, otherwise 8 * 0 = 0. The script counts without setting a next step, so the
        // tutorial still waits at the same step for each following OK.
        EXPECT_EQ(advanced, 8 * c.advances);
        // GameExit was among the states, so a quit request may be pending; asking for it here
        // consumes it before the next case.
        QuitAsked();
    }
}

TEST_F(DialogHostTest, ThePictureMessageShowsTextWarningAndSpriteAndOkOnlyCloses) {
    TestDriver* lobby = MakeScene(Scene::Lobby);
    Host(lobby).OpenImgOkPanel("GOLD_LIMITED_WARNING", "WARN", "caution_7", UI_ImgOk::State::Normal);
    EXPECT_EQ(OpenDialogs(lobby), std::vector<std::string>({"ImgOkBack"}));
    EXPECT_TRUE(IsOpen(lobby, "BlackBack"));
    EXPECT_EQ(LabelText(lobby, "ImgOkBack/Label"), "GOLD_LIMITED_WARNING");
    EXPECT_EQ(LabelText(lobby, "ImgOkBack/Warning"), "WARN");
    EXPECT_EQ(SpriteOf(lobby, "ImgOkBack/Img"), "caution_7");
    Host(lobby).m_pImgOkPanel->OkBtn();
    EXPECT_TRUE(OpenDialogs(lobby).empty());
    EXPECT_FALSE(IsOpen(lobby, "BlackBack"));
    EXPECT_TRUE(lobby->calls.empty());
}

TEST_F(DialogHostTest, ThePictureConfirmationLabelsItsButtonsByState) {
    using State = UI_ImgOkCanel::State;
    TestDriver* lobby = MakeScene(Scene::Lobby);
    // The two states about low HP keep the plain OK and CANCEL. The other five name the place that
    // OK leads to and use GOBACK for the second button. One host serves the whole table, so labels
    // of the previous state must be overwritten.
    const struct {
        State state;
        const char* ok;
        const char* cancel;
    } cases[] = {
        {State::ExploreLackHp, "OK", "CANCEL"},       {State::LackPopulation, "SHELTER_ROOM_NAME_1", "GOBACK"},
        {State::LackInventory, "INVENTORY", "GOBACK"}, {State::LackMutationList, "LIST", "GOBACK"},
        {State::LackCitizenList, "LIST", "GOBACK"},    {State::LackFuel, "INVENTORY", "GOBACK"},
        {State::InfinityLackHP, "OK", "CANCEL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        Host(lobby).OpenImgOkCancelPanel("WARNING_OK_CANCEL_1_MAIN", "WARNING_OK_CANCEL_1_WARNING", "caution_1", c.state);
        EXPECT_EQ(Host(lobby).m_pImgOkCancelPanel->m_eState, c.state);
        EXPECT_EQ(LabelText(lobby, "ImgOkCancelBack/Label"), "WARNING_OK_CANCEL_1_MAIN");
        EXPECT_EQ(LabelText(lobby, "ImgOkCancelBack/Warning"), "WARNING_OK_CANCEL_1_WARNING");
        EXPECT_EQ(SpriteOf(lobby, "ImgOkCancelBack/Img"), "caution_1");
        EXPECT_EQ(LabelText(lobby, "ImgOkCancelBack/OkBtn/Label"), c.ok);
        EXPECT_EQ(LabelText(lobby, "ImgOkCancelBack/CancelBtn/Label"), c.cancel);
        EXPECT_EQ(SpriteOf(lobby, "ImgOkCancelBack/OkBtn"), "lobby_btn_green");
        EXPECT_EQ(SpriteOf(lobby, "ImgOkCancelBack/CancelBtn"), "lobby_btn_red");

        // Cancel only closes, whatever the state.
        lobby->open = {Panel::CitizenList, Panel::ExploreReturn, Panel::Room, Panel::CitizenInfo};
        // Several panels that OK would hide or close are marked open just before. If Cancel ran
        // any of OK's steps, the driver would have recorded a call, and the empty list below would
        // not hold.
        Host(lobby).m_pImgOkCancelPanel->CancelBtn();
        EXPECT_TRUE(OpenDialogs(lobby).empty());
        EXPECT_FALSE(IsOpen(lobby, "BlackBack"));
        EXPECT_TRUE(lobby->calls.empty());
    }
}

TEST_F(DialogHostTest, ThePictureConfirmationsOkSendsThePlayerToTheLobbyPanelThatHelps) {
    using State = UI_ImgOkCanel::State;
    // The result depends on the state and, for several states, on which lobby panels are open.
    // With both the explore-return and equipment lists open, LackInventory handles each in turn
    // and opens the inventory twice. With nothing open it does nothing.
    const struct {
        const char* name;
        State state;
        std::set<Panel> open;
        // Expected calls in order, as the driver writes them. "hide" and "close" are different
        // requests and must not be swapped. "inventory first 2 1" reads as the first flag set,
        // item type 2 and inventory state 1. LackPopulation closes the explore-return panel even
        // though the case does not mark it open.
        std::vector<std::string> calls;
    } cases[] = {
        {"ExploreLackHp", State::ExploreLackHp, {Panel::CitizenList}, {"hide citizen list", "citizen info 2"}},
        {"InfinityLackHP", State::InfinityLackHP, {Panel::CitizenList}, {"hide citizen list", "citizen info 7"}},
        {"LackPopulation",
         State::LackPopulation,
         {Panel::CitizenList},
         {"select room of floor 2", "close explore return", "close citizen list", "room 0"}},
        {"LackInventory with the explore-return and equipment lists open",
         State::LackInventory,
         {Panel::ExploreReturn, Panel::EquipItemList},
         {"hide explore return", "inventory first 2 1", "hide equip list", "inventory first 2 2"}},
        {"LackInventory from the room panel", State::LackInventory, {Panel::Room}, {"hide room", "inventory first 2 3"}},
        {"LackInventory with nothing open", State::LackInventory, {}, {}},
        {"LackMutationList", State::LackMutationList, {Panel::ExploreReturn},
         {"close explore return", "mutation list first 0"}},
        {"LackCitizenList", State::LackCitizenList, {Panel::Room}, {"close room", "citizen list first 3"}},
        {"LackFuel from the occupation panel", State::LackFuel, {Panel::OccupationInfo},
         {"close occupation", "inventory first 1 5"}},
        {"LackFuel from the citizen sheet", State::LackFuel, {Panel::CitizenInfo},
         {"close citizen info", "inventory first 1 6"}},
    };
    TestDriver* lobby = MakeScene(Scene::Lobby);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One driver serves all the cases, so its record has to be emptied or the calls of earlier
        // cases would be compared too.
        lobby->calls.clear();
        lobby->open = c.open;
        Host(lobby).OpenImgOkCancelPanel("MAIN", "WARNING", "caution_3", c.state);
        Host(lobby).m_pImgOkCancelPanel->OkBtn();
        EXPECT_FALSE(IsOpen(lobby, "ImgOkCancelBack"));
        EXPECT_FALSE(IsOpen(lobby, "BlackBack"));
        EXPECT_EQ(lobby->calls, c.calls);
    }
}

TEST_F(DialogHostTest, ThePictureConfirmationOutsideTheLobbyOnlyCloses) {
    // A host with no lobby driver on "SceneController".
    UI_FeedbackPanel* host = UI_FeedbackPanel::Create(root);
    ASSERT_NE(host, nullptr);
    // ExploreLackHp does work in the lobby, so it is a state whose OK looks for a lobby. This test
    // makes no driver, so OK has to cope with finding none and still close the dialog.
    host->OpenImgOkCancelPanel("MAIN", "WARNING", "caution_1", UI_ImgOkCanel::State::ExploreLackHp);
    host->m_pImgOkCancelPanel->OkBtn();
    EXPECT_FALSE(host->IsOpen("ImgOkCancelBack"));
}

TEST_F(DialogHostTest, TheBanishDialogKeepsStateAndDataAndCancelCloses) {
    TestDriver* lobby = MakeScene(Scene::Lobby);
    auto data = std::make_shared<TovikJson::JsonObjectCollection>();
    Host(lobby).OpenBanishOkCancelPanel("CITIZEN_BANISH_1", "GET_BANISH_POINT", UI_BanishOkCancel::State::WaitCitizenKick,
                                        data);
    EXPECT_EQ(OpenDialogs(lobby), std::vector<std::string>({"BanishOkCancelBack"}));
    EXPECT_TRUE(IsOpen(lobby, "BlackBack"));
    EXPECT_EQ(LabelText(lobby, "BanishOkCancelBack/Label1"), "CITIZEN_BANISH_1");
    EXPECT_EQ(LabelText(lobby, "BanishOkCancelBack/Label2"), "GET_BANISH_POINT");
    EXPECT_EQ(Host(lobby).m_pBanishOkCancelPanel->m_eState, UI_BanishOkCancel::State::WaitCitizenKick);
    // Comparing shared pointers compares addresses, so this asks for the very object that was
    // passed in, not a copy with equal content.
    EXPECT_EQ(Host(lobby).m_pBanishOkCancelPanel->m_pJsonData, data);
    Host(lobby).m_pBanishOkCancelPanel->CancelBtn();
    EXPECT_TRUE(OpenDialogs(lobby).empty());
    EXPECT_FALSE(IsOpen(lobby, "BlackBack"));
}

TEST_F(DialogHostTest, TheStarterPackageOfferBuysSaleOneAndStaysBuyingUntilClosed) {
    AddStoreSales();
    TestDriver* lobby = MakeScene(Scene::Lobby);
    InAppManager* billing = InAppManager::Instance();
    billing->Init();
    // The store answers through the service pump and not inside Init. Three pumps of 0.05 seconds
    // give it 0.15 seconds, and the assertion below stops the test if the store is still not
    // there.
    for (int i = 0; i < 3; ++i) platform::Services::Pump(0.05f);
    ASSERT_NE(InAppManager::m_StoreController, nullptr);

    Host(lobby).OpenStarterPackage();
    EXPECT_TRUE(Host(lobby).isStaterPackBuying);
    EXPECT_EQ(OpenDialogs(lobby), std::vector<std::string>({"StarterPackagePopupBack"}));
    EXPECT_TRUE(IsOpen(lobby, "BlackBack"));

    // Clicks the button found in the tree, so its link to the purchase is tested along with the
    // purchase itself.
    Host(lobby).m_pStaterPackagePanel->FindChild("OkBtn")->GetComponent<engine::UiButton>()->Click();
    EXPECT_TRUE(OpenDialogs(lobby).empty());
    EXPECT_FALSE(IsOpen(lobby, "BlackBack"));
    // The offer is hidden but the purchase is still running. The flag has to stay set, since a
    // later PayFail message uses it to bring the offer back.
    EXPECT_TRUE(Host(lobby).isStaterPackBuying);
    EXPECT_EQ(platform::Services::Billing().CountCalls("InitiatePurchase starter_pack"), 1);
    EXPECT_EQ(billing->m_iMarketType, UI_FeedbackPanel::kStarterPackageMarketType);
    EXPECT_TRUE(IsOpen(lobby, "LoadingPanel")) << "billing shows the loading panel meanwhile";

    Host(lobby).OpenStarterPackage();
    // Unlike the buy button, closing ends the offer and clears the flag, so a later PayFail will
    // not reopen it.
    Host(lobby).m_pStaterPackagePanel->FindChild("CloseBtn")->GetComponent<engine::UiButton>()->Click();
    EXPECT_FALSE(Host(lobby).isStaterPackBuying);
    EXPECT_TRUE(OpenDialogs(lobby).empty());
    EXPECT_FALSE(IsOpen(lobby, "BlackBack"));
}

TEST_F(DialogHostTest, TheStarterPackageMissingFromTheShopShowsBillingsError) {
    TestDriver* lobby = MakeScene(Scene::Lobby);
    Host(lobby).OpenStarterPackage();
    // Neither the store's sales nor billing's Init were set up in this test, so the purchase
    // cannot start. The offer must still be gone afterwards, with billing's message as the one
    // open dialog.
    Host(lobby).StaterPackageOkBtn();
    EXPECT_EQ(OpenDialogs(lobby), std::vector<std::string>({"OkBack"}));
    EXPECT_EQ(LabelText(lobby, "OkBack/Label"), "INAPP_ERROR");
}

TEST_F(DialogHostTest, TheLoadingPanelShowsItsTextAndLeavesTheBackdropAlone) {
    TestDriver* run = MakeScene(Scene::Play);
    engine::GameObject* host = Host(run).Owner();
    host->SetActive(false);
    run->OpenLoadingPanel("LOADING");
    EXPECT_TRUE(host->ActiveSelf());
    EXPECT_TRUE(IsOpen(run, "LoadingPanel"));
    EXPECT_EQ(LabelText(run, "LoadingPanel/Label"), "LOADING");
    EXPECT_FALSE(IsOpen(run, "BlackBack"));

    // The message raises the backdrop before the loading panel opens again. Closing the loading
    // panel must then leave the backdrop up, unlike closing a dialog, which hides it.
    run->OpenOkPanel("NOTICE", UI_Ok::State::Normal);
    run->OpenLoadingPanel("AD_REQUEST");
    EXPECT_EQ(LabelText(run, "LoadingPanel/Label"), "AD_REQUEST");
    EXPECT_TRUE(IsOpen(run, "BlackBack"));
    run->CloseLoadingPanel();
    EXPECT_FALSE(IsOpen(run, "LoadingPanel"));
    EXPECT_TRUE(IsOpen(run, "OkBack")) << "the message under it stays";
    EXPECT_TRUE(IsOpen(run, "BlackBack"));
}

// A dialog is pressed by its place in the scene's order, not by when it was opened. The lobby case
// opens its six dialogs in exactly the reverse order to show this. In the run ImgOkBack is open
// but not in the order, so the third press passes it by and goes to the driver; the invasion's
// order is empty, so its first press does.
TEST_F(DialogHostTest, TheBackKeyPressesTheOpenDialogsInEachScenesOrder) {
    const struct {
        Scene scene;
        std::vector<std::string> open;
        // What each press reaches: the dialog that closes, or "driver" for the driver's own chain.
        std::vector<std::string> presses;
    } cases[] = {
        {Scene::Login, {"OkBack", "OkCancelBack"}, {"OkCancelBack", "OkBack", "driver"}},
        {Scene::Lobby,
         {"StarterPackagePopupBack", "BanishOkCancelBack", "ImgOkCancelBack", "ImgOkBack", "OkCancelBack", "OkBack"},
         {"OkBack", "OkCancelBack", "ImgOkBack", "ImgOkCancelBack", "BanishOkCancelBack", "StarterPackagePopupBack",
          "driver"}},
        {Scene::Play, {"ImgOkBack", "OkCancelBack", "OkBack"}, {"OkBack", "OkCancelBack", "driver"}},
        {Scene::Invasion, {"OkBack"}, {"driver"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.scene));
        engine::GameObject::DestroyImmediate(engine::GameObject::Find(SceneController::kObjectName));
        TestDriver* driver = MakeScene(c.scene);
        UI_FeedbackPanel& host = Host(driver);
        for (const std::string& name : c.open) {
            if (name == "OkBack") host.OpenOkPanel("NOTICE", UI_Ok::State::Normal, false);
            if (name == "OkCancelBack") host.OpenOkCancelPanel("EXIT", UI_OkCancel::State::Exit, true, nullptr);
            if (name == "ImgOkBack") host.OpenImgOkPanel("GOLD", "", "caution_7", UI_ImgOk::State::Normal);
            if (name == "ImgOkCancelBack")
                host.OpenImgOkCancelPanel("MAIN", "", "caution_1", UI_ImgOkCanel::State::ExploreLackHp);
            if (name == "BanishOkCancelBack")
                host.OpenBanishOkCancelPanel("KICK", "POINTS", UI_BanishOkCancel::State::CitizenKick, nullptr);
            if (name == "StarterPackagePopupBack") host.OpenStarterPackage();
        }
        std::vector<std::string> reached;
        for (std::size_t i = 0; i < c.presses.size(); ++i) {
            // What a press reached is worked out by comparing the open dialogs and the driver's
            // own count before and after it. If one press closed two dialogs, or closed one and
            // also reached the driver, the list would get an extra entry and differ from the
            // expected one.
            const std::vector<std::string> before = OpenDialogs(driver);
            const int ownBefore = driver->ownBackKeys;
            PressBack();
            const std::vector<std::string> after = OpenDialogs(driver);
            if (driver->ownBackKeys != ownBefore) reached.push_back("driver");
            for (const std::string& name : before) {
                if (std::find(after.begin(), after.end(), name) == after.end()) reached.push_back(name);
            }
        }
        EXPECT_EQ(reached, c.presses);
        EXPECT_TRUE(driver->calls.empty()) << "a picture confirmation's Cancel only closes";
        // Matters for the lobby case: the back key has to close the offer the way its close button
        // does, flag included, and not merely hide the panel.
        EXPECT_FALSE(host.isStaterPackBuying);
        engine::GameObject::DestroyImmediate(host.Owner());
    }
}

// The tutorial is enabled once for all three scenes. In the lobby and the run the key is
// swallowed, so the message stays open; the login scene ignores the tutorial and closes it.
TEST_F(DialogHostTest, TheTutorialHoldsTheBackKeyInTheLobbyAndTheRunOnly) {
    TutorialManager::Instance()->SetEnable(true);
    for (const Scene scene : {Scene::Login, Scene::Lobby, Scene::Play}) {
        SCOPED_TRACE(static_cast<int>(scene));
        engine::GameObject::DestroyImmediate(engine::GameObject::Find(SceneController::kObjectName));
        TestDriver* driver = MakeScene(scene);
        driver->OpenOkPanel("NOTICE", UI_Ok::State::Normal);
        PressBack();
        EXPECT_EQ(IsOpen(driver, "OkBack"), scene != Scene::Login);
        engine::Input::Feed({});
        Frames(1);  // no back key: nothing happens
        // Holds for two reasons: in the login scene the open message took the key, and in the
        // other two the tutorial held it back from the driver as well as from the dialog.
        EXPECT_EQ(driver->ownBackKeys, 0);
        engine::GameObject::DestroyImmediate(Host(driver).Owner());
    }
}

TEST_F(DialogHostTest, AStateServedByRegistrationAloneGetsItsOkCancelAndBackKeyActions) {
    using State = UI_OkCancel::State;
    std::vector<std::string> acted;
    // Builds an action that writes its name and, if the dialog was opened with data, the data as
    // JSON text after it. A plain "cancel" in the record therefore means that the action got null
    // data.
    const auto record = [&](const char* what) {
        return [&acted, what](const DialogActions::Data& data) {
            acted.push_back(std::string(what) + (data ? " " + data->ToString() : ""));
        };
    };
    // A state number no dialog state has, with its own back-key action, and one that has none.
    DialogActions::Register(static_cast<State>(60), {.ok = record("ok"), .cancel = record("cancel"), .back = record("back")});
    // Leaves out the back action, so the back key on state 61 has to fall back to cancel. State 60
    // has its own, and there the key must give "back" and not "cancel".
    DialogActions::Register(static_cast<State>(61), {.cancel = record("cancel 61")});
    TestDriver* lobby = MakeScene(Scene::Lobby);
    const auto data = std::make_shared<TovikJson::JsonObjectCollection>();
    data->Add(std::make_shared<TovikJson::JsonObject>(platform::JsonText("id"), platform::JsonValue(9)));

    lobby->OpenOkCancelPanel("NEW", static_cast<State>(60), true, data);
    Host(lobby).m_pOkCancelPanel->OkBtn();
    lobby->OpenOkCancelPanel("NEW", static_cast<State>(60), true, nullptr);
    Host(lobby).m_pOkCancelPanel->CancelBtn();
    lobby->OpenOkCancelPanel("NEW", static_cast<State>(60), true, nullptr);
    PressBack();
    lobby->OpenOkCancelPanel("NEW", static_cast<State>(61), true, nullptr);
    PressBack();
    // The order matches the four openings: OK with the data {"id":9}, Cancel, the back key on 60,
    // the back key on 61.
    EXPECT_EQ(acted, std::vector<std::string>({R"(ok {"id":9})", "cancel", "back", "cancel 61"}));
    EXPECT_TRUE(OpenDialogs(lobby).empty()) << "each closed before acting";
    EXPECT_EQ(lobby->ownBackKeys, 0) << "the open dialog took each back key";

    // OK of a state nothing serves closes with a warning.
    lobby->OpenOkCancelPanel("NEW", static_cast<State>(62), true, nullptr);
    Host(lobby).m_pOkCancelPanel->OkBtn();
    EXPECT_TRUE(OpenDialogs(lobby).empty());
    // Exactly one warning in the whole test, so the registered states logged none while they were
    // served.
    EXPECT_EQ(Count(engine::LogType::Warning), 1);
}
