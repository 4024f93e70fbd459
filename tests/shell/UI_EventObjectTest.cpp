// The bonus-event badges: from a layout, each shows while one of its kinds runs and writes the
// deciding value once; the second's check shows and hides them (none during the tutorial or in a
// tower run); a destroyed badge leaves the manager; and the "#.##" form of the values.
#include <gtest/gtest.h>

#include <limits>

#include "engine/ui/UiTemplates.h"
#include "model/BonusEventManager.h"
#include "model/MapManager.h"
#include "model/TutorialManager.h"
#include "shell/DialogFixture.h"
#include "shell/UI_EventObject.h"
#include "support/DecimalCommaLocale.h"

namespace {

using Type = BonusEventType;
// An end time that is never reached; a test ends an event by setting its endTime to 0.
constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

// Tests fill the manager's event list, build badges from a layout and read back their label texts
// and active flags.
class UI_EventObjectTest : public dialogtest::DialogFixture {
protected:
    // The texts are stored for every language, so the expected strings hold whichever one is
    // chosen. "#1" is where the formatted value goes: 2.25 gives "Production x2.25".
    void SetUp() override {
        DialogFixture::SetUp();
        LanguageManager& store = LanguageManager::GetInst();
        for (const auto& [key, text] : {std::pair{"BONUS_EVENT_PRODUCTION", "Production x#1"},
                                        std::pair{"BONUS_EVENT_EXPLORE_EXP", "Exp x#1"}, std::pair{"BONUS_EVENT_EXPLORE_GOLD", "Gold x#1"}})
            for (const auto& language : LanguageManager::kLanguages) store.SetLanguageText(language.name, key, text);
        events = BonusEventManager::Instance();
    }
    // The layout's badges under the UI root.
    engine::GameObject* Badges(std::string_view children) {
        // The children are spliced into a parent object. A failed parse is reported with EXPECT
        // and a null return, as gtest's ASSERT macros work only in functions returning void;
        // callers check the pointer.
        const auto layout = engine::UiTemplates::Parse(R"({"name": "Badges", "children": [)" + std::string(children) + "]}", "test", nullptr);
        EXPECT_NE(layout, nullptr);
        return layout ? engine::GameObject::Instantiate(layout->Root(), root) : nullptr;
    }
    static std::string Text(const engine::GameObject* panel, std::string_view path) {
        const engine::GameObject* object = panel->FindChild(path);
        return object ? object->GetComponent<engine::UiLabel>()->Text() : "<none>";
    }
    // Reads the object's own flag, not whether its parents are active. The path must exist.
    static bool Shown(const engine::GameObject* panel, std::string_view path) { return panel->FindChild(path)->ActiveSelf(); }

    BonusEventManager* events = nullptr;
};

}  // namespace

