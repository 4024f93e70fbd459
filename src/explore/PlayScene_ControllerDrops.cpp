// PlayScene_Controller: gold, ruby, item and buff drops, each thrown 0.8 to 1 unit from its source in a
// direction no wall or stage exit blocks, growing in over 0.5 s with its collider off in flight;
// the buff-box regeneration schedule.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "data/GlobalManager.h"
#include "data/SubUtill.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/Tweens.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "explore/BuffObj.h"
#include "explore/Character.h"
#include "explore/ItemObj.h"
#include "explore/PlayScene_Controller.h"
#include "model/CharacterManager.h"
#include "model/ItemManager.h"
#include "model/MapManager.h"
#include "model/StageManager.h"

namespace {

constexpr std::string_view kInGameItem = "InGameItem";
constexpr std::string_view kInGameBuff = "InGameBuff";
constexpr float kThrowTime = 0.5f;
constexpr float kStartScale = 0.5f;
constexpr float kMinThrow = 0.8f;
constexpr float kMaxThrow = 1;

// What stops a throw: the stage's two exits and whatever has no tag of its own. A collider added
// to the field and left "Untagged" therefore blocks drops too.
bool Blocks(const engine::Collider2D* collider) {
    if (!collider) return false;
    const std::string& tag = collider->Tag();
    return tag == "Untagged" || tag == "NextPos" || tag == "PrevPos";
}

float RubyMinusRate() {
    try {
        return GlobalManager::GetInst().GetConstValue_Float("EXPLORE_RUBY_MINUS_RATE");
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("ruby drops without the level penalty: ") + e.what());
        // A missing constant costs the level penalty, not the drop.
        return 0;
    }
}

}  // namespace

void PlayScene_Controller::DropGold(engine::GameObject* source) {
    const StageManager::StageData* row = m_pNowStage ? StageManager::GetInst().GetStageById(m_pNowStage->m_iId) : nullptr;
    // The roll runs from 1 to 100, so a rate of 30 drops gold 30 times in 100 and a rate of 0
    // never does.
    if (!row || engine::Random::Range(1, 101) > row->m_iGoldRate) return;
    Scatter(source, {{}, 1, 0, engine::Random::Range(row->m_iMinGold, row->m_iMaxGold)});
}

void PlayScene_Controller::DropRuby(engine::GameObject* source) {
    const StageManager::StageData* row = m_pNowStage ? StageManager::GetInst().GetStageById(m_pNowStage->m_iId) : nullptr;
    if (!row) return;
    const float roll = engine::Random::Range(0.1f, 100.0f);
    float penalty = 0;
    const Character* explorer = GetExplorer();
    const std::shared_ptr<MapManager::MapData> map = MapManager::GetInst().GetNowSelectMap();
    if (explorer && explorer->m_pCharacterOwn && map) {
        const int above = CharacterManager::GetInst().GetCitizenLevelByExp(explorer->m_pCharacterOwn->m_iExp) - map->m_iLevel;
        // Each citizen level above the map's takes the constant off the rate. With a row rate of
        // 5, a constant of 0.5 and an explorer 3 levels above, the chance is 5 - 1.5 = 3.5. At or
        // below the map's level nothing is taken off.
        if (above >= 1) penalty = RubyMinusRate() * static_cast<float>(above);
    }
    // Held at 0 when the penalty exceeds the rate; the roll is at least 0.1, so a chance of 0
    // drops nothing.
    const float chance = std::max(0.0f, row->m_fRubyRate - penalty);
    if (roll > chance) return;
    Scatter(source, {{}, 2, 0, engine::Random::Range(row->m_iMinRuby, row->m_iMaxRuby)});
}

void PlayScene_Controller::DropItemSet(engine::GameObject* source, const IntGrid& cntRate, const IntGrid& setRate) {
    // One table gives the number of drops, then the other is rolled afresh for each, so the same
    // item can come more than once. A count of 0 drops nothing.
    const std::int32_t count = SubUtill::GetTwoArrayRandomValue(cntRate);
    for (std::int32_t i = 0; i < count; ++i) DropItem(source, SubUtill::GetTwoArrayRandomValue(setRate));
}

void PlayScene_Controller::DropItem(engine::GameObject* source, std::int32_t id) {
    const std::shared_ptr<ItemManager::ItemData> row = ItemManager::GetInst().GetItemData(id);
    if (!row) {
        engine::Log::Warning("drop of item " + std::to_string(id) + ", which has no row: left out");
        return;
    }
    Scatter(source, {{}, 0, row->m_iId, 1});
}

void PlayScene_Controller::DropBuffSet(engine::GameObject* source, const IntGrid& cntRate, const IntGrid& setRate) {
    const std::int32_t count = SubUtill::GetTwoArrayRandomValue(cntRate);
    for (std::int32_t i = 0; i < count; ++i) DropBuff(source, SubUtill::GetTwoArrayRandomValue(setRate));
}

