#pragma once
// Answers and request bodies written as JSON text, for the tests of the answer parsers.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/json/JsonObjectCollection.h"
#include "data/json/JsonTextParser.h"
#include "platform/JsonList.h"
#include "platform/JsonMap.h"

// An answer's "ret" object.
inline std::shared_ptr<TovikJson::JsonObjectCollection> Answer(const std::string& text) {
    auto object = std::dynamic_pointer_cast<TovikJson::JsonObjectCollection>(TovikJson::JsonTextParser().Parse(text));
    EXPECT_TRUE(object) << text;
    return object ? object : std::make_shared<TovikJson::JsonObjectCollection>();
}

// A request body as the builders store it.
inline platform::JsonMap Request(const std::string& text) { return Answer(text)->GetValue().AsMap(); }

// A JSON array written as text.
inline platform::JsonList List(const std::string& text) {
    const platform::JsonMap holder = Request(R"({"list":)" + text + "}");
    const platform::JsonValue* list = holder.Find("list");
    return list && list->IsList() ? list->AsList() : platform::JsonList();
}
