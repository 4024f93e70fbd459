/*
 * Reads a splatter asset from JSON into a shared read-only record. Load passes Resources a loader
 * that reads the file, runs Parse and turns a failure into a warning and null. Parse starts from
 * the struct's defaults, overwrites only the keys present and gives up at the first bad value, so
 * the caller gets a complete record or null.
 */
#include "explore/SplatterData.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {

using Json = nlohmann::json;

// Reads an optional number: a missing key counts as success and leaves out at its default, while a
// value of another type, null included, fails. So "MinScale": 2 is taken and "MinScale": "2" is an
// error.
bool Number(const Json& doc, const char* key, float& out, std::string* error) {
    const auto it = doc.find(key);
    if (it == doc.end()) return true;
    if (!it->is_number()) {
        if (error) *error = std::string("\"") + key + "\" is not a number";
        return false;
    }
    out = it->get<float>();
    return true;
}

// The same contract as Number for booleans; 0 and 1 are numbers in JSON and are refused.
bool Flag(const Json& doc, const char* key, bool& out, std::string* error) {
    const auto it = doc.find(key);
    if (it == doc.end()) return true;
    if (!it->is_boolean()) {
        if (error) *error = std::string("\"") + key + "\" is not true or false";
        return false;
    }
    out = it->get<bool>();
    return true;
}

}  // namespace

std::shared_ptr<const SplatterData> SplatterData::Parse(std::string_view text, std::string* error) {
    // The last two arguments mean no callback and no exceptions: malformed text comes back as a
    // discarded value, which is tested next.
    const Json doc = Json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        if (error) *error = "not a JSON object";
        return nullptr;
    }
    auto data = std::make_shared<SplatterData>();
    if (const auto sprites = doc.find("SplatterSprites"); sprites != doc.end()) {
        if (!sprites->is_array()) {
            if (error) *error = "\"SplatterSprites\" is not a list";
            return nullptr;
        }
        for (const Json& s : *sprites) {
            if (!s.is_string()) {
                if (error) *error = "a sprite name that is not a text";
                return nullptr;
            }
            data->SplatterSprites.push_back(s.get<std::string>());
        }
    }
    // Number writes floats, so the integer count goes through a float that starts at the default.
    float count = static_cast<float>(data->NumberOfSplattersPerEmission);
    // The chain stops at the first key that fails, so error names that key. Only types are tested
    // here.
    bool ok = Number(doc, "NumberOfSplattersPerEmission", count, error) && Number(doc, "MinScale", data->MinScale, error) &&
              Number(doc, "MaxScale", data->MaxScale, error) && Number(doc, "MinAngle", data->MinAngle, error) &&
              Number(doc, "MaxAngle", data->MaxAngle, error) && Number(doc, "MinIntensity", data->MinIntensity, error) &&
              Number(doc, "MaxIntensity", data->MaxIntensity, error) && Number(doc, "MinAlpha", data->MinAlpha, error) &&
              Number(doc, "MaxAlpha", data->MaxAlpha, error) && Flag(doc, "FadesIn", data->FadesIn, error) &&
              Number(doc, "FadeInDuration", data->FadeInDuration, error) &&
              Number(doc, "FadeInStartingScale", data->FadeInStartingScale, error) && Flag(doc, "FadesOut", data->FadesOut, error) &&
              Number(doc, "SecondsUntilFadeOutStarts", data->SecondsUntilFadeOutStarts, error) &&
              Number(doc, "FadeOutDuration", data->FadeOutDuration, error) && Number(doc, "RandomPosRange", data->RandomPosRange, error);
    if (!ok) return nullptr;
    // Tested before the cast, which keeps a value such as 1e20 out of the int conversion. 100.5 is
    // refused; 2.7 passes and becomes 2.
    if (count < 0 || count > 100) {
        if (error) *error = "\"NumberOfSplattersPerEmission\" is not from 0 to 100";
        return nullptr;
    }
    data->NumberOfSplattersPerEmission = static_cast<int>(count);
    if (const auto c = doc.find("SplatterColor"); c != doc.end()) {
        std::optional<engine::ColorF> color;
        // A list needs exactly four numbers, so [1, 0, 0] is refused; any shape other than a text
        // or such a list leaves color empty.
        if (c->is_string()) color = engine::ColorF::FromHex(c->get<std::string>());
        if (c->is_array() && c->size() == 4 && std::all_of(c->begin(), c->end(), [](const Json& v) { return v.is_number(); }))
            color = engine::ColorF{(*c)[0].get<float>(), (*c)[1].get<float>(), (*c)[2].get<float>(), (*c)[3].get<float>()};
        if (!color) {
            if (error) *error = "\"SplatterColor\" is not [r, g, b, a] or RRGGBB(AA)";
            return nullptr;
        }
        data->SplatterColor = *color;
    }
    return data;
}

std::shared_ptr<const SplatterData> SplatterData::Load(std::string_view name) {
    const std::string path = "Splatter/" + std::string(name);
    // A file that cannot be opened yields an empty text, which Parse refuses, so it ends in the
    // same warning.
    return engine::Resources::Load<const SplatterData>(path, [&path](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        std::string error;
        std::shared_ptr<const SplatterData> data = Parse(text.str(), &error);
        if (!data) engine::Log::Warning("splatter \"" + path + "\" is bad: " + error);
        return data;
    });
}
