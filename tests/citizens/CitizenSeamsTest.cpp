// The citizen folder's seams as the game's modules bind them in the lobby: what the citizen
// answers, rows and pickers ask of the lists, the banish points, the sheet's prepare buffs and the
// occupation's start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "citizens/BanishPointOpener.h"
#include "citizens/CitizenAnswers.h"
#include "citizens/CitizenPickerRows.h"
#include "citizens/CitizenSheetHost.h"
#include "citizens/LobbyCitizenLists.h"
#include "citizens/LobbyInvasionStart.h"
#include "citizens/LobbyPrepareBuffGrid.h"
#include "lobby/LobbySceneFixture.h"
#include "support/SeamBindings.h"

namespace {

class CitizenSeamsTest : public LobbySceneFixture {};

}  // namespace

TEST_F(CitizenSeamsTest, TheLobbyHasEveryCitizenSeamBound) {
    ASSERT_NE(Enter(), nullptr);
    const std::vector<SeamCheck> seams = {
        OnDriver<CitizenAnswers>(),     OnDriver<CitizenSheetHost>(), OnDriver<LobbyCitizenLists>(),
        OnDriver<BanishPointOpener>(),  OnDriver<CitizenPickers>(),   OnDriver<CitizenPickerRows>(),
        OnDriver<LobbyPrepareBuffGrid>(), OnDriver<LobbyInvasionStart>(),
    };
    EXPECT_EQ(UnboundSeams(seams), std::vector<std::string>{});
}
