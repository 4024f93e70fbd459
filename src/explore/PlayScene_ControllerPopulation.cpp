// PlayScene_Controller: the filling of a stage (buff pickups, boxes, the ad box, monsters, the
// citizens and mutants to rescue, the boss), the explorer's bot, and the steps of the monsters.
// A pick naming a monster set, monster, box, ad box or generation row the tables lack, or a
// template that cannot be loaded, leaves that one object out with a warning.
#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/UiTemplates.h"
#include "engine/ui/UiWidget.h"
#include "data/SubUtill.h"
#include "explore/AdBoxObj.h"
#include "explore/Bot.h"
#include "explore/BoxObj.h"
#include "explore/BuffObj.h"
#include "explore/Character.h"
#include "explore/CharacterObj.h"
#include "explore/MapLayers.h"
#include "explore/Monster.h"
#include "explore/PlayScene_Controller.h"
#include "model/CharacterManager.h"
#include "model/MonsterManager.h"
#include "model/PlayerManager.h"

namespace {

constexpr std::string_view kObjectNode = "Object";
constexpr std::string_view kCharacterObj = "CharacterObj";
constexpr std::string_view kInGameBuff = "InGameBuff";
constexpr int kTileLayers = 3;
constexpr int kBoxTracerDepth = 11;
constexpr std::int32_t kBotItemType = 4;

void DataWarning(const std::string& what) { engine::Log::Warning("stage data: " + what + "; left out"); }

// An empty list passes as well, so a place with no collider satisfies this test.
bool OnlyTriggers(const std::vector<engine::Collider2D*>& found) {
    return std::all_of(found.begin(), found.end(), [](const engine::Collider2D* c) { return c->IsTrigger(); });
}

// A copy of the template at a world point (z 0.1 y), under parent, unturned.
engine::GameObject* Place(const engine::GameObject& root, engine::GameObject* parent, engine::Vector3 at) {
    engine::GameObject* copy = engine::GameObject::Instantiate(&root, parent);
    engine::Transform* t = engine::Transform::Of(copy);
    // The world position is set after the copy is parented, so the parent's own place does not
    // shift it.
    t->SetPosition(at);
    t->SetLocalRotation(0);
    return copy;
}

engine::GameObject* ObjectNode(const PlayScene_Controller::Stage& stage) {
    engine::GameObject* map = stage.m_pMap.Get();
    if (!map) return nullptr;
    // The "Object" child is optional; without it the objects hang directly on the map.
    engine::GameObject* node = map->FindChild(kObjectNode);
    return node ? node : map;
}

// The selected map's theme.
std::shared_ptr<MapManager::ThemaData> RunTheme() {
    const std::shared_ptr<MapManager::MapData> map = MapManager::GetInst().GetNowSelectMap();
    return map ? MapManager::GetInst().GetMapThemaData(map->m_iThemaId) : nullptr;
}

}  // namespace

// ---- Templates ----

void PlayScene_Controller::RegisterPopulationTypes() {
    // Templates name their components by these strings. SituateMonster rejects a figure whose root
    // has no Monster, so the registration has to come before such templates are built.
    engine::UiTemplates::Register("Monster", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<Monster>();
    });
    engine::UiTemplates::Register("BoxObj", [](engine::GameObject& object, const engine::UiTemplateFields& f) {
        auto* box = object.AddComponent<BoxObj>();
        // Any kind other than "BuffBox" makes an item box. The placing methods set m_eKind again
        // on each copy.
        box->m_eKind = f.String("kind") == "BuffBox" ? BoxObj::Kind::BuffBox : BoxObj::Kind::ItemBox;
    });
    engine::UiTemplates::Register("BuffObj", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<BuffObj>();
    });
    engine::UiTemplates::Register("AdBoxObj", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<AdBoxObj>();
    });
    engine::UiTemplates::Register("CharacterObj", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<CharacterObj>();
    });
}

// ---- Free-spot search ----

