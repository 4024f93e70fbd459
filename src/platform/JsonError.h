#pragma once
// Error thrown by the JSON values and documents: a wrong kind, a value without text, a failed
// conversion, an index out of range, a key added twice.
#include <stdexcept>
#include <string>

namespace platform {

class JsonError : public std::runtime_error {
public:
    explicit JsonError(const std::string& what) : std::runtime_error(what) {}
};

// Deepest nesting of objects and arrays that is read, written or turned into nodes.
inline constexpr int kJsonMaxDepth = 512;

}  // namespace platform
