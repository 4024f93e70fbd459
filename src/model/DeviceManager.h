#pragma once
// The game's own files on the device: whole objects saved under a name in the folder "SaveData" of
// the user's data folder (deviceFilePath), as "<name>.dat", read back and deleted. Static members
// only.
//
// A file is typed and versioned, in 32-bit little-endian words: "DHDF", the format version, the
// type's tag, 1 for an object or 0 for a saved null, the count, then the type's fields
// (DeviceFormat); every byte of the file must be read. A file that is short, damaged, of another type or of a newer
// version loads as null with a warning. Writes replace the file atomically: a failed write keeps
// the old file. A name is letters, digits, "_" and "-" only; any other is refused with a warning.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/DeviceFormat.h"

class DeviceManager {
public:
    static constexpr std::uint32_t kVersion = 1;
    // Larger files are not read.
    static constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;

    // The data folder: the user's data folder + "/SaveData".
    static std::string deviceFilePath();

    // Writes object (null saves a null) to the file of that name, making the folder when missing;
    // temp files that an earlier save of the name left when cut short are removed first. False,
    // with a warning, when the name is refused or the write fails.
    template <class T>
    static bool SaveData(const T* object, std::string_view name) {
        DeviceFields fields;
        const std::uint32_t count = object ? DeviceFormat<T>::Count(*object) : 0;
        if (object) DeviceFormat<T>::Write(*object, fields);
        return WriteFile(name, DeviceFormat<T>::kTag, object != nullptr, count, fields.Bytes());
    }
    template <class T>
    static bool SaveData(const T& object, std::string_view name) {
        return SaveData(&object, name);
    }

    // The object of the file of that name, also put into slot; null when the file is missing (it
    // is not made), holds a null, or cannot be read as a T (a warning).
    template <class T>
    static std::shared_ptr<T> LoadData(std::shared_ptr<T>& slot, std::string_view name) {
        slot.reset();
        std::optional<Contents> contents = ReadFile(name, DeviceFormat<T>::kTag);
        if (!contents || !contents->present) return nullptr;
        std::optional<T> value = DeviceFormat<T>::Read(contents->fields, contents->count);
        if (!value || contents->fields.Left() != 0) {
            Damaged(name, "its fields do not read as the saved type");
            return nullptr;
        }
        slot = std::make_shared<T>(std::move(*value));
        return slot;
    }

    // Deletes the file of that name; a missing one is no error.
    static void DeleteFile(std::string_view name);
    // Removes the temp files that saves cut short (the process killed mid-write) left in the data
    // folder, of every name, with a warning counting them; the program calls it at start, before
    // any save. Returns how many were removed.
    static int RemoveStaleTemps();

    // Makes the folder (and its parents) when missing.
    static void VerifyDirectory(const std::string& path);
    // Whether folder/file exists.
    static bool VerifyDataFile(const std::string& folder, const std::string& file);

    // The name of an account's file: the user serial, which must be digits only (it comes from the
    // server), then the suffix ("shownCharacterList"). Null, with a warning, for any other serial.
    static std::optional<std::string> AccountFileName(std::string_view userSerial, std::string_view suffix);

private:
    struct Contents {
        bool present = false;
        std::uint32_t count = 0;
        DeviceFields fields;
    };
    // The path of the file of a name; null, with a warning, for a refused name.
    static std::optional<std::string> FilePath(std::string_view name);
    static bool WriteFile(std::string_view name, std::uint32_t tag, bool present, std::uint32_t count,
                          const std::string& fields);
    // Null when the file is missing (silently) or its header is not that of a file of this tag.
    static std::optional<Contents> ReadFile(std::string_view name, std::uint32_t tag);
    static void Damaged(std::string_view name, std::string_view why);
};
