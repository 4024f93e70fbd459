// The lobby's popup queue (its order, its stops and what resumes it, a refused ad-box request
// included), the random ad box's roll and fall, the special offer's window and limit, the ranking's
// peer names, the shield badge and the gate floor's switch.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/GlobalManager.h"
#include "data/LanguageManager.h"
#include "data/SubUtill.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiMarkup.h"
#include "lobby/LobbyDialogs.h"
#include "lobby/LobbySceneFixture.h"
#include "lobby/LobbyScene_ProtectUI.h"
#include "model/InvasionManager.h"
#include "model/SocialManager.h"
#include "support/FramesUntil.h"

namespace {

using Id = LobbyHubPanel::Id;

// Every test starts in the own lobby with nothing due. A test then sets the flags it needs and
// calls the queue itself, so that each stop can be seen by its step number.
class LobbyPopupQueueTest : public LobbySceneFixture {
protected:
    void SetUp() override {
        LobbySceneFixture::SetUp();
        lobby = Enter();
        ASSERT_NE(lobby, nullptr);
        PlayerManager& player = PlayerManager::GetInst();
        // These flags are what the queue's steps look at. They are cleared after the entry, so
        // nothing the entry left set can stop the queue in a test that expects it to run through.
        player.m_isEndExplore = player.m_isClear = player.m_isLobbyRandomAdBox = player.m_isGetDailyReward = false;
        InvasionManager::GetInst().m_isInvasionGetReward = false;
    }
    // Game constants are kept as strings, so numbers are passed as text. The value stays until it
    // is written again, so a test sets each one it relies on.
    static void Constant(const char* name, const char* value) { GlobalManager::GetInst().m_dGlobalMap[name] = value; }
    // Ticks in steps of 0.05 s until the sum reaches the given time, so a little more than asked
    // for may pass, but not noticeably less.
    static void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) engine::FrameLoop::Tick(0.05f);
    }
    // Runs frames until no request is under way, so that the answer has been handled before the
    // next check.
    static void Wait() { EXPECT_TRUE(FramesUntil([] { return !WebServer::Instance()->GetIsRequesting(); })); }
    // Returns "closed" when no dialog is up, which keeps that case apart from a dialog with an
    // empty text.
    static std::string OkText() {
        const auto* dialog = engine::GameObject::Find("UI Root/" + std::string(UI_FeedbackPanel::kObjectName) + "/" +
                                                      std::string(UI_FeedbackPanel::kOkBack));
        const auto* label = dialog && dialog->ActiveSelf() ? dialog->FindChild("Label") : nullptr;
        return label ? label->GetComponent<engine::UiLabel>()->Text() : "closed";
    }

    LobbyScene_Controller* lobby = nullptr;
};

}  // namespace

TEST_F(LobbyPopupQueueTest, TheQueueShowsOneThingAtATimeInItsOrder) {
    // Nothing due: steps 0 to 5 in one call, stopped at 6.
    lobby->m_iLobbySceneStep = 0;
    lobby->LobbySceneStepCheck();
    // Step 6 is where the queue rests when all its earlier steps have found nothing to do.
    EXPECT_EQ(lobby->m_iLobbySceneStep, 6);

    // After a run that cleared its map, with an ad box rolled and the daily reward due.
    PlayerManager& player = PlayerManager::GetInst();
    player.m_isEndExplore = player.m_isClear = player.m_isGetDailyReward = true;
    // A last time of 0 lies far in the past, so the wait is over, and a rate of 100 makes the roll
    // certain.
    player.m_iLastLobbyRandomAdBoxTs = 0;
    Constant("RANDOM_AD_GACHA_RATE", "100");
    m_server.Answer("play/lobby/refreshRandomAdTs", R"({"ret":{}})");
    lobby->m_iLobbySceneStep = 0;
    lobby->LobbySceneStepCheck();
    EXPECT_EQ(lobby->m_iLobbySceneStep, 2) << "stopped on the clear reward";
    // The step number alone does not tell why the queue stopped; the open reward panel does. The
    // ad box is already rolled by now but not yet placed.
    EXPECT_TRUE(lobby->IsHubPanelOpen(Id::RewardCheck));
    EXPECT_TRUE(player.m_isLobbyRandomAdBox);
    lobby->CloseHubPanel(Id::RewardCheck);

    // Closing the panel through the hub is followed here by a call of the queue, which takes up at
    // the step where it stopped.
    lobby->LobbySceneStepCheck();  // the reveal closed
    EXPECT_EQ(lobby->m_iLobbySceneStep, 3) << "waiting for the ad box's request";
    // The daily reward must not open over a request still under way, so the queue holds at step 3
    // until the answer is in.
    EXPECT_FALSE(lobby->IsHubPanelOpen(Id::DailyReward));
    Wait();
    EXPECT_NE(lobby->m_pLobbyRandomAdBoxObj.Get(), nullptr);
    // No further call was made: the answer itself placed the box and drove the queue on to step 6,
    // where the daily reward opened.
    EXPECT_EQ(lobby->m_iLobbySceneStep, 6);
    EXPECT_TRUE(lobby->IsHubPanelOpen(Id::DailyReward));

    // A refused ad-box request shows its error and the queue goes on to the daily reward.
    lobby->CloseHubPanel(Id::DailyReward);
    player.m_isLobbyRandomAdBox = player.m_isGetDailyReward = true;  // the next day's grant
    m_server.AnswerError("play/lobby/refreshRandomAdTs", 4);
    // Starting from 2 skips the clear reward, so the next thing due is the ad box and its request.
    lobby->m_iLobbySceneStep = 2;
    lobby->LobbySceneStepCheck();
    Wait();
    EXPECT_EQ(OkText(), LobbyDialogs::RefusalText("lobby/refreshRandomAdTs", 4));
    // A refusal has to resume the queue just as a success does, or the steps behind the ad box
    // would not be reached.
    EXPECT_TRUE(lobby->IsHubPanelOpen(Id::DailyReward));

    // In a raid view the queue does nothing.
    lobby = Enter(SceneTransManager::ViewPoint::eAttackerView);
    lobby->m_iLobbySceneStep = 0;
    lobby->LobbySceneStepCheck();
    EXPECT_EQ(lobby->m_iLobbySceneStep, 0);
}

