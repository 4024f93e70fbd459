#pragma once
// The store of every text the player sees, by key, in all thirteen languages at once.
//
// The language is chosen when the store is made: the stored setting "localLanguage", else the
// device's language; a name outside the thirteen becomes "English". The choice is written back to
// the setting. The store starts empty; the login scene and the table loader fill the tables. Every
// loader adds a key to all thirteen tables in one step (see kLanguages), and the Korean table decides
// whether a key exists at all.
#include <array>
#include <memory_resource>
#include <string>
#include <string_view>

#include "data/SingleInstance.h"
#include "data/TextMap.h"

class LanguageManager : public SingleInstance<LanguageManager> {
public:
    // One language: the name it is chosen and stored by, the column of the language tables that
    // fills it, and its table.
    struct Language {
        std::string_view name;
        std::string_view column;
        PooledTextMap LanguageManager::*table;
    };
    static constexpr std::size_t kLanguageCount = 13;
    // In the order of the language tables' columns; Korean first.
    static const std::array<Language, kLanguageCount> kLanguages;
    // The language used when neither the setting nor the device names one of the thirteen.
    static constexpr std::string_view kFallbackLanguage = "English";
    // The stored setting that keeps the choice.
    static constexpr std::string_view kLanguageSetting = "localLanguage";

    // GetInst makes the store (choosing the language) on first use; Destroy drops it, and the next
    // GetInst makes a new, empty one.

    // The finished text of a key. A key the Korean table lacks comes back unchanged. Otherwise the
    // chosen language's text with every "@" turned into a line feed, then "#1", "#2" and "#3"
    // replaced in that order by the arguments that are not empty (an empty argument leaves its
    // placeholder). Should the chosen table lack a key that Korean holds, the key comes back.
    std::string GetText(std::string_view strId, std::string_view strCustomArg1 = {},
                        std::string_view strCustomArg2 = {}, std::string_view strCustomArg3 = {}) const;
    // The raw text of the key in the chosen language; "" when that table lacks it or the chosen
    // name is none of the thirteen.
    std::string FindText(std::string_view strId) const;

    // Sets the chosen language and stores it in the setting.
    void SetBaseLanguage(std::string_view language);
    const std::string& GetBaseLanguage() const { return m_strBaseLanguage; }

    // The nation code of the device's system language, 0 for a language without one.
    int GetNationCode() const;
    void SetNationCode();

    // The language of that name, or null.
    static const Language* FindLanguage(std::string_view name);
    // The table of the language of that name, or null.
    PooledTextMap* TableOf(std::string_view languageName);
    const PooledTextMap* TableOf(std::string_view languageName) const;

private:
    // The thirteen tables' nodes and texts: a load adds thousands of keys to each, and a bump
    // allocation is far cheaper than a malloc. Memory of erased or replaced entries and of
    // rehashed-away bucket arrays comes back only when the store is dropped. Declared before the
    // tables, so it outlives them.
    std::pmr::monotonic_buffer_resource m_kTablePool;

public:
    PooledTextMap m_dKorean{&m_kTablePool};
    PooledTextMap m_dEnglish{&m_kTablePool};
    PooledTextMap m_dGerman{&m_kTablePool};
    PooledTextMap m_dTurkish{&m_kTablePool};
    PooledTextMap m_dPortuguese{&m_kTablePool};
    PooledTextMap m_dSpanish{&m_kTablePool};
    PooledTextMap m_dRussian{&m_kTablePool};
    PooledTextMap m_dFrench{&m_kTablePool};
    PooledTextMap m_dChineseSimplified{&m_kTablePool};
    PooledTextMap m_dChineseTraditional{&m_kTablePool};
    PooledTextMap m_dThai{&m_kTablePool};
    PooledTextMap m_dIndonesian{&m_kTablePool};
    PooledTextMap m_dVietnamese{&m_kTablePool};

    TextKeyMap<int> m_dNationCode;
    std::string m_strBaseLanguage;

private:
    friend class SingleInstance<LanguageManager>;
    LanguageManager();
};
