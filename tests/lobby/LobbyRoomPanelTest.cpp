// The room panel over the stand-in server: what each state shows (levels, stats, the extras of
// gold room, cure room, factory and gate), the upgrade's send rule, the gate repair's price and
// the gold breakdown of one worker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/LanguageManager.h"
#include "engine/io/Settings.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "lobby/LobbySceneFixture.h"
#include "model/BonusEventManager.h"
#include "lobby/LobbyScene_RoomPanel.h"
#include "shell/UI_FeedbackPanel.h"
#include "shell/UI_OkCancel.h"
#include "stubserver/LocalPlay.h"

namespace {

using State = LobbyScene_RoomPanel::PanelState;

// The macro and the literal join at compile time into one path, the same answers folder that
// Login() reads its login answer from.
const std::string kAnswers = DH_FIXTURES_DIR "/../../tools/stubserver/answers";

// Starts each test with a logged-in lobby and its closed or open room panel at hand. A test
// changes gold, levels, jobs or settings on the shared managers, opens the panel with Open(), then
// reads the parts by their path below the panel's owner. Since the panel is filled on opening, a
// change made while it is up is followed by another Open() before the checks.
class LobbyRoomPanelTest : public LobbySceneFixture {
protected:
    // The order matters: the base starts the server and logs in, the answers go onto that server,
    // and Enter() then builds the lobby from the floors the login brought.
    void SetUp() override {
        LobbySceneFixture::SetUp();
        // Login() gave the server an answer for "auth/login" alone; the upgrade test also needs
        // one for "shelterFloor/upgrade".
        ASSERT_TRUE(stubserver::LocalPlay::Install(m_server, kAnswers));
        lobby = Enter();
        ASSERT_NE(lobby, nullptr);
        panel = lobby->RoomPanel();
        ASSERT_NE(panel, nullptr);
    }
    // Opens the panel on the floor with that record id in the state of its room.
    void Open(std::int32_t floorId) {
        // The selected room is set before the panel opens, because the state passed to
        // OpenRoomPanel() is derived from its room type.
        lobby->m_pSelectRoom = lobby->GetRoomById(floorId);
        ASSERT_NE(lobby->m_pSelectRoom.Get(), nullptr);
        lobby->OpenRoomPanel(LobbyScene_RoomPanel::StateOfRoomType(lobby->m_pSelectRoom->RoomType()));
        engine::FrameLoop::Tick(0.02f);
    }
    engine::GameObject* Part(std::string_view path) const { return panel->Owner()->FindChild(path); }
    // A path with no part gives false, the same as a hidden part. The parents are not asked, so a
    // part counts as shown by its own flag.
    bool Shown(std::string_view path) const {
        const engine::GameObject* part = Part(path);
        return part && part->ActiveSelf();
    }
    // A missing part gives a placeholder text rather than an empty one, so a failed comparison
    // tells it apart from an empty label.
    std::string Text(std::string_view path) const {
        const engine::GameObject* part = Part(path);
        return part ? part->GetComponent<engine::UiLabel>()->Text() : "<none>";
    }
    // Gives one text per child in child order, hidden children included. The grid must exist and
    // each row needs a "Label" child with a UiLabel, since neither is checked for null.
    std::vector<std::string> Rows(std::string_view grid) const {
        std::vector<std::string> rows;
        for (const engine::GameObject* row : Part(grid)->Children()) rows.push_back(row->FindChild("Label")->GetComponent<engine::UiLabel>()->Text());
        return rows;
    }
    static std::string Key(std::string_view key) { return LanguageManager::GetInst().GetText(key); }
    // Null stands for "no such dialog on screen": the feedback panel is not there, it has no such
    // child, or the child is inactive.
    static const engine::GameObject* Dialog(std::string_view back) {
        const auto* host = engine::GameObject::Find("UI Root/" + std::string(UI_FeedbackPanel::kObjectName));
        const auto* dialog = host ? host->FindChild(back) : nullptr;
        return dialog && dialog->ActiveSelf() ? dialog : nullptr;
    }
    static std::string DialogText(std::string_view back) {
        const auto* dialog = Dialog(back);
        return dialog ? dialog->FindChild("Label")->GetComponent<engine::UiLabel>()->Text() : "";
    }
    // Hides both dialogs without pressing a button, so that the next check sees a dialog opened
    // after this point. The cast is needed because Dialog() returns a const object.
    static void CloseDialogs() {
        for (const auto back : {UI_FeedbackPanel::kOkBack, UI_FeedbackPanel::kOkCancelBack})
            if (auto* dialog = const_cast<engine::GameObject*>(Dialog(back))) dialog->SetActive(false);
    }
    // Counts everything in the server's log, so a test takes the number before an action and
    // compares it afterwards.
    std::size_t Requests() const { return m_server.Requests().size(); }
    // Hides the base fixture's Sent(), which returns all requests and clears the log. This one
    // waits until no request is running, returns the last request as path, blank and body, and
    // leaves the log as it is.
    std::string Sent() {
        EXPECT_TRUE(FramesUntil([] { return !WebServer::Instance()->GetIsRequesting(); }));
        const auto requests = m_server.Requests();
        return requests.empty() ? "" : requests.back().path + " " + requests.back().body;
    }

