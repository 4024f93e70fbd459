// The lobby's panel hub: the slide-in, the pairs forwarded to the part that owns a panel (or a
// placeholder), and the openers with conditions of their own (mailbox, occupation, workshop, map
// selection with running expeditions, recipe list).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/LanguageManager.h"
#include "engine/io/Settings.h"
#include "engine/ui/UiLabel.h"
#include "lobby/LobbySceneFixture.h"
#include "engine/ui/UiButton.h"
#include "model/ItemManager.h"
#include "platform/Services.h"
#include "model/MapManager.h"
#include "model/StorageManager.h"
#include "shell/UI_FeedbackPanel.h"
#include "support/LobbyCallRecorder.h"

namespace {

using Id = LobbyHubPanel::Id;
using Calls = std::vector<std::string>;

// Owns the citizen list and the workshop: writes down each call and shows or hides the object.
class OwnedPanels : public engine::Cloneable<OwnedPanels>, public LobbyHubPanel {
public:
    // The hub finds a panel's part by asking OwnsPanel, so these two ids are the ones whose open
    // and close calls end up in the list.
    bool OwnsPanel(Id panel) const override { return panel == Id::CitizenList || panel == Id::Workshop; }
    // Each call becomes one line of id, state and flag, so OpenCitizenListPanel(true, 5) is
    // written down as "Open <id> 5 true" and the tests can compare whole sequences.
    void OpenPanel(Id panel, const Args& args) override {
        calls.push_back("Open " + std::to_string(static_cast<int>(panel)) + " " + std::to_string(args.state) + " " +
                        (args.flag ? "true" : "false"));
        // The tests read the panel object's own active flag, so the fake has to switch it as a
        // real owner would.
        Driver()->HubObject(panel)->SetActive(true);
    }
    void ClosePanel(Id panel) override {
        calls.push_back("Close " + std::to_string(static_cast<int>(panel)));
        Driver()->HubObject(panel)->SetActive(false);
    }
    // Looked up on each call rather than stored, because a test may enter the lobby again and get
    // another controller.
    static LobbyScene_Controller* Driver() { return SceneController::Find<LobbyScene_Controller>(); }
    Calls calls;
};

// Every test starts in a freshly entered lobby whose controller object carries the call recorder
// and the fake owner. All three pointers belong to that entry, so a test that enters again has to
// replace those it goes on using.
class LobbyHubTest : public LobbySceneFixture {
protected:
    void SetUp() override {
        LobbySceneFixture::SetUp();
        lobby = Enter();
        ASSERT_NE(lobby, nullptr);
        recorder = LobbyCallRecorder::Install(*lobby->Owner());
        // The fake owner in place of the real parts that own the panels it owns.
        for (LobbyHubPanel* part : lobby->Owner()->GetComponents<LobbyHubPanel>())
            if (part->OwnsPanel(LobbyHubPanel::Id::CitizenList) ||
                part->OwnsPanel(LobbyHubPanel::Id::Workshop))
                lobby->Owner()->RemoveComponent(dynamic_cast<engine::Component*>(part));
        // Added after the loop, because its own OwnsPanel answers true for the same two ids and
        // the loop would take it away as well.
        owned = lobby->Owner()->AddComponent<OwnedPanels>();
    }
    // Hands over the recorded calls and leaves the list empty, so each check sees just what was
    // called since the previous one.
    Calls Took() { return std::exchange(recorder->m_lCalls, {}); }
    // A missing object counts as hidden. The object's own flag is read, not whether its parents
    // are active too.
    static bool Shown(const engine::GameObject* object) { return object && object->ActiveSelf(); }
    // An empty string stands for a missing feedback panel, a missing dialog or a hidden one, so
    // comparing with "" checks that no message is up.
    static std::string OkText() {
        const auto* host = engine::GameObject::Find("UI Root/" + std::string(UI_FeedbackPanel::kObjectName));
        const auto* dialog = host ? host->FindChild(UI_FeedbackPanel::kOkBack) : nullptr;
        return dialog && dialog->ActiveSelf() ? dialog->FindChild("Label")->GetComponent<engine::UiLabel>()->Text() : "";
    }
    // Hides the dialog directly, without pressing its button. Without this, a message left from
    // one step could satisfy the check of the next.
    static void CloseOk() {
        auto* host = engine::GameObject::Find("UI Root/" + std::string(UI_FeedbackPanel::kObjectName));
        if (auto* dialog = host ? host->FindChild(UI_FeedbackPanel::kOkBack) : nullptr) dialog->SetActive(false);
    }
    static std::string Text(std::string_view key, std::string_view arg = {}) { return LanguageManager::GetInst().GetText(key, arg); }
    static float Y(engine::GameObject* object) { return engine::Transform::Of(object)->LocalPosition().y; }

