/*
 * Stores the game's texts by key and language and builds the final text for the chosen one. Keys
 * get slot numbers in order of arrival; a slot owns kLanguageCount neighbouring entries of
 * m_lTexts, and m_lIndex is a hash table from key to slot. Keys and texts are views into blocks
 * held by m_lBlocks. A view with null data means the text is missing, while an empty view with
 * non-null data is a text that is held but empty. TableRows adds a whole table and takes it out
 * again unless Keep is called.
 */
#include "data/LanguageManager.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "engine/io/Device.h"
#include "engine/io/Settings.h"

namespace {

// Every occurrence of from, left to right; replaced text is not searched again.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // An empty from would be found at every position, and the loop would not end.
    if (from.empty()) return;
    std::size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        pos += to.size();
    }
}

// Index of Korean in kLanguages. Its text decides whether a key counts as present, in HasKey,
// GetText and TableRows::Add.
constexpr std::size_t kKorean = 0;

// The upper half of the hash, while the low bits choose the place in the index. Where size_t has
// 32 bits the tag is 0 and the key comparison alone decides.
std::uint32_t Tag(std::size_t hash) { return static_cast<std::uint32_t>(static_cast<std::uint64_t>(hash) >> 32); }

}  // namespace

// The order matters: a language's position here is its offset within a slot, its place in
// m_lCounts and its bit in the filled masks.
const std::array<LanguageManager::Language, LanguageManager::kLanguageCount> LanguageManager::kLanguages = {{
    {"Korean", "korean"},
    {"English", "english"},
    {"German", "german"},
    {"Turkish", "turkish"},
    {"Portuguese", "portuguese"},
    {"Spanish", "spanish"},
    {"Russian", "russian"},
    {"French", "french"},
    {"ChineseSimplified", "chineseSimplified"},
    {"ChineseTraditional", "chineseTraditional"},
    {"Thai", "Thai"},
    {"Indonesian", "IDN"},
    {"Vietnamese", "Viet"},
}};

LanguageManager::LanguageManager() {
    std::string language = engine::Settings::GetString(kLanguageSetting, "");
    if (language.empty()) language = engine::Device::SystemLanguage();
    // Neither a stored setting nor the device's language need be in the table. The name settled on
    // is written back by SetBaseLanguage.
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

// ---- The key index ----

std::uint32_t LanguageManager::FindSlot(std::string_view key, std::size_t hash) const {
    if (m_lIndex.empty()) return kNoSlot;
    const std::size_t mask = m_lIndex.size() - 1;
    const std::uint32_t tag = Tag(hash);
    // Linear probing ends because AddSlot and ReserveKeys keep at least half of the index empty.
    // The size is a power of two, so the mask wraps the position.
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const IndexEntry& entry = m_lIndex[at];
        if (entry.slot == kNoSlot) return kNoSlot;
        if (entry.tag == tag && m_lKeys[entry.slot] == key) return entry.slot;
    }
}

// entries must be a power of two and larger than the number of keys, or the probing fails. Slots
// are placed in ascending order, which DropSlotsFrom relies on.
void LanguageManager::Rehash(std::size_t entries) {
    m_lIndex.assign(entries, IndexEntry{});
    const std::size_t mask = entries - 1;
    for (std::uint32_t slot = 0; slot < m_lKeys.size(); ++slot) {
        const std::size_t hash = KeyHash(m_lKeys[slot]);
        std::size_t at = hash & mask;
        while (m_lIndex[at].slot != kNoSlot) at = (at + 1) & mask;
        m_lIndex[at] = {slot, Tag(hash)};
    }
}

void LanguageManager::ReserveKeys(std::size_t more) {
    const std::size_t keys = m_lKeys.size() + more;
    // Room for twice the keys: 100 keys ask for 200 entries and get 256.
    const std::size_t entries = std::bit_ceil(std::max<std::size_t>(16, 2 * keys));
    if (entries > m_lIndex.size()) Rehash(entries);
    m_lKeys.reserve(keys);
    m_lTexts.reserve(keys * kLanguageCount);
}

// Only the view of storedKey is kept, so its bytes must live as long as the slot. Without texts,
// the languages of the new slot start as missing.
std::uint32_t LanguageManager::AddSlot(std::string_view storedKey, std::size_t hash, const std::string_view* texts) {
    // With 16 entries eight keys fit; the ninth needs 18 and doubles the index to 32.
    if (2 * (m_lKeys.size() + 1) > m_lIndex.size()) Rehash(std::max<std::size_t>(16, 2 * m_lIndex.size()));
    const auto slot = static_cast<std::uint32_t>(m_lKeys.size());
    if (texts) m_lTexts.insert(m_lTexts.end(), texts, texts + kLanguageCount);
    else m_lTexts.resize(m_lTexts.size() + kLanguageCount);
    try {
        m_lKeys.push_back(storedKey);
    } catch (...) {
        // Keeps m_lTexts at kLanguageCount entries per key when the key could not be added.
        m_lTexts.resize(slot * kLanguageCount);
        throw;
    }
    const std::size_t mask = m_lIndex.size() - 1;
    std::size_t at = hash & mask;
    while (m_lIndex[at].slot != kNoSlot) at = (at + 1) & mask;
    m_lIndex[at] = {slot, Tag(hash)};
    return slot;
}

