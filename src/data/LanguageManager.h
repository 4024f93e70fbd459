#pragma once
// The store of every text the player sees, by key, in all thirteen languages at once.
//
// The language is chosen when the store is made: the stored setting "localLanguage", else the
// device's language; a name outside the thirteen becomes "English". The choice is written back to
// the setting. The store starts empty; the login scene and the table loader fill it. Every loader
// adds a key to all thirteen languages in one step (see kLanguages), and the Korean text decides
// whether a key exists at all.
//
// One key index serves all thirteen languages: a key has a slot, and the slot's texts sit side by
// side in one array, so a lookup costs one hash probe and a load writes its texts front to back.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/SingleInstance.h"
#include "data/TextMap.h"

class LanguageManager : public SingleInstance<LanguageManager> {
public:
    // One language: the name it is chosen and stored by, and the column of the language tables that
    // fills it.
    struct Language {
        std::string_view name;
        std::string_view column;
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

    // The finished text of a key. A key Korean lacks comes back unchanged. Otherwise the chosen
    // language's text with every "@" turned into a line feed, then "#1", "#2" and "#3" replaced in
    // one pass by the arguments that are not empty (an empty argument leaves its placeholder; a
    // placeholder inside an argument stays as it is).
    // Should the chosen language lack a key that Korean holds, the key comes back.
    std::string GetText(std::string_view strId, std::string_view strCustomArg1 = {},
                        std::string_view strCustomArg2 = {}, std::string_view strCustomArg3 = {}) const;
    // The keys GetText was asked for and came back unchanged (Korean or the chosen language lacks
    // them), in order of first asking; a debugging aid that lists texts a bundle should have.
    const std::vector<std::string>& MissingKeys() const { return m_lMissingKeys; }
    void ClearMissingKeys();
    // The raw text of the key in the chosen language; "" when that language lacks it or the chosen
    // name is none of the thirteen.
    std::string FindText(std::string_view strId) const;

    // Whether the key exists: Korean holds a text for it.
    bool HasKey(std::string_view key) const;
    // The raw text of the key in the language of that name; none when that language lacks the key or
    // the name is none of the thirteen.
    std::optional<std::string_view> GetLanguageText(std::string_view language, std::string_view key) const;
    // Sets the key's text in one language, adding the key to it or replacing its text. A name that is
    // none of the thirteen changes nothing.
    void SetLanguageText(std::string_view language, std::string_view key, std::string_view text);
    // How many keys the language of that name holds (0 for a name that is none of the thirteen).
    std::size_t TextCount(std::string_view language) const;

    // Sets the chosen language and stores it in the setting.
    void SetBaseLanguage(std::string_view language);
    const std::string& GetBaseLanguage() const { return m_strBaseLanguage; }

    // The nation code of the device's system language, 0 for a language without one.
    int GetNationCode() const;
    void SetNationCode();

    // The language of that name, or null.
    static const Language* FindLanguage(std::string_view name);

    // For the table loader. A key with its hash (KeyHash).
    struct HashedKey {
        std::string_view key;
        std::size_t hash;
    };
    static std::size_t KeyHash(std::string_view key) { return TextHash{}(key); }
    bool HasKey(const HashedKey& key) const;
    // A table's rows, added one at a time as they are read and all taken out again unless kept, so
    // that a fault in a later row leaves the store as it was.
    class TableRows {
    public:
        explicit TableRows(LanguageManager& store);
        ~TableRows();
        TableRows(const TableRows&) = delete;
        TableRows& operator=(const TableRows&) = delete;

        // The key gets texts[i] (kLanguageCount of them, Korean's never a null view) in each language i
        // that lacks it (a text the store holds stays); false, with nothing added, when Korean holds
        // the key already (from before or from an earlier row). The key and texts must stay until
        // Keep hands them over.
        bool Add(std::string_view key, const std::string_view* texts);
        // The rows stay; their keys and texts lie in `bytes`, which the store takes over.
        void Keep(std::unique_ptr<char[]> bytes);

    private:
        LanguageManager& m_store;
        std::size_t m_iKeys;                                   // keys held before
        std::array<std::size_t, kLanguageCount> m_lCounts;     // texts held before
        std::vector<std::pair<std::uint32_t, std::uint16_t>> m_lFilled;  // keys held before: the languages filled
        bool m_isKept = false;
    };
    // Makes room for `more` keys beyond those held, so that adding up to that many moves nothing.
    void ReserveKeys(std::size_t more);

private:
    static constexpr std::uint32_t kNoSlot = UINT32_MAX;
    // An entry of the key index: the key's slot (kNoSlot when the entry is free) and the upper half
    // of its hash.
    struct IndexEntry {
        std::uint32_t slot = kNoSlot;
        std::uint32_t tag = 0;
    };

    std::uint32_t FindSlot(std::string_view key, std::size_t hash) const;
    // A new slot for a key the index lacks; its texts start missing, or are texts (kLanguageCount).
    std::uint32_t AddSlot(std::string_view storedKey, std::size_t hash, const std::string_view* texts = nullptr);
    // Takes the slots from `keys` on out again, the last first.
    void DropSlotsFrom(std::size_t keys);
    void Rehash(std::size_t entries);
    // A copy of the bytes in a block of the store's own.
    char* Allocate(std::size_t bytes);
    // The slot's text in language i; data() is null when the language lacks it.
    const std::string_view& Text(std::uint32_t slot, std::size_t i) const { return m_lTexts[slot * kLanguageCount + i]; }
    std::optional<std::string_view> Lookup(std::size_t language, std::string_view key) const;
    // The key itself, noted as missing.
    std::string Missing(std::string_view key) const;

    std::vector<IndexEntry> m_lIndex;           // open addressing, a power of two, at most half full
    std::vector<std::string_view> m_lKeys;      // by slot
    std::vector<std::string_view> m_lTexts;     // kLanguageCount per slot, in the order of kLanguages
    std::array<std::size_t, kLanguageCount> m_lCounts{};
    std::vector<std::unique_ptr<char[]>> m_lBlocks;  // the bytes of the keys and texts
    int m_iBase = -1;                           // the chosen language's place in kLanguages, -1 for none
    std::string m_strBaseLanguage;
    mutable std::vector<std::string> m_lMissingKeys;
    mutable std::set<std::string, std::less<>> m_dMissing;

public:
    TextKeyMap<int> m_dNationCode;

private:
    friend class SingleInstance<LanguageManager>;
    LanguageManager();
};