    // Neither pointer is owned here. Each Enter() loads the scene again, so a test that enters a
    // second time must fetch both anew.
    LobbyScene_Controller* lobby = nullptr;
    LobbyScene_RoomPanel* panel = nullptr;
};

}  // namespace

TEST_F(LobbyRoomPanelTest, TheUpgradeIsSentWithThePriceInGoldAndOffersTheShopOneGoldShort) {
    RoomManager& rooms = RoomManager::GetInst();
    PlayerManager& player = PlayerManager::GetInst();
    // The record is shared with the room manager, so the level raised by the server's answer can
    // be read through it further down.
    const auto floor = rooms.GetRoomFloorData(3);  // the cure room at level 1 of 2
    const std::int32_t price = rooms.GetRoomNowLevelData(*floor)->m_iUpgradeGold;
    // A price of 0 would turn the "one short" amount below into -1 and leave the boundary
    // untested.
    ASSERT_GT(price, 0);
    Open(3);
    EXPECT_EQ(Text("UpgradeBtn/Upgrade/Gold"), std::to_string(price));

    player.SetGold(price - 1);
    std::size_t before = Requests();
    panel->UpgradeFloor();
    engine::FrameLoop::Tick(0.02f);
    // One gold short, no request may leave; the two-button dialog offers the shop instead.
    EXPECT_EQ(Requests(), before);
    EXPECT_EQ(DialogText(UI_FeedbackPanel::kOkCancelBack), Key("LACK_GOLD_GO_MARKET"));
    EXPECT_EQ(Dialog(UI_FeedbackPanel::kOkCancelBack)->GetComponent<UI_OkCancel>()->m_pState, UI_OkCancel::State::GoMarket);
    CloseDialogs();

    // Gold equal to the price is enough, so the pair price - 1 and price pins the comparison from
    // both sides.
    player.SetGold(price);
    const std::int32_t level = floor->m_iLevel;
    panel->UpgradeFloor();
    // Sent() returns after the answer has been handled, which is why the raised level and the
    // closed panel can be checked right after it.
    EXPECT_EQ(Sent(), R"(shelterFloor/upgrade {"id":3})");
    EXPECT_EQ(floor->m_iLevel, level + 1);
    EXPECT_FALSE(panel->Owner()->ActiveSelf());  // the answer closed the panel

    // At the top level the button does nothing, whatever the gold.
    ASSERT_EQ(floor->m_iLevel, rooms.GetRoomMaxLevel(floor->m_iShelterRoomId));
    // Ample gold rules out a shortage as the reason why nothing is sent. The single upgrade above
    // took the room from level 1 to 2, its top level.
    player.SetGold(100000000);
    Open(3);
    before = Requests();
    panel->UpgradeFloor();
    engine::FrameLoop::Tick(0.02f);
    EXPECT_EQ(Requests(), before);
    // The top level also keeps the shop offer away, not just the request.
    EXPECT_EQ(Dialog(UI_FeedbackPanel::kOkCancelBack), nullptr);
}

