// The reward reveal in the lobby as the game enters it (and on a bare run scene): the count of
// rewards left, the touch that waits for the box and the card, the gold cap by where the rewards
// came from, the card images, the screen each place opens on closing and the box of a sale.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "data/GlobalManager.h"
#include "data/LanguageManager.h"
#include "data/SampleBundleFixture.h"
#include "data/SceneParts.h"
#include "data/SceneController.h"
#include "data/Seam.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Resources.h"
#include "engine/io/Settings.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiProgressBar.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSprite.h"
#include "explore/LobbyExploreRequests.h"
#include "explore/PlaySceneHost.h"
#include "explore/select/LobbyScene_MapSelectPanel.h"
#include "items/LobbyItemPanelHost.h"
#include "items/LobbyScene_RewardResultPanel.h"
#include "items/MarketOpener.h"
#include "items/RewardResultScene.h"
#include "lobby/LobbySceneFixture.h"
#include "model/PlayerManager.h"
#include "model/RewardManager.h"
#include "model/StorageManager.h"
#include "platform/Services.h"
#include "shell/UI_FeedbackPanel.h"
#include "support/RewardResultRouteRecorder.h"

namespace {

using Panel = LobbyScene_RewardResultPanel;
using State = RewardResultOpener::PanelState;
using Box = RewardResultOpener::BoxType;
using Reward = RewardManager::RewardData;
using Type = RewardManager::Type;
using Calls = std::vector<std::string>;

// The cast lets enums and floats through the same helper and drops a fraction, so the float 0 is
// recorded as "0" and a delay of 0.5 would read "0" as well.
std::string Number(auto value) { return std::to_string(static_cast<long long>(value)); }

// The shop and the run's result panel as the reveal asks for them.
class ShopAndRun : public engine::Cloneable<ShopAndRun>, public MarketOpener, public PlaySceneHost {
public:
    // Tap and state are recorded as their enum numbers, so a shop opened on the tap and state
    // numbered 0 reads "market 0 0".
    void OpenMarketPanel(PanelTap tap, PanelState state) override {
        calls.push_back("market " + Number(tap) + " " + Number(state));
    }
    std::int32_t ExplorerSerial() const override { return 0; }
    std::int32_t NowStageId() const override { return 0; }
    void ClearRunGains() override {}
    void GoToLobbyScene() override {}
    // Goes into the same list as the shop calls, so a test can check the order of the two as well
    // as their number.
    void GameOver(float delay) override { calls.push_back("game over " + Number(delay)); }
    void RestoreExplorerSpeed() override {}
    Calls calls;
};

// The reveal takes its rewards from this singleton list, so it has to be filled before the panel
// opens. Assigning the whole list also drops whatever an earlier case left there.
void SetRewards(std::vector<Reward> rewards) { RewardManager::GetInst().m_lParseRewardDataList = std::move(rewards); }

// The amount travels as text in the third field. The second field, the reference id, stays 0 for
// gold.
Reward Gold(std::int64_t n) { return {Type::Gold, 0, std::to_string(n)}; }

// Read from the constant table each time, so the cases below are written relative to the cap and
// hold for whatever value the table has.
std::int32_t Cap() { return GlobalManager::GetInst().GetConstValue_Int("LIMITED_GOLD"); }

// Scaled time in frames of 50 ms.
void Pass(float seconds) {
    // The small margin absorbs the rounding that builds up in t. Without it a sum landing just
    // under the target would run one frame too many: 0.15 s must be three frames, not four.
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine::FrameLoop::Tick(0.05f);
}

// Enters the lobby and swaps the routes the reveal calls on closing for a recorder, so a test sees
// which screen was asked for without opening it. Tests fill the reward list, call Open, then drive
// the scene with UpdateRewardResult, which stands for one touch.
class RewardRevealTest : public LobbySceneFixture {
protected:
    void SetUp() override {
        LobbySceneFixture::SetUp();
        // The lobby has to be entered first, since the reveal's scene part is looked up on it in
        // the next step.
        ASSERT_NE(lobby = Enter(), nullptr);
        scene = SceneController::Find<RewardResultScene>();
        ASSERT_NE(scene, nullptr);
        scene->SetRoutes(&routes);
        // The stored flag silences the cap notice outside the shop once it is 1. Starting at 0
        // keeps a notice from an earlier test from deciding the result of this one.
        engine::Settings::SetInt("GOLD_LIMITED", 0);
    }

