// SubUtill's table cell parsers: header lines, list and grid cells, scalar cells.
#include "data/SubUtill.h"

#include <array>
#include <limits>
#include <optional>

#include "platform/Invariant.h"
#include "platform/JsonReader.h"

namespace {

using platform::Invariant;

constexpr std::array<bool, 256> kWordBreaks = [] {
    std::array<bool, 256> t{};
    for (const unsigned char c : std::string_view(" \t\n\v\f\r{}[],:\"")) t[c] = true;
    return t;
}();

// Reads one JSON array (or array of arrays) of numbers the way the document model reads it, without
// building nodes: the same syntax, the same number words and the same value texts.
class ArrayScanner {
public:
    explicit ArrayScanner(std::string_view text) : m_p(text.data()), m_end(text.data() + text.size()) {}

    // Calls element(index) for every element of the array at the cursor, with the cursor on the
    // element's first character; element consumes it and returns false (error set) to stop.
    template <class Element>
    bool Array(Element&& element) {
        SkipSpace();
        if (m_p == m_end || *m_p != '[') return Fail("not a JSON array");
        ++m_p;
        SkipSpace();
        if (m_p != m_end && *m_p == ']') {
            ++m_p;
            return true;
        }
        for (int i = 0;; ++i) {
            SkipSpace();
            if (!element(i)) return false;
            SkipSpace();
            if (m_p == m_end) return Fail("the array is not closed");
            if (*m_p == ',') {
                ++m_p;
            } else if (*m_p == ']') {
                ++m_p;
                return true;
            } else {
                return Fail("\",\" or \"]\" expected after element " + std::to_string(i + 1));
            }
        }
    }

    bool AtArray() const { return m_p != m_end && *m_p == '['; }

    // One number element into an int32 or a float, by its value's text. Null, or what is wrong.
    template <class T>
    const char* Number(T& out) {
        if (m_p == m_end) return "is missing";
        if (*m_p == '"') return Quoted(out);
        if (*m_p != '-' && (*m_p < '0' || *m_p > '9')) return "is not a number";
        if constexpr (std::is_same_v<T, std::int32_t>) {
            if (ShortInteger(out)) return nullptr;
        }
        const char* start = m_p;
        bool dot = false;
        while (m_p != m_end && !kWordBreaks[static_cast<unsigned char>(*m_p)]) {
            dot |= *m_p == '.';
            ++m_p;
        }
        const std::string_view word(start, static_cast<std::size_t>(m_p - start));
        if (dot) {
            const auto d = Invariant::ParseDouble(word);
            if (!d) return Invariant::IsJsonNumber(word) ? kOutOfRange : Zero(word, out);
            return FromText(Invariant::FormatDouble(*d), out);
        }
        std::int64_t v = 0;
        if (!Integer(word, v)) {
            if (!Invariant::IsJsonNumber(word)) return Zero(word, out);
            // An exponent ("1e3") or more than 64 bits: as the document model reads it.
            const auto value = platform::JsonReader::Read(word);
            if (!value) return kOutOfRange;
            if (value->GetKind() == platform::JsonValue::Kind::Double) return FromText(Invariant::FormatDouble(value->AsDouble()), out);
            v = value->AsInt64();
        }
        if constexpr (std::is_same_v<T, std::int32_t>) {
            if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
                return "is out of the 32-bit range";
            out = static_cast<std::int32_t>(v);
            return nullptr;
        } else {
            return FromText(Invariant::FormatInt(v), out);
        }
    }

    const std::string& Error() const { return m_error; }

    // What read as 0 for being no number of its kind, for the caller's note; empty when nothing.
    std::string ZeroNote() const {
        if (m_zeroCount == 0) return {};
        std::string note = "the number word \"" + std::string(m_zeroWord) + "\"";
        if (m_zeroCount > 1) note += " and " + std::to_string(m_zeroCount - 1) + " more";
        return note + (m_zeroCount > 1 ? " read as 0" : " reads as 0");
    }

    bool Fail(std::string error) {
        m_error = std::move(error);
        return false;
    }

private:
    static constexpr const char* kOutOfRange = "is a number out of range";

    void SkipSpace() {
        while (m_p != m_end && Invariant::IsSpace(*m_p)) ++m_p;
    }

    // The common case in one pass: up to 9 digits, optionally signed, ending the word.
    bool ShortInteger(std::int32_t& out) {
        const char* p = m_p;
        const bool negative = *p == '-';
        p += negative;
        const char* digits = p;
        std::int32_t v = 0;
        while (p != m_end && static_cast<unsigned>(*p - '0') < 10 && p - digits < 9) v = v * 10 + (*p++ - '0');
        if (p == digits || (p != m_end && !kWordBreaks[static_cast<unsigned char>(*p)])) return false;
        out = negative ? -v : v;
        m_p = p;
        return true;
    }

