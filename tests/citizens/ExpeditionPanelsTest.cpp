// The expedition and challenge panels in the lobby after the sample login (theme 1's expedition
// holds citizen 107, exploring): the expedition panel's half-second poll and its lock on each
// path, a panel opened for an expedition that holds no citizen, the theme rows, the expedition
// picker's list, sort and hand-over to the sheet and back, the challenge picker with its item
// conditions, and the claim of a star reward.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "citizens/LobbyCitizenSheet.h"
#include "citizens/LobbyExpeditionPanels.h"
#include "citizens/LobbyScene_AutoExploreCitizenListPanel.h"
#include "citizens/LobbyScene_AutoExploreInfoPanel.h"
#include "citizens/LobbyScene_AutoExploreListContent.h"
#include "citizens/LobbyScene_AutoExploreListPanel.h"
#include "citizens/LobbyScene_ChallengeCitizenListPanel.h"
#include "citizens/LobbyScene_ChallengeItemConditionPanel.h"
#include "citizens/LobbyScene_CitizenInfoPanel.h"
#include "citizens/LobbyScene_CitizenListContent.h"
#include "data/GlobalManager.h"
#include "data/LanguageManager.h"
#include "data/SubUtill.h"
#include "engine/core/Config.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/WallClock.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRecycledList.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSprite.h"
#include "explore/LobbyExploreRequests.h"
#include "explore/select/LobbyScene_ChallengeRewardContent.h"
#include "explore/select/LobbyScene_MapSelectPanel.h"
#include "lobby/LobbyDialogs.h"
#include "lobby/LobbySceneFixture.h"
#include "model/ItemManager.h"
#include "model/MapManager.h"
#include "model/PublicFunction.h"
#include "platform/ServiceKeys.h"
#include "platform/Services.h"
#include "shell/AdManager.h"
#include "shell/DialogActions.h"
#include "shell/UI_FeedbackPanel.h"
#include "shell/UI_OkCancel.h"

