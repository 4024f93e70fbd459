// A device file of any bytes, loaded as a list of 32-bit integers and as a tower clear record: the
// load never fails any other way than null, and what it gives, saved and loaded again, saves the
// same bytes as the file's own (nothing of a file that loads is ignored).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzCheck.h"
#include "engine/core/Log.h"
#include "model/DeviceManager.h"
#include "model/InfinityShelterManager.h"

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

// The file "f" loaded as a T; what loads is saved as "g", which must load and hold the same bytes.
template <class T>
void RoundTrip(const std::string& input, const char* what) {
    std::shared_ptr<T> slot;
    const std::shared_ptr<T> value = DeviceManager::LoadData(slot, "f");
    if (value != slot) fuzz::Fail("the slot differs from the result", what);
    if (!value) return;
    if (!DeviceManager::SaveData(*value, "g")) fuzz::Fail("a loaded file cannot be saved", what);
    std::shared_ptr<T> again;
    if (!DeviceManager::LoadData(again, "g")) fuzz::Fail("a saved file does not load", what);
    if (ReadAll(DeviceManager::deviceFilePath() + "/g.dat") != input) fuzz::Fail("a file loads with bytes it ignores", what);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Folder();
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::filesystem::create_directories(DeviceManager::deviceFilePath());
    std::ofstream(DeviceManager::deviceFilePath() + "/f.dat", std::ios::binary | std::ios::trunc) << input;
    RoundTrip<std::vector<std::int32_t>>(input, "a list");
    RoundTrip<InfinityShelterManager::ClearCharacterData>(input, "a clear record");
    return 0;
}
