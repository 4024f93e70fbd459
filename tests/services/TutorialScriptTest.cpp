// The tutorial's step script on its own: the line of steps, the cured mutant's citizen that the
// change answer carries (drawn from the sample bundle's tables, with rows the cases add), and the
// run's gains written into the state on the way home.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/SampleBundleFixture.h"
#include "data/json/JsonRead.h"
#include "engine/core/Random.h"
#include "model/CharacterManager.h"
#include "model/InventoryManager.h"
#include "model/MissionManager.h"
#include "model/MonsterManager.h"
#include "model/PlayerManager.h"
#include "model/TutorialManager.h"
#include "platform/JsonWriter.h"
#include "services/TutorialScript.h"

namespace {

using Kind = TutorialScript::Kind;

class TutorialScriptTest : public SampleBundleFixture {
protected:
    void SetUp() override {
        SampleBundleFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadAll());
    }
};

}  // namespace

// From 100 every step names a successor in the script, and following them passes every step but
// the death pages (reached only by the run's divert to 1250, which leads back to 1225) and ends
// at 4600, which stays.
TEST(TutorialScriptLineTest, EveryStepLeadsOnToTheLastAndOnlyTheDeathPagesLieOffTheLine) {
    const auto steps = TutorialScript::Steps();
    EXPECT_EQ(steps.size(), 61u);
    std::set<int> seen;
    int step = TutorialManager::kFirstStep;
    while (seen.insert(step).second) {
        const TutorialScript::Step* found = TutorialScript::Find(step);
        ASSERT_NE(found, nullptr) << step;
        ASSERT_NE(TutorialScript::Find(found->next), nullptr) << step << " leads to " << found->next;
        step = found->next;
    }
    EXPECT_EQ(step, TutorialScript::kLastStep);
    for (const auto& s : steps) {
        if (!seen.count(s.step)) {
            EXPECT_TRUE(s.step == 1250 || s.step == 1275) << s.step << " cannot be reached";
        }
    }
    EXPECT_EQ(TutorialScript::Find(1250)->next, 1275);
    EXPECT_EQ(TutorialScript::Find(1275)->next, 1225);
    EXPECT_TRUE(TutorialScript::Find(1275)->chains);
    EXPECT_EQ(TutorialScript::Find(1225)->next, 1600);
    for (const auto& s : steps) {
        if (s.kind == Kind::Page) {
            EXPECT_FALSE(s.where.empty()) << s.step;
        }
    }
}

// Draws: an index never reaches the list's last entry, a potential never its range's last value.
TEST(TutorialScriptLineTest, DrawsLeaveOutTheLastEntryAndTheRangesUpperEnd) {
    engine::Random::Seed(7);
    std::set<int> indexes, potentials;
    for (int i = 0; i < 400; ++i) {
        indexes.insert(TutorialScript::DrawIndex(4));
        potentials.insert(TutorialScript::DrawPotential({2, 5}));
    }
    EXPECT_EQ(indexes, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(potentials, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(TutorialScript::DrawIndex(1), 0);
    EXPECT_EQ(TutorialScript::DrawIndex(0), 0);
    EXPECT_EQ(TutorialScript::DrawPotential({6, 6}), 6);
    EXPECT_EQ(TutorialScript::DrawPotential({}), 0);
}

// The change answer's citizen for mutants of added pollution levels whose citizen-gen rows the
// cases set: abilities and items in range, HP = DEFAULT_MAX_HP 100 + level 1's 5 + the CON row of
// con + mask con + suit con, RP = DEFAULT_MAX_RP 50 + mask and suit plus-RP + level 1's 2.
TEST_F(TutorialScriptTest, TheChangedCitizenComesFromTheGenRowOfTheMutantsPollutionLevel) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> genIds;  // the level's list; its last entry is never drawn
        CharacterManager::CitizenGenData gen;
        std::string expected;  // the "character" as JSON
    };
    using Gen = CharacterManager::CitizenGenData;
    const Case cases[] = {
        // Mask 301 (con 0, RP +3) and suit 201 (con 1, RP +5); con 2 + 1 -> CON row 3 (+15).
        {"equal ranges and a mask and a suit", {900, 901},
         Gen{900, 2, {2, 2}, {3, 3}, {4, 4}, {1, 1}, {301}, {201}, {}},
         R"({"grade":2,"rareType":2,"con":2,"dex":3,"str":4,"luck":1,"itemMaskId":301,"itemSuitId":201,"itemBotId":0,"hp":120,"rp":60})"},
        // No mask, no bot: the HP counts the suit's con alone (con 1 + suit 202's 2 -> row 3).
        {"no mask and no bot", {900},
         Gen{900, 1, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {}, {202}, {}},
         R"({"grade":2,"rareType":1,"con":1,"dex":1,"str":1,"luck":1,"itemMaskId":0,"itemSuitId":202,"itemBotId":0,"hp":120,"rp":62})"},
        // An item the table lacks is worn as nothing; a bot adds neither HP nor RP.
        {"an unknown mask and a bot", {900},
         Gen{900, 3, {1, 1}, {2, 2}, {2, 2}, {2, 2}, {399}, {}, {401}},
         R"({"grade":2,"rareType":3,"con":1,"dex":2,"str":2,"luck":2,"itemMaskId":0,"itemSuitId":0,"itemBotId":401,"hp":110,"rp":52})"},
    };
    CharacterManager& characters = CharacterManager::GetInst();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        characters.m_lMutationPollutionLevelDataList.push_back({9, c.genIds});
        characters.m_lCitizenGenDataList.insert(characters.m_lCitizenGenDataList.begin(), c.gen);
        CharacterManager::CharacterOwn mutant;
        mutant.m_pData->m_iStartPollutionLevel = 9;
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(platform::JsonWriter::Write(platform::JsonValue(TutorialScript::ChangedCitizen(mutant))), c.expected);
        characters.m_lMutationPollutionLevelDataList.pop_back();
        characters.m_lCitizenGenDataList.erase(characters.m_lCitizenGenDataList.begin());
    }
    CharacterManager::CharacterOwn unknown;
    unknown.m_pData->m_iStartPollutionLevel = 77;
    EXPECT_TRUE(TutorialScript::ChangedCitizen(unknown).Empty()) << "no pollution-level row: no answer";
    EXPECT_EQ(m_errors.size(), 1u);
}

