// The invasion scene over the sample bundle: the teams from the roster and the chosen area, the
// battle proper once every unit has engaged, units falling as a pool shrinks (those fighting
// first, then the weakest), the end, the timing bar's chains and buffs, and the result screen
// three seconds of game time later with its reward rows or penalty cards and the end request.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/InvasionRules.h"
#include "battle/InvasionSceneFixture.h"
#include "battle/InvasionScene_Buff.h"
#include "battle/InvasionScene_RewardContent.h"
#include "data/GlobalManager.h"
#include "data/LanguageManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiProgressBar.h"
#include "engine/ui/UiSprite.h"
#include "lobby/LobbyDialogs.h"
#include "model/PublicFunction.h"
#include "shell/AutoFade.h"
#include "support/FeedbackDialogs.h"
#include "support/FramesUntil.h"
#include "support/LabelsInBoxes.h"

namespace {

float Distance(engine::Vector2 a, engine::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

class InvasionSceneTest : public InvasionSceneFixture {
protected:
    static std::string LabelText(const engine::GameObject* root, std::string_view path) {
        const engine::GameObject* part = root ? root->FindChild(path) : nullptr;
        const auto* label = part ? part->GetComponent<engine::UiLabel>() : nullptr;
        return label ? label->Text() : "<none>";
    }
    static float Bar(const engine::GameObject* root, std::string_view path) {
        const engine::GameObject* part = root ? root->FindChild(path) : nullptr;
        const auto* bar = part ? part->GetComponent<engine::UiProgressBar>() : nullptr;
        return bar ? bar->Value() : -1;
    }
    static std::string SpriteOf(const engine::GameObject* object) {
        const auto* sprite = object ? object->GetComponent<engine::UiSprite>() : nullptr;
        return sprite ? sprite->SpriteName() : "<none>";
    }
    static std::string Text(std::string_view key, std::string_view arg = {}) { return LanguageManager::GetInst().GetText(key, arg); }
    // The shown labels of the scene's interface whose texts reach out of their boxes.
    static std::vector<std::string> Outside(const InvasionScene_Controller& scene) {
        return labels_in_boxes::Outside(scene.m_pInGamePanel->Parent());
    }
    // A new icon of that kind at that distance right of the marker (negative: left of it); no
    // other icon comes after it.
    engine::GameObject* Icon(InvasionScene_Controller& scene, int kind, float distance) {
        draws.ints = {kind};
        draws.floats = {1e9f};
        scene.MakeBuff();
        engine::GameObject* icon = scene.m_lBuffIconList->back().Get();
        const float marker = engine::Transform::Of(scene.m_pBuffDestination.Get())->LocalPosition().x;
        engine::Transform* t = engine::Transform::Of(icon);
        t->SetLocalPosition({marker + distance, t->LocalPosition().y, 0});
        return icon;
    }
    // The end request's body as the stand-in server got it, answered with answer.
    std::string EndSent(InvasionScene_Controller& scene, const std::string& answer = R"({"ret":{}})") {
        m_server.Answer("play/occupation/captureEnd", answer);
        m_server.ClearRequests();
        engine::GameObject* end = scene.m_pGameResultImg->FindChild("EndBtn");
        EXPECT_TRUE(end && end->ActiveInHierarchy());
        if (end) end->GetComponent<engine::UiButton>()->Click();
        EXPECT_TRUE(FramesUntil([] { return !WebServer::Instance()->GetIsRequesting(); }));
        const auto requests = m_server.Requests();
        return requests.empty() ? "" : requests.back().path + " " + requests.back().body;
    }
};

}  // namespace

TEST_F(InvasionSceneTest, TheTeamsComeFromTheRosterAndTheChosenArea) {
    const auto a = AddCitizen(1, 2, 3, 4, 30, 5);   // AP 16
    const auto b = AddCitizen(2, 4, 5, 2, 10, 0);   // AP 32
    AddCitizen(9, 5, 5, 5, 50, 10, CharacterManager::kGradeMutant);
    const InvasionManager::OccupationData& area = Area(2);
    InvasionScene_Controller* scene = Enter(2);
    ASSERT_NE(scene, nullptr);
    const CharacterManager& characters = CharacterManager::GetInst();

    const std::vector<Unit*> mine = Units(scene->m_pMyTeams), theirs = Units(scene->m_pEnemyTeams);
    ASSERT_EQ(mine.size(), 2u) << "citizens only";
    ASSERT_EQ(theirs.size(), static_cast<std::size_t>(area.m_iUnitCount));
    EXPECT_EQ(mine[0]->tempSrl, 2) << "sorted by AP + DP: 32 + 100 before 16 + 350";
    EXPECT_EQ(mine[1]->tempSrl, 1);
    EXPECT_EQ(mine[1]->m_iAp, 16);
    EXPECT_EQ(mine[1]->m_iDp, 350);
    EXPECT_EQ(mine[1]->m_iAvoidRate, characters.GetDexData(3)->m_iInvasionAvoidRate);
    EXPECT_EQ(mine[1]->m_iCriticalRate, characters.GetLuckData(4)->m_iInvasionCriticalRate);
    EXPECT_EQ(scene->m_pMyTeams.m_iNowDp, 350 + 100);
    EXPECT_EQ(scene->m_pMyTeams.m_iMaxDp, characters.GetCharacterMaxDp(*a) + characters.GetCharacterMaxDp(*b));
    EXPECT_LT(scene->m_pMyTeams.m_iNowDp, scene->m_pMyTeams.m_iMaxDp) << "a tired team starts part-full";
    EXPECT_EQ(scene->m_pEnemyTeams.m_iNowDp, area.m_iTotalDp);
    EXPECT_EQ(scene->m_pEnemyTeams.m_iMaxDp, area.m_iTotalDp);
    for (const Unit* unit : theirs) {
        EXPECT_EQ(unit->m_iAp, area.m_iAp);
        EXPECT_EQ(unit->m_iDp, 0);
        EXPECT_EQ(unit->m_iAvoidRate, area.m_iAvoidRate);
        EXPECT_EQ(unit->m_iCriticalRate, area.m_iCriticalRate);
        EXPECT_LE(Distance(unit->Position(), {2.6f, 6.6f}), 1.5f + 1e-4f);
        EXPECT_FALSE(unit->m_pSkeletonAnim->Attachment("mask").empty()) << "a mask of the area's";
        EXPECT_EQ(unit->m_pSkeletonAnim->Attachment("teamred"), "teamred");
    }
    for (const Unit* unit : mine) {
        EXPECT_LE(Distance(unit->Position(), {-3, -2.4f}), 1.5f + 1e-4f);
        const float ring = Distance(unit->m_vFirstDestinationPos, {0, 2.1f});
        EXPECT_TRUE(ring >= 0.5f - 1e-4f && ring <= 1.5f + 1e-4f) << ring;
        EXPECT_FLOAT_EQ(engine::Transform::Of(unit->Owner())->Position().z, unit->Position().y * 0.1f);
        EXPECT_EQ(unit->m_pSkeletonAnim->Attachment("teamgreen"), "teamgreen");
        EXPECT_EQ(unit->GetUnitState(), State::FirstMove);
        EXPECT_EQ(unit->m_fMoveSpeed, scene->m_fUnitMoveSpeed);
    }

    EXPECT_EQ(LabelText(scene->m_pMyTeamObj.Get(), "Name"), "Tester's group");
    EXPECT_EQ(LabelText(scene->m_pMyTeamObj.Get(), "Ap"), "48");
    EXPECT_EQ(LabelText(scene->m_pEnemyTeamObj.Get(), "Name"), Text("INVASION_MY_GROUP_NAME", Text("INVASION_NAME_2")));
    EXPECT_EQ(LabelText(scene->m_pEnemyTeamObj.Get(), "Ap"), std::to_string(area.m_iAp * area.m_iUnitCount));
    EXPECT_EQ(LabelText(scene->m_pMyTeamObj.Get(), "Dp"), "450/" + std::to_string(scene->m_pMyTeams.m_iMaxDp));
    EXPECT_FLOAT_EQ(Bar(scene->m_pMyTeamObj.Get(), "Slider"), 450.0f / static_cast<float>(scene->m_pMyTeams.m_iMaxDp));
    EXPECT_FLOAT_EQ(Bar(scene->m_pEnemyTeamObj.Get(), "Slider"), 1);
    EXPECT_FALSE(scene->m_pInGamePanel->FindChild("NowBuff/Img")->ActiveSelf()) << "no chain yet";
    EXPECT_EQ(Bar(scene->m_pInGamePanel.Get(), "NowBuff/Slider"), 0);
    EXPECT_FALSE(scene->m_isAttacking);
    EXPECT_EQ(scene->m_pBackGround->GetComponent<engine::SpriteRenderer>()->Sprite(), "invasion_background_2");
    EXPECT_EQ(Outside(*scene), std::vector<std::string>{});
}

// The approach deals no damage and makes no icons; the last engagement starts the battle proper,
// whose first icon comes 0.3 to 0.8 seconds later.
TEST_F(InvasionSceneTest, TheBattleBeginsWhenTheLastUnitEngages) {
    AddCitizen(1, 2, 1, 1, 40, 10);
    AddCitizen(2, 3, 1, 1, 40, 10);
    InvasionScene_Controller* scene = Enter(1);
    ASSERT_NE(scene, nullptr);
    const std::int32_t mine = scene->m_pMyTeams.m_iNowDp, theirs = scene->m_pEnemyTeams.m_iNowDp;
    int frames = 0;
    for (; frames < 60 * 30 && !scene->m_isAttacking; ++frames) Frames(1);
    ASSERT_TRUE(scene->m_isAttacking) << "every unit engaged within 30 s";
    EXPECT_GT(frames, 60) << "the approach takes its time";
    for (const auto* group : {&scene->m_pMyTeams, &scene->m_pEnemyTeams})
        for (const State state : States(*group)) EXPECT_EQ(state, State::Attack);
    EXPECT_EQ(scene->m_pMyTeams.m_iNowDp, mine);
    EXPECT_EQ(scene->m_pEnemyTeams.m_iNowDp, theirs);
    EXPECT_TRUE(scene->m_lBuffIconList->empty());
    EXPECT_GE(scene->m_fBuffMakeTime, 0.3f);
    EXPECT_LE(scene->m_fBuffMakeTime, 0.8f);
    const float first = scene->m_fBuffMakeTime;
    for (float t = 0; t < first - 0.05f; t += 1.0f / 60) Frames(1);
    EXPECT_TRUE(scene->m_lBuffIconList->empty());
    Frames(6);
    EXPECT_EQ(scene->m_lBuffIconList->size(), 1u) << "the first icon";
    // Icons slide left and go once past the marker by more than the touch scale.
    engine::GameObject* icon = scene->m_lBuffIconList->front().Get();
    const float x0 = engine::Transform::Of(icon)->LocalPosition().x;
    Frames(1);
    EXPECT_LT(engine::Transform::Of(icon)->LocalPosition().x, x0);
}

// Ten enemies on a pool of 1000: none falls at 95 %, one at 85 %, six at 35 % (the one fighting
// first, then the weakest), nine at 5 %; the last hit below 0 ends it.
TEST_F(InvasionSceneTest, UnitsFallAsThePoolShrinksFightingOnesFirst) {
    AddCitizen(1, 2, 1, 1, 40, 10);
    Area(1).m_iUnitCount = 10;
    Area(1).m_iTotalDp = 1000;
    InvasionScene_Controller* scene = Enter(1);
    ASSERT_NE(scene, nullptr);
    const std::vector<Unit*> theirs = Units(scene->m_pEnemyTeams);
    Unit* me = Units(scene->m_pMyTeams)[0];
    ASSERT_EQ(theirs.size(), 10u);
    const auto fallen = [&] {
        std::vector<int> down;
        for (std::size_t i = 0; i < theirs.size(); ++i)
            if (theirs[i]->GetUnitState() == State::Dead) down.push_back(static_cast<int>(i));
        return down;
    };
    scene->SufferAp(1, 50);
    EXPECT_EQ(fallen(), std::vector<int>{});
    scene->SufferAp(1, 100);
    EXPECT_EQ(fallen(), std::vector<int>{0}) << "the weakest first";
    // The player's unit fights the eighth.
    me->m_eState = State::Attack;
    me->SetMyRealTarget(*theirs[7]);
    scene->SufferAp(1, 500);
    EXPECT_EQ(fallen(), (std::vector<int>{0, 1, 2, 3, 4, 7}));
    EXPECT_EQ(me->GetUnitState(), State::TargetMove) << "its target fell";
    ASSERT_NE(me->m_pMyTempTargetUnit.Get(), nullptr);
    EXPECT_NE(me->m_pMyTempTargetUnit->GetUnitState(), State::Dead) << "it runs to a living one";
    EXPECT_EQ(me->m_pMyTargetUnit.Get(), theirs[7]) << "the first target stays";
    EXPECT_EQ(LabelText(scene->m_pEnemyTeamObj.Get(), "Dp"), "350/1000");
    scene->SufferAp(1, 300);
    EXPECT_EQ(fallen().size(), 9u);
    EXPECT_FALSE(scene->IsGameOver());

    scene->SufferAp(1, 999);
    EXPECT_EQ(scene->m_pEnemyTeams.m_iNowDp, 0);
    EXPECT_EQ(fallen().size(), 10u);
    EXPECT_EQ(me->GetUnitState(), State::Victory);
    EXPECT_TRUE(scene->IsGameOver());
    EXPECT_FALSE(scene->m_isAttacking);
    EXPECT_EQ(LabelText(scene->m_pEnemyTeamObj.Get(), "Dp"), "0/1000");
}

// The result waits three seconds of game time (a time scale of 0 holds it); after a victory it
// lists the area's rewards and its end button reports the victory.
TEST_F(InvasionSceneTest, AVictoryShowsTheAreasRewardsAndReportsIt) {
    AddCitizen(1, 2, 1, 1, 40, 10);
    InvasionScene_Controller* scene = Enter(5);
    ASSERT_NE(scene, nullptr);
    scene->SufferAp(1, 1 << 30);
    EXPECT_FALSE(scene->m_pGameResultImg->ActiveSelf());
    engine::Time::SetTimeScale(0);
    Frames(300);
    EXPECT_FALSE(scene->m_pGameResultImg->ActiveSelf()) << "game time stands still";
    engine::Time::SetTimeScale(1);
    Frames(170);
    EXPECT_FALSE(scene->m_pGameResultImg->ActiveSelf());
    Frames(20);
    ASSERT_TRUE(scene->m_pGameResultImg->ActiveSelf());
    const engine::GameObject* result = scene->m_pGameResultImg.Get();
    EXPECT_EQ(SpriteOf(result->FindChild("Result")), "lobby_pvp_result_win");
    EXPECT_EQ(LabelText(result, "Label"), Text("INVASION_REWARD"));
    const std::vector<engine::GameObject*> rows = scene->m_pRewardGrid->Children();
    ASSERT_EQ(rows.size(), 3u) << "area 5: gold, ruby and a gacha";
    EXPECT_EQ(SpriteOf(rows[0]->FindChild("Sprite")), "lobby_icon_gold");
    EXPECT_EQ(LabelText(rows[0], "Name"), "X 3000");
    EXPECT_EQ(LabelText(rows[1], "Name"), "X 50");
    EXPECT_EQ(SpriteOf(rows[2]->FindChild("Sprite")), "lobby_1_icon_randombox");
    EXPECT_EQ(LabelText(rows[2], "Name"), Text("RANDOM_BOX"));
    EXPECT_TRUE(scene->m_pPaneltyCitizenGrid->Children().empty());
    EXPECT_EQ(Outside(*scene), std::vector<std::string>{});
    // A refused end shows the path and the type on the scene's own dialog and stays; the button
    // sends again.
    EXPECT_EQ(EndSent(*scene, R"({"err":{"type":4}})"), R"(occupation/captureEnd {"isClear":true})");
    EXPECT_EQ(feedback_dialogs::DialogText(UI_FeedbackPanel::kOkBack), LobbyDialogs::RefusalText("occupation/captureEnd", 4));
    EXPECT_FALSE(InvasionManager::GetInst().GetOccupationData(5)->m_isClear);
    feedback_dialogs::CloseDialogs();
    EXPECT_EQ(EndSent(*scene), R"(occupation/captureEnd {"isClear":true})");
    EXPECT_TRUE(InvasionManager::GetInst().GetOccupationData(5)->m_isClear);
    EXPECT_TRUE(AutoFade::Fading()) << "the lobby loads";
}

// Each kind of reward row on the row template: gold and ruby with their amount, a gacha's box by
// its id (the random box and "RANDOM_BOX" for other ids), other kinds by their icon and name.
TEST_F(InvasionSceneTest, RewardRowsShowTheirIconAndNameByKind) {
    AddCitizen(1, 2, 1, 1, 40, 10);
    InvasionScene_Controller* scene = Enter(1);
    ASSERT_NE(scene, nullptr);
    struct Case {
        std::int32_t type, refId, ref;
        std::string sprite, name;
    };
    const Case cases[] = {
        {1, 0, 500, "lobby_icon_gold", "X 500"},
        {2, 0, 20, "lobby_icon_ruby", "X 20"},
        {5, 28, 1, "lobby_1_icon_materialbox", Text("REWARD_GACHA_NAME_28")},
        {5, 1, 1, "lobby_1_icon_adbox", Text("REWARD_GACHA_NAME_1")},
        {5, 3, 1, "lobby_1_icon_randombox", Text("RANDOM_BOX")},
        {7, 101, 2, PublicFunction::GetIconName(7, 101), PublicFunction::GetRewardName(7, 101, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.refId));
        engine::GameObject* row = engine::GameObject::Instantiate(scene->m_pRewardContent.Get(), scene->m_pRewardGrid.Get());
        row->SetActive(true);
        row->GetComponent<InvasionScene_RewardContent>()->Init(c.type, c.refId, c.ref);
        EXPECT_EQ(SpriteOf(row->FindChild("Sprite")), c.sprite);
        EXPECT_EQ(LabelText(row, "Name"), c.name);
    }
    EXPECT_EQ(Text("RANDOM_BOX"), "Random box");
    EXPECT_EQ(PublicFunction::GetRewardName(7, 101, 2), "Scrap") << "the sample's item 101";
}

// After a defeat with more characters than INVASION_PENALTY_MAX_CNT (2), the weighted count of
// citizens is drawn and shown as cards, and the end reports them.
TEST_F(InvasionSceneTest, ADefeatDrawsThePenaltyShowsItsCardsAndReportsThem) {
    ASSERT_EQ(GlobalManager::GetInst().GetConstValue_Int("INVASION_PENALTY_MAX_CNT"), 2);
    ASSERT_EQ(GlobalManager::GetInst().GetConstValue("INVASION_PENALTY_CNT_RATE"), "[[0,50],[1,30],[2,20]]");
    const auto a = AddCitizen(1, 2, 1, 1, 40, 10);
    a->m_pData->m_strName = "Marigold Wrenfield";
    AddCitizen(2, 3, 1, 1, 40, 10);
    AddCitizen(3, 1, 1, 1, 40, 10);
    InvasionScene_Controller* scene = Enter(1);
    ASSERT_NE(scene, nullptr);
    scene->SufferAp(2, 1 << 30);
    for (const State state : States(scene->m_pMyTeams)) EXPECT_EQ(state, State::Dead);
    for (const State state : States(scene->m_pEnemyTeams)) EXPECT_EQ(state, State::Victory);
    draws.ints = {81, 2, 0};  // two citizens: the third of the list, then the first
    Frames(200);
    ASSERT_TRUE(scene->m_pGameResultImg->ActiveSelf());
    const engine::GameObject* result = scene->m_pGameResultImg.Get();
    EXPECT_EQ(SpriteOf(result->FindChild("Result")), "lobby_pvp_result_lose");
    EXPECT_EQ(scene->m_lPaneltySrl, (std::vector<std::int32_t>{3, 1}));
    EXPECT_EQ(LabelText(result, "Label"), Text("INVASION_PANELTY_CITIZEN"));
    const std::vector<engine::GameObject*> cards = scene->m_pPaneltyCitizenGrid->Children();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(LabelText(cards[1], "Level"), "Lv.1");
    EXPECT_EQ(LabelText(cards[1], "Ap"), "AP 16");
    EXPECT_EQ(LabelText(cards[1], "Dp"), "DP 500") << "as it is before the penalty";
    EXPECT_TRUE(LabelText(cards[1], "Name").ends_with("...")) << "cut to the card";
    EXPECT_EQ(Outside(*scene), std::vector<std::string>{});
    EXPECT_EQ(EndSent(*scene), R"(occupation/captureEnd {"isClear":false,"penaltySrls":[3,1]})");
    EXPECT_EQ(std::make_pair(a->m_iHp, a->m_iRp), std::make_pair(1, 0)) << "the answer applies the penalty";
}

// Without more characters than the limit nobody pays: the banner alone, and an empty list sent.
TEST_F(InvasionSceneTest, ADefeatWithFewCharactersShowsOnlyItsBanner) {
    AddCitizen(1, 2, 1, 1, 40, 10);
    AddCitizen(2, 3, 1, 1, 40, 10);
    InvasionScene_Controller* scene = Enter(1);
    ASSERT_NE(scene, nullptr);
    scene->SufferAp(2, 1 << 30);
    Frames(200);
    const engine::GameObject* result = scene->m_pGameResultImg.Get();
    ASSERT_TRUE(result->ActiveSelf());
    EXPECT_EQ(SpriteOf(result->FindChild("Result")), "lobby_pvp_result_lose");
    EXPECT_FALSE(result->FindChild("BackGround")->ActiveSelf());
    EXPECT_FALSE(result->FindChild("Label")->ActiveSelf());
    EXPECT_TRUE(scene->m_pPaneltyCitizenGrid->Children().empty());
    EXPECT_EQ(EndSent(*scene), R"(occupation/captureEnd {"isClear":false,"penaltySrls":[]})");
}

// Chains of the timing bar, a step a row: the kind touched, its distance from the marker in
// shares of the touch scale, and the chain after it. The last touch fires the attack buff: one
// strike of the player's whole AP that no evasion stops.
TEST_F(InvasionSceneTest, TouchesOfOneKindAddUpAndAnotherKindStartsAgain) {
    AddCitizen(1, 2, 1, 1, 40, 10);
    InvasionScene_Controller* scene = Enter(1);
    ASSERT_NE(scene, nullptr);
    scene->m_isAttacking = true;
    // The units stand where they are and deal no hits of their own.
    for (const auto* group : {&scene->m_pMyTeams, &scene->m_pEnemyTeams})
        for (const auto& ref : group->m_lUnitList) {
            ref->m_fAttackDelay = 1e9f;
            ref->m_fMoveSpeed = 0;
            ref->m_iUnconditionalAvoidCnt = 5;
        }
    struct Step {
        int kind;
        float d;
        std::int32_t points, chain;
    };
    const Step steps[] = {
        {2, 1.5f, 0, 2},    // an icon still far right: bad, a new chain with 0 points
        {2, 0.1f, 40, 2},   // the best grade at its bound
        {2, 0.3f, 60, 2},   // great
        {2, -0.8f, 65, 2},  // good, left of the marker
        {1, 0.5f, 10, 1},   // another kind: the 65 points are lost
        {1, 0.1f, 50, 1},
        {1, 0.1f, 90, 1},
        {1, 0.1f, 0, 0},    // 130: the attack buff fires and the chain ends
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.kind) + " at " + std::to_string(step.d));
        Icon(*scene, step.kind, step.d * scene->m_fBuffGetMaxDistance);
        const std::int32_t pool = scene->m_pEnemyTeams.m_iNowDp;
        scene->TouchBuff();
        EXPECT_EQ(scene->m_iBuffPoint, step.points);
        EXPECT_EQ(scene->m_iNowBuffId, step.chain);
        EXPECT_EQ(scene->m_pInGamePanel->FindChild("NowBuff/Img")->ActiveSelf(), step.chain != 0);
        EXPECT_FLOAT_EQ(Bar(scene->m_pInGamePanel.Get(), "NowBuff/Slider"), static_cast<float>(step.points) / 100);
        EXPECT_EQ(pool - scene->m_pEnemyTeams.m_iNowDp, step.chain == 0 ? 16 : 0);
        Frames(1);  // the touched icon goes
        EXPECT_TRUE(scene->m_lBuffIconList->empty());
    }
    const engine::GameObject* banner = scene->m_pActiveBuffEffect.Get();
    EXPECT_TRUE(banner->ActiveSelf());
    EXPECT_EQ(LabelText(banner, "ActiveBuffLabel"), Text("INVASION_BUFF_ACTIVE_1"));
    EXPECT_EQ(SpriteOf(banner->FindChild("Icon")), "invasion_buff_attack");
    Frames(40);  // grown
    EXPECT_EQ(Outside(*scene), std::vector<std::string>{});
    Frames(60 * 3 - 30);
    EXPECT_FALSE(banner->ActiveSelf()) << "the banner goes after 3 s";

    // Two icons as far from the marker: the earlier is taken; a touch while it is going does
    // nothing, and the next frame leaves the other one to touch.
    engine::GameObject* earlier = Icon(*scene, 3, 20);
    Icon(*scene, 4, -20);
    scene->TouchBuff();
    EXPECT_EQ(scene->m_iNowBuffId, 3);
    EXPECT_TRUE(earlier->GetComponent<InvasionScene_Buff>()->GetIsDestroy());
    const std::int32_t points = scene->m_iBuffPoint;
    scene->TouchBuff();
    EXPECT_EQ(std::make_pair(scene->m_iNowBuffId, scene->m_iBuffPoint), std::make_pair(3, points));
    Frames(1);
    ASSERT_EQ(scene->m_lBuffIconList->size(), 1u);
    scene->TouchBuff();
    EXPECT_EQ(scene->m_iNowBuffId, 4);
    // No touch counts once the battle is over.
    scene->Gameover();
    Icon(*scene, 4, 0);
    scene->TouchBuff();
    EXPECT_EQ(scene->m_iNowBuffId, 4);
    EXPECT_EQ(scene->m_iBuffPoint, scene->m_iBuffTouchGreatPoint);
}