bool PlayScene_Controller::FindSpot(const Stage& stage, const engine::GameObject& templateRoot, Footprint footprint,
                                    engine::Vector3& at) const {
    // Draws random cells until one passes both the tile test and the collider test, at most
    // kSpotAttempts times. On false the output position is left untouched, so callers must check
    // the result before using it.
    const MapCreator* generator = stage.Generator();
    engine::GameObject* map = stage.m_pMap.Get();
    if (!generator || !map) return false;
    const int width = generator->m_iMapWidthSellSzie, height = generator->m_iMapHeightSellSize;
    // Guards the random draws below: an unsized map has no cell to pick.
    if (width <= 0 || height <= 0) return false;
    const engine::Vector2 cell = generator->CellSize();
    const engine::TilemapGroup* group = generator->Map();
    // Stays null when the template has no collider of the kind looked for; then the tiles alone
    // decide.
    const engine::Collider2D* collider = nullptr;
    engine::Vector2 size;
    if (footprint == Footprint::Capsule) {
        if (const auto* capsule = templateRoot.GetComponent<engine::CapsuleCollider2D>()) {
            collider = capsule;
            size = capsule->Size();
        }
    } else if (const auto* box = templateRoot.GetComponent<engine::BoxCollider2D>()) {
        collider = box;
        size = box->Size();
    }
    const engine::Vector2 offset = collider ? collider->Offset() : engine::Vector2{};
    for (int attempt = 0; attempt < kSpotAttempts; ++attempt) {
        const int column = engine::Random::Range(0, width);
        const int row = engine::Random::Range(0, height);
        bool free = true;
        for (std::size_t k = 0; free && group && k < kTileLayers; ++k) {
            const engine::Tilemap* layer = group->Layer(k);
            // The tilemap carries a border of kMargin tiles, so cell (0, 0) of the map is tile
            // (kMargin, kMargin).
            if (layer && layer->IsSolid(column + MapLayers::kMargin, row + MapLayers::kMargin)) free = false;
        }
        if (!free) continue;
        // The cell's centre in the map's own space, turned into a world point: with cells 2 wide,
        // column 3 gives x = 2 * 3 + 1 = 7.
        const engine::Vector3 centre =
            engine::Transform::ToWorld(map, {cell.x * static_cast<float>(column) + cell.x / 2,
                                             cell.y * static_cast<float>(row) + cell.y / 2, 0});
        const engine::Vector2 p{centre.x + offset.x, centre.y + offset.y};
        if (collider) {
            switch (footprint) {
                // Solid objects are refused even by a trigger, so a box is not laid over a
                // pickup's trigger area. Pickups and monsters ignore triggers and are refused only
                // by solid colliders.
                case Footprint::Solid: free = engine::Physics2D::OverlapBox(p, size).empty(); break;
                case Footprint::Pickup: free = OnlyTriggers(engine::Physics2D::OverlapBox(p, size)); break;
                case Footprint::Capsule: {
                    // The lying capsule is tested as a middle box and two end circles. Size 4 by 2
                    // gives reach 1: a 2 by 2 box and circles of radius 1 at x -1 and +1, together
                    // 4 wide. The max keeps the box width from going below 0.
                    const float w = size.x, h = size.y, reach = w / 2 - h / 2;
                    free = OnlyTriggers(engine::Physics2D::OverlapBox(p, {std::max(0.0f, w - h), h})) &&
                           OnlyTriggers(engine::Physics2D::OverlapCircle({p.x - reach, p.y}, h / 2)) &&
                           OnlyTriggers(engine::Physics2D::OverlapCircle({p.x + reach, p.y}, h / 2));
                    break;
                }
            }
        }
        if (!free) continue;
        // The collider's offset served only the overlap test; the object's origin goes to the cell
        // centre, with its depth derived from y by the units' factor.
        at = {centre.x, centre.y, centre.y * UnitBase::kDepthPerHeight};
        return true;
    }
    return false;
}

// ---- The stage's objects ----

