#pragma once
// One node of a JSON document: a name (the member's key, "" for a root, an array element or a node
// built without one) and the raw value it holds. For a collection the value is its map or list,
// shared with the parent's map or list that holds it as a member.
#include <memory>
#include <string>
#include <string_view>

#include "platform/JsonText.h"
#include "platform/JsonValue.h"

namespace TovikJson {

class JsonObject {
public:
    JsonObject() = default;
    explicit JsonObject(platform::JsonText name) : m_strName(std::move(name)) {}
    JsonObject(platform::JsonText name, platform::JsonValue value)
        : m_strName(std::move(name)), m_pObj(std::move(value)) {}
    virtual ~JsonObject() = default;
    JsonObject(const JsonObject&) = delete;
    JsonObject& operator=(const JsonObject&) = delete;

    std::string_view Name() const noexcept { return m_strName.View(); }
    void Name(platform::JsonText name) { m_strName = std::move(name); }
    std::string_view GetName() const noexcept { return m_strName.View(); }

    const platform::JsonValue& GetValue() const noexcept { return m_pObj; }

    // The value as compact JSON: a text node writes its text in quotation marks.
    virtual std::string ToString() const;

protected:
    platform::JsonText m_strName;
    platform::JsonValue m_pObj;

private:
    friend class JsonCollection;
};

using JsonNode = std::shared_ptr<JsonObject>;

}  // namespace TovikJson