    LobbyScene_Controller* lobby = nullptr;
    LobbyCallRecorder* recorder = nullptr;
    OwnedPanels* owned = nullptr;
};

}  // namespace

TEST_F(LobbyHubTest, APanelSlidesInOnceAndAReopeningRefillsItWhereItStands) {
    engine::GameObject* list = lobby->m_pCitizenListPanel.Get();
    lobby->OpenCitizenListPanel(true, 5);
    EXPECT_TRUE(Shown(list));
    EXPECT_TRUE(Shown(lobby->m_pBlackBG.Get()));
    // No frame has run yet, so the panel still stands at the start of its slide, 700 units below
    // its resting place at -50.
    EXPECT_FLOAT_EQ(Y(list), -750);
    for (int i = 0; i < 6; ++i) engine::FrameLoop::Tick(0.05f);  // 0.2 s
    EXPECT_FLOAT_EQ(Y(list), -50);

    // Open again with the dimmer hidden meanwhile: not moved, dimmer back, refilled in the new state.
    lobby->m_pBlackBG->SetActive(false);
    // This height is neither the start (-750) nor the end (-50) of the slide, so a slide begun
    // again or a jump to the end would both show up in the check below.
    engine::Transform::Of(list)->SetLocalPosition({0, -120, 0});
    lobby->OpenCitizenListPanel(false, 2);
    engine::FrameLoop::Tick(0.05f);
    EXPECT_FLOAT_EQ(Y(list), -120);
    EXPECT_TRUE(Shown(lobby->m_pBlackBG.Get()));
    const int citizenList = static_cast<int>(Id::CitizenList);
    // Both openings reach the owner, the second one while the panel is already shown: the state
    // goes from 5 to 2 and the flag from true to false.
    EXPECT_EQ(owned->calls, (Calls{"Open " + std::to_string(citizenList) + " 5 true", "Open " + std::to_string(citizenList) + " 2 false"}));
    lobby->CloseCitizenListPanel();
    EXPECT_EQ(owned->calls.back(), "Close " + std::to_string(citizenList));
    EXPECT_FALSE(Shown(list));

    // A panel nobody owns yet shows as its placeholder and closes with the dimmer.
    lobby->OpenHubPanel(Id::Setting);
    // The fake does not own this id, so nothing here depends on its call list; the hub itself has
    // to show and hide the object.
    EXPECT_TRUE(Shown(lobby->m_pSettingPanel.Get()));
    lobby->CloseHubPanel(Id::Setting);
    EXPECT_FALSE(Shown(lobby->m_pSettingPanel.Get()));
    EXPECT_FALSE(Shown(lobby->m_pBlackBG.Get()));
}

