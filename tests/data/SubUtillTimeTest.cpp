#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <string>

#include "data/SubUtill.h"
#include "data/TextStoreFixture.h"
#include "engine/core/WallClock.h"

using namespace std::chrono;

namespace {

constexpr std::int64_t kDeviceMs = 1'600'000'000'250;  // 2020-09-13 12:26:40.25 UTC

class ServerTimeTest : public TextStoreFixture {
protected:
    void TearDown() override {
        SubUtill::m_iServerTimeStamp = 0;
        TextStoreFixture::TearDown();
    }
};

class TimeTextTest : public TextStoreFixture {
protected:
    void SetUp() override {
        TextStoreFixture::SetUp();
        AddText("DAY", "일", "d");
        AddText("HOUR", "시간", "h");
        AddText("MIN", "분", "m");
        AddText("SEC", "초", "s");
        LanguageManager::GetInst().SetBaseLanguage("English");
    }
};

}  // namespace

TEST_F(ServerTimeTest, FollowsTheDeviceClockPlusTheOffsetOfTheLastLogin) {
    engine::ScopedFakeClock clock(kDeviceMs);
    EXPECT_EQ(SubUtill::GetServerTime(), 1'600'000'000) << "no login yet: the device's own seconds";

    // The login answer's serverTime is 1000 s ahead, in milliseconds.
    const std::int64_t serverTimeMs = kDeviceMs + 1'000'000 + 700;
    SubUtill::m_iServerTimeStamp =
        static_cast<std::int32_t>(serverTimeMs / 1000) - SubUtill::DateTimeToSecondTime(SubUtill::UtcNow());
    EXPECT_EQ(SubUtill::m_iServerTimeStamp, 1000);
    EXPECT_EQ(SubUtill::GetServerTime(), 1'600'001'000);

    engine::WallClock::AdvanceFake(-3'600'000);  // the player turns the device's clock back an hour
    EXPECT_EQ(SubUtill::GetServerTime(), 1'600'001'000 - 3600);
}

TEST_F(ServerTimeTest, SecondsSince1970RoundDownAndStayWithin32Bits) {
    const SubUtill::DateTime epoch{};
    const struct {
        milliseconds offset;
        std::int32_t seconds;
    } cases[] = {
        {0ms, 0}, {999ms, 0}, {1000ms, 1}, {-1ms, -1}, {-1000ms, -1}, {-1001ms, -2},
        {sys_days{2038y / January / 19} - sys_days{1970y / January / 1} + 3h + 14min + 7s, 2147483647},
        {sys_days{2100y / January / 1} - sys_days{1970y / January / 1}, std::numeric_limits<std::int32_t>::max()},
        {sys_days{1900y / January / 1} - sys_days{1970y / January / 1}, std::numeric_limits<std::int32_t>::min()},
    };
    for (const auto& c : cases) EXPECT_EQ(SubUtill::DateTimeToSecondTime(epoch + c.offset), c.seconds) << c.offset;

    EXPECT_EQ(SubUtill::SecondTimeToDateTime(86400 + 3661), sys_days{1970y / January / 2} + 1h + 1min + 1s);
    EXPECT_EQ(SubUtill::SecondTimeToDateTime(-1), sys_days{1969y / December / 31} + 23h + 59min + 59s);
    EXPECT_EQ(SubUtill::DateTimeToSecondTime(SubUtill::SecondTimeToDateTime(1'600'000'000)), 1'600'000'000);

    engine::ScopedFakeClock clock(kDeviceMs);
    SubUtill::m_iServerTimeStamp = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(SubUtill::GetServerTime(), std::numeric_limits<std::int32_t>::max()) << "held, not wrapped";
}

TEST_F(TimeTextTest, DurationTextsInWordsAndClockStyle) {
    const struct {
        std::int32_t seconds;
        const char* words;
        const char* clock;
    } cases[] = {
        {0, "00h 00m 00s", "00:00:00"},
        {9, "00h 00m 09s", "00:00:09"},
        {86400 + 2 * 3600 + 3 * 60 + 4, "1d 02h 03m 04s", "1d 02:03:04"},
        {86399, "23h 59m 59s", "23:59:59"},
        {86400, "1d 00h 00m 00s", "1d 00:00:00"},
        {100 * 86400 + 59, "100d 00h 00m 59s", "100d 00:00:59"},
        {-5, "00h 00m 00s", "00:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SubUtill::GetStringTimeBySecond(c.seconds), c.words) << c.seconds;
        EXPECT_EQ(SubUtill::GetTimeBySecond(static_cast<float>(c.seconds)), c.clock) << c.seconds;
    }
    EXPECT_EQ(SubUtill::GetTimeBySecond(86399.99f), "23:59:59") << "the fraction is dropped";
    EXPECT_EQ(SubUtill::GetTimeBySecond(std::numeric_limits<float>::quiet_NaN()), "00:00:00");

    LanguageManager::GetInst().SetBaseLanguage("Korean");
    EXPECT_EQ(SubUtill::GetStringTimeBySecond(90061), "1일 01시간 01분 01초");
}

TEST_F(TimeTextTest, MinuteTextDropsHoursAndFractions) {
    const std::pair<float, const char*> cases[] = {
        {3725.9f, "02:05"}, {59.99f, "00:59"}, {0.0f, "00:00"}, {3599.0f, "59:59"}, {3600.0f, "00:00"}, {-1.0f, "00:00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(SubUtill::GetMinLimitTimeBySecond(seconds), text) << seconds;
}

using EmptyTextStoreTest = TextStoreFixture;

TEST_F(EmptyTextStoreTest, DurationWordsShowTheirKeysBeforeTheTextsLoad) {
    EXPECT_EQ(SubUtill::GetStringTimeBySecond(90061), "1DAY 01HOUR 01MIN 01SEC");
}