    static bool Integer(std::string_view word, std::int64_t& v) {
        const bool negative = word.front() == '-';
        const std::size_t first = negative ? 1 : 0;
        if (word.size() > first && word.size() - first <= 18) {
            std::int64_t m = 0;
            for (std::size_t i = first; i < word.size(); ++i) {
                const char c = word[i];
                if (c < '0' || c > '9') return false;
                m = m * 10 + (c - '0');
            }
            v = negative ? -m : m;
            return true;
        }
        const auto parsed = Invariant::ParseInt64(word);
        if (!parsed) return false;
        v = *parsed;
        return true;
    }

    template <class T>
    static const char* FromText(std::string_view text, T& out) {
        if constexpr (std::is_same_v<T, std::int32_t>) {
            const auto v = Invariant::ParseInt32(text);
            if (!v) return "is not a 32-bit integer";
            out = *v;
        } else {
            const auto v = Invariant::ParseFloat(text);
            if (!v) return "is not a 32-bit float";
            out = *v;
        }
        return nullptr;
    }

    // A word that does not read as its kind of number reads as 0 of that kind, as in the document model.
    template <class T>
    const char* Zero(std::string_view word, T& out) {
        out = 0;
        if (m_zeroCount++ == 0) m_zeroWord = word;
        return nullptr;
    }

    // A JSON text element: its text is converted.
    template <class T>
    const char* Quoted(T& out) {
        const char* start = m_p++;
        bool escaped = false;
        while (m_p != m_end && *m_p != '"') {
            if (*m_p == '\\') {
                escaped = true;
                if (++m_p == m_end) break;
            }
            ++m_p;
        }
        if (m_p == m_end) return "is a text that is not closed";
        ++m_p;
        if (!escaped) return FromText(std::string_view(start + 1, static_cast<std::size_t>(m_p - start - 2)), out);
        const auto value = platform::JsonReader::Read(std::string_view(start, static_cast<std::size_t>(m_p - start)));
        if (!value) return "is a text with a bad escape";
        return FromText(value->AsText(), out);
    }

    const char* m_p;
    const char* m_end;
    std::string m_error;
    std::string_view m_zeroWord;
    int m_zeroCount = 0;
};

std::string ElementName(int index) { return "element " + std::to_string(index + 1); }

// The usual number of a list or grid cell: "-" or not, then one to nine digits. The value, with p
// moved past it; null when no digit follows. The caller checks what comes after: a tenth digit ends
// the quick path.
inline const char* PlainInteger(const char* p, const char* end, std::int32_t& out) noexcept {
    const bool negative = p != end && *p == '-';
    p += negative;
    std::int32_t v = 0;
    if (end - p >= 9) {
        // Nine bytes are there to look at: no end check per digit.
        unsigned digit = static_cast<unsigned char>(*p) - '0';
        if (digit >= 10) return nullptr;
        v = static_cast<std::int32_t>(digit);
        ++p;
        for (int k = 1; k < 9; ++k, ++p) {
            digit = static_cast<unsigned char>(*p) - '0';
            if (digit >= 10) break;
            v = v * 10 + static_cast<std::int32_t>(digit);
        }
    } else {
        const char* digits = p;
        while (p != end && static_cast<unsigned>(*p - '0') < 10 && p - digits < 9) v = v * 10 + (*p++ - '0');
        if (p == digits) return nullptr;
    }
    out = negative ? -v : v;
    return p;
}

// The usual list cell in one pass: "[" plain integers joined by "," "]" with no white space, the
// values appended. Anything else gives false and the scanner reads the cell instead.
bool PlainList(std::string_view text, std::vector<std::int32_t>& values) {
    const char* p = text.data();
    const char* const end = p + text.size();
    if (p == end || *p++ != '[') return false;
    if (p != end && *p == ']') return true;
    for (;;) {
        std::int32_t v;
        p = PlainInteger(p, end, v);
        if (!p || p == end) return false;
        values.push_back(v);
        const char next = *p++;
        if (next == ']') return true;
        if (next != ',') return false;
    }
}

// Values a grid cell of the quick path may have.
constexpr std::size_t kPlainGridValues = 128;

// The usual grid cell in one pass: "[" rows joined by "," "]", each row "[" at most columns plain
// integers joined by "," "]", no white space, at most kPlainGridValues values in all. The values go
// to out row after row (a short row's missing values 0) and rows counts the rows. Anything else
// gives false and the scanner reads the cell instead.
bool PlainGrid(std::string_view text, int columns, std::int32_t* out, int& rows) {
    const char* p = text.data();
    const char* const end = p + text.size();
    const auto size = static_cast<std::size_t>(columns);
    if (p == end || *p++ != '[') return false;
    if (p != end && *p == ']') return true;
    for (std::size_t filled = 0;; filled += size) {
        if (p == end || *p++ != '[' || filled + size > kPlainGridValues) return false;
        ++rows;
        std::int32_t* row = out + filled;
        std::size_t j = 0;
        if (p != end && *p == ']') {
            ++p;
        } else {
            for (;;) {
                if (j == size) return false;
                p = PlainInteger(p, end, row[j++]);
                if (!p || p == end) return false;
                const char next = *p++;
                if (next == ']') break;
                if (next != ',') return false;
            }
        }
        for (; j < size; ++j) row[j] = 0;
        if (p == end) return false;
        const char next = *p++;
        if (next == ']') return true;
        if (next != ',') return false;
    }
}

// The usual float cell, "-" or not, digits and perhaps a point and more digits, seven digits at most:
// their integer and the power of ten of the digits after the point are floats exactly, so the
// quotient is the float the decimal rounds to, as the full parse reads it. None for any other cell.
std::optional<float> ShortDecimal(std::string_view cell) noexcept {
    constexpr float kPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f};
    constexpr std::size_t kMaxDigits = 7;
    std::size_t i = !cell.empty() && cell.front() == '-' ? 1 : 0;
    const std::size_t first = i;
    std::uint32_t m = 0;
    while (i < cell.size() && static_cast<unsigned>(cell[i] - '0') < 10) m = m * 10 + static_cast<std::uint32_t>(cell[i++] - '0');
    std::size_t digits = i - first;
    std::size_t fraction = 0;
    if (digits == 0 || digits > kMaxDigits) return std::nullopt;
    if (i < cell.size()) {
        if (cell[i++] != '.') return std::nullopt;
        const std::size_t point = i;
        while (i < cell.size() && static_cast<unsigned>(cell[i] - '0') < 10 && digits < kMaxDigits + 1) {
            m = m * 10 + static_cast<std::uint32_t>(cell[i++] - '0');
            ++digits;
        }
        fraction = i - point;
        if (fraction == 0 || digits > kMaxDigits || i != cell.size()) return std::nullopt;
    }
    const float value = static_cast<float>(m) / kPowersOfTen[fraction];
    return first ? -value : value;
}

