// The guides on the sample bundle: pages and steps by id, and where the player's guide step stands.
#include <gtest/gtest.h>

#include "data/SampleBundleFixture.h"
#include "model/GuideManager.h"

namespace {

class Guides : public SampleBundleFixture {};

}  // namespace

TEST_F(Guides, PagesAndStepsByIdAndTheGuideEndsPastItsLastStep) {
    ASSERT_NO_FATAL_FAILURE(LoadAll());
    const GuideManager& guides = GuideManager::GetInst();
    ASSERT_NE(guides.GetGuideData(12), nullptr);
    EXPECT_EQ(guides.GetGuideData(12)->m_strImgName, "guide_gate");
    EXPECT_EQ(guides.GetGuideData(11), nullptr);

    // Five steps: with guide step 5 the last one is current, with 6 all are done.
    ASSERT_EQ(guides.m_lGuideStep.size(), 5u);
    ASSERT_NE(guides.GetGuideStepData(5), nullptr);
    EXPECT_EQ(guides.GetGuideStepData(5)->m_iRewardType, 2);
    EXPECT_EQ(guides.GetGuideStepData(5)->m_iRewardValue, 20);
    EXPECT_FALSE(guides.IsGuideFinished(5));
    EXPECT_TRUE(guides.IsGuideFinished(6));
    EXPECT_EQ(guides.GetGuideStepData(6), nullptr);
}
