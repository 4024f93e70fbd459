/*
 * Builds values from maps and lists, reads values back as one exact kind, and converts them to
 * numbers and booleans. The As methods check the kind and throw through WrongKind, while the To
 * methods mostly parse what Text yields, so the text "12" and the integer 12 give the same number.
 * Maps and lists pass in and out by reference count: a handover adds one count to the shared
 * storage, and FreeShared ends that storage once the count has reached zero.
 */
#include "platform/JsonValue.h"

#include <limits>

#include "platform/Invariant.h"
#include "platform/JsonList.h"
#include "platform/JsonMap.h"

namespace platform {

JsonValue::JsonValue(const JsonMap& map) noexcept {
    // Shared reads these bits back as a JsonShared pointer, so the cast to that base has to come
    // before the cast to an integer.
    SetScalar(Kind::Map, reinterpret_cast<std::uintptr_t>(static_cast<detail::JsonShared*>(map.m_rep.Get())));
    Shared()->refs.Add();
}

JsonValue::JsonValue(const JsonList& list) noexcept {
    SetScalar(Kind::List, reinterpret_cast<std::uintptr_t>(static_cast<detail::JsonShared*>(list.m_rep.Get())));
    Shared()->refs.Add();
}

// Release calls this with the kind Map or List only; the kind tells which Rep the base pointer
// really is.
void JsonValue::FreeShared(Kind kind, detail::JsonShared* shared) noexcept {
    if (kind == Kind::Map)
        JsonMap::Rep::Free(static_cast<JsonMap::Rep*>(shared));
    else
        JsonList::Rep::Free(static_cast<JsonList::Rep*>(shared));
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
    throw JsonError(std::string("JSON value is a ") + KindName(GetKind()) + ", not a " + wanted);
}

bool JsonValue::AsBool() const {
    if (GetKind() != Kind::Bool) WrongKind("boolean");
    return Int() != 0;
}

std::int64_t JsonValue::AsInt64() const {
    // An Int32 is stored sign-extended to 64 bits, so Int reads both kinds alike.
    if (!IsInteger()) WrongKind("integer");
    return Int();
}

double JsonValue::AsDouble() const {
    if (GetKind() != Kind::Double) WrongKind("double");
    return Double();
}

std::string_view JsonValue::AsText() const {
    if (!IsText()) WrongKind("text");
    // A short text lies inside the value's own 16 bytes, so the view lasts no longer than this
    // value and its present content.
    return m_text.View();
}

JsonMap JsonValue::AsMap() const {
    if (!IsMap()) WrongKind("map");
    // Counts the reference that the returned map holds on the shared storage.
    Shared()->refs.Add();
    return JsonMap(static_cast<JsonMap::Rep*>(Shared()));
}

JsonList JsonValue::AsList() const {
    if (!IsList()) WrongKind("list");
    Shared()->refs.Add();
    return JsonList(static_cast<JsonList::Rep*>(Shared()));
}

std::string JsonValue::Text() const {
    switch (GetKind()) {
        case Kind::Bool: return Int() != 0 ? "True" : "False";
        case Kind::Int32:
        case Kind::Int64: return Invariant::FormatInt(Int());
        case Kind::Double: return Invariant::FormatDouble(Double());
        case Kind::Text: return m_text.Str();
        // Null, maps and lists end here, which is also how the To methods reject them.
        default: throw JsonError(std::string("a JSON ") + KindName(GetKind()) + " has no text");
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
        // An Int64 of 2147483648 throws here; the bare cast would wrap it to -2147483648.
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
            throw JsonError("JSON value " + Text() + " is out of the 32-bit range");
        return static_cast<std::int32_t>(v);
    }
    if (IsText()) return Converted(Invariant::ParseInt32(m_text.View()), *this, "a 32-bit integer");
    return Converted(Invariant::ParseInt32(Text()), *this, "a 32-bit integer");
}

std::int64_t JsonValue::ToInt64() const {
    if (IsInteger()) return AsInt64();
    if (IsText()) return Converted(Invariant::ParseInt64(m_text.View()), *this, "a 64-bit integer");
    return Converted(Invariant::ParseInt64(Text()), *this, "a 64-bit integer");
}

std::uint32_t JsonValue::ToUInt32() const {
    if (IsText())
        return Converted(Invariant::ParseUInt32(m_text.View()), *this, "an unsigned 32-bit integer");
    return Converted(Invariant::ParseUInt32(Text()), *this, "an unsigned 32-bit integer");
}

float JsonValue::ToFloat() const {
    if (IsText()) return Converted(Invariant::ParseFloat(m_text.View()), *this, "a float");
    return Converted(Invariant::ParseFloat(Text()), *this, "a float");
}

double JsonValue::ToDouble() const {
    if (IsText()) return Converted(Invariant::ParseDouble(m_text.View()), *this, "a double");
    // A Double is parsed back from at most 15 significant digits, whereas AsDouble returns the
    // stored bits.
    return Converted(Invariant::ParseDouble(Text()), *this, "a double");
}

bool JsonValue::ToBool() const {
    if (IsText()) return Converted(Invariant::ParseBool(m_text.View()), *this, "a boolean");
    return Converted(Invariant::ParseBool(Text()), *this, "a boolean");
}

}  // namespace platform
