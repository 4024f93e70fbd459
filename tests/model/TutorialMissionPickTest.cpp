// The tutorial's mission pick over its own copies of the mission table: the copy of an id, the
// offers of the holding open conditions that are not live (once per offering condition), and no
// pick when every offer is live.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "data/SampleBundleFixture.h"
#include "engine/core/Random.h"
#include "model/MissionManager.h"
#include "model/PlayerManager.h"
#include "model/TutorialManager.h"

namespace {

using Open = MissionManager::MissionOpenType;

class TutorialMissionPickTest : public SampleBundleFixture {
protected:
    void SetUp() override {
        SampleBundleFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadAll());
        tutorial = TutorialManager::Instance();
    }
    // The live list: the tutorial copies of these ids.
    void Live(std::initializer_list<int> ids) {
        auto& live = PlayerManager::GetInst().m_pMissionList;
        live.clear();
        for (const int id : ids) live.push_back(tutorial->GetMissionData(id));
    }
    static void Conditions(std::initializer_list<MissionManager::MissionOpenCondition> rows) {
        MissionManager& missions = MissionManager::GetInst();
        missions.ClearMissionOpenCondi();
        for (const auto& row : rows) missions.AddMisisonOpenCondition(row);
    }
    TutorialManager* tutorial = nullptr;
};

}  // namespace

TEST_F(TutorialMissionPickTest, TheCopyOfAnIdIsTheTutorialsOwnRecord) {
    const auto copy = tutorial->GetMissionData(721);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->m_iId, 721);
    EXPECT_NE(copy, MissionManager::GetInst().GetMissionData(721)) << "never the real table's record";
    EXPECT_EQ(tutorial->GetMissionData(999), nullptr);
}

TEST_F(TutorialMissionPickTest, PicksTheOffersNotLiveUniformlyAndOncePerOfferingCondition) {
    // Mission 3 is offered by two holding rows, 4 by one; 1 is live, 5 sits behind a row that
    // does not hold (map 1 is not both open and locked).
    Conditions({{Open::AllowEverything, 0, 0, {1, 3, 4}},
                {Open::AllowEverything, 0, 0, {3}},
                {Open::OpenedQuestId, 1, 1, {5}}});
    Live({10000, 1, 722});
    std::map<int, int> drawn;
    engine::Random::Seed(7);
    for (int i = 0; i < 3000; ++i) {
        const auto pick = tutorial->PickNextMission(10000);
        ASSERT_NE(pick, nullptr);
        EXPECT_EQ(pick, tutorial->GetMissionData(pick->m_iId)) << "a tutorial copy";
        ++drawn[pick->m_iId];
    }
    EXPECT_EQ(drawn.size(), 2u) << testing::PrintToString(drawn);
    // Three offers: 3 twice, 4 once.
    EXPECT_NEAR(drawn[3] / 3000.0, 2.0 / 3, 0.05);
    EXPECT_NEAR(drawn[4] / 3000.0, 1.0 / 3, 0.05);
}

TEST_F(TutorialMissionPickTest, NothingIsPickedWhenEveryOfferIsLive) {
    Conditions({{Open::AllowEverything, 0, 0, {1, 4}}});
    Live({1, 4});
    EXPECT_EQ(tutorial->PickRandomMission(), nullptr);
    // An offered id the table lacks is no offer.
    Conditions({{Open::AllowEverything, 0, 0, {999}}});
    EXPECT_EQ(tutorial->PickRandomMission(), nullptr);
}
