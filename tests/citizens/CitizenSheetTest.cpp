// The citizen sheet opened from the lobby: what it draws for a citizen of the login answer, the
// parts each state shows and where it closes to, the boxes' places, the RP cure's and wish's
// checks, the banish rules, the rename's trim, the lock, the expedition start's checks, the
// level-up box over its answers, and a picture of the sheet (citizen_sheet.png in the build folder).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "citizens/CitizenSheetFixture.h"
#include "data/GlobalManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiRoot.h"
#include "model/MapManager.h"
#include "shell/DialogActions.h"
#include "support/LabelsInBoxes.h"

namespace {

// Adds no setup of its own. The lobby, the sheet, the fake server and helpers such as Open(),
// Click() and Shown() come from the shared fixture.
class CitizenSheetTest : public CitizenSheetFixture {};

constexpr std::int32_t kRare = 102;   // level 3, a wish, RP below its maximum, working on floor 2
constexpr std::int32_t kPlain = 101;  // level 2, no wish

// Numbers that CharacterManager computes are asked from it again here, so a changed formula moves
// both sides and the test checks the wiring. The literals ("Dane Moor", "Lv.3", 40 RP) pin the
// sample citizen itself, and changing the login sample means changing them.
TEST_F(CitizenSheetTest, ATappedCitizenShowsInFull) {
    Open(kRare, State::DirectSelect);
    EXPECT_TRUE(lobby->m_pCitizenInfoPanel->ActiveSelf());
    EXPECT_TRUE(lobby->m_pBlackBG->ActiveSelf());
    const auto own = Citizen(kRare);
    const CharacterManager& characters = CharacterManager::GetInst();
    EXPECT_EQ(TextOf("BackGround/CharacterInfo/Name"), "Dane Moor");
    // Empty because this citizen has no named id here. The stacking test sets m_iNamedId to 2 and
    // reads "Bram" from the same label.
    EXPECT_EQ(TextOf("BackGround/CharacterInfo/RealName"), "");
    EXPECT_EQ(TextOf("BackGround/CharacterInfo/Level"), "Lv.3");
    EXPECT_EQ(TextOf("BackGround/CharacterInfo/Job"), Text("JOB_1"));
    EXPECT_EQ(TextOf("BackGround/CharacterInfo/Hp/Label"),
              std::to_string(characters.GetNowHp(*own)) + " / " + std::to_string(characters.GetMaxHp(*own)));
    EXPECT_EQ(TextOf("BackGround/CharacterInfo/Rp/Label"), "40 / " + std::to_string(characters.GetMaxRp(*own)));
    EXPECT_EQ(TextOf("BackGround/Dp/Dp"), std::to_string(characters.GetCharacterNowDp(*own)) + "/" +
                                              std::to_string(characters.GetCharacterMaxDp(*own)));
    EXPECT_EQ(TextOf("BackGround/CharacterInfo/AbilityGrid/Con/Label"), std::to_string(own->GetCon()) + "/20");
    EXPECT_EQ(SpriteOf("BackGround/CharacterInfo/CitizenImg"), "lobby_content_profilebox_rare");
    EXPECT_EQ(SpriteOf("BackGround/CharacterInfo/CitizenImg/Job"), "lobby_icon_facilities_1");
    const std::string face = SpriteOf("BackGround/CharacterInfo/CitizenImg/Face");
    // "_angry" is six characters long, so the suffix alone is compared and the front of the sprite
    // name stays free to differ per citizen.
    EXPECT_EQ(face.substr(face.size() - 6), "_angry") << face;
    EXPECT_EQ(SpriteOf("BackGround/LockBtn"), "lobby_btn_unlock");
    EXPECT_TRUE(Shown("BackGround/RpCureBtn"));
    // The wish alone sits below the card.
    EXPECT_TRUE(Shown("DesireBack"));
    EXPECT_FALSE(Shown("SkillBack"));
    EXPECT_EQ(At("DesireBack").y, -280);
    // The card's height depends on which boxes lie below it: 110 with the wish alone, 200 when a
    // skill box is stacked as well (see the named citizen's test).
    EXPECT_EQ(At("BackGround").y, 110);
    EXPECT_EQ(TextOf("DesireBack/Title"), characters.GetDesireTitleText(own->m_iDesireId));
    EXPECT_EQ(TextOf("DesireBack/DesireClearBtn/Label"), std::to_string(characters.GetDesire(own->m_iDesireId)->m_iAccelRuby));
    // The worn items' images.
    EXPECT_NE(SpriteOf("BackGround/Suit/Img"), "inven_default_clothing");

    // The pictures: the sheet, then its level-up box over it.
    const auto picture = [&](const char* file) {
        // A frame of 16 ms passes before drawing, so what the sheet changes in its frame update is
        // in the picture. The world is drawn before the UI because later draws cover earlier ones.
        engine::FrameLoop::Tick(0.016f);
        m_renderer->BeginFrame(true);
        engine::Camera::DrawWorld(*m_renderer);
        engine::UiRoot::DrawAll(*m_renderer);
        m_renderer->EndFrame();
        EXPECT_TRUE(m_renderer->SaveFramePng(std::string(DH_BUILD_DIR) + "/" + file));
    };
    picture("citizen_sheet.png");
    // Comparing with an empty vector, rather than asking empty(), makes a failure print the names
    // of the labels that stick out.
    EXPECT_EQ(labels_in_boxes::Outside(Root()->FindChild("BackGround"), "CardBack"), std::vector<std::string>{});
    sheet->OpenLevelUp();
    picture("citizen_sheet_levelup.png");
    sheet->CloseLevelUp();
    Open(kRare, State::ChangeCitizen);
    picture("citizen_sheet_cured.png");
}

// The cases run one after another on the same sheet with no reload in between, so a part that one
// state shows and the next forgets to hide fails the next case.
TEST_F(CitizenSheetTest, EachStateShowsItsButtonsAndBoxesAndClosesToItsOpener) {
    // Shown and hidden hold part paths under the sheet's root. A part named in neither list is not
    // checked for that state. listAfterClose says whether the close button leads back to the
    // citizen list.
    struct Case {
        State state;
        std::vector<std::string> shown, hidden;
        bool listAfterClose;
    };
    // The workshop row names ExploreBack/StartBtn and not ExploreBack, so it pins that the start
    // button is out of sight and leaves the box around it open.
    const std::vector<Case> cases = {
        {State::ListSelect, {"BackGround/KickBtn", "BackGround/NameChangeBtn", "BackGround/LevelUpBtn", "BackGround/CustomizeBtn"},
         {"ExploreBack", "CureCompleteBack", "AutoExploreBack", "BackGround/CureMessage"}, true},
        {State::DirectSelect, {"BackGround/KickBtn", "BackGround/NameChangeBtn", "BackGround/LevelUpBtn"}, {"ExploreBack"}, false},
        {State::InvasionSelect, {"BackGround/LevelUpBtn", "BackGround/CustomizeBtn"}, {"BackGround/KickBtn", "BackGround/NameChangeBtn"},
         false},
        {State::ExploreSelect, {"ExploreBack"}, {"BackGround/KickBtn", "BackGround/LevelUpBtn", "BackGround/CustomizeBtn"}, true},
        {State::ChangeCitizen, {"BackGround/KickBtn", "CureCompleteBack", "CureCompleteBack/ReturnCure", "BackGround/CureMessage"},
         {"BackGround/NameChangeBtn", "BackGround/RpCureBtn", "BackGround/StateLabel", "BackGround/Suit",
          "BackGround/CharacterInfo/Happiness"},
         false},
        {State::AutoExpore, {"AutoExploreBack"}, {"BackGround/KickBtn", "BackGround/LevelUpBtn"}, false},
        {State::Workshop, {"BackGround/Suit"},
         {"BackGround/KickBtn", "BackGround/NameChangeBtn", "BackGround/RpCureBtn", "BackGround/LevelUpBtn", "BackGround/CustomizeBtn",
          "ExploreBack/StartBtn"},
         true},
    };
    for (const Case& c : cases) {
        // The state's number is added to each failure message, since the assertions below are the
        // same lines for all cases.
        SCOPED_TRACE(static_cast<int>(c.state));
        // The list is hidden before opening, so finding it active after the close proves that the
        // close brought it up.
        lobby->m_pCitizenListPanel->SetActive(false);
        Open(kRare, c.state);
        EXPECT_EQ(sheet->GetPanelState(), c.state);
        for (const std::string& part : c.shown) EXPECT_TRUE(Shown(part)) << part;
        for (const std::string& part : c.hidden) EXPECT_FALSE(Shown(part)) << part;
        Click("BackGround/CloseBtn");
        EXPECT_FALSE(lobby->m_pCitizenInfoPanel->ActiveSelf());
        // The dimmer stays only under the citizen list (or the expedition picker, or the
        // occupation roster) the sheet closes to.
        const bool picker = c.state == State::AutoExpore, roster = c.state == State::InvasionSelect;
        // The three flags are separate because the dimmer can stay without the citizen list. For
        // InvasionSelect listAfterClose is false but roster is true, so the dimmer is expected
        // with the list hidden. For DirectSelect all three are false and the dimmer must go.
        EXPECT_EQ(lobby->m_pBlackBG->ActiveSelf(), c.listAfterClose || picker || roster);
        EXPECT_EQ(lobby->m_pCitizenListPanel->ActiveSelf(), c.listAfterClose);
        EXPECT_EQ(lobby->m_pAutoExploreCitizenListPanel->ActiveSelf(), picker);
        EXPECT_EQ(lobby->m_pOccupationCitizenListPanel->ActiveSelf(), roster);
        // Put back by hand for the next case: AutoExpore is followed by Workshop, which expects
        // the picker to be inactive, and InvasionSelect by ExploreSelect, which expects the same
        // of the roster.
        lobby->m_pAutoExploreCitizenListPanel->SetActive(false);
        lobby->m_pOccupationCitizenListPanel->SetActive(false);
        lobby->m_pBlackBG->SetActive(false);
    }
    // A cure-complete view leaves its moved parts behind for the next opening.
    Open(kRare, State::ChangeCitizen);
    // The cure-complete view shifts the character block to x = 90. The other views do not expect
    // that, so the next opening has to write x = 0 and y = -30 again rather than rely on the
    // layout it finds.
    EXPECT_EQ(At("BackGround/CharacterInfo").x, 90);
    Open(kRare, State::ListSelect);
    EXPECT_EQ(At("BackGround/CharacterInfo").x, 0);
    EXPECT_EQ(At("BackGround/CharacterInfo").y, -30);
    // FindChild() also reaches hidden children (the RP pulse test reads the hidden cure button
    // through it), so null means that the effect was removed, not just switched off.
    EXPECT_EQ(Root()->FindChild("BackGround/CharacterInfo/CitizenImg/CureEffect(Clone)"), nullptr);
}

TEST_F(CitizenSheetTest, ANamedCitizenWithAWishStacksBothBoxesAndTheRunBoxUnderTheSkill) {
    // Written into the player's own record before Open(), because the sheet takes the name and the
    // skill box from the record when it draws.
    Citizen(kRare)->m_iNamedId = 2;
    Open(kRare, State::ListSelect);
    EXPECT_EQ(TextOf("BackGround/CharacterInfo/RealName"), "Bram");
    EXPECT_TRUE(Shown("SkillBack"));
    // With two boxes the card rises from 110 to 200, the skill box sits at -190 and the wish box
    // moves from -280 down to -370 to make room for it.
    EXPECT_EQ(At("BackGround").y, 200);
    EXPECT_EQ(At("SkillBack").y, -190);
    EXPECT_EQ(At("DesireBack").y, -370);
    // The last of the row's buffs stays shown.
    EXPECT_EQ(TextOf("SkillBack/Name"), Text("BUFF_NAME_2"));

    Open(kRare, State::ExploreSelect);
    EXPECT_EQ(At("BackGround").y, 203);
    EXPECT_EQ(At("SkillBack").y, -121);
    EXPECT_EQ(At("ExploreBack").y, -191);
    // The wish is still pending on the record. It is the state that leaves its box out, and the
    // run box takes the place under the skill.
    EXPECT_FALSE(Shown("DesireBack"));

    // The named id is set to 0 explicitly so that no skill box can appear. The run box then moves
    // up from -191 to -100.
    Citizen(kPlain)->m_iNamedId = 0;
    Open(kPlain, State::ExploreSelect);
    EXPECT_EQ(At("ExploreBack").y, -100);
    EXPECT_FALSE(Shown("SkillBack"));
}

TEST_F(CitizenSheetTest, RpCureAsksThePriceOrSendsToTheShop) {
    const auto own = Citizen(kRare);
    const std::int64_t price = Sheet::RpCurePrice(*own);
    // The next step sets the gold to price - 1. A price of 0 would make that -1 and leave no case
    // of a player who is short, so the test stops here instead.
    ASSERT_GT(price, 0);
    PlayerManager::GetInst().SetGold(static_cast<int>(price - 1));
    Open(kRare, State::ListSelect);
    Click("BackGround/RpCureBtn");
    // The shop offer and the price question use the same dialog back, so the text is what tells
    // the two outcomes apart.
    EXPECT_EQ(DialogText(UI_FeedbackPanel::kOkCancelBack), Text("LACK_GOLD_GO_MARKET"));
    // Its OK hides the sheet behind the shop.
    const auto* host = engine::GameObject::Find("UI Root/" + std::string(UI_FeedbackPanel::kObjectName));
    // The dialog's own button is clicked, which also covers the link from the button to the action
    // behind it.
    host->FindChild(std::string(UI_FeedbackPanel::kOkCancelBack) + "/OkBtn")->GetComponent<engine::UiButton>()->Click();
    EXPECT_FALSE(lobby->m_pCitizenInfoPanel->ActiveSelf());
    EXPECT_FALSE(lobby->m_pBlackBG->ActiveSelf());
    EXPECT_TRUE(lobby->IsHubPanelOpen(LobbyHubPanel::Id::Market));
    Open(kRare, State::ListSelect);
    // The gold is set after the sheet was opened, so the check has to read it at the tap. Gold
    // equal to the price is enough, while one less led to the shop above.
    PlayerManager::GetInst().SetGold(static_cast<int>(price));
    Click("BackGround/RpCureBtn");
    EXPECT_EQ(DialogText(UI_FeedbackPanel::kOkCancelBack), Text("RP_COIN_CURE", std::to_string(price)));
    // The question must be gone before the last part, where finding no dialog is the expected
    // result.
    CloseDialogs();

    // At the maximum there is no button and nothing to ask.
    own->m_iRp = CharacterManager::GetInst().GetMaxRp(*own);
    Open(kRare, State::ListSelect);
    EXPECT_FALSE(Shown("BackGround/RpCureBtn"));
    // Called as a method because the hidden button cannot be tapped. The method has to make the
    // check for missing RP itself and not lean on the button being hidden.
    sheet->RpCureBtn();
    EXPECT_EQ(Dialog(UI_FeedbackPanel::kOkCancelBack), nullptr);
}

TEST_F(CitizenSheetTest, AWishClearIsAskedOnlyWithTheRubies) {
    const auto own = Citizen(kRare);
    const std::int32_t price = CharacterManager::GetInst().GetDesire(own->m_iDesireId)->m_iAccelRuby;
    Open(kRare, State::ListSelect);
    // One ruby short is refused with a plain OK dialog that offers no shop, unlike missing gold.
    // The count is read at the tap, as it changes here after the sheet was opened.
    PlayerManager::GetInst().SetRuby(price - 1);
    Click("DesireBack/DesireClearBtn");
    EXPECT_EQ(DialogText(UI_FeedbackPanel::kOkBack), Text("LACK_RUBY"));
    CloseDialogs();
    PlayerManager::GetInst().SetRuby(price);
    Click("DesireBack/DesireClearBtn");
    // Exactly the price is enough to be asked. The test ends at the question and sends no request.
    EXPECT_EQ(DialogText(UI_FeedbackPanel::kOkCancelBack), Text("DESIRE_CLEAR", std::to_string(price)));
}

TEST_F(CitizenSheetTest, BanishKeepsTheLastCitizenAndLockedOnes) {
    Open(kPlain, State::ListSelect);
    // Locked (on the device): the lock button swaps its sprite and the banish is refused.
    Click("BackGround/LockBtn");
    // The sprite shows the state the citizen is in, not what a tap would do: "lobby_btn_lock"
    // means locked now.
    EXPECT_EQ(SpriteOf("BackGround/LockBtn"), "lobby_btn_lock");
    Click("BackGround/KickBtn");
    EXPECT_EQ(DialogText(UI_FeedbackPanel::kOkBack), Text("LOCK_CHARACTER"));
    CloseDialogs();
    // The second tap takes the lock off again. Left on, the lock's refusal would come up below in
    // place of the banish question.
    Click("BackGround/LockBtn");
    EXPECT_EQ(SpriteOf("BackGround/LockBtn"), "lobby_btn_unlock");
    Click("BackGround/KickBtn");
    EXPECT_EQ(DialogText(UI_FeedbackPanel::kBanishOkCancelBack, "Label1"), Text("CITIZEN_BANISH_1"));
    EXPECT_EQ(DialogText(UI_FeedbackPanel::kBanishOkCancelBack, "Label2"),
              Text("GET_BANISH_POINT", std::to_string(CharacterManager::GetInst().GetCharacterBanishPoint(*Citizen(kPlain)))));
    CloseDialogs();

    // The only citizen left at home.
    auto& inside = PlayerManager::GetInst().m_lCharacterList;
    // Removes the other records of the citizen grade and keeps those of other grades. The refusal
    // that follows shows that those do not count towards the minimum.
    std::erase_if(inside, [](const auto& c) { return c->m_iId != kPlain && c->m_pData->m_iGrade == CharacterManager::kGradeCitizen; });
    // The sheet was not reopened after the list shrank, so the number of citizens has to be
    // counted at the tap.
    Click("BackGround/KickBtn");
    EXPECT_EQ(DialogText(UI_FeedbackPanel::kOkBack), Text("CITIZEN_MINIMUM"));
    CloseDialogs();
    // A cured mutant waiting outside may go whatever the count or lock.
    CharacterManager::GetInst().LockCitizen(kPlain);
    // Now both refusals would apply, as the citizen is locked and the last one. The record itself
    // is no cured mutant, so it is the panel state alone that lifts the two rules.
    Open(kPlain, State::ChangeCitizen);
    Click("BackGround/KickBtn");
    EXPECT_EQ(DialogText(UI_FeedbackPanel::kBanishOkCancelBack, "Label1"), Text("CITIZEN_BANISH_1"));
}

TEST_F(CitizenSheetTest, ARenameStopsGrowingAtTheLabelsWidthAndSendsWhatWasTyped) {
    // The answer carries no name. The new name checked below can therefore come only from what the
    // sheet sent.
    m_server.Answer("play/character/updateName", R"({"ret":{}})");
    Open(kPlain, State::ListSelect);
    Click("BackGround/NameChangeBtn");
    ASSERT_TRUE(Shown("ChangeNameBack"));
    EXPECT_EQ(TextOf("ChangeNameBack/NowName"), "Ada Ash");
    auto* input = Root()->FindChild("ChangeNameBack/ChangeName")->GetComponent<engine::UiInput>();
    input->SetValue(std::string(200, 'W'), true);
    // An empty value would pass the two checks after this one, so a trim that deletes everything
    // has to be caught first.
    ASSERT_FALSE(input->Value().empty());
    EXPECT_LT(input->Value().size(), 200u);
    EXPECT_LE(input->Label()->MeasureWidth(input->Value()), Sheet::kNameWidth);
    // Together with the check above this pins the cut exactly: the kept text fits the width, and a
    // single further W would not. A trim that stops too early fails here.
    EXPECT_GT(input->Label()->MeasureWidth(input->Value() + "W"), Sheet::kNameWidth);
    input->SetValue("Ada Vale", true);
    Click("ChangeNameBack/OkBtn");
    // Sent() also lets the answer arrive, so the name, the closed box and the redrawn label are
    // checked after it and not before.
    EXPECT_EQ(Sent(), R"(character/updateName {"srl":101,"name":"Ada Vale"})");
    EXPECT_EQ(Citizen(kPlain)->m_pData->m_strName, "Ada Vale");
    EXPECT_FALSE(Shown("ChangeNameBack"));
    EXPECT_EQ(TextOf("BackGround/CharacterInfo/Name"), "Ada Vale");

    // An empty name is sent too: the server judges it.
    Click("BackGround/NameChangeBtn");
    // Nothing is typed after reopening, and the request still carries an empty name. The field
    // therefore starts empty each time the box opens and does not keep "Ada Vale".
    Click("ChangeNameBack/OkBtn");
    EXPECT_EQ(Sent(), R"(character/updateName {"srl":101,"name":""})");
}

// The popups are opened as happiness, rename, level-up and close in that same order, so the one
// opened last is not the first to go. One key press closes one layer.
TEST_F(CitizenSheetTest, TheBackKeyClosesThePopupsFirst) {
    Open(kPlain, State::DirectSelect);
    sheet->OpenHappinessInfo();
    sheet->OpenChangeName();
    sheet->OpenLevelUp();
    EXPECT_TRUE(sheet->BackKey());
    EXPECT_FALSE(Shown("HappinessInfoBack"));
    EXPECT_TRUE(Shown("ChangeNameBack"));
    EXPECT_TRUE(sheet->BackKey());
    EXPECT_FALSE(Shown("ChangeNameBack"));
    EXPECT_TRUE(Shown("LevelUpBack"));
    // No attempt was made in the level-up box, so the key closes it without the question that
    // guards a raised success rate.
    EXPECT_TRUE(sheet->BackKey());
    EXPECT_FALSE(Shown("LevelUpBack"));
    EXPECT_TRUE(sheet->BackKey());
    EXPECT_FALSE(lobby->m_pCitizenInfoPanel->ActiveSelf());
    // With the sheet itself closed nothing is left to handle, and false tells the caller that the
    // key was not used.
    EXPECT_FALSE(sheet->BackKey());
}

TEST_F(CitizenSheetTest, TheExpeditionBoxShowsItsCostsAndTheStartChecksFuelBeforeGold) {
    MapManager& maps = MapManager::GetInst();
    // front() on an empty list is undefined, so the test must stop here when no theme was loaded.
    ASSERT_FALSE(maps.m_lThemaDataList.empty());
    const auto theme = maps.m_lThemaDataList.front();
    // The theme record is shared with the sheet, so writing to it sets the costs. The fixed
    // numbers keep the test independent of the tables.
    theme->m_iAEDamageValue = 50;
    theme->m_iAEFuel = 3;
    theme->m_iAEGold = 100;
    maps.SetNowSelectThema(theme->m_iId);
    const auto own = Citizen(kPlain);
    // The costs depend on the citizen's HP and RP as well as on the theme, so they are computed
    // from the same inputs rather than written down.
    const auto cost = Sheet::ExpeditionCostOf(CharacterManager::GetInst().GetNowHp(*own), own->m_iRp, *theme);
    PlayerManager& player = PlayerManager::GetInst();
    struct Case {
        std::int64_t fuel, gold;
        std::string dialog;  // the dialog's back, or "" for the request
    };
    // The order of the checks is proved by the first row: both are one short, and the fuel's
    // dialog must be the one that appears. The second row has fuel enough and reaches the gold
    // check. The third has exactly both costs, which is sufficient.
    const std::vector<Case> cases = {
        {cost.fuel - 1, cost.gold - 1, std::string(UI_FeedbackPanel::kImgOkCancelBack)},
        {cost.fuel, cost.gold - 1, std::string(UI_FeedbackPanel::kOkBack)},
        {cost.fuel, cost.gold, ""},
    };
    m_server.Answer("play/autoExplore/start", R"({"ret":{}})");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fuel) + " fuel, " + std::to_string(c.gold) + " gold");
        player.SetFuel(static_cast<int>(c.fuel));
        player.SetGold(static_cast<int>(c.gold));
        // Opened after the purse is set, because the "have / need" labels are read right after the
        // opening.
        Open(kPlain, State::AutoExpore);
        EXPECT_EQ(TextOf("AutoExploreBack/Fuel"), ": " + std::to_string(c.fuel) + " / " + std::to_string(cost.fuel));
        EXPECT_EQ(TextOf("AutoExploreBack/Gold"), ": " + std::to_string(c.gold) + " / " + std::to_string(cost.gold));
        const auto goldColor = Root()->FindChild("AutoExploreBack/Gold")->GetComponent<engine::UiLabel>()->GetColor();
        // CostColor() is asked for the expected value, so this checks that the label follows it
        // for the given gold, not which colours it picks.
        EXPECT_EQ(goldColor, Sheet::CostColor(c.gold, cost.gold));
        // Taken after the opening, so the comparison covers the start button's tap and nothing the
        // opening may send.
        const std::size_t before = m_server.RequestCount();
        Click("AutoExploreBack/StartBtn");
        if (c.dialog.empty()) {
            // The expedition picker was last (never) opened from the expedition list: type 2.
            EXPECT_EQ(Sent(), "autoExplore/start {\"characterSrl\":101,\"themaId\":" + std::to_string(theme->m_iId) + ",\"type\":2}");
        } else {
            EXPECT_NE(Dialog(c.dialog), nullptr);
            EXPECT_EQ(m_server.RequestCount(), before);
        }
        CloseDialogs();
    }
    // A theme without a damage value cannot be chosen: nothing is sent.
    theme->m_iAEDamageValue = 0;
    Open(kPlain, State::AutoExpore);
    // The gold is read back instead of reusing the last case's number, since the accepted start
    // before it may have changed the purse. The need shows as 0 for such a theme.
    EXPECT_EQ(TextOf("AutoExploreBack/Gold"), ": " + std::to_string(player.GetGold()) + " / 0");
    const std::size_t before = m_server.RequestCount();
    Click("AutoExploreBack/StartBtn");
    EXPECT_EQ(m_server.RequestCount(), before);
}

