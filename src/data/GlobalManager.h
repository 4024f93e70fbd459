#pragma once
// The game's tuning constants by name, as the table "global" gives them. Values stay text; the
// readers convert them in the invariant culture.
//
// A name the map lacks, or a value that does not parse as asked, is a fault of the data bundle: the
// lookup throws (std::out_of_range, std::invalid_argument) with the name in the message, and the
// engine reports it as an exception.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "data/TextMap.h"

class GlobalManager {
public:
    static GlobalManager& GetInst();
    // Drops the constants; the next GetInst makes a new, empty map.
    static void Destroy();

    std::string GetConstValue(std::string_view name) const;
    // An optional sign and decimal digits.
    std::int32_t GetConstValue_Int(std::string_view name) const;
    // "." as the decimal point, whatever the device's language.
    float GetConstValue_Float(std::string_view name) const;

    TextMap m_dGlobalMap;

    GlobalManager(const GlobalManager&) = delete;
    GlobalManager& operator=(const GlobalManager&) = delete;

private:
    GlobalManager() = default;
    const std::string& Value(std::string_view name) const;
    static std::unique_ptr<GlobalManager>& Instance();
};
