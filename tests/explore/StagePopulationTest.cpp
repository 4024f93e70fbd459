// The driver filling the stages of a run on fixed seeds: where the free-spot search puts things
// and when it gives up, what each footprint may overlap, the order that lets pickups keep boxes
// and citizens away, the boss, picks naming missing rows, the equipment pick, the rescue total,
// the buff-box pointers, and the explorer's bot.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/UiWidget.h"
#include "explore/BoxObj.h"
#include "explore/BuffObj.h"
#include "explore/CharacterObj.h"
#include "explore/MapLayers.h"
#include "explore/PopulatedRunFixture.h"
#include "model/StageManager.h"

namespace {

// Runs here are built by RunSeeded, and the stage and monster tables are edited in place
// beforehand. An edit made after RunSeeded does not reach the stages it has already filled.
class StagePopulationTest : public PopulatedRunFixture {
protected:
    // Strips the const from the loaded row so that a test can change what the next run reads. The
    // pointer is dereferenced unchecked, so the id must exist. Binding the result to a reference
    // edits the table itself, while copying it into a value leaves the table alone.
    static StageManager::StageData& Row(std::int32_t id) {
        return *const_cast<StageManager::StageData*>(StageManager::GetInst().GetStageById(id));
    }
    // Flattens the four object lists of a stage, pickups first, into raw pointers that stay usable
    // only while the stage's objects live. The ad box is a single optional reference, so it joins
    // only when set, and a null never enters through it.
    static std::vector<engine::GameObject*> All(const PlayScene_Controller::Stage& s) {
        std::vector<engine::GameObject*> all;
        for (const auto* list : {&s.m_pBuffObjs, &s.m_pItemBoxObjs, &s.m_pMonsters, &s.m_pCharacterObjs}) {
            for (const auto& o : *list) all.push_back(o.Get());
        }
        if (s.m_pAdBoxObj) all.push_back(s.m_pAdBoxObj.Get());
        return all;
    }
    // A collider over the whole of the current stage.
    static engine::GameObject* Cover(const PlayScene_Controller::Stage& s, bool trigger) {
        // The centre is worked out in map space and then moved to the world, so the map may lie
        // anywhere. The extra 2 gives one cell of overhang per side: a 12 by 9 stage gets a 14 by
        // 11 block around (6, 4.5), and a footprint in an edge cell is covered too. The caller has
        // to destroy the block.
        const MapCreator* g = s.Generator();
        const float w = static_cast<float>(g->m_iMapWidthSellSzie), h = static_cast<float>(g->m_iMapHeightSellSize);
        const engine::Vector3 c = engine::Transform::ToWorld(s.m_pMap.Get(), {w / 2, h / 2, 0});
        return Block("Cover", {c.x, c.y}, {w + 2, h + 2}, trigger);
    }
};

}  // namespace