// The way home from the tutorial run: currencies added, HP truncated but at least 1, RP truncated,
// carried items made from the gathered map, monsters marked killed, every rescued character a new
// record of serial 1 carrying the figure's looks and equipment.
TEST_F(TutorialScriptTest, TheRunsGainsGoIntoTheStateOnTheWayHome) {
    struct Case {
        float hp, rp;
        std::int32_t keptHp, keptRp;
    };
    const Case cases[] = {{0.4f, 3.7f, 1, 3}, {57.9f, 20.2f, 57, 20}, {0, 0, 1, 0}};
    PlayerManager& player = PlayerManager::GetInst();
    MonsterManager& monsters = MonsterManager::GetInst();
    ASSERT_FALSE(monsters.m_lMonsterDataList.empty());
    const std::int32_t monster = monsters.m_lMonsterDataList.front().m_iId;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        player.SetGold(100);
        player.SetRuby(7);
        for (auto& row : monsters.m_lMonsterDataList) row.m_isKill = false;
        CharacterManager::CharacterOwn citizen;
        citizen.m_iHp = 80;
        citizen.m_lHaveItem.push_back(std::make_shared<ItemManager::Item>(5, 1));
        TutorialScript::RunGains gains;
        gains.gold = 40;
        gains.ruby = 3;
        gains.hasExplorer = true;
        gains.hp = c.hp;
        gains.rp = c.rp;
        gains.items = {{10101, 2}, {10102, 1}};
        gains.kills = {monster, 999999};
        for (int i = 0; i < 2; ++i) {
            auto rescued = std::make_shared<CharacterManager::TempCharacterOwn>();
            rescued->m_pData->m_iGrade = 1;
            rescued->m_lEquipItem.push_back(std::make_shared<ItemManager::Item>(301, 1));
            gains.rescued.push_back(rescued);
        }
        TutorialScript::RunAccounting(gains, citizen);

        EXPECT_EQ(player.GetGold(), 140);
        EXPECT_EQ(player.GetRuby(), 10);
        EXPECT_EQ(citizen.m_iHp, c.keptHp);
        EXPECT_EQ(citizen.m_iRp, c.keptRp);
        ASSERT_EQ(citizen.m_lHaveItem.size(), 2u);
        EXPECT_EQ(citizen.m_lHaveItem[0]->m_iSrl, 10101);
        EXPECT_EQ(citizen.m_lHaveItem[0]->m_iCount, 2);
        EXPECT_EQ(citizen.m_lHaveItem[1]->m_iSrl, 10102);
        EXPECT_TRUE(monsters.m_lMonsterDataList.front().m_isKill);
        ASSERT_EQ(citizen.m_lRescueCharacter.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            const auto& own = citizen.m_lRescueCharacter[i];
            EXPECT_EQ(own->m_iId, 1);
            EXPECT_EQ(own->m_pData, gains.rescued[i]->m_pData);
            ASSERT_EQ(own->m_lEquipItem.size(), 1u);
            EXPECT_TRUE(own->m_lHaveItem.empty());
            EXPECT_TRUE(own->m_lRescueCharacter.empty());
        }
    }
}

// A page that cannot open (here: no scene, so no "TutorialPanel") ends its step at once; the step
// goes on to its successor instead of running itself again.
TEST_F(TutorialScriptTest, APageThatCannotOpenGoesOnToTheNextStep) {
    TutorialManager* tutorial = TutorialManager::Instance();
    tutorial->SetEnable(true);
    tutorial->SetNextStep(150);
    tutorial->NextStep();
    EXPECT_EQ(tutorial->GetNowStep(), 200);
    EXPECT_EQ(tutorial->GetNextStep(), 300);
    tutorial->SetEnable(false);
}
