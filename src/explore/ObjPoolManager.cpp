/*
 * Keeps one pool for the pollution liquid and two maps of pools, for missiles and explosions,
 * keyed by template name. Loading only registers a pool; templates are fetched and copies made
 * when a pop finds no free copy. Missiles come back under the key the caller gives, explosions
 * under a key recovered from the copy's own name. After an unload, popping a missile or explosion
 * registers its key again.
 */
#include "explore/ObjPoolManager.h"

#include "data/ResourcesManager.h"
#include "engine/core/Log.h"
#include "engine/ui/UiTemplates.h"

namespace {

// A hidden copy of the template, or null with an error when it is missing.
engine::GameObject* HiddenCopy(const engine::GameObject* original, std::string_view what) {
    if (!original) {
        engine::Log::Error("no template for the pool " + std::string(what));
        return nullptr;
    }
    engine::GameObject* copy = engine::GameObject::Instantiate(original);
    copy->SetActive(false);
    return copy;
}

// Each copy loads the template anew from its path.
ObjPool::Initializer FromPath(std::string path) {
    // The lambda owns the path, because it runs at a later pop, when the caller's string may be
    // gone.
    return [path = std::move(path)] {
        const auto resource = engine::UiTemplates::Load(path);
        return HiddenCopy(resource ? resource->Root() : nullptr, path);
    };
}

void Add(std::map<std::string, ObjPool>& pools, std::string_view prefix, const std::string& key, int count) {
    // The first registration fixes the batch size. After a load with count 10, the load with count
    // 1 inside a pop changes nothing.
    if (!pools.contains(key)) pools.emplace(key, ObjPool(count, FromPath(std::string(prefix) + key)));
}

void DisposeAll(std::map<std::string, ObjPool>& pools) {
    // Disposing comes first: the pools hold only weak references, so clearing the map alone would
    // leave the copies in the scene.
    for (auto& [key, pool] : pools) pool.Dispose();
    pools.clear();
}

const ObjPool* Find(const std::map<std::string, ObjPool>& pools, const std::string& key) {
    const auto it = pools.find(key);
    return it == pools.end() ? nullptr : &it->second;
}

}  // namespace

void ObjPoolManager::LoadPollutionLiquidPool(int count) {
    m_pPollutionLiquidPool = ObjPool(count, [] {
        const auto resource = ResourcesManager::GetInst().GetEtcResources(kPollutionLiquid);
        return HiddenCopy(resource ? resource->Root() : nullptr, kPollutionLiquid);
    });
}

void ObjPoolManager::LoadMissilePool(const std::string& key, int count) { Add(dic_missilePool, kMissilePath, key, count); }

void ObjPoolManager::LoadExplosionPool(const std::string& key, int count) {
    Add(dic_explosionPool, kExplosionPath, key, count);
}

engine::GameObject* ObjPoolManager::PopMissile(const std::string& key) {
    // Ensures the key exists, so at() cannot throw. A missile not loaded beforehand gets a pool
    // that grows one copy at a time.
    LoadMissilePool(key, 1);
    return dic_missilePool.at(key).PopObject();
}

engine::GameObject* ObjPoolManager::PopExplosion(const std::string& key) {
    LoadExplosionPool(key, 1);
    return dic_explosionPool.at(key).PopObject();
}

void ObjPoolManager::PushMissile(const std::string& key, engine::GameObject* copy) {
    const auto it = dic_missilePool.find(key);
    // A copy whose pool has been unloaded is ignored.
    if (it != dic_missilePool.end()) it->second.PushObject(copy);
}

void ObjPoolManager::PushExplosion(engine::GameObject* copy) {
    if (!copy) return;
    const auto it = dic_explosionPool.find(ExplosionKey(copy->Name()));
    if (it != dic_explosionPool.end()) it->second.PushObject(copy);
}

void ObjPoolManager::UnLoadObj() {
    m_pPollutionLiquidPool.Dispose();
    UnLoadObj_WithOutPollution();
}

// Separate from UnLoadObj so that a stage clear can drop missiles and explosions while the puddles
// stay.
void ObjPoolManager::UnLoadObj_WithOutPollution() {
    DisposeAll(dic_missilePool);
    DisposeAll(dic_explosionPool);
}

const ObjPool* ObjPoolManager::MissilePool(const std::string& key) const { return Find(dic_missilePool, key); }

const ObjPool* ObjPoolManager::ExplosionPool(const std::string& key) const { return Find(dic_explosionPool, key); }

std::string ObjPoolManager::ExplosionKey(std::string_view copyName) {
    constexpr std::string_view kClone = "(Clone)";
    std::string key(copyName);
    // Removes every occurrence, so "Boom(Clone)(Clone)" becomes "Boom", the key its pool was
    // registered under.
    for (std::size_t at = key.find(kClone); at != std::string::npos; at = key.find(kClone)) key.erase(at, kClone.size());
    return key;
}
