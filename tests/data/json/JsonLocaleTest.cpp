#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <locale>

#include "data/json/JsonObjectCollection.h"
#include "data/json/JsonTextParser.h"
#include "platform/Invariant.h"
#include "platform/JsonMap.h"
#include "platform/JsonWriter.h"

using namespace TovikJson;

namespace {

// Switches the C and C++ locales to one that writes a decimal comma, for the test's lifetime.
class DecimalCommaLocale {
public:
    DecimalCommaLocale() : m_old(std::setlocale(LC_ALL, nullptr)), m_oldCpp(std::locale()) {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
            if (std::setlocale(LC_ALL, name)) {
                std::locale::global(std::locale(name));
                char buf[16];
                std::snprintf(buf, sizeof buf, "%.1f", 1.5);
                m_active = std::string(buf) == "1,5";
                return;
            }
        }
    }
    ~DecimalCommaLocale() {
        std::setlocale(LC_ALL, m_old.c_str());
        std::locale::global(m_oldCpp);
    }
    bool Active() const { return m_active; }

private:
    std::string m_old;
    std::locale m_oldCpp;
    bool m_active = false;
};

}  // namespace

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
