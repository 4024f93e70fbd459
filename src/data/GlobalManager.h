#pragma once
// The game's tuning constants by name, as the table "global" gives them. Values stay text; the
// readers convert them in the invariant culture.
//
// A name the map lacks, or a value that does not parse as asked, is a fault of the data bundle: the
// lookup throws (std::out_of_range, std::invalid_argument) with the name in the message, and the
// engine reports it as an exception.
//
// GetInst makes the map on first use; Destroy drops it (the login scene does), and the next GetInst
// makes a new, empty one.
#include <cstdint>
#include <string>
#include <string_view>

#include "data/SingleInstance.h"
#include "data/TextMap.h"

class GlobalManager : public SingleInstance<GlobalManager> {
public:
    std::string GetConstValue(std::string_view name) const;
    // An optional sign and decimal digits.
    std::int32_t GetConstValue_Int(std::string_view name) const;
    // "." as the decimal point, whatever the device's language.
    float GetConstValue_Float(std::string_view name) const;

    TextMap m_dGlobalMap;

private:
    friend class SingleInstance<GlobalManager>;
    GlobalManager() = default;
    const std::string& Value(std::string_view name) const;
};