TEST_F(CitizenSheetTest, TheLevelUpBoxRaisesItsRateOnEachFailureAndAsksBeforeLosingIt) {
    // The global table holds its values as text. With 30 and 10 the rate is 30 + 10 per failure,
    // so 30% at first and 50% after two failures. insert_or_assign replaces a value that the
    // tables already hold.
    GlobalManager::GetInst().m_dGlobalMap.insert_or_assign(platform::JsonText("LEVEL_UP_BASIC_RATE"), "30");
    GlobalManager::GetInst().m_dGlobalMap.insert_or_assign(platform::JsonText("LEVEL_UP_PLUS_RATE"), "10");
    const auto own = Citizen(kPlain);  // level 2 at 150 exp, 300 to level 3
    PlayerManager::GetInst().SetGold(100000);
    Open(kPlain, State::DirectSelect);
    ASSERT_TRUE(Shown("BackGround/LevelUpBtn"));
    Click("BackGround/LevelUpBtn");
    ASSERT_TRUE(Shown("LevelUpBack/Info"));
    EXPECT_EQ(TextOf("LevelUpBack/Title"), Text("LEVELUP"));
    EXPECT_EQ(TextOf("LevelUpBack/Info/NowLevel"), "Lv.2");
    EXPECT_EQ(TextOf("LevelUpBack/Info/NextLevel"), "Lv.3");
    EXPECT_EQ(TextOf("LevelUpBack/Info/SuccessRate"), "30%");
    EXPECT_EQ(TextOf("LevelUpBack/Info/LevelUpBtn/Label"), "200");
    // With no failures yet there is nothing to count, and the line stays hidden until the first
    // one.
    EXPECT_FALSE(Shown("LevelUpBack/Info/FailCount"));

    // Two failures: the same experience comes back.
    m_server.Answer("play/character/lvUpByGold", R"({"ret":{"exp":150}})");
    // Success is judged by the experience in the answer: 150 is what the citizen already has, so
    // both tries fail. The request carries the failures before the try, so it sends 0 and then 1.
    for (const char* body : {R"({"characterSrl":101,"failCount":0})", R"({"characterSrl":101,"failCount":1})"}) {
        Click("LevelUpBack/Info/LevelUpBtn");
        EXPECT_EQ(Sent(), std::string("character/lvUpByGold ") + body);
    }
    // The count is kept in PlayerManager and not in the box.
    EXPECT_EQ(PlayerManager::GetInst().m_iLevelUpFailCount, 2);
    EXPECT_EQ(TextOf("LevelUpBack/Title"), Text("LEVELUP_FAIL"));
    EXPECT_EQ(TextOf("LevelUpBack/Info/SuccessRate"), "50%");
    EXPECT_EQ(TextOf("LevelUpBack/Info/FailCount"), Text("FAIL_COUNT", "2"));
    EXPECT_EQ(TextOf("LevelUpBack/Info/FailPlusRate"), "(+20%)");
    EXPECT_TRUE(Shown("LevelUpBack/Info/FailCount"));
    Click("LevelUpBack/Info/LevelUpBtn");
    // The scripted answer still applies, so this third try fails as well and there is a raised
    // rate to lose when the box closes.
    EXPECT_EQ(Sent(), R"(character/lvUpByGold {"characterSrl":101,"failCount":2})");

    // Closing now asks; Cancel keeps the box, OK closes it with the sheet still open.
    Click("LevelUpBack/CloseBtn");
    EXPECT_EQ(DialogText(UI_FeedbackPanel::kOkCancelBack), Text("LEVELUP_CLOSE"));
    CloseDialogs();
    EXPECT_TRUE(Shown("LevelUpBack"));
    // The OK action is run directly, because the question was already taken away by CloseDialogs()
    // above.
    DialogActions::Run(UI_OkCancel::State::LevelUpClose, DialogActions::Button::Ok, nullptr);
    EXPECT_FALSE(Shown("LevelUpBack"));
    EXPECT_TRUE(lobby->m_pCitizenInfoPanel->ActiveSelf());
    EXPECT_TRUE(lobby->m_pBlackBG->ActiveSelf());

    // Reopened: the basic rate again; a success shows the result, then the next level's info.
    Click("BackGround/LevelUpBtn");
    EXPECT_EQ(TextOf("LevelUpBack/Info/SuccessRate"), "30%");
    m_server.Answer("play/character/lvUpByGold", R"({"ret":{"exp":300}})");
    Click("LevelUpBack/Info/LevelUpBtn");
    // A count of 0 in the request shows that closing cleared the failures themselves, not just the
    // rate on display.
    EXPECT_EQ(Sent(), R"(character/lvUpByGold {"characterSrl":101,"failCount":0})");
    // 300 is exactly the threshold to level 3, and reaching it is enough for the new level.
    EXPECT_EQ(own->GetExp(), 300);
    EXPECT_TRUE(Shown("LevelUpBack/Result"));
    EXPECT_FALSE(Shown("LevelUpBack/Info"));
    EXPECT_EQ(TextOf("LevelUpBack/Title"), Text("LEVELUP_SUCCESS"));
    EXPECT_EQ(TextOf("LevelUpBack/Result/NowLevel"), "Lv.3");
    // The sheet under the box must be redrawn at once, as it stays visible when the box closes.
    EXPECT_EQ(TextOf("BackGround/CharacterInfo/Level"), "Lv.3");
    EXPECT_NE(Root()->FindChild("LevelUpBack/CitizenImg/CureEffect(Clone)"), nullptr);
    Click("LevelUpBack/Result/OkBtn");
    EXPECT_TRUE(Shown("LevelUpBack/Info"));
    EXPECT_EQ(TextOf("LevelUpBack/Info/NowLevel"), "Lv.3");
    // A success leaves no failures behind, so closing does not ask this time.
    Click("LevelUpBack/CloseBtn");
    EXPECT_FALSE(Shown("LevelUpBack"));
    EXPECT_EQ(Dialog(UI_FeedbackPanel::kOkCancelBack), nullptr);

    // Short of the price: the shop is offered and nothing is sent.
    PlayerManager::GetInst().SetGold(0);
    Click("BackGround/LevelUpBtn");
    // The box opens even with no gold. The count is taken after that, so it measures the try
    // alone.
    const std::size_t before = m_server.RequestCount();
    Click("LevelUpBack/Info/LevelUpBtn");
    EXPECT_EQ(DialogText(UI_FeedbackPanel::kOkCancelBack), Text("LACK_GOLD_GO_MARKET"));
    EXPECT_EQ(m_server.RequestCount(), before);
}

