#pragma once
// The fields of a device file, in order, as little-endian bytes: written with Put..., read back
// with Take..., each of which gives false (and reads nothing) when too few bytes are left.
#include <cstddef>
#include <cstdint>
#include <string>

class DeviceFields {
public:
    DeviceFields() = default;
    explicit DeviceFields(std::string bytes) : m_bytes(std::move(bytes)) {}

    void PutInt32(std::int32_t value);
    void PutUInt32(std::uint32_t value);
    bool TakeInt32(std::int32_t& value);
    bool TakeUInt32(std::uint32_t& value);
    void PutInt64(std::int64_t value);
    bool TakeInt64(std::int64_t& value);
    // A text: its byte count, then its bytes.
    void PutText(const std::string& value);
    bool TakeText(std::string& value);

    const std::string& Bytes() const { return m_bytes; }
    std::size_t Left() const { return m_bytes.size() - m_read; }

private:
    std::string m_bytes;
    std::size_t m_read = 0;
};
