#pragma once
// The scenes' object templates (effects, panels, rooms, maps and map pieces, monsters, boxes,
// figures, bots), loaded by path through the engine's resources on first use and kept in ten
// caches by key, so that a template used many times is loaded once. A path that names nothing is
// cached as missing: later asks give null without loading again. Caches are only emptied whole.
// A plain single instance, dropped at login with everything cached.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "data/SingleInstance.h"
#include "engine/ui/UiTemplate.h"

class ResourcesManager : public SingleInstance<ResourcesManager> {
public:
    using Resource = std::shared_ptr<const engine::UiTemplate>;  // null: the path named nothing
    using Cache = std::unordered_map<std::string, Resource>;

    // Each gives the template of the key (cache key and path as noted), or null.
    Resource GetEtcResources(std::string_view key);        // "Obj/Etc/" + key
    Resource GetUIResources(std::string_view key);         // "UI/" + key
    Resource GetShelterRoomResources(std::string_view key);  // "ShelterRoom/" + key
    Resource GetBotResources(std::string_view key);        // "Bot_" + key, under "Bot/"
    // Keys and themes that come from the data bundle (map themes, piece keys) are refused with a
    // warning unless IsPlainName.
    Resource GetMapResources(std::string_view key);        // "Map/" + key
    Resource GetMonsterResources(std::string_view key);    // "Monster_" + key, under "Monster/"
    Resource GetCharacterResources(std::string_view key);  // "Obj/Character/" + key
    // The three box kinds share one cache; item and buff boxes keep apart by their prefixes.
    Resource GetItemBoxResources(std::string_view key);  // "ItemBoxObj_" + key, under "Obj/Box/"
    Resource GetBuffBoxResources(std::string_view key);  // "BuffBoxObj_" + key, under "Obj/Box/"
    Resource GetAdBoxResources(std::string_view key);    // "Obj/Box/" + key
    // Cached under the key alone ("MapPiece/" + theme + "/" + key): a run empties the cache before
    // it builds stages of another theme.
    Resource GetMapPieceResources(std::string_view theme, std::string_view key);
    Resource GetEffectResources(std::string_view key);  // "Effect/" + key

    // For callers that empty one cache.
    Cache& GetMapMap() { return m_dMapMap; }
    Cache& GetMapPieceMap() { return m_dMapPieceMap; }
    Cache& GetShelterRoomMap() { return m_dShelterRoomMap; }

    // Letters, digits, "_" and "-" only, and not empty: a name that stays one file name.
    static bool IsPlainName(std::string_view name);

    // Empties all ten caches.
    void ClearResourcesMap();

    Cache m_dMonstersMap;
    Cache m_dBoxsMap;
    Cache m_dMapPieceMap;
    Cache m_dEtcsMap;
    Cache m_dMapMap;
    Cache m_dCharactersMap;
    Cache m_dBotsMap;
    Cache m_dEffectMap;
    Cache m_dUIMap;
    Cache m_dShelterRoomMap;

private:
    friend class SingleInstance<ResourcesManager>;
    ResourcesManager() = default;
    // The cached template of cacheKey, loading path on the first ask.
    static Resource Get(Cache& cache, std::string cacheKey, std::string_view path);
};