// Values are gathered in a reused buffer, so each result takes one allocation of its exact size.
template <class T>
std::vector<T>& Scratch() {
    thread_local std::vector<T> values;
    values.clear();
    return values;
}

template <class T>
platform::Result<std::vector<T>> OneArray(std::string_view text, std::string* note) {
    if (note) note->clear();
    std::vector<T>& values = Scratch<T>();
    if constexpr (std::is_same_v<T, std::int32_t>) {
        if (PlainList(text, values)) return platform::Result<std::vector<T>>::Success(values);
        values.clear();
    }
    ArrayScanner scan(text);
    const bool ok = scan.Array([&](int i) {
        T v{};
        if (const char* wrong = scan.Number(v)) return scan.Fail(ElementName(i) + " " + wrong);
        values.push_back(v);
        return true;
    });
    if (!ok) return platform::Result<std::vector<T>>::Failure(scan.Error());
    if (note) *note = scan.ZeroNote();
    return platform::Result<std::vector<T>>::Success(values);
}

// Calls row(index) for each inner array of an array of arrays, then value(row, column, v) for each
// of its elements.
template <class Row, class Value>
bool ArrayOfArrays(ArrayScanner& scan, Row&& row, Value&& value) {
    return scan.Array([&](int i) {
        if (!scan.AtArray()) return scan.Fail(ElementName(i) + " is not an array");
        if (!row(i)) return false;
        return scan.Array([&](int j) {
            std::int32_t v = 0;
            if (const char* wrong = scan.Number(v))
                return scan.Fail("inner array " + std::to_string(i + 1) + ", " + ElementName(j) + " " + wrong);
            return value(i, j, v);
        });
    });
}

}  // namespace

platform::Result<SubUtill::ColumnMap> SubUtill::SplitField(std::string_view strFields) {
    ColumnMap columns;
    int index = 0;
    for (;;) {
        const std::size_t semi = strFields.find(';');
        if (semi == std::string_view::npos) break;
        columns.insert_or_assign(platform::JsonText(strFields.substr(0, semi)), index++);
        strFields.remove_prefix(semi + 1);
    }
    if (strFields.empty()) return platform::Result<ColumnMap>::Failure("the header's last column name is empty");
    strFields.remove_suffix(1);
    columns.insert_or_assign(platform::JsonText(strFields), index);
    return platform::Result<ColumnMap>::Success(std::move(columns));
}

