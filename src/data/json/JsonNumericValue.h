/*
 * Makes JSON nodes whose raw value comes from a 32-bit or 64-bit integer.
 */
#pragma once
#include <cstdint>

#include "data/json/JsonObject.h"

namespace TovikJson {

class JsonNumericValue : public JsonObject {
public:
    // Gives the node an empty name, as array elements have.
    explicit JsonNumericValue(std::int32_t value) : JsonObject(platform::JsonText(), value) {}
    JsonNumericValue(platform::JsonText name, std::int32_t value) : JsonObject(std::move(name), value) {}
    JsonNumericValue(platform::JsonText name, std::int64_t value) : JsonObject(std::move(name), value) {}
};

}  // namespace TovikJson
