/*
 * Calls Register on nine modules one after another, from data to services. It keeps no state of
 * its own, so a second call simply runs all nine again.
 */
#include "app/GameModules.h"

#include "battle/BattleModule.h"
#include "citizens/CitizensModule.h"
#include "data/DataModule.h"
#include "explore/ExploreModule.h"
#include "items/ItemsModule.h"
#include "lobby/LobbyModule.h"
#include "model/ModelModule.h"
#include "services/ServicesModule.h"
#include "shell/ShellModule.h"

void GameModules::RegisterAll() {
    DataModule::Register();
    ModelModule::Register();
    ShellModule::Register();
    LobbyModule::Register();
    ExploreModule::Register();
    CitizensModule::Register();
    ItemsModule::Register();
    BattleModule::Register();
    ServicesModule::Register();
}
