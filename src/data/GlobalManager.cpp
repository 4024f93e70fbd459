/*
 * Looks up constants by name in m_dGlobalMap and converts their text on each call. The public
 * getters go through Value, so a missing name throws the same way whatever type is asked for.
 */
#include "data/GlobalManager.h"

#include <stdexcept>

#include "platform/Invariant.h"

namespace {

[[noreturn]] void ThrowUnparsable(std::string_view name, const std::string& value, std::string_view kind) {
    throw std::invalid_argument("game constant \"" + std::string(name) + "\" is not " + std::string(kind) + ": \"" +
                                value + "\"");
}

}  // namespace

// The reference points into the map and holds only as long as the entry does; GetConstValue
// returns a copy.
const std::string& GlobalManager::Value(std::string_view name) const {
    const auto it = m_dGlobalMap.find(name);
    if (it == m_dGlobalMap.end()) throw std::out_of_range("game constant \"" + std::string(name) + "\" is missing");
    return it->second;
}

std::string GlobalManager::GetConstValue(std::string_view name) const { return Value(name); }

std::int32_t GlobalManager::GetConstValue_Int(std::string_view name) const {
    const std::string& value = Value(name);
    const auto parsed = platform::Invariant::ParseInt32(value);
    // Tests whether a number was read, not its value, so a constant of "0" is accepted.
    if (!parsed) ThrowUnparsable(name, value, "an integer");
    return *parsed;
}

float GlobalManager::GetConstValue_Float(std::string_view name) const {
    const std::string& value = Value(name);
    const auto parsed = platform::Invariant::ParseFloat(value);
    if (!parsed) ThrowUnparsable(name, value, "a number");
    return *parsed;
}