TEST_F(StagePopulationTest, ObjectsStandAtFreeCellCentresUnderTheirNodesAndAvoidThePickupsFirstPlaced) {
    Map().m_iBossRate = 100;
    Map().m_iBossId = 13;
    for (std::uint32_t seed : {2u, 11u}) {
        SCOPED_TRACE(seed);
        PlayScene_Controller* run = RunSeeded(seed);
        ASSERT_NE(run, nullptr);
        // Collected over the whole run, with one entry per boss. A second boss on the last stage,
        // or one on an earlier stage, therefore changes the vector and fails the comparison after
        // the loop.
        std::vector<int> bossStages;
        for (auto& [n, stage] : run->m_dStageMap) {
            SCOPED_TRACE(n);
            // The stage is switched on before its overlap queries, and the end of the pass
            // switches it off again unless it is stage 1, so the walk ends with stage 1 showing.
            stage.m_pMap->SetActive(true);
            const MapCreator* g = stage.Generator();
            const engine::GameObject* objects = stage.m_pMap->FindChild("Object");
            EXPECT_GE(All(stage).size(), 4u) << "item boxes, a buff box, citizens, monsters";
            for (engine::GameObject* o : All(stage)) {
                ASSERT_TRUE(o);
                const engine::Vector3 at = engine::Transform::Of(o)->Position();
                // Cells are counted in the map's own space, while the depth rule further down uses
                // the world height. In cell 3 the local x is 3.5, and 3.5 minus its floor gives
                // the expected 0.5.
                const engine::Vector3 local = engine::Transform::ToLocal(stage.m_pMap.Get(), at);
                EXPECT_FLOAT_EQ(local.x - std::floor(local.x), 0.5f) << "a cell's centre";
                EXPECT_FLOAT_EQ(local.y - std::floor(local.y), 0.5f);
                EXPECT_NEAR(at.z, 0.1f * at.y, 1e-4);
                // Floor, not a bare cast: a local x of -0.5 would be cut to 0 and pass as inside
                // the map, while floor makes it -1 and the range check catches it.
                const int x = static_cast<int>(std::floor(local.x)), y = static_cast<int>(std::floor(local.y));
                EXPECT_TRUE(x >= 0 && y >= 0 && x < g->m_iMapWidthSellSzie && y < g->m_iMapHeightSellSize);
                // The tilemaps carry a border of kMargin cells around the stage, so stage cell (0,
                // 0) is tile (kMargin, kMargin). Without the shift the check would read the wrong
                // tiles. Both layers must be free at the spot.
                for (std::size_t k = 0; k < 2; ++k) EXPECT_FALSE(g->Map()->Layer(k)->IsSolid(x + MapLayers::kMargin, y + MapLayers::kMargin));
                const bool buff = o->GetComponent<BuffObj>() != nullptr;
                EXPECT_EQ(o->Parent(), buff ? stage.m_pMap.Get() : objects);
            }
            // Boxes and citizens overlap nothing, not even the pickups' triggers.
            for (const auto* list : {&stage.m_pItemBoxObjs, &stage.m_pCharacterObjs}) {
                for (const auto& o : *list) {
                    const auto* box = o->GetComponent<engine::BoxCollider2D>();
                    const engine::Vector3 at = engine::Transform::Of(o.Get())->Position();
                    // Shrunk by one percent so that neighbours which merely touch do not count. A
                    // box of size 1 centred on 3.5 asks about 3.005 to 3.995 and misses a collider
                    // that begins at 4.
                    for (engine::Collider2D* other : engine::Physics2D::OverlapBox({at.x, at.y}, box->Size() * 0.99f)) {
                        // Its own solid child "Collider" lies inside its trigger.
                        EXPECT_TRUE(other->Owner() == o.Get() || other->Owner()->Parent() == o.Get())
                            << other->Owner()->Name() << " under " << o->Name();
                    }
                }
            }
            for (const auto& m : stage.m_pMonsters) {
                if (PlayScene_Controller::MonsterOf(m)->m_isBoss) bossStages.push_back(n);
            }
            stage.m_pMap->SetActive(n == 1);
        }
        EXPECT_EQ(bossStages, std::vector<int>{static_cast<int>(run->m_dStageMap.size())}) << "one boss, on the last stage";
    }
}

