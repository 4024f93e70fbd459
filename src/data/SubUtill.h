#pragma once
// Shared static helpers of the game data layer. Each group below is defined in the file its heading
// names (SubUtill<Area>.cpp).
#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/ColorPreset.h"
#include "data/IntGrid.h"
#include "data/TextMap.h"
#include "engine/core/ColorF.h"
#include "engine/core/Vector2.h"
#include "platform/Result.h"

class SubUtill {
public:
    using Bytes = std::vector<std::uint8_t>;

    // ---- Request cipher (SubUtillEncodings.cpp) ----
    // AES-128-CBC with PKCS7 padding; key and vector are the settings "cipher.key" and "cipher.iv"
    // (16 characters each, equal to the server's). Failures come back as error texts that name no
    // key material: an empty text or byte string, a setting of the wrong length, a cipher text that
    // is not whole 16-byte blocks or whose padding does not check out.
    static platform::Result<Bytes> EncryptStringToBytes(std::string_view plainText);
    // The UTF-8 text, a leading byte-order mark dropped and invalid sequences read as U+FFFD.
    static platform::Result<std::string> DecryptStringFromBytes(std::span<const std::uint8_t> cipherText);

    // ---- Base64 (SubUtillEncodings.cpp) ----
    // Standard alphabet with "=" padding and no line breaks.
    static std::string Base64Encoding(std::string_view encodingText);
    // White space is skipped; any other fault gives "". Invalid UTF-8 reads as U+FFFD.
    static std::string Base64Decoding(std::string_view decodingText);

    // ---- Server time and duration texts (SubUtillTime.cpp) ----
    // A calendar date-time, 1970-01-01 00:00 taken as UTC.
    using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;
    // Seconds from the device's UTC clock to the server's; set by each login answer, 0 before.
    static inline std::int32_t m_iServerTimeStamp = 0;
    // The device's UTC clock plus the offset, in whole seconds since 1970.
    static std::int32_t GetServerTime();
    // Whole seconds since 1970-01-01 00:00, rounded down (so -0.5 s gives -1); held within 32 bits.
    static std::int32_t DateTimeToSecondTime(DateTime dateTime);
    static DateTime SecondTimeToDateTime(std::int32_t nowTime);
    // The device's UTC clock (engine::WallClock).
    static DateTime UtcNow();

    // Duration texts, with the words of the text keys "DAY", "HOUR", "MIN" and "SEC". A negative
    // duration reads as 0.
    // "[<days>DAY ]<hh>HOUR <mm>MIN <ss>SEC", the day part only from one day up.
    static std::string GetStringTimeBySecond(std::int32_t time);
    // "[<days>DAY ]hh:mm:ss", the fraction dropped.
    static std::string GetTimeBySecond(float time);
    // "mm:ss" of the minutes within the hour, the fraction dropped.
    static std::string GetMinLimitTimeBySecond(float time);

    // ---- Input checks (SubUtillInputChecks.cpp) ----
    // Each check looks at the characters of UTF-8 text; text that is not valid UTF-8 fails. An empty
    // text passes.
    // Hangul, ASCII letters and digits, the space, CJK ideographs and Japanese kana.
    static bool NickNameCheck(std::string_view str);
    // ASCII letters and digits.
    static bool MappingIdCheck(std::string_view str);
    // Anything but Hangul, CJK ideographs and Japanese kana.
    static bool MappingPasswordCheck(std::string_view str);
    // A name from the server (a nickname, a citizen's name) as it is shown: control characters (C0,
    // DEL, C1) and the bidirectional embeddings, overrides and isolates (U+202A..U+202E,
    // U+2066..U+2069) dropped, bytes that are not UTF-8 as U+FFFD.
    static std::string ShownName(std::string_view name);
    // The shown name escaped for marked-up text (engine::UiMarkup::Escape), so that it shows as it is.
    static std::string NameMarkup(std::string_view name);

