// SubUtill's server time and duration texts.
#include "data/SubUtill.h"

#include <algorithm>
#include <limits>

#include "data/LanguageManager.h"
#include "engine/core/WallClock.h"

namespace {

// Saturates at the 32-bit limits, where a bare cast would wrap a large positive count round to a
// negative one.
std::int32_t ClampToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Whole seconds of a non-negative float, the fraction dropped; NaN and negatives give 0.
std::int32_t WholeSeconds(float time) {
    // Written as a negated comparison because NaN compares false with everything; time <= 0 would
    // let it through to the cast.
    if (!(time > 0.0f)) return 0;
    // 2^31 is exact as a float, while the largest int32 is not. Casting a float of this size or
    // more to int32 would be undefined.
    if (time >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(time);
}

// At least two digits.
std::string TwoDigits(std::int32_t value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

std::string Word(std::string_view key) { return LanguageManager::GetInst().GetText(key); }

// Zero days give no text at all, so a time under one day starts with its hours.
std::string DayPart(std::int32_t days) { return days > 0 ? std::to_string(days) + Word("DAY") + " " : std::string(); }

}  // namespace

std::int32_t SubUtill::GetServerTime() {
    // The sum is formed in 64 bits, so adding the offset cannot overflow int32 before the clamp.
    return ClampToInt32(std::int64_t{DateTimeToSecondTime(UtcNow())} + m_iServerTimeStamp);
}

std::int32_t SubUtill::DateTimeToSecondTime(DateTime dateTime) {
    // floor goes to the earlier second before the epoch too: -500 ms gives -1, where a
    // duration_cast would give 0.
    return ClampToInt32(std::chrono::floor<std::chrono::seconds>(dateTime.time_since_epoch()).count());
}

SubUtill::DateTime SubUtill::SecondTimeToDateTime(std::int32_t nowTime) {
    return DateTime(std::chrono::seconds(nowTime));
}

SubUtill::DateTime SubUtill::UtcNow() { return DateTime(std::chrono::milliseconds(engine::WallClock::NowMilliseconds())); }

std::string SubUtill::GetStringTimeBySecond(std::int32_t time) {
    // A negative time is shown as zero.
    const std::int32_t t = std::max(time, 0);
    // For 90061 s: 90061 / 86400 is 1 day, 25 % 24 is 01 hour, 1501 % 60 is 01 minute and 90061 %
    // 60 is 01 second.
    return DayPart(t / 86400) + TwoDigits(t / 3600 % 24) + Word("HOUR") + " " + TwoDigits(t / 60 % 60) + Word("MIN") +
           " " + TwoDigits(t % 60) + Word("SEC");
}

std::string SubUtill::GetTimeBySecond(float time) {
    const std::int32_t t = WholeSeconds(time);
    // 3725.9 s gives "01:02:05".
    return DayPart(t / 86400) + TwoDigits(t / 3600 % 24) + ":" + TwoDigits(t / 60 % 60) + ":" + TwoDigits(t % 60);
}

std::string SubUtill::GetMinLimitTimeBySecond(float time) {
    const std::int32_t t = WholeSeconds(time);
    // Minutes wrap at 60 and no hours are shown, so 3725 s gives "02:05".
    return TwoDigits(t / 60 % 60) + ":" + TwoDigits(t % 60);
}