    // The returned panel is the one just opened. It is good until the reveal closes, and a test
    // that opens again has to take the new pointer.
    Panel* Open(State state, Box box = Box::Default) {
        scene->OpenRewardResultPanel(state, box);
        return scene->Panel();
    }
    // Opens the box on the next reward and waits until the next touch is taken.
    void Show() {
        // The wait is sized for the slowest case: 1 s for the first opening plus 0.7 s until the
        // touch is armed gives 1.7 s, and 1.8 s passes. The assertion leaves this helper alone,
        // which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
        scene->UpdateRewardResult();
        Pass(1.8f);
        ASSERT_TRUE(scene->Panel()->IsTouchArmed());
    }
    // A part of the open reveal, or null.
    static engine::GameObject* Part(Panel* panel, const std::string& path) {
        return panel ? panel->Owner()->FindChild(path) : nullptr;
    }
    static std::string Label(Panel* panel, const std::string& path) {
        const engine::GameObject* part = Part(panel, path);
        // A missing part reads as "(none)", so a wrong path shows up as a failed text comparison
        // instead of a null dereference.
        return part ? part->GetComponent<engine::UiLabel>()->Text() : "(none)";
    }
    static std::string Sprite(Panel* panel, const std::string& path) {
        const engine::GameObject* part = Part(panel, path);
        return part ? part->GetComponent<engine::UiSprite>()->SpriteName() : "(none)";
    }
    static std::string Remain(Panel* panel) { return Label(panel, "RemainReward/RemainCount"); }
    bool BlackBackShown() const {
        // The dark backdrop belongs to the lobby's back panel and not to the reveal's own object,
        // so it has to be checked separately after the reveal is gone.
        const engine::GameObject* black = lobby->m_pRewardBackPanel->FindChild("BlackBack");
        return black && black->ActiveSelf();
    }
    // Asking has a side effect: the dialog is hidden after it was read, so a second call returns
    // false until a new notice appears. The text is written only when the dialog was showing.
    static bool NoticeShown(std::string* text = nullptr) {
        const auto* host = engine::GameObject::Find("UI Root/" + std::string(UI_FeedbackPanel::kObjectName));
        auto* dialog = host ? host->FindChild(UI_FeedbackPanel::kImgOkBack) : nullptr;
        const bool shown = dialog && dialog->ActiveSelf();
        if (shown && text) *text = dialog->FindChild("Label")->GetComponent<engine::UiLabel>()->Text();
        // Without this the notice of one table row would still be up in the next and be counted as
        // its own.
        if (dialog) dialog->SetActive(false);
        return shown;
    }

