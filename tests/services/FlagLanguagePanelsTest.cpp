// The nation flag and language panels of the lobby: the grid of every flag in code order with the
// player's marked (none for an unknown nation), rebuilt at each opening; a tap sends the code (the
// one chosen already too) and the answer's "global" code moves the mark; a refusal leaves it. A
// language choice is stored and reloads the lobby, whose settings then name the new language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/LanguageManager.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Settings.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "lobby/LobbyDialogs.h"
#include "lobby/LobbySceneFixture.h"
#include "model/PlayerManager.h"
#include "services/LobbyAccountPanelHost.h"
#include "services/LobbyScene_FlagContent.h"
#include "services/LobbyScene_FlagSelectPanel.h"
#include "services/LobbyScene_LanguagePanel.h"
#include "services/LobbyScene_SettingPanel.h"
#include "shell/AutoFade.h"
#include "support/FeedbackDialogs.h"
#include "support/LabelsInBoxes.h"

namespace {

namespace fd = feedback_dialogs;
using Id = LobbyHubPanel::Id;
using Flags = LobbyScene_FlagSelectPanel;

// Works on the lobby's own panels, with the server's answers set by the test. The tests change
// PlayerManager's nation code directly and read the result back from the panel's sprites, so model
// and drawing are checked apart.
class FlagLanguagePanelsTest : public LobbySceneFixture {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use lobby and
    // flags without checking them for null.
    void SetUp() override {
        LobbySceneFixture::SetUp();
        lobby = Enter();
        ASSERT_NE(lobby, nullptr);
        flags = LobbyAccountPanelHost::FlagSelectPanel();
        ASSERT_NE(flags, nullptr);
        ASSERT_TRUE(Idle());
        fd::CloseDialogs();
        // Entering the lobby sends requests too; they are dropped here so that Sent() lists just
        // what the test's own taps cause.
        m_server.ClearRequests();
    }
    // The codes of the marked entries.
    std::vector<int> Marked() const {
        // Collects every marked entry instead of stopping at the first, so a mark left behind on
        // the old flag shows up as a second code.
        std::vector<int> marked;
        for (const LobbyScene_FlagContent* entry : flags->Entries())
            if (entry->Owner()->FindChild("Sprite")->ActiveSelf()) marked.push_back(entry->m_iId);
        return marked;
    }
    std::string NowNation() const {
        return flags->Owner()->FindChild("NowNation")->GetComponent<engine::UiSprite>()->SpriteName();
    }
    // The entry of that code tapped; its request answered with that "global" country code.
    void Tap(int code, const std::string& answer) {
        // The answer is set before the click so that it is ready when the request goes out. The
        // code doubles as the index into Entries(), which holds because the grid is in code order.
        m_server.Answer("play/user/updateCountryCode", answer);
        flags->Entries().at(code)->Owner()->GetComponent<engine::UiButton>()->Click();
    }

    LobbyScene_Controller* lobby = nullptr;
    Flags* flags = nullptr;
};

}  // namespace

TEST_F(FlagLanguagePanelsTest, TheGridHoldsEveryFlagInCodeOrderWithThePlayersMarked) {
    PlayerManager& player = PlayerManager::GetInst();
    // The panel is not closed between turns, so each opening has to rebuild a grid that is already
    // filled. Having -1 follow 7 shows that the old mark goes, and 0 after it that the first flag
    // is not mistaken for no nation.
    for (const int code : {7, -1, 0, 242}) {
        SCOPED_TRACE(code);
        player.m_iNationCode = code;
        lobby->OpenHubPanel(Id::NationSelect);
        ASSERT_TRUE(lobby->IsHubPanelOpen(Id::NationSelect));
        const auto entries = flags->Entries();
        // Were entries added instead of rebuilt, the second turn would find twice kFlagCount.
        ASSERT_EQ(entries.size(), static_cast<std::size_t>(Flags::kFlagCount)) << "rebuilt, not added to";
        for (int i = 0; i < Flags::kFlagCount; ++i) {
            ASSERT_EQ(entries[i]->m_iId, i);
            ASSERT_EQ(entries[i]->Owner()->GetComponent<engine::UiSprite>()->SpriteName(), std::to_string(i));
        }
        EXPECT_EQ(Marked(), code < 0 ? std::vector<int>{} : std::vector<int>{code});
        EXPECT_EQ(NowNation(), std::to_string(code)) << "-1 names no flag";
    }
    // Laid out six to a row, the first at the top left, the scroll at its start.
    const auto entries = flags->Entries();
    // Local y grows upwards, so a lower row has the smaller y. With six to a row, entry 1 sits to
    // the right of entry 0 and entry 6 starts the second row, below entry 0 at the same x.
    const auto at = [&](int i) { return engine::Transform::Of(entries[i]->Owner())->LocalPosition(); };
    EXPECT_EQ(at(1).y, at(0).y);
    EXPECT_GT(at(1).x, at(0).x);
    EXPECT_EQ(at(6).x, at(0).x);
    EXPECT_LT(at(6).y, at(0).y);
    engine::FrameLoop::Tick(0.5f);
    Screenshot("flag_panel.png");
}