// The evasion and awaken buffs give every unit of the player one more sure evasion or critical,
// the stun holds every enemy for 2 seconds; fallen units count in each.
TEST_F(InvasionSceneTest, TheOtherBuffsChargeTheTeamOrStunTheEnemyFallenUnitsToo) {
    AddCitizen(1, 2, 1, 1, 40, 10);
    AddCitizen(2, 2, 1, 1, 40, 10);
    InvasionScene_Controller* scene = Enter(1);
    ASSERT_NE(scene, nullptr);
    const std::vector<Unit*> mine = Units(scene->m_pMyTeams), theirs = Units(scene->m_pEnemyTeams);
    mine[1]->m_eState = State::Dead;
    theirs[0]->m_eState = State::Dead;
    for (const int kind : {InvasionRules::kBuffEvasion, InvasionRules::kBuffEvasion, InvasionRules::kBuffAwaken, InvasionRules::kBuffStun}) {
        scene->m_iNowBuffId = kind;
        scene->BuffActive();
    }
    for (const Unit* unit : mine) {
        EXPECT_EQ(unit->m_iUnconditionalAvoidCnt, 2);
        EXPECT_EQ(unit->m_iUnconditionalCriticalCnt, 1);
    }
    for (const Unit* unit : theirs) {
        EXPECT_EQ(unit->GetUnitState(), State::Stun);
        EXPECT_EQ(unit->m_fStunTime, 2);
        EXPECT_EQ(unit->m_iUnconditionalAvoidCnt, 0);
    }
    EXPECT_EQ(LabelText(scene->m_pActiveBuffEffect.Get(), "ActiveBuffLabel"), Text("INVASION_BUFF_ACTIVE_4"));
    // Stunned, the fallen one counts as standing; when the stun ends it lies again.
    Frames(130);
    EXPECT_EQ(theirs[0]->GetUnitState(), State::Dead);
    EXPECT_NE(theirs[1]->GetUnitState(), State::Stun);
}
