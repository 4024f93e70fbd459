#include <gtest/gtest.h>

#include "data/json/JsonArrayCollection.h"
#include "data/json/JsonBooleanValue.h"
#include "data/json/JsonNumericValue.h"
#include "data/json/JsonObjectCollection.h"
#include "data/json/JsonStringValue.h"
#include "data/json/JsonTextParser.h"
#include "data/json/JsonUtility.h"
#include "platform/JsonWriter.h"

using namespace TovikJson;
using platform::JsonError;
using platform::JsonValue;

namespace {

JsonNode Parse(std::string_view text) { return JsonTextParser().Parse(text); }

std::shared_ptr<JsonObjectCollection> ParseObject(std::string_view text) {
    auto obj = std::dynamic_pointer_cast<JsonObjectCollection>(Parse(text));
    EXPECT_TRUE(obj) << text;
    return obj;
}

}  // namespace

TEST(JsonModel, RootsOfParsedTexts) {
    auto obj = ParseObject("{}");
    EXPECT_EQ(obj->Count(), 0);
    EXPECT_EQ(obj->ToString(), "{}");
    EXPECT_EQ(obj->GetName(), "");
    auto arr = std::dynamic_pointer_cast<JsonArrayCollection>(Parse("[]"));
    ASSERT_TRUE(arr);
    EXPECT_EQ(arr->Count(), 0);
    EXPECT_EQ(arr->ToString(), "[]");

    for (const std::string& text : {std::string(), std::string("{"), std::string("null"), std::string("[1,"), std::string(600, '[')})
        EXPECT_EQ(Parse(text), nullptr) << text;

    const JsonNode five = Parse("5");
    ASSERT_TRUE(five);
    EXPECT_EQ(std::dynamic_pointer_cast<JsonCollection>(five), nullptr);
    EXPECT_EQ(five->GetName(), "");
    EXPECT_EQ(five->GetValue().GetKind(), JsonValue::Kind::Int64);
    EXPECT_EQ(five->GetValue().ToInt32(), 5);
}

TEST(JsonModel, MembersNullsAndMissingKeys) {
    auto obj = ParseObject(R"({"a":null,"x":1.50,"n":7,"d":{"a":1,"a":2}})");
    const JsonNode a = (*obj)["a"];
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->GetValue().IsNull());
    EXPECT_THROW(a->GetValue().ToInt32(), JsonError);
    EXPECT_EQ((*obj)["b"], nullptr);
    EXPECT_EQ((*obj)["x"]->GetValue().GetKind(), JsonValue::Kind::Double);
    EXPECT_DOUBLE_EQ((*obj)["x"]->GetValue().AsDouble(), 1.5);
    EXPECT_EQ((*obj)["n"]->GetValue().GetKind(), JsonValue::Kind::Int64);
    auto d = std::dynamic_pointer_cast<JsonObjectCollection>((*obj)["d"]);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Count(), 1);
    EXPECT_EQ((*d)["a"]->GetValue().ToInt32(), 2);
    EXPECT_EQ(obj->ToString(), R"({"a":null,"x":1.5,"n":7,"d":{"a":2}})");

    auto arr = std::dynamic_pointer_cast<JsonArrayCollection>(Parse("[1,null,2]"));
    ASSERT_TRUE(arr);
    EXPECT_EQ(arr->Count(), 3);
    EXPECT_EQ((*arr)[1], nullptr);
    EXPECT_EQ((*arr)[2]->GetValue().ToInt64(), 2);
    EXPECT_THROW((*arr)[3], JsonError);
    EXPECT_THROW((*arr)[-1], JsonError);
}

