#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/JsonArena.h"

#include "platform/JsonKey.h"
#include "platform/JsonText.h"

using platform::JsonKey;
using platform::JsonText;

// Every length across the inline room of both (7 and 15 bytes): the bytes, the hash a map looks
// keys up by, equality, and the way between keys and texts both ways.
TEST(JsonKey, HoldsEveryLengthAndConvertsToAndFromTexts) {
    const std::string source = "0123456789abcdefghijklmnopqrstuvwxyz\xED\x95\x9C";
    for (std::size_t n = 0; n <= source.size(); ++n) {
        const std::string_view view(source.data(), n);
        const JsonKey key(view);
        EXPECT_EQ(key.View(), view) << n;
        EXPECT_EQ(key.Size(), n);
        EXPECT_EQ(key.Empty(), n == 0);
        EXPECT_EQ(key.HasBlock(), n > JsonKey::kInline) << n;
        EXPECT_EQ(key.Hash(), JsonText::HashOf(view)) << n;
        EXPECT_EQ(key, JsonKey(std::string(view))) << n;  // another block, the same key
        if (n > 0) {
            EXPECT_FALSE(key == JsonKey(view.substr(0, n - 1))) << n;
            EXPECT_NE(key.QuickHash(), JsonKey(view.substr(1)).QuickHash()) << n;
        }

        const JsonText text = key;
        EXPECT_EQ(text.View(), view);
        EXPECT_EQ(text.HasBlock(), n > JsonText::kInline) << n;
        const JsonKey back(text);
        EXPECT_EQ(back, key);
        EXPECT_EQ(back.HasBlock(), key.HasBlock());

        JsonKey copy = key;
        JsonKey moved = std::move(copy);
        EXPECT_EQ(moved, key);
        EXPECT_TRUE(copy.Empty());
        copy = moved;
        EXPECT_EQ(copy.View(), view);
    }
}

// A pool gives one block per distinct long key; the blocks outlive the pool and each other's
// keys.
TEST(JsonKey, APoolSharesOneBlockPerLongKey) {
    JsonText kept;
    {
        const platform::JsonArena::Making making(4096);
        JsonKey a, b, c, shortKey;
        {
            JsonKey::Pool pool(making.arena);
            a = pool.Get("expeditionWaitType");
            b = pool.Get(std::string("expeditionWaitType"));
            c = pool.Get("expeditionWaitTypf");
            shortKey = pool.Get("hp");
            std::vector<JsonKey> many;  // enough to grow the pool's table
            for (int i = 0; i < 300; ++i) many.push_back(pool.Get("record_" + std::to_string(i * 7919)));
            for (int i = 0; i < 300; ++i) {
                const JsonKey again = pool.Get("record_" + std::to_string(i * 7919));
                ASSERT_EQ(again.Word(), many[static_cast<std::size_t>(i)].Word()) << i;
                EXPECT_EQ(again, "record_" + std::to_string(i * 7919));
            }
        }
        EXPECT_EQ(a.Word(), b.Word());  // the same block
        EXPECT_NE(a.Word(), c.Word());
        EXPECT_EQ(a, "expeditionWaitType");
        EXPECT_EQ(c, "expeditionWaitTypf");
        EXPECT_FALSE(shortKey.HasBlock());
        a = JsonKey();
        EXPECT_EQ(b.View(), "expeditionWaitType");
        kept = b;
    }
    EXPECT_EQ(kept.View(), "expeditionWaitType");
}
