#pragma once
// The invasion scene over the sample bundle: the tables loaded, the game's layouts, English texts,
// a headless renderer for the texts' sizes, the player's citizens made by the test, an occupation
// area chosen, and "InvasionScene" loaded as the lobby's start answer loads it. The battle's draws
// come from a script where the test gives one (the engine's generator, seeded, for the rest), and
// a stand-in server takes the end request.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "battle/InvasionDraws.h"
#include "battle/InvasionScene_Controller.h"
#include "battle/InvasionScene_Unit.h"
#include "data/SampleBundleFixture.h"
#include "data/SceneController.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Device.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/ui/UiRoot.h"
#include "model/CharacterManager.h"
#include "model/InvasionManager.h"
#include "model/PlayerManager.h"
#include "shell/WebServer.h"
#include "stubserver/StubGameServer.h"

// Draws taken from the front of two scripts; an empty script draws from the engine's generator.
struct ScriptedDraws {
    std::deque<int> ints;
    std::deque<float> floats;
    void Install() {
        InvasionDraws::Set(
            [this](int min, int max) {
                if (ints.empty()) return engine::Random::Range(min, max);
                const int value = ints.front();
                ints.pop_front();
                return value;
            },
            [this](float min, float max) {
                if (floats.empty()) return engine::Random::Range(min, max);
                const float value = floats.front();
                floats.pop_front();
                return value;
            });
    }
};

class InvasionSceneFixture : public SampleBundleFixture {
protected:
    using Own = CharacterManager::CharacterOwn;
    using Unit = InvasionScene_Unit;
    using State = Unit::UnitState;

    void SetUp() override {
        SampleBundleFixture::SetUp();
        engine::Device::SetSystemLanguage("English");
        ASSERT_NO_FATAL_FAILURE(LoadAll());
        engine::Resources::SetRoot(std::string(DH_FIXTURES_DIR) + "/../../assets");
        m_renderer = std::make_unique<engine::HeadlessRenderer>(1080, 1920);
        engine::UiRoot::SetRenderer(m_renderer.get());
        engine::Random::Seed(11);
        draws.Install();
        PlayerManager::GetInst().m_strNickName = "Tester";
        ASSERT_TRUE(m_server.Start());
        WebServer::Instance()->SetServerDomain(m_server.BaseUrl());
    }
    void TearDown() override {
        m_server.Stop();
        SampleBundleFixture::TearDown();
        engine::UiRoot::SetRenderer(nullptr);
    }

    // A character of the player with those abilities (no equipment), HP and RP.
    static std::shared_ptr<Own> AddCitizen(std::int32_t srl, std::int32_t str, std::int32_t dex, std::int32_t luck, std::int32_t hp,
                                           std::int32_t rp, std::int32_t grade = CharacterManager::kGradeCitizen) {
        auto own = std::make_shared<Own>();
        if (auto base = CharacterManager::GetInst().CreateCharacterBase(1)) own->m_pData = std::move(base);
        own->m_iId = srl;
        own->m_pData->m_strName = "Citizen " + std::to_string(srl);
        own->m_pData->m_iGrade = grade;
        own->m_pData->m_iCon = 1;
        own->m_pData->m_iStr = str;
        own->m_pData->m_iDex = dex;
        own->m_pData->m_iLuck = luck;
        own->m_iHp = hp;
        own->m_iRp = rp;
        PlayerManager::GetInst().m_lCharacterList.push_back(own);
        return own;
    }
    static InvasionManager::OccupationData& Area(std::int32_t id) {
        InvasionManager::OccupationData* area = InvasionManager::GetInst().GetOccupationData(id);
        EXPECT_NE(area, nullptr) << "the sample bundle's area " << id;
        static InvasionManager::OccupationData none;
        return area ? *area : none;
    }
    // The scene for that area, built and started; its driver.
    InvasionScene_Controller* Enter(std::int32_t area) {
        InvasionManager::GetInst().m_pNowSelectOccupation = area;
        engine::SceneManager::LoadScene(InvasionScene_Controller::kSceneName);
        engine::FrameLoop::Tick(0.001f);  // built
        engine::FrameLoop::Tick(0.001f);  // started
        return SceneController::Find<InvasionScene_Controller>();
    }
    static std::vector<Unit*> Units(const InvasionScene_Controller::Group& group) {
        std::vector<Unit*> units;
        for (const auto& ref : group.m_lUnitList) units.push_back(ref.Get());
        return units;
    }
    static std::vector<State> States(const InvasionScene_Controller::Group& group) {
        std::vector<State> states;
        for (const auto& ref : group.m_lUnitList) states.push_back(ref.Get() ? ref->GetUnitState() : State::Dead);
        return states;
    }
    static void Frames(int count, float dt = 1.0f / 60) {
        for (int i = 0; i < count; ++i) engine::FrameLoop::Tick(dt);
    }

    ScriptedDraws draws;
    stubserver::StubGameServer m_server;
    std::unique_ptr<engine::HeadlessRenderer> m_renderer;
};
