#pragma once
// The game's font (one face that covers Korean and Latin) opened at the pixel sizes asked for, and the
// layout of a text in lines. Without a usable font, layouts are estimates and nothing is drawn.
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

struct TextLayout {
    struct Line {
        std::string_view text;
        int width = 0;  // outline included
    };
    int size = 0;     // pixel size used
    int outline = 0;  // outline width used
    int lineSkip = 0;
    std::vector<Line> lines;
    Size box;
};

class FontLibrary {
public:
    // Uses the font at path, or when empty the one FindFont gives.
    explicit FontLibrary(std::string path = {});
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    bool Available() const { return m_ok; }
    const std::string& FontPath() const { return m_path; }

    // The font at this pixel size and outline width; nullptr without a font.
    TTF_Font* Get(int size, int outline);

    // Splits the text into lines (the views point into text) and measures them.
    TextLayout Layout(std::string_view text, const TextStyle& style);

    // Config "font.path" when that file exists, else the first installed of a few known fonts.
    static std::string FindFont();

private:
    std::string m_path;
    bool m_ok = false;
    bool m_ttf = false;
    std::map<std::pair<int, int>, TTF_Font*> m_fonts;
};

}  // namespace engine