TEST_F(CitizenSheetTest, ASuccessToTheLastLevelShowsMaxLevelAndTheSheetDropsItsButton) {
    const auto& levels = CharacterManager::GetInst().m_lCitizenLevelDataList;
    // The indexes below go back to size() - 3. They are unsigned, so a shorter list would wrap to
    // a huge index.
    ASSERT_GE(levels.size(), 3u);
    const std::int32_t last = levels.back().m_iLevel;
    const auto own = Citizen(kPlain);
    // A row's m_iNextExp is the experience at which the next row begins. With rows 0, 1 and 2, the
    // value of row 0 puts the citizen on row 1, and the value of row 1, sent back by the server
    // below, puts it on row 2, the last.
    own->SetExp(levels[levels.size() - 3].m_iNextExp);  // on the row before the last
    PlayerManager::GetInst().SetGold(1000000);
    Open(kPlain, State::ListSelect);
    Click("BackGround/LevelUpBtn");
    EXPECT_EQ(TextOf("LevelUpBack/Info/NextLevel"), "Lv." + std::to_string(last));
    m_server.Answer("play/character/lvUpByGold",
                    "{\"ret\":{\"exp\":" + std::to_string(levels[levels.size() - 2].m_iNextExp) + "}}");
    Click("LevelUpBack/Info/LevelUpBtn");
    // The returned text is not needed. The call is there to let the answer arrive before the title
    // is read.
    Sent();
    EXPECT_EQ(TextOf("LevelUpBack/Title"), Text("MAX_LEVEL"));
    // On the last row but below its experience: the level, not "MAX".
    EXPECT_EQ(TextOf("BackGround/CharacterInfo/Level"), "Lv." + std::to_string(last));
    EXPECT_FALSE(Shown("BackGround/LevelUpBtn"));
    // With no further level to offer, OK closes the box. Below the last level the same button
    // leads to the next level's info.
    Click("LevelUpBack/Result/OkBtn");
    EXPECT_FALSE(Shown("LevelUpBack"));
    // "MAX" needs the last row's own m_iNextExp, not merely standing on that row. The sheet is
    // opened again so that the label is redrawn from the new value.
    own->SetExp(levels.back().m_iNextExp);
    Open(kPlain, State::ListSelect);
    EXPECT_EQ(TextOf("BackGround/CharacterInfo/Level"), "MAX");
}

