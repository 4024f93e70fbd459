// What the answers of the lobby's reward claims open and update, in the lobby over the stand-in
// server: the panel the claim came from closed, the labels and the alarms' checks, the reveal's
// place and box (or none), the analytics, and the refusals' texts.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "citizens/LobbyCitizenSheet.h"
#include "citizens/LobbyScene_CitizenInfoPanel.h"
#include "citizens/LobbyScene_PrepareBuffContent.h"
#include "data/SceneController.h"
#include "items/LobbyRewardRequests.h"
#include "items/LobbyScene_RewardResultPanel.h"
#include "items/RewardResultScene.h"
#include "lobby/LobbyDialogs.h"
#include "lobby/StoredLobbyFixture.h"
#include "support/LobbyCallRecorder.h"

namespace {

using Requests = LobbyRewardRequests;
using Place = RewardResultOpener::PanelState;
using Box = RewardResultOpener::BoxType;
using Hub = LobbyHubPanel::Id;
using Calls = std::vector<std::string>;

// The cases compare the reveal's place and box, not what it lists, so one reward entry serves
// wherever an answer needs no other keys.
constexpr const char* kRewards = R"({"ret":{"rewards":[{"type":1,"refId":0,"ref":50}]}})";
// Compared as a whole vector with the recorder's list, so a missing call, a repeated one or the
// reverse order fails as well.
const Calls kRefreshed{"WaitMutationCheck", "WaitCitizenCheck"};

class LobbyRewardAnswersTest : public StoredLobbyFixture {
public:
    // The account is seeded with no changes. The recorder goes in last because it is installed on
    // the lobby's own object, which has to exist by then.
    void SetUp() override {
        StoredLobbyFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(SeedAndEnter([](stubserver::StoredAccount&) {}));
        alarms = LobbyCallRecorder::Install(*lobby->Owner());
    }
    // Null when the reveal's scene object is not found or holds no panel. The tests read null as
    // "no reveal opened".
    const LobbyScene_RewardResultPanel* Reveal() const {
        const auto* reveal = SceneController::Find<RewardResultScene>();
        return reveal ? reveal->Panel() : nullptr;
    }
    // Destroys the panel's object at once, without waiting for a frame, so a reveal left by one
    // claim cannot be taken for the result of the next. Does nothing when no reveal stands.
    void DropReveal() {
        if (const auto* panel = Reveal()) engine::GameObject::DestroyImmediate(const_cast<engine::GameObject*>(panel->Owner()));
    }
    bool Shown(Hub panel) const { return lobby->IsHubPanelOpen(panel); }
    // The panel shown, the answer scripted, the claim sent; the path and body sent.
    std::string Claim(Hub from, const std::string& path, const std::string& answer, const std::function<void()>& send) {
        // What the previous claim left is cleared first: its reveal and its recorded calls. The
        // origin panel is then opened, so a later check that it is closed can only be met by the
        // answer's handling.
        DropReveal();
        alarms->m_lCalls.clear();
        lobby->OpenHubPanel(from);
        // The answer has to be scripted before the send, since the request may be served as soon
        // as it goes out.
        m_server.Answer("play/" + path, answer);
        send();
        // The result reads as the path, a space and the body, for example lobby/rewardAd
        // {"adType":2}.
        return Sent();
    }

    // Set in SetUp for each test. Claim empties its call list before each send, so the list holds
    // the calls of one claim only.
    LobbyCallRecorder* alarms = nullptr;
};

}  // namespace

