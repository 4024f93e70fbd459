// The exception hook: which log lines it reports, once per run, the report's text, the dialog
// whose OK ends the game, and the overlay alone where no scene driver takes dialogs.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/SceneManager.h"
#include "shell/DialogFixture.h"
#include "shell/EndingScene_Controller.h"
#include "shell/ErrorExceptionManager.h"

namespace {

using dialogtest::Scene;
using dialogtest::TestDriver;
using engine::LogType;

// Faults reach the hook in two ways here: written straight to the log, or thrown by a component
// during a frame. Each test then reads the hook's m_isError, the overlay found by its path, and
// the OkBack dialog of the scene's driver. The hook is created through Instance() before the fault
// is written, because it learns of faults by listening to the log. m_isError stays set once a
// fault is taken, so a test that wants another report destroys the hook's object and asks for a
// new instance.
class ErrorExceptionManagerTest : public dialogtest::DialogFixture {
protected:
    // An overlay that does not exist counts as not shown, the same as an inactive one.
    static bool OverlayShown() {
        const engine::GameObject* overlay = engine::GameObject::Find(ErrorExceptionManager::kOverlayPath);
        return overlay && overlay->ActiveSelf();
    }
};

class Thrower : public engine::Component {
public:
    // The test adds this component straight to a new object and copies nothing, so a null copy is
    // enough.
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

protected:
    // The throw repeats on each update, which gives the test the same fault frame after frame.
    void Update() override { throw std::out_of_range("floor 9 of 6"); }
};

}  // namespace

TEST_F(ErrorExceptionManagerTest, OnlyErrorsAndExceptionsWithAMessageAndAStackAreReported) {
    // The type decides, not the wording: the Warning row names an exception and the Log row says
    // "error", yet neither is reported. For Error and Exception both the message and the stack
    // must be non-empty.
    const struct {
        LogType type;
        const char* message;
        const char* stack;
        bool reported;
    } cases[] = {
        {LogType::Error, "table fault", "at Load", true},
        {LogType::Exception, "std::runtime_error: x", "at Update", true},
        {LogType::Assert, "assert", "at Update", false},
        {LogType::Warning, "NullReferenceException", "at Update", false},
        {LogType::Log, "error", "at Update", false},
        {LogType::Error, "no stack", "", false},
        {LogType::Exception, "", "at Update", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(engine::LogTypeName(c.type)) + " \"" + c.message + "\" / \"" + c.stack + "\"");
        TestDriver* lobby = MakeScene(Scene::Lobby);
        ErrorExceptionManager* hook = ErrorExceptionManager::Instance();
        engine::Log::Write(c.type, c.message, c.stack);
        EXPECT_EQ(hook->m_isError, c.reported);
        EXPECT_EQ(OverlayShown(), c.reported);
        EXPECT_EQ(IsOpen(lobby, "OkBack"), c.reported);
        if (c.reported) {
            // This state is what makes the dialog's OK end the game.
            EXPECT_EQ(Host(lobby).m_pOkPanel->m_pState, UI_Ok::State::GameExit);
        }
        // The host is looked up through the driver, so its object has to go before the driver's.
        engine::GameObject::DestroyImmediate(Host(lobby).Owner());
        engine::GameObject::DestroyImmediate(lobby->Owner());
        engine::GameObject::DestroyImmediate(hook->Owner());  // the next run's hook
    }

    // A disabled hook hears nothing.
    TestDriver* lobby = MakeScene(Scene::Lobby);
    ErrorExceptionManager* hook = ErrorExceptionManager::Instance();
    hook->SetEnabled(false);
    engine::Log::Write(LogType::Error, "while disabled", "at Update");
    EXPECT_FALSE(hook->m_isError);
    hook->SetEnabled(true);
    // The error written while disabled left m_isError false, so this one still counts as the first
    // and opens the dialog.
    engine::Log::Write(LogType::Error, "enabled again", "at Update");
    EXPECT_TRUE(IsOpen(lobby, "OkBack"));
}

