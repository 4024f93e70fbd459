#pragma once
// Fixture for the dialog host on a real UI tree: the layouts of the game's asset folder, a
// headless UI root, stored settings in a temp folder, a fresh game state (GameState::Reset, then
// the modules' registrations) whose text store holds the host's button keys, and scene drivers on
// "SceneController" that derive from SceneDialogDriver and write down what the dialogs ask of
// their scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/LanguageManager.h"
#include "engine/Application.h"
#include "engine/UiFixture.h"
#include "engine/core/Config.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/io/Settings.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRoot.h"
#include "model/PlayerManager.h"
#include "platform/Services.h"
#include "support/GameReset.h"
#include "shell/AdManager.h"
#include "model/AnalyticsManager.h"
#include "shell/InAppManager.h"
#include "data/SceneController.h"
#include "shell/SceneDialogDriver.h"
#include "shell/UI_FeedbackPanel.h"
#include "support/TempFolder.h"

namespace dialogtest {

using Scene = SceneDialogHost::Scene;
using Lobby = UI_ImgOkCanel::LobbyHost;

// A scene driver with a real dialog host; it records what reaches the scene itself.
class TestDriver : public SceneDialogDriver, public AdManager::SceneHost, public Lobby {
public:
    explicit TestDriver(Scene scene) : SceneDialogDriver(scene, OrderOf(scene)) {}
    // The orders the scenes' drivers state (the run's as the run driver will).
    static DialogOrder OrderOf(Scene scene) {
        using D = Dialog;
        switch (scene) {
            case Scene::Login: return {0, {D::OkCancel, D::Ok}};
            case Scene::Lobby:
                return {1, {D::Ok, D::OkCancel, D::ImgOk, D::ImgOkCancel, D::BanishOkCancel, D::StarterPackage}};
            case Scene::Play: return {2, {D::Ok, D::OkCancel}};
            case Scene::Invasion: return {3, {}};
        }
        return {};
    }
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    // AdManager::SceneHost
    void GrantAdReward(AdManager::State state, const AdManager::Data&) override {
        calls.push_back("grant " + std::to_string(static_cast<int>(state)));
    }
    void RestoreExplorerSpeed() override { calls.push_back("explorer speed"); }

    // UI_ImgOkCanel::LobbyHost
    bool IsPanelOpen(Panel panel) const override { return open.contains(panel); }
    void HidePanel(Panel panel) override {
        open.erase(panel);
        calls.push_back("hide " + Name(panel));
    }
    void ClosePanel(Panel panel) override {
        open.erase(panel);
        calls.push_back("close " + Name(panel));
    }
    void SelectRoomByFloor(int floor) override { calls.push_back("select room of floor " + std::to_string(floor)); }
    void OpenCitizenInfoPanel(int state) override { calls.push_back("citizen info " + std::to_string(state)); }
    void OpenRoomPanel(int state) override { calls.push_back("room " + std::to_string(state)); }
    void OpenItemListPanel(bool first, InventoryType type, InventoryState state) override {
        calls.push_back("inventory " + std::string(first ? "first " : "") + std::to_string(static_cast<int>(type)) +
                        " " + std::to_string(static_cast<int>(state)));
    }
    void OpenMutationListPanel(bool first, int state) override {
        calls.push_back("mutation list " + std::string(first ? "first " : "") + std::to_string(state));
    }
    void OpenCitizenListPanel(bool first, int state) override {
        calls.push_back("citizen list " + std::string(first ? "first " : "") + std::to_string(state));
    }

    static std::string Name(Panel panel) {
        switch (panel) {
            case Panel::CitizenList: return "citizen list";
            case Panel::CitizenInfo: return "citizen info";
            case Panel::ExploreReturn: return "explore return";
            case Panel::Room: return "room";
            case Panel::EquipItemList: return "equip list";
            case Panel::OccupationInfo: return "occupation";
        }
        return "?";
    }

    std::vector<std::string> calls;
    std::set<Panel> open;
    int ownBackKeys = 0;

protected:
    void OnBackKey() override { ++ownBackKeys; }
};

class DialogFixture : public enginetest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Resources::SetRoot(AssetsDir());
        AddButtonKeys();
        QuitAsked();  // none left over from an earlier test
    }
    void TearDown() override {
        QuitAsked();
        UiFixture::TearDown();
    }
    std::filesystem::path SettingsFile() const override { return m_dir / "settings.json"; }
    static std::filesystem::path AssetsDir() {
        return std::filesystem::path(DH_FIXTURES_DIR).parent_path().parent_path() / "assets";
    }

    // The keys of the host's fixed button labels, each with itself as its text, as the loaded
    // texts hold them: the labels keep their texts and log nothing.
    static void AddButtonKeys() {
        LanguageManager& store = LanguageManager::GetInst();
        for (const char* key : {"OK", "CANCEL", "BUY"}) {
            for (const auto& language : LanguageManager::kLanguages) store.SetLanguageText(language.name, key, key);
        }
    }

    // A driver of that scene on a new "SceneController", with its dialog host under uiRoot (the
    // fixture's root when null).
    TestDriver* MakeScene(Scene scene, engine::GameObject* uiRoot = nullptr) {
        return MakeDriver<TestDriver>(uiRoot, scene);
    }
    // The same with a driver of type D made from args.
    template <class D, class... Args>
    D* MakeDriver(engine::GameObject* uiRoot, Args&&... args) {
        UI_FeedbackPanel* host = UI_FeedbackPanel::Create(uiRoot ? uiRoot : root);
        EXPECT_NE(host, nullptr);
        auto* driver =
            engine::GameObject::Create(SceneController::kObjectName)->AddComponent<D>(std::forward<Args>(args)...);
        driver->SetFeedBackPanel(host);
        return driver;
    }
    static UI_FeedbackPanel& Host(const TestDriver* driver) { return *driver->FeedBackPanel(); }
    static bool IsOpen(const TestDriver* driver, std::string_view child) { return Host(driver).IsOpen(child); }
    static std::string LabelText(const TestDriver* driver, std::string_view path) {
        const engine::GameObject* o = Host(driver).Owner()->FindChild(path);
        const engine::UiLabel* label = o ? o->GetComponent<engine::UiLabel>() : nullptr;
        return label ? label->Text() : "<no label at " + std::string(path) + ">";
    }

    // One frame in which the back key went down.
    static void PressBack() {
        engine::Input::Feed({{engine::InputEvent::Type::Back}});
        engine::FrameLoop::Tick(1.0f / 60);
    }

    // Whether SubUtill::Quit was asked for since the last look (an app run ends before its first
    // frame then).
    static bool QuitAsked() {
        engine::HeadlessRenderer renderer(16, 16);
        engine::Application app(renderer, {1, "", false});
        app.Run();
        return app.FrameCount() == 0;
    }

    TempFolder m_dir;
};

}  // namespace dialogtest