namespace {

using Info = LobbyScene_AutoExploreInfoPanel;
using Picker = LobbyScene_AutoExploreCitizenListPanel;
using Id = LobbyHubPanel::Id;

// One expedition as the server reports it: citizen 107 in theme 1, state 1, with a refresh time
// that the poll test reads back from the theme. Tests that script a refused check have to put this
// answer back afterwards.
constexpr const char* kCheckAnswer = R"({"ret":{"autoExplores":[{"autoExplore":{"themaId":1,"characterSrl":107,"characterState":1,)"
                                     R"("autoExploreStartTs":1767225600,"autoExploreRefreshTs":1767227000,"autoExploreReturnCompleteTs":0,)"
                                     R"("autoExploreTotalTs":900},"character":{"hp":70,"items":[]}}]}})";

// Enters the lobby anew for each test and fetches the expedition panels from it. Tests set a
// situation by writing to the shared theme and citizen records and then open or redraw a panel.
class ExpeditionPanelsTest : public LobbySceneFixture {
protected:
    // The answers are scripted before the lobby is entered, so a request made while entering finds
    // them. An empty "ret" counts as accepted, and a test that needs a refusal overrides its path
    // later.
    void SetUp() override {
        LobbySceneFixture::SetUp();
        for (const char* path : {"autoExplore/return", "autoExplore/reExplore", "autoExplore/fastReturn", "autoExplore/giveup",
                                 "autoExplore/start", "lobby/rewardChallenge"})
            m_server.Answer(std::string("play/") + path, R"({"ret":{}})");
        m_server.Answer("play/autoExplore/check", kCheckAnswer);
        lobby = Enter();
        ASSERT_NE(lobby, nullptr);
        panels = lobby->Owner()->GetComponent<LobbyExpeditionPanels>();
        ASSERT_NE(panels, nullptr);
        info = LobbyExpeditionPanels::InfoPanel();
        ASSERT_NE(info, nullptr);
        ASSERT_TRUE(Idle());
        // Cleared after the lobby has settled, so Sent() in a test returns what that test caused
        // and not the requests of the entry.
        m_server.ClearRequests();
    }
    // Time passes in steps of a quarter second, finer than the half-second poll, so one long step
    // cannot swallow several polls. The length is rounded up to whole steps: Tick(2) makes 8 and
    // Tick(0.3) makes 2.
    static void Tick(float seconds) {
        for (float t = 0; t < seconds; t += 0.25f) engine::FrameLoop::Tick(0.25f);
    }
    // Reads the OK dialog and also dismisses it, so a second call returns "" unless a new dialog
    // came up. The result is "" as well when the dialog was never built or is hidden, which lets a
    // test ask for "no dialog" in the same way.
    static std::string OkText() {
        const auto* host = engine::GameObject::Find("UI Root/" + std::string(UI_FeedbackPanel::kObjectName));
        auto* ok = host ? host->FindChild(UI_FeedbackPanel::kOkBack) : nullptr;
        if (!ok || !ok->ActiveSelf()) return "";
        ok->SetActive(false);
        return ok->FindChild("Label")->GetComponent<engine::UiLabel>()->Text();
    }
    // Hands out the record the panels use, not a copy, so what a test writes to it is seen at the
    // next redraw.
    static std::shared_ptr<MapManager::ThemaData> Thema(std::int32_t id) { return MapManager::GetInst().GetMapThemaData(id); }
    // Looks in the player's main character list and nowhere else. A citizen who waits outside that
    // list is not found here.
    static std::shared_ptr<CharacterManager::CharacterOwn> Citizen(std::int32_t srl) {
        return CharacterManager::FindCharacter(PlayerManager::GetInst().m_lCharacterList, srl);
    }
    static void Click(const engine::GameObject* root, std::string_view path) {
        const engine::GameObject* part = root ? root->FindChild(path) : nullptr;
        // A fatal assertion in a helper leaves just the helper. The test goes on, with the failure
        // recorded.
        ASSERT_NE(part, nullptr) << path;
        part->GetComponent<engine::UiButton>()->Click();
    }
    static std::string LabelOf(const engine::GameObject* root, std::string_view path) {
        const engine::GameObject* part = root ? root->FindChild(path) : nullptr;
        const auto* label = part ? part->GetComponent<engine::UiLabel>() : nullptr;
        return label ? label->Text() : "<none>";
    }
    static std::string Text(std::string_view key) { return LanguageManager::GetInst().GetText(key); }
    // The rows a picker's grid shows now, in child order.
    static std::vector<LobbyScene_CitizenListContent*> Rows(const engine::Component& picker) {
        std::vector<LobbyScene_CitizenListContent*> rows;
        const engine::GameObject* grid = picker.Owner()->FindChild("List/Grid");
        if (!grid) return rows;
        // The list reuses its cells for different records, so the result holds for the moment of
        // the call. Cells of another kind are dropped by the cast.
        for (engine::UiCell* cell : grid->GetComponent<engine::UiRecycledList>()->Cells())
            if (auto* row = dynamic_cast<LobbyScene_CitizenListContent*>(cell)) rows.push_back(row);
        return rows;
    }
    static LobbyScene_CitizenListContent* RowOf(const engine::Component& picker, std::int32_t srl) {
        // Searches the rows on show and not all records, so null can also mean that the citizen is
        // listed but has no cell at the moment.
        for (LobbyScene_CitizenListContent* row : Rows(picker))
            if (row->GetCharacterOwn() && row->GetCharacterOwn()->m_iId == srl) return row;
        return nullptr;
    }
    // The grid's records are the picker's citizens in its order, each of the picker's row kind,
    // and every shown row draws its own record.
    template <class Picker>
    static void ExpectRowsFollow(const Picker& picker) {
        // Picker is the template parameter here, not the alias at the top. The grid's type depends
        // on it, which is why GetComponent needs the word "template".
        const auto& records = picker.Owner()->FindChild("List/Grid")->template GetComponent<engine::UiRecycledList>()->Data();
        // Both lists are read with the same index below, so the loop must not start when their
        // lengths differ. Callers wrap this helper in ASSERT_NO_FATAL_FAILURE, because this
        // assertion ends the helper and not the test.
        ASSERT_EQ(records.size(), picker.Citizens().size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            const auto* record = dynamic_cast<const LobbyScene_CitizenListContent::CitizenListItemCellData*>(records[i].get());
            ASSERT_NE(record, nullptr);
            EXPECT_EQ(record->m_iIndex, static_cast<std::int32_t>(i));
            EXPECT_EQ(record->m_pCharacterOwn, picker.Citizens()[i]);
            EXPECT_EQ(static_cast<int>(record->m_eListType), picker.RowKind());
            // The rows of a picker stand for citizens, so the slot part of the shared record type
            // has to stay null.
            EXPECT_EQ(record->m_pSlotData, nullptr);
        }
        // There may be fewer cells than records, so the rows are compared with the citizen they
        // hold and not by position.
        const auto rows = Rows(picker);
        EXPECT_FALSE(rows.empty());
        for (const LobbyScene_CitizenListContent* row : rows)
            EXPECT_EQ(LabelOf(row->Owner(), "Name"), row->GetCharacterOwn()->m_pData->m_strName);
    }
    // The whole screen drawn and written to the build folder.
    void Shot(const std::string& name) {
        // Half a second of frames, 30 at 1/60 s, runs before the picture, so the panel is drawn as
        // it looks after its first moments. Only the UI is drawn, without the world behind it.
        for (int i = 0; i < 30; ++i) engine::FrameLoop::Tick(1.0f / 60);
        m_renderer->BeginFrame(true);
        engine::UiRoot::DrawAll(*m_renderer);
        m_renderer->EndFrame();
        EXPECT_TRUE(m_renderer->SaveFramePng(std::string(DH_BUILD_DIR) + "/" + name));
    }

