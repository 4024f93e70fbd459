/*
 * Checks and converts the values of one JSON object for the code that sets up objects and
 * components. The typed getters find their value through Field, test its JSON kind and return it,
 * or report through FailField and Fail and return the fallback. A fault does not interrupt the
 * caller, which goes on with fallbacks, so the shared error string has to be looked at afterwards.
 */
#include "engine/ui/UiTemplateFields.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::json;

// The header holds the node as a plain pointer, which keeps the JSON library out of it. The cast
// is unchecked, so the constructor must be given the address of a Json value that outlives this
// reader.
const Json& J(const void* p) { return *static_cast<const Json*>(p); }

// Leaves out untouched on failure. A text such as "5" is refused, not converted.
bool Number(const Json& j, float& out) {
    if (!j.is_number()) return false;
    const double v = j.get<double>();
    if (!std::isfinite(v) || std::fabs(v) > 1e9) return false;
    out = static_cast<float>(v);
    return true;
}

}  // namespace

void UiTemplateFields::Fail(std::string_view message) const {
    // A non-empty error string means an earlier fault, which stays. With no error string, faults
    // are dropped and only the fallback shows them.
    if (!m_error || !m_error->empty()) return;
    *m_error = m_where;
    *m_error += ": ";
    *m_error += message;
}

void UiTemplateFields::FailField(std::string_view key, std::string_view what) const {
    std::string message = "\"";
    message += key;
    message += "\" ";
    message += what;
    Fail(message);
}

const void* UiTemplateFields::Field(std::string_view key) const {
    const Json& node = J(m_node);
    const auto it = node.find(key);
    // A field written as null is present, so it fails the getters' kind checks and does not count
    // as absent.
    return it == node.end() ? nullptr : &*it;
}

bool UiTemplateFields::Has(std::string_view key) const { return Field(key) != nullptr; }

std::string UiTemplateFields::String(std::string_view key, std::string_view fallback) const {
    const void* f = Field(key);
    if (!f) return std::string(fallback);
    if (!J(f).is_string()) {
        FailField(key, "is not a text");
        return std::string(fallback);
    }
    return J(f).get<std::string>();
}

float UiTemplateFields::Float(std::string_view key, float fallback) const {
    const void* f = Field(key);
    float v = 0;
    if (!f) return fallback;
    if (!Number(J(f), v)) {
        FailField(key, "is not a number");
        return fallback;
    }
    return v;
}

int UiTemplateFields::Int(std::string_view key, int fallback) const {
    const void* f = Field(key);
    if (!f) return fallback;
    float v = 0;
    // Whole is judged by value: 3.0 passes as 3 and 2.5 fails. The bound keeps the cast to int in
    // range.
    if (!Number(J(f), v) || v != std::floor(v) || std::fabs(v) > 1e8f) {
        FailField(key, "is not a whole number");
        return fallback;
    }
    return static_cast<int>(v);
}

bool UiTemplateFields::Bool(std::string_view key, bool fallback) const {
    const void* f = Field(key);
    if (!f) return fallback;
    if (!J(f).is_boolean()) {
        FailField(key, "is not true or false");
        return fallback;
    }
    return J(f).get<bool>();
}

Vector3 UiTemplateFields::Xyz(std::string_view key, Vector3 fallback) const {
    const void* f = Field(key);
    if (!f) return fallback;
    const Json& j = J(f);
    float n = 0;
    if (Number(j, n)) return {n, n, n};
    Vector3 v = fallback;
    // Starting from the fallback keeps z when the list has two items: [2, 3] with a fallback of
    // (1, 1, 1) gives (2, 3, 1).
    float parts[3] = {v.x, v.y, v.z};
    bool ok = j.is_array() && (j.size() == 2 || j.size() == 3);
    for (std::size_t i = 0; ok && i < j.size(); ++i) ok = Number(j[i], parts[i]);
    if (!ok) {
        FailField(key, "is not a list of 2 or 3 numbers");
        return fallback;
    }
    return {parts[0], parts[1], parts[2]};
}

Vector2 UiTemplateFields::Xy(std::string_view key, Vector2 fallback) const {
    const void* f = Field(key);
    if (!f) return fallback;
    const Json& j = J(f);
    // Only lists need this check, because Xyz would accept three items. Single numbers and wrong
    // kinds are left to Xyz.
    if (j.is_array() && j.size() != 2) {
        FailField(key, "is not a list of 2 numbers");
        return fallback;
    }
    return Xyz(key, Vector3{fallback.x, fallback.y, 0}).XY();
}

ColorF UiTemplateFields::Color(std::string_view key, ColorF fallback) const {
    const void* f = Field(key);
    if (!f) return fallback;
    const Json& j = J(f);
    if (j.is_string()) {
        // A text that is no hex colour falls through to the fault at the end.
        if (const auto c = ColorF::FromHex(j.get<std::string>())) return *c;
    } else if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        // Alpha starts at 1, so [1, 0, 0] is opaque red; [255, 0, 0] is a fault.
        float c[4] = {1, 1, 1, 1};
        bool ok = true;
        for (std::size_t i = 0; ok && i < j.size(); ++i) ok = Number(j[i], c[i]) && c[i] >= 0 && c[i] <= 1;
        if (ok) return {c[0], c[1], c[2], c[3]};
    }
    FailField(key, "is not a colour (\"RRGGBB\", \"RRGGBBAA\" or [r, g, b(, a)] from 0 to 1)");
    return fallback;
}

std::vector<std::string> UiTemplateFields::Strings(std::string_view key) const {
    std::vector<std::string> out;
    const void* f = Field(key);
    if (!f) return out;
    const Json& j = J(f);
    if (!j.is_array()) {
        FailField(key, "is not a list of texts");
        return out;
    }
    for (const Json& item : j) {
        if (!item.is_string()) {
            FailField(key, "is not a list of texts");
            // One wrong item discards the items already collected.
            return {};
        }
        out.push_back(item.get<std::string>());
    }
    return out;
}

std::vector<double> UiTemplateFields::Numbers(std::string_view key) const {
    std::vector<double> out;
    const void* f = Field(key);
    if (!f) return out;
    const Json& j = J(f);
    bool ok = j.is_array();
    for (std::size_t i = 0; ok && i < j.size(); ++i) {
        // Values stay double and need only be finite; the 1e9 limit of Number does not apply here.
        ok = j[i].is_number() && std::isfinite(j[i].get<double>());
        if (ok) out.push_back(j[i].get<double>());
    }
    if (!ok) {
        FailField(key, "is not a list of numbers");
        return {};
    }
    return out;
}

int UiTemplateFields::Choice(std::string_view key, std::initializer_list<std::string_view> names, int fallback) const {
    if (!Has(key)) return fallback;
    // The match is exact, including case. If the field is not a text, String has already recorded
    // that, and the message built below is dropped.
    const std::string value = String(key);
    int i = 0;
    for (const std::string_view n : names) {
        if (n == value) return i;
        ++i;
    }
    std::string list;
    for (const std::string_view n : names) {
        if (!list.empty()) list += ", ";
        list += n;
    }
    std::string what = "is \"";
    what += value;
    what += "\", not one of ";
    what += list;
    FailField(key, what);
    return fallback;
}

}  // namespace engine
