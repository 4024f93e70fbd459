#include "platform/ZipArchive.h"

#include <zip.h>

#include <memory>

namespace platform {
namespace {

using R = Result<std::vector<ZipArchive::Entry>>;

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

R ZipArchive::ReadAll(std::span<const std::uint8_t> bytes, std::size_t maxBytes) {
    if (bytes.empty()) return R::Failure("not a zip archive: no bytes");
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source) return R::Failure("not a zip archive: " + ZipErrorText(error));
    // Opened without ZIP_CHECKCONS: that check refuses two entries of one name, which callers may
    // want to see. Checksums and sizes are still checked as each entry is read.
    std::unique_ptr<zip_t, ZipCloser> archive(zip_open_from_source(source, ZIP_RDONLY, &error));
    if (!archive) {
        zip_source_free(source);
        return R::Failure("not a zip archive: " + ZipErrorText(error));
    }
    zip_error_fini(&error);

    // The declared sizes are summed before anything is unpacked, so a bundle that is refused
    // unpacks nothing; each entry is then read to its declared size and no further.
    struct Stat {
        zip_uint64_t index;
        std::string name;
        std::size_t size;
    };
    std::vector<Stat> files;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    std::size_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
            !(stat.valid & ZIP_STAT_SIZE))
            return R::Failure("entry " + std::to_string(i) + ": " + zip_strerror(archive.get()));
        std::string name = stat.name;
        if (!name.empty() && name.back() == '/') continue;  // a folder
        if (stat.size > maxBytes - total)
            return R::Failure("entry \"" + name + "\": the archive unpacks larger than its limit of " +
                              std::to_string(maxBytes) + " bytes");
        total += static_cast<std::size_t>(stat.size);
        files.push_back({index, std::move(name), static_cast<std::size_t>(stat.size)});
    }

    std::vector<Entry> entries;
    entries.reserve(files.size());
    for (Stat& f : files) {
        std::unique_ptr<zip_file_t, ZipFileCloser> file(zip_fopen_index(archive.get(), f.index, 0));
        if (!file) return R::Failure("entry \"" + f.name + "\": " + zip_strerror(archive.get()));
        // One byte more than the archive says, so an entry longer than announced shows.
        std::string data(f.size + 1, '\0');
        std::size_t got = 0;
        for (;;) {
            const zip_int64_t n = zip_fread(file.get(), data.data() + got, data.size() - got);
            if (n < 0) return R::Failure("entry \"" + f.name + "\": " + zip_file_strerror(file.get()));
            if (n == 0) break;
            got += static_cast<std::size_t>(n);
            if (got == data.size()) break;
        }
        if (got != f.size)
            return R::Failure("entry \"" + f.name + "\": reads " + std::to_string(got) + " bytes, the archive says " +
                              std::to_string(f.size));
        data.resize(got);
        entries.push_back({std::move(f.name), std::move(data)});
    }
    return R::Success(std::move(entries));
}

}  // namespace platform