TEST_F(LobbyRoomPanelTest, LevelsShowTheirNonZeroStatsAndTheTopLevelShowsMax) {
    RoomManager& rooms = RoomManager::GetInst();
    const auto floor = rooms.GetRoomFloorData(2);
    // The level is set before the panel opens and before the level row is fetched, so both refer
    // to level 1.
    floor->m_iLevel = 1;
    Open(2);
    const auto* now = rooms.GetRoomNowLevelData(*floor);
    EXPECT_EQ(Text("Name"), Key("SHELTER_ROOM_NAME_2") + " [[]Lv.1]");  // shown as typed, not as markup
    EXPECT_EQ(Text("State/Now"), "Lv.1");
    EXPECT_EQ(Text("State/Next"), "Lv.2");
    EXPECT_TRUE(Shown("UpgradeBtn/Upgrade"));
    EXPECT_FALSE(Shown("UpgradeBtn/Max"));
    std::vector<std::string> expected;
    // The array order is the expected row order, as the lists are compared as whole vectors.
    // "SLOT" shows how many slots the level has, not a stored value.
    const std::pair<const char*, std::int32_t> stats[] = {{"SLOT", static_cast<std::int32_t>(now->m_aSlot.size())},
                                                          {"OUTPUT", now->m_iCreateGold},
                                                          {"PLUS_POPULATION", now->m_iPlusCitizenLive},
                                                          {"PLUS_HAPPINESS", now->m_iPlusHappiness},
                                                          {"GATE_HP", now->m_iHp}};
    // A stat of 0 gets no row at all; a level without gate HP, for example, has no "GATE_HP" line.
    for (const auto& [key, value] : stats)
        if (value != 0) expected.push_back(Key(key) + " : " + std::to_string(value));
    EXPECT_EQ(Rows("NowLevelGrid"), expected);
    EXPECT_FALSE(Rows("NextLevelGrid").empty());

    floor->m_iLevel = rooms.GetRoomMaxLevel(2);
    Open(2);
    EXPECT_EQ(Text("State/Now"), "Lv.MAX");
    EXPECT_FALSE(Shown("State/Next"));
    EXPECT_FALSE(Shown("State/Sprite"));
    EXPECT_FALSE(Shown("NextLevelGrid"));
    EXPECT_FALSE(Shown("UpgradeBtn/Upgrade"));
    EXPECT_TRUE(Shown("UpgradeBtn/Max"));
}