TEST(JsonModel, WalksMembersInDocumentOrder) {
    std::string text = "{";
    for (int i = 40; i > 0; --i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + (i > 1 ? "," : "}");
    auto obj = ParseObject(text);
    ASSERT_EQ(obj->Count(), 40);
    int expected = 40;
    for (const JsonNode& node : *obj) {
        EXPECT_EQ(node->GetName(), "k" + std::to_string(expected));
        EXPECT_EQ(node.get(), (*obj)[node->GetName()].get());  // the key index holds the same node
        EXPECT_EQ(node->GetValue().ToInt32(), expected);
        --expected;
    }
}

TEST(JsonModel, LargeObjectsKeepOneNodePerKey) {
    std::string text = "{";
    for (int i = 0; i < 100; ++i) text += "\"key number " + std::to_string(i) + "\":" + std::to_string(i) + ",";
    text += "\"key number 7\":{\"again\":true}}";
    auto obj = ParseObject(text);
    ASSERT_EQ(obj->Count(), 100);
    for (int i = 0; i < 100; ++i) {
        const JsonNode node = (*obj)["key number " + std::to_string(i)];
        ASSERT_TRUE(node) << i;
        EXPECT_EQ(node, (*obj)[i]);
    }
    EXPECT_TRUE(std::dynamic_pointer_cast<JsonObjectCollection>((*obj)[7]));
    EXPECT_EQ((*obj)["key number 100"], nullptr);

    // bytes that are not UTF-8 read as U+FFFD, so these two keys are one
    auto replaced = ParseObject("{\"\xF2\":0,\"\xF0\":1}");
    EXPECT_EQ(replaced->Count(), 1);
    EXPECT_EQ((*replaced)["\xEF\xBF\xBD"]->GetValue().ToInt32(), 1);
    EXPECT_EQ(replaced->ToString(), R"({"\ufffd":1})");
}

TEST(JsonModel, PartsOutliveTheirDocument) {
    JsonNode plain, inner, element;
    platform::JsonValue raw;
    {
        auto obj = ParseObject(R"({"name":"a text longer than fifteen bytes","inner":{"list":[1,"two and more words"]},)"
                               R"("a key longer than fifteen bytes":[3.5,null,{"x":1}]})");
        plain = (*obj)["name"];
        inner = (*obj)["inner"];
        element = (*std::dynamic_pointer_cast<JsonArrayCollection>((*obj)["a key longer than fifteen bytes"]))[2];
        raw = obj->GetValue().AsMap().Find("inner")->AsMap().Find("list")->AsList()[1];
    }
    EXPECT_EQ(plain->GetValue().Text(), "a text longer than fifteen bytes");
    EXPECT_EQ(raw.AsText(), "two and more words");
    EXPECT_EQ(element->ToString(), R"({"x":1})");
    auto kept = std::dynamic_pointer_cast<JsonObjectCollection>(inner);
    ASSERT_TRUE(kept);
    kept->Add(std::make_shared<JsonStringValue>("added", "grown after its document went"));
    auto list = std::dynamic_pointer_cast<JsonArrayCollection>((*kept)["list"]);
    for (int i = 0; i < 20; ++i) list->Add(std::make_shared<JsonNumericValue>(i));
    EXPECT_EQ(list->Count(), 22);
    EXPECT_EQ(kept->ToString().substr(0, 40), R"({"list":[1,"two and more words",0,1,2,3,)");
}

TEST(JsonModel, ChildrenShareTheirParentsRawValues) {
    auto obj = ParseObject(R"({"list":[1],"inner":{"k":"v"}})");
    auto list = std::dynamic_pointer_cast<JsonArrayCollection>((*obj)["list"]);
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->GetValue().AsList().SameAs(obj->GetValue().AsMap().Find("list")->AsList()));
    list->Add(std::make_shared<JsonNumericValue>(2));
    list->Add(std::make_shared<JsonStringValue>("", "\xED\x95\x9C"));
    EXPECT_EQ(obj->ToString(), R"({"list":[1,2,"\ud55c"],"inner":{"k":"v"}})");
    list->RemoveAt(0);
    EXPECT_EQ(list->Count(), 2);
    EXPECT_EQ(obj->ToString(), R"({"list":[2,"\ud55c"],"inner":{"k":"v"}})");
    EXPECT_THROW(list->RemoveAt(2), JsonError);

    auto inner = std::dynamic_pointer_cast<JsonObjectCollection>((*obj)["inner"]);
    inner->Add(std::make_shared<JsonBooleanValue>("b", true));
    EXPECT_EQ(obj->ToString(), R"({"list":[2,"\ud55c"],"inner":{"k":"v","b":true}})");
    EXPECT_EQ((*inner)["b"]->GetValue().Text(), "True");
}

