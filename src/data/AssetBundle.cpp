#include "data/AssetBundle.h"

#include <fstream>
#include <string_view>

#include "engine/Log.h"
#include "platform/Utf8.h"
#include "platform/ZipArchive.h"

namespace {

using R = platform::Result<AssetBundle>;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

R AssetBundle::LoadFromFile(const std::filesystem::path& file) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return R::Failure("bundle " + file.string() + ": " + ec.message());
    if (size > kMaxBytes) return R::Failure("bundle " + file.string() + ": larger than the bundle limit");
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return R::Failure("bundle " + file.string() + ": cannot be read");
    auto bundle = LoadFromMemory(bytes);
    if (!bundle) return R::Failure("bundle " + file.string() + ": " + bundle.Error());
    return bundle;
}

R AssetBundle::LoadFromMemory(std::span<const std::uint8_t> bytes) {
    auto entries = platform::ZipArchive::ReadAll(bytes, kMaxBytes);
    if (!entries) return R::Failure(entries.Error());
    AssetBundle bundle;
    for (auto& entry : std::move(entries).Value()) {
        Asset asset;
        asset.m_strName = std::move(entry.name);
        std::string_view text(entry.bytes);
        if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
        if (platform::Utf8::IsValid(text)) {
            asset.m_strText = text.size() == entry.bytes.size() ? std::move(entry.bytes) : std::string(text);
        } else {
            asset.m_isText = false;
            engine::Log::Warning("bundle entry \"" + asset.m_strName + "\" is not UTF-8 text");
        }
        bundle.m_lAssets.push_back(std::move(asset));
    }
    return R::Success(std::move(bundle));
}