    LobbyScene_Controller* lobby = nullptr;
    RewardResultRouteRecorder routes;
    RewardResultScene* scene = nullptr;
};

TEST_F(RewardRevealTest, EachTouchOpensTheNextRewardAndTheTouchAfterTheLastCloses) {
    PlayerManager& player = PlayerManager::GetInst();
    player.SetGold(1000);
    player.SetRuby(20);
    // Three kinds of reward make the credits separable: 1000 gold becomes 1500 and 20 rubies
    // become 1520, while the fuel comes last and decides the final image.
    SetRewards({Gold(500), {Type::Ruby, 0, "1500"}, {Type::Fuel, 0, "50"}});
    Panel* panel = Open(State::BossReward);
    ASSERT_NE(panel, nullptr);
    // The lobby's handle points at the open reveal and is expected to be empty again once it
    // closes, as the end of this test checks.
    EXPECT_EQ(lobby->m_pRewardResultPanel.Get(), panel->Owner());
    EXPECT_TRUE(BlackBackShown());
    EXPECT_EQ(Remain(panel), "3");
    // The card stays hidden while the box is still closed; it first appears inside the loop below.
    EXPECT_FALSE(Part(panel, "RewardContent")->ActiveSelf());
    EXPECT_EQ(Label(panel, "MessageLabel"), LanguageManager::GetInst().GetText("REWARD_BOX_TOUCH"));

    // The first opening plays "open" (1 s), the later ones "open_re" (0.6 s); the card shows when
    // the box has opened and the next touch is taken 0.7 s later. Touches between are lost.
    const struct {
        float open;
        const char* animation;
        const char* remain;
    } steps[] = {{1.0f, "open", "2"}, {0.6f, "open_re", "1"}, {0.6f, "open_re", "0"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.remain);
        // The count drops at the touch itself and not when the card appears, so the number left is
        // already right while the box is opening.
        scene->UpdateRewardResult();
        EXPECT_EQ(Remain(panel), step.remain);
        EXPECT_EQ(panel->m_pBoxAnim->Animation(0), step.animation);
        // This touch comes while the box is opening. If it were taken, the count would drop by two
        // and a reward would be skipped.
        scene->UpdateRewardResult();
        EXPECT_EQ(Remain(panel), step.remain);
        // For the first box this is 1.1 s, just past its opening. The touch is due at 1.7 s, so
        // the checks at 1.6 s and 1.75 s close in on that moment from both sides. For the later
        // boxes the same checks fall at 0.7, 1.2 and 1.35 s around 1.3 s.
        Pass(step.open + 0.1f);
        EXPECT_EQ(panel->m_pBoxAnim->Animation(0), "open_idle");
        EXPECT_TRUE(Part(panel, "RewardContent")->ActiveSelf());
        EXPECT_FALSE(panel->IsTouchArmed());
        Pass(0.5f);
        EXPECT_FALSE(panel->IsTouchArmed());
        Pass(0.15f);
        EXPECT_TRUE(panel->IsTouchArmed());
    }
    // With nothing left, the prompt changes from opening the next box to closing the reveal.
    EXPECT_EQ(Label(panel, "MessageLabel"), LanguageManager::GetInst().GetText("REWARD_BOX_ALL_TOUCH"));
    EXPECT_EQ(Sprite(panel, "RewardContent/Item/Img"), "shop_fuel_1");
    EXPECT_EQ(player.GetGold(), 1500);
    EXPECT_EQ(player.GetRuby(), 1520);
    Calls events;
    // Name and first parameter are joined into one string so that each expected event can be
    // searched for. The search accepts any order and further events between them.
    for (const auto& e : platform::Services::OfferWall().Events()) events.push_back(e.name + " " + e.parameter1);
    for (const char* sent : {"GetNCoin Type_BossClearReward,Value_500", "GetPCube Type_BossClearReward,Value_1500"})
        EXPECT_NE(std::find(events.begin(), events.end(), sent), events.end()) << sent;

    // The fourth touch for three rewards: the list is used up, so it closes the reveal instead of
    // opening a box.
    scene->UpdateRewardResult();
    EXPECT_FALSE(scene->IsRewardResultOpen());
    EXPECT_EQ(lobby->m_pRewardResultPanel.Get(), nullptr);
    EXPECT_FALSE(BlackBackShown());
    // Comparing the whole list also proves that closing asked for nothing else and asked just
    // once.
    EXPECT_EQ(routes.m_lCalls, Calls{"LobbySceneStepCheck"});
    EXPECT_FALSE(NoticeShown());
}

TEST_F(RewardRevealTest, AnEmptyListShowsNoneLeftAndTheFirstTapOnTheScreenCloses) {
    SetRewards({});
    Panel* panel = Open(State::StorageDefault);
    EXPECT_EQ(Remain(panel), "0");
    Pass(0.3f);  // slid in
    // Press and release are fed in separate frames, as a real tap arrives. The other tests call
    // the scene directly; this one proves that a touch on the screen reaches it.
    for (const auto type : {engine::InputEvent::Type::PointerDown, engine::InputEvent::Type::PointerUp}) {
        engine::Input::Feed({{type, 540, 1500}});
        engine::FrameLoop::Tick(0.02f);
    }
    EXPECT_FALSE(scene->IsRewardResultOpen());
    // The reveal counts as closed right after the tap, while its object is looked for only after
    // two more frames.
    Pass(0.1f);
    EXPECT_EQ(engine::GameObject::Find("RewardResultBack(Clone)"), nullptr);
}

TEST_F(RewardRevealTest, GoldStopsAtTheCapOutsideTheShopAndTheNoticeFollowsItsRule) {
    // Kept in 64 bits like the amounts in the table, so sums such as the cap plus 20000 are worked
    // out without narrowing.
    const std::int64_t cap = Cap();
    const struct Case {
        const char* name;
        // The place decides the rule. From cap - 10000 a reward of 30000 ends at the cap for a
        // boss, but at cap + 20000 for the shop, where only the largest int is a limit.
        State state;
        std::int64_t gold, reward;
        // What GOLD_LIMITED holds before the reveal. With 1 the boss reward gives no notice
        // although gold was cut, while the shop gives its notice regardless.
        int storedFlag;
        // The balance expected after the card was shown. A balance already above the cap is left
        // alone: cap + 5 stays cap + 5 and is not pulled down to the cap.
        std::int64_t after;
        const char* notice;  // the dialog's text key at the close, or null
    } cases[] = {
        {"BossRewardUpToTheCap", State::BossReward, cap - 10000, 30000, 0, cap, "GOLD_LIMITED2"},
        {"BossRewardNoticeOnlyOnce", State::BossReward, cap - 10000, 30000, 1, cap, nullptr},
        {"ShopAboveTheCapEveryTime", State::LobbyMarket, cap - 10000, 30000, 1, cap + 20000, "GOLD_LIMITED"},
        {"MailAtTheCapAddsNothing", State::StorageDefault, cap + 5, 30000, 0, cap + 5, "GOLD_LIMITED2"},
        {"BelowTheCapNoNotice", State::InvasionReward, 0, 100, 0, 100, nullptr},
        {"ShopGoldStopsAtTheLargestAmount", State::PlayMarket, std::numeric_limits<int>::max() - 5, 30000, 0,
         std::numeric_limits<int>::max(), "GOLD_LIMITED"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The balance is set anew for each row, because the row before has already credited its
        // own reward.
        PlayerManager::GetInst().SetGold(static_cast<int>(c.gold));
        engine::Settings::SetInt("GOLD_LIMITED", c.storedFlag);
        SetRewards({Gold(c.reward)});
        Panel* panel = Open(c.state);
        ASSERT_NO_FATAL_FAILURE(Show());
        EXPECT_EQ(PlayerManager::GetInst().GetGold(), c.after);
        // The image follows the size of the reward: 30000 reaches the step at 25000 and shows the
        // second image, 100 stays on the first.
        EXPECT_EQ(Sprite(panel, "RewardContent/Item/Img"), c.reward == 30000 ? "shop_gold_2" : "shop_gold_1");
        // The card names the full reward even when less was credited. From cap - 10000 it still
        // says "+30000" though the balance grew by 10000.
        EXPECT_EQ(Label(panel, "RewardContent/Item/Message"), "+" + std::to_string(c.reward));
        // One reward was listed and shown, so this touch closes the reveal, and the notice is
        // checked after that.
        scene->UpdateRewardResult();
        std::string text;
        EXPECT_EQ(NoticeShown(&text), c.notice != nullptr);
        if (c.notice) {
            EXPECT_EQ(text, LanguageManager::GetInst().GetText(c.notice));
            const bool shop = c.state == State::LobbyMarket || c.state == State::PlayMarket;
            // A notice outside the shop sets the flag to 1 and so silences the next one. A shop
            // notice leaves the flag as it was, which is why it can come back with each purchase.
            EXPECT_EQ(engine::Settings::GetInt("GOLD_LIMITED"), shop ? c.storedFlag : 1);
        }
    }
}

TEST_F(RewardRevealTest, CitizenCardsOfAMutantAndOfANamedCitizen) {
    // A character reward carries the whole citizen as JSON text in its third field. Only the
    // values the card is tested on are parameters; the remaining fields are constants needed to
    // make a complete record.
    const auto citizen = [](const char* name, int rare, int grade, int pollution, int con, int str, int named) {
        return std::string(R"({"srl":900,"ownerSrl":0,"name":")") + name + R"(","rareType":)" + Number(rare) +
               R"(,"sexType":1,"skinColorId":1,"hairId":1,"faceId":1,"jobId":1,"grade":)" + Number(grade) +
               R"(,"con":)" + Number(con) + R"(,"dex":5,"str":)" + Number(str) + R"(,"luck":0,"pollutionLevel":)" +
               Number(pollution) +
               R"(,"cureCnt":0,"exp":0,"hp":100,"rp":50,"itemSuitId":0,"itemMaskId":0,"shelterFloorId":0,)"
               R"("shelterRoomSlot":0,"shelterRoomTaskStartTs":0,"itemRecipeId":0,"isInside":false,"isExplore":false,)"
               R"("desireId":0,"desireCnt":0,"lastExploreMapId":0,"citizenNamedId":)" +
               Number(named) + "}";
    };
    // Pollution 3 of 3 is what turns this citizen into a mutant on the card. Its named id is 0, so
    // it has no named citizen's skills.
    const std::string mutant = citizen("Rook", 1, 1, 3, 1, 1, 0);
    const std::string named = citizen("Bram", 3, 2, 0, 10, 20, 2);
    // The mutant comes first on purpose: the second card reuses the same panel and has to undo
    // what the first one switched on.
    SetRewards({{Type::Character, 0, mutant}, {Type::Character, 0, named}});
    Panel* panel = Open(State::BanishPointGacha);
    ASSERT_NO_FATAL_FAILURE(Show());
    const LanguageManager& texts = LanguageManager::GetInst();
    EXPECT_EQ(Sprite(panel, "RewardContent/RewardBack"), "shop_gacha_bg_star3");
    EXPECT_EQ(Label(panel, "RewardContent/Character/PollutionLabel"), "3 / 3");
    EXPECT_EQ(Label(panel, "RewardContent/RewardTypeName"), texts.GetText("MUTATION"));
    EXPECT_TRUE(Part(panel, "RewardContent/Character/MutantFigure")->ActiveSelf());
    // A mutant's card shows the figure instead of the abilities.
    EXPECT_FALSE(Part(panel, "RewardContent/Character/AbilityGrid")->ActiveSelf());

    ASSERT_NO_FATAL_FAILURE(Show());
    EXPECT_EQ(Sprite(panel, "RewardContent/RewardBack"), "shop_gacha_bg_uniq");
    EXPECT_EQ(Label(panel, "RewardContent/Name"), "Bram");
    // The mutant figure and the pollution text were active on the card before. If they were not
    // switched off again, they would lie over the named citizen.
    EXPECT_FALSE(Part(panel, "RewardContent/Character/MutantFigure")->ActiveSelf());
    EXPECT_FALSE(Part(panel, "RewardContent/Character/PollutionLabel")->ActiveSelf());
    EXPECT_EQ(Label(panel, "RewardContent/Character/AbilityGrid/Str/Label"), "20/20");
    // The bar holds a share and not the value: con 10 against the 20 seen in the label above gives
    // 0.5.
    EXPECT_FLOAT_EQ(Part(panel, "RewardContent/Character/AbilityGrid/Con/Slider")->GetComponent<engine::UiProgressBar>()->Value(),
                    0.5f);
    // Named citizen 2 carries buffs 1 and 2: the last one stays on the card; it is not collected yet.
    EXPECT_TRUE(Part(panel, "RewardContent/Character/SkillBack")->ActiveSelf());
    EXPECT_EQ(Label(panel, "RewardContent/Character/SkillBack/Name"), texts.GetText("BUFF_NAME_2"));
    EXPECT_EQ(Sprite(panel, "RewardContent/Character/SkillBack/SkillImg/Sprite"), "ingame_buff_item_rp_plus");
    EXPECT_TRUE(Part(panel, "RewardContent/NewAlram")->ActiveSelf());
}

// The image functions are static, so no lobby is needed. The amounts sit on both sides of the
// steps to pin down that a step includes its lower bound: 1500 rubies give image 6, and 1499 still
// give image 5.
TEST(RewardRevealImages, GoldRubyFuelAndShieldImagesByAmount) {
    const struct {
        // A plain function pointer lets one table drive the four image functions.
        std::string (*image)(std::int64_t);
        std::int64_t n;
        const char* expected;
    } cases[] = {
        {Panel::RubyImage, 1500, "shop_ruby_6"}, {Panel::RubyImage, 1499, "shop_ruby_5"},
        {Panel::RubyImage, 700, "shop_ruby_5"},  {Panel::RubyImage, 699, "shop_ruby_4"},
        {Panel::RubyImage, 405, "shop_ruby_4"},  {Panel::RubyImage, 404, "shop_ruby_3"},
        {Panel::RubyImage, 130, "shop_ruby_3"},  {Panel::RubyImage, 129, "shop_ruby_2"},
        {Panel::RubyImage, 60, "shop_ruby_2"},   {Panel::RubyImage, 59, "shop_ruby_1"},
        {Panel::RubyImage, 0, "shop_ruby_1"},    {Panel::GoldImage, 500000, "shop_gold_5"},
        {Panel::GoldImage, 499999, "shop_gold_4"}, {Panel::GoldImage, 250000, "shop_gold_4"},
        {Panel::GoldImage, 50000, "shop_gold_3"}, {Panel::GoldImage, 25000, "shop_gold_2"},
        {Panel::GoldImage, 24999, "shop_gold_1"}, {Panel::FuelImage, 100000, "shop_fuel_5"},
        {Panel::FuelImage, 5000, "shop_fuel_2"}, {Panel::FuelImage, 4999, "shop_fuel_1"},
        {Panel::ShieldImage, 2592000, "shop_shield_4"}, {Panel::ShieldImage, 864000, "shop_shield_3"},
        {Panel::ShieldImage, 432000, "shop_shield_2"}, {Panel::ShieldImage, 431999, "shop_shield_1"},
    };
    // The amount is printed on failure, since the image names alone would not tell which row
    // broke.
    for (const auto& c : cases) EXPECT_EQ(c.image(c.n), c.expected) << c.n;
}

// Runs through the places with an empty reward list, so a single touch closes the reveal, and
// checks both recorders: the routes for lobby screens and the fake shop for the market.
TEST_F(RewardRevealTest, ClosingOpensTheScreenOfThePlaceTheRewardsCameFrom) {
    // The fake shop stands in for the item panels' own opener.
    ASSERT_TRUE(lobby->Owner()->RemoveComponent(lobby->Owner()->GetComponent<LobbyItemPanelHost>()));
    // Added to the lobby's own object after the real opener was removed from it, so a search for a
    // market opener there can find just this one.
    auto* shop = lobby->Owner()->AddComponent<ShopAndRun>();
    const struct {
        State state;
        // For the mail states this decides the outcome: with a post left the mailbox opens again,
        // with none the player stays in the lobby and no route is called.
        bool posts;  // the mailbox still holds posts
        Calls routes;
        Calls shop;
    } cases[] = {
        {State::StorageDefault, true, {"OpenStorageListPanel"}, {}},
        {State::StorageDefault, false, {}, {}},
        {State::StorageDaily, true, {"OpenStorageListPanel"}, {}},
        {State::StorageDaily, false, {}, {}},
        {State::StorageRePayment, true, {"OpenStorageListPanel"}, {}},
        {State::LobbyRandomAdBox, false, {"LobbySceneStepCheck"}, {}},
        {State::LobbyMarket, false, {}, {"market 0 0"}},
        {State::PlayMarket, false, {}, {"market 0 0"}},
        {State::BossReward, false, {"LobbySceneStepCheck"}, {}},
        {State::InvasionReward, false, {"LobbySceneStepCheck"}, {}},
        {State::PvPRankReward, false, {"OpenPvPPanel"}, {}},
        {State::StaterLeadPopUp, false, {"OpenMapSelectPanel"}, {}},
        {State::BanishPointGacha, false, {"OpenBanishPointPanel 4"}, {}},
        {State::ChallengeReward, false, {"OpenChallengeRewardPanel"}, {}},
        {State::GuideMissionReward, false, {"OpenMissionPanel 0"}, {}},
        {State::CollectionEvent, false, {"ShowCollectionEventPanel"}, {}},
        {State::CollectionCharacter, false, {"ShowCollectionRewardPanel"}, {}},
        {State::WorkShop, false, {"OpenWorkshopPanel 0"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // One default entry is enough, because the case only needs the mailbox to be empty or not.
        StorageManager::GetInst().m_lStorageDataList.resize(c.posts ? 1 : 0);
        // Both recorders outlive the loop, so without clearing them each row would also see the
        // calls of the rows before it.
        routes.m_lCalls.clear();
        shop->calls.clear();
        // With no rewards the touch below closes at once, with no box to wait for. No card is
        // shown either, so "game over" is absent even for the run's shop.
        SetRewards({});
        Open(c.state);
        scene->UpdateRewardResult();
        EXPECT_FALSE(scene->IsRewardResultOpen());
        // The exact comparison also catches a second screen opened by mistake, and the empty rows
        // prove that nothing opened.
        EXPECT_EQ(routes.m_lCalls, c.routes);
        EXPECT_EQ(shop->calls, c.shop);
    }
}

// The lobby's own routes, as the items module binds them: the close of each place's reveal opens
// that screen (a hub placeholder where its panel is not built yet), and the popup queue goes on.
TEST_F(RewardRevealTest, ClosingThroughTheLobbysRoutesOpensTheNextScreen) {
    // Puts the lobby's real routes in place of the recorder that SetUp installed, so closing now
    // opens actual panels.
    scene->SetRoutes(SceneController::Find<RewardResultRoutes>());
    ASSERT_NE(SceneController::Find<RewardResultRoutes>(), nullptr);
    using Hub = LobbyHubPanel::Id;
    const struct {
        State state;
        Hub opens;
        int panelState;  // the state it opens in (-1: none asked)
    } cases[] = {
        {State::StorageDefault, Hub::StorageList, -1},
        {State::PvPRankReward, Hub::PvP, -1},
        {State::StaterLeadPopUp, Hub::MapSelect, -1},
        {State::BanishPointGacha, Hub::BanishPoint, RewardResultRoutes::kBanishPointMenu},
        {State::ChallengeReward, Hub::MapSelect, -1},
        {State::GuideMissionReward, Hub::Mission, -1},
        {State::CollectionEvent, Hub::CollectionEvent, -1},
        {State::CollectionCharacter, Hub::CollectionReward, -1},
        {State::WorkShop, Hub::Workshop, -1},
    };
    // The mail case needs a post left over, otherwise its close would open nothing.
    StorageManager::GetInst().m_lStorageDataList.resize(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // Two places lead to the map selection. Closing it beforehand makes sure that the check
        // below sees a panel opened by this row and not one left open by an earlier row.
        lobby->CloseHubPanel(c.opens);
        ASSERT_FALSE(lobby->IsHubPanelOpen(c.opens));
        SetRewards({});
        Open(c.state);
        scene->UpdateRewardResult();
        EXPECT_FALSE(scene->IsRewardResultOpen());
        EXPECT_TRUE(lobby->IsHubPanelOpen(c.opens));
        // A row with -1 asked for no state, so there is nothing to compare.
        if (c.panelState >= 0) {
            EXPECT_EQ(lobby->HubOwner(c.opens)->PanelState(c.opens), c.panelState);
        }
    }
    // The challenge rewards of the theme selected on the map selection.
    const engine::GameObject* challenge = LobbyExploreRequests::MapSelectPanel()->m_pChallengeRewardPanel.Get();
    ASSERT_NE(challenge, nullptr);
    EXPECT_TRUE(challenge->ActiveSelf());
    lobby->CloseHubPanel(Hub::MapSelect);

    // A reveal of the random ad box: the popup queue goes on to the daily reward.
    PlayerManager::GetInst().m_isGetDailyReward = true;
    // The popup queue stands at step 3 when the reveal closes. The step check then moves on to 6,
    // where it stops because the daily reward is waiting and its panel opens.
    lobby->m_iLobbySceneStep = 3;
    SetRewards({});
    Open(State::LobbyRandomAdBox, Box::AdBox);
    scene->UpdateRewardResult();
    EXPECT_EQ(lobby->m_iLobbySceneStep, 6);
    EXPECT_TRUE(lobby->IsHubPanelOpen(Hub::DailyReward));
    // A route that ended in a call nobody handles would be counted here, and the message lists
    // such calls by name.
    EXPECT_EQ(Seam::UnboundCount(), 0u) << testing::PrintToString(Seam::UnboundCalls());
}

// Checks two mappings in a row: from a sale to its box, then from the box to the skin on the open
// panel.
TEST_F(RewardRevealTest, TheBoxOfASaleAndTheSkinOfEachBox) {
    const struct {
        Type reward;
        // Which of the two counts depends on the type. A gacha goes by grade, where 3 and 9 both
        // give the unique box; a package goes by reference id; gold, rubies and fuel look at
        // neither here, so rubies of grade 3 still get the ruby box.
        std::int32_t grade, refId;
        Box box;
        const char* skin;
    } cases[] = {
        {Type::Gold, 1, 0, Box::Gold, "coin"},         {Type::Ruby, 3, 0, Box::Ruby, "cube"},
        {Type::Gacha, 1, 5, Box::Normal, "nomal"},     {Type::Gacha, 2, 5, Box::Rare, "rare"},
        {Type::Gacha, 3, 5, Box::Uniq, "uniq"},        {Type::Gacha, 9, 5, Box::Uniq, "uniq"},
        {Type::Package, 1, 1, Box::Starter1, "starter1"}, {Type::Package, 1, 2, Box::Starter2, "starter2"},
        {Type::Fuel, 1, 0, Box::Default, "basic"},     {Type::Entity, 1, 3, Box::Default, "basic"},
    };
    for (const auto& c : cases) {
        // Packs the row into one number for the failure message: its last two digits are grade and
        // reference id, such as 25 for grade 2 and id 5.
        SCOPED_TRACE(static_cast<int>(c.reward) * 100 + c.grade * 10 + c.refId);
        MarketManager::MarketSaleData sale;
        sale.m_iRewardType = static_cast<std::int32_t>(c.reward);
        sale.m_iGrade = c.grade;
        sale.m_iRewardRefId = c.refId;
        EXPECT_EQ(RewardResultOpener::BoxTypeOfSale(sale), c.box);
        SetRewards({});
        Panel* panel = Open(State::LobbyMarket, RewardResultOpener::BoxTypeOfSale(sale));
        EXPECT_EQ(panel->m_pBoxAnim->Skin(), c.skin);
        // Closes directly instead of by touch, so the next row opens a fresh panel and not one
        // that still wears this row's skin.
        scene->CloseRewardResultPanel();
    }
    EXPECT_EQ(Panel::BoxSkin(Box::AdBox), "ad");
    EXPECT_EQ(Panel::BoxSkin(Box::Halloween), "halloween");
    // Outside the ten boxes the template's skin stays.
    EXPECT_EQ(Panel::BoxSkin(static_cast<Box>(10)), "");
    SetRewards({});
    // An index below the range is tried on an open panel as well: it neither fails nor clears the
    // skin, and the box keeps "basic".
    EXPECT_EQ(Open(State::LobbyMarket, static_cast<Box>(-1))->m_pBoxAnim->Skin(), "basic");
}

TEST_F(RewardRevealTest, AScreenshotOfASuitCardInTheLobby) {
    // For an item the second field picks the item and the third is how many, hence "X 2" below.
    // The gold after it leaves one reward for the last shot.
    SetRewards({{Type::Item, 202, "2"}, Gold(30000)});
    Panel* panel = Open(State::StorageDefault);
    ASSERT_NO_FATAL_FAILURE(Show());
    EXPECT_EQ(Remain(panel), "1");
    // The suit's non-zero bonuses in their fixed order, names beside values.
    EXPECT_EQ(Label(panel, "RewardContent/Item/ItemAbilityName"), "Con\nDex\nStr\nRp\n");
    // Names and values are two separate labels, so the lines have to match one by one: Con goes
    // with 2, Dex with 1, Str with 1 and Rp with 10.
    EXPECT_EQ(Label(panel, "RewardContent/Item/ItemAbilityValue"), ": 2\n: 1\n: 1\n: 10\n");
    EXPECT_EQ(Label(panel, "RewardContent/Item/Count"), "X 2");
    EXPECT_EQ(Sprite(panel, "RewardContent/Item/Img"), "inven_suit_hazmat");
    EXPECT_EQ(Sprite(panel, "RewardContent/RewardBack"), "shop_gacha_bg_rare");
    EXPECT_EQ(Label(panel, "RewardContent/RewardTypeName"), LanguageManager::GetInst().GetText("SUIT"));
    // Draws the world first and the interface after it, so the reveal lies over the lobby. The
    // picture is not compared with anything; the test only requires that it could be saved.
    const auto shot = [&](const char* file) {
        m_renderer->BeginFrame(true);
        engine::Camera::DrawWorld(*m_renderer);
        engine::UiRoot::DrawAll(*m_renderer);
        m_renderer->EndFrame();
        EXPECT_TRUE(m_renderer->SaveFramePng(std::string(DH_BUILD_DIR) + "/" + file));
    };
    shot("reward_reveal.png");
    // The last card, with the prompt to close.
    ASSERT_NO_FATAL_FAILURE(Show());
    EXPECT_EQ(Label(panel, "MessageLabel"), LanguageManager::GetInst().GetText("REWARD_BOX_ALL_TOUCH"));
    shot("reward_reveal_last.png");
}

// The run has no lobby driver: no notice, its result panel redraws the goods and its shop opens again.
class RunRewardRevealTest : public SampleBundleFixture {
protected:
    // Builds by hand the few objects the reveal needs in a run: the interface root, the back panel
    // with its backdrop and a scene driver. They carry the names that RewardResultScene and
    // SceneController declare, and they exist before the scene parts are built.
    void SetUp() override {
        SampleBundleFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadAll());
        engine::Resources::SetRoot(std::string(DH_FIXTURES_DIR) + "/../../assets");
        engine::GameObject* ui = engine::GameObject::Create("UI Root");
        ui->AddComponent<engine::UiRoot>();
        engine::GameObject* back = engine::GameObject::Create(std::string(RewardResultScene::kBackPanel));
        back->SetParent(ui);
        engine::GameObject* black = engine::GameObject::Create(std::string(RewardResultScene::kBlackBack));
        black->SetParent(back);
        // Hidden at the start, so finding it active later proves that opening the reveal switched
        // it on.
        black->SetActive(false);
        engine::GameObject* driver = engine::GameObject::Create(SceneController::kObjectName);
        // The same fake answers as the run and as its shop, so both kinds of call land in one list
        // in the order they were made.
        run = driver->AddComponent<ShopAndRun>();
        SceneParts::Build("PlayScene");
        scene = SceneController::Find<RewardResultScene>();
        ASSERT_NE(scene, nullptr);
        blackBack = black;
    }

    ShopAndRun* run = nullptr;
    RewardResultScene* scene = nullptr;
    engine::GameObject* blackBack = nullptr;
};

TEST_F(RunRewardRevealTest, AShopPurchaseInTheRunIsCreditedBeyondTheCapAndTheShopOpensAgain) {
    // Starting exactly at the cap, a reward under the lobby's rule would add nothing. The full
    // 30000 on top shows that the shop's rule also holds in the run.
    PlayerManager::GetInst().SetGold(Cap());
    engine::Settings::SetInt("GOLD_LIMITED", 0);
    SetRewards({Gold(30000)});
    scene->OpenRewardResultPanel(State::PlayMarket, Box::Gold);
    ASSERT_TRUE(scene->IsRewardResultOpen());
    EXPECT_TRUE(blackBack->ActiveSelf());
    scene->UpdateRewardResult();
    Pass(1.8f);
    EXPECT_EQ(PlayerManager::GetInst().GetGold(), Cap() + 30000);
    // Showing the card has already called the result panel with a delay of 0, before the reveal is
    // closed.
    EXPECT_EQ(run->calls, Calls{"game over 0"});
    scene->UpdateRewardResult();
    EXPECT_FALSE(scene->IsRewardResultOpen());
    EXPECT_FALSE(blackBack->ActiveSelf());
    // Closing adds just the shop call, so the result panel is not redrawn a second time.
    EXPECT_EQ(run->calls, (Calls{"game over 0", "market 0 0"}));
    EXPECT_EQ(engine::Settings::GetInt("GOLD_LIMITED"), 0);
}

}  // namespace
