#pragma once
// One value of a JSON document as the reader makes it and the writer prints it: null, a boolean,
// a 32- or 64-bit integer, a double, a text, a map or a list. Scalars and texts are immutable;
// maps and lists are shared, so a value copied out of a map refers to the same map or list.
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/JsonArena.h"
#include "platform/JsonError.h"
#include "platform/JsonSharedArray.h"
#include "platform/JsonText.h"
#include "platform/RefCount.h"

namespace platform {

class JsonMap;
class JsonList;

namespace detail {
// Counted reference to a map's or list's storage: copies share it, the last one frees it.
template <class Rep>
class SharedRef {
public:
    SharedRef() : m_rep(Rep::New()) {}
    explicit SharedRef(Rep* counted) noexcept : m_rep(counted) {}  // takes over one count
    SharedRef(const SharedRef& other) noexcept : m_rep(other.m_rep) {
        m_rep->refs.Add();
    }
    SharedRef& operator=(SharedRef other) noexcept {
        Rep* tmp = m_rep;
        m_rep = other.m_rep;
        other.m_rep = tmp;
        return *this;
    }
    ~SharedRef() {
        if (m_rep->refs.Sub() == 0) Rep::Free(m_rep);
    }
    Rep* operator->() const noexcept { return m_rep; }
    Rep& operator*() const noexcept { return *m_rep; }
    Rep* Get() const noexcept { return m_rep; }

private:
    Rep* m_rep;
};
}  // namespace detail

class JsonValue {
public:
    enum class Kind : std::uint8_t { Null, Bool, Int32, Int64, Double, Text, Map, List };

    JsonValue() noexcept { SetScalar(Kind::Null, 0); }
    JsonValue(std::nullptr_t) noexcept : JsonValue() {}
    JsonValue(bool value) noexcept { SetScalar(Kind::Bool, value ? 1 : 0); }
    // Signed integers up to 32 bits hold an Int32, wider ones and unsigned 32-bit ones an Int64.
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char> &&
                 (std::is_signed_v<T> || sizeof(T) <= 4))
    JsonValue(T value) noexcept {
        constexpr Kind kind = std::is_signed_v<T> && sizeof(T) <= 4 ? Kind::Int32 : Kind::Int64;
        SetScalar(kind, static_cast<std::uint64_t>(static_cast<std::int64_t>(value)));
    }
    JsonValue(double value) noexcept { SetScalar(Kind::Double, std::bit_cast<std::uint64_t>(value)); }
    // A single character is a one-character text.
    JsonValue(char value) : JsonValue(std::string_view(&value, 1)) {}
    JsonValue(std::string_view text) { new (&m_text) JsonText(text); }
    JsonValue(const char* text) : JsonValue(std::string_view(text)) {}
    JsonValue(const std::string& text) : JsonValue(std::string_view(text)) {}
    JsonValue(JsonText text) noexcept { new (&m_text) JsonText(std::move(text)); }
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
    ~JsonValue() { Release(); }

    Kind GetKind() const noexcept {
        const unsigned char tag = Tag();
        return tag >= kScalarTag && tag != kTextHeapTag ? static_cast<Kind>(tag - kScalarTag) : Kind::Text;
    }
    bool IsNull() const noexcept { return Tag() == kScalarTag + static_cast<unsigned char>(Kind::Null); }
    bool IsMap() const noexcept { return Tag() == kScalarTag + static_cast<unsigned char>(Kind::Map); }
    bool IsList() const noexcept { return Tag() == kScalarTag + static_cast<unsigned char>(Kind::List); }
    bool IsText() const noexcept { return GetKind() == Kind::Text; }
    // True when the value refers to storage it must let go of: a long text, a map or a list.
    bool HasStorage() const noexcept { return IsText() ? m_text.HasBlock() : IsShared(); }
    bool IsInteger() const noexcept {
        const Kind kind = GetKind();
        return kind == Kind::Int32 || kind == Kind::Int64;
    }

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

    // A map or list value that takes over one count of the storage.
    JsonValue(Kind kind, detail::JsonShared* counted) noexcept { SetScalar(kind, reinterpret_cast<std::uintptr_t>(counted)); }

    // Every kind but a text keeps its payload in the first 8 bytes and 128 + its kind in the last,
    // where a text keeps its length (below 16) or its heap mark. The 16 bytes are stored at once,
    // so that a copy reading them right after does not wait on smaller stores.
    struct Scalar {
        alignas(8) unsigned char bytes[16];
    };
    static constexpr unsigned char kScalarTag = 0x80;
    static constexpr unsigned char kTextHeapTag = 0xFF;
    static_assert(std::endian::native == std::endian::little);

    unsigned char Tag() const noexcept {
        unsigned char tag;
        std::memcpy(&tag, reinterpret_cast<const unsigned char*>(this) + 15, 1);
        return tag;
    }
    bool IsShared() const noexcept { return IsMap() || IsList(); }
    void SetScalar(Kind kind, std::uint64_t payload) noexcept {
        const std::uint64_t high = static_cast<std::uint64_t>(kScalarTag + static_cast<unsigned char>(kind)) << 56;
#if defined(__SSE2__)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(m_scalar.bytes),
                         _mm_set_epi64x(static_cast<long long>(high), static_cast<long long>(payload)));
#else
        std::memcpy(m_scalar.bytes, &payload, 8);
        std::memcpy(m_scalar.bytes + 8, &high, 8);
#endif
    }
    std::uint64_t Payload() const noexcept {
        std::uint64_t payload;
        std::memcpy(&payload, m_scalar.bytes, 8);
        return payload;
    }
    std::int64_t Int() const noexcept { return static_cast<std::int64_t>(Payload()); }
    double Double() const noexcept { return std::bit_cast<double>(Payload()); }
    detail::JsonShared* Shared() const noexcept { return reinterpret_cast<detail::JsonShared*>(Payload()); }

    void CopyFrom(const JsonValue& other) noexcept {
        if (other.IsText()) {
            new (&m_text) JsonText(other.m_text);
            return;
        }
        m_scalar = other.m_scalar;
        if (other.IsShared()) Shared()->refs.Add();
    }
    void MoveFrom(JsonValue& other) noexcept {
        if (other.IsText()) {
            new (&m_text) JsonText(std::move(other.m_text));
            other.m_text.~JsonText();
        } else {
            m_scalar = other.m_scalar;
        }
        other.SetScalar(Kind::Null, 0);
    }
    void Release() noexcept {
        if (IsText())
            m_text.~JsonText();
        else if (IsShared() && Shared()->refs.Sub() == 0)
            FreeShared(GetKind(), Shared());
    }
    void Reset() noexcept {
        Release();
        SetScalar(Kind::Null, 0);
    }
    static void FreeShared(Kind kind, detail::JsonShared* shared) noexcept;
    [[noreturn]] void WrongKind(const char* wanted) const;

    union {
        Scalar m_scalar;
        JsonText m_text;
    };
};
static_assert(sizeof(JsonValue) == 16);

}  // namespace platform
