// Self-localising labels: the dialog host's fixed button texts in the language chosen when each
// label starts, the texts that follow a dialog's state left alone, and the layout's text kept
// for an empty or unknown key.
#include <gtest/gtest.h>

#include "engine/ui/UiTemplates.h"
#include "shell/DialogFixture.h"

namespace {

using dialogtest::Scene;
using dialogtest::TestDriver;

// Builds on the dialog fixture; each test fills the language store itself through Text, so it
// knows which string a key gives in each language.
class UI_LangaugeTest : public dialogtest::DialogFixture {
protected:
    // Adds key to the store: korean in Korean, other in every other language.
    static void Text(std::string_view key, std::string_view korean, std::string_view other) {
        // The Korean text differs from all the others, so a label's text tells whether Korean was
        // the language when it started.
        LanguageManager& store = LanguageManager::GetInst();
        for (const auto& language : LanguageManager::kLanguages)
            store.SetLanguageText(language.name, key, language.name == "Korean" ? korean : other);
    }
};

}  // namespace

TEST_F(UI_LangaugeTest, TheDialogButtonsShowTheLanguageChosenWhenTheyFirstShow) {
    // Destroy comes first, since it would take the texts added below with it. Keys that get no
    // text here, such as "GOBACK", appear as they are.
    LanguageManager::Destroy();
    Text("OK", "확인", "Okay");
    Text("CANCEL", "취소", "Cancel it");
    Text("BUY", "구매", "Buy now");
    LanguageManager::GetInst().SetBaseLanguage("English");

    // The panels are opened before any frame runs. Labels localise when they start, so the
    // layout's "OK" still stands until Frames(1).
    TestDriver* lobby = MakeScene(Scene::Lobby);
    lobby->OpenOkPanel("NOTICE", UI_Ok::State::Normal);
    EXPECT_EQ(LabelText(lobby, "OkBack/OkBtn/Label"), "OK") << "the layout's text until the label starts";
    Host(lobby).OpenBanishOkCancelPanel("A", "B", UI_BanishOkCancel::State::CitizenKick, nullptr);
    Host(lobby).OpenStarterPackage();
    Host(lobby).OpenImgOkCancelPanel("MAIN", "WARN", "caution_2", UI_ImgOkCanel::State::LackPopulation);
    Frames(1);
    EXPECT_EQ(LabelText(lobby, "OkBack/OkBtn/Label"), "Okay");
    EXPECT_EQ(LabelText(lobby, "BanishOkCancelBack/OkBtn/Label"), "Okay");
    EXPECT_EQ(LabelText(lobby, "BanishOkCancelBack/CancelBtn/Label"), "Cancel it");
    EXPECT_EQ(LabelText(lobby, "StarterPackagePopupBack/OkBtn/Label"), "Buy now");
    // The picture confirmation labels its buttons by its state.
    EXPECT_EQ(LabelText(lobby, "ImgOkCancelBack/OkBtn/Label"), "SHELTER_ROOM_NAME_1");
    EXPECT_EQ(LabelText(lobby, "ImgOkCancelBack/CancelBtn/Label"), "GOBACK");

    // The language changes after the lobby's labels have started and before the run's exist. The
    // run shows Korean, while the lobby keeps "Okay".
    LanguageManager::GetInst().SetBaseLanguage("Korean");
    TestDriver* run = MakeScene(Scene::Play);
    run->OpenOkPanel("NOTICE", UI_Ok::State::Normal);
    // Opened for its Cancel button, which the ordinary notice panel is not asked for here.
    run->OpenOkCancelPanel("ASK", UI_OkCancel::State::Exit, false, nullptr);
    Frames(1);
    EXPECT_EQ(LabelText(run, "OkBack/OkBtn/Label"), "확인");
    EXPECT_EQ(LabelText(run, "OkCancelBack/CancelBtn/Label"), "취소");
    EXPECT_EQ(LabelText(lobby, "OkBack/OkBtn/Label"), "Okay") << "a label localises once";
    // Every key used by a self-localising label above has a text, so none may warn.
    EXPECT_EQ(Count(engine::LogType::Warning), 0);
}

TEST_F(UI_LangaugeTest, AnEmptyOrUnknownKeyKeepsTheLayoutsTextAndOnlyTheUnknownOneWarnsOnce) {
    Text("GOBACK", "돌아가기", "Go back");
    // With English chosen, "GOBACK" gives "Go back", which differs from both the key and the
    // layout's text.
    LanguageManager::GetInst().SetBaseLanguage("English");
    const auto layout = engine::UiTemplates::Parse(R"({"name": "Panel", "children": [
        {"name": "Empty", "components": [{"type": "Label", "text": "layout"}, {"type": "UI_Langauge", "key": ""}]},
        {"name": "Unknown", "components": [{"type": "Label", "text": "layout"}, {"type": "UI_Langauge", "key": "NOPE"}]},
        {"name": "Known", "components": [{"type": "Label", "text": "layout"}, {"type": "UI_Langauge", "key": "GOBACK"}]},
        {"name": "Mesh", "components": [{"type": "Label", "text": "layout"},
                                        {"type": "UI_Langauge_TextMesh", "key": "GOBACK"}]}]})",
                                                   "test", nullptr);
    ASSERT_NE(layout, nullptr);
    const engine::GameObject* panel = engine::GameObject::Instantiate(layout->Root(), root);
    // The labels start in the first frame. The two further frames would multiply the warning if a
    // label looked its key up again, and exactly one is expected below.
    Frames(3);
    const struct {
        const char* child;
        // The empty key leaves "layout" without a warning, the unknown one leaves it with one. The
        // TextMesh type finds its text just as the plain one does.
        const char* text;
    } cases[] = {{"Empty", "layout"}, {"Unknown", "layout"}, {"Known", "Go back"}, {"Mesh", "Go back"}};
    for (const auto& c : cases) {
        EXPECT_EQ(panel->FindChild(c.child)->GetComponent<engine::UiLabel>()->Text(), c.text) << c.child;
    }
    ASSERT_EQ(Count(engine::LogType::Warning), 1);
    // The warning names both the key and the object that carries it, so the label can be found in
    // its layout.
    EXPECT_EQ(logged.back().message, "없는 언어 파일 : NOPE  오브젝트 : Unknown ");
}
