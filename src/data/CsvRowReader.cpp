/*
 * Walks a semicolon-separated table text line by line and gives out its cells as views into that
 * text. The constructor reads the header and marks where the body starts; Next finds a line, Split
 * cuts it, and Resolve looks up a column name that the header's quick comparison did not
 * recognise. An empty m_lCells is the shared sign that there is no current row. Faults of a row or
 * cell end in Fail, which adds the table and line.
 */
#include "data/CsvRowReader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/Log.h"
#include "platform/Utf8.h"

namespace {

constexpr std::size_t kExcerpt = 40;

// The cell as a fault text shows it: cut to a few dozen bytes on a character boundary, control
// characters as "?".
std::string Excerpt(std::string_view cell) {
    std::string out;
    std::size_t pos = 0;
    while (pos < cell.size()) {
        char32_t cp;
        const std::size_t n = platform::Utf8::Decode(cell, pos, cp);
        // Sizes are counted in bytes of the cell: forty ASCII characters fit whole, while a
        // two-byte character at offset 39 is left out, since 39 + 2 exceeds 40.
        if (pos + n > kExcerpt) {
            out += "...";
            break;
        }
        if (cp < 0x20 || cp == 0x7F) out += '?';
        else platform::Utf8::Append(out, cp);
        pos += n;
    }
    return out;
}

}  // namespace

CsvRowReader::CsvRowReader(const AssetBundle::Asset& csv) : CsvRowReader(csv.m_strName, TextOf(csv)) {}

std::string_view CsvRowReader::TextOf(const AssetBundle::Asset& csv) {
    if (!csv.m_isText) throw CsvFault(csv.m_strName, 0, "", "no text asset of this name in the bundle");
    return csv.m_strText;
}

CsvRowReader::CsvRowReader(std::string table, std::string_view text) : m_strTable(std::move(table)), m_strText(text) {
    const std::size_t lf = m_strText.find('\n');
    const std::string_view header = m_strText.substr(0, lf);
    auto columns = SubUtill::SplitField(header);
    if (!columns) throw CsvFault(m_strTable, 1, "", columns.Error());
    m_dColumns = std::move(columns).Value();
    // Without a line feed the body starts one past the end, which Next and LinesAfterHeader take
    // as no lines at all. For "a;b\n" it is 4, equal to the size, which leaves one empty line.
    m_iBody = lf == std::string_view::npos ? m_strText.size() + 1 : lf + 1;
    Rewind();
}

std::size_t CsvRowReader::LinesAfterHeader() const noexcept {
    // An upper bound on the rows: the body "1\n2\n" has two line feeds and counts as 3.
    if (!m_isCounted && m_iBody <= m_strText.size()) m_iBodyLines = 1 + CountLineFeeds(m_strText.substr(m_iBody));
    m_isCounted = true;
    return m_iBodyLines;
}

std::size_t CsvRowReader::CountLineFeeds(std::string_view text) noexcept {
    std::size_t count = 0;
    const char* p = text.data();
    const char* const end = p + text.size();
#if defined(__SSE2__)
    // Each byte lane counts its own line feeds (a match is -1), summed before a lane can overflow.
    const __m128i lf = _mm_set1_epi8('\n');
    while (end - p >= 16) {
        __m128i lanes = _mm_setzero_si128();
        for (int i = 0; i < 255 && end - p >= 16; ++i, p += 16)
            lanes = _mm_sub_epi8(lanes, _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), lf));
        // Each half sums eight lanes, at most 8 * 255 = 2040, so its low 16 bits hold the whole
        // sum; word 4 is the start of the upper half.
        const __m128i sums = _mm_sad_epu8(lanes, _mm_setzero_si128());
        count += static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) + static_cast<std::size_t>(_mm_extract_epi16(sums, 4));
    }
#endif
    // The last bytes, fewer than sixteen with SSE2, or the whole text without it.
    for (; p != end; ++p) count += *p == '\n';
    return count;
}

void CsvRowReader::Rewind() {
    m_iNext = m_iBody;
    m_iLine = 0;
    m_lCells.clear();
}

