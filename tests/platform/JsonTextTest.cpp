/*
 * Checks that JsonText holds and hashes all prefixes of a 39-byte sample exactly, and that a
 * moved-from text is empty rather than merely unspecified.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/JsonText.h"

using platform::JsonText;

TEST(JsonText, HoldsEveryLengthAndHashesLikeItsBytes) {
    // The last three bytes form one UTF-8 character, so lengths 37 and 38 cut it and must still be
    // held byte for byte.
    const std::string source = "0123456789abcdefghijklmnopqrstuvwxyz\xED\x95\x9C";
    for (std::size_t n = 0; n <= source.size(); ++n) {
        const std::string_view view(source.data(), n);
        const JsonText text(view);
        EXPECT_EQ(text.View(), view) << n;
        EXPECT_EQ(text.Hash(), JsonText::HashOf(view)) << n;
        JsonText copy = text;
        JsonText moved = std::move(copy);
        EXPECT_EQ(moved, text);
        EXPECT_EQ(moved.Hash(), text.Hash());
        EXPECT_TRUE(copy.Empty());
        EXPECT_EQ(copy.Hash(), JsonText().Hash());
        if (n > 0) {
            EXPECT_NE(text.Hash(), JsonText::HashOf(view.substr(0, n - 1))) << n;
        }
    }
}
