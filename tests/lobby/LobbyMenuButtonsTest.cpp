// The lobby's menus as a new player sees them: every shown button says what it does (a label, or
// the caption on its picture's stand-in, in the player's language), a button whose panel no part
// owns is not shown, and the menus' texts stay in their boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "data/SceneParts.h"
#include "engine/core/FrameLoop.h"
#include "engine/render/StandInCaption.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "lobby/LobbyHubPanel.h"
#include "lobby/LobbySceneFixture.h"
#include "shell/UI_Langauge.h"
#include "support/LabelsInBoxes.h"

namespace {

using Id = LobbyHubPanel::Id;

// While set, the lobby is built without the part that owns the ranking view, as a build without
// that panel would be.
bool g_withoutRanking = false;

void TakeAwayTheRankingsOwner() {
    engine::GameObject* driver = engine::GameObject::Find(SceneController::kObjectName);
    if (!g_withoutRanking || !driver) return;
    for (LobbyHubPanel* part : driver->GetComponents<LobbyHubPanel>())
        if (part->OwnsPanel(Id::TotalRank)) driver->RemoveComponent(dynamic_cast<engine::Component*>(part));
}

class LobbyMenuButtonsTest : public LobbySceneFixture {
protected:
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::FrameLoop::Tick(1.0f / 60);
    }
    // What a shown button says: the text of a shown label in it, else the caption of a stand-in
    // drawn in it (a sprite without an image); empty for nothing.
    std::string SaysOf(const engine::GameObject* button) const {
        std::vector<const engine::GameObject*> open{button};
        std::string caption;
        while (!open.empty()) {
            const engine::GameObject* object = open.back();
            open.pop_back();
            if (!object->ActiveInHierarchy()) continue;
            open.insert(open.end(), object->Children().begin(), object->Children().end());
            if (const auto* label = object->GetComponent<engine::UiLabel>(); label && !label->Text().empty())
                return label->Text();
            const auto* sprite = object->GetComponent<engine::UiSprite>();
            if (sprite && caption.empty() && !m_renderer->SpriteSize(sprite->ImageName()))
                caption = engine::StandInCaption::Of(sprite->ImageName());
        }
        return caption;
    }
    // "path: what it says" of every shown button of the menus.
    std::vector<std::string> ShownButtons(const LobbyScene_Controller& lobby) const {
        std::vector<std::string> shown;
        const engine::GameObject* basic = lobby.m_pBasicPanel->Owner();
        std::vector<std::pair<const engine::GameObject*, std::string>> open;
        for (const char* menu : {"TopMenu", "BelowMenus", "CreateBtn", "ProtectUI"})
            if (const engine::GameObject* object = basic->FindChild(menu)) open.emplace_back(object, menu);
        while (!open.empty()) {
            const auto [object, path] = open.back();
            open.pop_back();
            if (!object->ActiveInHierarchy()) continue;
            for (const engine::GameObject* child : object->Children()) open.emplace_back(child, path + "/" + child->Name());
            if (object->GetComponent<engine::UiButton>()) shown.push_back(path + ": " + SaysOf(object));
        }
        return shown;
    }
};

TEST_F(LobbyMenuButtonsTest, EveryShownButtonSaysWhatItDoesInThePlayersLanguageAndTheMenusTextsStayInTheirBoxes) {
    for (const char* language : {"English", "Korean"}) {
        SCOPED_TRACE(language);
        LanguageManager::GetInst().SetBaseLanguage(language);
        LobbyScene_Controller* lobby = Enter();
        ASSERT_NE(lobby, nullptr);
        lobby->MenuShowToggle();  // the menu out, its buttons shown too
        Frames(30);
        const std::vector<std::string> buttons = ShownButtons(*lobby);
        EXPECT_GE(buttons.size(), 6u);
        for (const std::string& button : buttons) {
            EXPECT_FALSE(button.ends_with(": ")) << button << " says nothing";
            EXPECT_EQ(button.find("ICON_"), std::string::npos) << button << " shows a bare key";
        }
        const std::string map = LanguageManager::GetInst().GetText(UI_Langauge::CaptionKey("lobby_btn_map"));
        EXPECT_NE(std::find(buttons.begin(), buttons.end(), "BelowMenus/MenuGrid/MapSelectBtn: " + map), buttons.end());
        EXPECT_EQ(labels_in_boxes::Outside(lobby->m_pBasicPanel->Owner()), std::vector<std::string>{});
    }
}

TEST_F(LobbyMenuButtonsTest, AButtonWhosePanelNoPartOwnsIsNotShownWhateverShowsItAndShowsOnceAPartOwnsIt) {
    const char* kRank = "BelowMenus/MenuGrid/TotalRankBtn";
    SceneParts::Register(LobbyScene_Controller::kSceneName, "LobbyMenuButtonsTest", &TakeAwayTheRankingsOwner);
    g_withoutRanking = true;
    LobbyScene_Controller* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    ASSERT_EQ(lobby->HubOwner(Id::TotalRank), nullptr);
    const engine::GameObject* basic = lobby->m_pBasicPanel->Owner();
    // The lobby's panels this build has: a button shows only when a part owns what it opens.
    const struct {
        const char* path;
        Id opens;
    } gated[] = {{kRank, Id::TotalRank},
                 {"BelowMenus/MenuGrid/MapSelectBtn", Id::MapSelect},
                 {"BelowMenus/MenuGrid/MissionBtn", Id::Mission},
                 {"BelowMenus/MenuGrid/AutoExploreBtn", Id::AutoExploreList},
                 {"BelowMenus/SubMenuGrid/BanishPointBtn", Id::BanishPoint},
                 {"TopMenu/MonsterDefence", Id::MonsterDefence},
                 {"TopMenu/CollectionEventButton", Id::CollectionEvent},
                 {"TopMenu/InfinityTower", Id::InfinityShelter},
                 {"TopMenu/SpecialProduct", Id::Market}};
    lobby->SetActiveUI(true);  // shows the defence button again, as a raid's end does
    lobby->SetActiveCollectionEventButton(3);
    Frames(1);
    for (const auto& button : gated) {
        SCOPED_TRACE(button.path);
        const engine::GameObject* object = basic->FindChild(button.path);
        ASSERT_NE(object, nullptr);
        if (!lobby->HubOwner(button.opens)) {
            EXPECT_FALSE(object->ActiveSelf());
        }
    }
    EXPECT_TRUE(basic->FindChild("BelowMenus/MenuGrid/MapSelectBtn")->ActiveSelf());

    // Once a part owns the ranking view, its button is there on the next entry.
    g_withoutRanking = false;
    lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    ASSERT_NE(lobby->HubOwner(Id::TotalRank), nullptr);
    Frames(1);
    EXPECT_TRUE(lobby->m_pBasicPanel->Owner()->FindChild(kRank)->ActiveSelf());
}

}  // namespace
