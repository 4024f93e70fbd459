#pragma once
// Rendered text lines kept as textures of one SDL renderer, least recently used dropped first.
// Lines are rendered white and tinted when drawn, so a colour change costs no new rendering.
#include <SDL.h>

#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/FontLibrary.h"

namespace engine {

class TextCache {
public:
    TextCache(FontLibrary& fonts, SDL_Renderer* renderer, size_t capacity = 512);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    void Draw(std::string_view text, float x, float y, const TextStyle& style);

    // One texture of a drawn text: where Draw copies it and in which tint; image holds its pixels
    // (32-bit ARGB, every one white) when they are such, else null.
    struct Line {
        SDL_Texture* texture = nullptr;
        const SDL_Surface* image = nullptr;
        float x = 0, y = 0;
        int w = 0, h = 0;
        Color tint;
    };
    // Each texture that Draw would copy for text, in its order (a line's outline before its fill).
    void Lines(std::string_view text, float x, float y, const TextStyle& style, const std::function<void(const Line&)>& each);
    // One of them copied as Draw copies it.
    void Copy(const Line& line);

    size_t Size() const { return m_entries.size(); }
    // How many lines were rendered (cache misses) so far.
    size_t RenderCount() const { return m_renders; }

private:
    struct Entry {
        std::string key;
        SDL_Texture* fill = nullptr;
        SDL_Texture* outline = nullptr;
        SDL_Surface* fillImage = nullptr;  // white pixels kept beside the textures, or null
        SDL_Surface* outlineImage = nullptr;
        int fillW = 0, fillH = 0, outlineW = 0, outlineH = 0;
    };
    const Entry* Find(std::string_view line, int size, int outline);
    static void Free(Entry& e);

    FontLibrary& m_fonts;
    SDL_Renderer* m_renderer;
    size_t m_capacity;
    size_t m_renders = 0;
    std::list<Entry> m_entries;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> m_index;
};

}  // namespace engine
