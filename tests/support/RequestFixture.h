#pragma once
// Fixture for a folder's request builders and answer handlers over the stand-in server: a fresh
// game state with the modules registered, the client pointed at a started StubGameServer, and a
// "SceneController" whose dialog host writes down the dialogs the handlers open. Send answers the
// path with a scripted text, runs the builder and frames until the answer is handled, and gives
// the deciphered body the server received.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/SceneController.h"
#include "engine/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "shell/SceneDialogHost.h"
#include "shell/WebServer.h"
#include "stubserver/StubGameServer.h"
#include "support/FramesUntil.h"
#include "support/TempFolder.h"

namespace requesttest {

class DialogRecorder : public engine::Component, public SceneDialogHost {
public:
    explicit DialogRecorder(Scene scene) : m_scene(scene) {}
    Scene DialogScene() const override { return m_scene; }
    void OpenLoadingPanel(const std::string&) override {}
    void CloseLoadingPanel() override {}
    void OpenOkPanel(const std::string& text, UI_Ok::State state) override {
        dialogs.push_back("ok " + std::to_string(static_cast<int>(state)) + ": " + text);
    }
    void OpenOkCancelPanel(const std::string& text, UI_OkCancel::State state, bool, Data d) override {
        dialogs.push_back("okcancel " + std::to_string(static_cast<int>(state)) + ": " + text);
        data = std::move(d);
    }
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    std::vector<std::string> dialogs;
    Data data;

private:
    Scene m_scene;
};

class RequestFixture : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(m_server.Start());
        WebServer::Instance()->SetServerDomain(m_server.BaseUrl());
        scene = engine::GameObject::Create(std::string(SceneController::kObjectName))
                    ->AddComponent<DialogRecorder>(SceneDialogHost::Scene::Lobby);
    }
    void TearDown() override {
        m_server.Stop();
        EngineFixture::TearDown();
    }
    std::filesystem::path SettingsFile() const override { return m_dir / "settings.json"; }

    // Answers "play/<path>" with answer, runs send and waits for the answer to be handled; the
    // body the server deciphered ("" when nothing reached it).
    std::string Send(const std::string& path, const std::string& answer, const std::function<void()>& send) {
        m_server.Answer("play/" + path, answer);
        m_server.ClearRequests();
        send();
        const WebServer* web = WebServer::Existing();
        EXPECT_TRUE(FramesUntil([&] { return !web || (!web->GetIsRequesting() && web->QueuedCount() == 0); })) << path;
        for (const auto& request : m_server.Requests())
            if (request.path == path) return request.body;
        return "";
    }

    TempFolder m_dir;
    stubserver::StubGameServer m_server;
    DialogRecorder* scene = nullptr;
};

}  // namespace requesttest
