#include "data/LanguageManager.h"

#include <utility>

#include "engine/Device.h"
#include "engine/Settings.h"

namespace {

// Every occurrence of from, left to right; replaced text is not searched again.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    std::size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        pos += to.size();
    }
}

}  // namespace

const std::array<LanguageManager::Language, LanguageManager::kLanguageCount> LanguageManager::kLanguages = {{
    {"Korean", "korean", &LanguageManager::m_dKorean},
    {"English", "english", &LanguageManager::m_dEnglish},
    {"German", "german", &LanguageManager::m_dGerman},
    {"Turkish", "turkish", &LanguageManager::m_dTurkish},
    {"Portuguese", "portuguese", &LanguageManager::m_dPortuguese},
    {"Spanish", "spanish", &LanguageManager::m_dSpanish},
    {"Russian", "russian", &LanguageManager::m_dRussian},
    {"French", "french", &LanguageManager::m_dFrench},
    {"ChineseSimplified", "chineseSimplified", &LanguageManager::m_dChineseSimplified},
    {"ChineseTraditional", "chineseTraditional", &LanguageManager::m_dChineseTraditional},
    {"Thai", "Thai", &LanguageManager::m_dThai},
    {"Indonesian", "IDN", &LanguageManager::m_dIndonesian},
    {"Vietnamese", "Viet", &LanguageManager::m_dVietnamese},
}};

LanguageManager::LanguageManager() {
    std::string language = engine::Settings::GetString(kLanguageSetting, "");
    if (language.empty()) language = engine::Device::SystemLanguage();
    if (!FindLanguage(language)) language = std::string(kFallbackLanguage);
    SetBaseLanguage(language);
    SetNationCode();
}

const LanguageManager::Language* LanguageManager::FindLanguage(std::string_view name) {
    for (const Language& language : kLanguages) {
        if (language.name == name) return &language;
    }
    return nullptr;
}

PooledTextMap* LanguageManager::TableOf(std::string_view languageName) {
    const Language* language = FindLanguage(languageName);
    return language ? &(this->*(language->table)) : nullptr;
}

const PooledTextMap* LanguageManager::TableOf(std::string_view languageName) const {
    const Language* language = FindLanguage(languageName);
    return language ? &(this->*(language->table)) : nullptr;
}

std::string LanguageManager::FindText(std::string_view strId) const {
    const PooledTextMap* table = TableOf(m_strBaseLanguage);
    if (!table) return {};
    const auto it = table->find(strId);
    return it == table->end() ? std::string() : std::string(it->second);
}

std::string LanguageManager::GetText(std::string_view strId, std::string_view strCustomArg1,
                                     std::string_view strCustomArg2, std::string_view strCustomArg3) const {
    if (!m_dKorean.contains(strId)) return std::string(strId);
    std::string text;
    if (const PooledTextMap* table = TableOf(m_strBaseLanguage)) {
        const auto it = table->find(strId);
        if (it == table->end()) return std::string(strId);
        text = it->second;
    }
    ReplaceAll(text, "@", "\n");
    const std::pair<std::string_view, std::string_view> arguments[] = {
        {"#1", strCustomArg1}, {"#2", strCustomArg2}, {"#3", strCustomArg3}};
    for (const auto& [placeholder, argument] : arguments) {
        if (!argument.empty()) ReplaceAll(text, placeholder, argument);
    }
    return text;
}

void LanguageManager::SetBaseLanguage(std::string_view language) {
    m_strBaseLanguage = std::string(language);
    engine::Settings::SetString(kLanguageSetting, m_strBaseLanguage);
}

int LanguageManager::GetNationCode() const {
    const auto it = m_dNationCode.find(engine::Device::SystemLanguage());
    return it == m_dNationCode.end() ? 0 : it->second;
}

void LanguageManager::SetNationCode() {
    m_dNationCode = {
        {"Korean", 1},  {"English", 2}, {"German", 3},  {"French", 4},  {"Spanish", 5},     {"Portuguese", 6},
        {"Russian", 7}, {"Turkish", 8}, {"Italian", 9}, {"Thai", 11},   {"Indonesian", 12}, {"Vietnamese", 13},
    };
}