TEST_F(UI_EventObjectTest, EachBadgeShowsTheFirstRunningKindOnceAndTheCheckShowsAndHidesIt) {
    // Experience stands before gold here, while the "Gold" badge names gold first. Its "x 3"
    // therefore shows that the badge's order decides, not the order of the events.
    events->list_EventItem = {{1, Type::EXPLORE_EXP, 1.5f, 0, kNever}, {2, Type::EXPLORE_GOLD, 3, 0, kNever},
                              {3, Type::PRODUCTION_COIN, 2.25f, 0, kNever}};
    engine::GameObject* panel = Badges(R"(
        {"name": "Gold", "components": [{"type": "UI_EventObject", "eventTypes": ["EXPLORE_GOLD", "EXPLORE_EXP"], "lbText": "Value"}],
         "children": [{"name": "Value", "components": [{"type": "Label", "text": "layout"}]}]},
        {"name": "Production", "components": [{"type": "Label", "text": "layout"},
                                              {"type": "UI_EventObject", "eventTypes": ["PRODUCTION_COIN"], "meshText": ""}]},
        {"name": "Fuel", "components": [{"type": "UI_EventObject", "eventTypes": ["FUEL_RARE"], "lbText": "Value"}],
         "children": [{"name": "Value", "components": [{"type": "Label", "text": "layout"}]}]},
        {"name": "Select", "components": [{"type": "Label", "text": "layout"},
            {"type": "UI_EventObject_ExploreTypeSelect", "eventTypes": ["EXPLORE_EXP", "FUEL_RARE", "EXPLORE_GOLD"], "lbText": ""}]})");
    ASSERT_NE(panel, nullptr);
    // All four register, including "Fuel", which is hidden because its event is not running.
    // Otherwise no later check could bring it back.
    EXPECT_EQ(events->list_EventObject.size(), 4u);
    EXPECT_EQ(Text(panel, "Gold/Value"), "x 3") << "the gold event, listed first by the badge";
    EXPECT_EQ(Text(panel, "Production"), "Production x2.25");
    // This type writes a line for each running kind in its own order and skips the others: 1.5 and
    // 3 appear, the fuel kind between them does not.
    EXPECT_EQ(Text(panel, "Select"), "Exp x1.5\nGold x3");
    EXPECT_FALSE(Shown(panel, "Fuel"));
    EXPECT_EQ(Text(panel, "Fuel/Value"), "layout");

    // The gold event ends: the experience event keeps the badge up, with the text it was made with.
    events->list_EventItem[1].endTime = 0;
    // The badge's text was written when it was made, so the check changes only whether it shows.
    events->UpdateEventCheck();
    EXPECT_TRUE(Shown(panel, "Gold"));
    EXPECT_EQ(Text(panel, "Gold/Value"), "x 3");
    events->list_EventItem.push_back({4, Type::FUEL_RARE, 2, 0, kNever});
    events->UpdateEventCheck();
    EXPECT_TRUE(Shown(panel, "Fuel"));
    EXPECT_EQ(Text(panel, "Fuel/Value"), "layout") << "a fuel event writes no text";

    // Hides even badges whose events run. The flag is taken back before the tower part, so that
    // the tower alone accounts for the hiding there.
    TutorialManager::Instance()->SetEnable(true);
    events->UpdateEventCheck();
    for (const char* badge : {"Gold", "Production", "Fuel", "Select"}) EXPECT_FALSE(Shown(panel, badge)) << badge << " in the tutorial";
    TutorialManager::Instance()->SetEnable(false);

    // In a tower run every badge is hidden; in another run they show.
    MakeScene(dialogtest::Scene::Play);
    MapManager::GetInst().selectPlayType = MapManager::kPlayTower;
    events->UpdateEventCheck();
    for (const char* badge : {"Gold", "Production", "Fuel", "Select"}) EXPECT_FALSE(Shown(panel, badge)) << badge << " in the tower";
    MapManager::GetInst().selectPlayType = MapManager::kPlayNormal;
    events->UpdateEventCheck();
    for (const char* badge : {"Gold", "Production", "Fuel", "Select"}) EXPECT_TRUE(Shown(panel, badge)) << badge;

    // Destroying one badge leaves 3 of the 4, and destroying the panel removes the rest. The last
    // check then runs over an empty list and must not reach a destroyed badge.
    engine::GameObject::DestroyImmediate(panel->FindChild("Fuel"));
    EXPECT_EQ(events->list_EventObject.size(), 3u);
    engine::GameObject::DestroyImmediate(panel);
    EXPECT_TRUE(events->list_EventObject.empty());
    events->UpdateEventCheck();
}

TEST_F(UI_EventObjectTest, TheRunValueFollowsTheInGameUISettingAndAnUnknownKindFailsTheLayout) {
    const char* gold = R"({"name": "Gold", "components": [{"type": "Label", "text": "layout"},
                                                           {"type": "UI_EventObject", "eventTypes": ["EXPLORE_GOLD"], "lbText": ""}]})";
    events->list_EventItem = {{1, Type::EXPLORE_GOLD, 0, 0, kNever}};
    // A value of 0 formats to an empty text, so only the "x " in front of it remains.
    EXPECT_EQ(Text(Badges(gold), "Gold"), "x ") << "0 writes nothing";
    // With this setting at 0 the value comes before the x: "2 x" instead of "x 2". It is stored
    // before the second badge is made, since the text is written then.
    engine::Settings::SetInt("InGameUI", 0);
    events->list_EventItem = {{1, Type::EXPLORE_GOLD, 2, 0, kNever}};
    EXPECT_EQ(Text(Badges(gold), "Gold"), "2 x");

    std::string error;
    // The error has to name the unknown kind, so that a mistake in a layout can be found.
    EXPECT_EQ(engine::UiTemplates::Parse(R"({"name": "B", "components": [{"type": "UI_EventObject", "eventTypes": ["GOLD"]}]})", "test", &error),
              nullptr);
    EXPECT_NE(error.find("GOLD"), std::string::npos) << error;
}

TEST(UI_EventObjectFormat, AtMostTwoDecimalsWithoutTrailingOrLeadingZeros) {
    // 1.125 is exact in binary, so "1.13" shows a half rounded away from zero. 0.004 rounds to
    // nothing and gives an empty text, 9.999 rounds up to "10", and zeros before the decimal point
    // stay, as in "100".
    const struct {
        float value;
        const char* text;
    } cases[] = {{1.5f, "1.5"}, {2, "2"},       {0.25f, ".25"}, {0, ""},      {1.125f, "1.13"}, {1.15f, "1.15"},
                 {9.999f, "10"}, {0.004f, ""}, {1.10f, "1.1"}, {-0.5f, "-.5"}, {100, "100"},   {2.005f, "2.01"}};
    for (const auto& c : cases) EXPECT_EQ(UI_EventObject::FormatValue(c.value), c.text) << c.value;

    // Comes after the loop above, whose texts expect a point.
    const DecimalCommaLocale comma;
    if (!comma.Active()) GTEST_SKIP() << "no locale with a decimal comma";
    EXPECT_EQ(UI_EventObject::FormatValue(1.5f), "1,5") << "the device's decimal point";
}
