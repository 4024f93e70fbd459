#pragma once
// Table fixtures (CR LF files under tests/fixtures/tables) as bundle assets, and running parsers on them.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "model/InvasionManager.h"
#include "model/MonsterDefenceManager.h"
#include "data/AssetBundle.h"
#include "data/CsvManager.h"
#include "data/GlobalManager.h"
#include "model/BuffManager.h"
#include "model/MissileManager.h"
#include "model/MonsterManager.h"
#include "model/StageManager.h"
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
#include "model/TutorialManager.h"
#include "support/GameReset.h"

inline std::string TableFixturePath(std::string_view file) {
    return std::string(DH_FIXTURES_DIR) + "/tables/" + std::string(file);
}

inline std::string ReadTableFixture(std::string_view file) {
    std::ifstream in(TableFixturePath(file), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The asset named name with the text of the fixture file (by default name + ".csv").
inline AssetBundle::Asset TableAsset(std::string_view name, std::string_view file = {}) {
    const std::string path = file.empty() ? std::string(name) + ".csv" : std::string(file);
    return {std::string(name), ReadTableFixture(path), true};
}


// The fixture of every table the loader reads, in load order.
inline std::vector<AssetBundle::Asset> LoadedTableAssets() {
    std::vector<AssetBundle::Asset> assets;
    for (const auto& table : CsvManager::kLoadOrder)
        if (table.m_isRead) assets.push_back(TableAsset(table.m_strName));
    return assets;
}

// Runs one parser of the loader on an asset.
inline void ReadTable(CsvManager::Parser parser, const AssetBundle::Asset& csv) { (CsvManager::GetInst().*parser)(csv); }

// A table that does not read: its parser throws the fault, and the holder that its good fixture
// filled first is empty afterwards.
struct TableFaultCase {
    CsvManager::Parser parser;
    AssetBundle::Asset csv;  // named as the table
    int line;
    std::string column;
    std::string reason;
    std::function<std::size_t()> held;  // records in the holder
};

inline void ExpectTableFault(const TableFaultCase& c) {
    SCOPED_TRACE(c.csv.m_strName + ": " + c.reason);
    ReadTable(c.parser, TableAsset(c.csv.m_strName));
    ASSERT_GT(c.held(), 0u) << "the good fixture fills the holder";
    try {
        ReadTable(c.parser, c.csv);
        ADD_FAILURE() << "no fault";
    } catch (const CsvFault& fault) {
        EXPECT_EQ(fault.Table(), c.csv.m_strName);
        EXPECT_EQ(fault.Line(), c.line);
        EXPECT_EQ(fault.Column(), c.column);
        EXPECT_EQ(fault.Reason(), c.reason);
    }
    EXPECT_EQ(c.held(), 0u);
}
