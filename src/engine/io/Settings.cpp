/*
 * Keeps typed values in one in-memory store that is filled from a JSON file on first access.
 * Getters and setters reach it through Loaded, and a real change sets dirty. Save writes on the
 * calling thread after waiting for the background writer; SaveInBackground hands the writer a
 * finished text and clears dirty at once. If that write fails, a later call picks the failure up
 * through TakeWriteFailure and sets dirty again. The blocked flag stops both kinds of save.
 */
#include "engine/io/Settings.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>

#include "engine/core/Log.h"
#include "engine/io/AsyncFileWriter.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Paths.h"

namespace engine {
namespace {

using nlohmann::json;
using Value = std::variant<int, float, std::string>;

constexpr int kFormat = 1;

// dirty means that values hold changes neither written nor handed to the writer; loaded tells an
// empty store from one not read yet. std::less<> lets find take a string_view without building a
// string.
struct Store {
    std::map<std::string, Value, std::less<>> values;
    std::string path;  // empty until opened
    bool loaded = false;
    bool dirty = false;
    bool blocked = false;  // the file exists but could not be read: never overwrite it
};

Store& S() {
    static Store store;
    return store;
}

AsyncFileWriter& Writer() {
    static AsyncFileWriter writer;
    return writer;
}

// A background write that failed leaves the changes it carried unsaved again.
void TakeWriteFailure(Store& s) {
    if (const auto why = Writer().TakeFailure()) {
        Log::Error("stored settings not saved: " + *why);
        // A save writes the whole store, so setting the flag is enough to carry the lost changes
        // along with newer ones.
        if (s.loaded) s.dirty = true;
    }
}

// Texts are stored as JSON strings when they are valid UTF-8, else as {"hex": "..."}.
json EncodeText(const std::string& text) {
    // dump throws type_error on invalid UTF-8, so this trial run decides the form. A text of the
    // single byte 0xFF becomes {"hex": "ff"}.
    try {
        (void)json(text).dump();
        return text;
    } catch (const json::type_error&) {
        static const char* digits = "0123456789abcdef";
        std::string hex;
        hex.reserve(text.size() * 2);
        // The bytes are taken as unsigned so that the shift gives an index from 0 to 15 for bytes
        // above 127 too.
        for (unsigned char c : text) {
            hex += digits[c >> 4];
            hex += digits[c & 15];
        }
        return json{{"hex", hex}};
    }
}

// Reverses EncodeText: "4b6f" gives 4*16+11 = 75 and 6*16+15 = 111, the text "Ko". An odd length
// or a character that is no hex digit rejects the whole text.
std::optional<std::string> DecodeText(const json& j) {
    if (j.is_string()) return j.get<std::string>();
    if (!j.is_object() || !j.contains("hex") || !j["hex"].is_string()) return std::nullopt;
    const std::string& hex = j["hex"].get_ref<const std::string&>();
    if (hex.size() % 2) return std::nullopt;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string out;
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int hi = nibble(hex[i]), lo = nibble(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
    }
    return out;
}

// JSON has no numbers for NaN and the infinities, so they are stored as strings. Other values
// widen to double without loss and read back as the same float.
json EncodeFloat(float f) {
    if (std::isnan(f)) return "nan";
    if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
    return static_cast<double>(f);
}

std::optional<float> DecodeFloat(const json& j) {
    if (j.is_number()) {
        const double d = j.get<double>();
        // A number beyond float's range is refused, as converting it would be undefined.
        if (std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
        return static_cast<float>(d);
    }
    if (j == "nan") return std::numeric_limits<float>::quiet_NaN();
    if (j == "inf") return std::numeric_limits<float>::infinity();
    if (j == "-inf") return -std::numeric_limits<float>::infinity();
    return std::nullopt;
}

// An entry has a key and a value under "int", "float" or "string", looked for in that order. The
// first one present settles the kind: if its value is bad the entry is refused, without trying the
// others.
std::optional<std::pair<std::string, Value>> DecodeEntry(const json& e) {
    if (!e.is_object() || !e.contains("key")) return std::nullopt;
    auto key = DecodeText(e["key"]);
    if (!key) return std::nullopt;
    if (e.contains("int")) {
        const json& v = e["int"];
        if (!v.is_number_integer()) return std::nullopt;
        // Large positive numbers are checked as unsigned first: 18446744073709551615 read as a
        // long long would turn into -1 and pass the range check.
        if (v.is_number_unsigned()) {
            if (v.get<unsigned long long>() > static_cast<unsigned long long>(std::numeric_limits<int>::max())) {
                return std::nullopt;
            }
        } else {
            const long long n = v.get<long long>();
            if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return std::nullopt;
        }
        return std::pair{*key, Value(v.get<int>())};
    }
    if (e.contains("float")) {
        auto f = DecodeFloat(e["float"]);
        if (!f) return std::nullopt;
        return std::pair{*key, Value(*f)};
    }
    if (e.contains("string")) {
        auto s = DecodeText(e["string"]);
        if (!s) return std::nullopt;
        return std::pair{*key, Value(std::move(*s))};
    }
    return std::nullopt;
}

// Entries form an array rather than an object keyed by name, because a key may itself need the hex
// form. The map keeps keys sorted, so equal stores give equal text.
std::string Serialise(const Store& s) {
    json entries = json::array();
    for (const auto& [key, value] : s.values) {
        json e{{"key", EncodeText(key)}};
        if (const int* i = std::get_if<int>(&value)) e["int"] = *i;
        else if (const float* f = std::get_if<float>(&value)) e["float"] = EncodeFloat(*f);
        else e["string"] = EncodeText(std::get<std::string>(value));
        entries.push_back(std::move(e));
    }
    return json{{"format", kFormat}, {"entries", std::move(entries)}}.dump(1) + "\n";
}

void KeepDamagedCopy(const std::string& path) {
    const std::string aside = path + ".damaged";
    if (std::rename(path.c_str(), aside.c_str()) == 0) {
        Log::Warning("stored settings " + path + " are damaged; kept as " + aside + ", starting from defaults");
    } else {
        // The damaged file is still in place, so saving is blocked to keep it from being
        // overwritten.
        S().blocked = true;
        Log::Error("stored settings " + path + " are damaged and cannot be moved aside; changes will not be saved");
    }
}

// Sets the flags before reading, so that each early return leaves a usable, empty store. A missing
// file counts as loaded and is not looked for again on the next access.
void Load(Store& s) {
    s.values.clear();
    s.dirty = false;
    s.blocked = false;
    s.loaded = true;
    // Open and Reset wait for the writer beforehand, so a temp file of a write under way is not
    // swept up here.
    if (const int stale = AtomicFile::RemoveStaleTemps(s.path); stale > 0)
        Log::Warning("stored settings " + s.path + ": " + std::to_string(stale) + " temporary files of an unfinished save removed");
    std::string why;
    const auto text = AtomicFile::Read(s.path, &why);
    if (!text) {
        // Only a missing file is a normal fresh start; after another read error the file may still
        // hold good values.
        if (why != "not found") {
            s.blocked = true;
            Log::Warning("stored settings " + s.path + " cannot be read (" + why + "); using defaults");
        }
        return;
    }
    // With exceptions turned off, a syntax error gives a discarded value, tested below.
    const json doc = json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("entries") || !doc["entries"].is_array()) {
        KeepDamagedCopy(s.path);
        return;
    }
    int skipped = 0;
    for (const json& e : doc["entries"]) {
        if (auto entry = DecodeEntry(e)) {
            // When a key occurs twice, the later entry wins.
            s.values[std::move(entry->first)] = std::move(entry->second);
        } else {
            ++skipped;
        }
    }
    if (skipped > 0) {
        Log::Warning("stored settings " + s.path + ": " + std::to_string(skipped) + " unreadable entries skipped");
    }
}

Store& Loaded() {
    Store& s = S();
    if (!s.loaded) {
        if (s.path.empty()) s.path = Settings::DefaultPath();
        Load(s);
    }
    return s;
}

// No conversion takes place: an int 5 read through GetFloat gives the fallback, since get_if
// returns null for another kind.
template <typename T>
T GetAs(std::string_view key, T fallback) {
    const Store& s = Loaded();
    const auto it = s.values.find(key);
    if (it == s.values.end()) return fallback;
    const T* v = std::get_if<T>(&it->second);
    return v ? *v : fallback;
}

void Put(std::string_view key, Value value) {
    Store& s = Loaded();
    const auto it = s.values.find(key);
    if (it != s.values.end()) {
        // An equal value of the same kind causes no write. Int 1 and float 1 differ here, and NaN
        // never equals itself, so setting it again marks the store changed.
        if (it->second == value) return;
        it->second = std::move(value);
    } else {
        s.values.emplace(std::string(key), std::move(value));
    }
    s.dirty = true;
}

}  // namespace

int Settings::GetInt(std::string_view key, int fallback) { return GetAs<int>(key, fallback); }
float Settings::GetFloat(std::string_view key, float fallback) { return GetAs<float>(key, fallback); }
std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    return GetAs<std::string>(key, std::string(fallback));
}

