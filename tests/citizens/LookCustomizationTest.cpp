// The look customisation panel opened from the citizen sheet in the lobby: the tabs and what each
// entry draws (name, picture, the current look's mark, price and its colour), the entries made
// for a short hair table, the hair names' rule (a resource name that is no number included), the
// buy button's ruby check, confirmation and "character/skinChange" body, the answer that redresses
// the figure and reopens the sheet, a refusal, and the ad route to its random look; pictures of the
// panel (looks_random.png, looks_skin.png, looks_hair.png in the build folder).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "citizens/CitizenSheetFixture.h"
#include "citizens/CustomizeCharacterContent.h"
#include "citizens/CustomizeCharacterPanel.h"
#include "lobby/LobbyDialogs.h"
#include "support/LabelsInBoxes.h"
#include "citizens/LobbyLookPanels.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRoot.h"
#include "lobby/LobbyAdRewards.h"
#include "shell/AdManager.h"
#include "shell/UI_OkCancel.h"

namespace {

using Type = CustomizeCharacterPanel::Type;
using Content = CustomizeCharacterContent;
// The expected bodies below spell this id out as 101 and the questions spell out "Ada Ash", so
// choosing another citizen means changing those strings too.
constexpr std::int32_t kAda = 101;  // sex 2, skin colour 1, hair 2; "Ada Ash"

// OpenLooks comes first in each test, because it sets the panel pointer that the other helpers
// read. Child paths are then resolved from the panel's own object, so a renamed part has to be
// renamed here as well.
class LookCustomizationTest : public CitizenSheetFixture {
protected:
    void SetUp() override {
        CitizenSheetFixture::SetUp();
        // The standing answer for the tests: hair 3 and no rubies left, which matches a purchase
        // at 30 from a purse of 30. A test that needs another reply sets one for the same path
        // before it presses OK.
        m_server.Answer("play/character/skinChange", R"({"ret":{"character":{"hairId":3}},"global":{"onUser":{"ruby":0}}})");
    }

    // The sheet of the citizen in that state, then its look button.
    void OpenLooks(State state = State::DirectSelect) {
        Open(kAda, state);
        Click("BackGround/CustomizeBtn");
        panel = LobbyLookPanels::Customize();
        // ASSERT_ macros return from the function they stand in, so this helper has to stay void.
        ASSERT_NE(panel, nullptr);
    }
    const engine::GameObject* PanelRoot() const { return panel->Owner(); }
    // Goes through the tab's real button, so the panel's own click handling fills the entries. A
    // pointer from ShownEntries describes the tab open at that time; ask again after switching.
    void Tab(std::string_view name) const {
        auto* button = PanelRoot()->FindChild("Tap/" + std::string(name))->GetComponent<engine::UiButton>();
        button->Click();
    }
    // Collects each tab whose mark is on, in this fixed order. Comparing the result with a list of
    // one name therefore also proves that the other three marks are off.
    std::vector<std::string> Markers() const {
        std::vector<std::string> on;
        for (const char* tab : {"Hair", "Skin", "Gender", "Random"})
            if (PanelRoot()->FindChild(std::string("Tap/") + tab + "/On")->ActiveSelf()) on.push_back(tab);
        return on;
    }
    // Skips empty slots and inactive entries but keeps the list's order, so index 0 is the first
    // look drawn on the tab. With three hair rows the list holds four entries and the hair tab
    // shows three of them.
    std::vector<Content*> ShownEntries() const {
        std::vector<Content*> shown;
        for (const auto& entry : panel->list_Content)
            if (entry.Get() && entry->Owner()->ActiveSelf()) shown.push_back(entry.Get());
        return shown;
    }
    // A part that does not exist reads as hidden, the same as an inactive one.
    static bool PartShown(const Content& entry, std::string_view path) {
        const engine::GameObject* part = entry.Owner()->FindChild(path);
        return part && part->ActiveSelf();
    }
    // Unlike PartShown, this needs the part to exist and to carry a label.
    static std::string Label(const Content& entry, std::string_view path) {
        return entry.Owner()->FindChild(path)->GetComponent<engine::UiLabel>()->Text();
    }
    static std::string Picture(const Content& entry) {
        return entry.Owner()->FindChild("ImgBack/Img")->GetComponent<engine::UiSprite>()->SpriteName();
    }
    // Gives null both when no dialog was ever made and when it is closed, so a null result means
    // that no question is open.
    UI_OkCancel* Asked() const {
        UI_OkCancel* dialog = lobby->FeedBackPanel()->m_pOkCancelPanel;
        return dialog && dialog->Owner()->ActiveSelf() ? dialog : nullptr;
    }
    // The overload for a file name: it draws the current frame into the build folder and then
    // checks the layout. The overload taking an entry only reads a sprite name.
    void Picture(const char* file) {
        engine::FrameLoop::Tick(0.3f);  // past the slide-in
        m_renderer->BeginFrame(true);
        // The world goes first and the UI after it, so the panel lies over the lobby in the
        // picture.
        engine::Camera::DrawWorld(*m_renderer);
        engine::UiRoot::DrawAll(*m_renderer);
        m_renderer->EndFrame();
        EXPECT_TRUE(m_renderer->SaveFramePng(std::string(DH_BUILD_DIR) + "/" + file));
        // Comparing with an empty list, not just counting, makes a failure print the labels that
        // stick out.
        EXPECT_EQ(labels_in_boxes::Outside(PanelRoot()), std::vector<std::string>{});
    }
    // The press is fed, one short frame lets the UI act on it, and the empty feed then clears it
    // so that later frames do not see it again.
    static void Back() {
        engine::Input::Feed({engine::InputEvent{engine::InputEvent::Type::Back}});
        engine::FrameLoop::Tick(0.001f);
        engine::Input::Feed({});
    }

