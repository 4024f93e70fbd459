#pragma once
// Fixture for the service wrappers: a fresh game state (engine, stand-ins, single instances and
// registrations), stored settings in a temp file, and a scene driver that records what the wrappers ask
// of it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/LanguageManager.h"
#include "engine/EngineFixture.h"
#include "engine/core/Config.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/Device.h"
#include "engine/io/Settings.h"
#include "model/PlayerManager.h"
#include "platform/Services.h"
#include "shell/AdManager.h"
#include "model/AnalyticsManager.h"
#include "shell/InAppManager.h"
#include "model/SocialManager.h"
#include "model/TapJoyManager.h"
#include "shell/SceneDialogHost.h"
#include "support/GameReset.h"
#include "support/TempFolder.h"

namespace servicetest {

// A scene driver on "SceneController" serving every wrapper; it writes each call into calls.
class FakeScene : public engine::Component,
                  public SceneDialogHost,
                  public TapJoyManager::SceneHost,
                  public AdManager::SceneHost,
                  public InAppManager::SceneHost {
public:
    explicit FakeScene(Scene scene) : m_scene(scene) {}

    Scene DialogScene() const override { return m_scene; }
    void OpenLoadingPanel(const std::string& text) override { calls.push_back("loading " + text); }
    void CloseLoadingPanel() override { calls.push_back("close loading"); }
    void OpenOkPanel(const std::string& text, UI_Ok::State state) override {
        calls.push_back("ok " + text + " " + std::to_string(static_cast<int>(state)));
    }
    void OpenOkCancelPanel(const std::string& text, UI_OkCancel::State state, bool, Data) override {
        calls.push_back("okcancel " + text + " " + std::to_string(static_cast<int>(state)));
    }
    void AssetBundleCheck() override { calls.push_back("bundle check"); }
    void GrantAdReward(AdManager::State state, const AdManager::Data& data) override {
        calls.push_back("grant " + std::to_string(static_cast<int>(state)) + (data ? " " + data->ToString() : ""));
    }
    void RestoreExplorerSpeed() override { calls.push_back("explorer speed"); }
    void NationCheck() override { calls.push_back("nation check"); }
    void MarketBuy(int saleId, const std::string& inAppPaidObj, int marketType) override {
        calls.push_back("market buy " + std::to_string(saleId) + " " + std::to_string(marketType));
        paidObjs.push_back(inAppPaidObj);
    }
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call;
        return n;
    }

    std::vector<std::string> calls;
    std::vector<std::string> paidObjs;

private:
    Scene m_scene;
};

class ServiceFixture : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Device::SetSystemLanguage("Korean");
    }
    std::filesystem::path SettingsFile() const override { return m_dir / "settings.json"; }

    // A scene driver of that scene on a new object "SceneController".
    static FakeScene* MakeScene(SceneDialogHost::Scene scene) {
        return engine::GameObject::Create("SceneController")->AddComponent<FakeScene>(scene);
    }

    // Frames of the app: the frame loop, then the service pump, kFrame seconds each.
    static constexpr float kFrame = 0.05f;
    static void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine::FrameLoop::Tick(kFrame);
            platform::Services::Pump(kFrame);
        }
    }
    static void RunFor(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }

    // Whether any log line so far holds the text.
    bool Logged(const std::string& text) const {
        for (const auto& line : logged) {
            if (line.message.find(text) != std::string::npos || line.stack.find(text) != std::string::npos) return true;
        }
        return false;
    }

    TempFolder m_dir;
};

}  // namespace servicetest
