// The account requests over the stand-in server: each body exactly as sent, and what the answers
// do (the account's deletion empties every stored login id and goes to the login scene; the found
// account's confirmation carries the id and password, and neither reaches the log).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/LanguageManager.h"
#include "engine/io/Device.h"
#include "engine/io/Settings.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "model/PlayerManager.h"
#include "platform/Services.h"
#include "services/LobbyAccountRequests.h"
#include "shell/AutoFade.h"
#include "shell/DialogActions.h"
#include "support/RequestFixture.h"

namespace {

using Requests = LobbyAccountRequests;

// Send() pairs a request with a prepared answer for its path and returns the body that went out.
// The tests then check what the client did with that answer, through the settings, the login
// scene's fade and the scene's records. Dialogs are recorded as strings in scene->dialogs, what a
// confirmation carries is in scene->data, and log lines are in logged. DropsOut holds the deletion
// steps shared by the signed-in and signed-out tests.
class LobbyAccountRequestsTest : public requesttest::RequestFixture {
protected:
    void SetUp() override {
        RequestFixture::SetUp();
        // The texts below are registered for Korean, so the system language must match for them to
        // be shown.
        engine::Device::SetSystemLanguage("Korean");
        scene->Owner()->AddComponent<LobbyAccountRequests>();
        // Each text is its own key plus a slot for the argument, so a recorded dialog shows both
        // which key was chosen and what was filled in: "MAPPING_ALLREADY #1" with Cy reads
        // "MAPPING_ALLREADY Cy".
        for (const char* key : {"MAPPING_GET_SUCCESS", "MAPPING_ALLREADY"})
            LanguageManager::GetInst().SetLanguageText("Korean", key, std::string(key) + " #1");
        LanguageManager::GetInst().SetLanguageText("Korean", "USER_MAPPING_GET_ACCOUNT_3", "not found");
    }
    // Deletes the account, signed in to the game service or not: every stored login id is emptied, the
    // game service signed out and the login scene loads.
    void DropsOut(bool signedIn) {
        // All four start out filled, so an empty value afterwards must come from the deletion.
        engine::Settings::SetString("LoginType", "GAMECENTER");
        engine::Settings::SetString("GuestLoginID", "guest-1");
        engine::Settings::SetString("GoogleLoginID", "g-7");
        engine::Settings::SetString("IosLoginId", "ios-3");
        platform::GameServices& games = platform::Services::Games();
        if (signedIn) games.SignIn([](bool, const std::string&) {});
        // The sign-in finishes only as the services are pumped; five steps of 0.05 give it a
        // quarter of a second.
        for (int i = 0; i < 5; ++i) platform::Services::Pump(0.05f);
        // Checks the starting state first: had the sign-in not finished, the signed-out check at
        // the end would pass without proving anything.
        ASSERT_EQ(games.IsSignedIn(), signedIn);

        Send("user/dropout", R"({"ret":{}})", [] { LobbyScene_WebRequest::DropOut(); });
        // The default "unset" tells an emptied key from a missing one: the keys must still exist
        // and hold an empty string.
        for (const char* key : {"LoginType", "GuestLoginID", "GoogleLoginID", "IosLoginId"})
            EXPECT_EQ(engine::Settings::GetString(key, "unset"), "") << key;
        EXPECT_FALSE(games.IsSignedIn());
        EXPECT_TRUE(AutoFade::Fading()) << "the login scene loads";
    }
    bool Logged(const std::string& text) const {
        // A text counts as logged whether it stands in the message or in the stack.
        for (const auto& line : logged)
            if (line.message.find(text) != std::string::npos || line.stack.find(text) != std::string::npos) return true;
        return false;
    }
};

}  // namespace

TEST_F(LobbyAccountRequestsTest, EachRequestSendsItsBodyInKeyOrder) {
    struct Case {
        const char* path;
        std::function<void()> send;
        const char* body;
    };
    const Case cases[] = {
        {"user/dropout", [] { LobbyScene_WebRequest::DropOut(); }, "{}"},
        {"user/getNameByChannel", [] { LobbyScene_WebRequest::GetUser(1, "g-7"); }, R"({"channel":[1,"g-7"]})"},
        {"user/updateChannel", [] { LobbyScene_WebRequest::UpdateChannel(1, "g-7"); }, R"({"channel":[1,"g-7"]})"},
        {"user/setIdPw", [] { Requests::MappingRegist("nova", "s3cret!"); }, R"({"id":"nova","pw":"s3cret!"})"},
        {"user/findAccount", [] { Requests::MappingGet("nova", "s3cret!"); }, R"({"id":"nova","pw":"s3cret!"})"},
        {"user/changeAccount", [] { LobbyScene_WebRequest::MappingLogin("nova", "s3cret!"); }, R"({"id":"nova","pw":"s3cret!"})"},
        {"user/updateCountryCode", [] { Requests::SetNationCode(82); }, R"({"countryCode":82})"},
        {"event/promoDhOpenWithTovik", [] { Requests::PromoWithTovik("AB-12"); }, R"({"userCode":"AB-12"})"},
    };
    // Every request is refused, so no success handling, such as loading the login scene, runs
    // between cases. The body is returned all the same, and comparing whole strings makes key
    // order and spacing count.
    for (const Case& c : cases) EXPECT_EQ(Send(c.path, R"({"err":{"type":8}})", c.send), c.body) << c.path;
    EXPECT_FALSE(Logged("s3cret!")) << "the password is never logged";
}

