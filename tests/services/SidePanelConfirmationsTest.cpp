// The side panels' confirmations pressed in the lobby: deleting the account.
#include <gtest/gtest.h>

#include "support/ConfirmFixture.h"

using namespace confirmtest;

namespace {

class SidePanelConfirmations : public ConfirmFixture, public testing::WithParamInterface<Case> {};

const Case kCases[] = {
    {"DropOutOkClearsTheTowerRecordsAndDropsTheAccount", State::DropOut, Press::Ok, Scene::Lobby, nullptr,
     [](ConfirmFixture& f) { f.MakeTower(); }, {.request = "user/dropout {}"},
     [](ConfirmFixture& f) { EXPECT_EQ(f.tower->cleared, 1); }},
    {"DropOutOkWithoutTowerRecords", State::DropOut, Press::Ok, Scene::Lobby, nullptr, {}, {.request = "user/dropout {}"}},
    {"DropOutCancel", State::DropOut, Press::Cancel, Scene::Lobby, nullptr, [](ConfirmFixture& f) { f.MakeTower(); },
     {}, [](ConfirmFixture& f) { EXPECT_EQ(f.tower->cleared, 0); }},
};

}  // namespace

TEST_P(SidePanelConfirmations, PressingActsByTheState) { Run(GetParam()); }

INSTANTIATE_TEST_SUITE_P(States, SidePanelConfirmations, testing::ValuesIn(kCases), CaseName);
