#pragma once
// The monster-defence mode's tables (its monsters and its stages): the service object on the kept object "MonsterDefenceManager", made with empty lists on first use
// and kept for the whole run, logins included; every table load empties and refills both tables.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/KeptInstance.h"

class MonsterDefenceManager : public KeptInstance<MonsterDefenceManager> {
public:
    static constexpr std::string_view kObjectName = "MonsterDefenceManager";

    // One monster ("monsterdefence_monster").
    struct MonsterDefenceMonsterData {
        std::int32_t id = 0;
        std::string showName;
        std::string resName;
        std::int32_t hp = 0;
        std::int32_t speed = 0;
        std::int32_t avoid = 0;
    };

    // One stage ("monsterdefence_stage").
    struct MonsterDefenceStageData {
        std::int32_t id = 0;
        std::string name;
        std::vector<std::int32_t> monsters;  // ids of li_Monster
        std::int32_t clearPackageId = 0;     // a reward package
    };

    std::vector<MonsterDefenceStageData> li_Stage;
    std::vector<MonsterDefenceMonsterData> li_Monster;
    bool isPlaying = false;  // a monster-defence game runs in the lobby

    // ---- The game in the lobby (through MonsterDefenceLobby on "SceneController") ----
    // Pauses the game (time scale 0) and asks whether to give it up.
    void OpenGiveUpPopup();
    // The start answer: isPlaying, the lobby cleared for the fight (menus, touch control, workshop,
    // the gate's ad box and figures hidden, the give-up button shown, the camera to the gate), the
    // panel hidden and the run started.
    void StartMonsterDefence();
    // The result banner: the run stops where it is.
    void StopAllUpdate();
    // The exit answer: isPlaying off, the monsters removed and the lobby back (the camera stays).
    void EndMonsterDefence();
};
