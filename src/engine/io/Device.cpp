/*
 * Answers questions about the device from layered sources: an override held in one shared static,
 * then for language and reachability the config, then the environment or a default. The id has a
 * longer path: it is read from a file or made at random, cached beside the overrides, and written
 * by a background writer. PrepareUniqueId may start that work early; UniqueId does it if needed
 * and then waits for the write to end. Whatever changes the id file or drops the cache waits for
 * the writer first.
 */
#include "engine/io/Device.h"

#include <cctype>
#include <cstdlib>
#include <random>

#include "engine/core/Config.h"
#include "engine/core/Log.h"
#include "engine/io/AsyncFileWriter.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Paths.h"

namespace engine {
namespace {

// An empty optional means that nothing is overridden. cachedId is no override but the id read or
// made so far; keeping it here lets ResetOverrides forget it together with the rest.
struct Overrides {
    std::optional<std::string> language;
    std::optional<bool> reachable;
    std::optional<std::string> id;
    std::optional<std::string> idFile;
    std::optional<std::string> cachedId;
};

Overrides& O() {
    static Overrides o;
    return o;
}

struct LanguageCode {
    const char* code;
    const char* name;
};

// ISO 639-1 codes (and a few legacy ones) to the names the game compares against.
constexpr LanguageCode kLanguages[] = {
    {"af", "Afrikaans"}, {"ar", "Arabic"},     {"eu", "Basque"},      {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"},   {"cs", "Czech"},      {"da", "Danish"},      {"nl", "Dutch"},      {"en", "English"},
    {"et", "Estonian"},  {"fo", "Faroese"},    {"fi", "Finnish"},     {"fr", "French"},     {"de", "German"},
    {"el", "Greek"},     {"he", "Hebrew"},     {"iw", "Hebrew"},      {"hu", "Hungarian"},  {"is", "Icelandic"},
    {"id", "Indonesian"}, {"in", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"},   {"ko", "Korean"},
    {"lv", "Latvian"},   {"lt", "Lithuanian"}, {"nb", "Norwegian"},   {"nn", "Norwegian"},  {"no", "Norwegian"},
    {"pl", "Polish"},    {"pt", "Portuguese"}, {"ro", "Romanian"},    {"ru", "Russian"},    {"sr", "SerboCroatian"},
    {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"}, {"sk", "Slovak"}, {"sl", "Slovenian"}, {"es", "Spanish"},
    {"sv", "Swedish"},   {"th", "Thai"},       {"tr", "Turkish"},     {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
};

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Upper case is refused because NewId makes lower-case digits only; a file holding such an id
// counts as damaged.
bool IsHexId(const std::string& s) {
    if (s.size() != 32) return false;
    for (char c : s) {
        if (!std::isxdigit(static_cast<unsigned char>(c)) || std::isupper(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// Four 32-bit words give eight digits each, 32 in all, which is the length IsHexId asks for.
// Digits come lowest four bits first, so the word 0x1234abcd is appended as "dcba4321".
std::string NewId() {
    std::random_device rd;
    static const char* digits = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 4; ++i) {
        uint32_t word = rd();
        for (int j = 0; j < 8; ++j, word >>= 4) id += digits[word & 15];
    }
    return id;
}

std::string IdFile() { return O().idFile ? *O().idFile : Paths::DataDir() + "/device_id"; }

// A new id is written (with its fsyncs) on a thread of its own while the start goes on.
AsyncFileWriter& IdWriter() {
    static AsyncFileWriter writer;
    return writer;
}

// The id kept in the file, or a new one whose write has been handed to IdWriter.
std::string LoadOrStartId() {
    const std::string path = IdFile();
    if (auto text = AtomicFile::Read(path)) {
        // The write below ends the id with a newline, which must go before the length check.
        std::string id = *text;
        while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back()))) id.pop_back();
        if (IsHexId(id)) return id;
        Log::Warning("device id file " + path + " is damaged; making a new id");
    }
    // Reached when the file could not be read or its text failed the check. The id is returned
    // before its write has ended, so whoever hands it out calls KeepId first.
    std::string id = NewId();
    IdWriter().Write(path, id + "\n", 0600);
    return id;
}

// Waits for a new id's write to end.
void KeepId() {
    // The outcome is known only once the write has ended, so the wait comes before TakeFailure. A
    // failure is logged and the id still serves this run.
    IdWriter().Wait();
    if (const auto why = IdWriter().TakeFailure())
        Log::Warning("device id not kept (" + *why + "); it will change on the next start");
}

}  // namespace

// "zh_TW.UTF-8" is cut and lowered to "zh_tw", giving lang "zh" and rest "tw", so
// ChineseTraditional. "zh_Hant_HK" matches by its "hant" prefix, and a bare "zh" is
// ChineseSimplified. "C" is in no table row and gives "Unknown".
std::string Device::LanguageOfLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    const std::string l = Lower(locale.substr(0, locale.find_first_of(".@")));
    const std::string lang = l.substr(0, l.find_first_of("_-"));
    // Without a separator lang is all of l, and substr from one past its end would throw.
    const std::string rest = l.size() > lang.size() ? l.substr(lang.size() + 1) : std::string();
    if (lang == "zh") {
        if (rest == "tw" || rest == "hk" || rest == "mo" || rest == "hant" || rest.starts_with("hant")) {
            return "ChineseTraditional";
        }
        return "ChineseSimplified";
    }
    for (const auto& entry : kLanguages) {
        if (lang == entry.code) return entry.name;
    }
    return "Unknown";
}

std::string Device::SystemLanguage() {
    if (O().language) return *O().language;
    // The configured text is returned as it stands, so it must be a name such as "Korean", not a
    // code such as "ko".
    if (std::string configured = Config::Get("device.language", ""); !configured.empty()) return configured;
    // The first variable that is not empty decides, even when its locale maps to "Unknown":
    // LC_ALL=C hides LANG=ko_KR.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        if (v && *v) return LanguageOfLocale(v);
    }
    return "Unknown";
}

void Device::SetSystemLanguage(std::optional<std::string> language) { O().language = std::move(language); }

bool Device::IsNetworkReachable() {
    if (O().reachable) return *O().reachable;
    return Config::GetInt("device.reachable", 1) != 0;
}

void Device::SetNetworkReachable(std::optional<bool> reachable) { O().reachable = reachable; }

void Device::PrepareUniqueId() {
    // With an override set, no file is read or made.
    if (!O().id && !O().cachedId) O().cachedId = LoadOrStartId();
}

std::string Device::UniqueId() {
    if (O().id) return *O().id;
    PrepareUniqueId();
    KeepId();
    return *O().cachedId;
}

void Device::SetUniqueId(std::optional<std::string> id) { O().id = std::move(id); }

void Device::SetUniqueIdFile(std::optional<std::string> path) {
    // A write under way belongs to the old path, so its result is collected before the path
    // changes.
    KeepId();
    O().idFile = std::move(path);
    O().cachedId.reset();
}

void Device::ResetOverrides() {
    KeepId();
    O() = Overrides{};
}

}  // namespace engine