void LanguageManager::DropSlotsFrom(std::size_t keys) {
    // Each slot taken out was the last one added, so the entries probed past to find it are there.
    const std::size_t mask = m_lIndex.size() - 1;
    while (m_lKeys.size() > keys) {
        const auto slot = static_cast<std::uint32_t>(m_lKeys.size() - 1);
        std::size_t at = KeyHash(m_lKeys.back()) & mask;
        while (m_lIndex[at].slot != slot) at = (at + 1) & mask;
        // Emptying an entry would cut the probe path of keys placed after it, so slots may be
        // removed only from the last one backwards.
        m_lIndex[at] = IndexEntry{};
        m_lKeys.pop_back();
    }
    m_lTexts.resize(keys * kLanguageCount);
}

char* LanguageManager::Allocate(std::size_t bytes) {
    // One block per call: the bytes stay where they are when m_lBlocks grows, so views into them
    // remain valid.
    m_lBlocks.push_back(std::make_unique_for_overwrite<char[]>(std::max<std::size_t>(bytes, 1)));
    return m_lBlocks.back().get();
}

bool LanguageManager::HasKey(const HashedKey& key) const {
    const std::uint32_t slot = FindSlot(key.key, key.hash);
    return slot != kNoSlot && Text(slot, kKorean).data() != nullptr;
}

bool LanguageManager::HasKey(std::string_view key) const { return HasKey(HashedKey{key, KeyHash(key)}); }

// Notes the key count and text counts at the start, which the destructor restores.
LanguageManager::TableRows::TableRows(LanguageManager& store)
    : m_store(store), m_iKeys(store.m_lKeys.size()), m_lCounts(store.m_lCounts) {}

LanguageManager::TableRows::~TableRows() {
    if (m_isKept) return;
    // Languages filled into slots that existed before become missing again. This comes before the
    // slots are dropped, while the slot numbers are still within m_lTexts.
    for (const auto& [slot, languages] : m_lFilled)
        for (std::size_t i = 0; i < kLanguageCount; ++i)
            if (languages & (1u << i)) m_store.m_lTexts[slot * kLanguageCount + i] = {};
    m_store.DropSlotsFrom(m_iKeys);
    m_store.m_lCounts = m_lCounts;
}

// The views are stored as they are, so key and texts must point into the bytes later given to
// Keep. A new key counts for every language, so texts should hold non-null views, even for empty
// texts.
bool LanguageManager::TableRows::Add(std::string_view key, const std::string_view* texts) {
    const std::size_t hash = KeyHash(key);
    const std::uint32_t slot = m_store.FindSlot(key, hash);
    if (slot == kNoSlot) {
        m_store.AddSlot(key, hash, texts);
        for (std::size_t& count : m_store.m_lCounts) ++count;
        return true;
    }
    std::string_view* stored = &m_store.m_lTexts[slot * kLanguageCount];
    // A key that already has its Korean text keeps what it has, and false reports the duplicate.
    if (stored[kKorean].data()) return false;
    // A key held in other languages only: the languages it lacks are filled.
    std::uint16_t filled = 0;
    for (std::size_t i = 0; i < kLanguageCount; ++i) {
        if (stored[i].data()) continue;
        stored[i] = texts[i];
        ++m_store.m_lCounts[i];
        // Marks only what this table filled: for a key held in English alone, bit 1 stays clear
        // and a rollback leaves the English text.
        filled = static_cast<std::uint16_t>(filled | (1u << i));
    }
    m_lFilled.emplace_back(slot, filled);
    return true;
}

void LanguageManager::TableRows::Keep(std::unique_ptr<char[]> bytes) {
    m_store.m_lBlocks.push_back(std::move(bytes));
    // Set last, so that a failure to store the block still rolls the rows back.
    m_isKept = true;
}

