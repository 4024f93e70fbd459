// The side panels' confirmations pressed in the lobby: deleting the account.
#include <gtest/gtest.h>

#include "model/InfinityShelterManager.h"
#include "support/ConfirmFixture.h"

using namespace confirmtest;

namespace {

// A clear record of the tower and one player's record shown.
void TowerRecords(ConfirmFixture&) {
    InfinityShelterManager* tower = InfinityShelterManager::Instance();
    tower->clearCharacterData = std::make_shared<InfinityShelterManager::ClearCharacterData>();
    tower->shownCharacterList = {55};
}
bool TowerCleared() {
    const InfinityShelterManager* tower = InfinityShelterManager::Instance();
    return !tower->clearCharacterData && tower->shownCharacterList.empty();
}

class SidePanelConfirmations : public ConfirmFixture, public testing::WithParamInterface<Case> {};

const Case kCases[] = {
    {"DropOutOkClearsTheTowerRecordsAndDropsTheAccount", State::DropOut, Press::Ok, Scene::Lobby, nullptr, TowerRecords,
     {.request = "user/dropout {}"}, [](ConfirmFixture&) { EXPECT_TRUE(TowerCleared()); }},
    {"DropOutCancel", State::DropOut, Press::Cancel, Scene::Lobby, nullptr, TowerRecords, {},
     [](ConfirmFixture&) { EXPECT_FALSE(TowerCleared()); }},
};

}  // namespace

TEST_P(SidePanelConfirmations, PressingActsByTheState) { Run(GetParam()); }

INSTANTIATE_TEST_SUITE_P(States, SidePanelConfirmations, testing::ValuesIn(kCases), CaseName);