TEST_F(CitizenSheetTest, ARestingCitizensHpMovesOnceASecondAndTheRpButtonPulsesOnlyWhileRpIsMissing) {
    const auto own = Citizen(kRare);
    own->m_iHp = 50;
    // The label shows m_iHp plus m_iPlusHp, so the second part has to start at 0 for the first
    // reading to be 50.
    own->m_iPlusHp = 0;
    Open(kRare, State::DirectSelect);
    const std::string max = std::to_string(CharacterManager::GetInst().GetMaxHp(*own));
    EXPECT_EQ(TextOf("BackGround/CharacterInfo/Hp/Label"), "50 / " + max);
    EXPECT_TRUE(sheet->m_pRpBtnSeq.IsActive());
    own->m_iPlusHp = 7;  // gathered by the lobby's tick
    // The two ticks lie on either side of one second. After 0.5 s the label must still read 50,
    // and after 1.1 s in all it must read 50 + 7 = 57.
    engine::FrameLoop::Tick(0.5f);
    EXPECT_EQ(TextOf("BackGround/CharacterInfo/Hp/Label"), "50 / " + max);
    engine::FrameLoop::Tick(0.6f);
    EXPECT_EQ(TextOf("BackGround/CharacterInfo/Hp/Label"), "57 / " + max);

    own->m_iRp = CharacterManager::GetInst().GetMaxRp(*own);
    Open(kRare, State::DirectSelect);
    EXPECT_FALSE(sheet->m_pRpBtnSeq.IsActive());
    EXPECT_FALSE(Shown("BackGround/RpCureBtn"));
    // Stopping the pulse must also put the button back to its resting scale of 0.6. Otherwise it
    // would keep whatever size the pulse had reached.
    EXPECT_NEAR(engine::Transform::Of(Root()->FindChild("BackGround/RpCureBtn"))->LocalScale().x, 0.6f, 1e-4);
}

