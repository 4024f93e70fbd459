/*
 * Renders text lines to white textures and keeps the recently used ones for drawing in whatever
 * tint is asked. Lines lays the text out, gets each line from Find and hands its textures to a
 * callback; Draw is that walk with Copy as the callback. The list holds the entries in order of
 * use and the index points into it, so both must change together.
 */
#include "engine/render/TextCache.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

// Every pixel of s white (any alpha), 32-bit ARGB.
bool AllWhite(const SDL_Surface* s) {
    // Other formats, and surfaces that need locking, count as not white, because the loop reads
    // the pixels directly as 32-bit words.
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(s)) return false;
    for (int y = 0; y < s->h; ++y) {
        // The pitch is in bytes, so the row is found on a byte pointer before the cast.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + static_cast<size_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            if ((row[x] & 0xffffff) != 0xffffff) return false;
        }
    }
    return true;
}

// The line's texture; its pixels in image when they are all white.
SDL_Texture* RenderLine(SDL_Renderer* renderer, TTF_Font* font, const std::string& line, int& w, int& h,
                        SDL_Surface*& image) {
    if (!font) return nullptr;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    w = surface->w;
    h = surface->h;
    if (texture && AllWhite(surface)) {
        // The surface now belongs to the cache entry, and Free releases it.
        image = surface;
    } else {
        SDL_FreeSurface(surface);
    }
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace

// At least 1, or Find would evict the entry it has just added and is about to return.
TextCache::TextCache(FontLibrary& fonts, SDL_Renderer* renderer, size_t capacity)
    : m_fonts(fonts), m_renderer(renderer), m_capacity(capacity < 1 ? 1 : capacity) {}

TextCache::~TextCache() {
    for (Entry& e : m_entries) Free(e);
}

void TextCache::Free(Entry& e) {
    if (e.fill) SDL_DestroyTexture(e.fill);
    if (e.outline) SDL_DestroyTexture(e.outline);
    if (e.fillImage) SDL_FreeSurface(e.fillImage);
    if (e.outlineImage) SDL_FreeSurface(e.outlineImage);
}

// The pointer holds until a later call evicts the entry, so Lines uses it before looking up the
// next line.
const TextCache::Entry* TextCache::Find(std::string_view line, int size, int outline) {
    // Size 24, outline 2 and "Hi" give "24:2:Hi". The numbers come first, so colons in the text
    // cannot make two keys alike.
    std::string key = std::to_string(size) + ':' + std::to_string(outline) + ':';
    key.append(line);
    if (const auto it = m_index.find(key); it != m_index.end()) {
        // Moving a list node leaves its iterator valid, so the index needs no update.
        m_entries.splice(m_entries.begin(), m_entries, it->second);
        return &*it->second;
    }
    Entry e;
    e.key = key;
    const std::string text(line);
    e.fill = RenderLine(m_renderer, m_fonts.Get(size, 0), text, e.fillW, e.fillH, e.fillImage);
    if (outline > 0) {
        e.outline = RenderLine(m_renderer, m_fonts.Get(size, outline), text, e.outlineW, e.outlineH, e.outlineImage);
    }
    ++m_renders;
    if (!e.fill) Log::Warning(std::string("text line not rendered: ") + TTF_GetError());
    // A line that failed to render is kept as well, so it is not tried and logged again while it
    // stays cached.
    m_entries.push_front(std::move(e));
    m_index[key] = m_entries.begin();
    while (m_entries.size() > m_capacity) {
        Entry& last = m_entries.back();
        Free(last);
        // Erased before the pop, since last refers to the node that pop_back destroys.
        m_index.erase(last.key);
        m_entries.pop_back();
    }
    return &m_entries.front();
}

void TextCache::Draw(std::string_view text, float x, float y, const TextStyle& style) {
    Lines(text, x, y, style, [this](const Line& l) { Copy(l); });
}

void TextCache::Copy(const Line& l) {
    // Set at every copy, because texts of different colours share one texture.
    SDL_SetTextureColorMod(l.texture, l.tint.r, l.tint.g, l.tint.b);
    SDL_SetTextureAlphaMod(l.texture, l.tint.a);
    const SDL_FRect dst{l.x, l.y, static_cast<float>(l.w), static_cast<float>(l.h)};
    SDL_RenderCopyF(m_renderer, l.texture, nullptr, &dst);
}

void TextCache::Lines(std::string_view text, float x, float y, const TextStyle& style,
                      const std::function<void(const Line&)>& each) {
    if (!m_fonts.Available()) return;
    const TextLayout layout = m_fonts.Layout(text, style);
    float lineY = y;
    for (const auto& line : layout.lines) {
        if (!line.text.empty()) {
            float lineX = x;
            if (style.align == TextAlign::Center) lineX -= line.width / 2.0f;
            if (style.align == TextAlign::Right) lineX -= static_cast<float>(line.width);
            if (const Entry* e = Find(line.text, layout.size, layout.outline)) {
                const float o = static_cast<float>(layout.outline);
                if (e->outline) each(Line{e->outline, e->outlineImage, lineX, lineY, e->outlineW, e->outlineH, style.outlineColor});
                // The outlined image extends past the glyphs by the outline on each side. With
                // outline 2 at (350, 80), the fill goes to (352, 82).
                if (e->fill) each(Line{e->fill, e->fillImage, lineX + o, lineY + o, e->fillW, e->fillH, style.color});
            }
        }
        // Outside the test above, so an empty line still takes up its height.
        lineY += static_cast<float>(layout.lineSkip);
    }
}

}  // namespace engine
