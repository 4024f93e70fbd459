#pragma once
// Drops every holder of table records, for tests and benchmarks that load tables again and again.
#include "battle/InvasionManager.h"
#include "battle/MonsterDefenceManager.h"
#include "data/CsvManager.h"
#include "data/GlobalManager.h"
#include "explore/BuffManager.h"
#include "explore/MissileManager.h"
#include "explore/MonsterManager.h"
#include "explore/StageManager.h"
#include "model/CharacterManager.h"
#include "model/CollectionRewardManager.h"
#include "model/GuideManager.h"
#include "model/InventoryManager.h"
#include "model/ItemManager.h"
#include "model/MapManager.h"
#include "model/MarketManager.h"
#include "model/MissionManager.h"
#include "model/RewardManager.h"
#include "model/RoomManager.h"
#include "services/TutorialManager.h"

// Drops the loader and every holder of table records (the text store aside) and empties the
// tutorial's copies, so that a test starts with empty tables.
inline void DropTableHolders() {
    CsvManager::Destroy();
    GlobalManager::Destroy();
    MapManager::Destroy();
    StageManager::Destroy();
    RoomManager::Destroy();
    ItemManager::Destroy();
    CharacterManager::Destroy();
    BuffManager::Destroy();
    MonsterManager::Destroy();
    MissileManager::Destroy();
    MissionManager::Destroy();
    InventoryManager::Destroy();
    RewardManager::Destroy();
    MarketManager::Destroy();
    GuideManager::Destroy();
    InvasionManager::Destroy();
    CollectionRewardManager::Destroy();
    MonsterDefenceManager::Destroy();
    TutorialManager& tutorial = TutorialManager::Instance();
    tutorial.m_lTutoMapData.clear();
    tutorial.m_lTutoThemaData.clear();
    tutorial.m_lTutoRoomFloorData.clear();
    tutorial.m_lTutoMissionData.clear();
}
