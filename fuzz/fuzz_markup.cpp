// Label colour markup on any text: lines as the text has them, runs that are neither empty nor hold
// a line break, no two neighbours of one colour, the stripped text as the runs give it, and escaped
// text that always shows as it was.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "engine/ui/UiMarkup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::UiMarkup;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::ColorF base{0.25f, 0.5f, 0.75f, 1.0f};
    const auto lines = UiMarkup::Parse(text, base);

    std::size_t breaks = 0;
    for (const char c : text) breaks += c == '\n';
    if (lines.size() != breaks + 1) fuzz::Fail("line count", std::string(text));
    std::string shown;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) shown += '\n';
        for (std::size_t r = 0; r < lines[i].size(); ++r) {
            const UiMarkup::Run& run = lines[i][r];
            if (run.text.empty()) fuzz::Fail("an empty run", std::string(text));
            if (run.text.find('\n') != std::string::npos) fuzz::Fail("a run holds a line break", std::string(text));
            if (r > 0 && lines[i][r - 1].color == run.color) fuzz::Fail("neighbour runs of one colour", std::string(text));
            shown += run.text;
        }
    }
    if (UiMarkup::Strip(text) != shown) fuzz::Fail("stripped text differs from the runs", std::string(text));
    if (shown.size() > text.size()) fuzz::Fail("markup made the text longer", std::string(text));

    const std::string escaped = UiMarkup::Escape(text);
    if (UiMarkup::Strip(escaped) != text) fuzz::Fail("escaped text does not show as it was", std::string(text));
    for (const auto& line : UiMarkup::Parse(escaped, base))
        if (line.size() > 1 || (line.size() == 1 && !(line[0].color == base))) fuzz::Fail("escaped text took a colour", std::string(text));
    return 0;
}