void LanguageManager::SetLanguageText(std::string_view language, std::string_view key, std::string_view text) {
    const Language* found = FindLanguage(language);
    if (!found) return;
    const auto i = static_cast<std::size_t>(found - kLanguages.data());
    const std::size_t hash = KeyHash(key);
    std::uint32_t slot = FindSlot(key, hash);
    // One block holds the key, if new, followed by the text. A replaced text stays in its old
    // block, so views given out earlier remain readable.
    char* bytes = Allocate(key.size() + text.size());
    if (slot == kNoSlot) {
        if (!key.empty()) std::memcpy(bytes, key.data(), key.size());
        slot = AddSlot(std::string_view(bytes, key.size()), hash);
        bytes += key.size();
    }
    std::string_view& stored = m_lTexts[slot * kLanguageCount + i];
    // Replacing a text leaves the count alone.
    if (!stored.data()) ++m_lCounts[i];
    if (!text.empty()) std::memcpy(bytes, text.data(), text.size());
    stored = std::string_view(bytes, text.size());
}

std::optional<std::string_view> LanguageManager::Lookup(std::size_t language, std::string_view key) const {
    const std::uint32_t slot = FindSlot(key, KeyHash(key));
    if (slot == kNoSlot || !Text(slot, language).data()) return std::nullopt;
    return Text(slot, language);
}

std::optional<std::string_view> LanguageManager::GetLanguageText(std::string_view language, std::string_view key) const {
    const Language* found = FindLanguage(language);
    return found ? Lookup(static_cast<std::size_t>(found - kLanguages.data()), key) : std::nullopt;
}

std::size_t LanguageManager::TextCount(std::string_view language) const {
    const Language* found = FindLanguage(language);
    return found ? m_lCounts[static_cast<std::size_t>(found - kLanguages.data())] : 0;
}

// ---- Texts of the chosen language ----

std::string LanguageManager::FindText(std::string_view strId) const {
    // Unlike GetText, this gives an empty string for an unknown key, does not record it and leaves
    // "@" as it is.
    if (m_iBase < 0) return {};
    return std::string(Lookup(static_cast<std::size_t>(m_iBase), strId).value_or(std::string_view()));
}

std::string LanguageManager::GetText(std::string_view strId, std::string_view strCustomArg1,
                                     std::string_view strCustomArg2, std::string_view strCustomArg3) const {
    const std::uint32_t slot = FindSlot(strId, KeyHash(strId));
    if (slot == kNoSlot || !Text(slot, kKorean).data()) return Missing(strId);
    std::string text;
    // With no known base language the text stays empty, and the key is not recorded as missing.
    if (m_iBase >= 0) {
        const std::string_view chosen = Text(slot, static_cast<std::size_t>(m_iBase));
        if (!chosen.data()) return Missing(strId);
        text = chosen;
    }
    // Done before the arguments go in, so an "@" inside an argument is kept.
    ReplaceAll(text, "@", "\n");
    const std::string_view arguments[] = {strCustomArg1, strCustomArg2, strCustomArg3};
    if (arguments[0].empty() && arguments[1].empty() && arguments[2].empty()) return text;
    // One pass, so that a placeholder inside an argument stays as it is.
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '#' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '3') {
            const std::string_view argument = arguments[text[i + 1] - '1'];
            // A placeholder without an argument stays visible: "#1/#2" with only "3" given becomes
            // "3/#2".
            if (!argument.empty()) {
                out += argument;
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::string LanguageManager::Missing(std::string_view key) const {
    // The set admits a key once, so the list holds the missing keys without repeats, in the order
    // they were first asked for.
    if (!key.empty() && m_dMissing.emplace(key).second) m_lMissingKeys.emplace_back(key);
    return std::string(key);
}

void LanguageManager::ClearMissingKeys() {
    m_lMissingKeys.clear();
    m_dMissing.clear();
}

void LanguageManager::SetBaseLanguage(std::string_view language) {
    m_strBaseLanguage = std::string(language);
    const Language* found = FindLanguage(language);
    // An unknown name gives -1 but is still stored and saved as the base language.
    m_iBase = found ? static_cast<int>(found - kLanguages.data()) : -1;
    engine::Settings::SetString(kLanguageSetting, m_strBaseLanguage);
}

int LanguageManager::GetNationCode() const {
    // Goes by the device's language, not the chosen one; a name without a code gives 0.
    const auto it = m_dNationCode.find(engine::Device::SystemLanguage());
    return it == m_dNationCode.end() ? 0 : it->second;
}

void LanguageManager::SetNationCode() {
    // Not the same set as kLanguages: Italian has a code but no texts there, and the two Chinese
    // names have texts but no code.
    m_dNationCode = {
        {"Korean", 1},  {"English", 2}, {"German", 3},  {"French", 4},  {"Spanish", 5},     {"Portuguese", 6},
        {"Russian", 7}, {"Turkish", 8}, {"Italian", 9}, {"Thai", 11},   {"Indonesian", 12}, {"Vietnamese", 13},
    };
}