    CustomizeCharacterPanel* panel = nullptr;
};

TEST_F(LookCustomizationTest, TheSheetsLookButtonOpensTheRandomTabAndClosingReturnsToTheSheetInItsState) {
    // The second pass starts from the sheet that Back reopened in the first, so the new state must
    // replace the one remembered before.
    for (const State state : {State::DirectSelect, State::ListSelect}) {
        OpenLooks(state);
        EXPECT_TRUE(panel->IsShown());
        EXPECT_FALSE(lobby->m_pCitizenInfoPanel->ActiveSelf());
        EXPECT_TRUE(lobby->m_pBlackBG->ActiveSelf());
        EXPECT_EQ(Markers(), std::vector<std::string>{"Random"});
        const auto entries = ShownEntries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(Label(*entries[0], "Name"), "[ " + Text("STYLE_RANDOM") + " ]");
        EXPECT_TRUE(PartShown(*entries[0], "AD"));
        EXPECT_TRUE(PartShown(*entries[0], "ImgBack/RandomImg"));
        for (const char* hidden : {"Cube", "Applying", "ImgBack/Img", "NewAlram"}) EXPECT_FALSE(PartShown(*entries[0], hidden)) << hidden;
        Back();
        EXPECT_FALSE(panel->IsShown());
        EXPECT_TRUE(lobby->m_pCitizenInfoPanel->ActiveSelf());
        EXPECT_TRUE(lobby->m_pBlackBG->ActiveSelf());
        EXPECT_EQ(sheet->GetPanelState(), state);
    }
    // Read at the end, so it covers the texts looked up in both passes.
    EXPECT_EQ(LanguageManager::GetInst().MissingKeys(), std::vector<std::string>{});
}

TEST_F(LookCustomizationTest, EachTabDrawsItsLooksWithTheCurrentOneMarkedAndItsPrice) {
    // One expected entry. The price stays empty for the current look because it is never compared
    // there; newSkin decides both the alert mark and the price colour.
    struct Entry {
        std::string name, picture;
        bool current;
        std::string price;  // shown on the buy button when not current
        bool newSkin = false;
    };
    const std::string style = Text("STYLE"), skin = Text("SKIN"), gender = Text("GENDER");
    struct Case {
        const char* tab;
        std::vector<Entry> entries;
    };
    // Hair rows in sort order: 1 (1001, men), 2 (2001, women), 3 (1002, both).
    const std::vector<Case> cases = {
        {"Hair",
         {{"[ " + style + " 1 - 1 ]", "thumbnail_hair_1001", false, "30"},
          {"[ " + style + " 1 - 2 ]", "thumbnail_hair_2001", true, ""},
          {"[ " + style + " 2 - 1 ]", "thumbnail_hair_1002", false, "30"}}},
        {"Skin",
         {{"[ " + skin + " 1 ]", "thumbnail_caucasian_w", true, ""},
          {"[ " + skin + " 2 ]", "thumbnail_asian_w", false, "50"},
          {"[ " + skin + " 3 ]", "thumbnail_african_w", false, "50"},
          {"[ " + skin + " 4 ]", "thumbnail_mu_asian_w", false, "200", true}}},
        {"Gender", {{"[ " + gender + " 1 ]", "thumbnail_gender_1", false, "100"}, {"[ " + gender + " 2 ]", "thumbnail_gender_2", true, ""}}},
    };
    OpenLooks();
    // Three hair rows still make the four entries the skin tab needs.
    EXPECT_EQ(panel->list_Content.size(), 4u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        Tab(c.tab);
        EXPECT_EQ(Markers(), std::vector<std::string>{c.tab});
        const auto shown = ShownEntries();
        // Fatal, because the loop below indexes the expected entries by the shown count.
        ASSERT_EQ(shown.size(), c.entries.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const Entry& want = c.entries[i];
            SCOPED_TRACE(want.name);
            EXPECT_EQ(Label(*shown[i], "Name"), want.name);
            EXPECT_EQ(Picture(*shown[i]), want.picture);
            EXPECT_EQ(PartShown(*shown[i], "Applying"), want.current);
            // The buy button and the current look's mark exclude each other: exactly one of them
            // shows on an entry.
            EXPECT_EQ(PartShown(*shown[i], "Cube"), !want.current);
            EXPECT_FALSE(PartShown(*shown[i], "AD"));
            EXPECT_EQ(PartShown(*shown[i], "NewAlram"), want.newSkin);
            if (want.current) continue;
            EXPECT_EQ(Label(*shown[i], "Cube/Cost"), want.price);
            // Red is 1 in both colours, so blue is the channel that tells them apart.
            const engine::ColorF colour = shown[i]->lb_Cost->GetColor();
            EXPECT_EQ(colour.b, want.newSkin ? 0.0f : 1.0f);  // yellow (1, 1, 0) for the new skin, else white
            EXPECT_EQ(colour.r, 1.0f);
        }
    }
    EXPECT_EQ(LanguageManager::GetInst().MissingKeys(), std::vector<std::string>{});
}

// The second number expected is the thousands of the resource name: 2003 gives 2 and 12001 gives
// 12. 15 has no thousands and gives 1, as do a word and an empty name.
TEST_F(LookCustomizationTest, HairsAreNamedBySortIndexAndSeriesAndANameThatIsNoNumberReadsAsTheFirstSeries) {
    struct Case {
        const char* resName;
        std::int32_t sortIndex;
        std::string label;
    };
    const std::string style = Text("STYLE");
    const std::vector<Case> cases = {
        {"2003", 3, "[ " + style + " 3 - 2 ]"},
        {"15", 15, "[ " + style + " 15 - 1 ]"},
        {"12001", 1, "[ " + style + " 1 - 12 ]"},
        {"hair_x", 0, "[ " + style + " 0 - 1 ]"},
        {"", 0, "[ " + style + " 0 - 1 ]"},
    };
    // The rows are replaced before the panel opens, because the number of entries made depends on
    // the size of this list.
    auto& hairs = CharacterManager::GetInst().m_lHairDataList;
    hairs.clear();
    // Ids run from 50 to 54, so none of these rows is the hair 2 that the citizen wears.
    std::int32_t id = 50;
    for (const Case& c : cases) hairs.push_back({.m_iId = id++, .m_iSexType = 3, .m_strCitizenResName = c.resName, .m_strMutationResName = "", .sortIndex = c.sortIndex});
    // Five rows: five entries, every one drawn on the hair tab.
    ASSERT_NO_THROW(OpenLooks());
    EXPECT_EQ(panel->list_Content.size(), cases.size());
    Tab("Hair");
    const auto shown = ShownEntries();
    ASSERT_EQ(shown.size(), cases.size());
    // Row i is matched with entry i: the tab keeps the list's order even though the sort indexes
    // run 3, 15, 1, 0, 0.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(Label(*shown[i], "Name"), cases[i].label) << cases[i].resName;
        EXPECT_EQ(Picture(*shown[i]), "thumbnail_hair_" + std::string(cases[i].resName));
    }
    // The count is the larger of the hair rows and four: 0 and 4 both give 4, while 9 gives 9.
    EXPECT_EQ(CustomizeCharacterPanel::EntryCount(0), 4u);
    EXPECT_EQ(CustomizeCharacterPanel::EntryCount(4), 4u);
    EXPECT_EQ(CustomizeCharacterPanel::EntryCount(9), 9u);
}

