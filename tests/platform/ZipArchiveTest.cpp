// Reading zip archives held in memory: the limit on the unpacked size is checked on the sum of the
// declared sizes before any entry is unpacked.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/ZipArchive.h"
#include "support/TempFolder.h"
#include "support/ZipFile.h"

using platform::ZipArchive;

TEST(ZipArchive, TheSumOfTheDeclaredSizesIsCheckedBeforeAnythingIsUnpacked) {
    TempFolder dir;
    const std::string first(100, 'a');
    auto bytes = ZipBytes(dir, {{"first", first}, {"folder/", ""}, {"second", std::string(100, 'b')}});
    // The first entry's stored bytes are spoiled: unpacking it would fail its checksum.
    const auto at = std::search(bytes.begin(), bytes.end(), first.begin(), first.end());
    ASSERT_NE(at, bytes.end());
    *at = 'X';

    const struct {
        std::size_t limit;
        const char* errorHas;
    } cases[] = {
        {199, "entry \"second\": the archive unpacks larger than its limit of 199 bytes"},
        {200, "entry \"first\""},  // within the limit: unpacked, and the spoiled entry shows
    };
    for (const auto& c : cases) {
        const auto entries = ZipArchive::ReadAll(bytes, c.limit);
        ASSERT_FALSE(entries) << c.limit;
        EXPECT_NE(entries.Error().find(c.errorHas), std::string::npos) << entries.Error();
        if (c.limit == 200) {
            EXPECT_EQ(entries.Error().find("limit"), std::string::npos) << entries.Error();
        }
    }

    const auto whole = ZipArchive::ReadAll(ZipBytes(dir, {{"a", "xy"}, {"b", "z"}}), 3);
    ASSERT_TRUE(whole) << whole.Error();
    ASSERT_EQ(whole.Value().size(), 2u);
    EXPECT_EQ(whole.Value()[1].bytes, "z");
}
