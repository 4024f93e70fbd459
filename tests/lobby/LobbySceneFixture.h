#pragma once
// The lobby scene as the game enters it after a login: the sample bundle's tables, the stand-in
// server's full login answer parsed through the answer routing, the game's own asset folder, and
// "LobbyScene" loaded with the carried state of the view point the test asks for.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/SampleBundleFixture.h"
#include "data/SceneController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WallClock.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/ui/UiRoot.h"
#include "lobby/LobbyScene_Controller.h"
#include "model/PlayerManager.h"
#include "model/RoomManager.h"
#include "model/SceneTransManager.h"
#include "shell/WebServer.h"
#include "stubserver/LocalPlay.h"
#include "stubserver/StubGameServer.h"
#include "support/FramesUntil.h"

class LobbySceneFixture : public SampleBundleFixture {
protected:
    static constexpr std::int64_t kDeviceMs = 1767225600000;  // 2026-01-01

    void SetUp() override {
        SampleBundleFixture::SetUp();
        engine::WallClock::SetFake(kDeviceMs);
        ASSERT_NO_FATAL_FAILURE(LoadAll());
        m_renderer = std::make_unique<engine::HeadlessRenderer>(1080, 1920);
        engine::UiRoot::SetRenderer(m_renderer.get());
        ASSERT_TRUE(m_server.Start());
        WebServer::Instance()->SetServerDomain(m_server.BaseUrl());
        ASSERT_NO_FATAL_FAILURE(Login());
        engine::Resources::SetRoot(std::string(DH_FIXTURES_DIR) + "/../../assets");
        SceneTransManager::SetSceneLoader([](std::string_view scene) { engine::SceneManager::LoadScene(scene); });
    }
    void TearDown() override {
        m_server.Stop();
        SampleBundleFixture::TearDown();
        engine::UiRoot::SetRenderer(nullptr);
    }

    void Login() {
        std::ifstream in(DH_FIXTURES_DIR "/../../tools/stubserver/answers/auth/login.json");
        std::ostringstream text;
        text << in.rdbuf();
        ASSERT_FALSE(text.str().empty());
        m_server.Answer("auth/login", stubserver::LocalPlay::WithServerTime(text.str(), kDeviceMs));
        WebServer* web = WebServer::Instance();
        web->StartWebRequest("login", platform::JsonMap(), false, WebServer::Type::Auth);
        ASSERT_TRUE(FramesUntil([&] { return !web->GetIsRequesting(); }));
        ASSERT_FALSE(RoomManager::GetInst().m_lRoomFloorData.empty());
    }

    // Enters the lobby from that view point with the player's own floors and citizens, and runs
    // its first frame; the driver, or null.
    LobbyScene_Controller* Enter(SceneTransManager::ViewPoint view = SceneTransManager::ViewPoint::ePlayerView) {
        PlayerManager& player = PlayerManager::GetInst();
        SceneTransManager::GetInst().GoToLobbyScene(view, RoomManager::GetInst().m_lRoomFloorData, player.m_lCharacterList,
                                                    nullptr, player.m_iGateHP);
        engine::FrameLoop::Tick(0.001f);  // built
        engine::FrameLoop::Tick(0.001f);  // started
        return SceneController::Find<LobbyScene_Controller>();
    }

    // Floors 1 to open unlocked, the others locked; without a gate floor 1 holds a rest room.
    static void SetFloors(int open, bool gate) {
        for (const auto& floor : RoomManager::GetInst().m_lRoomFloorData) {
            floor->m_isLock = floor->m_iNowFloor > open;
            if (floor->m_iNowFloor == 1) floor->m_iShelterRoomId = gate ? 1 : 4;
        }
    }

    // The request queue empty, within the frames' bound.
    static bool Idle() {
        return FramesUntil([] { return !WebServer::Instance()->GetIsRequesting(); });
    }
    // Each request the server got since the last call, as its path, a blank and its body.
    std::vector<std::string> Sent() {
        EXPECT_TRUE(Idle());
        std::vector<std::string> out;
        for (const auto& r : m_server.Requests()) out.push_back(r.path + " " + r.body);
        m_server.ClearRequests();
        return out;
    }
    // The world and the UI drawn now, written to the build folder as that PNG.
    void Screenshot(const std::string& name) {
        m_renderer->BeginFrame(true);
        engine::Camera::DrawWorld(*m_renderer);
        engine::UiRoot::DrawAll(*m_renderer);
        m_renderer->EndFrame();
        EXPECT_TRUE(m_renderer->SaveFramePng(std::string(DH_BUILD_DIR) + "/" + name));
    }

    stubserver::StubGameServer m_server;
    std::unique_ptr<engine::HeadlessRenderer> m_renderer;
};