TEST(JsonModel, BaseListOperationsChangeTheChildListAlone) {
    auto obj = ParseObject(R"({"a":1,"b":2})");
    JsonCollection& base = *obj;
    const JsonNode extra = std::make_shared<JsonNumericValue>("c", 3);
    base.Add(extra);
    base.Insert(0, nullptr);
    EXPECT_EQ(base.Count(), 4);
    EXPECT_EQ(base.IndexOf(extra), 3);
    EXPECT_TRUE(base.Contains(extra));
    EXPECT_EQ((*obj)["c"], nullptr);
    EXPECT_EQ(obj->ToString(), R"({"a":1,"b":2})");
    std::vector<JsonNode> copy(5);
    base.CopyTo(copy, 1);
    EXPECT_EQ(copy[4], extra);
    EXPECT_THROW(base.CopyTo(copy, 2), JsonError);
    EXPECT_TRUE(base.Remove(extra));
    EXPECT_FALSE(base.Remove(extra));
    const JsonNode a = (*obj)["a"];
    base.SetItem(1, extra);
    EXPECT_EQ(base[1], extra);
    EXPECT_EQ((*obj)["a"], a);
    base.Clear();
    EXPECT_EQ(base.Count(), 0);
    EXPECT_EQ((*obj)["a"], a);  // key index untouched
    EXPECT_FALSE(base.IsReadOnly());

    JsonArrayCollection arr;
    static_cast<JsonCollection&>(arr).Add(std::make_shared<JsonNumericValue>(1));
    EXPECT_EQ(arr.Count(), 1);
    EXPECT_EQ(arr.ToString(), "[]");
}

TEST(JsonModel, BuildsObjectsOfItsOwn) {
    JsonObjectCollection obj;
    obj.Add(std::make_shared<JsonStringValue>("api", "shelterFloor/upgrade"));
    obj.Add(std::make_shared<JsonNumericValue>("id", std::int64_t{123456789012}));
    obj.Add(std::make_shared<JsonBooleanValue>("ok", false));
    auto list = std::make_shared<JsonArrayCollection>();
    list->Name("serials");
    list->Add(std::make_shared<JsonNumericValue>(5));
    obj.Add(list);
    obj.Add(JsonTextParser().Parse(R"({"x":[1,2]})"));  // unnamed root: key ""
    EXPECT_EQ(obj.ToString(), R"({"api":"shelterFloor/upgrade","id":123456789012,"ok":false,"serials":[5],"":{"x":[1,2]}})");
    EXPECT_EQ(obj["api"]->ToString(), "\"shelterFloor/upgrade\"");
    EXPECT_EQ(obj["api"]->GetValue().Text(), "shelterFloor/upgrade");

    EXPECT_THROW(obj.Add(std::make_shared<JsonNumericValue>("id", 1)), JsonError);
    EXPECT_THROW(obj.Add(nullptr), JsonError);
    EXPECT_EQ(obj.Count(), 5);
    EXPECT_EQ(obj["id"]->GetValue().ToInt64(), 123456789012);
}

