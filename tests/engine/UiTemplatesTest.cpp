/*
 * Checks how JSON layouts become trees of game objects. Text is parsed into a template, whose root
 * is then cloned under a parent; Instantiate does both for a path below the resource root, while
 * the tests with inline text call Parse and clone the root themselves. A component's "type" picks
 * the code that builds it, and a game can register its own types before parsing. Faulty input
 * gives no template and a message, which reaches the log as a warning when the layout was asked
 * for by path.
 */
#include "engine/ui/UiTemplates.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "UiFixture.h"
#include "engine/core/Resources.h"
#include "engine/core/Tweens.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiGrid.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/UiProgressBar.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/UiToggle.h"
#include "support/TempFolder.h"

using engine::GameObject;
using engine::Transform;
using engine::UiTemplates;

namespace {

// A game component that takes its key from the layout.
class KeyedLabel : public engine::Cloneable<KeyedLabel> {
public:
    // Filled by the function registered for this type when the template is built; clones of the
    // template then have to carry it along.
    std::string m_strLanguageKey;
};

// The resource root is set again before each test, so a test may point it elsewhere, as the one
// for bad files does.
class UiTemplatesTest : public enginetest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Resources::SetRoot(DH_FIXTURES_DIR);
    }
};

// The expected values mirror the sample layout in the fixtures folder, so a change to that file
// has to be matched here. A name such as "OkBtn/Label" is a path through the children, which keeps
// it apart from the panel's own "Label".
TEST_F(UiTemplatesTest, InstantiatesACloneWhosePartsAreFoundByName) {
    GameObject* panel = UiTemplates::Instantiate("ui/SamplePanel", root);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Name(), "SamplePanel(Clone)");
    EXPECT_EQ(panel->Parent(), root);
    EXPECT_EQ(panel->GetComponent<engine::UiPanel>()->Depth(), 5);

    auto* title = panel->FindChild("Title")->GetComponent<engine::UiLabel>();
    EXPECT_EQ(title->Text(), "Duskhollow");
    EXPECT_FLOAT_EQ(title->FontSize(), 60);
    EXPECT_FLOAT_EQ(title->Outline(), 2);
    EXPECT_EQ(Transform::Of(panel->FindChild("Title"))->LocalPosition(), (engine::Vector3{0, 230, 0}));
    auto* gold = panel->FindChild("Label")->GetComponent<engine::UiLabel>();
    EXPECT_EQ(gold->Pivot(), engine::UiPivot::Left);
    EXPECT_EQ(gold->GetColor(), (engine::ColorF{1, 1, 0.5f, 1}));

    auto* back = panel->GetComponent<engine::UiSprite>();
    EXPECT_EQ(back->SpriteName(), "popup_back");
    EXPECT_EQ(back->GetSize(), (engine::Vector2{800, 600}));
    EXPECT_TRUE(back->Touchable());

    EXPECT_EQ(panel->FindChild("OkBtn/Label")->GetComponent<engine::UiLabel>()->Text(), "OK");
    EXPECT_FLOAT_EQ(panel->FindChild("OkBtn")->GetComponent<engine::UiButton>()->PressScale(), 1.1f);
    EXPECT_TRUE(panel->FindChild("Sound")->GetComponent<engine::UiToggle>()->Value());
    EXPECT_TRUE(panel->FindChild("Sound/Checkmark")->ActiveSelf());
    EXPECT_FLOAT_EQ(panel->FindChild("HPBar/Foreground")->GetComponent<engine::UiSprite>()->FillAmount(), 0.5f);
    EXPECT_FALSE(panel->FindChild("Hidden")->ActiveSelf());

    auto* grid = panel->FindChild("Grid")->GetComponent<engine::UiGrid>();
    // Called directly so that the cells have their places without a frame having to pass.
    grid->Reposition();
    EXPECT_EQ(Transform::Of(panel->FindChild("Grid/Star3"))->LocalPosition(), (engine::Vector3{300, 0, 0}));

    GameObject* second = UiTemplates::Instantiate("ui/SamplePanel", root);
    EXPECT_NE(second, panel);
    // Both loads must give the same template, while the two Instantiate calls above gave separate
    // objects.
    EXPECT_EQ(UiTemplates::Load("ui/SamplePanel"), UiTemplates::Load("ui/SamplePanel")) << "cached by path";
}

TEST_F(UiTemplatesTest, GameComponentsTakeTheirFieldsFromTheFile) {
    // This has to come before Parse, which refuses a component type it does not know.
    UiTemplates::Register("KeyedLabel", [](GameObject& o, const engine::UiTemplateFields& f) {
        o.AddComponent<KeyedLabel>()->m_strLanguageKey = f.String("key");
    });
    std::string error;
    const auto t = UiTemplates::Parse(
        R"({"name": "Tab", "children": [{"name": "Name", "components": [{"type": "Label"}, {"type": "KeyedLabel", "key": "INVENTORY"}]}]})",
        "inline", &error);
    // A fatal check, since the next line goes through t and would dereference null after a failed
    // parse.
    ASSERT_TRUE(t) << error;
    GameObject* copy = GameObject::Instantiate(t->Root(), root);
    EXPECT_EQ(copy->FindChild("Name")->GetComponent<KeyedLabel>()->m_strLanguageKey, "INVENTORY");
}