TEST_F(LookCustomizationTest, BuyingChecksTheRubiesAsksAndSendsTheLookWhoseAnswerRedressesTheFigureAndReopensTheSheet) {
    OpenLooks();
    Tab("Hair");
    Content* third = ShownEntries().at(2);  // hair 3, 30 rubies
    // One ruby short of the price, so the shortage notice must come up in place of the question.
    PlayerManager::GetInst().SetRuby(29);
    third->btn_Cube->Click();
    EXPECT_EQ(DialogText(UI_FeedbackPanel::kOkBack), Text("LACK_RUBY"));
    EXPECT_EQ(Asked(), nullptr);
    CloseDialogs();

    // Rubies exactly at the price: the confirmation; Cancel sends nothing.
    PlayerManager::GetInst().SetRuby(30);
    const std::size_t before = m_server.RequestCount();
    third->btn_Cube->Click();
    ASSERT_NE(Asked(), nullptr);
    EXPECT_EQ(DialogText(UI_FeedbackPanel::kOkCancelBack),
              LanguageManager::GetInst().GetText("CUSTOMIZE_CUBE", "30", "Ada Ash", Text("HAIR")));
    EXPECT_EQ(Asked()->m_pState, UI_OkCancel::State::Customize_Cube);
    // The question carries the purchase until it is answered. Its type picks the key of the
    // request: 0 is sent as hairId and 1 as skinColorId, each with the id given here.
    EXPECT_EQ(Asked()->m_pJsonData->ToString(), R"({"characterSrl":101,"type":0,"id":3})");
    Asked()->CancelBtn();
    // A frame passes before counting, so a request that was only queued would still be noticed.
    engine::FrameLoop::Tick(0.016f);
    EXPECT_EQ(m_server.RequestCount(), before);

    third->btn_Cube->Click();
    Asked()->OkBtn();
    EXPECT_EQ(Sent(), R"(character/skinChange {"characterSrl":101,"hairId":3,"ad":0})");
    const auto own = Citizen(kAda);
    EXPECT_EQ(own->m_pData->m_iHairId, 3);
    EXPECT_EQ(PlayerManager::GetInst().GetRuby(), 0);
    LobbyScene_CharacterUnit* figure = lobby->GetCharacterUnitByCharOwn(*own);
    ASSERT_NE(figure, nullptr);
    // Hair 3 is the row with resource name 1002, so the attachment proves that the figure was
    // redrawn and not just the stored id changed.
    EXPECT_EQ(figure->m_pSkeletonAnim->Attachment("hair"), "hair/hair_1002");
    EXPECT_FALSE(panel->IsShown());
    EXPECT_TRUE(lobby->m_pCitizenInfoPanel->ActiveSelf());
    EXPECT_EQ(sheet->GetPanelState(), State::DirectSelect);

    // The new skin: its own price in the check and the question; the other kinds send their key.
    Click("BackGround/CustomizeBtn");
    Tab("Skin");
    Content* newSkin = ShownEntries().at(3);
    // 199 would cover an ordinary skin at 50, so the refusal shows that the check uses this
    // entry's own 200.
    PlayerManager::GetInst().SetRuby(199);
    newSkin->btn_Cube->Click();
    EXPECT_EQ(DialogText(UI_FeedbackPanel::kOkBack), Text("LACK_RUBY"));
    CloseDialogs();
    PlayerManager::GetInst().SetRuby(200);
    newSkin->btn_Cube->Click();
    EXPECT_EQ(DialogText(UI_FeedbackPanel::kOkCancelBack),
              LanguageManager::GetInst().GetText("CUSTOMIZE_CUBE", "200", "Ada Ash", Text("SKIN")));
    // Refused: the raw path and type; the panel stays.
    m_server.AnswerError("play/character/skinChange", 3);
    Asked()->OkBtn();
    EXPECT_EQ(Sent(), R"(character/skinChange {"characterSrl":101,"skinColorId":4,"ad":0})");
    EXPECT_EQ(DialogText(UI_FeedbackPanel::kOkBack), LobbyDialogs::RefusalText("character/skinChange", 3));
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(own->m_pData->m_iSkinColorId, 1);
    CloseDialogs();

    Tab("Gender");
    // The citizen is of sex 2, so entry 0 is the one on sale, and the 200 rubies set above cover
    // its 100.
    ShownEntries().at(0)->btn_Cube->Click();
    EXPECT_EQ(Asked()->m_pJsonData->ToString(), R"({"characterSrl":101,"type":2,"id":1})");
    EXPECT_EQ(DialogText(UI_FeedbackPanel::kOkCancelBack),
              LanguageManager::GetInst().GetText("CUSTOMIZE_CUBE", "100", "Ada Ash", Text("GENDER")));
}