platform::Result<std::vector<std::int32_t>> SubUtill::GetIntOneArrayStr(std::string_view strArray, std::string* note) {
    return OneArray<std::int32_t>(strArray, note);
}

platform::Result<std::vector<float>> SubUtill::GetFloatOneArrayStr(std::string_view strArray, std::string* note) {
    return OneArray<float>(strArray, note);
}

platform::Result<std::vector<std::int32_t>> SubUtill::GetOneIntArrayList(std::string_view strArray, std::string* note) {
    return OneArray<std::int32_t>(strArray, note);
}

platform::Result<IntGrid> SubUtill::GetIntTwoArrayStr(std::string_view strArray, int size, std::string* note) {
    using R = platform::Result<IntGrid>;
    if (note) note->clear();
    if (size < 0) return R::Failure("negative column count");
    int rows = 0;
    {
        std::int32_t plain[kPlainGridValues];
        if (PlainGrid(strArray, size, plain, rows))
            return R::Success(
                IntGrid(rows, size, std::span(plain, static_cast<std::size_t>(rows) * static_cast<std::size_t>(size))));
    }
    std::vector<std::int32_t>& values = Scratch<std::int32_t>();
    rows = 0;
    ArrayScanner scan(strArray);
    const bool ok = ArrayOfArrays(
        scan,
        [&](int) {
            ++rows;
            values.resize(values.size() + static_cast<std::size_t>(size), 0);
            return true;
        },
        [&](int i, int j, std::int32_t v) {
            if (j >= size)
                return scan.Fail("inner array " + std::to_string(i + 1) + " has more than " + std::to_string(size) + " values");
            values[static_cast<std::size_t>(i) * static_cast<std::size_t>(size) + static_cast<std::size_t>(j)] = v;
            return true;
        });
    if (!ok) return R::Failure(scan.Error());
    if (note) *note = scan.ZeroNote();
    return R::Success(IntGrid(rows, size, values));
}

platform::Result<std::vector<std::vector<std::int32_t>>> SubUtill::GetTwoArrayList(std::string_view strArray, std::string* note) {
    using R = platform::Result<std::vector<std::vector<std::int32_t>>>;
    if (note) note->clear();
    ArrayScanner scan(strArray);
    std::vector<std::vector<std::int32_t>> lists;
    const bool ok = ArrayOfArrays(
        scan,
        [&](int) {
            lists.emplace_back();
            return true;
        },
        [&](int, int, std::int32_t v) {
            lists.back().push_back(v);
            return true;
        });
    if (!ok) return R::Failure(scan.Error());
    if (note) *note = scan.ZeroNote();
    return R::Success(std::move(lists));
}

platform::Result<std::int32_t> SubUtill::GetIntCell(std::string_view strCell) {
    // Most cells are a few plain digits.
    if (!strCell.empty() && strCell.size() <= 9) {
        std::int32_t v = 0;
        std::size_t i = 0;
        while (i < strCell.size() && static_cast<unsigned>(strCell[i] - '0') < 10) v = v * 10 + (strCell[i++] - '0');
        if (i == strCell.size()) return platform::Result<std::int32_t>::Success(v);
    }
    const auto v = Invariant::ParseInt32(strCell);
    if (!v) return platform::Result<std::int32_t>::Failure("not a 32-bit integer");
    return platform::Result<std::int32_t>::Success(*v);
}

platform::Result<std::int32_t> SubUtill::GetOptionalIntCell(std::string_view strCell) {
    if (strCell.empty()) return platform::Result<std::int32_t>::Success(0);
    return GetIntCell(strCell);
}

platform::Result<float> SubUtill::GetFloatCell(std::string_view strCell) {
    if (const auto v = ShortDecimal(strCell)) return platform::Result<float>::Success(*v);
    const auto v = Invariant::ParseFloat(strCell);
    if (!v) return platform::Result<float>::Failure("not a number");
    return platform::Result<float>::Success(*v);
}

platform::Result<bool> SubUtill::GetFlagOneCell(std::string_view strCell) {
    const auto v = GetIntCell(strCell);
    if (!v) return platform::Result<bool>::Failure("not an integer flag");
    return platform::Result<bool>::Success(v.Value() == 1);
}

platform::Result<bool> SubUtill::GetFlagNonZeroCell(std::string_view strCell) {
    const auto v = GetIntCell(strCell);
    if (!v) return platform::Result<bool>::Failure("not an integer flag");
    return platform::Result<bool>::Success(v.Value() != 0);
}

platform::Result<bool> SubUtill::GetBoolWordCell(std::string_view strCell) {
    const auto v = Invariant::ParseBool(strCell);
    if (!v) return platform::Result<bool>::Failure("not True or False");
    return platform::Result<bool>::Success(*v);
}
