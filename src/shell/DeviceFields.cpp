/*
 * Appends integers to a byte buffer, lowest byte first, and takes them back at a read position:
 * 0x01020304 is stored as 04 03 02 01.
 */
#include "shell/DeviceFields.h"

void DeviceFields::PutUInt32(std::uint32_t value) {
    for (int i = 0; i < 4; ++i) m_bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

void DeviceFields::PutInt32(std::int32_t value) { PutUInt32(static_cast<std::uint32_t>(value)); }

bool DeviceFields::TakeUInt32(std::uint32_t& value) {
    // Too few bytes leave both value and m_read untouched.
    if (Left() < 4) return false;
    value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= std::uint32_t{static_cast<unsigned char>(m_bytes[m_read + i])} << (8 * i);
    m_read += 4;
    return true;
}

bool DeviceFields::TakeInt32(std::int32_t& value) {
    std::uint32_t raw = 0;
    if (!TakeUInt32(raw)) return false;
    value = static_cast<std::int32_t>(raw);
    return true;
}