TEST_F(LookCustomizationTest, TheAdButtonAsksAndTheWatchedAdSendsARandomLookForTheSelectedCitizen) {
    OpenLooks();
    Content* random = ShownEntries().at(0);
    random->btn_AD->Click();
    ASSERT_NE(Asked(), nullptr);
    EXPECT_EQ(DialogText(UI_FeedbackPanel::kOkCancelBack), Text("CUSTOMIZE_AD") + Text("CUSTOMIZE_AD_DESC"));
    EXPECT_EQ(Asked()->m_pState, UI_OkCancel::State::Customize_AD);
    // No look is attached to this question; the ids are drawn only after the ad, and the citizen
    // is the lobby's selected one.
    EXPECT_EQ(Asked()->m_pJsonData, nullptr);
    // No skip tickets and the player's ads switched off: the ad counts as watched at once.
    PlayerManager::GetInst().m_skipAdCount = 0;
    PlayerManager::GetInst().m_isSkipAdVideo = true;
    // The request's ids are random, so they are checked by range, while this fixed answer gives
    // the citizen known values: skin 4 with sex 1 must end as "mutant_man".
    m_server.Answer("play/character/skinChange", R"({"ret":{"character":{"hairId":1,"skinColorId":4,"sexType":1}}})");
    Asked()->OkBtn();
    EXPECT_EQ(AdManager::Instance()->m_eAdState, AdManager::State::CharacterCustomize);
    const std::string sent = Sent();
    const std::string prefix = "character/skinChange ";
    ASSERT_TRUE(sent.starts_with(prefix)) << sent;
    // The ordered parser keeps the keys as they were sent; the plain one would sort them and the
    // order check below would mean nothing.
    const auto body = nlohmann::ordered_json::parse(sent.substr(prefix.size()));
    std::vector<std::string> keys;
    for (const auto& [key, value] : body.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"characterSrl", "hairId", "skinColorId", "sexType", "ad"}));
    EXPECT_EQ(body["characterSrl"], kAda);
    EXPECT_TRUE(body["hairId"] >= 1 && body["hairId"] <= 3) << body;
    EXPECT_TRUE(body["skinColorId"] >= 1 && body["skinColorId"] <= 4) << body;
    EXPECT_TRUE(body["sexType"] >= 1 && body["sexType"] <= 2) << body;
    // 1 marks a look earned by an ad; the ruby purchases send 0.
    EXPECT_EQ(body["ad"], 1);
    const auto own = Citizen(kAda);
    EXPECT_EQ(own->m_pData->m_iSkinColorId, 4);
    EXPECT_EQ(lobby->GetCharacterUnitByCharOwn(*own)->m_pSkeletonAnim->Skin(), "mutant_man");
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(sheet->GetPanelState(), State::DirectSelect);

    // An ad that ends with no citizen selected sends nothing.
    lobby->m_pSelectCharacter = nullptr;
    const std::size_t before = m_server.RequestCount();
    // The reward is granted directly, without playing an ad. It still reports true with nobody
    // selected, so the proof that nothing went out is the unchanged request count.
    EXPECT_TRUE(LobbyAdRewards::Grant(AdManager::State::CharacterCustomize, nullptr));
    engine::FrameLoop::Tick(0.016f);
    EXPECT_FALSE(WebServer::Instance()->GetIsRequesting());
    EXPECT_EQ(m_server.RequestCount(), before);
}

TEST_F(LookCustomizationTest, PicturesOfTheTabs) {
    // The panel opens on the random tab, so the first picture needs no tab click.
    OpenLooks();
    Picture("looks_random.png");
    Tab("Skin");
    Picture("looks_skin.png");
    Tab("Hair");
    Picture("looks_hair.png");
}

}  // namespace
