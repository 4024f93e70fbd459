// A new player's whole tutorial, headless against the local server that keeps its accounts: the cold
// start registers a guest, the lobby offers the tutorial, the player takes it and does what each
// step points at (pages leafed through, the pointed control pressed, the pointed room tapped, the
// run played: the explorer taken to the boxes and citizens to find, killed once and revived through
// the death pages, then back out the way it came and the result screen's OK pressed) until the closing request brings the real shelter back. A second
// start of the same data folder logs the guest in to the same shelter, with the tutorial done and
// not offered again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "services/TutorialPlayFixture.h"

namespace {

class TutorialPlayTest : public TutorialPlayFixture {};

}  // namespace

TEST_F(TutorialPlayTest, ANewPlayerPlaysTheWholeTutorialAndComesBackToTheSameShelterWithItDone) {
    Launch("Nova");
    ASSERT_TRUE(RunUntil([] { return Settled(SceneTransManager::kLobbyScene); }));
    ASSERT_NE(feedback_dialogs::Dialog(UI_FeedbackPanel::kOkCancelBack), nullptr) << "the tutorial is offered";
    const PlayerManager& first = PlayerManager::GetInst();
    std::vector<std::int32_t> shelter;
    for (const auto& c : first.m_lCharacterList) shelter.push_back(c->m_iId);
    const std::int32_t gold = first.GetGold();
    m_server.ClearRequests();
    Press(engine::GameObject::Find("UI Root/FeedbackPanel/OkCancelBack/OkBtn"));
    ASSERT_TRUE(RunUntil([] { return Step() >= TutorialManager::kFirstStep; }));

    ASSERT_NO_FATAL_FAILURE(PlayTutorial());
    ASSERT_TRUE(RunUntil([] { return Settled(SceneTransManager::kLobbyScene); }));
    EXPECT_EQ(Step(), TutorialScript::kLastStep) << "steps: " << testing::PrintToString(m_steps);
    const std::vector<int> deathLoop = {1225, 1250, 1225};  // 1275 chains on within its frame
    EXPECT_NE(std::search(m_steps.begin(), m_steps.end(), deathLoop.begin(), deathLoop.end()), m_steps.end())
        << "the run's death loop; steps: " << testing::PrintToString(m_steps);
    // The sandbox sent nothing; only the closing request reached the server.
    std::vector<std::string> sent;
    for (const auto& r : m_server.Requests()) sent.push_back(r.Key() + " " + r.body);
    EXPECT_EQ(sent, (std::vector<std::string>{R"(play/user/updateTutorialProcType {"tutorialProcType":2,"isOnGoing":true})"}));
    const PlayerManager& back = PlayerManager::GetInst();
    std::vector<std::int32_t> after;
    for (const auto& c : back.m_lCharacterList) after.push_back(c->m_iId);
    EXPECT_EQ(after, shelter) << "the real shelter is back";
    EXPECT_EQ(back.GetGold(), gold);
    EXPECT_TRUE(back.m_isClearTutorial);

    // The next start: the same guest, the same shelter, no offer.
    ASSERT_NO_FATAL_FAILURE(StartAgain());
    RunFor(0.5f);
    const PlayerManager& again = PlayerManager::GetInst();
    EXPECT_TRUE(again.m_isClearTutorial);
    std::vector<std::int32_t> returned;
    for (const auto& c : again.m_lCharacterList) returned.push_back(c->m_iId);
    EXPECT_EQ(returned, shelter);
    EXPECT_EQ(feedback_dialogs::Dialog(UI_FeedbackPanel::kOkCancelBack), nullptr) << "no tutorial offer";
}
