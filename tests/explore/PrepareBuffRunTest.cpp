// A run started with a prepare buff chosen: the explorer placed by the run's own population takes
// it on its first frames alive, and a restoring buff raises HP or RP from the citizen's own points.
#include <gtest/gtest.h>

#include "explore/PopulatedRunFixture.h"
#include "model/BuffManager.h"
#include "model/CharacterManager.h"

namespace {

class PrepareBuffRunTest : public PopulatedRunFixture {};

}  // namespace

TEST_F(PrepareBuffRunTest, EachSampleBundlePrepareBuffKeepsTheExplorerAliveOnTheFirstFrames) {
    BuffManager& buffs = BuffManager::GetInst();
    ASSERT_FALSE(buffs.m_lPrepareBuffDataList.empty());
    const auto citizen = PlayerManager::GetInst().m_pSelectCharacter;
    ASSERT_NE(citizen, nullptr);
    for (const BuffManager::PrepareBuff& prepare : buffs.m_lPrepareBuffDataList) {
        SCOPED_TRACE("prepare buff " + std::to_string(prepare.m_iId));
        const CharacterManager& citizens = CharacterManager::GetInst();
        citizen->m_iHp = citizens.GetMaxHp(*citizen) / 2;
        citizen->m_iRp = citizens.GetMaxRp(*citizen) / 2;
        const float hp = static_cast<float>(citizen->m_iHp), rp = static_cast<float>(citizen->m_iRp);
        buffs.m_lSelectPrepareBuffIds = {prepare.m_iId};
        PlayScene_Controller* run = RunSeeded(5);
        ASSERT_NE(run, nullptr);
        Steps(3);
        Character* explorer = run->GetExplorer();
        ASSERT_NE(explorer, nullptr);
        EXPECT_NE(explorer->GetUnitState(), UnitBase::UnitState::Dead);
        EXPECT_GT(explorer->GetMaxHp(), 0);
        const BuffManager::buffData* row = prepare.m_iId <= 3 ? buffs.GetBuffData(prepare.m_iId) : nullptr;
        const bool heals = row && row->m_eType == BuffManager::Type::HpPlus;
        const bool restores = row && row->m_eType == BuffManager::Type::RpPlus;
        if (heals) {
            EXPECT_GT(explorer->GetHp(), hp);
        } else {
            EXPECT_FLOAT_EQ(explorer->GetHp(), hp);
        }
        if (restores) {
            EXPECT_GT(explorer->GetRp(), rp);
        } else {
            EXPECT_LE(explorer->GetRp(), rp);  // the drain may take its first bite
        }
    }
}