TEST_F(FlagLanguagePanelsTest, ATapSendsItsCodeAndTheAnswerMovesTheMark) {
    PlayerManager& player = PlayerManager::GetInst();
    player.m_iNationCode = 7;
    lobby->OpenHubPanel(Id::NationSelect);

    // The player starts at 7, so 12 in the model, the mark and NowNation must all come from this
    // answer.
    Tap(12, R"({"ret":{},"global":{"onUser":{"countryCode":12}}})");
    EXPECT_EQ(Sent(), std::vector<std::string>{R"(user/updateCountryCode {"countryCode":12})"});
    EXPECT_EQ(player.m_iNationCode, 12);
    EXPECT_EQ(Marked(), std::vector<int>{12});
    EXPECT_EQ(NowNation(), "12");
    EXPECT_TRUE(lobby->IsHubPanelOpen(Id::NationSelect)) << "the panel stays open";

    Tap(12, R"({"ret":{},"global":{"onUser":{"countryCode":12}}})");
    // One request again, not two: Sent() gives what was sent since its previous call.
    EXPECT_EQ(Sent(), std::vector<std::string>{R"(user/updateCountryCode {"countryCode":12})"}) << "the chosen flag too";

    // The refusal carries no country code. Flag 30 was tapped, yet the model and the mark must
    // both stay at 12.
    Tap(30, R"({"err":{"type":4}})");
    // Called for its effect alone; the list is not compared here.
    Sent();
    EXPECT_EQ(fd::DialogText(UI_FeedbackPanel::kOkBack), LobbyDialogs::RefusalText("user/updateCountryCode", 4));
    EXPECT_EQ(player.m_iNationCode, 12);
    EXPECT_EQ(Marked(), std::vector<int>{12});
    fd::CloseDialogs();

    // The close returns to the settings, which show the new flag.
    flags->Owner()->FindChild("CloseBtn")->GetComponent<engine::UiButton>()->Click();
    EXPECT_FALSE(lobby->IsHubPanelOpen(Id::NationSelect));
    ASSERT_TRUE(lobby->IsHubPanelOpen(Id::Setting));
    EXPECT_EQ(LobbyAccountPanelHost::SettingPanel()->Owner()->FindChild("NationBtn/Sprite")->GetComponent<engine::UiSprite>()->SpriteName(), "12");
}

TEST_F(FlagLanguagePanelsTest, AChosenLanguageIsStoredAndTheLobbyReloadsInIt) {
    lobby->OpenHubPanel(Id::Language);
    LobbyScene_LanguagePanel* panel = LobbyAccountPanelHost::LanguagePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->Owner()->FindChild("KoreaLanguageGrid")->ActiveSelf());
    EXPECT_TRUE(panel->Owner()->FindChild("GlobalLanguageGrid")->ActiveSelf());
    // One frame is run before measuring, so that the labels are laid out when they are compared
    // with their boxes.
    engine::FrameLoop::Tick(0.02f);
    EXPECT_EQ(labels_in_boxes::Outside(panel->Owner()), std::vector<std::string>{});
    const auto label = [&](std::string_view button) {
        return panel->Owner()->FindChild("GlobalLanguageGrid/" + std::string(button) + "/Label")->GetComponent<engine::UiLabel>()->Text();
    };
    EXPECT_EQ(label("GermanBtn"), "Deutsch");
    EXPECT_EQ(label("ChineseTraditionalBtn"), "中文(繁體)");

    // By the second turn Korean is already in use, so that turn covers choosing the current
    // language again.
    for (const char* language : {"Korean", "Korean"}) {  // the language in use reloads the lobby too
        SCOPED_TRACE(language);
        // Raised before each click, so that finding it lowered afterwards is the click's doing.
        PlayerManager::GetInst().m_isLobbySceneRandomEventCheck = true;
        // Kept only to be compared with the new lobby's owner; the reload replaces the object, so
        // it must not be dereferenced later.
        engine::GameObject* before = lobby->Owner();
        panel->Owner()->FindChild("GlobalLanguageGrid/KoreanBtn")->GetComponent<engine::UiButton>()->Click();
        // Read straight after the click, with no frame run: the choice is stored and in force
        // before the reload starts.
        EXPECT_EQ(engine::Settings::GetString(LanguageManager::kLanguageSetting), language);
        EXPECT_EQ(LanguageManager::GetInst().GetBaseLanguage(), language);
        EXPECT_FALSE(PlayerManager::GetInst().m_isLobbySceneRandomEventCheck) << "the reload skips the random event once";
        EXPECT_TRUE(AutoFade::Fading());
        ASSERT_TRUE(FramesUntil([&] {
            auto* now = SceneController::Find<LobbyScene_Controller>();
            return now && now->Owner() != before && !AutoFade::Fading();
        }));
        // The old controller went with its scene. Both lobby and, further down, panel are fetched
        // again because the next turn uses them.
        lobby = SceneController::Find<LobbyScene_Controller>();
        lobby->OpenHubPanel(Id::Setting);
        engine::FrameLoop::Tick(0.02f);
        EXPECT_EQ(LobbyAccountPanelHost::SettingPanel()->Owner()->FindChild("MenuGrid2/LanguageBtn/Language")->GetComponent<engine::UiLabel>()->Text(), "한국어");
        // The title is compared with the Korean table by name, so the check does not depend on
        // which language GetText would use.
        EXPECT_EQ(LobbyAccountPanelHost::SettingPanel()->Owner()->FindChild("Title")->GetComponent<engine::UiLabel>()->Text(),
                  *LanguageManager::GetInst().GetLanguageText("Korean", "SETTING_TITLE"));
        lobby->CloseHubPanel(Id::Setting);
        lobby->OpenHubPanel(Id::Language);
        panel = LobbyAccountPanelHost::LanguagePanel();
        ASSERT_NE(panel, nullptr);
    }
}
