/*
 * Turns marked-up text into lines of coloured runs in one pass from left to right, with a stack of
 * colours whose top is the current one. Strip runs the same pass and drops the colours, so it
 * agrees with Parse about what is text and what is a tag. Malformed markup is no error: a bracket
 * that starts no known tag stays in the text.
 */
#include "engine/ui/UiMarkup.h"

namespace engine {
namespace {

constexpr std::string_view kLiteral = "[[]";
constexpr std::string_view kPop = "[-]";

// The length of a colour tag at text[at] ("[RRGGBB]" or "[RRGGBBAA]"), 0 when there is none.
std::size_t ColorTag(std::string_view text, std::size_t at, ColorF& color) {
    for (const std::size_t digits : {std::size_t{6}, std::size_t{8}}) {
        // A tag is its digits plus two brackets, so the size test keeps the look at the closing
        // bracket inside the text.
        if (at + digits + 2 > text.size() || text[at + digits + 1] != ']') continue;
        if (const auto c = ColorF::FromHex(text.substr(at + 1, digits))) {
            color = *c;
            return digits + 2;
        }
    }
    return 0;
}

void Append(UiMarkup::Line& line, char c, ColorF color) {
    // A tag by itself makes no run; only a character in a new colour does, so "[-]" or a repeated
    // colour cannot leave empty or equal neighbours.
    if (line.empty() || !(line.back().color == color)) line.push_back({{}, color});
    line.back().text += c;
}

}  // namespace

std::vector<UiMarkup::Line> UiMarkup::Parse(std::string_view text, ColorF base) {
    // Empty text gives one empty line, and "a\n" gives two lines.
    std::vector<Line> lines(1);
    std::vector<ColorF> stack{base};
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '\n') {
            // The colour stack is left alone, so an open colour carries on in the next line.
            lines.emplace_back();
            ++i;
            continue;
        }
        if (c == '[') {
            if (text.substr(i, kLiteral.size()) == kLiteral) {
                Append(lines.back(), '[', stack.back());
                i += kLiteral.size();
                continue;
            }
            if (text.substr(i, kPop.size()) == kPop) {
                // The base colour stays at the bottom, so a surplus "[-]" just vanishes and
                // stack.back() is always valid.
                if (stack.size() > 1) stack.pop_back();
                i += kPop.size();
                continue;
            }
            ColorF tagged;
            if (const std::size_t n = ColorTag(text, i, tagged)) {
                stack.push_back(tagged);
                i += n;
                continue;
            }
        }
        Append(lines.back(), c, stack.back());
        ++i;
    }
    return lines;
}

std::string UiMarkup::Strip(std::string_view text) {
    std::string out;
    bool firstLine = true;
    for (const Line& line : Parse(text, ColorF::White())) {
        if (!firstLine) out += '\n';
        firstLine = false;
        for (const Run& run : line) out += run.text;
    }
    return out;
}

std::string UiMarkup::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '[') {
            // Every tag starts with "[", so "]" needs no escape: "[-]" becomes "[[]-]", which
            // parses as "[" and then "-]".
            out += kLiteral;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace engine