void PlayScene_Controller::RandomSituateBuff(Stage& stage, const StageManager::StageData& stageData) {
    const std::int32_t count = SubUtill::GetTwoArrayRandomValue(stageData.m_aBuffCntRate);
    if (count <= 0) return;
    // Loaded on first use and kept for later stages.
    if (!m_pInGameBuff) m_pInGameBuff = ResourcesManager::GetInst().GetEtcResources(kInGameBuff);
    if (!m_pInGameBuff) {
        DataWarning("no buff pickup template");
        return;
    }
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t pack = SubUtill::GetTwoArrayRandomValue(stageData.m_aBuffSetRate);
        engine::Vector3 at;
        // The number drawn is an upper limit: a pickup that finds no spot is dropped, not tried
        // again.
        if (!FindSpot(stage, *m_pInGameBuff->Root(), Footprint::Pickup, at)) continue;
        engine::GameObject* copy = Place(*m_pInGameBuff->Root(), stage.m_pMap.Get(), at);
        engine::Transform::Of(copy)->SetLocalScale(kPickupScale);
        if (auto* buff = copy->GetComponent<BuffObj>()) buff->Init(pack);
        stage.m_pBuffObjs.emplace_back(copy);
    }
}

void PlayScene_Controller::RandomSituateItemBox(Stage& stage, const StageManager::StageData& stageData) {
    const std::shared_ptr<MapManager::ThemaData> theme = RunTheme();
    const std::vector<std::int32_t> ids = theme ? theme->m_aItemBoxIds : std::vector<std::int32_t>{};
    // A missing theme or one without ids gives an empty list; the loop must not run then, as no
    // index could be drawn from it.
    for (std::int32_t i = 0; i < stageData.m_iItemBoxCnt && !ids.empty(); ++i) {
        // This relies on Range leaving out its upper bound: with three ids the index must be 0 to
        // 2.
        const std::int32_t id = ids[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ids.size())))];
        const auto resource = ResourcesManager::GetInst().GetItemBoxResources(std::to_string(id));
        if (!resource) {
            DataWarning("item box " + std::to_string(id) + " has no template");
            // The next round may draw another id, so a missing template costs one box and not the
            // rest.
            continue;
        }
        engine::Vector3 at;
        if (!FindSpot(stage, *resource->Root(), Footprint::Solid, at)) continue;
        engine::GameObject* copy = Place(*resource->Root(), ObjectNode(stage), at);
        if (auto* box = copy->GetComponent<BoxObj>()) {
            box->m_eKind = BoxObj::Kind::ItemBox;
            box->m_iBoxId = id;
            box->SetOpenTime(stageData.m_fItemBoxOpenTime);
        }
        stage.m_pItemBoxObjs.emplace_back(copy);
    }
}

void PlayScene_Controller::RandomSituateBuffBox(Stage& stage, const StageManager::StageData& stageData) {
    // One pointer is made per round, even when MakeOneBuffBox places nothing; boxes that grow back
    // later add none.
    for (std::int32_t i = 0; i < stageData.m_iBuffBoxCnt; ++i) {
        MakeOneBuffBox(stage, stageData);
        engine::GameObject* parent = boxTracerParent.Get();
        engine::GameObject* pointer = boxTracer ? engine::GameObject::Instantiate(boxTracer.Get(), parent)
                                                : engine::GameObject::Create("BoxTracer", parent);
        if (auto* sprite = pointer->GetComponent<engine::UiWidget>()) sprite->SetDepth(kBoxTracerDepth);
        // Hidden until RemainBuffBoxArrowUpdate finds it a box far enough away.
        pointer->SetActive(false);
        list_BoxTracer.emplace_back(pointer);
    }
}

