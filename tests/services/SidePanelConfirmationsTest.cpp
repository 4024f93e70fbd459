// The side panels' confirmations pressed in the lobby: deleting the account and changing a mission.
#include <gtest/gtest.h>

#include "data/SubUtill.h"
#include "model/InfinityShelterManager.h"
#include "model/MissionManager.h"
#include "support/ConfirmFixture.h"

using namespace confirmtest;

namespace {

// A clear record of the tower and one player's record shown.
void TowerRecords(ConfirmFixture&) {
    InfinityShelterManager* tower = InfinityShelterManager::Instance();
    // An empty record is enough, since TowerCleared looks only at whether the pointer is set and
    // the list has entries.
    tower->clearCharacterData = std::make_shared<InfinityShelterManager::ClearCharacterData>();
    tower->shownCharacterList = {55};
}
// True only when both the record and the shown list are gone; one of them left makes it false.
bool TowerCleared() {
    const InfinityShelterManager* tower = InfinityShelterManager::Instance();
    return !tower->clearCharacterData && tower->shownCharacterList.empty();
}

// Live mission 101, selected to be changed; mission 102 offered in its place unless nothing is
// offered; the last free change that many seconds ago.
auto MissionSelected(std::int32_t lastFreeChangeAgo, bool offered = true) {
    // Captured by value: the lambda is kept in kCases and runs long after this call has returned,
    // so references to the parameters would dangle.
    return [=](ConfirmFixture&) {
        MissionManager& missions = MissionManager::GetInst();
        // Both missions are added even when nothing is offered, so that case differs only by the
        // missing open condition.
        for (const std::int32_t id : {101, 102}) {
            auto mission = std::make_shared<MissionManager::MissionData>();
            mission->m_iId = id;
            missions.AddMission(mission);
        }
        if (offered) missions.AddMisisonOpenCondition({.m_eOpenType = MissionManager::MissionOpenType::AllowEverything,
                                                       .m_aMissionIds = {101, 102}});
        PlayerManager::GetInst().m_pMissionList = {missions.GetMissionData(101)};
        missions.m_pSelectMissionData = missions.GetMissionData(101);
        // Counted back from the server's time, so the outcome does not hang on when the test runs.
        // 86401 is one second more than a day and expects isFree true; 100 expects false.
        missions.m_iLastFreeMissionChangeTs = SubUtill::GetServerTime() - lastFreeChangeAgo;
    };
}

// WithParamInterface adds only the parameter, as ConfirmFixture already brings the testing::Test
// base.
class SidePanelConfirmations : public ConfirmFixture, public testing::WithParamInterface<Case> {};

// Building the table touches no manager: the setups run with their own case. The {} in the last
// row fills the expected part's place so that the check lands in its own field.
const Case kCases[] = {
    {"DropOutOkClearsTheTowerRecordsAndDropsTheAccount", State::DropOut, Press::Ok, Scene::Lobby, nullptr, TowerRecords,
     {.request = "user/dropout {}"}, [](ConfirmFixture&) { EXPECT_TRUE(TowerCleared()); }},
    {"MissionChangeOkForFree", State::MissionChange, Press::Ok, Scene::Lobby, nullptr, MissionSelected(86401),
     {.request = R"(mission/change {"closeId":101,"openId":102,"isFree":true})"}},
    {"MissionChangeOkForRuby", State::MissionChange, Press::Ok, Scene::Lobby, nullptr, MissionSelected(100),
     {.request = R"(mission/change {"closeId":101,"openId":102,"isFree":false})"}},
    {"MissionChangeOkWithNoMissionToTakeItsPlace", State::MissionChange, Press::Ok, Scene::Lobby, nullptr,
     MissionSelected(100, false)},
    {"MissionChangeOkWithNoneSelected", State::MissionChange, Press::Ok, Scene::Lobby},
    {"MissionChangeCancel", State::MissionChange, Press::Cancel, Scene::Lobby, nullptr, MissionSelected(100)},
    {"DropOutCancel", State::DropOut, Press::Cancel, Scene::Lobby, nullptr, TowerRecords, {},
     [](ConfirmFixture&) { EXPECT_FALSE(TowerCleared()); }},
};

}  // namespace

TEST_P(SidePanelConfirmations, PressingActsByTheState) { Run(GetParam()); }

// GoogleTest needs the names from CaseName to be unique, with only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(States, SidePanelConfirmations, testing::ValuesIn(kCases), CaseName);
