#include "app/GameModules.h"

#include "battle/BattleModule.h"
#include "data/DataModule.h"
#include "explore/ExploreModule.h"
#include "lobby/LobbyModule.h"
#include "model/ModelModule.h"
#include "shell/ShellModule.h"

void GameModules::RegisterAll() {
    DataModule::Register();
    ModelModule::Register();
    ShellModule::Register();
    LobbyModule::Register();
    ExploreModule::Register();
    BattleModule::Register();
}
