// A real monster's buffs in the run: stepped once a frame while the clock runs, its poison ticking
// through its own hits, the debuff icon from the icon template, and a buff taken again starting
// anew.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "explore/DebuffIcon.h"
#include "explore/PopulatedRunFixture.h"

namespace {

using Type = BuffManager::Type;

class MonsterBuffTest : public PopulatedRunFixture {
protected:
    void SetUp() override {
        PopulatedRunFixture::SetUp();
        AddMonster(941, {.hp = 30});
        run = Arena();
        ASSERT_NE(run, nullptr);
        run->SetStart(true);
    }
    // Frames of 50 ms of game time; with extra, each frame also steps the monster's buffs again.
    static void Seconds(float s, Monster* extra = nullptr) {
        for (float t = 0; t < s - 1e-4f; t += 0.05f) {
            engine::FrameLoop::Tick(0.05f);
            if (extra) extra->UpdateBuff();
        }
    }
    // The damage texts risen over units.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& m : run->m_lShowUpMessages)
            if (m.m_strMessage.rfind("HP -", 0) == 0) texts.push_back(m.m_strMessage);
        return texts;
    }

    PlayScene_Controller* run = nullptr;
};

}  // namespace

TEST_F(MonsterBuffTest, PoisonHurtsTheMonsterOnceASecondWhileTheClockRunsAndItsIconComesAndGoes) {
    Monster* monster = Spawn(run, 941, {4, 0});
    ASSERT_NE(monster, nullptr);
    BuffManager::buffData& poison = BuffRow(Type::Poison, 2.7f, 3);
    poison.m_isDebuff = true;
    poison.m_strResName = "poison";
    monster->AddBuff(poison, 0);

    engine::GameObject* grid = monster->m_pDebuffGrid.Get();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->ChildCount(), 1u);
    engine::GameObject* icon = grid->Children().front();
    ASSERT_NE(icon->GetComponent<DebuffIcon>(), nullptr) << "a copy of the icon template";
    EXPECT_EQ(icon->GetComponent<DebuffIcon>()->m_pBuffData, &poison);
    EXPECT_EQ(icon->GetComponentInChildren<engine::SpriteRenderer>(true)->Sprite(), "ingame_buff_poison");
    EXPECT_EQ(icon->Layer(), monster->Owner()->Layer());
    EXPECT_FLOAT_EQ(engine::Transform::Of(icon)->LocalScale().x, 0.6f);

    // Stepped however often: one step a frame, a tick a second of whole points.
    run->m_lShowUpMessages.clear();
    Seconds(1.2f, monster);
    EXPECT_FLOAT_EQ(monster->GetHp(), 28);
    EXPECT_EQ(Texts(), std::vector<std::string>{"HP -2"});
    run->SetStart(false);
    Seconds(3);
    EXPECT_FLOAT_EQ(monster->GetHp(), 28) << "the clock is stopped";
    run->SetStart(true);
    Seconds(3);
    EXPECT_FLOAT_EQ(monster->GetHp(), 24) << "three ticks in all";
    EXPECT_TRUE(monster->m_lBuffList.empty());
    EXPECT_EQ(grid->ChildCount(), 0u) << "the icon goes with the buff";

    // A poison that kills stops there: the dead take no more ticks.
    BuffManager::buffData& strong = BuffRow(Type::Poison, 30, 5);
    strong.m_isValueAccrue = true;
    monster->AddBuff(strong, 0);
    monster->AddBuff(strong, 0);
    run->m_lShowUpMessages.clear();
    Seconds(1.2f);
    EXPECT_EQ(monster->GetUnitState(), UnitBase::UnitState::Dead);
    EXPECT_EQ(Texts(), std::vector<std::string>{"HP -30"});
}

TEST_F(MonsterBuffTest, ABuffTakenAgainStartsAnewWithWhatWasLeftOrIsRefused) {
    struct Case {
        const char* name;
        int heldAccrue;
        int newAccrue, newTotal;
        int total;    // after the merge
        float lasts;  // seconds from the merge; 0: never ends
    } cases[] = {
        {"accrue type 2 adds what was left", 1, 2, 5, 7, 7},
        {"any other accrue type replaces", 1, 1, 4, 4, 4},
        {"the held row's accrue type 3 refuses", 3, 2, 5, 5, 1.9f},
        {"a new unlimited row makes it unlimited", 1, 2, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Monster* monster = Spawn(run, 941, {4, 0});
        ASSERT_NE(monster, nullptr);
        monster->AddBuff(BuffRow(Type::SpeedDown, 20, 5, c.heldAccrue), 0);
        Seconds(3.1f);
        ASSERT_EQ(monster->m_lBuffList.size(), 1u);
        const BuffManager::buffData& again = BuffRow(Type::SpeedDown, 40, c.newTotal, c.newAccrue);
        monster->AddBuff(again, 0);
        ASSERT_EQ(monster->m_lBuffList.size(), 1u) << "merged";
        const Buff& held = *monster->m_lBuffList.front();
        EXPECT_EQ(held.m_iConsumeValue, c.total);
        const bool refused = c.heldAccrue == 3;
        EXPECT_FLOAT_EQ(held.m_fValue, refused ? 20 : 40);
        engine::FrameLoop::Tick(0.05f);
        if (refused) {
            EXPECT_GT(held.m_fNowConsumeValue, 3) << "runs on";
        } else {
            EXPECT_LT(held.m_fNowConsumeValue, 0.1f) << "spent from 0 again";
        }
        const float lasts = c.lasts > 0 ? c.lasts : 8;
        Seconds(lasts - 0.3f);
        EXPECT_EQ(monster->m_lBuffList.size(), 1u) << "still running";
        Seconds(0.6f);
        EXPECT_EQ(monster->m_lBuffList.size(), c.lasts > 0 ? 0u : 1u);
        engine::GameObject::DestroyImmediate(monster->Owner());
        run->GetNowStage()->m_pMonsters.clear();
    }
}
