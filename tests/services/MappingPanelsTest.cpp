// The id and password panels of the lobby: the registration's input checks (lengths in UTF-16
// code units, the id's letters and digits, the password's scripts, the repeat), what a refusal of
// the input does (one text, every input emptied, nothing sent), the requests the valid input
// sends, the found account's confirmation, and the way back to the settings panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/LanguageManager.h"
#include "engine/core/FrameLoop.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiInput.h"
#include "lobby/LobbySceneFixture.h"
#include "services/LobbyAccountPanelHost.h"
#include "services/LobbyScene_MappingLoginPanel.h"
#include "services/LobbyScene_MappingRegistPanel.h"
#include "shell/UI_OkCancel.h"
#include "support/FeedbackDialogs.h"
#include "support/LabelsInBoxes.h"

namespace {

namespace fd = feedback_dialogs;
using Id = LobbyHubPanel::Id;
using Regist = LobbyScene_MappingRegistPanel;

// Works on the two account panels of a live lobby, taken from their host once the lobby is idle.
// The tests put text in the inputs with Type, click the panel's own buttons with Press, and read
// the outcome from the feedback dialog, the input values and Sent(). Sent() has to hand over a
// request only once: after findAccount has been read, the decline expects an empty list. IsValid
// needs no open panel, so its rules are checked separately from a table.
class MappingPanelsTest : public LobbySceneFixture {
protected:
    void SetUp() override {
        LobbySceneFixture::SetUp();
        lobby = Enter();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use these
        // pointers without checking them again.
        ASSERT_NE(lobby, nullptr);
        regist = LobbyAccountPanelHost::MappingRegistPanel();
        login = LobbyAccountPanelHost::MappingLoginPanel();
        ASSERT_NE(regist, nullptr);
        ASSERT_NE(login, nullptr);
        ASSERT_TRUE(Idle());
        fd::CloseDialogs();
        // Comes last, so that requests made while entering the lobby are not counted by the checks
        // on Sent().
        m_server.ClearRequests();
    }
    static std::string Txt(std::string_view key, std::string_view arg = {}) { return LanguageManager::GetInst().GetText(key, arg); }
    // n faces beyond the BMP (two UTF-16 units each).
    static std::string Emoji(int n) {
        // A face takes four UTF-8 bytes, so Emoji(4) is 16 bytes, 4 characters and 8 UTF-16 units.
        // "pw" + Emoji(4) is therefore exactly 10 units and passes, while Emoji(5) + "x" is 11 and
        // fails; counting bytes would refuse the first, counting characters would accept the
        // second.
        std::string text;
        for (int i = 0; i < n; ++i) text += "\xF0\x9F\x98\x80";
        return text;
    }
    static void Type(engine::UiInput* input, const std::string& text) { input->SetValue(text, true); }
    // The path is relative to the panel's own object and must name a child that carries a
    // UiButton.
    static void Press(const engine::Component* panel, std::string_view path) {
        panel->Owner()->FindChild(path)->GetComponent<engine::UiButton>()->Click();
    }

    LobbyScene_Controller* lobby = nullptr;
    Regist* regist = nullptr;
    LobbyScene_MappingLoginPanel* login = nullptr;
};

}  // namespace

TEST_F(MappingPanelsTest, TheRegistrationTakesOnlyIdsAndPasswordsOfTheirForm) {
    // Both ends of the range count as valid: 5 and 10 pass, 4 and 11 fail, for the id and the
    // password alike. A refused row breaks one rule while the rest of its input is good: "abcé1"
    // has five units, so only the accented letter can refuse it, although é is accepted in a
    // password.
    const struct {
        const char* name;
        std::string id, pw, again;
        bool valid;
    } cases[] = {
        {"five of each", "abc12", "p4ss!", "p4ss!", true},
        {"ten of each", "ABCDE12345", "0123456789", "0123456789", true},
        {"spaces, symbols and accented letters in the password", "nova1", "a b!é-ü", "a b!é-ü", true},
        {"ten units, four of them characters beyond the BMP", "nova1", "pw" + Emoji(4), "pw" + Emoji(4), true},
        {"an id of four", "abc1", "p4ss!", "p4ss!", false},
        {"an id of eleven", "abcdefghijk", "p4ss!", "p4ss!", false},
        {"an id with a hyphen", "ab-12", "p4ss!", "p4ss!", false},
        {"an id with a letter outside ASCII", "abcé1", "p4ss!", "p4ss!", false},
        {"a password of four", "nova1", "p4s!", "p4s!", false},
        {"a password of eleven", "nova1", "p4ss!p4ss!x", "p4ss!p4ss!x", false},
        {"six characters but eleven units", "nova1", Emoji(5) + "x", Emoji(5) + "x", false},
        {"a Hangul syllable in the password", "nova1", "pass가1", "pass가1", false},
        {"a Hangul jamo in the password", "nova1", "passㄱ1", "passㄱ1", false},
        {"a kana in the password", "nova1", "passカ1", "passカ1", false},
        {"a CJK ideograph in the password", "nova1", "pass中1", "pass中1", false},
        {"two different passwords", "nova1", "p4ss!", "p4ss?", false},
        {"an empty repeat", "nova1", "p4ss!", "", false},
        {"an empty id", "", "p4ss!", "p4ss!", false},
    };
    // EXPECT lets the table run on after a mismatch, and the row's name says which rule failed.
    for (const auto& c : cases) EXPECT_EQ(Regist::IsValid(c.id, c.pw, c.again), c.valid) << c.name;
}

