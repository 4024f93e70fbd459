// Citizen-collection claims on the sample bundle (set 1: named citizens 1 and 2; set 2: 3): the
// login's records, a claim's record replacing its set's records in place, and what counts as
// claimed and claimable.
#include <gtest/gtest.h>

#include <stdexcept>

#include "data/SampleBundleFixture.h"
#include "model/AnswerText.h"
#include "model/CollectionRewardManager.h"

namespace {

class CollectionRewards : public SampleBundleFixture {
protected:
    void SetUp() override {
        SampleBundleFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadAll());
    }
    static CollectionRewardManager& book() { return CollectionRewardManager::Instance(); }
    // Throws for an unknown id, so a sample bundle without the set fails the test instead of
    // handing out a bad reference.
    static const CollectionRewardManager::ThemaData& Set(std::int32_t id) {
        for (const auto& thema : book().list_ThemaData)
            if (thema->id == id) return *thema;
        throw std::runtime_error("no set");
    }
};

}  // namespace

TEST_F(CollectionRewards, ClaimsReplaceTheirSetsRecordsAndDecideWhatCanBeClaimed) {
    // Stands for a record from before the login. ParseEvent must drop it, so that two of the
    // login's three records are all that remain.
    book().list_ServerData.push_back({.srl = 99, .id = 7});
    book().ParseEvent(List(R"([{"srl": 1, "id": 1, "rewardComplete": 0, "characterReward": [1]},
                              {"srl": 2, "id": 1, "rewardComplete": 0, "characterReward": []}, {"srl": 3}])"));
    EXPECT_EQ(m_warnings.size(), 1u) << "a record without a set";
    ASSERT_EQ(book().list_ServerData.size(), 2u) << "the login's records replace the list";
    EXPECT_TRUE(book().IsCharacterRewarded(1, 1));
    EXPECT_FALSE(book().IsCharacterRewarded(1, 2));
    EXPECT_FALSE(book().IsCharacterRewarded(2, 3)) << "a set without a record";
    // Set 1 needs citizens 1 and 2, and its records name 1 alone.
    EXPECT_FALSE(book().CanRewardThema(Set(1)));

    // The claim of citizen 2 replaces both records of set 1 where they stand.
    book().ParseEventOne(Request(R"({"srl": 5, "id": 1, "rewardComplete": 0, "characterReward": [1, 2]})"));
    ASSERT_EQ(book().list_ServerData.size(), 2u);
    // Records are matched by id, not by srl: the new srl 5 took the places of srl 1 and 2. The set
    // still stands in the list twice, so the size stays 2.
    for (const auto& record : book().list_ServerData) EXPECT_EQ(record.srl, 5);
    EXPECT_TRUE(book().CanRewardThema(Set(1)));

    // This record has no rewardComplete, which reads as not yet claimed. The one citizen of set 2
    // is there, so the set can be claimed.
    book().ParseEventOne(Request(R"({"srl": 6, "id": 2, "characterReward": [3]})"));
    ASSERT_EQ(book().list_ServerData.size(), 3u) << "a set without a record appends one";
    EXPECT_TRUE(book().CanRewardThema(Set(2)));
    book().ParseEventOne(Request(R"({"srl": 6, "id": 2, "rewardComplete": 1, "characterReward": [3]})"));
    ASSERT_EQ(book().list_ServerData.size(), 3u);
    EXPECT_FALSE(book().CanRewardThema(Set(2))) << "the set reward was claimed";
}
