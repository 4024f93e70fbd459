// The monster-defence confirmations pressed in the lobby: to the gate's room panel, and giving the
// defence up.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "support/ConfirmFixture.h"

using namespace confirmtest;

namespace {

// Runs a table of dialog presses through one parameterised test, each row naming the state, the
// button, the scene and the calls expected. The give-up rows begin at double speed and check for 1
// afterwards, so an answer that left the time scale alone would fail with either button.
void Fast(ConfirmFixture&) { engine::Time::SetTimeScale(2); }
void ExpectNormalTime(ConfirmFixture&) { EXPECT_EQ(engine::Time::TimeScale(), 1.0f); }

class MonsterDefenceConfirmations : public ConfirmFixture, public testing::WithParamInterface<Case> {};

// The Cancel rows list no calls; for giving up, the time check is what shows that Cancel still did
// something.
const Case kCases[] = {
    {"GateCharacterInputOk", State::GateCharacterInput, Press::Ok, Scene::Lobby, nullptr, {},
     {.calls = {"hide monster defence", "select room 1", "room 4"}}},
    {"GateCharacterInputCancel", State::GateCharacterInput, Press::Cancel, Scene::Lobby},
    {"MonsterDefenceGiveUpOkIsALoss", State::MonsterDefenceGiveUp, Press::Ok, Scene::Lobby, nullptr, Fast,
     {.calls = {"monster defence result lost"}}, ExpectNormalTime},
    {"MonsterDefenceGiveUpCancel", State::MonsterDefenceGiveUp, Press::Cancel, Scene::Lobby, nullptr, Fast, {},
     ExpectNormalTime},
};

}  // namespace

TEST_P(MonsterDefenceConfirmations, PressingActsByTheState) { Run(GetParam()); }

INSTANTIATE_TEST_SUITE_P(States, MonsterDefenceConfirmations, testing::ValuesIn(kCases), CaseName);
