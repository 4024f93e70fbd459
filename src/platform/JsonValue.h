#pragma once
// One value of a JSON document as the reader makes it and the writer prints it: null, a boolean,
// a 32- or 64-bit integer, a double, a text, a map or a list. Scalars and texts are immutable;
// maps and lists are shared, so a value copied out of a map refers to the same map or list.
#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/JsonError.h"
#include "platform/JsonText.h"

namespace platform {

class JsonMap;
class JsonList;

namespace detail {
struct JsonShared {
    std::atomic<std::uint32_t> refs{1};
};

// Counted reference to a map's or list's storage: copies share it, the last one frees it.
template <class Rep>
class SharedRef {
public:
    SharedRef() : m_rep(new Rep) {}
    explicit SharedRef(Rep* counted) noexcept : m_rep(counted) {}  // takes over one count
    SharedRef(const SharedRef& other) noexcept : m_rep(other.m_rep) {
        m_rep->refs.fetch_add(1, std::memory_order_relaxed);
    }
    SharedRef& operator=(SharedRef other) noexcept {
        Rep* tmp = m_rep;
        m_rep = other.m_rep;
        other.m_rep = tmp;
        return *this;
    }
    ~SharedRef() {
        if (m_rep->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete m_rep;
    }
    Rep* operator->() const noexcept { return m_rep; }
    Rep* Get() const noexcept { return m_rep; }

private:
    Rep* m_rep;
};
}  // namespace detail

class JsonValue {
public:
    enum class Kind : std::uint8_t { Null, Bool, Int32, Int64, Double, Text, Map, List };

    JsonValue() noexcept : m_kind(Kind::Null), m_i64(0) {}
    JsonValue(std::nullptr_t) noexcept : JsonValue() {}
    JsonValue(bool value) noexcept : m_kind(Kind::Bool), m_bool(value) {}
    // Signed integers up to 32 bits hold an Int32, wider ones and unsigned 32-bit ones an Int64.
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char> &&
                 (std::is_signed_v<T> || sizeof(T) <= 4))
    JsonValue(T value) noexcept {
        if constexpr (std::is_signed_v<T> && sizeof(T) <= 4) {
            m_kind = Kind::Int32;
            m_i32 = value;
        } else {
            m_kind = Kind::Int64;
            m_i64 = static_cast<std::int64_t>(value);
        }
    }
    JsonValue(double value) noexcept : m_kind(Kind::Double), m_double(value) {}
    // A single character is a one-character text.
    JsonValue(char value) : JsonValue(std::string_view(&value, 1)) {}
    JsonValue(std::string_view text) : m_kind(Kind::Text) { new (&m_text) JsonText(text); }
    JsonValue(const char* text) : JsonValue(std::string_view(text)) {}
    JsonValue(const std::string& text) : JsonValue(std::string_view(text)) {}
    JsonValue(JsonText text) noexcept : m_kind(Kind::Text) { new (&m_text) JsonText(std::move(text)); }
    JsonValue(const JsonMap& map) noexcept;
    JsonValue(const JsonList& list) noexcept;

    JsonValue(const JsonValue& other) noexcept { CopyFrom(other); }
    JsonValue(JsonValue&& other) noexcept { MoveFrom(other); }
    JsonValue& operator=(const JsonValue& other) noexcept {
        if (this != &other) {
            JsonValue copy(other);
            Reset();
            MoveFrom(copy);
        }
        return *this;
    }
    JsonValue& operator=(JsonValue&& other) noexcept {
        if (this != &other) {
            Reset();
            MoveFrom(other);
        }
        return *this;
    }
    ~JsonValue() { Reset(); }

    Kind GetKind() const noexcept { return m_kind; }
    bool IsNull() const noexcept { return m_kind == Kind::Null; }
    bool IsMap() const noexcept { return m_kind == Kind::Map; }
    bool IsList() const noexcept { return m_kind == Kind::List; }
    bool IsText() const noexcept { return m_kind == Kind::Text; }
    bool IsInteger() const noexcept { return m_kind == Kind::Int32 || m_kind == Kind::Int64; }

    // Typed access; each throws JsonError when the value is of another kind.
    bool AsBool() const;
    std::int64_t AsInt64() const;  // an Int32 or an Int64
    double AsDouble() const;
    std::string_view AsText() const;
    JsonMap AsMap() const;
    JsonList AsList() const;

    // The value's text as callers read it: integers in decimal, doubles in their general form with
    // up to 15 significant digits ("2", "1.5", "1E+20"), booleans "True" or "False", a text itself.
    // Null, maps and lists have no text: JsonError.
    std::string Text() const;

    // Conversions of the value's text, in the invariant culture; JsonError when the text does not
    // convert (a fraction or exponent for an integer, a value out of range, no text at all).
    std::int32_t ToInt32() const;
    std::int64_t ToInt64() const;
    std::uint32_t ToUInt32() const;
    float ToFloat() const;
    double ToDouble() const;
    bool ToBool() const;

    static const char* KindName(Kind kind);

private:
    friend class JsonMap;
    friend class JsonList;

    void CopyFrom(const JsonValue& other) noexcept {
        m_kind = other.m_kind;
        switch (m_kind) {
            case Kind::Text: new (&m_text) JsonText(other.m_text); break;
            case Kind::Map:
            case Kind::List:
                m_shared = other.m_shared;
                m_shared->refs.fetch_add(1, std::memory_order_relaxed);
                break;
            default: m_i64 = other.m_i64; break;
        }
    }
    void MoveFrom(JsonValue& other) noexcept {
        m_kind = other.m_kind;
        switch (m_kind) {
            case Kind::Text:
                new (&m_text) JsonText(std::move(other.m_text));
                other.m_text.~JsonText();
                break;
            case Kind::Map:
            case Kind::List: m_shared = other.m_shared; break;
            default: m_i64 = other.m_i64; break;
        }
        other.m_kind = Kind::Null;
        other.m_i64 = 0;
    }
    void Reset() noexcept {
        if (m_kind == Kind::Text) {
            m_text.~JsonText();
        } else if ((m_kind == Kind::Map || m_kind == Kind::List) &&
                   m_shared->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            FreeShared(m_kind, m_shared);
        }
        m_kind = Kind::Null;
        m_i64 = 0;
    }
    static void FreeShared(Kind kind, detail::JsonShared* shared) noexcept;
    [[noreturn]] void WrongKind(const char* wanted) const;

    Kind m_kind;
    union {
        bool m_bool;
        std::int32_t m_i32;
        std::int64_t m_i64;
        double m_double;
        JsonText m_text;
        detail::JsonShared* m_shared;
    };
};

}  // namespace platform