    // All three are set in SetUp() from the entered scene and belong to it. They must not be
    // deleted here.
    LobbyScene_Controller* lobby = nullptr;
    LobbyExpeditionPanels* panels = nullptr;
    Info* info = nullptr;
};

TEST_F(ExpeditionPanelsTest, ThePollSendsOneCheckAtATimeAndOnlyOnceItIsDue) {
    panels->OpenAutoExploreInfoPanel(1, LobbyAutoExplorePanels::kInfoList);
    ASSERT_TRUE(info->IsShown());
    EXPECT_EQ(info->ShownCitizen(), Citizen(107));
    // Two seconds hold about four polls, and none of them may send.
    Tick(2);
    EXPECT_TRUE(Sent().empty()) << "the server refreshed it less than the theme's delay ago";
    // The delay has passed: one check, and none while it is unanswered.
    engine::WallClock::AdvanceFake(3600 * 1000);
    // The clock takes milliseconds, so it has moved on by an hour. The poll is called by hand
    // twice in a row: the first call sends and takes the lock, the second finds the lock and must
    // do nothing.
    info->SecondUpdate();
    info->SecondUpdate();
    // The lock is checked before Sent(), because Sent() lets the answer in and the answer releases
    // it.
    EXPECT_TRUE(info->IsSecondUpdateLock());
    // One entry in the list proves that the second call sent nothing. The poll asks with type 3,
    // while a row of the expedition list asks with type 2.
    EXPECT_EQ(Sent(), (std::vector<std::string>{R"(autoExplore/check {"autoExploreDatas":[{"characterSrl":107,"themaId":1}],"type":3})"}));
    EXPECT_FALSE(info->IsSecondUpdateLock()) << "its answer unlocks the poll";
    // This is the refresh time from kCheckAnswer, so the answer was written to the theme and the
    // next delay counts from it.
    EXPECT_EQ(Thema(1)->m_iAERefreshTs, 1767227000);
}

// Every path that ends without a request, or with a refused one, leaves the poll unlocked; only
// a request on its way holds it.
TEST_F(ExpeditionPanelsTest, ThePollLockIsClearedOnEveryPathThatEndsWithoutARequest) {
    // The state is written to the theme before the panel opens, act does the tap, paths are the
    // requests expected without their bodies, and dialog is the OK dialog's text, with "" for
    // none.
    struct Case {
        const char* name;
        std::int32_t state;
        std::function<void()> act;
        std::vector<std::string> paths;
        std::string dialog;
    };
    PlayerManager& player = PlayerManager::GetInst();
    // The refused cases script their error inside act, that is after the panel has opened, so the
    // opening itself still works with the answers of SetUp().
    const Case cases[] = {
        {"refused check", 1, [&] {
             m_server.AnswerError("play/autoExplore/check", 5);
             // An hour on, the check is due. Without this the poll would send nothing and there
             // would be no refusal to test.
             engine::WallClock::AdvanceFake(3600 * 1000);
             info->SecondUpdate();
         }, {"autoExplore/check"}, LobbyDialogs::RefusalText("autoExplore/check", 5)},
        {"refused return", 1, [&] {
             m_server.AnswerError("play/autoExplore/return", 6);
             info->RetrunStartBtn();
         }, {"autoExplore/return"}, LobbyDialogs::RefusalText("autoExplore/return", 6)},
        {"refused re-explore", 2, [&] {
             m_server.AnswerError("play/autoExplore/reExplore", 6);
             info->ReExploreBtn();
         }, {"autoExplore/reExplore"}, LobbyDialogs::RefusalText("autoExplore/reExplore", 6)},
        {"refused fast return", 2, [&] {
             // Enough rubies to pass the panel's own check, so the request goes out and it is the
             // server that refuses. The next case stops at that check instead.
             player.SetRuby(100000);
             m_server.AnswerError("play/autoExplore/fastReturn", 6);
             info->RetrunRubyStartBtn();
         }, {"autoExplore/fastReturn"}, LobbyDialogs::RefusalText("autoExplore/fastReturn", 6)},
        {"short of ruby", 2, [&] {
             // The return ends 1000 seconds ahead, so it has a price and a purse of 0 is short of
             // it.
             player.SetRuby(0);
             info->RetrunRubyStartBtn();
         }, {}, Text("LACK_RUBY")},
        {"give-up cancelled", 3, [&] {
             info->GirveUpBtn();
             // The question sends nothing by itself but must hold the poll while it is open, so
             // Cancel has to release the lock on its own. No answer would do it.
             EXPECT_TRUE(info->IsSecondUpdateLock()) << "held while the question is open";
             DialogActions::Run(UI_OkCancel::State::AutoExploreGiveup, DialogActions::Button::Cancel, nullptr);
         }, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The theme's values are written again for each case, as an earlier case or its answer may
        // have changed them.
        const auto thema = Thema(1);
        thema->m_iAECharacterSrl = 107;
        thema->m_iAECharacterState = c.state;
        thema->m_iAERetrunCompleteTs = static_cast<std::int32_t>(SubUtill::GetServerTime()) + 1000;
        panels->OpenAutoExploreInfoPanel(1, LobbyAutoExplorePanels::kInfoList);
        ASSERT_TRUE(info->IsShown());
        // Requests made by opening the panel are dropped, so the comparison sees those of act()
        // alone.
        m_server.ClearRequests();
        c.act();
        std::vector<std::string> paths;
        // Cuts each entry at its first space: "autoExplore/check {...}" becomes
        // "autoExplore/check".
        for (const std::string& sent : Sent()) paths.push_back(sent.substr(0, sent.find(' ')));
        EXPECT_EQ(paths, c.paths);
        // Reading the text also closes the dialog, so it cannot be taken for the next case's.
        EXPECT_EQ(OkText(), c.dialog);
        EXPECT_FALSE(info->IsSecondUpdateLock());
        // Replaces the error that the first case left on this path. Otherwise a check in a later
        // case would be refused as well.
        m_server.Answer("play/autoExplore/check", kCheckAnswer);
    }
}

TEST_F(ExpeditionPanelsTest, AReturningExpeditionShowsItsPriceAndAFullBagHidesTheReExplore) {
    const auto thema = Thema(1);
    thema->m_iAECharacterState = 2;
    const std::int32_t now = SubUtill::GetServerTime();
    // Each started block of 600 seconds costs 5 rubies here. With 1199 seconds left two blocks
    // have started, which makes 10. After 600 more seconds 599 are left, which is one block and 5
    // rubies.
    thema->m_iAERetrunCompleteTs = now + 1199;
    GlobalManager::GetInst().m_dGlobalMap.insert_or_assign(platform::JsonText("AUTO_FASE_RETURN_SECOND"), "600");
    GlobalManager::GetInst().m_dGlobalMap.insert_or_assign(platform::JsonText("AUTO_FASE_RETURN_RUBY"), "5");
    panels->OpenAutoExploreInfoPanel(1, LobbyAutoExplorePanels::kInfoList);
    const engine::GameObject* root = info->Owner();
    // The poll is called by hand so that the price is drawn now, without half a second having to
    // pass.
    info->SecondUpdate();
    EXPECT_EQ(LabelOf(root, "ButtonState/Return/RubyReturnBtn/Label"), LanguageManager::GetInst().GetText("CUBE_RETURN", "10"));
    EXPECT_TRUE(root->FindChild("ButtonState/Return")->ActiveSelf());
    EXPECT_FALSE(root->FindChild("ButtonState/Normal")->ActiveSelf());
    EXPECT_TRUE(root->FindChild("ButtonState/Return/ReExploreBtn")->ActiveSelf());
    engine::WallClock::AdvanceFake(600 * 1000);
    info->SecondUpdate();
    EXPECT_EQ(info->GetFastRetrunRuby(), 5);
    // A full bag: the count turns red and the way out again is gone.
    const auto citizen = Citizen(107);
    const std::int32_t capacity = CharacterManager::GetInst().GetAutoItemMaxCount(*citizen);
    // One kind of item with a count equal to the capacity fills the bag, so the limit is on pieces
    // and not on different items.
    citizen->AddHaveItem(ItemManager::GetInst().m_lItemDataList.front()->m_iId, capacity);
    // The panel does not watch the record, so the redraw is asked for after the change.
    info->CharacterStateUpdate();
    EXPECT_FALSE(root->FindChild("ButtonState/Return/ReExploreBtn")->ActiveSelf());
    EXPECT_EQ(root->FindChild("ItemCnt")->GetComponent<engine::UiLabel>()->GetColor(), engine::ColorF(1, 0, 0));
    // A state the panel does not know shows no buttons.
    thema->m_iAECharacterState = 9;
    info->CharacterStateUpdate();
    for (const char* group : {"Normal", "Return", "Rivaval"})
        EXPECT_FALSE(root->FindChild(std::string("ButtonState/") + group)->ActiveSelf()) << group;
}

TEST_F(ExpeditionPanelsTest, APanelWhoseExpeditionHoldsNoCitizenClosesBackToItsOpener) {
    // Theme 2 has no expedition: the panel does not show, the list it came from does.
    panels->OpenAutoExploreInfoPanel(2, LobbyAutoExplorePanels::kInfoList);
    // The request to open is answered by showing the opener. The player is then not left with an
    // empty panel or with nothing at all.
    EXPECT_FALSE(info->IsShown());
    EXPECT_TRUE(LobbyExpeditionPanels::ListPanel()->IsShown());
    // The expedition ends while the panel shows it: the next redraw closes it.
    panels->OpenAutoExploreInfoPanel(1, LobbyAutoExplorePanels::kInfoExplore);
    ASSERT_TRUE(info->IsShown());
    // A character number of 0 means that the theme has no expedition.
    Thema(1)->m_iAECharacterSrl = 0;
    panels->RefreshAutoExploreInfoPanel();
    EXPECT_FALSE(info->IsShown());
    // The way back depends on the opener given at the opening: kInfoList leads to the expedition
    // list, kInfoExplore to the map selection.
    EXPECT_TRUE(LobbyExploreRequests::MapSelectPanel()->IsOpen()) << "opened from the map selection";
}

TEST_F(ExpeditionPanelsTest, ThemeRowsLeadToTheExpeditionTheConditionOrThePicker) {
    lobby->OpenAutoExploreListPanel();
    LobbyScene_AutoExploreListPanel* list = LobbyExpeditionPanels::ListPanel();
    ASSERT_TRUE(list->IsShown());
    std::vector<LobbyScene_AutoExploreListContent*> rows;
    for (engine::GameObject* row : list->Table()->Children()) rows.push_back(row->GetComponent<LobbyScene_AutoExploreListContent>());
    // The rows are used by index below, so a shorter table must stop the test here.
    ASSERT_EQ(rows.size(), 3u) << "themes 1 to 3 of the sample tables";
    EXPECT_EQ(LabelOf(rows[0]->Owner(), "Name"), Text("MAP_THEMA_NAME_1"));
    // Theme 1 with its expedition: its check opens the expedition panel in List.
    Thema(1)->m_isClear = true;
    rows[0]->AutoExploreBtn();
    // The panel opens from the check's answer and not from the tap, so Sent() has to run before
    // the panel is looked at.
    EXPECT_EQ(Sent(), (std::vector<std::string>{R"(autoExplore/check {"autoExploreDatas":[{"characterSrl":107,"themaId":1}],"type":2})"}));
    EXPECT_FALSE(list->IsShown());
    EXPECT_TRUE(info->IsShown());
    EXPECT_EQ(info->GetPanelState(), Info::PanelState::List);
    // A theme not cleared names its boss map.
    Thema(2)->m_isClear = false;
    // The list is hidden by now, but its row objects still exist, so the tap's method can be
    // called without opening it again.
    rows[1]->AutoExploreBtn();
    EXPECT_EQ(OkText(), LobbyScene_MapSelectPanel::AutoExploreConditionText(2));
    // A cleared theme without an expedition opens the picker from the list.
    Thema(2)->m_isClear = true;
    lobby->OpenAutoExploreListPanel();
    // The row is fetched again from the table instead of from "rows", because opening the list
    // again may have rebuilt its children.
    list->Table()->Children()[1]->GetComponent<LobbyScene_AutoExploreListContent>()->AutoExploreBtn();
    EXPECT_TRUE(LobbyExpeditionPanels::PickerPanel()->IsShown());
    EXPECT_EQ(LobbyExpeditionPanels::PickerPanel()->GetPanelState(), Picker::PanelState::AutoExploreAlram);
    // The picker takes its jobs and the sheet its costs from the selected theme, so the tap must
    // select it on the way.
    EXPECT_EQ(MapManager::GetInst().GetNowSelectThema(), Thema(2));
}

TEST_F(ExpeditionPanelsTest, ThePickerListsTheThemesJobsAndKeepsItsSortWhenTheSheetCloses) {
    MapManager::GetInst().SetNowSelectThema(1);  // jobs 1, 2 and 3
    lobby->OpenHubPanel(Id::AutoExploreCitizenList, {.state = 0, .flag = true});
    Picker* picker = LobbyExpeditionPanels::PickerPanel();
    ASSERT_TRUE(picker->IsShown());
    std::vector<std::int32_t> srls;
    for (const auto& c : picker->Citizens()) srls.push_back(c->m_iId);
    // The picker has an order of its own, so a sorted copy is compared. This part checks who is
    // listed, not where.
    std::sort(srls.begin(), srls.end());
    EXPECT_EQ(srls, (std::vector<std::int32_t>{101, 102, 103, 107, 108})) << "107 is away, but listed; 106 waits after a run";
    EXPECT_EQ(picker->Owner()->FindChild("JobGrid")->Children().size(), 3u);
    EXPECT_EQ(LabelOf(picker->Owner(), "SortListBtn/Label"), Text("LEVEL"));

    // Name, Down; then a citizen at full HP goes to the sheet, which sends the list's type.
    picker->SortTypeBtn();
    // The entry named Sort2 sets sort type 2, which is the name.
    Click(picker->Owner(), "SortTypeListPanel/Items/Sort2");
    EXPECT_FALSE(picker->Owner()->FindChild("SortTypeListPanel")->ActiveSelf()) << "the menu shuts";
    // The picker opens at Up, so one tap turns the direction to Down.
    picker->UpdateSortRankBtn();
    EXPECT_EQ(picker->GetSortType(), 2);
    EXPECT_EQ(picker->GetSortRank(), Picker::kDown);
    const auto& shown = picker->Citizens();
    // For names Down runs from A to Z, so each name must be equal to or after the one before it.
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_LE(shown[i - 1]->m_pData->m_strName, shown[i]->m_pData->m_strName);

    // One citizen for each outcome of a pick: away is ignored without a word, hurt is refused with
    // a text, fit goes on to the sheet.
    const auto away = Citizen(107), hurt = Citizen(102), fit = Citizen(108);
    panels->PickCitizen(CitizenPickerRows::kAutoExploreAlram, away);
    EXPECT_TRUE(picker->IsShown()) << "a citizen away does nothing";
    // A single point below the maximum is refused, so the rule asks for full HP and not for a
    // share of it. The gathered part is set to 0 because it adds to the HP and could fill the
    // missing point.
    hurt->m_iHp = CharacterManager::GetInst().GetMaxHp(*hurt) - 1;
    hurt->m_iPlusHp = 0;
    panels->PickCitizen(CitizenPickerRows::kAutoExploreAlram, hurt);
    EXPECT_EQ(OkText(), Text("AUTO_EXPLORE_HP_CONDITION"));
    fit->m_iHp = CharacterManager::GetInst().GetMaxHp(*fit);
    panels->PickCitizen(CitizenPickerRows::kAutoExploreAlram, fit);
    EXPECT_FALSE(picker->IsShown());
    // The pick is stored on the lobby as the same record. The sheet is opened for that citizen.
    EXPECT_EQ(lobby->m_pSelectCharacter, fit);
    // The type depends on how the picker was opened: state 0, from the expedition list, gives 2,
    // and state 1, from the map selection, gives 1.
    EXPECT_EQ(LobbyScene_CitizenInfoPanel::AutoExploreStartType(*lobby), 2);

    // The sheet closes back to the picker as it was.
    LobbyCitizenSheet::Panel()->ClosePanel();
    EXPECT_TRUE(picker->IsShown());
    // Coming back from the sheet is not a new opening, so the type and the direction chosen before
    // must survive it.
    EXPECT_EQ(picker->GetSortType(), 2);
    EXPECT_EQ(picker->GetSortRank(), Picker::kDown);
    // A new opening from the map selection starts at Level, Up, and sends type 1.
    lobby->OpenHubPanel(Id::AutoExploreCitizenList, {.state = 1, .flag = true});
    EXPECT_EQ(picker->GetSortType(), 1);
    EXPECT_EQ(picker->GetSortRank(), Picker::kUp);
    EXPECT_EQ(picker->RowKind(), CitizenPickerRows::kAutoExploreMapSelect);
    EXPECT_EQ(LobbyScene_CitizenInfoPanel::AutoExploreStartType(*lobby), 1);
}

TEST_F(ExpeditionPanelsTest, TheChallengePickerShowsTheRequiredItemsAndResetsItsSort) {
    MapManager::GetInst().SetNowSelectMap(2);  // jobs 2 and 3, mask 302, suit 202, bot 401
    LobbyExpeditionPanels& hub = *panels;
    hub.OpenChallengeCitizenListPanel();
    LobbyScene_ChallengeCitizenListPanel* picker = LobbyExpeditionPanels::ChallengePanel();
    ASSERT_TRUE(picker->IsShown());
    // This loop would pass on an empty list. The assertion further down that a first citizen
    // exists is what rules that out.
    for (const auto& c : picker->Citizens()) {
        EXPECT_NE(c->m_iId, 107) << "away on an expedition";
        EXPECT_TRUE(c->m_pData->m_iJobId == 2 || c->m_pData->m_iJobId == 3) << c->m_iId;
    }
    const ItemManager& items = ItemManager::GetInst();
    const auto mask = items.GetItemData(302);
    ASSERT_NE(mask, nullptr);
    // The expected sprite comes from the picker's own helper, so this checks that the slot shows
    // the map's required mask and not how its image is named.
    EXPECT_EQ(picker->Owner()->FindChild("NeedItems/Mask/Img")->GetComponent<engine::UiSprite>()->SpriteName(),
              LobbyScene_ChallengeCitizenListPanel::ImageOf(mask->m_iType, mask->m_strResName));
    // Moves the sort away from Level, Up, so that the reset checked after the sheet has closed can
    // be told from a sort that never changed.
    picker->SetSortType(2);
    picker->UpdateSortRankBtn();
    // The item button shows the conditions, named and described.
    Click(picker->Owner(), "SpotBtn");
    LobbyScene_ChallengeItemConditionPanel* conditions = LobbyExpeditionPanels::ItemConditionPanel();
    ASSERT_TRUE(conditions->IsShown());
    EXPECT_EQ(LabelOf(conditions->Owner(), "Rows/Mask/Name"), items.GetItemName(302));
    // The text depends on where the item can be found and on its m_isAD flag, so both are passed
    // in for the item the map asks for.
    EXPECT_EQ(LabelOf(conditions->Owner(), "Rows/Bot/View/Desc"),
              LobbyScene_ChallengeItemConditionPanel::Description(PublicFunction::FindAppearMap(401), items.GetItemData(401)->m_isAD));
    lobby->CloseHubPanel(Id::ChallengeItemCondition);
    EXPECT_FALSE(conditions->IsShown());
    // A pick opens the sheet; its close reopens the picker at Level, Up.
    const auto chosen = picker->Citizens().empty() ? nullptr : picker->Citizens().front();
    ASSERT_NE(chosen, nullptr);
    hub.PickCitizen(CitizenPickerRows::kChallengeExplore, chosen);
    EXPECT_FALSE(picker->IsShown());
    EXPECT_EQ(LobbyCitizenSheet::Panel()->GetPanelState(), LobbyScene_CitizenInfoPanel::PanelState::ChallengeExplore);
    LobbyCitizenSheet::Panel()->ClosePanel();
    EXPECT_TRUE(picker->IsShown());
    // Here the sheet's close counts as a new opening and the sort starts over, unlike in the
    // expedition picker, which keeps it.
    EXPECT_EQ(picker->GetSortType(), 1);
    EXPECT_EQ(picker->GetSortRank(), Picker::kUp);
    // Closing the picker itself goes back to the map selection, not to the sheet.
    picker->ClosePanel();
    EXPECT_TRUE(LobbyExploreRequests::MapSelectPanel()->IsOpen());
}

TEST_F(ExpeditionPanelsTest, AStarRewardIsClaimedOnlyWithItsStarsAndOnce) {
    // Theme 1's rewards: 3 stars for 500 gold (id 1), 6 stars for an item (id 2).
    for (const auto& map : MapManager::GetInst().m_lMapDataList)
        if (map) map->m_iNowStar = map->m_iThemaId == 1 && map->m_iId == 1 ? 4 : 0;
    // Both rewards start unclaimed whatever the sample says. The stars set above give the theme 4
    // in all, enough for the reward at 3 and too few for the one at 6.
    for (auto& reward : Thema(1)->m_lChallengeRewardData) reward.m_isGet = false;
    lobby->OpenMapSelectPanel();
    LobbyScene_MapSelectPanel* select = LobbyExploreRequests::MapSelectPanel();
    ASSERT_NE(select, nullptr);
    select->OpenChallengeRewardPanel(1);
    const engine::GameObject* grid = select->Owner()->FindChild("ChallengeReward/Grid");
    // Both children are read by index below.
    ASSERT_EQ(grid->Children().size(), 2u);
    m_server.ClearRequests();
    EXPECT_FALSE(grid->Children()[1]->FindChild("GetBtn")->GetComponent<engine::UiButton>()->Enabled()) << "4 stars of 6";
    grid->Children()[0]->GetComponent<LobbyScene_ChallengeRewardContent>()->GetReward();
    EXPECT_EQ(Sent(), (std::vector<std::string>{R"(lobby/rewardChallenge {"themaId":1,"challengeReward":1})"}));
    // The flag is set by hand, so the rest of the test does not depend on what the server's empty
    // answer does to it. The panel is then opened again to redraw the row.
    Thema(1)->m_lChallengeRewardData[0].m_isGet = true;
    select->OpenChallengeRewardPanel(1);
    EXPECT_EQ(LabelOf(grid->Children()[0], "GetBtn/Label"), Text("REWARD_ALLREADY_GET"));
    // The method is called directly, past the button, and has to refuse a second claim by itself.
    grid->Children()[0]->GetComponent<LobbyScene_ChallengeRewardContent>()->GetReward();
    EXPECT_TRUE(Sent().empty()) << "claimed already";
}

// The pickers' rows are the citizen list's rows: one per listed citizen in the picker's order,
// rebuilt by a sort, and a tap on one is the pick (nothing for a citizen away, the HP check, the
// sheet).
TEST_F(ExpeditionPanelsTest, ThePickersRowsFollowTheirSortAndATapOnOnePicks) {
    MapManager::GetInst().SetNowSelectThema(1);
    lobby->OpenHubPanel(Id::AutoExploreCitizenList, {.state = 0, .flag = true});
    Picker* picker = LobbyExpeditionPanels::PickerPanel();
    ASSERT_TRUE(picker->IsShown());
    // Checked once in the opening order and again after the sort below, so records that were not
    // rebuilt, or rows that kept an old citizen, show up.
    ASSERT_NO_FATAL_FAILURE(ExpectRowsFollow(*picker));
    picker->SetSortType(2);
    // Type and direction both differ from the opening's Level, Up.
    picker->UpdateSortRankBtn();
    ASSERT_NO_FATAL_FAILURE(ExpectRowsFollow(*picker));

    LobbyScene_CitizenListContent* away = RowOf(*picker, 107);
    ASSERT_NE(away, nullptr);
    EXPECT_FALSE(away->Owner()->FindChild("Hp")->ActiveSelf()) << "a citizen away shows no bars";
    // The whole row is the button. From there the tap has to reach the same pick rules that
    // PickCitizen() is tested with above.
    away->Owner()->GetComponent<engine::UiButton>()->Click();
    EXPECT_TRUE(picker->IsShown());
    EXPECT_EQ(OkText(), "");
    const auto hurt = Citizen(102);
    hurt->m_iHp = CharacterManager::GetInst().GetMaxHp(*hurt) - 1;
    hurt->m_iPlusHp = 0;
    // The row is looked up again for each tap and not kept, since its cell may be given to another
    // citizen when the list redraws.
    RowOf(*picker, 102)->Owner()->GetComponent<engine::UiButton>()->Click();
    EXPECT_EQ(OkText(), Text("AUTO_EXPLORE_HP_CONDITION"));
    EXPECT_TRUE(picker->IsShown());
    const auto fit = Citizen(108);
    fit->m_iHp = CharacterManager::GetInst().GetMaxHp(*fit);
    RowOf(*picker, 108)->Owner()->GetComponent<engine::UiButton>()->Click();
    EXPECT_FALSE(picker->IsShown());
    EXPECT_EQ(lobby->m_pSelectCharacter, fit);
    EXPECT_EQ(LobbyCitizenSheet::Panel()->GetPanelState(), LobbyScene_CitizenInfoPanel::PanelState::AutoExpore);
    // The sheet closes back to the same rows, redrawn in place.
    LobbyCitizenSheet::Panel()->ClosePanel();
    // The rows are read next, so the test stops here when the picker did not come back.
    ASSERT_TRUE(picker->IsShown());
    ASSERT_NO_FATAL_FAILURE(ExpectRowsFollow(*picker));

    // The challenge picker's rows show the equipment locks; a tap opens the challenge sheet.
    MapManager::GetInst().SetNowSelectMap(2);
    panels->OpenChallengeCitizenListPanel();
    LobbyScene_ChallengeCitizenListPanel* challenge = LobbyExpeditionPanels::ChallengePanel();
    ASSERT_TRUE(challenge->IsShown());
    ASSERT_NO_FATAL_FAILURE(ExpectRowsFollow(*challenge));
    LobbyScene_CitizenListContent* first = Rows(*challenge).front();
    // The challenge uses the same row type as the expedition picker, with the locks switched on by
    // the row kind.
    EXPECT_TRUE(first->Owner()->FindChild("Mask/Lock")->ActiveSelf());
    first->Owner()->GetComponent<engine::UiButton>()->Click();
    EXPECT_FALSE(challenge->IsShown());
    EXPECT_EQ(LobbyCitizenSheet::Panel()->GetPanelState(), LobbyScene_CitizenInfoPanel::PanelState::ChallengeExplore);
}

// The expedition list, the pickers with their rows and the expedition panel as the player sees
// them: every text asked of the bundle found; the frames are written for a look
// (expedition_list.png, expedition_picker.png, challenge_picker.png, expedition_panel.png in the
// build folder).
TEST_F(ExpeditionPanelsTest, TheListThePickersAndThePanelShowOnlyBundleTexts) {
    // Drops the keys missed while the lobby was entered, so the check at the end covers the texts
    // these panels ask for.
    LanguageManager::GetInst().ClearMissingKeys();
    // Both themes are marked as cleared, so the list is pictured with rows that can start an
    // expedition.
    Thema(1)->m_isClear = true;
    Thema(2)->m_isClear = true;
    lobby->OpenAutoExploreListPanel();
    ASSERT_TRUE(LobbyExpeditionPanels::ListPanel()->IsShown());
    Shot("expedition_list.png");
    // Each panel is closed before the next opens. Otherwise it could lie in the following picture.
    LobbyExpeditionPanels::ListPanel()->ClosePanel();

    MapManager::GetInst().SetNowSelectThema(1);
    lobby->OpenHubPanel(Id::AutoExploreCitizenList, {.state = 0, .flag = true});
    // A picker without rows would ask for few texts and pass without testing much, so rows are
    // required first. The same holds for the challenge picker below.
    ASSERT_FALSE(Rows(*LobbyExpeditionPanels::PickerPanel()).empty());
    LobbyExpeditionPanels::PickerPanel()->SortTypeBtn();  // the sort menu over the rows
    Shot("expedition_picker.png");
    LobbyExpeditionPanels::PickerPanel()->CloseOnlyPanel();
    MapManager::GetInst().SetNowSelectMap(2);
    panels->OpenChallengeCitizenListPanel();
    ASSERT_FALSE(Rows(*LobbyExpeditionPanels::ChallengePanel()).empty());
    Shot("challenge_picker.png");
    // ClosePanel() would open the map selection here, as the challenge test shows, and that does
    // not belong in the next picture.
    LobbyExpeditionPanels::ChallengePanel()->CloseOnlyPanel();

    panels->OpenAutoExploreInfoPanel(1, LobbyAutoExplorePanels::kInfoList);
    ASSERT_TRUE(info->IsShown());
    Shot("expedition_panel.png");
    // Texts are looked up while the panels are filled and drawn, so the list of missing keys is
    // read after the last picture.
    const auto& missing = LanguageManager::GetInst().MissingKeys();
    EXPECT_TRUE(missing.empty()) << "missing: " << (missing.empty() ? "" : missing.front());
}

// The dead state's revival ad: watched to its end, its reward sends the revival for the shown
// citizen and theme; closed early, nothing goes out and the poll is left unlocked; a reward
// without its citizen and theme sends nothing.
TEST_F(ExpeditionPanelsTest, TheRevivalAdRevivesTheCitizenOnlyWhenWatchedToItsEnd) {
    // The key and the ad unit are set before Init(), so that they are in place when the ads start
    // up.
    engine::Config::Set(platform::ServiceKeys::kAdSdkKey, "sdk-key");
    engine::Config::Set(platform::ServiceKeys::kRewardedAdUnit, "rewarded-unit");
    AdManager* ads = AdManager::Instance();
    ads->Init();
    // The ad runs in the platform services and the panel in the frame loop, so both are moved on
    // together in steps of 0.05 s. Moving one alone would leave the reward or the request waiting.
    const auto pump = [](float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) {
            engine::FrameLoop::Tick(0.05f);
            platform::Services::Pump(0.05f);
        }
    };
    // A short wait after Init() lets the ad service get ready before the first tap.
    pump(0.2f);
    PlayerManager::GetInst().m_skipAdCount = 0;  // the ad itself, not a skip item
    PlayerManager::GetInst().m_isSkipAdVideo = false;
    m_server.Answer("play/autoExplore/resurrection", R"({"ret":{}})");
    // State 3 is the one whose button group holds the revival ad. It is written before the opening
    // because the groups are chosen when the panel draws.
    Thema(1)->m_iAECharacterState = 3;
    panels->OpenAutoExploreInfoPanel(1, LobbyAutoExplorePanels::kInfoList);
    ASSERT_TRUE(info->IsShown());
    ASSERT_TRUE(info->Owner()->FindChild("ButtonState/Rivaval")->ActiveSelf());
    m_server.ClearRequests();

    // This applies to the next ad alone, so the second tap below plays its ad to the end without
    // anything being reset.
    platform::Services::Ads().CloseNextEarly();
    Click(info->Owner(), "ButtonState/Rivaval/RevivalAdBtn");
    pump(2);
    EXPECT_TRUE(Sent().empty()) << "closed before its reward";
    // The tap holds the poll while the ad is on. With no request there is no answer to release it,
    // so the early close has to do that.
    EXPECT_FALSE(info->IsSecondUpdateLock());
    // Called to dismiss a dialog that the early close may have left. The text is not checked.
    OkText();

    Click(info->Owner(), "ButtonState/Rivaval/RevivalAdBtn");
    pump(2);
    // Exactly one request goes out, for the citizen and the theme that the panel shows.
    EXPECT_EQ(Sent(), (std::vector<std::string>{R"(autoExplore/resurrection {"characterSrl":107,"themaId":1})"}));
    EXPECT_FALSE(info->IsSecondUpdateLock());

    // A null argument is a reward without its citizen and theme. The lobby must then drop it and
    // not fill the gap from the panel that was opened above.
    lobby->GrantAdReward(AdManager::State::AdAutoExploreRevival, nullptr);
    EXPECT_TRUE(Sent().empty());
}

}  // namespace
