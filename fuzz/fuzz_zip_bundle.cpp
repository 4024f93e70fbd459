// The data bundle loader on zip archives. The first byte picks the case:
//   even: the rest is taken as archive bytes as they came;
//   odd:  the rest describes entries (a name length byte, the name, two length bytes, the data),
//         which are zipped (bit 1: deflated, else stored); the second byte, when not 0, damages the
//         archive at that position (bit 2: cut there, else one byte flipped).
// No crash; a failure has an error text; a bundle that loads has every file entry as a text asset
// of valid UTF-8, and an undamaged archive loads exactly its entries (one leading byte-order mark
// dropped, bytes that are not UTF-8 as U+FFFD).
#include <zip.h>

#include <cstddef>
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "data/AssetBundle.h"
#include "engine/core/Log.h"
#include "platform/Utf8.h"

namespace {

constexpr std::size_t kLimit = 1 << 20;

struct Entry {
    std::string name;
    std::string data;
};

// Names of letters, digits, "_" and "." (so that they read back unchanged), "/" ending a folder.
std::vector<Entry> Entries(std::span<const std::uint8_t> in) {
    static constexpr char kNameChars[] = "abcdefghijklmnopqrstuvwxyz0123456789_.";
    std::vector<Entry> entries;
    std::size_t at = 0;
    while (at < in.size()) {
        const std::size_t nameLength = in[at++] % 12;
        if (in.size() - at < nameLength + 2) break;
        Entry e;
        for (std::size_t i = 0; i < nameLength; ++i) e.name += kNameChars[in[at + i] % (sizeof kNameChars - 1)];
        at += nameLength;
        if (nameLength > 0 && in[at - 1] >= 0xF0) e.name += '/';
        const std::size_t dataLength = std::min<std::size_t>(in[at] | in[at + 1] << 8, in.size() - at - 2);
        at += 2;
        e.data.assign(reinterpret_cast<const char*>(in.data() + at), dataLength);
        at += dataLength;
        entries.push_back(std::move(e));
    }
    return entries;
}

// The archive of the entries that libzip takes (a name it refuses, such as a second one alike, is
// left out of added).
std::vector<std::uint8_t> Zip(const std::vector<Entry>& entries, bool deflate, std::vector<const Entry*>& added) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!source) return {};
    zip_source_keep(source);
    zip_t* archive = zip_open_from_source(source, ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_source_free(source);
        zip_source_free(source);
        return {};
    }
    std::set<std::string> names;
    for (const Entry& e : entries) {
        if (e.name.empty() || !names.insert(e.name).second) continue;
        if (e.name.back() == '/') {
            zip_dir_add(archive, e.name.c_str(), 0);
            continue;
        }
        zip_source_t* data = zip_source_buffer(archive, e.data.data(), e.data.size(), 0);
        const zip_int64_t index = data ? zip_file_add(archive, e.name.c_str(), data, 0) : -1;
        if (index < 0) {
            if (data) zip_source_free(data);
            continue;
        }
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 1);
        added.push_back(&e);
    }
    std::vector<std::uint8_t> bytes;
    if (zip_close(archive) != 0) {
        zip_discard(archive);
    } else if (zip_source_open(source) == 0) {
        std::uint8_t chunk[4096];
        for (zip_int64_t n; (n = zip_source_read(source, chunk, sizeof chunk)) > 0;) bytes.insert(bytes.end(), chunk, chunk + n);
        zip_source_close(source);
    }
    zip_source_free(source);
    return bytes;
}

void CheckLoaded(const platform::Result<AssetBundle>& bundle) {
    if (!bundle) {
        if (bundle.Error().empty()) fuzz::Fail("failure without an error text", "");
        return;
    }
    std::size_t total = 0;
    for (const AssetBundle::Asset& asset : bundle.Value().GetAllAssets()) {
        if (!asset.m_isText) fuzz::Fail("an entry is not a text asset", asset.m_strName);
        if (!platform::Utf8::IsValid(asset.m_strText)) fuzz::Fail("an asset's text is not UTF-8", asset.m_strName);
        if (!asset.m_strName.empty() && asset.m_strName.back() == '/') fuzz::Fail("a folder entry was kept", asset.m_strName);
        total += asset.m_strText.size();
    }
    // Each invalid byte becomes at most three bytes of U+FFFD.
    if (total > 3 * kLimit) fuzz::Fail("the bundle unpacked beyond its limit", std::to_string(total));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetEcho(false), true);
    (void)quiet;
    if (size < 2) return 0;
    const std::uint8_t mode = data[0];
    if ((mode & 1) == 0) {
        CheckLoaded(AssetBundle::LoadFromMemory({data + 1, size - 1}, kLimit));
        return 0;
    }
    const std::uint8_t damage = data[1];
    const std::vector<Entry> entries = Entries({data + 2, size - 2});
    std::vector<const Entry*> added;
    std::vector<std::uint8_t> bytes = Zip(entries, (mode & 2) != 0, added);
    if (bytes.empty()) return 0;
    if (damage != 0) {
        const std::size_t at = damage % bytes.size();
        if (mode & 4) bytes.resize(at);
        else bytes[at] ^= static_cast<std::uint8_t>(mode | 1);
    }
    const auto bundle = AssetBundle::LoadFromMemory(bytes, kLimit);
    CheckLoaded(bundle);
    if (damage != 0) return 0;
    if (!bundle) fuzz::Fail("an undamaged archive does not load", bundle.Error());
    const auto& assets = bundle.Value().GetAllAssets();
    if (assets.size() != added.size()) fuzz::Fail("entries lost or gained", std::to_string(assets.size()));
    for (std::size_t i = 0; i < assets.size(); ++i) {
        std::string_view text = added[i]->data;
        if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
        if (assets[i].m_strName != added[i]->name) fuzz::Fail("an entry's name changed", assets[i].m_strName);
        if (assets[i].m_strText != platform::Utf8::Sanitize(text)) fuzz::Fail("an entry's text changed", assets[i].m_strName);
    }
    return 0;
}
