#pragma once
// The run's pools of short-lived objects: one pool per missile kind and one per explosion kind,
// keyed by the template's name, and one of pollution puddles. Missile key k copies the resource
// "Obj/Missile/" + k, explosion key k "Obj/Explosion/" + k (each copy loaded anew), puddles
// "Obj/Etc/Pollution_liquid" through ResourcesManager. A copy is named its template's name +
// "(Clone)", and an explosion's key is taken back from that name, so an explosion template's name
// must equal its key. A plain single instance, dropped at login.
#include <map>
#include <string>
#include <string_view>

#include "data/SingleInstance.h"
#include "explore/ObjPool.h"

class ObjPoolManager : public SingleInstance<ObjPoolManager> {
public:
    static constexpr std::string_view kMissilePath = "Obj/Missile/";
    static constexpr std::string_view kExplosionPath = "Obj/Explosion/";
    static constexpr std::string_view kPollutionLiquid = "Pollution_liquid";

    // Replaces the puddle pool by a new one of that batch size (the old one is not disposed).
    void LoadPollutionLiquidPool(int count);
    // The pool of that key with that batch size, unless one exists.
    void LoadMissilePool(const std::string& key, int count);
    void LoadExplosionPool(const std::string& key, int count);
    // A shown copy from the pool of the key (made with batch size 1 when missing); null when the
    // template names nothing.
    engine::GameObject* PopMissile(const std::string& key);
    engine::GameObject* PopExplosion(const std::string& key);
    engine::GameObject* PopPollutionLiquid() { return m_pPollutionLiquidPool.PopObject(); }
    // Returns a copy; ignored when its pool is gone (emptied meanwhile).
    void PushMissile(const std::string& key, engine::GameObject* copy);
    // The key is the copy's name with every "(Clone)" removed.
    void PushExplosion(engine::GameObject* copy);
    void PushPollutionLiquid(engine::GameObject* copy) { m_pPollutionLiquidPool.PushObject(copy); }
    // Disposes the puddle pool, then every missile pool, then every explosion pool.
    void UnLoadObj();
    // The same without the puddle pool: puddles stay on the map.
    void UnLoadObj_WithOutPollution();

    const ObjPool* MissilePool(const std::string& key) const;
    const ObjPool* ExplosionPool(const std::string& key) const;
    const ObjPool& PollutionLiquidPool() const { return m_pPollutionLiquidPool; }

    // The key of an explosion copy by its name.
    static std::string ExplosionKey(std::string_view copyName);

private:
    friend class SingleInstance<ObjPoolManager>;
    ObjPoolManager() = default;

    ObjPool m_pPollutionLiquidPool;
    std::map<std::string, ObjPool> dic_missilePool;
    std::map<std::string, ObjPool> dic_explosionPool;
};
