#pragma once
// Colour markup in label texts: "[RRGGBB]" (or "[RRGGBBAA]") starts a colour, "[-]" goes back to
// the colour before it; colours nest. "[[]" stands for a literal "[". Anything else in brackets is
// plain text. Text from outside the game's own tables (other players' names, typed text) goes
// through Escape before it is put into marked-up text, so it always shows as typed.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ColorF.h"

namespace engine {

class UiMarkup {
public:
    struct Run {
        std::string text;  // no line breaks
        ColorF color;
    };
    using Line = std::vector<Run>;

    // The lines of text ("\n" separated), each as runs of one colour; base is the colour outside
    // any markup. Adjacent runs have different colours; an empty line has no runs.
    static std::vector<Line> Parse(std::string_view text, ColorF base);
    // The text without markup, as it shows.
    static std::string Strip(std::string_view text);
    // The text with every "[" written as "[[]", so Strip(Escape(s)) == s.
    static std::string Escape(std::string_view text);
};

}  // namespace engine