TEST_F(MappingPanelsTest, ARefusedInputEmptiesEveryFieldAndAValidOneIsSent) {
    lobby->OpenHubPanel(Id::MappingRegist);
    ASSERT_TRUE(lobby->IsHubPanelOpen(Id::MappingRegist));
    // The texts localise when their objects start, so a frame has to pass before the placeholders
    // are read.
    engine::FrameLoop::Tick(0.02f);
    EXPECT_EQ(regist->m_pIdInput->Placeholder(), Txt("MAPPING_REGIST_ID_INPUT"));
    EXPECT_EQ(regist->m_pPw1Input->Placeholder(), Txt("MAPPING_REGIST_PASSWORD_INPUT"));
    EXPECT_TRUE(regist->m_pPw1Input->Masked() && regist->m_pPw2Input->Masked());
    EXPECT_EQ(labels_in_boxes::Outside(regist->Owner()), std::vector<std::string>{});

    // Only the id is at fault here; the two passwords are good and equal, yet they must be emptied
    // as well.
    Type(regist->m_pIdInput.Get(), "ab-12");
    Type(regist->m_pPw1Input.Get(), "p4ss!");
    Type(regist->m_pPw2Input.Get(), "p4ss!");
    Press(regist, "OkBtn");
    EXPECT_EQ(fd::DialogText(UI_FeedbackPanel::kOkBack), Txt("MAPPING_REGIST_ERROR"));
    for (const auto* input : {&regist->m_pIdInput, &regist->m_pPw1Input, &regist->m_pPw2Input}) EXPECT_EQ((*input)->Value(), "");
    EXPECT_EQ(Sent(), std::vector<std::string>{});
    // The refusal and the success use the same kind of dialog, so the old one must go before the
    // next text is read.
    fd::CloseDialogs();

    // Answers are keyed by the full route with "play/", while Sent() lists the route without it.
    // An empty "ret" is enough to count as success.
    m_server.Answer("play/user/setIdPw", R"({"ret":{}})");
    Type(regist->m_pIdInput.Get(), "nova1");
    Type(regist->m_pPw1Input.Get(), "p4ss!");
    Type(regist->m_pPw2Input.Get(), "p4ss!");
    Press(regist, "OkBtn");
    // The repeat serves only the local comparison and is not part of the request.
    EXPECT_EQ(Sent(), std::vector<std::string>{R"(user/setIdPw {"id":"nova1","pw":"p4ss!"})"});
    EXPECT_EQ(fd::DialogText(UI_FeedbackPanel::kOkBack), Txt("MAPPING_REGIST_SUCCESS"));
    EXPECT_FALSE(lobby->IsHubPanelOpen(Id::MappingRegist)) << "the success closes the panel";
    EXPECT_TRUE(lobby->IsHubPanelOpen(Id::Setting)) << "and the settings come back";
}

TEST_F(MappingPanelsTest, TheAccountLoginAsksBothFieldsAndSendsNothingWhenTheFoundAccountIsDeclined) {
    lobby->OpenHubPanel(Id::MappingLogin);
    ASSERT_TRUE(lobby->IsHubPanelOpen(Id::MappingLogin));
    EXPECT_TRUE(login->m_pPwInput->Masked());
    // The password stays empty, which is what gets refused; the id, though filled, is cleared too.
    Type(login->m_pIdInput.Get(), "nova1");
    Press(login, "OkBtn");
    EXPECT_EQ(fd::DialogText(UI_FeedbackPanel::kOkBack), Txt("MAPPING_REGIST_ERROR"));
    EXPECT_EQ(login->m_pIdInput->Value(), "");
    EXPECT_EQ(Sent(), std::vector<std::string>{});
    fd::CloseDialogs();

    // The nickname in this answer is what the confirmation must name, hence "Ann" as the argument
    // of its text below.
    m_server.Answer("play/user/findAccount", R"({"ret":{"nickName":"Ann"}})");
    Type(login->m_pIdInput.Get(), "nova1");
    Type(login->m_pPwInput.Get(), "a b");  // the login panel checks only that both are filled
    Press(login, "OkBtn");
    EXPECT_EQ(Sent(), std::vector<std::string>{R"(user/findAccount {"id":"nova1","pw":"a b"})"});
    auto* asked = const_cast<engine::GameObject*>(fd::Dialog(UI_FeedbackPanel::kOkCancelBack));
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(fd::DialogText(UI_FeedbackPanel::kOkCancelBack), Txt("MAPPING_GET_SUCCESS", "Ann"));
    asked->GetComponent<UI_OkCancel>()->CancelBtn();
    EXPECT_EQ(Sent(), std::vector<std::string>{}) << "declined: no change of account";
    EXPECT_TRUE(lobby->IsHubPanelOpen(Id::MappingLogin));
    EXPECT_EQ(login->m_pIdInput->Value(), "nova1") << "the panel as it was";

    // The test opened the login panel directly, so the settings come up through the close button
    // and not because they were left open beneath.
    Press(login, "CloseBtn");
    EXPECT_FALSE(lobby->IsHubPanelOpen(Id::MappingLogin));
    EXPECT_TRUE(lobby->IsHubPanelOpen(Id::Setting));
}
