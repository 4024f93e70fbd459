/*
 * Makes a named JSON node whose raw value is built from plain, unquoted text.
 */
#pragma once
#include "data/json/JsonObject.h"

namespace TovikJson {

class JsonStringValue : public JsonObject {
public:
    JsonStringValue(platform::JsonText name, std::string_view text)
        : JsonObject(std::move(name), platform::JsonValue(text)) {}
};

}  // namespace TovikJson