TEST_F(LobbyRoomPanelTest, EachStateShowsItsOwnExtrasAndOneListOfSlots) {
    RoomManager& rooms = RoomManager::GetInst();
    struct Case {
        std::int32_t floorId;
        State state;
        std::vector<const char*> shown;
        // Parts that a case names in neither list are left unchecked, such as "CitizenScrollBar"
        // in the Create case.
        std::vector<const char*> hidden;
    };
    const std::vector<Case> cases = {
        {4, State::Live, {"CitizenList", "CitizenScrollBar"}, {"MutationList", "MutationScrollBar", "TotalGold", "GateHp", "RecipeListBtn", "FitnessStateGrid"}},
        {2, State::Create, {"CitizenList", "TotalGold", "FitnessStateGrid"}, {"MutationList", "MutationScrollBar", "GateHp", "RecipeListBtn"}},
        {3, State::Cure, {"MutationList", "MutationScrollBar"}, {"CitizenList", "CitizenScrollBar", "TotalGold", "GateHp"}},
        {5, State::Product, {"CitizenList", "RecipeListBtn"}, {"MutationList", "TotalGold", "GateHp", "FitnessStateGrid"}},
        {1, State::Gate, {"CitizenList", "GateHp"}, {"MutationList", "TotalGold", "RecipeListBtn"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // The same panel is reopened for each room, so the hidden parts also prove that the room
        // before left nothing behind: "CitizenList" is shown for floors 4 and 2 and must be gone
        // for floor 3.
        Open(c.floorId);
        EXPECT_EQ(panel->GetPanelState(), c.state);
        for (const char* part : c.shown) EXPECT_TRUE(Shown(part)) << part;
        for (const char* part : c.hidden) EXPECT_FALSE(Shown(part)) << part;
        // One row per slot row of the room.
        const auto* list = c.state == State::Cure ? panel->m_pMutationReuseGrid.Get() : panel->m_pCitizenReuseGrid.Get();
        // Slot rows are looked up by room id, not by the floor's record id, so the floor record
        // translates one into the other.
        EXPECT_EQ(static_cast<std::size_t>(list->Count()),
                  rooms.GetRoomSlotData(rooms.GetRoomFloorData(c.floorId)->m_iShelterRoomId)->size());
    }
    Open(1);
    EXPECT_EQ(Text("GateHp/Label"), Key("GATE_HP") + " : " + std::to_string(rooms.GetGateHp()));

    // The factory's "New" badge by "NewRecipe".
    engine::Settings::SetInt("NewRecipe", 1);
    Open(5);
    EXPECT_TRUE(Shown("RecipeListBtn/New"));
    // The setting is read when the panel opens, hence the second Open() after the change.
    engine::Settings::SetInt("NewRecipe", 0);
    Open(5);
    EXPECT_FALSE(Shown("RecipeListBtn/New"));
}

TEST_F(LobbyRoomPanelTest, TheGoldRoomShowsItsOutputWithTheBonusAndAStarPerWorkerOfItsJob) {
    RoomManager& rooms = RoomManager::GetInst();
    const auto floor = rooms.GetRoomFloorData(2);
    const std::int32_t job = rooms.GetRoomData(2)->m_iRelationJobId;
    // Each comparison adds 0 or 1, so the sum is the number of yellow stars; stars with another
    // sprite add nothing.
    const auto stars = [&] {
        int yellow = 0;
        for (const engine::GameObject* star : Part("FitnessStateGrid")->Children())
            yellow += star->GetComponent<engine::UiSprite>()->SpriteName() == "lobby_star_yellow";
        return yellow;
    };
    int matching = 0;
    for (const auto& [slot, worker] : floor->m_dWorkSlotList) matching += worker->m_pData->m_iJobId == job;
    Open(2);
    EXPECT_EQ(stars(), matching);
    // The sample login runs a production bonus event.
    const auto event = BonusEventManager::Instance()->FindEventItem(BonusEventType::PRODUCTION_COIN);
    // The expectation holds with and without an event: a missing event passes a null multiplier,
    // which leaves the bare amount.
    EXPECT_EQ(Text("TotalGold/Label"), LobbyScene_RoomPanel::GoldText(rooms.GetProductionAmount(*floor), event ? &event->value : nullptr));
    // Compares two truths: the label has little blue in it exactly when an event is running.
    EXPECT_EQ(Part("TotalGold/Label")->GetComponent<engine::UiLabel>()->GetColor().b < 0.5f, event.has_value());
    // Changes the job on the characters themselves, so that each worker matches and the reopened
    // panel must show a star for each.
    for (const auto& [slot, worker] : floor->m_dWorkSlotList) worker->m_pData->m_iJobId = job;
    Open(2);
    EXPECT_EQ(stars(), static_cast<int>(floor->m_dWorkSlotList.size()));
    // The grid keeps its five stars however many workers match; the sprite alone changes.
    EXPECT_EQ(Part("FitnessStateGrid")->ChildCount(), 5u);

    const float multiplier = 1.5f;
    // The multiplier is written beside the amount and not applied: 120 with 1.5 reads "120 x 1.5",
    // not 180.
    EXPECT_EQ(LobbyScene_RoomPanel::GoldText(120, &multiplier), "120 x 1.5");
    EXPECT_EQ(LobbyScene_RoomPanel::GoldText(120, nullptr), "120");
}

TEST_F(LobbyRoomPanelTest, TheGoldBreakdownAddsTheWorkersBonusesAndIsZeroForAnyoneElse) {
    RoomManager& rooms = RoomManager::GetInst();
    const auto floor = rooms.GetRoomFloorData(2);
    // Needs at least one worker on floor 2 after the login.
    const auto worker = floor->m_dWorkSlotList.begin()->second;
    Open(2);
    panel->OpenProductGoldInfo(*worker);
    EXPECT_TRUE(panel->IsProductGoldInfoOpen());
    EXPECT_EQ(Text("ProductGoldInfoBack/TotalGold/Label").substr(0, 1), "+");
    // The sum of the three rows.
    const auto bonus = [&](std::string_view row) {
        // Takes the number behind the last plus sign, so the translated words in front of it do
        // not matter: a row ending in "+12" gives 12.
        const std::string text = Text(std::string("ProductGoldInfoBack/Grid/") + std::string(row) + "/Label");
        return std::stoi(text.substr(text.rfind('+') + 1));
    };
    EXPECT_EQ(Text("ProductGoldInfoBack/TotalGold/Label"),
              "+" + std::to_string(bonus("HappyGold") + bonus("AbilityGold") + bonus("LevelGold")));

    const auto outsider = CharacterManager::FindCharacter(PlayerManager::GetInst().m_lCharacterList, 108);
    panel->OpenProductGoldInfo(*outsider);
    // The breakdown is still open from the first worker, so these zeros also show that all rows
    // are rewritten for the next character.
    EXPECT_EQ(Text("ProductGoldInfoBack/TotalGold/Label"), "+0");
    EXPECT_EQ(Text("ProductGoldInfoBack/Grid/HappyGold/Label"), Key("GOLD_HAPPINESS_PLUS") + " +0");
    EXPECT_EQ(Text("ProductGoldInfoBack/Grid/AbilityGold/Label"), Key("GOLD_ABILITY_PLUS") + " +0");
    EXPECT_EQ(Text("ProductGoldInfoBack/Grid/LevelGold/Label"), Key("GOLD_LEVEL_PLUS") + " +0");
    panel->CloseProductGoldInfo();
    EXPECT_FALSE(panel->IsProductGoldInfoOpen());
}

TEST_F(LobbyRoomPanelTest, TheGateRepairAsksThePriceOfTheMissingHpOrSaysTheGoldIsShort) {
    RoomManager& rooms = RoomManager::GetInst();
    PlayerManager& player = PlayerManager::GetInst();
    // The gate lost 10 HP of its full HP: "GATE_REPAIR_PRICE_PER_HP" 2 a point.
    player.m_iGateHP = rooms.GetGateHp() - 10;
    // Enter() hands the gate's HP over with the scene change, so the lobby built in SetUp() does
    // not carry the lowered value.
    lobby = Enter();
    panel = lobby->RoomPanel();
    const std::int32_t price = rooms.GetGateRepairPrice(rooms.m_lRoomFloorData, player.m_iGateHP);
    // 10 missing HP at 2 gold each make 20. Stopping here on another price protects the literal
    // "20" in the dialog text below.
    ASSERT_EQ(price, 20);
    Open(1);
    player.SetGold(price - 1);
    panel->RepairGate();
    // At 19 gold the answer is a plain notice with one button, unlike the upgrade, which offers
    // the shop.
    EXPECT_EQ(DialogText(UI_FeedbackPanel::kOkBack), Key("LACK_GOLD"));
    CloseDialogs();
    player.SetGold(price);
    panel->RepairGate();
    EXPECT_EQ(DialogText(UI_FeedbackPanel::kOkCancelBack), LanguageManager::GetInst().GetText("GATE_REPAIR", "20"));
    // RepairGate() asks first; the dialog's state records which question is open.
    EXPECT_EQ(Dialog(UI_FeedbackPanel::kOkCancelBack)->GetComponent<UI_OkCancel>()->m_pState, UI_OkCancel::State::GateRepair);
}
