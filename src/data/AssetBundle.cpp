#include "data/AssetBundle.h"

#include <zip.h>

#include <fstream>
#include <memory>
#include <string_view>

#include "engine/Log.h"
#include "platform/Utf8.h"

namespace {

using R = platform::Result<AssetBundle>;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string ZipErrorText(zip_error_t& error) {
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

struct ZipCloser {
    void operator()(zip_t* archive) const noexcept { zip_discard(archive); }
};
struct ZipFileCloser {
    void operator()(zip_file_t* file) const noexcept { zip_fclose(file); }
};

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
    if (bytes.empty()) return R::Failure("not a zip archive: no bytes");
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source) return R::Failure("not a zip archive: " + ZipErrorText(error));
    std::unique_ptr<zip_t, ZipCloser> archive(zip_open_from_source(source, ZIP_RDONLY, &error));
    if (!archive) {
        zip_source_free(source);
        return R::Failure("not a zip archive: " + ZipErrorText(error));
    }
    zip_error_fini(&error);

    AssetBundle bundle;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    std::size_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
            !(stat.valid & ZIP_STAT_SIZE))
            return R::Failure("entry " + std::to_string(i) + ": " + zip_strerror(archive.get()));
        const std::string name = stat.name;
        if (!name.empty() && name.back() == '/') continue;  // a folder
        if (stat.size > kMaxBytes - total) return R::Failure("entry \"" + name + "\": the bundle unpacks larger than its limit");
        total += static_cast<std::size_t>(stat.size);

        std::unique_ptr<zip_file_t, ZipFileCloser> file(zip_fopen_index(archive.get(), index, 0));
        if (!file) return R::Failure("entry \"" + name + "\": " + zip_strerror(archive.get()));
        std::string data(static_cast<std::size_t>(stat.size) + 1, '\0');
        std::size_t got = 0;
        for (;;) {
            const zip_int64_t n = zip_fread(file.get(), data.data() + got, data.size() - got);
            if (n < 0) return R::Failure("entry \"" + name + "\": " + zip_file_strerror(file.get()));
            if (n == 0) break;
            got += static_cast<std::size_t>(n);
            if (got == data.size()) break;
        }
        if (got != stat.size)
            return R::Failure("entry \"" + name + "\": reads " + std::to_string(got) + " bytes, the archive says " +
                              std::to_string(stat.size));
        data.resize(got);

        Asset asset;
        asset.m_strName = name;
        std::string_view text(data);
        if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
        if (platform::Utf8::IsValid(text)) {
            asset.m_strText = text.size() == data.size() ? std::move(data) : std::string(text);
        } else {
            asset.m_isText = false;
            engine::Log::Warning("bundle entry \"" + name + "\" is not UTF-8 text");
        }
        bundle.m_lAssets.push_back(std::move(asset));
    }
    return R::Success(std::move(bundle));
}
