// The lobby's own confirmations, each pressed in a lobby: the gate repair, the game-service account
// link and its sign-ins, the tutorial offer and the account change by id and password.
#include <gtest/gtest.h>

#include "data/AssetBundle.h"
#include "data/CsvManager.h"
#include "model/TutorialManager.h"
#include "platform/Services.h"
#include "support/ConfirmFixture.h"

using namespace confirmtest;

namespace {

platform::GameServices& Games() { return platform::Services::Games(); }

// Takes the fixture only to fit the setup column of kCases. Rows that need an account already
// linked to the device use this one.
void SignIn(ConfirmFixture&) {
    Games().SignIn([](bool, const std::string&) {});
    // SignIn reports through a callback, so the service is pumped once here to let the result land
    // before the button is pressed.
    platform::Services::Pump(0.05f);
}
// Starts no sign-in itself. It only fixes the outcome, so the attempt that the pressed button
// makes is the one that fails.
void SignInFails(ConfirmFixture&) { Games().SetSignInResult(false); }
// The sample bundle's constants and citizen tables, which the tutorial makes its citizen from.
void Tables(ConfirmFixture&) {
    auto bundle = AssetBundle::LoadFromFile(DH_SAMPLE_BUNDLE);
    // A failed ASSERT returns from this setup function only, so the row still goes on to its
    // press, without the tables.
    ASSERT_TRUE(bundle) << bundle.Error();
    for (const AssetBundle::Asset& table : bundle.Value().GetAllAssets()) {
        // Other tables of the bundle are passed over before the reader lookup, so the null check
        // below applies only to "global" and the "character_" tables.
        if (table.m_strName != "global" && !table.m_strName.starts_with("character_")) continue;
        const CsvManager::Reader* reader = CsvManager::FindReader(table.m_strName);
        ASSERT_NE(reader, nullptr) << table.m_strName;
        // The hook is optional and has to run ahead of the parser of the same table.
        if (reader->m_pBefore) reader->m_pBefore();
        (CsvManager::GetInst().*reader->m_pParser)(table);
    }
}

// ConfirmFixture already brings the gtest base class, so the parameter comes through
// WithParamInterface; TestWithParam would add a second testing::Test base.
class LobbyConfirmations : public ConfirmFixture, public testing::WithParamInterface<Case> {};

// Columns are name, state, button, scene, JSON argument or nullptr, setup run before the press,
// expected effects and a last check. Effects left out of the braces keep their defaults. Rows come
// in groups that differ only in setup: GoogleMappingQuestion with Ok expects the same
// getNameByChannel request whether SignIn ran first or the press had to sign in, and
// GOOGLE_LOGIN_FAIL after SignInFails.
const Case kCases[] = {
    {"GateRepairOk", State::GateRepair, Press::Ok, Scene::Lobby, nullptr, {}, {.request = "shelterFloor/repairGateHp {}"}},
    {"GateRepairCancel", State::GateRepair, Press::Cancel, Scene::Lobby},
    {"GoogleMappingOkLinksTheSignedInAccount", State::GoogleMapping, Press::Ok, Scene::Lobby, nullptr, SignIn,
     {.request = R"(user/updateChannel {"channel":[1,"standin-player"]})"}},
    {"GoogleMappingOkSignedOut", State::GoogleMapping, Press::Ok, Scene::Lobby},
    {"GoogleMappingCancelSignsOut", State::GoogleMapping, Press::Cancel, Scene::Lobby, nullptr, SignIn, {},
     [](ConfirmFixture&) { EXPECT_FALSE(Games().IsSignedIn()); }},
    {"GoogleMappingQuestionOkSignedIn", State::GoogleMappingQuestion, Press::Ok, Scene::Lobby, nullptr, SignIn,
     {.request = R"(user/getNameByChannel {"channel":[1,"standin-player"]})"}},
    {"GoogleMappingQuestionOkSignsInFirst", State::GoogleMappingQuestion, Press::Ok, Scene::Lobby, nullptr, {},
     {.request = R"(user/getNameByChannel {"channel":[1,"standin-player"]})"},
     [](ConfirmFixture&) { EXPECT_TRUE(Games().IsSignedIn()); }},
    {"GoogleMappingQuestionOkSignInFails", State::GoogleMappingQuestion, Press::Ok, Scene::Lobby, nullptr, SignInFails,
     {.message = "GOOGLE_LOGIN_FAIL"}, [](ConfirmFixture& f) { EXPECT_FALSE(f.LoadingOpen()); }},
    {"GoogleLoginErrorOkSignedIn", State::GoogleLoginError, Press::Ok, Scene::Lobby, nullptr, SignIn},
    {"GoogleLoginErrorOkSignsIn", State::GoogleLoginError, Press::Ok, Scene::Lobby, nullptr, {},
     {.message = "SOCIAL_GOOGLE_LOING_ERROR_CLEAR"}, [](ConfirmFixture& f) { EXPECT_FALSE(f.LoadingOpen()); }},
    {"GoogleLoginErrorOkSignInFailsAsksAgain", State::GoogleLoginError, Press::Ok, Scene::Lobby, nullptr, SignInFails,
     {.confirm = "SOCIAL_GOOGLE_LOING_ERROR", .confirmState = State::GoogleLoginError},
     [](ConfirmFixture& f) { EXPECT_FALSE(f.LoadingOpen()); }},
    {"StartTutorialOk", State::StartTutorial, Press::Ok, Scene::Lobby, nullptr, Tables,
     {.scene = "LobbyScene", .analytics = {"TutorialStart"}},
     [](ConfirmFixture&) { EXPECT_TRUE(TutorialManager::Instance()->isEnable()); }},
    {"StartTutorialCancelSkipsIt", State::StartTutorial, Press::Cancel, Scene::Lobby, nullptr, {},
     {.request = R"(user/updateTutorialProcType {"tutorialProcType":1,"isOnGoing":false})",
      .analytics = {"TutorialCancel", "TutorialSkip"}},
     [](ConfirmFixture&) { EXPECT_FALSE(TutorialManager::Instance()->isEnable()); }},
    {"MappingLoginOk", State::MappingLogin, Press::Ok, Scene::Lobby, R"({"id":"keeper01","pw":"s3cret!"})", {},
     {.request = R"(user/changeAccount {"id":"keeper01","pw":"s3cret!"})"}},
    {"MappingLoginCancel", State::MappingLogin, Press::Cancel, Scene::Lobby, R"({"id":"keeper01","pw":"s3cret!"})"},
    {"MappingLoginOkWithoutPassword", State::MappingLogin, Press::Ok, Scene::Lobby, R"({"id":"keeper01"})"},
};

}  // namespace

TEST_P(LobbyConfirmations, PressingActsByTheState) { Run(GetParam()); }

// gtest needs the names from CaseName to be unique and made of letters, digits and underscores, so
// a new row needs a name of its own in that form.
INSTANTIATE_TEST_SUITE_P(States, LobbyConfirmations, testing::ValuesIn(kCases), CaseName);
