// The resource cache: each key loads once, a missing path is asked for once, the box kinds share
// one cache apart by prefix, and caches are emptied whole (and with the login's drop).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/GameState.h"
#include "data/ResourcesManager.h"
#include "engine/EngineFixture.h"
#include "engine/core/Resources.h"
#include "support/TempFolder.h"

namespace {

// Gives each test a resource root of its own and a new cache. The base class is set up first and
// torn down last, so the engine is there for both steps. Without the reset of the root to
// "assets", later tests would look for their files in this test's folder.
class ResourceCache : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Resources::SetRoot(m_dir.Path());
        ResourcesManager::Destroy();
    }
    void TearDown() override {
        ResourcesManager::Destroy();
        engine::Resources::SetRoot("assets");
        EngineFixture::TearDown();
    }
    // A template file named as its path's last part.
    void Write(const std::string& path) {
        // "Monster/Monster_rat" becomes Monster/Monster_rat.json under the root, holding the name
        // "Monster_rat".
        const std::filesystem::path file = m_dir.Path() + "/" + path + ".json";
        std::filesystem::create_directories(file.parent_path());
        TempFolder::WriteAll(file.string(), R"({"name": ")" + file.stem().string() + R"("})");
    }
    void Remove(const std::string& path) { std::filesystem::remove(m_dir.Path() + "/" + path + ".json"); }
    static ResourcesManager& cache() { return ResourcesManager::GetInst(); }

    TempFolder m_dir;
};

}  // namespace

TEST_F(ResourceCache, AKeyLoadsOnceUntilItsCacheIsEmptied) {
    Write("Monster/Monster_rat");
    const auto rat = cache().GetMonsterResources("rat");
    ASSERT_TRUE(rat);
    EXPECT_EQ(rat->Root()->Name(), "Monster_rat");
    EXPECT_EQ(cache().GetMonsterResources("rat"), rat);
    EXPECT_TRUE(cache().m_dMonstersMap.contains("Monster_rat"));

    Remove("Monster/Monster_rat");
    // The engine keeps loaded templates too. With its cache emptied and the file gone, the
    // manager's own map is the one place left that can give the same rat.
    engine::Resources::Clear();
    EXPECT_EQ(cache().GetMonsterResources("rat"), rat) << "not loaded again";

    cache().ClearResourcesMap();
    EXPECT_EQ(cache().GetMonsterResources("rat"), nullptr) << "loaded from the path again";
}

TEST_F(ResourceCache, AMissingPathIsAskedForOnce) {
    EXPECT_EQ(cache().GetEffectResources("CureEffect"), nullptr);
    // Taken after the first miss, so that only a warning from the second lookup would change the
    // count.
    const int warnings = Count(engine::LogType::Warning);
    Write("Effect/CureEffect");
    engine::Resources::Clear();
    // The file exists by now and a new load would find it, so null shows that the miss itself is
    // kept.
    EXPECT_EQ(cache().GetEffectResources("CureEffect"), nullptr) << "cached as missing";
    EXPECT_EQ(Count(engine::LogType::Warning), warnings) << "no second look";

    cache().ClearResourcesMap();
    EXPECT_TRUE(cache().GetEffectResources("CureEffect"));
}

TEST_F(ResourceCache, KeysAndPathsOfEachKind) {
    Write("Obj/Box/ItemBoxObj_1");
    Write("Obj/Box/BuffBoxObj_1");
    Write("Obj/Box/AdBox_gold");
    Write("Bot/Bot_drone");
    Write("MapPiece/Ruins/MapPiece_3");
    Write("UI/MarketListBack");
    Write("ShelterRoom/Shelter_Room_2_1");

    // Item and buff boxes are asked for by number and get their prefix added, "1" giving
    // ItemBoxObj_1; ad boxes are asked for by full name.
    const auto itemBox = cache().GetItemBoxResources("1");
    const auto buffBox = cache().GetBuffBoxResources("1");
    ASSERT_TRUE(itemBox && buffBox);
    EXPECT_NE(itemBox, buffBox) << "same number, two entries";
    EXPECT_TRUE(cache().GetAdBoxResources("AdBox_gold"));
    // Without the prefix in the key, the two boxes numbered 1 would fall on one entry and the size
    // would be 2.
    EXPECT_EQ(cache().m_dBoxsMap.size(), 3u);
    EXPECT_TRUE(cache().GetBotResources("drone"));
    EXPECT_TRUE(cache().m_dBotsMap.contains("Bot_drone"));
    EXPECT_TRUE(cache().GetUIResources("MarketListBack"));
    EXPECT_TRUE(cache().GetShelterRoomResources("Shelter_Room_2_1"));

    const auto piece = cache().GetMapPieceResources("Ruins", "MapPiece_3");
    ASSERT_TRUE(piece);
    EXPECT_TRUE(cache().GetMapPieceMap().contains("MapPiece_3")) << "keyed without the theme";
    // The theme picks the folder for a load but is no part of the key, so the piece from Ruins
    // answers for Sewers, which has no such file, until the map is cleared.
    EXPECT_EQ(cache().GetMapPieceResources("Sewers", "MapPiece_3"), piece);
    cache().GetMapPieceMap().clear();
    EXPECT_EQ(cache().GetMapPieceResources("Sewers", "MapPiece_3"), nullptr);
}

TEST_F(ResourceCache, TheLoginDropsEverythingCached) {
    Write("Obj/Etc/LevelUpEft");
    ASSERT_TRUE(cache().GetEtcResources("LevelUpEft"));
    GameState::DropLoginState();
    // Existing() does not make an instance. It has to come before cache(), whose GetInst() makes a
    // new one.
    EXPECT_EQ(ResourcesManager::Existing(), nullptr);
    EXPECT_TRUE(cache().m_dEtcsMap.empty());
}