// Serves both the first filling and CheckRegenBoxUpdate. Each early return leaves the lists and
// makeBoxCount as they were, so the count covers only boxes really placed.
void PlayScene_Controller::MakeOneBuffBox(Stage& stage, const StageManager::StageData& stageData) {
    const std::shared_ptr<MapManager::ThemaData> theme = RunTheme();
    if (!theme || theme->m_aBuffBoxIds.empty()) return;
    const auto& ids = theme->m_aBuffBoxIds;
    const std::int32_t id = ids[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ids.size())))];
    const auto resource = ResourcesManager::GetInst().GetBuffBoxResources(std::to_string(id));
    if (!resource) {
        DataWarning("buff box " + std::to_string(id) + " has no template");
        return;
    }
    engine::Vector3 at;
    if (!FindSpot(stage, *resource->Root(), Footprint::Solid, at)) return;
    engine::GameObject* copy = Place(*resource->Root(), ObjectNode(stage), at);
    if (auto* box = copy->GetComponent<BoxObj>()) {
        box->m_eKind = BoxObj::Kind::BuffBox;
        box->m_iBoxId = id;
        box->SetOpenTime(stageData.m_fBuffBoxOpenTime);
    }
    // The box is listed twice: among the stage's boxes and, for the pointers, in list_BoxObj.
    stage.m_pItemBoxObjs.emplace_back(copy);
    list_BoxObj.emplace_back(copy);
    ++makeBoxCount;
}

void PlayScene_Controller::RandomSituateAdBox(Stage& stage) {
    const std::shared_ptr<MapManager::MapData> map = MapManager::GetInst().GetNowSelectMap();
    if (!map) return;
    // The pick comes from the selected map's rates, not from the stage's row, and a call places at
    // most one ad box.
    const std::int32_t id = SubUtill::GetTwoArrayRandomValue(map->m_aAdBoxSetRate);
    const MapManager::InGameAdBoxData* row = MapManager::GetInst().GetInGameAdBoxData(id);
    if (!row) {
        DataWarning("ad box " + std::to_string(id) + " has no row");
        return;
    }
    const auto resource = ResourcesManager::GetInst().GetAdBoxResources(row->m_strResName);
    if (!resource) {
        DataWarning("ad box " + row->m_strResName + " has no template");
        return;
    }
    engine::Vector3 at;
    if (!FindSpot(stage, *resource->Root(), Footprint::Solid, at)) return;
    engine::GameObject* copy = Place(*resource->Root(), ObjectNode(stage), at);
    if (auto* box = copy->GetComponent<AdBoxObj>()) box->Init(*row);
    stage.m_pAdBoxObj = copy;
}

void PlayScene_Controller::RandomSituateMonster(Stage& stage, const StageManager::StageData& stageData) {
    const std::int32_t setId = SubUtill::GetTwoArrayRandomValue(stageData.m_aMonsterSetRate);
    // -1 is a valid pick meaning no monsters, so it gives no warning, unlike an unknown set.
    if (setId == -1) return;
    const MonsterManager::MonsterSetData* set = MonsterManager::GetInst().GetMonsterSetData(setId);
    if (!set) {
        DataWarning("stage " + std::to_string(stageData.m_iId) + " names monster set " + std::to_string(setId) +
                    ", which has no row");
        return;
    }
    for (const auto& row : set->m_aSet) {
        // A row is {monster id, count}: {12, 3} places three of monster 12. Shorter rows are
        // skipped because both values are read below.
        if (row.size() < 2) continue;
        for (std::int32_t i = 0; i < row[1]; ++i) SituateMonster(stage, row[0], false);
    }
}

void PlayScene_Controller::RandomSituateBossMonster(Stage& stage, std::int32_t monsterId) {
    SituateMonster(stage, monsterId, true);
}

void PlayScene_Controller::SituateMonster(Stage& stage, std::int32_t monsterId, bool isBoss) {
    const MonsterManager::MonsterData* row = MonsterManager::GetInst().GetMonsterData(monsterId);
    if (!row) {
        DataWarning("monster " + std::to_string(monsterId) + " has no row");
        return;
    }
    const auto resource = ResourcesManager::GetInst().GetMonsterResources(row->m_strResName);
    // The template's root is checked before it is copied, so the Monster taken from the copy below
    // can be used without a test.
    if (!resource || !resource->Root()->GetComponent<Monster>()) {
        DataWarning("monster " + std::to_string(monsterId) + " has no figure \"" + row->m_strResName + "\"");
        return;
    }
    engine::Vector3 at;
    // A monster that finds no free spot is left out without a warning, a boss included.
    if (!FindSpot(stage, *resource->Root(), Footprint::Capsule, at)) return;
    engine::GameObject* copy = Place(*resource->Root(), ObjectNode(stage), at);
    auto* monster = copy->GetComponent<Monster>();
    monster->SetId(monsterId);
    monster->SetPlayScene(this);
    monster->m_isBoss = isBoss;
    monster->m_lBuffList.clear();
    engine::GameObject* target = copy->FindChild("TargetCollider");
    // A figure may lack this child or its capsule; the field is then null, and its readers have to
    // allow for that.
    monster->m_pTargetCollider = target ? target->GetComponent<engine::CapsuleCollider2D>() : nullptr;
    stage.m_pMonsters.emplace_back(copy);
}

