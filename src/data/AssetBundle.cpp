/*
 * Turns a zip archive into a bundle of named text assets, one for each entry and in the order the
 * archive reader returns them. LoadFromFile reads the whole file and passes it to LoadFromMemory,
 * which unpacks and cleans the texts. A file or archive that cannot be read fails as a whole,
 * while an entry with broken text is repaired and logged.
 */
#include "data/AssetBundle.h"

#include <fstream>
#include <string_view>

#include "engine/core/Log.h"
#include "platform/Utf8.h"
#include "platform/ZipArchive.h"

namespace {

using R = platform::Result<AssetBundle>;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// "2 invalid sequences read as U+FFFD, the first on line 3"
std::string DescribeInvalid(std::string_view text) {
    int count = 0;
    int line = 1;
    int firstLine = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t cp;
        const std::size_t n = platform::Utf8::Decode(text, pos, cp);
        // A U+FFFD really written in the text decodes to the same code point, so its three bytes
        // are compared to leave it out of the count. The count rises last, and only the first hit
        // sets firstLine.
        if (cp == platform::Utf8::kReplacement && text.substr(pos, n) != "\xEF\xBF\xBD" && count++ == 0) firstLine = line;
        // Comes after the check, so a broken sequence is placed on the line it stands on.
        if (text[pos] == '\n') ++line;
        pos += n;
    }
    return std::to_string(count) + (count == 1 ? " invalid sequence reads" : " invalid sequences read") +
           " as U+FFFD, the first on line " + std::to_string(firstLine);
}

}  // namespace

R AssetBundle::LoadFromFile(const std::filesystem::path& file) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return R::Failure("bundle " + file.string() + ": " + ec.message());
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > kMaxBytes) return R::Failure("bundle " + file.string() + ": larger than the bundle limit");
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return R::Failure("bundle " + file.string() + ": cannot be read");
    auto bundle = LoadFromMemory(bytes);
    // LoadFromMemory knows no path, so the file's name is added to its error here.
    if (!bundle) return R::Failure("bundle " + file.string() + ": " + bundle.Error());
    return bundle;
}

R AssetBundle::LoadFromMemory(std::span<const std::uint8_t> bytes, std::size_t maxBytes) {
    auto entries = platform::ZipArchive::ReadAll(bytes, maxBytes);
    if (!entries) return R::Failure(entries.Error());
    AssetBundle bundle;
    for (auto& entry : std::move(entries).Value()) {
        Asset asset;
        asset.m_strName = std::move(entry.name);
        // A view into the entry's bytes, which must stay unmoved while it is in use.
        std::string_view text(entry.bytes);
        if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
        if (platform::Utf8::IsValid(text)) {
            // Equal sizes mean no byte order mark was cut, so the buffer is moved without a copy;
            // otherwise the shortened view is copied.
            asset.m_strText = text.size() == entry.bytes.size() ? std::move(entry.bytes) : std::string(text);
        } else {
            asset.m_strText = platform::Utf8::Sanitize(text);
            // Describes the text as it was before the repair, because the replaced sequences can
            // no longer be told apart from real U+FFFD characters.
            engine::Log::Warning("bundle entry \"" + asset.m_strName + "\" is not all UTF-8: " + DescribeInvalid(text));
        }
        bundle.m_lAssets.push_back(std::move(asset));
    }
    return R::Success(std::move(bundle));
}