// The game service must go from signed in to signed out.
TEST_F(LobbyAccountRequestsTest, DeletingTheAccountSignedInEmptiesEveryLoginIdAndSignsOut) { DropsOut(true); }

// With no sign-in to end, the login ids must be emptied all the same.
TEST_F(LobbyAccountRequestsTest, DeletingTheAccountSignedOutStillEmptiesEveryLoginId) { DropsOut(false); }

// A refused deletion leaves the account in place, so the device must keep the ids it logs in with.
// No login scene loads and no dialog appears.
TEST_F(LobbyAccountRequestsTest, ARefusedDeletionKeepsTheStoredLoginIds) {
    engine::Settings::SetString("LoginType", "GUEST");
    engine::Settings::SetString("GuestLoginID", "guest-1");
    Send("user/dropout", R"({"err":{"type":4}})", [] { LobbyScene_WebRequest::DropOut(); });
    EXPECT_EQ(engine::Settings::GetString("GuestLoginID"), "guest-1");
    EXPECT_EQ(engine::Settings::GetString("LoginType"), "GUEST");
    EXPECT_FALSE(AutoFade::Fading());
    EXPECT_TRUE(scene->dialogs.empty());
}

TEST_F(LobbyAccountRequestsTest, TheFoundAccountsConfirmationCarriesTheIdAndPasswordToTheChange) {
    Send("user/findAccount", R"({"ret":{"nickName":"Ann"}})", [] { Requests::MappingGet("nova", "s3cret!"); });
    // The nickname in the answer fills the text's slot, which gives "MAPPING_GET_SUCCESS Ann".
    ASSERT_EQ(scene->dialogs, std::vector<std::string>{"okcancel 35: MAPPING_GET_SUCCESS Ann"});
    EXPECT_EQ(DialogActions::Text(scene->data, "id"), "nova");
    EXPECT_EQ(DialogActions::Text(scene->data, "pw"), "s3cret!");

    // Stands for a press of OK on the confirmation. The id and password reach the change only
    // through scene->data, so the body below proves that they were carried over.
    const std::string body = Send("user/changeAccount", R"({"ret":{}})", [&] {
        DialogActions::Run(UI_OkCancel::State::MappingLogin, DialogActions::Button::Ok, scene->data);
    });
    EXPECT_EQ(body, R"({"id":"nova","pw":"s3cret!"})");
    EXPECT_TRUE(AutoFade::Fading()) << "the login scene loads";
    EXPECT_FALSE(Logged("s3cret!"));
}

TEST_F(LobbyAccountRequestsTest, RefusalsShowTheirTexts) {
    // Differs from the name in the answers, so the "Cy" expected below must come from the answer's
    // userName and not from here.
    PlayerManager::GetInst().m_strTempNickName = "Bo";
    struct Case {
        const char* path;
        const char* answer;
        std::function<void()> send;
        std::vector<std::string> dialogs;
    };
    // An empty list means the refusal must show nothing. The same path can go either way:
    // getNameByChannel offers the binding on type 1 but stays silent on type 2. Type 3 of
    // findAccount has a text of its own, while type 6 of updateCountryCode falls back to
    // REQUEST_REFUSED with the path and type.
    const std::vector<Case> cases{
        {"user/findAccount", R"({"err":{"type":3}})", [] { Requests::MappingGet("a", "b"); },
         {"ok 0: user/findAccount\nnot found"}},
        {"user/updateCountryCode", R"({"err":{"type":6}})", [] { Requests::SetNationCode(1); },
         {"ok 0: REQUEST_REFUSED\nuser/updateCountryCode 6"}},
        {"user/getNameByChannel", R"({"err":{"type":2}})", [] { LobbyScene_WebRequest::GetUser(1, "g"); }, {}},
        {"user/getNameByChannel", R"({"err":{"type":1}})", [] { LobbyScene_WebRequest::GetUser(1, "g"); },
         {"okcancel 22: MAPPING_START"}},
        {"user/getNameByChannel", R"({"ret":{"userName":"Cy"}})", [] { LobbyScene_WebRequest::GetUser(1, "g"); },
         {"okcancel 22: MAPPING_ALLREADY Cy"}},
        {"user/updateChannel", R"({"err":{"type":5}})", [] { LobbyScene_WebRequest::UpdateChannel(1, "g"); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The list grows with each dialog, so one left from an earlier case would spoil the
        // comparison.
        scene->dialogs.clear();
        Send(c.path, c.answer, c.send);
        EXPECT_EQ(scene->dialogs, c.dialogs);
    }
}