void Settings::SetInt(std::string_view key, int value) { Put(key, value); }
void Settings::SetFloat(std::string_view key, float value) { Put(key, value); }
void Settings::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool Settings::HasKey(std::string_view key) { return Loaded().values.contains(key); }

void Settings::DeleteKey(std::string_view key) {
    Store& s = Loaded();
    const auto it = s.values.find(key);
    if (it == s.values.end()) return;
    s.values.erase(it);
    s.dirty = true;
}

void Settings::DeleteAll() {
    Store& s = Loaded();
    if (s.values.empty()) return;
    s.values.clear();
    s.dirty = true;
}

bool Settings::Save() {
    Store& s = S();
    // An older background write must not land after this one, and its failure has to set dirty
    // before the test below.
    Writer().Wait();
    TakeWriteFailure(s);
    if (!s.loaded || !s.dirty) return true;
    if (s.blocked) return false;
    std::string why;
    if (!AtomicFile::Write(s.path, Serialise(s), 0600, &why)) {
        Log::Error("stored settings not saved: " + why);
        return false;
    }
    s.dirty = false;
    return true;
}

void Settings::SaveInBackground() {
    Store& s = S();
    TakeWriteFailure(s);
    if (!s.loaded || !s.dirty || s.blocked) return;
    // The text is built here, on the calling thread, so later setters cannot alter what is being
    // written.
    Writer().Write(s.path, Serialise(s), 0600);
    // Cleared at once, so that a change made during the write sets it anew.
    s.dirty = false;
}

void Settings::WaitForWrites() { Writer().Wait(); }

bool Settings::HasUnsavedChanges() {
    Store& s = S();
    // While the writer is busy its result is open, and the line below counts the changes as
    // unsaved anyway.
    if (!Writer().Busy()) TakeWriteFailure(s);
    return s.loaded && (s.dirty || Writer().Busy());
}

void Settings::Reset() {
    // The old write's failure is taken and dropped, or it would later be charged to the next store
    // loaded.
    Writer().Wait();
    (void)Writer().TakeFailure();
    S() = Store{};
}

void Settings::Open(const std::string& path) {
    Writer().Wait();
    // Logs a failure of the previous file under its own turn; the dirty flag it may set is cleared
    // by Load.
    TakeWriteFailure(S());
    Store& s = S();
    s.path = path;
    Load(s);
}

std::string Settings::Path() {
    const Store& s = S();
    return s.path.empty() ? DefaultPath() : s.path;
}

std::string Settings::DefaultPath() {
    if (const char* p = std::getenv("DUSKHOLLOW_SETTINGS"); p && *p) return p;
    return Paths::DataDir() + "/settings.json";
}

}  // namespace engine