// One lobby serves all the cases in turn, with Claim resetting the state between them. The two
// guide cases differ in the type of their reward and in the step claimed, and the box expected
// changes from Gold to Ruby.
TEST_F(LobbyRewardAnswersTest, EachClaimClosesItsPanelAndRevealsItsRewardsFromItsPlace) {
    struct Case {
        const char* name;
        Hub from;
        const char* path;
        std::string answer;
        std::function<void()> send;
        Place place;
        Box box;
        // True where the answer must run both alarm checks, false where it must run neither.
        bool refreshed;
    };
    // The two citizen claims are answered with a "collection" object beside the rewards, so they
    // share this text instead of kRewards.
    const std::string collection = R"({"ret":{"rewards":[{"type":1,"refId":0,"ref":50}],"collection":{"id":2}}})";
    const std::vector<Case> cases{
        {"random ad box", Hub::BoxRewardInfo, "lobby/rewardAd", kRewards, [] { Requests::RewardAd(1); },
         Place::LobbyRandomAdBox, Box::AdBox, false},
        {"banishment draw", Hub::BanishPoint, "lobby/rewardBanish", kRewards, [] { Requests::BanishPointGacha(); },
         Place::BanishPointGacha, Box::Default, true},
        {"event item", Hub::CollectionEvent, "lobby/rewardAdCollection", kRewards, [] { Requests::GetADItem(90001); },
         Place::CollectionEvent, Box::Default, true},
        {"collection event", Hub::CollectionEvent, "lobby/rewardCollection",
         R"({"ret":{"rewards":[{"type":1,"refId":0,"ref":50}],"eventCounter":1,"eventCycle":1}})",
         [] { Requests::GetCollectionReward(31); }, Place::CollectionEvent, Box::Default, true},
        {"citizen collection", Hub::CollectionReward, "lobby/rewardCharacter", collection,
         [] { Requests::GetCharacterReward(12, 3); }, Place::CollectionCharacter, Box::Default, true},
        {"citizen set", Hub::CollectionReward, "lobby/rewardSetCharacter", collection, [] { Requests::GetSetCharacterReward(2); },
         Place::CollectionCharacter, Box::Default, true},
        {"guide gold", Hub::Mission, "lobby/rewardTutorial", R"({"ret":{"reward":[{"type":1,"refId":0,"ref":500}]}})",
         [] { Requests::GetGuideMissionReward(1); }, Place::GuideMissionReward, Box::Gold, false},
        {"guide ruby", Hub::Mission, "lobby/rewardTutorial", R"({"ret":{"reward":[{"type":2,"refId":0,"ref":10}]}})",
         [] { Requests::GetGuideMissionReward(3); }, Place::GuideMissionReward, Box::Ruby, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The path and body returned are dropped here, as this test looks only at what the answer
        // changes.
        Claim(c.from, c.path, c.answer, c.send);
        EXPECT_FALSE(Shown(c.from));
        // An assertion rather than an expectation, because the next two lines go through the
        // pointer.
        ASSERT_NE(Reveal(), nullptr);
        EXPECT_EQ(Reveal()->GetPanelState(), c.place);
        EXPECT_EQ(Reveal()->m_eBoxType, c.box);
        EXPECT_EQ(alarms->m_lCalls, c.refreshed ? kRefreshed : Calls{});
        // An empty text means that the claim raised no message, so a success is not also reported
        // as a refusal.
        EXPECT_EQ(TakeOkText(), "");
    }
    // Read once after the loop, so it gathers the events of all the cases. The 31 is the event
    // serial that the collection event case passed to its request.
    const Calls events = Events();
    EXPECT_TRUE(Has(events, "BanishReward NONE"));
    EXPECT_TRUE(Has(events, "CollectionEventGetReward 31"));
}

// Covers the answers that end without a reveal, then one whose effect is a count in an open sheet.
// Here a reveal may be missing by rule, so each step also checks the panel.
TEST_F(LobbyRewardAnswersTest, ClaimsThatRevealNothingStillCloseTheirPanels) {
    // The random ad box goes with its reveal; another ad type only closes the box information.
    engine::GameObject* box = engine::GameObject::Create("LobbyRandomAdBox(Clone)");
    // The box is made by hand and given to the lobby, so that the claim has something to remove.
    lobby->m_pLobbyRandomAdBoxObj = box;
    Claim(Hub::BoxRewardInfo, "lobby/rewardAd", kRewards, [] { Requests::RewardAd(1); });
    EXPECT_EQ(lobby->m_pLobbyRandomAdBoxObj.Get(), nullptr);
    // The answer carries the same rewards as for ad type 1, so the missing reveal comes from the
    // ad type and not from an empty list.
    EXPECT_EQ(Claim(Hub::BoxRewardInfo, "lobby/rewardAd", kRewards, [] { Requests::RewardAd(2); }), R"(lobby/rewardAd {"adType":2})");
    EXPECT_FALSE(Shown(Hub::BoxRewardInfo));
    EXPECT_EQ(Reveal(), nullptr);

    // A guide step whose reward is neither gold nor ruby.
    Claim(Hub::Mission, "lobby/rewardTutorial", R"({"ret":{"reward":[]}})", [] { Requests::GetGuideMissionReward(999); });
    EXPECT_FALSE(Shown(Hub::Mission));
    EXPECT_EQ(Reveal(), nullptr);

    // An event whose cycle changed, its item not owned: nothing at all.
    Claim(Hub::CollectionEvent, "lobby/rewardCollection", R"({"ret":{"eventCycleChange":777}})",
          [] { Requests::GetCollectionReward(31); });
    // Claim opened this panel itself. Finding it still open shows that a changed cycle leaves even
    // the closing undone, unlike the two claims above.
    EXPECT_TRUE(Shown(Hub::CollectionEvent));
    EXPECT_EQ(Reveal(), nullptr);
    EXPECT_EQ(TakeOkText(), "");

    // The prepare buff's counts arrive in "global": the citizen sheet's explore box counts again.
    lobby->m_pSelectCharacter = PlayerManager::GetInst().m_lCharacterList.front();
    // The selected citizen is set on the lobby before the sheet is opened for it. The buff cells
    // looked up next belong to that sheet.
    lobby->OpenCitizenInfoPanel(static_cast<int>(LobbyScene_CitizenInfoPanel::PanelState::ExploreSelect));
    LobbyScene_PrepareBuffContent* cell = nullptr;
    for (LobbyScene_PrepareBuffContent* each : LobbyCitizenSheet::Panel()->PrepareBuffCells())
        if (each->Id() == 4) cell = each;
    // Without a cell of id 4 the lambda below would go through a null pointer.
    ASSERT_NE(cell, nullptr);
    const auto count = [cell] { return cell->Owner()->FindChild("Count")->GetComponent<engine::UiLabel>()->Text(); };
    // The label must not start at the expected text, or the last check would pass without any
    // update.
    EXPECT_NE(count(), "X 2");
    // "ret" is empty, so the new count can come only from "global", where the key "4" is the id of
    // the buff claimed.
    m_server.Answer("play/lobby/rewardAdPick", R"({"ret":{},"global":{"onUser":{"prepareBuffCntPerId":{"4":2}}}})");
    Requests::AdRewardPrepareBuff(4);
    EXPECT_EQ(Sent(), R"(lobby/rewardAdPick {"id":4})");
    // The lambda reads the label again through the cell found earlier, so the update has to keep
    // that cell object and not make the row anew.
    EXPECT_EQ(count(), "X 2");
}

// Each request gets the same refusal of type 6. The text expected is built from the request's path
// and that type, except for lobby/rewardAd, which must stay silent.
TEST_F(LobbyRewardAnswersTest, RefusalsShowThePathAndTheTypeButTheAdsReward) {
    struct Case {
        const char* path;
        std::function<void()> send;
        std::string text;
    };
    const Case cases[] = {
        {"lobby/rewardAd", [] { Requests::RewardAd(1); }, ""},
        {"lobby/rewardAdPick", [] { Requests::AdRewardPrepareBuff(4); }, LobbyDialogs::RefusalText("lobby/rewardAdPick", 6)},
        {"lobby/rewardBanish", [] { Requests::BanishPointGacha(); }, LobbyDialogs::RefusalText("lobby/rewardBanish", 6)},
        {"lobby/rewardTutorial", [] { Requests::GetGuideMissionReward(1); }, LobbyDialogs::RefusalText("lobby/rewardTutorial", 6)},
        {"lobby/rewardCollection", [] { Requests::GetCollectionReward(31); }, LobbyDialogs::RefusalText("lobby/rewardCollection", 6)},
        {"lobby/rewardAdCollection", [] { Requests::GetADItem(1); }, LobbyDialogs::RefusalText("lobby/rewardAdCollection", 6)},
        {"lobby/rewardCharacter", [] { Requests::GetCharacterReward(12, 3); }, LobbyDialogs::RefusalText("lobby/rewardCharacter", 6)},
        {"lobby/rewardSetCharacter", [] { Requests::GetSetCharacterReward(2); }, LobbyDialogs::RefusalText("lobby/rewardSetCharacter", 6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The banishment panel is opened for every case, whichever claim is sent. It then stands
        // for the rest of the lobby: a refusal must neither close it nor open a reveal.
        Claim(Hub::BanishPoint, c.path, R"({"err":{"type":6}})", c.send);
        EXPECT_EQ(TakeOkText(), c.text);
        EXPECT_TRUE(Shown(Hub::BanishPoint)) << "nothing else changes";
        EXPECT_EQ(Reveal(), nullptr);
    }
}
