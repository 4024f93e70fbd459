// JsonTextParser::Parse on any text: no crash, no unbounded stack, and what parses writes a text
// that parses back to the same text.
#include <cstddef>
#include <cstdint>

#include "FuzzCheck.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::CheckParse(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