TEST_F(LobbyPopupQueueTest, TheAdBoxRollsByRateAfterItsWaitAndFallsIntoTheGate) {
    PlayerManager& player = PlayerManager::GetInst();
    // The wait is given in minutes while the last time is in seconds, as the cases show: 59 * 60 s
    // ago is too early, 3600 s ago is due.
    Constant("RANDOM_AD_GACHA_NEXT_TIME", "60");
    const auto now = static_cast<std::int32_t>(SubUtill::GetServerTime());
    struct Case {
        const char* rate;
        std::int32_t last;
        bool due;
    };
    const Case cases[] = {{"0", 0, false}, {"100", 0, true}, {"100", now - 59 * 60, false}, {"100", now - 3600, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rate) + " " + std::to_string(now - c.last));
        Constant("RANDOM_AD_GACHA_RATE", c.rate);
        player.m_iLastLobbyRandomAdBoxTs = c.last;
        // The roll is random, but at rates 0 and 100 its outcome is certain, so twenty rolls in a
        // row must agree.
        for (int i = 0; i < 20; ++i) {
            // The flag starts as the opposite of what is expected, so the check has to write it in
            // both directions; a flag left alone would fail.
            player.m_isLobbyRandomAdBox = !c.due;
            lobby->LobbyRandomAdBoxCheck();
            ASSERT_EQ(player.m_isLobbyRandomAdBox, c.due);
        }
    }

    // A fixed seed makes the run repeatable; the start across the gate varies, so only its range,
    // up to 2.3 to either side, is checked below.
    engine::Random::Seed(3);
    lobby->m_iLobbySceneStep = 6;
    lobby->MakeLobbyRandomAdBox();
    engine::GameObject* box = lobby->m_pLobbyRandomAdBoxObj.Get();
    ASSERT_NE(box, nullptr);
    LobbyScene_Room* gate = lobby->GetRoomByType(RoomManager::kTypeGate);
    ASSERT_NE(gate, nullptr);
    // The box hangs under the gate room, so the heights checked here are relative to that room and
    // hold wherever the floor lies.
    EXPECT_EQ(box->Parent(), gate->Owner());
    const engine::Vector3 start = engine::Transform::Of(box)->LocalPosition();
    EXPECT_FLOAT_EQ(start.y, 4.4f);
    EXPECT_LE(std::abs(start.x), 2.3f);
    const engine::Skeleton* anim = box->GetComponentInChildren<engine::Skeleton>(true);
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->Animation(0), "fall");
    EXPECT_EQ(lobby->m_iLobbySceneStep, 7) << "the queue went on without waiting for the fall";
    // The fall from 4.4 down to -2.2 is over within this time. The landing animation has begun by
    // then and gives way to "idle" during the following second.
    Run(5.1f);
    EXPECT_FLOAT_EQ(engine::Transform::Of(box)->LocalPosition().y, -2.2f);
    EXPECT_EQ(anim->Animation(0), "drop");
    Run(1);
    EXPECT_EQ(anim->Animation(0), "idle");

    // Monster defence hides what stands on the gate floor, found by its room type.
    lobby->SetActiveGateObject(false);
    // The box's own flag is checked, so it has to be switched itself; hiding a parent would not be
    // enough.
    EXPECT_FALSE(box->ActiveSelf());
    lobby->SetActiveGateObject(true);
    EXPECT_TRUE(box->ActiveSelf());
}

