#pragma once
// Sprite images by name, loaded on first use from the asset folder (Resources::Root(), the same
// folder as every other resource) as <name>.png. Names come from data files, so a name that could leave the folder
// (absolute, "..", backslash, control characters) is refused and treated as missing.
#include <SDL.h>

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/Renderer.h"

namespace engine {

class SpriteCache {
public:
    explicit SpriteCache(std::string assetDir = {});
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // The image's pixel size, or nullopt when there is none.
    std::optional<Size> ImageSize(std::string_view name);
    // The image as a texture of renderer (one renderer per cache), or nullptr when there is none.
    SDL_Texture* Texture(std::string_view name, SDL_Renderer* renderer);
    // Drops the textures (before their renderer goes away); sizes are kept.
    void DropTextures();

    static bool IsSafeName(std::string_view name);
    const std::string& AssetDir() const { return m_dir; }

private:
    struct Entry {
        bool exists = false;
        int w = 0, h = 0;
        SDL_Texture* texture = nullptr;
    };
    Entry& Lookup(std::string_view name, SDL_Surface** keep);

    std::string m_dir;
    std::unordered_map<std::string, Entry> m_entries;
};

}  // namespace engine
