/*
 * Loads sprite images by name and remembers the outcome, found or not, so a missing name is not
 * searched for on disk at each draw. Lookup settles the entry; ImageSize needs only its numbers,
 * while Texture also takes the decoded pixels and turns them into a texture. Dropped textures are
 * made again from the file on the next request. The textures belong to the renderer passed to
 * Texture, so they have to be dropped while it still exists.
 */
#include "engine/render/SpriteCache.h"

#include <SDL_image.h>

#include <filesystem>

#include "engine/core/Config.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {

SpriteCache::SpriteCache(std::string assetDir)
    : m_dir(assetDir.empty() ? Resources::Root().string() : std::move(assetDir)) {}

SpriteCache::~SpriteCache() { DropTextures(); }

bool SpriteCache::IsSafeName(std::string_view name) {
    if (name.empty() || name.size() > 256 || name.front() == '/') return false;
    // Unsigned, so that UTF-8 bytes above 0x7F are not negative and pass the control character
    // test.
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7F || c == '\\') return false;
    }
    size_t start = 0;
    // With <=, a trailing slash is caught: for "a/" start becomes 2, the size, and the empty last
    // part is refused.
    while (start <= name.size()) {
        const size_t end = name.find('/', start);
        const std::string_view part = name.substr(start, end == std::string_view::npos ? name.npos : end - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}

// A non-null keep asks for the pixels too. A surface put there belongs to the caller; it stays
// untouched when the entry already answers the request.
SpriteCache::Entry& SpriteCache::Lookup(std::string_view name, SDL_Surface** keep) {
    auto it = m_entries.find(std::string(name));
    const bool known = it != m_entries.end();
    // A known image without a texture is read again when pixels are wanted, as after ImageSize or
    // DropTextures.
    if (known && (!keep || !it->second.exists || it->second.texture)) return it->second;
    // Added before the checks, so a refused or missing name stays known with exists false.
    if (!known) it = m_entries.emplace(std::string(name), Entry{}).first;
    Entry& e = it->second;
    if (!IsSafeName(name)) {
        if (!known) Log::Warning("sprite name refused: " + std::string(name));
        return e;
    }
    std::string path = m_dir + "/" + std::string(name);
    if (!path.ends_with(".png")) path += ".png";
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {  // no image: a placeholder is drawn
        std::error_code ec;
        if (std::filesystem::exists(path, ec)) {
            Log::Warning("sprite image " + path + " cannot be read: " + IMG_GetError());
        }
        return e;
    }
    e.exists = true;
    e.w = surface->w;
    e.h = surface->h;
    if (keep) {
        *keep = surface;
    } else {
        SDL_FreeSurface(surface);
    }
    return e;
}

std::optional<Size> SpriteCache::ImageSize(std::string_view name) {
    const Entry& e = Lookup(name, nullptr);
    if (!e.exists) return std::nullopt;
    return Size{static_cast<float>(e.w), static_cast<float>(e.h)};
}

SDL_Texture* SpriteCache::Texture(std::string_view name, SDL_Renderer* renderer) {
    SDL_Surface* surface = nullptr;
    Entry& e = Lookup(name, &surface);
    if (surface) {
        e.texture = SDL_CreateTextureFromSurface(renderer, surface);
        SDL_FreeSurface(surface);
        if (e.texture) {
            SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        } else {
            Log::Warning("sprite " + std::string(name) + " cannot be made a texture: " + SDL_GetError());
            // Counts as missing from now on, so later calls neither load the file again nor repeat
            // the warning.
            e.exists = false;
        }
    }
    return e.texture;
}

void SpriteCache::DropTextures() {
    for (auto& [name, e] : m_entries) {
        if (e.texture) SDL_DestroyTexture(e.texture);
        e.texture = nullptr;
    }
}

}  // namespace engine
