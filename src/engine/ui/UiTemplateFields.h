#pragma once
// Read access to the fields of one component entry of a template file, for the component
// factories (UiTemplates::Register). A getter returns the default when the field is absent; a
// field of the wrong kind is a fault of the file: it is recorded (the first fault wins), the
// default is returned, and the whole template fails to load with that fault.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ColorF.h"
#include "engine/core/Vector3.h"

namespace engine {

class UiTemplateFields {
public:
    // node is the component's JSON object (internal); faults go to error.
    UiTemplateFields(const void* node, std::string where, std::string* error)
        : m_node(node), m_where(std::move(where)), m_error(error) {}

    bool Has(std::string_view key) const;
    std::string String(std::string_view key, std::string_view fallback = {}) const;
    float Float(std::string_view key, float fallback = 0) const;
    int Int(std::string_view key, int fallback = 0) const;
    bool Bool(std::string_view key, bool fallback = false) const;
    // [x, y]; a single number n means [n, n].
    Vector2 Xy(std::string_view key, Vector2 fallback = {}) const;
    // [x, y] or [x, y, z]; a single number n means [n, n, n].
    Vector3 Xyz(std::string_view key, Vector3 fallback = {}) const;
    // "RRGGBB", "RRGGBBAA" or [r, g, b] / [r, g, b, a] with channels 0..1.
    ColorF Color(std::string_view key, ColorF fallback = ColorF::White()) const;
    std::vector<std::string> Strings(std::string_view key) const;
    // A list of numbers (empty when absent).
    std::vector<double> Numbers(std::string_view key) const;
    // The position of the field's text among names (e.g. an enum's value names).
    int Choice(std::string_view key, std::initializer_list<std::string_view> names, int fallback) const;

    // Records a fault of this entry.
    void Fail(std::string_view message) const;

private:
    const void* Field(std::string_view key) const;
    void FailField(std::string_view key, std::string_view what) const;

    const void* m_node;
    std::string m_where;
    std::string* m_error;
};

}  // namespace engine
