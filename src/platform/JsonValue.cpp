#include "platform/JsonValue.h"

#include <limits>

#include "platform/Invariant.h"
#include "platform/JsonList.h"
#include "platform/JsonMap.h"

namespace platform {

JsonValue::JsonValue(const JsonMap& map) noexcept : m_kind(Kind::Map), m_shared(map.m_rep.Get()) {
    m_shared->refs.fetch_add(1, std::memory_order_relaxed);
}

JsonValue::JsonValue(const JsonList& list) noexcept : m_kind(Kind::List), m_shared(list.m_rep.Get()) {
    m_shared->refs.fetch_add(1, std::memory_order_relaxed);
}

void JsonValue::FreeShared(Kind kind, detail::JsonShared* shared) noexcept {
    if (kind == Kind::Map)
        delete static_cast<JsonMap::Rep*>(shared);
    else
        delete static_cast<JsonList::Rep*>(shared);
}

const char* JsonValue::KindName(Kind kind) {
    switch (kind) {
        case Kind::Null: return "null";
        case Kind::Bool: return "boolean";
        case Kind::Int32: return "32-bit integer";
        case Kind::Int64: return "64-bit integer";
        case Kind::Double: return "double";
        case Kind::Text: return "text";
        case Kind::Map: return "map";
        case Kind::List: return "list";
    }
    return "?";
}

void JsonValue::WrongKind(const char* wanted) const {
    throw JsonError(std::string("JSON value is a ") + KindName(m_kind) + ", not a " + wanted);
}

bool JsonValue::AsBool() const {
    if (m_kind != Kind::Bool) WrongKind("boolean");
    return m_bool;
}

std::int64_t JsonValue::AsInt64() const {
    if (m_kind == Kind::Int32) return m_i32;
    if (m_kind != Kind::Int64) WrongKind("integer");
    return m_i64;
}

double JsonValue::AsDouble() const {
    if (m_kind != Kind::Double) WrongKind("double");
    return m_double;
}

std::string_view JsonValue::AsText() const {
    if (m_kind != Kind::Text) WrongKind("text");
    return m_text.View();
}

JsonMap JsonValue::AsMap() const {
    if (m_kind != Kind::Map) WrongKind("map");
    m_shared->refs.fetch_add(1, std::memory_order_relaxed);
    return JsonMap(static_cast<JsonMap::Rep*>(m_shared));
}

JsonList JsonValue::AsList() const {
    if (m_kind != Kind::List) WrongKind("list");
    m_shared->refs.fetch_add(1, std::memory_order_relaxed);
    return JsonList(static_cast<JsonList::Rep*>(m_shared));
}

std::string JsonValue::Text() const {
    switch (m_kind) {
        case Kind::Bool: return m_bool ? "True" : "False";
        case Kind::Int32: return Invariant::FormatInt(m_i32);
        case Kind::Int64: return Invariant::FormatInt(m_i64);
        case Kind::Double: return Invariant::FormatDouble(m_double);
        case Kind::Text: return m_text.Str();
        default: throw JsonError(std::string("a JSON ") + KindName(m_kind) + " has no text");
    }
}

namespace {

template <class T>
T Converted(const std::optional<T>& value, const JsonValue& from, const char* type) {
    if (!value) throw JsonError("JSON value \"" + from.Text() + "\" does not convert to " + type);
    return *value;
}

}  // namespace

std::int32_t JsonValue::ToInt32() const {
    if (IsInteger()) {
        const std::int64_t v = AsInt64();
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
            throw JsonError("JSON value " + Text() + " is out of the 32-bit range");
        return static_cast<std::int32_t>(v);
    }
    if (m_kind == Kind::Text) return Converted(Invariant::ParseInt32(m_text.View()), *this, "a 32-bit integer");
    return Converted(Invariant::ParseInt32(Text()), *this, "a 32-bit integer");
}

std::int64_t JsonValue::ToInt64() const {
    if (IsInteger()) return AsInt64();
    if (m_kind == Kind::Text) return Converted(Invariant::ParseInt64(m_text.View()), *this, "a 64-bit integer");
    return Converted(Invariant::ParseInt64(Text()), *this, "a 64-bit integer");
}

std::uint32_t JsonValue::ToUInt32() const {
    if (m_kind == Kind::Text)
        return Converted(Invariant::ParseUInt32(m_text.View()), *this, "an unsigned 32-bit integer");
    return Converted(Invariant::ParseUInt32(Text()), *this, "an unsigned 32-bit integer");
}

float JsonValue::ToFloat() const {
    if (m_kind == Kind::Text) return Converted(Invariant::ParseFloat(m_text.View()), *this, "a float");
    return Converted(Invariant::ParseFloat(Text()), *this, "a float");
}

double JsonValue::ToDouble() const {
    if (m_kind == Kind::Text) return Converted(Invariant::ParseDouble(m_text.View()), *this, "a double");
    return Converted(Invariant::ParseDouble(Text()), *this, "a double");
}

bool JsonValue::ToBool() const {
    if (m_kind == Kind::Text) return Converted(Invariant::ParseBool(m_text.View()), *this, "a boolean");
    return Converted(Invariant::ParseBool(Text()), *this, "a boolean");
}

}  // namespace platform