bool CsvRowReader::Next() {
    // A text without a final LF ends with its last line; one with it ends with an empty piece,
    // which is skipped like every row whose first cell is empty.
    while (m_iNext <= m_strText.size()) {
        const char* start = m_strText.data() + m_iNext;
        const std::size_t rest = m_strText.size() - m_iNext;
        const void* lf = std::memchr(start, '\n', rest);
        const std::size_t length = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - start) : rest;
        // Steps over the line feed too. After a last line without one this gives size + 1, which
        // ends the loop on the next call.
        m_iNext += length + 1;
        // Skipped lines count as well, so that Line gives the position in the text and not the
        // number of the row.
        ++m_iLine;
        if (length == 0 || *start == ';') continue;
        Split(std::string_view(start, length));
        // The lookups kept from the row before are compared again from the first call on.
        m_iCall = 0;
        return true;
    }
    m_lCells.clear();
    return false;
}

void CsvRowReader::Split(std::string_view line) {
    m_lCells.clear();
    const char* p = line.data();
    const char* const end = p + line.size();
    const char* start = p;
    // Sixteen bytes at a time: a mask of the ";" among them, one cell per bit.
#if defined(__SSE2__)
    const __m128i semicolon = _mm_set1_epi8(';');
    for (; end - p >= 16; p += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        for (unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, semicolon))); mask; mask &= mask - 1) {
            // start is carried over from block to block, so a cell may span several of them.
            const char* semi = p + __builtin_ctz(mask);
            m_lCells.emplace_back(start, static_cast<std::size_t>(semi - start));
            start = semi + 1;
        }
    }
#endif
    for (; p != end; ++p) {
        if (*p != ';') continue;
        m_lCells.emplace_back(start, static_cast<std::size_t>(p - start));
        start = p + 1;
    }
    // What follows the last ";" is a cell even when empty: "a;b;" gives three cells. A split row
    // therefore has at least one, which keeps an empty m_lCells free to mean no row.
    std::string_view last(start, static_cast<std::size_t>(end - start));
    if (!last.empty() && last.back() == '\r') last.remove_suffix(1);
    m_lCells.push_back(last);
}

std::size_t CsvRowReader::Resolve(std::string_view column) {
    if (m_lCells.empty()) Fail(column, "no current row");
    const auto it = m_dColumns.find(column);
    if (it == m_dColumns.end()) Fail(column, "the header has no such column");
    const auto index = static_cast<std::size_t>(it->second);
    // A parser that asks in another order on some rows finds the name kept for another call.
    Lookup lookup{static_cast<std::uint32_t>(m_strLookupNames.size()), static_cast<std::uint32_t>(column.size()), index};
    const auto kept = std::find_if(m_lLookups.begin(), m_lLookups.end(), [&](const Lookup& l) {
        return l.m_iSize == column.size() && SameBytes(m_strLookupNames.data() + l.m_iOffset, column.data(), column.size());
    });
    // Reusing the stored name keeps m_strLookupNames from growing when the order of calls varies.
    // After "id" and "name" it holds "idname", and a later row asking for "name" first gets offset
    // 2 again.
    if (kept != m_lLookups.end()) lookup.m_iOffset = kept->m_iOffset;
    else m_strLookupNames += column;
    // m_iCall is at most the number of lookups, so push_back puts a new one exactly at m_iCall.
    if (m_iCall < m_lLookups.size()) m_lLookups[m_iCall] = lookup;
    else m_lLookups.push_back(lookup);
    ++m_iCall;
    return index;
}

void CsvRowReader::FailIndex(std::string_view column, std::size_t index) const {
    // Index can answer from a kept lookup without looking for a row, so after the last row the
    // fault may first show here.
    if (m_lCells.empty()) Fail(column, "no current row");
    Fail(column, "the row has " + std::to_string(m_lCells.size()) + " cells, the column is cell " + std::to_string(index + 1));
}

void CsvRowReader::Fail(std::string_view column, std::string reason) const {
    throw CsvFault(m_strTable, m_lCells.empty() ? 0 : Line(), std::string(column), std::move(reason));
}

void CsvRowReader::FailCell(std::string_view column, const std::string& reason) const {
    // Cell has set m_strLastCell before its converter ran, so the excerpt is of the cell that
    // failed.
    Fail(column, reason + " (cell \"" + Excerpt(m_strLastCell) + "\")");
}

void CsvRowReader::WarnCell(std::string_view column, const std::string& note) const {
    engine::Log::Warning(CsvFault::Describe(m_strTable, Line(), std::string(column), note + " (cell \"" + Excerpt(m_strLastCell) + "\")"));
}