    // ---- Random picks (SubUtillRandom.cpp) ----
    // Rows of 32-bit integers; a weighted table holds the value in column 0 and its weight in column 1.
    using IntTwoArray = IntGrid;
    // Draws r from 1 to the sum of the weights (engine::Random) and returns GetTwoArrayValueByRoll.
    static std::int32_t GetTwoArrayRandomValue(const IntTwoArray& array);
    // The value of the first row whose running weight total reaches roll (from 1); 0 when none does
    // (no rows, all weights 0). A row without a weight has weight 0.
    static std::int32_t GetTwoArrayValueByRoll(const IntTwoArray& array, std::int64_t roll);
    // The up vector (0, 1) turned counter-clockwise by a whole number of degrees from 0 to 360.
    static engine::Vector2 GetRandomMoveDir();

    // ---- Colours (SubUtillColors.cpp) ----
    // Alpha 1; a value outside the presets gives white.
    static engine::ColorF GetColor(ColorPreset preset);
    // The label markup that opens the preset's colour, such as "[13F400]"; "[-]" closes it.
    static std::string GetHexColor(ColorPreset preset);
    // r, g and b from 0 to 255; alpha 1.
    static engine::ColorF GetFloatColor(int r, int g, int b);

    // ---- Version, store link, log, quit (SubUtillApp.cpp) ----
    // Globals::CLIENT_VERSION plus 100, its first three digits joined by ".": "84" gives "1.8.4".
    static std::string GetClientVer();
    // The app's store page (config "web.store_page").
    static std::string GetGameMarketLink();
    // Debug lines; written only when Globals::SHOW_LOG is set.
    static void ShowLog(bool value);
    static void ShowLog(std::string_view value);
    static void ShowLog(const char* value);
    static void ShowLog(std::int32_t value);
    static void ShowLog(std::int64_t value);
    // Asks the application to end after the current frame.
    static void Quit();

    // ---- Table cells (SubUtillCells.cpp) ----
    // The cell encodings of the data tables. Each parser gives its value or an error text saying
    // what is wrong with the cell; the table loader adds table, line and column (CsvFault).

    // Column name to position.
    using ColumnMap = TextKeyMap<int>;

    // A header line: column name to position from 0. The last name loses its final character (the
    // CR of the line end); a name that occurs again takes the later position. Fails when the last
    // name is empty (so also for an empty line).
    static platform::Result<ColumnMap> SplitField(std::string_view strFields);

    // List and grid cells: one JSON array, white space around it allowed and anything after it
    // ignored, as the JSON document model reads it. Elements are numbers or texts of numbers
    // converted by their text (a double 2.0 reads as the integer 2, a text "12" as 12, "1e3" as
    // 1000); a number out of range fails. A word that is no number ("-", "12x") reads as 0, as in
    // the document model;
    // when note is given, it is set to a text naming such words (empty when there are none), so
    // that a table cell that turned into zeros can be reported.
    static platform::Result<std::vector<std::int32_t>> GetIntOneArrayStr(std::string_view strArray, std::string* note = nullptr);
    static platform::Result<std::vector<float>> GetFloatOneArrayStr(std::string_view strArray, std::string* note = nullptr);
    // An array of arrays: one row per inner array and size columns, values missing from a short
    // inner array 0; an inner array longer than size fails.
    static platform::Result<IntGrid> GetIntTwoArrayStr(std::string_view strArray, int size, std::string* note = nullptr);
    static platform::Result<std::vector<std::int32_t>> GetOneIntArrayList(std::string_view strArray, std::string* note = nullptr);
    // An array of arrays of any lengths.
    static platform::Result<std::vector<std::vector<std::int32_t>>> GetTwoArrayList(std::string_view strArray,
                                                                                    std::string* note = nullptr);

    // Scalar cells, in the invariant culture.
    // Decimal digits with an optional sign, white space around ignored.
    static platform::Result<std::int32_t> GetIntCell(std::string_view strCell);
    // An integer, or 0 for an empty cell.
    static platform::Result<std::int32_t> GetOptionalIntCell(std::string_view strCell);
    // A decimal number with "." as the decimal point.
    static platform::Result<float> GetFloatCell(std::string_view strCell);
    // An integer; true when it is 1.
    static platform::Result<bool> GetFlagOneCell(std::string_view strCell);
    // An integer; true when it is not 0.
    static platform::Result<bool> GetFlagNonZeroCell(std::string_view strCell);
    // "True" or "False" in any letter case.
    static platform::Result<bool> GetBoolWordCell(std::string_view strCell);
};
