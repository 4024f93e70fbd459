/*
 * Encodes numbers and texts into one growing byte string and decodes them from a read position
 * that moves on with each successful Take. The other types are built on the unsigned 32-bit pair,
 * and no type marks are stored, so fields must be taken in the order and with the types they were
 * put.
 */
#include "model/DeviceFields.h"

void DeviceFields::PutUInt32(std::uint32_t value) {
    // Lowest byte first on any machine: 0x01020304 is stored as 04 03 02 01.
    for (int i = 0; i < 4; ++i) m_bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

void DeviceFields::PutInt32(std::int32_t value) { PutUInt32(static_cast<std::uint32_t>(value)); }

bool DeviceFields::TakeUInt32(std::uint32_t& value) {
    if (Left() < 4) return false;
    value = 0;
    // The cast to unsigned char keeps a byte such as 0xff from being sign-extended over the higher
    // bits.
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

void DeviceFields::PutInt64(std::int64_t value) {
    const auto raw = static_cast<std::uint64_t>(value);
    PutUInt32(static_cast<std::uint32_t>(raw));
    PutUInt32(static_cast<std::uint32_t>(raw >> 32));
}

bool DeviceFields::TakeInt64(std::int64_t& value) {
    // Checks for both halves at once, so the two reads below cannot fail and half a number is
    // never consumed.
    if (Left() < 8) return false;
    std::uint32_t low = 0, high = 0;
    TakeUInt32(low);
    TakeUInt32(high);
    value = static_cast<std::int64_t>(std::uint64_t{high} << 32 | low);
    return true;
}

void DeviceFields::PutText(const std::string& value) {
    PutUInt32(static_cast<std::uint32_t>(value.size()));
    m_bytes += value;
}

bool DeviceFields::TakeText(std::string& value) {
    // Remembered because the size is consumed before the text is known to be complete; a short
    // text puts the position back here.
    const std::size_t start = m_read;
    std::uint32_t size = 0;
    if (!TakeUInt32(size)) return false;
    if (Left() < size) {
        m_read = start;
        return false;
    }
    value.assign(m_bytes, m_read, size);
    m_read += size;
    return true;
}
