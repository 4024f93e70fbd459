/*
 * Makes a named JSON node whose raw value is a boolean.
 */
#pragma once
#include "data/json/JsonObject.h"

namespace TovikJson {

class JsonBooleanValue : public JsonObject {
public:
    JsonBooleanValue(platform::JsonText name, bool value) : JsonObject(std::move(name), value) {}
};

}  // namespace TovikJson