TEST(JsonModel, NodesForRawValues) {
    EXPECT_EQ(JsonUtility::GetTypeValue(JsonValue()), nullptr);
    const JsonNode named = JsonUtility::GetTypeValue("k", JsonValue());
    ASSERT_TRUE(named);
    EXPECT_EQ(named->GetName(), "k");
    EXPECT_EQ(named->ToString(), "null");
    platform::JsonMap map;
    map.Set("v", 1);
    auto node = std::dynamic_pointer_cast<JsonObjectCollection>(JsonUtility::GetTypeValue("m", map));
    ASSERT_TRUE(node);
    EXPECT_TRUE(node->GetValue().AsMap().SameAs(map));
    EXPECT_EQ((*node)["v"]->GetValue().ToInt32(), 1);

    // two nodes over one raw map: each keeps its own key index
    JsonObjectCollection other("m", map);
    other.Add(std::make_shared<JsonNumericValue>("w", 2));
    EXPECT_EQ((*node)["w"], nullptr);
    EXPECT_EQ(node->ToString(), R"({"v":1,"w":2})");
    EXPECT_THROW(node->Add(std::make_shared<JsonNumericValue>("w", 3)), JsonError);
    node->Add(std::make_shared<JsonNumericValue>("x", 3));
    EXPECT_EQ((*node)["x"]->GetValue().ToInt32(), 3);
    EXPECT_EQ((*node)["v"]->GetValue().ToInt32(), 1);
    EXPECT_EQ(other["x"], nullptr);
    EXPECT_EQ(node->Count(), 2);

    const JsonCollection fromList("l", platform::JsonList());
    EXPECT_EQ(fromList.Count(), 0);
    EXPECT_EQ(fromList.ToString(), "[]");

    // a map that holds itself cannot become nodes
    platform::JsonMap loop;
    loop.Set("self", loop);
    EXPECT_THROW(JsonUtility::GetTypeValue(loop), JsonError);
    EXPECT_THROW(platform::JsonWriter::Write(loop), JsonError);
    loop.Set("self", nullptr);  // break the cycle
}

TEST(JsonModel, DeepDocumentsUpToTheLimit) {
    std::string text(platform::kJsonMaxDepth, '[');
    text += std::string(platform::kJsonMaxDepth, ']');
    JsonNode node = Parse(text);
    ASSERT_TRUE(node);
    EXPECT_EQ(node->ToString(), text);
    EXPECT_EQ(Parse("[" + text + "]"), nullptr);
}

// A parsed tree makes its nodes as they are first used; raw values changed before that still
// give the nodes of the values as they were read, at every depth.
TEST(JsonModel, NodesMadeAfterTheRawValuesChangeHoldTheValuesAsRead) {
    auto obj = ParseObject(R"({"a":{"x":1},"l":[1,2],"d":{"e":{"f":1}}})");
    platform::JsonMap raw = obj->GetValue().AsMap();
    raw.Find("d")->AsMap().Find("e")->AsMap().Set("g", 2);  // deep, before any node under it
    raw.Set("a", 5);
    raw.Set("b", 2);
    raw.Find("l")->AsList().Add(3);
    EXPECT_EQ(obj->Count(), 3);
    EXPECT_EQ((*obj)["b"], nullptr);
    auto a = std::dynamic_pointer_cast<JsonObjectCollection>((*obj)["a"]);
    ASSERT_TRUE(a);
    EXPECT_EQ((*a)["x"]->GetValue().ToInt32(), 1);
    auto l = std::dynamic_pointer_cast<JsonArrayCollection>((*obj)["l"]);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->Count(), 2);
    auto d = std::dynamic_pointer_cast<JsonObjectCollection>((*obj)["d"]);
    ASSERT_TRUE(d);
    auto e = std::dynamic_pointer_cast<JsonObjectCollection>((*d)["e"]);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Count(), 1);
    EXPECT_EQ((*e)["g"], nullptr);
    EXPECT_EQ(obj->ToString(), R"({"a":5,"l":[1,2,3],"d":{"e":{"f":1,"g":2}},"b":2})") << "the raw values are written";

    // a part kept without its root: made on first use too, and the same node each time
    JsonNode kept;
    {
        auto root = ParseObject(R"({"k":{"m":[{"n":1}]}})");
        kept = (*root)["k"];
    }
    auto k = std::dynamic_pointer_cast<JsonObjectCollection>(kept);
    ASSERT_TRUE(k);
    EXPECT_EQ((*k)["m"], (*k)["m"]);
    auto m = std::dynamic_pointer_cast<JsonArrayCollection>((*k)["m"]);
    ASSERT_TRUE(m);
    EXPECT_EQ((*m)[0]->ToString(), R"({"n":1})");
}