TEST_F(LobbyPopupQueueTest, TheSpecialOfferShowsWithinItsWindowAndBelowItsLimit) {
    auto& sales = MarketManager::GetInst().m_lMarketSaleDataList;
    sales.clear();
    const auto now = static_cast<std::int32_t>(SubUtill::GetServerTime());
    MarketManager::MarketSaleData offer;
    offer.m_iId = 77;
    offer.m_iProductType = 4;
    offer.m_isActive = true;
    offer.m_iFirstViewTs = now - 100;
    // The window runs from the first view for this many seconds: it began 100 s ago and lasts 3700
    // s, so 3600 s remain and the clock reads "01:00:00".
    offer.m_iProductTypeValue1 = 3700;  // 3600 s left
    offer.m_iProductTypeValue2 = 2;
    sales.push_back(offer);
    const auto shown = [&] { return lobby->go_SpecialProduct->ActiveSelf(); };

    lobby->CheckSpecialProduct();
    EXPECT_TRUE(shown());
    lobby->SpecialProductCheck();
    EXPECT_EQ(lobby->tx_SpecialProductTime->Text(), "01:00:00");
    // Two bought against a limit of 2 already hides the offer; it shows while the count is below
    // the limit.
    sales[0].m_iNowBuyCnt = 2;
    lobby->CheckSpecialProduct();
    EXPECT_FALSE(shown()) << "bought up to its limit";
    // A limit of 0 means unlimited, so the offer returns although two have been bought.
    sales[0].m_iProductTypeValue2 = 0;
    lobby->CheckSpecialProduct();
    EXPECT_TRUE(shown()) << "no limit";
    // The window now ends exactly at the present second, with 0 s left, which already counts as
    // over. The clock's own update hides the offer here, without CheckSpecialProduct.
    sales[0].m_iProductTypeValue1 = 100;
    lobby->SpecialProductCheck();
    EXPECT_FALSE(shown()) << "the window has passed";
}

TEST_F(LobbyPopupQueueTest, PeerNamesAreReadTolerantlyCutAndEscaped) {
    const auto meta = [](const std::string& json) { return SubUtill::Base64Encoding(json); };
    // The name is encoded twice, once by itself inside the JSON and once with the whole JSON, so
    // either layer can be broken separately in the cases below.
    const auto named = [&](const std::string& name) {
        return meta(R"({"name":")" + SubUtill::Base64Encoding(name) + R"(","nationCode":82})");
    };
    struct Case {
        const char* what;
        std::string metadata;
        std::string name;
        int nation;
    };
    // Broken metadata gives an empty name and nation 0. When just the name is unreadable, the
    // nation code next to it is still kept.
    const Case cases[] = {
        {"plain", named("Mira"), "Mira", 82},
        {"markup", named("[FF0000]Boss[-]"), "[FF0000]Boss[-]", 82},
        {"a line break", named("a\nb"), "ab", 82},
        {"too long", named(std::string(40, 'a')), std::string(LobbyScene_Controller::kPeerNameLength, 'a'), 82},
        {"no metadata", "", "", 0},
        {"not base64", "%%%", "", 0},
        {"not json", meta("{name"), "", 0},
        {"json but no object", meta("[1]"), "", 0},
        {"name not base64", meta(R"({"name":"%%","nationCode":1})"), "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PlayerManager::TopRankData row = LobbyScene_Controller::ReadScore(3, "u", 500, c.metadata);
        // The name is stored escaped, so a peer's "[FF0000]" appears as those characters and does
        // not colour the ranking. Stripping the markup must give the typed name back.
        EXPECT_EQ(row.m_strNickName, engine::UiMarkup::Escape(c.name));
        EXPECT_EQ(engine::UiMarkup::Strip(row.m_strNickName), c.name) << "shown as typed";
        EXPECT_EQ(row.m_iNationCode, c.nation);
        // Rank comes from the call's own arguments, so even a row with unreadable metadata keeps
        // its place.
        EXPECT_EQ(row.m_iRank, 3);
    }
}

TEST_F(LobbyPopupQueueTest, TheShieldBadgeFollowsTheShieldWithinASecond) {
    PlayerManager& player = PlayerManager::GetInst();
    const auto now = static_cast<std::int32_t>(SubUtill::GetServerTime());
    // That is 1 day, 2 hours, 3 minutes and 4 seconds ahead, with different digits in each part so
    // that a swapped or missing part shows. It is set before the entry so that the badge starts
    // out with it.
    player.m_iProtectTime = now + 86400 + 2 * 3600 + 3 * 60 + 4;
    lobby = Enter();
    engine::GameObject* badge = engine::GameObject::Find("UI Root/BasicPanel/ProtectUI");
    ASSERT_NE(badge, nullptr);
    auto* ui = badge->GetComponent<LobbyScene_ProtectUI>();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->IsShown());
    const std::string left = ui->lb_RemainTime->Text();
    // The text has to begin with the day count and the translated word for day; the other parts
    // are just looked for anywhere in it.
    EXPECT_EQ(left.rfind("1" + LanguageManager::GetInst().GetText("DAY"), 0), 0u) << left;
    for (const char* part : {"02", "03", "04"}) EXPECT_NE(left.find(part), std::string::npos) << left;
    player.m_iProtectTime = now;
    // Slightly more than a second, so that at least one of the badge's once-a-second updates falls
    // within it.
    Run(1.1f);
    EXPECT_FALSE(ui->IsShown());
    player.m_iProtectTime = now + 600;
    Run(1.1f);
    // The badge has to keep checking while hidden, or a shield gained later would not bring it
    // back.
    EXPECT_TRUE(ui->IsShown()) << "a hidden badge comes back";
}
