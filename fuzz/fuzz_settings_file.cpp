// The stored-settings file on any bytes: no crash; a file that does not read is moved aside as
// "<file>.damaged"; what does read is written back so that reading and writing it again gives the
// same file.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzCheck.h"
#include "FuzzFile.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"

namespace {

constexpr const char* kProbe = "fuzz.probe";

// Opens the file, changes the probe so that the store must be written, and gives the file written.
std::string OpenAndSave(const std::string& path) {
    engine::Settings::Open(path);
    engine::Settings::SetInt(kProbe, 2);
    engine::Settings::SetInt(kProbe, 1);
    if (!engine::Settings::Save()) fuzz::Fail("the store was not written", path);
    return fuzz::FuzzFile::Read(path);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetEcho(false), true);
    (void)quiet;
    static const fuzz::FuzzFile file("settings.json");
    file.Write(data, size);
    const std::string damaged = file.Path() + ".damaged";

    const std::string once = OpenAndSave(file.Path());
    const bool movedAside = std::filesystem::exists(damaged);
    if (movedAside && fuzz::FuzzFile::Read(damaged) != std::string(reinterpret_cast<const char*>(data), size))
        fuzz::Fail("the damaged copy is not the file as it was", "");
    const std::string twice = OpenAndSave(file.Path());
    if (once != twice) fuzz::Fail("reading and writing again changed the file", once + "\n" + twice);
    if (!movedAside && std::filesystem::exists(damaged)) fuzz::Fail("a file that was written reads as damaged", once);
    return 0;
}
