// The tutorial's page panels ("UI/TutorialBack_" + id): leafing forward and back, the counter and
// the back button, the step that ends with the last page, and the templates the script opens with
// their texts in the sample bundle.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/LanguageManager.h"
#include "data/SampleBundleFixture.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRoot.h"
#include "model/TutorialManager.h"
#include "services/Tutorial_PagePanel.h"
#include "shell/UI_Langauge.h"

namespace {

class TutorialPagePanelTest : public SampleBundleFixture {
protected:
    void SetUp() override {
        SampleBundleFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadAll());
        engine::Resources::SetRoot(std::string(DH_FIXTURES_DIR) + "/../../assets");
        engine::GameObject* root = engine::GameObject::Create("UI Root");
        root->AddComponent<engine::UiRoot>();
        holder = engine::GameObject::Create(TutorialManager::kPanelName, root);
        TutorialManager::SetScript([this](TutorialManager&, int step) { steps.push_back(step); });
        TutorialManager::Instance()->SetNextStep(150);
    }

    Tutorial_PagePanel* Panel() const {
        for (engine::GameObject* child : holder->Children())
            if (child->ActiveSelf()) return child->GetComponent<Tutorial_PagePanel>();
        return nullptr;
    }
    static void Press(Tutorial_PagePanel* panel, std::string_view button) {
        panel->Owner()->FindChild(button)->GetComponent<engine::UiButton>()->Click();
    }
    // What the panel shows: "counter, shown page, back button".
    static std::string Shown(const Tutorial_PagePanel* panel) {
        std::string shown = panel->m_pContentNum->Text() + ",";
        for (int i = 0; i < panel->PageCount(); ++i)
            if (panel->m_lTutorialPageList[static_cast<std::size_t>(i)]->ActiveSelf()) shown += " page " + std::to_string(i + 1);
        return shown + (panel->Owner()->FindChild("PrevStepBtn")->ActiveSelf() ? ", back" : "");
    }

    engine::GameObject* holder = nullptr;
    std::vector<int> steps;
};

}  // namespace

// A three-page panel reads 1 / 3 without the back button, then 2 / 3 and 3 / 3 with it; back from
// the first page changes nothing; passing the last page ends the step once and the panel goes.
TEST_F(TutorialPagePanelTest, LeafingThroughThePagesEndsTheStepOnce) {
    TutorialManager::Instance()->OpenTutorialPagePanel("1");
    Tutorial_PagePanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->PageCount(), 3);
    EXPECT_EQ(Shown(panel), "1 / 3, page 1");
    Press(panel, "PrevStepBtn");  // hidden, but pressed anyway: nothing moves
    EXPECT_EQ(panel->NowContent(), 0);
    EXPECT_EQ(Shown(panel), "1 / 3, page 1");

    struct Move {
        const char* button;
        const char* shown;
    };
    for (const Move m : {Move{"NextStepBtn", "2 / 3, page 2, back"}, Move{"NextStepBtn", "3 / 3, page 3, back"},
                         Move{"PrevStepBtn", "2 / 3, page 2, back"}, Move{"PrevStepBtn", "1 / 3, page 1"},
                         Move{"NextStepBtn", "2 / 3, page 2, back"}, Move{"NextStepBtn", "3 / 3, page 3, back"}}) {
        Press(panel, m.button);
        EXPECT_EQ(Shown(panel), m.shown) << m.button;
    }
    EXPECT_TRUE(steps.empty());
    const engine::WeakRef<engine::GameObject> copy(panel->Owner());
    Press(panel, "NextStepBtn");
    EXPECT_EQ(steps, (std::vector<int>{150}));
    EXPECT_FALSE(copy->ActiveSelf());
    engine::FrameLoop::Tick(0.02f);
    EXPECT_FALSE(copy.Get()) << "destroyed at the frame's end";
}

// A template that is missing ends its step at once, so that the script is not left waiting.
TEST_F(TutorialPagePanelTest, AMissingPanelEndsItsStepAtOnce) {
    TutorialManager::Instance()->OpenTutorialPagePanel("404");
    TutorialManager::Instance()->SetNextStep(200);
    TutorialManager::Instance()->OpenTutorialPagePanel("../LobbyScene");
    EXPECT_EQ(steps, (std::vector<int>{150, 200}));
    EXPECT_TRUE(holder->Children().empty());
}

// Every panel the script opens loads with its page component and at least one page, and each of
// its texts is a key of the sample bundle.
TEST_F(TutorialPagePanelTest, EveryPanelOfTheScriptHasPagesAndTextsInTheBundle) {
    std::vector<std::string> ids{"dead"};
    for (int i = 1; i <= 19; ++i) ids.push_back(std::to_string(i));
    for (const std::string& id : ids) {
        TutorialManager::Instance()->OpenTutorialPagePanel(id);
        Tutorial_PagePanel* panel = Panel();
        ASSERT_NE(panel, nullptr) << id;
        EXPECT_GE(panel->PageCount(), 1) << id;
        std::vector<std::string> keys;
        const std::function<void(const engine::GameObject&)> walk = [&](const engine::GameObject& node) {
            if (const auto* text = node.GetComponent<UI_Langauge>()) keys.push_back(text->m_strLanguageKey);
            for (const engine::GameObject* child : node.Children()) walk(*child);
        };
        walk(*panel->Owner());
        EXPECT_GE(keys.size(), static_cast<std::size_t>(panel->PageCount()) + 2) << id << ": a text per page and button";
        for (const std::string& key : keys) EXPECT_NE(LanguageManager::GetInst().GetText(key), key) << id << ": " << key;
        engine::GameObject::DestroyImmediate(panel->Owner());
    }
}
