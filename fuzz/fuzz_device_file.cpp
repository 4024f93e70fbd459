// A device file of any bytes, loaded as a list of 32-bit integers: the load never fails any other
// way than null, and a list it gives, saved and loaded again, comes back equal and the saved bytes
// are the file's own (nothing of a file that loads is ignored).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzCheck.h"
#include "engine/Log.h"
#include "model/DeviceManager.h"

namespace {

const std::string& Folder() {
    static const std::string* folder = [] {
        std::error_code ec;
        const std::filesystem::path root = std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : "/tmp";
        const std::string path = (root / ("dh_fuzz_device_" + std::to_string(::getpid()))).string();
        ::setenv("DUSKHOLLOW_DATA_DIR", path.c_str(), 1);
        engine::Log::SetEcho(false);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(Folder(), ec);
        });
        return new std::string(path);  // kept for the exit handler
    }();
    return *folder;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Folder();
    using List = std::vector<std::int32_t>;
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::filesystem::create_directories(DeviceManager::deviceFilePath());
    const std::string file = DeviceManager::deviceFilePath() + "/f.dat";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << input;

    std::shared_ptr<List> slot;
    const std::shared_ptr<List> list = DeviceManager::LoadData(slot, "f");
    if (list != slot) fuzz::Fail("the slot differs from the result", "");
    if (!list) return 0;
    if (!DeviceManager::SaveData(*list, "g")) fuzz::Fail("a loaded list cannot be saved", "");
    std::shared_ptr<List> again;
    if (!DeviceManager::LoadData(again, "g") || *again != *list) fuzz::Fail("a saved list reads back otherwise", "");
    if (ReadAll(DeviceManager::deviceFilePath() + "/g.dat") != input)
        fuzz::Fail("a file loads with bytes it ignores", "");
    return 0;
}
