// The end of an invasion battle over the stand-in server: the request's body, the answer applied
// by the parser (the area's clear flag, the rewards, the HP 1 / RP 0 penalty after a defeat) and
// the handlers; the current area of the stage map.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/InvasionScene_WebRequest.h"
#include "model/CharacterManager.h"
#include "model/InvasionManager.h"
#include "model/PlayerManager.h"
#include "model/RewardManager.h"
#include "shell/AutoFade.h"
#include "support/RequestFixture.h"

namespace {

using Own = CharacterManager::CharacterOwn;

// Drives the invasion end request through its static entry point and checks both sides: the JSON
// body sent, and what the answer does to the shared manager singletons. The fixture fills the
// occupation table and attaches the request component before each test; a test then picks the
// selected area and adds characters. The selected area must be set before the request, because the
// clear flag is written to that row. Fade state and recorded dialogs tell an accepted end from a
// refused one.
class InvasionEndTest : public requesttest::RequestFixture {
protected:
    void SetUp() override {
        RequestFixture::SetUp();
        for (std::int32_t id = 1; id <= 5; ++id) {
            InvasionManager::OccupationData row;
            row.m_iId = id;
            Invasion().m_lOccupationDataList.push_back(row);
        }
        web = scene->Owner()->AddComponent<InvasionScene_WebRequest>();
    }
    static InvasionManager& Invasion() { return InvasionManager::GetInst(); }
    // The returned pointer and the player's list share one object, so a test sees the penalty
    // through it. HP 40 and RP 12 differ from the penalty's 1 and 0, which makes an untouched
    // character distinguishable.
    static std::shared_ptr<Own> Citizen(std::int32_t srl, std::int32_t grade = CharacterManager::kGradeCitizen) {
        auto own = std::make_shared<Own>();
        own->m_iId = srl;
        own->m_pData->m_iGrade = grade;
        own->m_iHp = 40;
        own->m_iRp = 12;
        PlayerManager::GetInst().m_lCharacterList.push_back(own);
        return own;
    }
    std::string End(bool isClear, const std::vector<std::int32_t>& penalty, const std::string& answer) {
        return Send("occupation/captureEnd", answer, [&] { InvasionScene_WebRequest::InvasionEnd(isClear, penalty); });
    }

    InvasionScene_WebRequest* web = nullptr;
};

}  // namespace

TEST_F(InvasionEndTest, TheCurrentAreaFollowsTheLastClearedRow) {
    EXPECT_EQ(Invasion().GetNowActiveOccupation(), 1) << "none cleared";
    // Rows 1 and 2 stay uncleared, so the result 4 shows that gaps before the last cleared row
    // don't count.
    Invasion().GetOccupationData(3)->m_isClear = true;
    EXPECT_EQ(Invasion().GetNowActiveOccupation(), 4);
    Invasion().GetOccupationData(1)->m_isClear = true;
    EXPECT_EQ(Invasion().GetNowActiveOccupation(), 4) << "the last cleared row in table order";
}

TEST_F(InvasionEndTest, AVictoryClearsTheAreaTakesTheRewardsAndReturnsToTheLobby) {
    Invasion().m_pNowSelectOccupation = 2;
    const auto citizen = Citizen(5);
    // Citizen 5 is passed as a penalty on purpose: a victory leaves the list out of the body and
    // the citizen unharmed.
    EXPECT_EQ(End(true, {5}, R"({"ret":{"rewards":[{"type":1,"refId":0,"ref":500},{"type":2,"refId":0,"ref":20}]}})"),
              R"({"isClear":true})");
    EXPECT_TRUE(Invasion().GetOccupationData(2)->m_isClear);
    EXPECT_TRUE(Invasion().m_isInvasionGetReward);
    EXPECT_EQ(RewardManager::GetInst().m_lParseRewardDataList.size(), 2u);
    EXPECT_EQ(citizen->m_iHp, 40) << "no penalty after a victory";
    EXPECT_EQ(citizen->m_iRp, 12);
    EXPECT_TRUE(AutoFade::Fading()) << "the lobby loads";
    EXPECT_TRUE(scene->dialogs.empty());
}

TEST_F(InvasionEndTest, ADefeatLeavesTheDrawnCitizensAtHpOneAndRpZero) {
    Invasion().m_pNowSelectOccupation = 3;
    // Set beforehand so that the false expected below is a real change and not the row's initial
    // value.
    Invasion().GetOccupationData(3)->m_isClear = true;
    const auto drawn = Citizen(5);
    const auto kept = Citizen(6);
    const auto mutant = Citizen(7, CharacterManager::kGradeMutant);
    // All three ids are sent as given, but only 5 pays: 7 is a mutant and 99 matches no character
    // in the list.
    EXPECT_EQ(End(false, {5, 7, 99}, R"({"ret":{}})"), R"({"isClear":false,"penaltySrls":[5,7,99]})");
    EXPECT_FALSE(Invasion().GetOccupationData(3)->m_isClear) << "the flag follows the request";
    EXPECT_FALSE(Invasion().m_isInvasionGetReward) << "no rewards in the answer";
    EXPECT_EQ(std::make_pair(drawn->m_iHp, drawn->m_iRp), std::make_pair(1, 0));
    EXPECT_EQ(std::make_pair(kept->m_iHp, kept->m_iRp), std::make_pair(40, 12));
    EXPECT_EQ(std::make_pair(mutant->m_iHp, mutant->m_iRp), std::make_pair(40, 12)) << "mutants keep theirs";

    // With nobody drawn, a defeat still sends the key, as an empty array.
    EXPECT_EQ(End(false, {}, R"({"ret":{}})"), R"({"isClear":false,"penaltySrls":[]})");
    EXPECT_EQ(std::make_pair(kept->m_iHp, kept->m_iRp), std::make_pair(40, 12));
}

TEST_F(InvasionEndTest, ARefusedEndChangesNothingAndShowsThePathAndTheType) {
    Invasion().m_pNowSelectOccupation = 2;
    const auto drawn = Citizen(5);
    // Citizen 5 is in the request, so the unchanged HP shows that the penalty waits for an
    // accepted answer.
    End(false, {5}, R"({"err":{"type":4}})");
    EXPECT_EQ(drawn->m_iHp, 40);
    EXPECT_FALSE(AutoFade::Fading());
    EXPECT_EQ(scene->dialogs, std::vector<std::string>{"ok 0: REQUEST_REFUSED\noccupation/captureEnd 4"});
}