TEST_F(StagePopulationTest, EachFootprintOverlapsWhatItMayAndTheSearchGivesUp) {
    PlayScene_Controller* run = RunSeeded(4);
    ASSERT_NE(run, nullptr);
    PlayScene_Controller::Stage& stage = *run->GetNowStage();
    const auto box = ResourcesManager::GetInst().GetItemBoxResources("1");
    const auto buff = ResourcesManager::GetInst().GetEtcResources("InGameBuff");
    const auto monster = ResourcesManager::GetInst().GetMonsterResources("rat");
    ASSERT_TRUE(box && buff && monster);
    using F = PlayScene_Controller::Footprint;
    // The first two flags describe the collider laid over the stage, and trigger means nothing
    // while cover is false. The last three are the expected results of FindSpot, one for each kind
    // of footprint.
    struct Case {
        const char* what;
        bool cover, trigger;
        bool solid, pickup, capsule;  // found
    };
    // Only the Solid footprint is refused by a trigger. Pickup and Capsule pass through triggers
    // and stop at solid colliders, so pickups keep boxes and citizens off their triggers only when
    // they are placed first.
    const Case cases[] = {
        {"open stage", false, false, true, true, true},
        {"under a trigger", true, true, false, true, true},
        {"under a solid collider", true, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject* cover = c.cover ? Cover(stage, c.trigger) : nullptr;
        engine::Vector3 at;
        EXPECT_EQ(run->FindSpot(stage, *box->Root(), F::Solid, at), c.solid);
        EXPECT_EQ(run->FindSpot(stage, *buff->Root(), F::Pickup, at), c.pickup);
        EXPECT_EQ(run->FindSpot(stage, *monster->Root(), F::Capsule, at), c.capsule);
        // Removed at once, because no frame runs between the cases and a cover left for the end of
        // the frame would still block the next one.
        if (cover) engine::GameObject::DestroyImmediate(cover);
    }
    // Every cell solid on layer 0: no spot after the 1001 draws.
    engine::Tilemap* ground = stage.Generator()->Map()->Layer(0);
    // Width and Height belong to the tilemap, so the border is filled as well. The tiles are not
    // put back, which is why this step comes last in the test.
    for (int x = 0; x < ground->Width(); ++x)
        for (int y = 0; y < ground->Height(); ++y) ground->Set(x, y, 3);
    engine::Random::Seed(1);
    engine::Vector3 at;
    EXPECT_FALSE(run->FindSpot(stage, *buff->Root(), F::Pickup, at));
}

TEST_F(StagePopulationTest, APickNamingAMissingRowOrTemplateLeavesThatObjectOutWithAWarning) {
    struct Case {
        const char* what;
        IntGrid sets;
        std::size_t placed;
        std::string warning;
    };
    MonsterManager& monsters = MonsterManager::GetInst();
    // Each pair is a monster id and how many of it to place. Id 404 has no row, so this set yields
    // 2 + 0 + 1 = 3 monsters: a missing row costs its own entry and the rest of the set still
    // appears.
    monsters.m_lMonsterSetDataList.push_back({77, {{11, 2}, {404, 1}, {13, 1}}});
    // This monster has a row, but its resource name leads to no figure, which is a separate way to
    // fail. In set 78 it is left out and the one monster 11 remains.
    MonsterManager::MonsterData figureless;
    figureless.m_iId = 88;
    figureless.m_strResName = "no_such_figure";
    monsters.m_lMonsterDataList.push_back(figureless);
    monsters.m_lMonsterSetDataList.push_back({78, {{88, 1}, {11, 1}}});
    const Case cases[] = {
        {"no set row", {{55, 100}}, 0, "stage data: stage 11 names monster set 55, which has no row; left out"},
        {"a monster without its row", {{77, 100}}, 3, "stage data: monster 404 has no row; left out"},
        {"a monster without its figure", {{78, 100}}, 1, "stage data: monster 88 has no figure \"no_such_figure\"; left out"},
        {"no monsters", {{-1, 100}}, 0, ""},
    };
    // With a single stage in the map, stage 1 of every run below is filled from row 11, the row
    // each case edits.
    Map().m_aStageData = {11};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Row(11).m_aMonsterSetRate = c.sets;
        // Emptied for each case, since the check wants the message exactly once and leftovers from
        // an earlier run would be counted too.
        m_warnings.clear();
        PlayScene_Controller* run = RunSeeded(3);
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(run->m_dStageMap.at(1).m_pMonsters.size(), c.placed);
        if (!c.warning.empty()) {
            EXPECT_EQ(std::count(m_warnings.begin(), m_warnings.end(), c.warning), 1);
        }
    }
}

