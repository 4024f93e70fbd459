// Wishes handed out by the lobby's tick: hand-outs by the interval (at most ten), the cap by the
// share of characters, who may get which wish, the one report, and the wishes a refusal takes back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/GlobalManager.h"
#include "data/SubUtill.h"
#include "engine/core/Random.h"
#include "lobby/LobbySceneFixture.h"
#include "support/FramesUntil.h"

namespace {

using Own = CharacterManager::CharacterOwn;
using Desire = CharacterManager::DesireType;

// Each test moves m_iLastDesireTime into the past and calls DesireTimeCheck itself, so the elapsed
// time is chosen to the second and no frames have to run. Wishes are then read from the character
// list and reports from the stub server.
class LobbyDesireTest : public LobbySceneFixture {
protected:
    void SetUp() override {
        LobbySceneFixture::SetUp();
        lobby = Enter();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use the pointer
        // without checking it again.
        ASSERT_NE(lobby, nullptr);
        Constant("DESIRE_INTERVAL", "30");
        Constant("DESIRE_EVENT_CITIZEN_RANGE", "3");
        Constant("DESIRE_MAX_CITIZEN_RATE_PER", "30");
        // Fixed seed, so the random picks repeat from run to run.
        engine::Random::Seed(7);
        for (const auto& own : PlayerManager::GetInst().m_lCharacterList) own->m_iDesireId = 0;
        m_server.Answer("play/character/desireSets", R"({"ret":{}})");
        // Last step, so that requests sent while entering the lobby are not counted by the tests.
        m_server.ClearRequests();
    }
    static void Constant(const char* name, const char* value) { GlobalManager::GetInst().m_dGlobalMap[name] = value; }
    static std::int32_t Now() { return static_cast<std::int32_t>(SubUtill::GetServerTime()); }
    // The pointers are shared with the player's list, so a change made through the result reaches
    // the real characters.
    static std::vector<std::shared_ptr<Own>> With(std::int32_t grade) {
        std::vector<std::shared_ptr<Own>> found;
        for (const auto& own : PlayerManager::GetInst().m_lCharacterList)
            if (own->m_pData->m_iGrade == grade) found.push_back(own);
        return found;
    }
    // Counts citizens only; a mutant with a wish would not show here and has to be checked
    // separately.
    static int Holding() {
        int n = 0;
        for (const auto& own : With(CharacterManager::kGradeCitizen)) n += own->m_iDesireId != 0;
        return n;
    }
    // The characters of the list become n citizens and m mutants (serials 7001 on).
    static void Characters(int citizens, int mutants) {
        // Characters(7, 3) gives citizens 7001 to 7007 and mutants 7008 to 7010. The former
        // characters leave the list along with their wishes.
        auto& list = PlayerManager::GetInst().m_lCharacterList;
        list.clear();
        for (int i = 0; i < citizens + mutants; ++i) {
            auto own = std::make_shared<Own>();
            own->m_iId = 7001 + i;
            own->m_pData->m_iGrade = i < citizens ? CharacterManager::kGradeCitizen : CharacterManager::kGradeMutant;
            list.push_back(own);
        }
    }
    // Waits for the running request first, so the answer has been handled when this returns.
    // Nothing is cleared: a second call returns the earlier reports again. Recorded paths lack the
    // "play/" that the answers are registered with.
    std::vector<stubserver::RecordedRequest> Reports() {
        EXPECT_TRUE(FramesUntil([] { return !WebServer::Instance()->GetIsRequesting(); }));
        std::vector<stubserver::RecordedRequest> sets;
        for (const auto& r : m_server.Requests())
            if (r.path == "character/desireSets") sets.push_back(r);
        return sets;
    }

    LobbyScene_Controller* lobby = nullptr;
};

}  // namespace

TEST_F(LobbyDesireTest, EachFullIntervalHandsOutOnceAndALongAbsenceOnlyTenTimes) {
    PlayerManager& player = PlayerManager::GetInst();
    Characters(40, 0);
    Constant("DESIRE_MAX_CITIZEN_RATE_PER", "100");
    Constant("DESIRE_EVENT_CITIZEN_RANGE", "1");  // one wish a hand-out
    // 95 minutes hold three full intervals of 30. The time moves on by 90 minutes, not to now, so
    // the 5 left over count towards the next hand-out.
    const std::int32_t start = Now() - 95 * 60;
    player.m_iLastDesireTime = start;
    lobby->DesireTimeCheck();
    EXPECT_EQ(player.m_iLastDesireTime, start + 90 * 60);
    EXPECT_EQ(Holding(), 3);

    player.m_iLastDesireTime = Now() - 30 * 60;
    lobby->DesireTimeCheck();
    EXPECT_EQ(Holding(), 3) << "exactly one interval is not more than one";

    // Twenty intervals are due but ten are handed out, 3 + 10 = 13. The time jumps to now, so the
    // other ten are forfeited.
    player.m_iLastDesireTime = Now() - 20 * 30 * 60;
    lobby->DesireTimeCheck();
    EXPECT_EQ(player.m_iLastDesireTime, Now());
    EXPECT_EQ(Holding(), 13);
    // Three calls but two reports, as the call at exactly one interval handed out nothing.
    EXPECT_EQ(Reports().size(), 2u) << "one report a call";
}

