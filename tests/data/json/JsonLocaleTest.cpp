#include <gtest/gtest.h>

#include "data/json/JsonObjectCollection.h"
#include "data/json/JsonTextParser.h"
#include "platform/Invariant.h"
#include "platform/JsonMap.h"
#include "platform/JsonWriter.h"
#include "support/DecimalCommaLocale.h"

using namespace TovikJson;

TEST(JsonLocale, NumbersStayInvariantUnderADecimalCommaLocale) {
    const DecimalCommaLocale locale;
    if (!locale.Active()) GTEST_SKIP() << "no de_DE locale (scripts/deps.sh makes one)";

    auto obj = std::dynamic_pointer_cast<JsonObjectCollection>(JsonTextParser().Parse(R"({"x":1.5,"y":"2.25","z":1.0e3})"));
    ASSERT_TRUE(obj);
    EXPECT_DOUBLE_EQ((*obj)["x"]->GetValue().AsDouble(), 1.5);
    EXPECT_EQ((*obj)["x"]->GetValue().Text(), "1.5");
    EXPECT_DOUBLE_EQ((*obj)["y"]->GetValue().ToDouble(), 2.25);
    EXPECT_FLOAT_EQ((*obj)["y"]->GetValue().ToFloat(), 2.25f);
    EXPECT_EQ(obj->ToString(), R"({"x":1.5,"y":"2.25","z":1000})");
    EXPECT_EQ(platform::Invariant::ParseDouble("1,5"), std::nullopt);
    EXPECT_EQ(platform::Invariant::FormatDouble(1e-5), "1E-05");
    platform::JsonMap body;
    body.Set("rate", 0.125);
    EXPECT_EQ(platform::JsonWriter::Write(body), R"({"rate":0.125})");
}
