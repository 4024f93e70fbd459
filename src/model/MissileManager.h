#pragma once
// The missile table: what monsters and bots fire.
#include <cstdint>
#include <string>
#include <vector>

#include "data/SingleInstance.h"

class MissileManager : public SingleInstance<MissileManager> {
public:
    enum class AttackType : std::int32_t { Normal = 0, KnockBack = 1, Pass = 2, Explore = 3, Poison = 4, Slow = 5 };
    enum class MoveType : std::int32_t { Normal = 0, Boomerang = 1, Reflection = 2, Guide = 3, SizeUp = 4, Falling = 5, MAX = 6 };

    // One missile ("missiles").
    struct MissileData {
        std::int32_t id = 0;
        std::int32_t damage = 0;
        float speed = 0;
        float distance = 0;  // 0: no limit
        bool isRadial = false;
        std::int32_t count = 0;
        std::int32_t angle = 0;
        float size = 0;
        std::vector<std::int32_t> attackType;               // AttackType values
        std::vector<std::vector<std::int32_t>> attackValue;  // one list per attack type
        std::int32_t moveType = 0;                            // MoveType
        float moveValue = 0;
        float minTime = 0;
        float maxTime = 0;
        std::int32_t repeatCount = 0;
        float repeatTime = 0;
        std::string resourceName;
    };

    static MissileManager& Instance() { return GetInst(); }

    // The first missile of that id, or null.
    const MissileData* GetMissileData(std::int32_t id) const;
    // The texts of the missile's attack kinds in row order, then of its movement kind, joined by
    // " / "; empty for a missile without such kinds or an id without a row.
    std::string GetMissileEffectDesc(std::int32_t id) const;

    std::vector<MissileData> m_lMissileDataList;

private:
    friend class SingleInstance<MissileManager>;
    MissileManager() = default;
};