TEST_F(LobbyDesireTest, TheCapCountsEveryCharacterButOnlyCitizensHoldWishes) {
    PlayerManager& player = PlayerManager::GetInst();
    // 10 characters at 30 %: at most 4 wishes at once.
    Characters(7, 3);
    // Ten hand-outs are due, so the cap is what stops them: 30 % of 10 is 3, and one more is
    // allowed at exactly that share.
    player.m_iLastDesireTime = Now() - 10 * 30 * 60;
    lobby->DesireTimeCheck();
    EXPECT_EQ(Holding(), 4);
    for (const auto& mutant : With(CharacterManager::kGradeMutant)) EXPECT_EQ(mutant->m_iDesireId, 0);

    // Two citizens with wishes and three mutants at 50 %: the cap of 3 is not reached, but no
    // citizen is free, so nothing is handed out or sent.
    Characters(2, 3);
    for (const auto& own : With(CharacterManager::kGradeCitizen)) own->m_iDesireId = 1;
    Constant("DESIRE_MAX_CITIZEN_RATE_PER", "50");
    // Lets the first call's report finish before the requests are cleared, so it cannot turn up in
    // the empty check below.
    EXPECT_EQ(Reports().size(), 1u);
    m_server.ClearRequests();
    player.m_iLastDesireTime = Now() - 31 * 60;
    lobby->DesireTimeCheck();
    EXPECT_EQ(player.m_iLastDesireTime, Now() - 60) << "the time still moves on";
    EXPECT_TRUE(Reports().empty());
}

TEST_F(LobbyDesireTest, TopLevelCitizensGetNoLevelWishAndTheReportListsEveryWish) {
    PlayerManager& player = PlayerManager::GetInst();
    const CharacterManager& characters = CharacterManager::GetInst();
    Characters(6, 0);
    // Searches in steps of 1000 for an experience value at the top level; the upper bound ends the
    // loop if none is found.
    std::int32_t top = 0;
    while (!characters.IsMaxLevel(top) && top < 100000000) top += 1000;
    for (const auto& own : player.m_lCharacterList) own->m_iExp = top;
    Constant("DESIRE_MAX_CITIZEN_RATE_PER", "100");
    // Ten hand-outs for six citizens under a 100 % cap, so each of them ends up with a wish to
    // check.
    player.m_iLastDesireTime = Now() - 10 * 30 * 60;
    lobby->DesireTimeCheck();
    ASSERT_EQ(Holding(), 6);
    for (const auto& own : player.m_lCharacterList) {
        const auto* desire = characters.GetDesire(own->m_iDesireId);
        ASSERT_NE(desire, nullptr);
        EXPECT_NE(desire->m_eDesireType, Desire::eLevelUp) << own->m_iId;
    }
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    // The body maps serial to wish id, as in "7001":5 for citizen 7001 with wish 5.
    for (const auto& own : player.m_lCharacterList)
        EXPECT_NE(reports[0].body.find("\"" + std::to_string(own->m_iId) + "\":" + std::to_string(own->m_iDesireId)),
                  std::string::npos);
}

TEST_F(LobbyDesireTest, WishesTheServerRefusedAreTakenBack) {
    PlayerManager& player = PlayerManager::GetInst();
    Characters(5, 0);
    Constant("DESIRE_MAX_CITIZEN_RATE_PER", "100");
    // Replaces the plain success answer registered in SetUp.
    m_server.AnswerError("play/character/desireSets", 3);
    player.m_iLastDesireTime = Now() - 31 * 60;
    lobby->DesireTimeCheck();
    // Has to come before Reports(), which waits for the refusal and with it the removal of the
    // wishes.
    EXPECT_GT(Holding(), 0) << "shown before the answer";
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Holding(), 0);
    // The refusal does not turn the time back. With 60 seconds already counted, the next hand-out
    // is due after a little over 29 minutes.
    EXPECT_EQ(player.m_iLastDesireTime, Now() - 60) << "no hand-out again at once";
}