std::int32_t PlayScene_Controller::PickEquipItem(const std::vector<std::int32_t>& ids) {
    // 0 stands for no item and is skipped when the gear is put on, so an empty list leaves that
    // slot bare.
    if (ids.empty()) return 0;
    return ids[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ids.size())))];
}

void PlayScene_Controller::RandomSituateCharacter(Stage& stage, const StageManager::StageData& stageData) {
    const auto resource = ResourcesManager::GetInst().GetCharacterResources(kCharacterObj);
    if (!resource) {
        DataWarning("no rescue template");
        return;
    }
    const CharacterManager& citizens = CharacterManager::GetInst();
    const auto wear = [](CharacterManager::TempCharacterOwn& character, std::int32_t id) {
        if (id != 0) character.m_lEquipItem.push_back(std::make_shared<ItemManager::Item>(id, 1));
    };
    // One procedure for both groups: the spot, the draws, the character and its gear, then the
    // object. The last argument decides the grade, the table searched and whether a start
    // pollution level is set.
    const auto situate = [&](const IntGrid& countRate, const IntGrid& defaultRate, const IntGrid& genRate, bool mutant) {
        const std::int32_t count = SubUtill::GetTwoArrayRandomValue(countRate);
        for (std::int32_t i = 0; i < count; ++i) {
            engine::Vector3 at;
            // The spot is sought first, so nothing is created for a character that has no place.
            if (!FindSpot(stage, *resource->Root(), Footprint::Solid, at)) continue;
            const std::int32_t defaultId = SubUtill::GetTwoArrayRandomValue(defaultRate);
            const std::int32_t genId = SubUtill::GetTwoArrayRandomValue(genRate);
            std::shared_ptr<CharacterManager::TempCharacterOwn> character = citizens.CreateTempCharacterOwn(defaultId);
            // A missing default row costs the character; a missing set row further down costs only
            // the gear.
            if (!character || !character->m_pData) {
                DataWarning("default generation " + std::to_string(defaultId) + " has no row");
                continue;
            }
            character->m_pData->m_iGrade = mutant ? CharacterObj::kMutantGrade : CharacterObj::kCitizenGrade;
            if (mutant) {
                const auto& rows = citizens.m_lMutationGenDataList;
                const auto gen = std::find_if(rows.begin(), rows.end(), [genId](const auto& r) { return r.m_iId == genId; });
                if (gen != rows.end()) {
                    wear(*character, PickEquipItem(gen->m_aMaskId));
                    wear(*character, PickEquipItem(gen->m_aSuitId));
                    character->m_pData->m_iStartPollutionLevel = SubUtill::GetTwoArrayRandomValue(gen->m_aStartPollutionLevel);
                } else {
                    // A mutant without a set row is still placed, with no added gear and level 0.
                    character->m_pData->m_iStartPollutionLevel = 0;
                }
            } else if (const CharacterManager::CitizenGenData* gen = citizens.GetCitizenGenData(genId)) {
                wear(*character, PickEquipItem(gen->m_aMaskId));
                wear(*character, PickEquipItem(gen->m_aSuitId));
            }
            engine::GameObject* copy = Place(*resource->Root(), ObjectNode(stage), at);
            auto* lying = copy->GetComponent<CharacterObj>();
            if (!lying) lying = copy->AddComponent<CharacterObj>();
            // The character is handed over by move, so grade, gear and pollution level must be set
            // before this line and the pointer not used after it.
            lying->SetCharacter(std::move(character));
            lying->SetRescueTime(stageData.m_fRescueTime);
            stage.m_pCharacterObjs.emplace_back(copy);
            ++m_iRescueTotalCnt;  // the characters placed, not those drawn
        }
    };
    // Mutants are placed first and so have first pick of the free cells; citizens get spots among
    // what is left.
    situate(stageData.m_aMutationCntRate, stageData.m_aMutationDefault, stageData.m_aMutationSetRate, true);
    situate(stageData.m_aCitizenCntRate, stageData.m_aCitizenDefault, stageData.m_aCitizenSetRate, false);
}