TEST_F(CitizenSheetTest, TheHappinessBreakdownShowsEachPart) {
    const auto own = Citizen(kRare);  // a wish pending
    Open(kRare, State::DirectSelect);
    Click("BackGround/CharacterInfo/Happiness");
    ASSERT_TRUE(Shown("HappinessInfoBack"));
    const CharacterManager& characters = CharacterManager::GetInst();
    EXPECT_EQ(TextOf("HappinessInfoBack/TotalHappy/Label"), std::to_string(characters.GetNowHappinessRate(*own)) + "%");
    EXPECT_EQ(TextOf("HappinessInfoBack/Grid/LiveHappy/Label"), Text("HAPPINESS_LIVE_PLUS") + " +50%");
    const std::int32_t hp = characters.GetPlusHappinessByHp(*own);
    EXPECT_EQ(TextOf("HappinessInfoBack/Grid/HpHappy/Label"), Text("HAPPINESS_HP_PLUS") + " +" + std::to_string(hp) + "%");
    // The sad icon needs a negative share. Zero counts as a smile.
    EXPECT_EQ(SpriteOf("HappinessInfoBack/Grid/HpHappy"), hp < 0 ? "lobby_icon_happy_bad" : "lobby_icon_happy_smile");
    // A pending wish is shown as a loss whatever the sign in the table: both 10 and -10 would read
    // "-10%".
    EXPECT_EQ(TextOf("HappinessInfoBack/Grid/DesireHappy/Label"),
              Text("HAPPINESS_DESIRE_PLUS") + " -" + std::to_string(std::abs(characters.GetDesire(own->m_iDesireId)->m_iPlusHappiness)) + "%");
    // A redraw hides it.
    Open(kRare, State::DirectSelect);
    EXPECT_FALSE(Shown("HappinessInfoBack"));
}

