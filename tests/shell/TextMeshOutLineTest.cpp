// The outlined text: colours from its layout, Init copying the text into the outline copies, and
// the two colours going to the label, its outline and the copies.
#include <gtest/gtest.h>

#include "engine/UiFixture.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiTemplates.h"
#include "shell/TextMeshOutLine.h"

namespace {

// Takes the UI root from UiFixture and adds nothing of its own.
class TextMeshOutLineTest : public enginetest::UiFixture {};

// Null for an object without a label, so callers pass only objects that have one; "Marker" is
// never passed.
engine::UiLabel* LabelOf(const engine::GameObject* object) { return object->GetComponent<engine::UiLabel>(); }

}  // namespace

TEST_F(TextMeshOutLineTest, InitCopiesTheTextAndTheColoursReachTheLabelItsOutlineAndTheCopies) {
    // Has to come before Parse, which meets the type "TextMeshOutLine" in the layout.
    TextMeshOutLine::RegisterTemplateType();
    // "Marker" has a widget but no label, so Init and the colour setters must pass over such a
    // child.
    const auto layout = engine::UiTemplates::Parse(R"({"name": "LevelUp",
        "components": [{"type": "Label", "text": "", "outline": 2},
                       {"type": "TextMeshOutLine", "textColor": "FFD060", "outTextColor": "102030"}],
        "children": [{"name": "Left", "position": [-2, 0], "components": [{"type": "Label", "text": "old"}]},
                     {"name": "Right", "position": [2, 0], "components": [{"type": "Label", "text": "old"}]},
                     {"name": "Marker", "components": [{"type": "Widget"}]}]})",
                                                   "test", nullptr);
    ASSERT_NE(layout, nullptr);
    engine::GameObject* text = engine::GameObject::Instantiate(layout->Root(), root);
    auto* outline = text->GetComponent<TextMeshOutLine>();
    ASSERT_NE(outline, nullptr);
    // Six hex digits are red, green and blue, with full alpha added: "FFD060" becomes FF, D0, 60,
    // FF.
    EXPECT_EQ(outline->GetTextColor(), engine::ColorF::From({0xFF, 0xD0, 0x60, 0xFF}));
    EXPECT_EQ(outline->GetOutTextColor(), engine::ColorF::From({0x10, 0x20, 0x30, 0xFF}));

    // The text is set first because Init copies what the label holds at that moment; both copies
    // said "old" until then.
    LabelOf(text)->SetText("Lv. 12");
    outline->Init();
    for (const char* copy : {"Left", "Right"}) EXPECT_EQ(LabelOf(text->FindChild(copy))->Text(), "Lv. 12") << copy;

    // White for the text and black for the edge show which colour went where, and the alpha of
    // 0.25 shows that transparency is carried along too.
    const engine::ColorF faded{1, 1, 1, 0.25f};
    const engine::ColorF edge{0, 0, 0, 0.25f};
    outline->SetTextColor(faded);
    outline->SetOutLineColor(edge);
    EXPECT_EQ(outline->GetTextColor(), faded);
    EXPECT_EQ(outline->GetOutTextColor(), edge);
    EXPECT_EQ(LabelOf(text)->GetColor(), faded);
    EXPECT_EQ(LabelOf(text)->OutlineColor(), edge);
    EXPECT_EQ(LabelOf(text)->Outline(), 2) << "the width stays the layout's";
    for (const char* copy : {"Left", "Right"}) EXPECT_EQ(LabelOf(text->FindChild(copy))->GetColor(), edge) << copy;
}