// The layout's scale of 2 times the factor 1.5 gives a peak of 3. One way takes 0.5 seconds, which
// is 30 frames, so frame 30 is at the peak and frame 60 is back at 2.
TEST_F(UiTemplatesTest, AScaleTweenFromTheLayoutPulsesWhileShown) {
    std::string error;
    const auto t = UiTemplates::Parse(
        R"({"name": "Cursor", "scale": 2, "components": [{"type": "ScaleTween", "factor": 1.5, "duration": 0.5}]})", "inline",
        &error);
    ASSERT_TRUE(t) << error;
    GameObject* cursor = GameObject::Instantiate(t->Root(), root);
    Transform* tr = Transform::Of(cursor);
    Frames(30);
    EXPECT_NEAR(tr->LocalScale().x, 3, 1e-3);
    Frames(30);
    EXPECT_NEAR(tr->LocalScale().x, 2, 1e-3) << "back again: an endless yoyo";
    // Stops a quarter of the way through the cycle, with the scale still off its start. Without
    // this the check for 2 after switching on again could pass even if the scale were never put
    // back.
    Frames(15);
    cursor->SetActive(false);
    EXPECT_FALSE(engine::Tweens::IsTweening(tr));
    cursor->SetActive(true);
    EXPECT_NEAR(tr->LocalScale().x, 2, 1e-3) << "starts again from its own scale";

    // A wrong ease name is caught while parsing, before any object is cloned, and the message
    // names the field.
    EXPECT_FALSE(UiTemplates::Parse(R"({"name": "C", "components": [{"type": "ScaleTween", "ease": "Wobbly"}]})", "inline", &error));
    EXPECT_NE(error.find("ease"), std::string::npos);
}

// Each text has one fault, and its message must contain the given part, so rewording a message in
// the parser can fail this test. The second half sends broken and missing files through
// Instantiate.
TEST_F(UiTemplatesTest, BadFilesGiveAWarningAndNothing) {
    struct Case {
        const char* text;
        const char* fault;  // a part of the message
    };
    // Well-formed JSON with a hundred objects around a leaf, so what refuses it is the limit on
    // nesting and not the syntax.
    std::string deep;
    for (int i = 0; i < 100; ++i) deep += R"({"name": "n", "children": [)";
    deep += R"({"name": "leaf"})";
    for (int i = 0; i < 100; ++i) deep += "]}";
    // Brackets that are never closed, in a number that would exhaust the stack of a parser
    // recursing without a limit.
    const std::string tooDeepJson(200000, '[');
    // The last two cases hold pointers into deep and tooDeepJson, so those strings must stay alive
    // and unchanged until the loop is done.
    const Case cases[] = {
        {"", "not valid JSON"},
        {"{\"name\": \"A\",", "not valid JSON"},
        {"[1, 2]", "not an object"},
        {"{\"name\": 5}", "no \"name\""},
        {"{\"name\": \"A\", \"children\": {}}", "\"children\" is not a list"},
        {"{\"name\": \"A\", \"children\": [{\"position\": [0, 0]}]}", "no \"name\""},
        {"{\"name\": \"A\", \"components\": [{\"type\": \"Sprit\"}]}", "unknown component type \"Sprit\""},
        {"{\"name\": \"A\", \"components\": [{\"sprite\": \"x\"}]}", "no \"type\""},
        {"{\"name\": \"A\", \"components\": [{\"type\": \"Label\", \"fontSize\": \"big\"}]}", "\"fontSize\" is not a number"},
        {"{\"name\": \"A\", \"components\": [{\"type\": \"Sprite\", \"color\": \"red\"}]}", "\"color\" is not a colour"},
        {"{\"name\": \"A\", \"components\": [{\"type\": \"Sprite\", \"pivot\": \"Middle\"}]}", "not one of"},
        {"{\"name\": \"A\", \"components\": [{\"type\": \"Grid\", \"maxPerLine\": 1.5}]}", "not a whole number"},
        {"{\"name\": \"A\", \"position\": [0, \"1\"]}", "\"position\" is not a list"},
        {"{\"name\": \"A\", \"active\": 1}", "\"active\" is not true or false"},
        {deep.c_str(), "nest deeper"},
        {tooDeepJson.c_str(), "not valid JSON"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so a message left by an earlier one cannot satisfy the search.
        std::string error;
        EXPECT_FALSE(UiTemplates::Parse(c.text, "bad", &error)) << c.fault;
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    }

    TempFolder assets;
    std::filesystem::create_directories(assets / "ui");
    // The temporary stream is closed at the end of this statement, so the whole file is on disk
    // before it is loaded.
    std::ofstream(assets / "ui/Broken.json") << "{\"name\": \"Broken\", \"components\": [{\"type\": \"Nope\"}]}";
    engine::Resources::SetRoot(assets.Path());
    EXPECT_EQ(UiTemplates::Instantiate("ui/Broken", root), nullptr);
    EXPECT_EQ(UiTemplates::Instantiate("ui/Missing", root), nullptr);
    EXPECT_EQ(UiTemplates::Instantiate("../ui/Broken", root), nullptr);
    EXPECT_GE(Count(engine::LogType::Warning), 3);
    bool named = false;
    for (const auto& l : logged) named = named || l.message.find("Nope") != std::string::npos;
    EXPECT_TRUE(named) << "the warning names the fault";
    // A failed Instantiate must not leave a half-built object under the parent.
    EXPECT_EQ(root->ChildCount(), 0u);
}

}  // namespace
