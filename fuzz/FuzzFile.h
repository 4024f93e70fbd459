#pragma once
// A file for fuzz targets that read files: in a folder of its own on a memory file system when
// there is one, so the writes and syncs of every run stay cheap.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzz {

class FuzzFile {
public:
    explicit FuzzFile(const std::string& name) {
        const std::filesystem::path shm = "/dev/shm";
        std::error_code ec;
        const std::filesystem::path root = std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
        m_folder = (root / ("dh_fuzz_" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(m_folder, ec);
        m_path = m_folder + "/" + name;
    }
    ~FuzzFile() {
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }
    FuzzFile(const FuzzFile&) = delete;
    FuzzFile& operator=(const FuzzFile&) = delete;

    const std::string& Path() const { return m_path; }
    const std::string& Folder() const { return m_folder; }

    // Empties the folder and writes the file.
    void Write(const std::uint8_t* data, std::size_t size) const {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder, ec)) std::filesystem::remove_all(entry.path(), ec);
        std::ofstream out(m_path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::string m_folder;
    std::string m_path;
};

}  // namespace fuzz