void PlayScene_Controller::DropBuff(engine::GameObject* source, std::int32_t id) {
    if (!m_pInGameBuff) m_pInGameBuff = ResourcesManager::GetInst().GetEtcResources(kInGameBuff);
    if (!m_pInGameBuff) {
        engine::Log::Warning("no buff pickup template: buff pack " + std::to_string(id) + " left out");
        return;
    }
    engine::GameObject* copy = Throw(source, *m_pInGameBuff->Root(), kPickupScale);
    if (!copy) return;
    if (auto* buff = copy->GetComponent<BuffObj>()) buff->Init(id);
    // Buff pickups are listed on the stage they fell in, whereas gold, ruby and items go to
    // m_lDrops through Scatter.
    if (m_pNowStage) m_pNowStage->m_pBuffObjs.emplace_back(copy);
}

void PlayScene_Controller::AddBuffBoxRegenTimer(engine::GameObject* removeObj) {
    // Done before the limit is checked, so the box leaves the list even when no new one is
    // scheduled.
    std::erase_if(list_BoxObj, [removeObj](const Object& box) { return box.Get() == removeObj; });
    const GlobalManager& constants = GlobalManager::GetInst();
    try {
        // Boxes already made and those still waiting count together: with a limit of 5, 3 made and
        // 2 waiting, no further timer is added.
        if (makeBoxCount + static_cast<int>(list_BoxRegenTime.size()) >= constants.GetConstValue_Int("BUFFBOX_MAX_MAKE")) return;
        const int wait = engine::Random::Range(constants.GetConstValue_Int("BUFFBOX_REGENTIME_MIN"),
                                               constants.GetConstValue_Int("BUFFBOX_REGENTIME_MAX"));
        // Stored as a moment on the run's timer, not as a time left: a wait of 20 at 40 s is kept
        // as 60.
        list_BoxRegenTime.push_back(m_fGameTimer + static_cast<float>(wait));
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("no buff box regeneration: ") + e.what());
    }
}

// Throws one gold, ruby or item pickup and records it. The record's type number is cast straight
// to ItemObj::Type, so the 0, 1 and 2 passed by the drop methods must keep matching that enum.
// False means nothing was thrown and nothing recorded.
bool PlayScene_Controller::Scatter(engine::GameObject* source, DropRecord record) {
    if (!m_pInGameItem) m_pInGameItem = ResourcesManager::GetInst().GetEtcResources(kInGameItem);
    if (!m_pInGameItem) {
        engine::Log::Warning("no pickup template: a drop is left out");
        return false;
    }
    engine::GameObject* copy = Throw(source, *m_pInGameItem->Root(), 1);
    if (!copy) return false;
    if (auto* pickup = copy->GetComponent<ItemObj>())
        pickup->Init({static_cast<ItemObj::Type>(record.m_iType), record.m_iRefId, record.m_iRef});
    record.pickup = copy;
    m_lDrops.push_back(std::move(record));
    return true;
}

// Tries random directions and distances until the line from the source to the landing point is
// free, then launches a copy of the template from the source. Returns null without a source or a
// stage map, or when kDropAttempts tries were all blocked; that drop is then lost.
engine::GameObject* PlayScene_Controller::Throw(engine::GameObject* source, const engine::GameObject& templateRoot, float scale) {
    engine::GameObject* map = m_pNowStage ? m_pNowStage->m_pMap.Get() : nullptr;
    if (!source || !map) return nullptr;
    const engine::Vector3 origin = engine::Transform::Of(source)->Position();
    const engine::Vector2 from{origin.x, origin.y};
    for (int attempt = 0; attempt < kDropAttempts; ++attempt) {
        const engine::Vector2 dir = SubUtill::GetRandomMoveDir();
        const float distance = engine::Random::Range(kMinThrow, kMaxThrow);
        const engine::Vector2 to{from.x + dir.x * distance, from.y + dir.y * distance};
        const auto hits = engine::Physics2D::Raycast(from, to);
        // The copy is made only after this test, so a blocked try leaves no object behind.
        if (std::any_of(hits.begin(), hits.end(), [](const engine::RaycastHit2D& h) { return Blocks(h.collider); })) continue;
        // A child of the stage's map, so the pickup goes when the map is destroyed.
        engine::GameObject* copy = engine::GameObject::Instantiate(&templateRoot, map);
        engine::Transform* t = engine::Transform::Of(copy);
        t->SetPosition(origin);
        t->SetLocalRotation(0);
        t->SetLocalScale(kStartScale);
        // Held weakly because the pickup may be destroyed before its flight ends.
        engine::WeakRef<engine::BoxCollider2D> box = copy->GetComponent<engine::BoxCollider2D>();
        if (engine::BoxCollider2D* b = box.Get()) b->SetEnabled(false);
        engine::Tweens::ScaleTo(t, scale, kThrowTime);
        // The depth shifts by a tenth of the height change: landing 0.9 higher adds 0.09 to z,
        // landing lower takes some away. The tween moves in local space, so the world point is
        // converted to the map's space first.
        const engine::Vector3 local = engine::Transform::ToLocal(map, {to.x, to.y, origin.z + 0.1f * (to.y - from.y)});
        engine::Tweens::MoveLocal(t, local, kThrowTime).OnComplete([box] {
            if (engine::BoxCollider2D* b = box.Get()) b->SetEnabled(true);
        });
        return copy;
    }
    return nullptr;
}