TEST_F(StagePopulationTest, TheEquipmentPickCanDrawEveryEntryAndRescuedCharactersWearIt) {
    struct Case {
        std::vector<std::int32_t> ids;
        std::set<std::int32_t> drawn;
    };
    // An empty list draws 0, and a 0 inside a list is an entry like the others that can be drawn.
    // With three equally likely entries, the chance that 200 draws miss one is below 1e-34, and
    // the fixed seed makes the outcome repeat.
    const Case cases[] = {{{3, 4, 5}, {3, 4, 5}}, {{0, 5}, {0, 5}}, {{7}, {7}}, {{}, {0}}};
    engine::Random::Seed(8);
    for (const Case& c : cases) {
        std::set<std::int32_t> drawn;
        for (int i = 0; i < 200; ++i) drawn.insert(PlayScene_Controller::PickEquipItem(c.ids));
        EXPECT_EQ(drawn, c.drawn);
    }
    // Mutants of a generation row with one mask and one suit wear both, with its pollution level.
    CharacterManager& citizens = CharacterManager::GetInst();
    CharacterManager::MutationGenData gen;
    gen.m_iId = 61;
    // One value with one weight leaves the draw a single outcome, as do the one-element mask and
    // suit lists below, so the level and the worn items can be checked exactly whatever the seed.
    gen.m_aStartPollutionLevel = {{4, 1}};
    gen.m_aMaskId = {301};
    gen.m_aSuitId = {201};
    citizens.m_lMutationGenDataList.insert(citizens.m_lMutationGenDataList.begin(), gen);
    StageManager::StageData& row = Row(11);
    row.m_aMutationCntRate = {{2, 1}};
    row.m_aMutationSetRate = {{61, 1}};
    row.m_aCitizenCntRate = {{1, 1}};
    row.m_aCitizenSetRate = {{999, 1}};  // no such row: nothing worn
    Map().m_aStageData = {11};
    PlayScene_Controller* run = RunSeeded(6);
    ASSERT_NE(run, nullptr);
    const auto& lying = run->m_dStageMap.at(1).m_pCharacterObjs;
    // Two mutants and one citizen. The mutants come first in the list, and the loop relies on
    // that: indexes 0 and 1 are checked as mutants and index 2 as the citizen.
    ASSERT_EQ(lying.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto* obj = lying[i]->GetComponent<CharacterObj>();
        ASSERT_TRUE(obj && obj->m_pTempCharacterOwn);
        const auto& character = *obj->m_pTempCharacterOwn;
        EXPECT_FLOAT_EQ(obj->GetRescueTime(), row.m_fRescueTime);
        if (i < 2) {
            EXPECT_EQ(character.m_pData->m_iGrade, CharacterObj::kMutantGrade);
            EXPECT_EQ(character.m_pData->m_iStartPollutionLevel, 4);
            // The order matters as well as the count: the mask is put on before the suit.
            ASSERT_EQ(character.m_lEquipItem.size(), 2u);
            EXPECT_EQ(character.m_lEquipItem[0]->m_iId, 301);
            EXPECT_EQ(character.m_lEquipItem[1]->m_iId, 201);
            EXPECT_EQ(character.m_lEquipItem[1]->m_iCount, 1);
            EXPECT_TRUE(lying[i]->FindChild("MutationSkeleton")->ActiveSelf());
        } else {
            EXPECT_EQ(character.m_pData->m_iGrade, CharacterObj::kCitizenGrade);
            EXPECT_TRUE(character.m_lEquipItem.empty());
        }
    }
    EXPECT_EQ(run->m_iRescueTotalCnt, 3);
}