TEST_F(LobbyHubTest, TheMailboxFetchesOnlyWhenTheCountChangedSinceTheLastFetch) {
    StorageManager& storage = StorageManager::GetInst();
    storage.m_iNowStorageCount = 0;
    storage.m_iOldStorageCount = 0;
    // The counts are equal, so nothing is fetched, and with no mail the list is not opened either.
    lobby->GetStorage();
    EXPECT_TRUE(Took().empty());
    EXPECT_FALSE(Shown(lobby->m_pStorageListPanel.Get()));
    storage.m_iNowStorageCount = 3;
    // Now 3 differs from the old count 0, so the opener asks the server first.
    lobby->GetStorage();
    EXPECT_EQ(Took(), (Calls{"StorageGet"}));
    // The recorder notes the request without any answer being played here, so the test sets the
    // old count itself. With 3 equal to 3 and mail present, the list opens with no new request.
    storage.m_iOldStorageCount = 3;
    lobby->GetStorage();
    EXPECT_TRUE(Took().empty());
    EXPECT_TRUE(Shown(lobby->m_pStorageListPanel.Get()));

    // The button shows the count and pulses while there is mail.
    lobby->StorageCountUpdate();
    EXPECT_TRUE(Shown(lobby->m_pStorageBtn.Get()));
    // The pulse is an entry in this list. It has to go when the mail runs out, or the hidden
    // button would stay in the list.
    EXPECT_EQ(lobby->m_lFocusTransList.size(), 1u);
    storage.m_iNowStorageCount = 0;
    lobby->StorageCountUpdate();
    EXPECT_FALSE(Shown(lobby->m_pStorageBtn.Get()));
    EXPECT_TRUE(lobby->m_lFocusTransList.empty());
}

TEST_F(LobbyHubTest, GatedOpenersAskForWhatTheyLack) {
    MapManager& maps = MapManager::GetInst();
    // The occupation waits for map "INVASION_UNLOCK_MAP_ID" (2).
    maps.GetMapData(2)->m_isLock = true;
    lobby->OpenOccupationPanelBtn();
    // The message takes the map's own translated name as its argument, so the expected text is
    // built from two lookups.
    EXPECT_EQ(OkText(), Text("INVASION_UNLOCK_WARNING", Text("MAP_2")));
    EXPECT_FALSE(Shown(lobby->m_pOccupationSelectPanel.Get()));
    CloseOk();
    // The occupation's citizen list has the same gate as its selection panel and must give the
    // same message. The dialog was closed before, so the text read here comes from this call.
    lobby->OpenOccupationCitizenListPanelBtn();
    EXPECT_EQ(OkText(), Text("INVASION_UNLOCK_WARNING", Text("MAP_2")));
    CloseOk();
    maps.GetMapData(2)->m_isLock = false;
    lobby->OpenOccupationPanelBtn();
    EXPECT_TRUE(Shown(lobby->m_pOccupationSelectPanel.Get()));

    // The workshop: after map "WORKSHOP_UNLOCK_CLEAR_MAP_ID" (1) is cleared; the first time its
    // guide instead; never outside the own view.
    const int workshop = static_cast<int>(Id::Workshop);
    maps.GetMapData(1)->m_isClear = false;
    lobby->OpenWorkshopPanel();
    EXPECT_EQ(OkText(), Text("WORKSHOP_UNLOCK_CONDI"));
    // The refusal comes before the owner is asked, so the fake has seen no call at all.
    EXPECT_TRUE(owned->calls.empty());
    CloseOk();
    maps.GetMapData(1)->m_isClear = true;
    // A stored 1 means the guide is still to be shown. The first opening passes state 1 with flag
    // false and sets the value to 0; the second then passes state 0 with flag true.
    engine::Settings::SetInt("FirstWorkShop", 1);
    lobby->OpenWorkshopPanel();
    EXPECT_EQ(owned->calls, (Calls{"Open " + std::to_string(workshop) + " 1 false"}));
    EXPECT_EQ(engine::Settings::GetInt("FirstWorkShop"), 0);
    owned->calls.clear();
    lobby->OpenWorkshopPanel();
    EXPECT_EQ(owned->calls, (Calls{"Open " + std::to_string(workshop) + " 0 true"}));
    // The next entry builds another lobby, so the pointer to the first lobby's fake is dropped and
    // a new fake is added to the new controller.
    owned = nullptr;
    lobby = Enter(SceneTransManager::ViewPoint::eAttackerView);
    auto* other = lobby->Owner()->AddComponent<OwnedPanels>();
    lobby->OpenWorkshopPanel();
    EXPECT_TRUE(other->calls.empty());
    // Outside the own view the opener returns silently: neither a panel call nor a message.
    EXPECT_EQ(OkText(), "");
}