TEST_F(CitizenSheetTest, ASlotOrGuideTapHandsTheSheetOverToItsPanel) {
    using Hub = LobbyHubPanel::Id;
    const auto own = Citizen(kPlain);
    // With nothing worn all slots are empty, so the taps below cover empty slots in each case.
    own->m_lEquipItem.clear();
    Open(kPlain, State::Workshop);
    Click("BackGround/Bot");
    EXPECT_TRUE(lobby->m_pCitizenInfoPanel->ActiveSelf()) << "in the workshop an empty slot does nothing";
    EXPECT_FALSE(lobby->IsHubPanelOpen(Hub::Workshop));
    // Elsewhere a slot hands over to the equipment list, the guide buttons to the guides (the hub's
    // placeholders until those panels are built): the sheet makes way for them.
    const struct {
        const char* button;
        Hub opens;
    } cases[] = {
        {"BackGround/Suit", Hub::EquipItemList},
        {"BackGround/Mask", Hub::EquipItemList},
        {"BackGround/Bot", Hub::EquipItemList},
        {"BackGround/GuideBtn", Hub::GuideList},
        {"BackGround/DirectGuideBtn", Hub::Guide},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Three of the cases open the same panel. Closing it first makes sure that finding it open
        // is the work of this case's tap.
        lobby->CloseHubPanel(c.opens);
        Open(kPlain, State::ListSelect);
        Click(c.button);
        EXPECT_FALSE(lobby->m_pCitizenInfoPanel->ActiveSelf());
        EXPECT_TRUE(lobby->IsHubPanelOpen(c.opens));
    }
}

}  // namespace
