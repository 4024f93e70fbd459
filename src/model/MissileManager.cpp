/*
 * Finds a missile in the loaded table and describes its special behaviour in one line of text. The
 * description first gathers text keys, the attack kinds in the row's order and then the single
 * movement kind, and only afterwards has the language table turn them into words.
 */
#include "model/MissileManager.h"

#include "data/LanguageManager.h"

const MissileManager::MissileData* MissileManager::GetMissileData(std::int32_t id) const {
    for (const auto& missile : m_lMissileDataList)
        if (missile.id == id) return &missile;
    return nullptr;
}

std::string MissileManager::GetMissileEffectDesc(std::int32_t id) const {
    const MissileData* missile = GetMissileData(id);
    if (!missile) return {};
    std::vector<std::string_view> keys;
    // Normal attacks, and numbers outside the enum, add no key, so a plain missile ends with an
    // empty text.
    for (const std::int32_t type : missile->attackType) {
        switch (static_cast<AttackType>(type)) {
            case AttackType::KnockBack: keys.push_back("MISSILE_KNOCKBACK"); break;
            case AttackType::Pass: keys.push_back("MISSILE_PASS"); break;
            case AttackType::Explore: keys.push_back("MISSILE_EXPLOSION"); break;
            case AttackType::Poison: keys.push_back("MISSILE_POISON"); break;
            case AttackType::Slow: keys.push_back("MISSILE_SLOW"); break;
            default: break;
        }
    }
    switch (static_cast<MoveType>(missile->moveType)) {
        case MoveType::Boomerang: keys.push_back("MISSILE_BOOMERANG"); break;
        case MoveType::Reflection: keys.push_back("MISSILE_REFLECTION"); break;
        case MoveType::Guide: keys.push_back("MISSILE_GUIDED"); break;
        case MoveType::SizeUp: keys.push_back("MISSILE_SIZEUP"); break;
        default: break;
    }
    const LanguageManager& texts = LanguageManager::GetInst();
    std::string desc;
    // Three keys give two separators: attack kinds {1, 4} with movement 3 join the knockback,
    // poison and guided texts.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0) desc += " / ";
        desc += texts.GetText(keys[i]);
    }
    return desc;
}
