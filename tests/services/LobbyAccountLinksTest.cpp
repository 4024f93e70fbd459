// The account links over the stand-in server with lasting accounts: an id and password that the
// store keeps only salted and hashed and that lead to another account, the game-service channel
// bound and found, the promotion code once; what each answer shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/ui/UiLabel.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "lobby/StoredLobbyFixture.h"
#include "services/LobbyAccountRequests.h"
#include "shell/AutoFade.h"
#include "shell/UI_OkCancel.h"
#include "stubserver/GuessThrottle.h"
#include "stubserver/LinkAnswers.h"

namespace {

using Requests = LobbyAccountRequests;

// Each test sends a link request, calls Sent() to let the exchange run, and then reads the outcome
// from the dialog shown, the stored account and the device's settings. SetUp enters the lobby with
// a seeded account, which Stored() reads back. AddAccount puts others beside it, so that an id or
// a channel can already belong to someone else, and Named() finds them by session. A log hook
// gathers lines in logged throughout, so a test can check that a password did not reach the log.
class LobbyAccountLinksTest : public StoredLobbyFixture {
protected:
    void SetUp() override {
        StoredLobbyFixture::SetUp();
        // Hooked before the lobby is entered, so lines logged on the way in are kept too. Both
        // strings are joined, so one search covers them. The lambda holds this fixture, so
        // TearDown has to remove it.
        m_hook = engine::Log::AddHook([this](const std::string& m, const std::string& s, engine::LogType) { logged.push_back(m + s); });
        // The tutorial done: no offer of it waits in the confirmation dialog.
        ASSERT_NO_FATAL_FAILURE(SeedAndEnter([](stubserver::StoredAccount& a) { a.tutorialProcType = 2; }));
    }
    void TearDown() override {
        // Removed before the base teardown, so nothing logged there is pushed into this fixture.
        engine::Log::RemoveHook(m_hook);
        StoredLobbyFixture::TearDown();
    }
    // Another account in the store, with its own channel and, when given, an id and password.
    stubserver::StoredAccount AddAccount(const std::string& name, int type, const std::string& channel,
                                         const std::string& id = "", const std::string& pw = "") {
        // Starts as a copy of the device's own account, so fields not set below keep its values;
        // those that tell two accounts apart are replaced.
        stubserver::StoredAccount other = Stored();
        other.srl = 0;
        other.channelType = type;
        other.channelId = channel;
        // This is the key Named() is later given: "Ann" is found as "Ann-session".
        other.session = name + "-session";
        other.name = name;
        // The copy may carry the id the device's account has registered, which must not appear on
        // a second account.
        other.loginId.reset();
        if (!id.empty()) {
            other.loginId = id;
            // The salt comes first because the hash is made from it; the password itself is not
            // put in the account.
            other.pwSalt = stubserver::LinkAnswers::NewSalt();
            other.pwHash = stubserver::LinkAnswers::HashOf(pw, other.pwSalt);
        }
        m_accounts.Add(other);
        return other;
    }
    stubserver::StoredAccount Named(const std::string& session) { return m_accounts.Account(session); }
    static UI_OkCancel* Asked() {
        // The const is cast away because the tests press the dialog's buttons. Null means that no
        // such dialog is there, which tests use to show that nothing was asked.
        auto* dialog = const_cast<engine::GameObject*>(Dialog(UI_FeedbackPanel::kOkCancelBack));
        return dialog ? dialog->GetComponent<UI_OkCancel>() : nullptr;
    }
    static std::string AskedText() {
        // Without a dialog or its label the text is empty, so a comparison fails instead of
        // following a null pointer.
        const UI_OkCancel* asked = Asked();
        const engine::GameObject* label = asked ? asked->Owner()->FindChild("Label") : nullptr;
        return label ? label->GetComponent<engine::UiLabel>()->Text() : "";
    }
    // Declaring this overload hides the base fixture's Text, so the using line after it brings
    // that one back.
    static std::string Text(std::string_view key, std::string_view arg) { return LanguageManager::GetInst().GetText(key, arg); }
    using StoredLobbyFixture::Text;
    bool Logged(const std::string& text) const {
        for (const auto& line : logged)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    // Every byte of the store's files.
    std::string StoreBytes() const {
        std::string bytes;
        // Reads the whole directory the store's file lies in, so a password left in a neighbouring
        // file would be found as well. Subdirectories are not entered.
        for (const auto& entry : std::filesystem::directory_iterator(m_accounts.Store().File().parent_path())) {
            std::ifstream in(entry.path(), std::ios::binary);
            bytes.append(std::istreambuf_iterator<char>(in), {});
        }
        return bytes;
    }

    std::vector<std::string> logged;
    // The handle from AddHook, kept for RemoveHook.
    int m_hook = 0;
};

}  // namespace

// The steps build on each other: register an id, look up another account by its id, then change to
// it through the confirmation.
TEST_F(LobbyAccountLinksTest, AnIdAndPasswordAreKeptHashedAndLeadTheDeviceToTheAccountFound) {
    Requests::MappingRegist("nova1", "s3cret!");
    EXPECT_EQ(Sent(), R"(user/setIdPw {"id":"nova1","pw":"s3cret!"})");
    EXPECT_EQ(TakeOkText(), Text("MAPPING_REGIST_SUCCESS"));
    // A copy taken before the change, so the channel and secret can be compared after the accounts
    // have been altered.
    const stubserver::StoredAccount mine = Stored();
    EXPECT_EQ(mine.loginId, "nova1");
    EXPECT_EQ(mine.pwSalt.size(), 32u);
    // The hash can only be matched by hashing the password again with the salt stored beside it.
    EXPECT_EQ(mine.pwHash, stubserver::LinkAnswers::HashOf("s3cret!", mine.pwSalt));
    EXPECT_EQ(StoreBytes().find("s3cret!"), std::string::npos) << "no password in the clear on the server";

    AddAccount("Ann", 0, "guest-ann", "ann01", "pw-ann");
    Requests::MappingRegist("ann01", "other");
    Sent();
    // A refusal with its own text shows the request's path on the first line and the text below
    // it.
    EXPECT_EQ(TakeOkText(), "user/setIdPw\n" + Text("USER_MAPPING_SET_ID_PW_2")) << "another account's id";

    Requests::MappingGet("ann01", "wrong");
    EXPECT_EQ(Sent(), R"(user/findAccount {"id":"ann01","pw":"wrong"})");
    EXPECT_EQ(TakeOkText(), "user/findAccount\n" + Text("USER_MAPPING_GET_ACCOUNT_3"));
    // A wrong password opens no confirmation, so there is no OK button that could lead on to the
    // change.
    EXPECT_EQ(Asked(), nullptr);

    Requests::MappingGet("ann01", "pw-ann");
    Sent();
    ASSERT_NE(Asked(), nullptr);
    EXPECT_EQ(Asked()->m_pState, UI_OkCancel::State::MappingLogin);
    EXPECT_EQ(AskedText(), Text("MAPPING_GET_SUCCESS", "Ann"));
    // The test does not give the id and password again: the confirmation carries them from the
    // lookup to the change.
    Asked()->OkBtn();
    EXPECT_EQ(Sent(), R"(user/changeAccount {"id":"ann01","pw":"pw-ann"})");
    EXPECT_TRUE(AutoFade::Fading()) << "the login scene loads";
    EXPECT_EQ(Named("Ann-session").channelId, mine.channelId) << "this device's channel now names the account found";
    EXPECT_EQ(Named("Ann-session").loginSecret, mine.loginSecret) << "with the secret this device holds";
    EXPECT_EQ(engine::Settings::GetString(PlayerManager::kLoginTokenSetting), mine.loginSecret);
    // Stored() still reads the account that was left, so this and the check on Ann's channel
    // together show the two channels exchanged.
    EXPECT_EQ(Stored().channelId, "guest-ann") << "and the account left keeps a channel";
    for (const char* pw : {"s3cret!", "pw-ann", "wrong"}) EXPECT_FALSE(Logged(pw)) << pw;
}

// Guesses at an id's password: after five wrong ones the next must wait, so even the right
// password is refused unchecked for now ("_4"), while another id's guess is still checked and
// nobody's login is held.
TEST_F(LobbyAccountLinksTest, PasswordGuessesAreSlowedPerIdWithoutHoldingOthers) {
    AddAccount("Ann", 0, "guest-ann", "ann01", "pw-ann");
    AddAccount("Cy", 0, "guest-cy", "cy01", "pw-cy");
    // Runs once more than kFreePerId, from guess0 up to the guess numbered kFreePerId. The last of
    // these is still checked and answered as wrong; the hold begins with the guess after it.
    for (int guess = 0; guess < stubserver::GuessThrottle::kFreePerId + 1; ++guess) {
        Requests::MappingGet("ann01", "guess" + std::to_string(guess));
        Sent();
        EXPECT_EQ(TakeOkText(), "user/findAccount\n" + Text("USER_MAPPING_GET_ACCOUNT_3")) << guess;
    }
    Requests::MappingGet("ann01", "pw-ann");
    Sent();
    EXPECT_EQ(TakeOkText(), "user/findAccount\n" + Text("USER_MAPPING_GET_ACCOUNT_4"));
    EXPECT_EQ(Asked(), nullptr);
    // Sends the change directly, without the dialog. The wrong guesses all went through
    // findAccount, yet this is held too, so a hold earned on one request also covers the other.
    LobbyScene_WebRequest::MappingLogin("ann01", "pw-ann");
    Sent();
    EXPECT_EQ(TakeOkText(), "user/changeAccount\n" + Text("USER_MAPPING_CHANGE_ACCOUNT_4"));
    EXPECT_EQ(Named("Ann-session").channelId, "guest-ann") << "nothing moved";

    Requests::MappingGet("cy01", "pw-cy");
    Sent();
    ASSERT_NE(Asked(), nullptr) << "another id is checked";
    EXPECT_EQ(AskedText(), Text("MAPPING_GET_SUCCESS", "Cy"));
    Asked()->CancelBtn();
    ASSERT_NO_FATAL_FAILURE(LogInAgain()) << "logins are never held";
}

// The same lookup is made before and after the binding, and its answer turns from an offer into
// the holder's name.
TEST_F(LobbyAccountLinksTest, TheGameServiceChannelIsOfferedBoundAndFound) {
    LobbyScene_WebRequest::GetUser(1, "gp-7");
    EXPECT_EQ(Sent(), R"(user/getNameByChannel {"channel":[1,"gp-7"]})");
    ASSERT_NE(Asked(), nullptr) << "nobody holds it: the binding is offered";
    EXPECT_EQ(Asked()->m_pState, UI_OkCancel::State::GoogleMapping);
    EXPECT_EQ(AskedText(), Text("MAPPING_START"));
    Asked()->CancelBtn();

    // The offer was cancelled, so the binding is sent directly here and not by the dialog's OK
    // button.
    LobbyScene_WebRequest::UpdateChannel(1, "gp-7");
    EXPECT_EQ(Sent(), R"(user/updateChannel {"channel":[1,"gp-7"]})");
    EXPECT_EQ(TakeOkText(), Text("MAPPING_SUCCESS"));
    EXPECT_EQ(Stored().channelType, 1);
    EXPECT_EQ(Stored().channelId, "gp-7");
    // The settings follow the accepted binding; the refused one at the end must leave this value
    // alone.
    EXPECT_EQ(engine::Settings::GetString("GoogleLoginID"), "gp-7");
    EXPECT_EQ(engine::Settings::GetString("LoginType"), "GOOGLE");

    LobbyScene_WebRequest::GetUser(1, "gp-7");
    Sent();
    ASSERT_NE(Asked(), nullptr);
    // The holder now found is the device's own account, whose name is Tester.
    EXPECT_EQ(AskedText(), Text("MAPPING_ALLREADY", "Tester"));
    Asked()->CancelBtn();

    // Another account's channel is never taken from it: the forged binding is refused and shows
    // nothing, and both accounts and the stored login stay as they were.
    AddAccount("Bo", 1, "gp-9");
    LobbyScene_WebRequest::UpdateChannel(1, "gp-9");
    Sent();
    // An empty text means that no dialog was shown.
    EXPECT_EQ(TakeOkText(), "");
    EXPECT_EQ(Stored().channelId, "gp-7");
    EXPECT_EQ(Named("Bo-session").channelId, "gp-9");
    EXPECT_EQ(engine::Settings::GetString("GoogleLoginID"), "gp-7");
}

TEST_F(LobbyAccountLinksTest, APromotionCodeIsTakenOnce) {
    Requests::PromoWithTovik("AB-12");
    EXPECT_EQ(Sent(), R"(event/promoDhOpenWithTovik {"userCode":"AB-12"})");
    EXPECT_EQ(TakeOkText(), Text("PROMO_ERROR_1")) << "a code the server does not know";
    Requests::PromoWithTovik("DUSK-2026");
    Sent();
    EXPECT_EQ(TakeOkText(), Text("TOVIK_PROMO_COMPLETE"));
    EXPECT_EQ(Stored().promoCode, "DUSK-2026");
    // The limit is one code for the account, not one use for each code: the same code and a
    // different one get the same refusal.
    for (const char* again : {"DUSK-2026", "TOVIK-7"}) {
        Requests::PromoWithTovik(again);
        Sent();
        EXPECT_EQ(TakeOkText(), Text("PROMO_ERROR_2")) << again;
    }
    // A code is already taken here, yet the answer is text 1 and not 2, so an unacceptable code is
    // turned down before the taken one is considered.
    Requests::PromoWithTovik("no spaces");
    Sent();
    EXPECT_EQ(TakeOkText(), Text("PROMO_ERROR_1"));
    EXPECT_EQ(Stored().promoCode, "DUSK-2026");
}