TEST_F(StagePopulationTest, TheRescueTotalCountsPlacedCitizensAndEveryBuffBoxGetsAPointer) {
    // A copy, unlike in the tests above: the changed counts go straight to the RandomSituate
    // calls, and the run itself is still filled from the untouched row.
    StageManager::StageData row = Row(11);
    row.m_aMutationCntRate = {{2, 1}};
    row.m_aCitizenCntRate = {{3, 1}};
    row.m_iBuffBoxCnt = 2;
    PlayScene_Controller* run = RunSeeded(9);
    ASSERT_NE(run, nullptr);
    PlayScene_Controller::Stage& stage = *run->GetNowStage();
    // RunSeeded has already filled the stage, so the totals are noted first and everything after
    // is checked as a difference from them.
    const int total = run->m_iRescueTotalCnt;
    const std::size_t pointers = run->list_BoxTracer.size();
    const int made = run->makeBoxCount;

    engine::GameObject* cover = Cover(stage, false);
    run->RandomSituateCharacter(stage, row);
    run->RandomSituateBuffBox(stage, row);
    EXPECT_EQ(run->m_iRescueTotalCnt, total) << "five drawn, none placed";
    EXPECT_EQ(run->makeBoxCount, made);
    // Pointers follow the number of boxes asked for, not those placed: both searches fail under
    // the cover, yet two pointers are added while makeBoxCount stays put.
    EXPECT_EQ(run->list_BoxTracer.size(), pointers + 2) << "a pointer for each box asked for";
    for (std::size_t i = pointers; i < run->list_BoxTracer.size(); ++i) {
        EXPECT_FALSE(run->list_BoxTracer[i]->ActiveSelf());
        EXPECT_EQ(run->list_BoxTracer[i]->GetComponent<engine::UiWidget>()->Depth(), 11) << "a copy of the HUD's pointer";
    }
    engine::GameObject::DestroyImmediate(cover);

    const std::size_t lying = stage.m_pCharacterObjs.size();
    run->RandomSituateCharacter(stage, row);
    run->RandomSituateBuffBox(stage, row);
    // With the cover gone the same calls succeed, and 2 mutants plus 3 citizens raise the total by
    // 5. The total moves only with characters that were really placed.
    EXPECT_EQ(run->m_iRescueTotalCnt, total + 5);
    EXPECT_EQ(stage.m_pCharacterObjs.size(), lying + 5);
    EXPECT_EQ(run->makeBoxCount, made + 2);
    EXPECT_EQ(run->list_BoxObj.back()->GetComponent<BoxObj>()->m_eKind, BoxObj::Kind::BuffBox);
    EXPECT_FLOAT_EQ(run->list_BoxObj.back()->GetComponent<BoxObj>()->GetOpenTime(), row.m_fBuffBoxOpenTime);
}

TEST_F(StagePopulationTest, TheExplorerTakesOnlyItsFirstBotAlong) {
    auto& worn = PlayerManager::GetInst().m_lCharacterList.front()->m_lEquipItem;
    worn.clear();
    auto first = std::make_shared<ItemManager::Item>(401, 1);
    auto second = std::make_shared<ItemManager::Item>(10401, 1);
    ASSERT_TRUE(first->tableData && second->tableData);
    // The item gets its own copy of the table data before the rename. Writing through the shared
    // pointer would rename the data for everything else that holds it.
    second->tableData = std::make_shared<ItemManager::ItemData>(*second->tableData);
    second->tableData->m_strResName = "second_bot";
    worn = {first, second};
    m_warnings.clear();
    PlayScene_Controller* run = RunSeeded(1);
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(run->m_pBot);
    const engine::Vector3 bot = engine::Transform::Of(run->m_pBot.Get())->Position();
    EXPECT_FLOAT_EQ(bot.x, run->m_vStartPos.x);
    EXPECT_FLOAT_EQ(bot.y, run->m_vStartPos.y);
    EXPECT_NEAR(bot.z, 0.1f * bot.y, 1e-4);
    // The invented figure name serves as a marker: a warning that mentions it would show that the
    // run had tried to bring the second bot.
    for (const std::string& w : m_warnings) EXPECT_EQ(w.find("second_bot"), std::string::npos) << w;

    worn.clear();
    EXPECT_FALSE(RunSeeded(1)->m_pBot) << "no bot item, no bot";
}
