/*
 * Turns each requested name into a cache key and a path, then hands both to Get, which searches
 * the cache and loads on a miss. Monster, bot, item box and buff box names get their prefix first,
 * so the cache key equals the path's last part. Map and map piece names must pass Plain before a
 * path is built.
 */
#include "data/ResourcesManager.h"

#include "engine/core/Log.h"
#include "engine/ui/UiTemplates.h"

namespace {

std::string Join(std::string_view a, std::string_view b) {
    std::string joined(a);
    joined += b;
    return joined;
}

// At most the first 80 characters of a refused name are logged, which keeps the warning short for
// an overlong one.
bool Plain(std::string_view what, std::string_view name) {
    if (ResourcesManager::IsPlainName(name)) return true;
    engine::Log::Warning(std::string(what) + " name refused: \"" + std::string(name.substr(0, 80)) + "\"");
    return false;
}

}  // namespace

// Neither "/" nor "." passes, so "../x" is refused and a path built from the name stays in its
// folder. 128 bytes still pass, 129 don't.
bool ResourcesManager::IsPlainName(std::string_view name) {
    if (name.empty() || name.size() > 128) return false;
    for (const char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!plain) return false;
    }
    return true;
}

ResourcesManager::Resource ResourcesManager::Get(Cache& cache, std::string cacheKey, std::string_view path) {
    const auto found = cache.find(cacheKey);
    // A hit is judged by the entry, not by its pointer, because a stored null is also an answer.
    if (found != cache.end()) return found->second;
    Resource loaded = engine::UiTemplates::Load(path);
    // The key is moved only now that the lookup is done with it; loaded is copied, as it is still
    // returned.
    cache.emplace(std::move(cacheKey), loaded);
    return loaded;
}

ResourcesManager::Resource ResourcesManager::GetEtcResources(std::string_view key) {
    return Get(m_dEtcsMap, std::string(key), Join("Obj/Etc/", key));
}

ResourcesManager::Resource ResourcesManager::GetUIResources(std::string_view key) {
    return Get(m_dUIMap, std::string(key), Join("UI/", key));
}

ResourcesManager::Resource ResourcesManager::GetShelterRoomResources(std::string_view key) {
    return Get(m_dShelterRoomMap, std::string(key), Join("ShelterRoom/", key));
}

ResourcesManager::Resource ResourcesManager::GetBotResources(std::string_view key) {
    // Key "7" gives the cache key "Bot_7" and the path "Bot/Bot_7".
    const std::string name = Join("Bot_", key);
    return Get(m_dBotsMap, name, Join("Bot/", name));
}

ResourcesManager::Resource ResourcesManager::GetMapResources(std::string_view key) {
    // A refused name returns before Get, so nothing is cached and the next ask warns again.
    if (!Plain("map", key)) return nullptr;
    return Get(m_dMapMap, std::string(key), Join("Map/", key));
}

ResourcesManager::Resource ResourcesManager::GetMonsterResources(std::string_view key) {
    const std::string name = Join("Monster_", key);
    return Get(m_dMonstersMap, name, Join("Monster/", name));
}

ResourcesManager::Resource ResourcesManager::GetCharacterResources(std::string_view key) {
    return Get(m_dCharactersMap, std::string(key), Join("Obj/Character/", key));
}

ResourcesManager::Resource ResourcesManager::GetItemBoxResources(std::string_view key) {
    const std::string name = Join("ItemBoxObj_", key);
    return Get(m_dBoxsMap, name, Join("Obj/Box/", name));
}

ResourcesManager::Resource ResourcesManager::GetBuffBoxResources(std::string_view key) {
    const std::string name = Join("BuffBoxObj_", key);
    return Get(m_dBoxsMap, name, Join("Obj/Box/", name));
}

ResourcesManager::Resource ResourcesManager::GetAdBoxResources(std::string_view key) {
    // The key gets no prefix: "ItemBoxObj_a" here meets the entry of item box "a", whose path is
    // the same.
    return Get(m_dBoxsMap, std::string(key), Join("Obj/Box/", key));
}

ResourcesManager::Resource ResourcesManager::GetMapPieceResources(std::string_view theme, std::string_view key) {
    if (!Plain("map theme", theme) || !Plain("map piece", key)) return nullptr;
    return Get(m_dMapPieceMap, std::string(key), Join(Join("MapPiece/", theme), Join("/", key)));
}

ResourcesManager::Resource ResourcesManager::GetEffectResources(std::string_view key) {
    return Get(m_dEffectMap, std::string(key), Join("Effect/", key));
}

// Templates that callers still hold stay alive through their shared pointers; the next ask loads
// anew.
void ResourcesManager::ClearResourcesMap() {
    for (Cache* cache : {&m_dMonstersMap, &m_dBoxsMap, &m_dMapPieceMap, &m_dEtcsMap, &m_dMapMap, &m_dCharactersMap, &m_dBotsMap,
                         &m_dEffectMap, &m_dUIMap, &m_dShelterRoomMap})
        cache->clear();
}