TEST_F(LobbyHubTest, TheMapButtonChecksRunningExpeditionsFirst) {
    auto& themes = MapManager::GetInst().m_lThemaDataList;
    // Zero means that no expedition runs in the theme. All themes are reset because the model is
    // shared and the button looks through them.
    for (const auto& theme : themes) theme->m_iAECharacterSrl = 0;
    lobby->OpenMapSelectBtn();
    EXPECT_TRUE(Shown(lobby->m_pMapSelectPanel.Get()));
    EXPECT_TRUE(Took().empty());
    lobby->CloseHubPanel(Id::MapSelect);
    // One running expedition, by character 107, is enough to make the button send an update
    // request in place of opening the selection.
    themes[1]->m_iAECharacterSrl = 107;
    lobby->OpenMapSelectBtn();
    lobby->AutoExploreListBtn();
    const std::string info = " 107/" + std::to_string(themes[1]->m_iId);
    // Both openers send the same character and theme pair; the leading number, 4 or 5, tells which
    // of the two asked.
    EXPECT_EQ(Took(), (Calls{"AutoExploreUpdate 4" + info, "AutoExploreUpdate 5" + info}));
    EXPECT_FALSE(Shown(lobby->m_pMapSelectPanel.Get()));
}

TEST_F(LobbyHubTest, TheRecipeListSaysSoWhenNoRecipeIsLearnedAndClearsTheNewMark) {
    // Locking every recipe makes the list empty whatever the loaded data holds, which is the case
    // that shows the "Empty" label.
    for (const auto& recipe : ItemManager::GetInst().m_lItemRecipeDataList) recipe->m_isLock = true;
    engine::Settings::SetInt("NewRecipe", 1);
    lobby->OpenItemRecipeList(true);
    const engine::GameObject* empty = lobby->m_pItemRecipeListPanel->FindChild("Empty");
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(Shown(empty));
    EXPECT_EQ(empty->GetComponent<engine::UiLabel>()->Text(), Text("RECIPE_EMPTY"));
    // Opening the list is what clears the mark, even when there is nothing in it to show.
    EXPECT_EQ(engine::Settings::GetInt("NewRecipe"), 0);
    // Its close goes back to the factory's room panel.
    lobby->m_pSelectRoom = lobby->GetRoomById(5);
    // The close reads the selected room to know which room panel to show again, so a room has to
    // be selected first.
    lobby->CloseItemRecipeListPanel();
    EXPECT_FALSE(Shown(lobby->m_pItemRecipeListPanel.Get()));
    EXPECT_TRUE(Shown(lobby->m_pRoomPanel.Get()));
}

TEST_F(LobbyHubTest, TheTestButtonOpensTheAdDebuggerInTestBuildsOnly) {
    engine::GameObject* test = lobby->m_pBasicPanel->Owner()->FindChild("TestBtn");
#ifdef DH_TEST_HOOKS
    ASSERT_NE(test, nullptr);
    // Forgets earlier ad calls, so that the one found below can come from the click alone.
    platform::Services::Ads().ClearCalls();
    test->GetComponent<engine::UiButton>()->Click();
    EXPECT_TRUE(platform::Services::Ads().Called("ShowMediationDebugger"));
#else
    // In other builds the button must be missing altogether, not merely hidden.
    EXPECT_EQ(test, nullptr);
#endif
}