TEST_F(ErrorExceptionManagerTest, TheFirstFaultOfTheRunIsReportedWithTheVersionsAndItsOkEndsTheGame) {
    LanguageManager& store = LanguageManager::GetInst();
    // Set for each language, so the expected text does not depend on which one is selected. The #1
    // takes the nickname.
    for (const auto& language : LanguageManager::kLanguages)
        store.SetLanguageText(language.name, "ERROR_EXCEPTION", "Sorry #1, the game must close.");
    PlayerManager::GetInst().m_strNickName = "Mina";
    TestDriver* run = MakeScene(Scene::Play);
    ErrorExceptionManager::Instance();
    // Opened before the fault, to show that the report closes a loading panel that is in the way.
    run->OpenLoadingPanel("LOADING");
    engine::GameObject::Create("Floor")->AddComponent<Thrower>();

    Frames(1);  // the throw reaches the log as an exception
    ASSERT_TRUE(IsOpen(run, "OkBack"));
    EXPECT_FALSE(IsOpen(run, "LoadingPanel"));
    ASSERT_FALSE(logged.empty());
    // The last logged line has to be the fault itself, so the report may write nothing to the log
    // after it.
    const enginetest::LoggedLine& fault = logged.back();
    EXPECT_EQ(fault.message, "std::out_of_range: floor 9 of 6");
    EXPECT_EQ(LabelText(run, "OkBack/Label"),
              "Client ver : 84 Bundle ver : 198 \n Sorry Mina, the game must close. \n " + fault.message + " \n " +
                  fault.stack);

    // What comes from outside shows as it is in the marked-up label.
    PlayerManager::GetInst().m_strNickName = "[00ff00]Mi\xE2\x80\xAEna";
    // Report builds the text without touching the dialog. Each opening bracket becomes "[[]", so
    // "[00ff00]" is shown and not taken as a colour, and the right-to-left override (bytes E2 80
    // AE) between "Mi" and "na" is dropped.
    EXPECT_EQ(ErrorExceptionManager::Report("index [9]", "at [Update]"),
              "Client ver : 84 Bundle ver : 198 \n Sorry [[]00ff00]Mina, the game must close. \n index [[]9] \n at [[]Update]");

    Frames(3);  // the same fault every frame, and another kind
    engine::Log::Write(LogType::Error, "later", "at Load");
    EXPECT_EQ(LabelText(run, "OkBack/Label").find("later"), std::string::npos);
    // One throw in the first frame and three in the frames above make four.
    EXPECT_GE(Count(LogType::Exception), 4) << "the faults still reach the log";

    EXPECT_FALSE(QuitAsked());
    Host(run).m_pOkPanel->OkBtn();
    EXPECT_TRUE(QuitAsked());
}

TEST_F(ErrorExceptionManagerTest, InTheEndingSceneOnlyTheOverlayShowsAndWithoutAnOverlayNothingDoes) {
    EndingScene_Controller::RegisterScene();
    engine::SceneManager::LoadScene("EndingScene");
    Frames(2);
    ErrorExceptionManager* hook = ErrorExceptionManager::Instance();
    engine::Log::Write(LogType::Exception, "std::logic_error: credits", "at EndingScene_Controller.Start");
    EXPECT_TRUE(hook->m_isError);
    EXPECT_TRUE(OverlayShown());
    const engine::GameObject* ok = engine::GameObject::Find("UI Root/FeedbackPanel/OkBack");
    // Without this a missing dialog would pass for a closed one.
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(ok->ActiveSelf());

    // A scene whose dialog host is not at the overlay's path: the fault is taken, nothing shows.
    for (const char* ending : {"UI Root", "SceneController", "ErrorExceptionHandler"})
        engine::GameObject::DestroyImmediate(engine::GameObject::Find(ending));
    // The UI root gets another name, so a lookup by the overlay's path finds nothing.
    engine::GameObject* other = engine::GameObject::Create("Other Root");
    other->AddComponent<engine::UiRoot>();
    TestDriver* lobby = MakeScene(Scene::Lobby, other);
    // The new driver is the current dialog host, so the silence below comes from the absent
    // overlay and not from an absent driver.
    ASSERT_EQ(SceneDialogHost::Current(), lobby);
    hook = ErrorExceptionManager::Instance();
    engine::Log::Write(LogType::Error, "fault", "at Update");
    EXPECT_TRUE(hook->m_isError);
    EXPECT_FALSE(IsOpen(lobby, "OkBack"));
    EXPECT_FALSE(IsOpen(lobby, "Error"));
}