void PlayScene_Controller::SituateBot(float x, float y) {
    const auto& citizen = PlayerManager::GetInst().m_pSelectCharacter;
    if (!citizen) return;
    for (const auto& item : citizen->m_lEquipItem) {
        // The first worn item of this type decides: later ones are not looked at, even when its
        // template is missing.
        if (!item || !item->tableData || item->tableData->m_iType != kBotItemType) continue;
        const auto resource = ResourcesManager::GetInst().GetBotResources(item->tableData->m_strResName);
        if (!resource) {
            DataWarning("bot " + item->tableData->m_strResName + " has no template");
            return;
        }
        // Placed without a parent, so unlike the stage's objects the bot is not a child of any
        // map.
        m_pBot = Place(*resource->Root(), nullptr, {x, y, y * UnitBase::kDepthPerHeight});
        Bot* bot = m_pBot->GetComponent<Bot>();
        if (!bot) bot = m_pBot->AddComponent<Bot>();
        bot->Init(GetExplorer(), item->m_iSrl);
        return;  // further bots are ignored
    }
}

// ---- Monster steps ----

Monster* PlayScene_Controller::MonsterOf(const Object& object) {
    // A gone object or one without a Monster yields null. The callers test the result first, which
    // also shows that the handle is valid for the calls that follow.
    const engine::GameObject* o = object.Get();
    return o ? o->GetComponent<Monster>() : nullptr;
}

void PlayScene_Controller::MoveMonsters() {
    if (!m_pNowStage) return;
    for (const Object& object : m_pNowStage->m_pMonsters) {
        Monster* monster = MonsterOf(object);
        if (!monster || !object->ActiveInHierarchy()) continue;
        monster->SetZPos();
        monster->Move(monster->GetMoveDir());
    }
}

// Kept apart from MoveMonsters because FixedUpdate calls this also while m_isUpdate is false, when
// the monsters' moves are held back.
void PlayScene_Controller::UpdateMonsters() {
    if (!m_pNowStage) return;
    for (const Object& object : m_pNowStage->m_pMonsters) {
        Monster* monster = MonsterOf(object);
        if (monster && object->ActiveInHierarchy()) monster->UnitUpdate();
    }
}

void PlayScene_Controller::UpdateMonsterBuffs() {
    if (!m_pNowStage) return;
    // A copy of the list: a buff's step may end its monster.
    const std::vector<Object> monsters = m_pNowStage->m_pMonsters;
    for (const Object& object : monsters) {
        // The copy protects the loop, not the objects: an earlier buff step may have ended a later
        // monster, so each handle is tested again before use.
        UnitBase* unit = object ? object->GetComponent<UnitBase>() : nullptr;
        if (unit && object->ActiveInHierarchy()) unit->UpdateBuff();
    }
}

void PlayScene_Controller::CalmNowStage() {
    if (Character* explorer = GetExplorer()) explorer->StopDigging();
    if (!m_pNowStage) return;
    for (const Object& object : m_pNowStage->m_pMonsters) {
        // Unlike the stepping loops this does not test for activity, so inactive monsters are set
        // to StandBy too.
        if (Monster* monster = MonsterOf(object)) monster->SetMonsterState(Monster::MonsterState::StandBy);
    }
}

void PlayScene_Controller::TurnMonsterBack(engine::Collider2D& body) {
    // The collider may sit on a child of the figure, such as TargetCollider, so the search goes
    // upward. A body that belongs to no monster is ignored.
    Monster* monster = body.Owner()->GetComponentInParent<Monster>();
    if (monster) monster->ReflectionMove({}, 1);
}
