#pragma once
// The run scene entered from the lobby after a login, as the run start leaves the state: the
// selected map and citizen, the play type, and "PlayScene" loaded. What the placing of a stage's
// objects is asked is written down by a stand-in Population on "SceneController" (in place of the
// explore module's, unless standIn is off), with whether the stage's map was shown at that moment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SceneParts.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRoot.h"
#include "explore/PlayScene_Controller.h"
#include "lobby/LobbySceneFixture.h"
#include "model/MapManager.h"

class RecordingPopulation : public engine::Cloneable<RecordingPopulation>, public PlayScene_Controller::Population {
public:
    using Stage = PlayScene_Controller::Stage;

    void RandomSituateBuff(Stage& s) override { Note("buff", s); }
    void RandomSituateItemBox(Stage& s) override {
        Note("item box", s);
        if (withBoxes) s.m_pItemBoxObjs.emplace_back(Made("ItemBox", s));
    }
    void RandomSituateBuffBox(Stage& s) override { Note("buff box", s); }
    void RandomSituateAdBox(Stage& s) override { Note("ad box", s); }
    void RandomSituateMonster(Stage& s) override { Note("monster", s); }
    void RandomSituateCharacter(Stage& s) override {
        Note("citizen", s);
        if (withBoxes) s.m_pCharacterObjs.emplace_back(Made("Citizen", s));
    }
    void RandomSituateBossMonster(Stage& s, std::int32_t bossId) override {
        Note("boss " + std::to_string(bossId), s);
    }
    void RandomSituateMyCharacter(PlayScene_Controller& run, Stage& s) override {
        Note("explorer", s);
        if (!withExplorer) return;
        engine::GameObject* body = engine::GameObject::Create("Explorer");
        float x = 0, y = 0;
        s.GetStartPos(x, y);
        engine::Transform::Of(body)->SetPosition({x, y, 0});
        run.m_pChar = body->AddComponent<Explorer>();
    }

    // An explorer that writes down the buffs it is given.
    class Explorer : public engine::Cloneable<Explorer, UnitBase> {
    public:
        void AddBuff(const BuffManager::buffData& row, float change) override {
            buffs.push_back(std::to_string(row.m_iId) + " " + std::to_string(static_cast<int>(change)));
        }
        std::vector<std::string> buffs;
    };

    static bool standIn;
    static bool withExplorer;
    static bool withBoxes;
    static int boxLayer;  // the layer of the boxes and citizens made
    static std::vector<std::string> calls;

private:
    static engine::GameObject* Made(const char* name, const Stage& s) {
        engine::GameObject* made = engine::GameObject::Create(name, s.m_pMap.Get());
        made->SetLayer(boxLayer);
        return made;
    }
    static void Note(const std::string& what, const Stage& s) {
        const engine::GameObject* map = s.m_pMap.Get();
        std::string note = what + " " + std::to_string(s.m_iId) + (map && map->ActiveInHierarchy() ? "" : " hidden");
        // The stages stand in one place: another one shown meanwhile is written down too.
        if (const auto* run = SceneController::Find<PlayScene_Controller>()) {
            for (const auto& [n, other] : run->m_dStageMap) {
                if (&other != &s && other.m_pMap && other.m_pMap->ActiveInHierarchy()) note += " beside stage " + std::to_string(n);
            }
        }
        calls.push_back(note);
    }
};

class PlaySceneFixture : public LobbySceneFixture {
protected:
    void SetUp() override {
        LobbySceneFixture::SetUp();
        RecordingPopulation::calls.clear();
        RecordingPopulation::withExplorer = true;
        RecordingPopulation::withBoxes = false;
        RecordingPopulation::boxLayer = 0;
        ASSERT_NE(Enter(), nullptr);
        RecordingPopulation::standIn = true;
        SceneParts::Register(PlayScene_Controller::kSceneName, "test population", [] {
            if (!RecordingPopulation::standIn) return;  // the explore module's own population
            engine::GameObject* driver = engine::GameObject::Find(SceneController::kObjectName);
            for (PlayScene_Controller::Population* bound : driver->GetComponents<PlayScene_Controller::Population>())
                driver->RemoveComponent(dynamic_cast<engine::Component*>(bound));
            driver->AddComponent<RecordingPopulation>();
        });
        PlayerManager& player = PlayerManager::GetInst();
        player.m_pSelectCharacter = player.m_lCharacterList.front();
        MapManager::GetInst().SetNowSelectMap(1);
        MapManager::GetInst().selectPlayType = 1;
    }

    MapManager::MapData& Map() { return *MapManager::GetInst().GetNowSelectMap(); }

    // Loads the run, runs its first frame (the stages built, the set-up at its end); the driver.
    PlayScene_Controller* Run() {
        engine::SceneManager::LoadScene(PlayScene_Controller::kSceneName);
        engine::FrameLoop::Tick(0.001f);  // built
        engine::FrameLoop::Tick(0.001f);  // first frame and set-up
        return SceneController::Find<PlayScene_Controller>();
    }

    // The world and the HUD drawn headless into <build>/file.
    void SaveScreen(const std::string& file) {
        m_renderer->BeginFrame(true);
        engine::Camera::DrawWorld(*m_renderer);
        engine::UiRoot::DrawAll(*m_renderer);
        m_renderer->EndFrame();
        EXPECT_TRUE(m_renderer->SaveFramePng(std::string(DH_BUILD_DIR) + "/" + file));
    }

    using Direction = MapCreator::Direction;
    static Direction Entry(const PlayScene_Controller& run, int n) {
        return run.m_dStageMap.at(n).m_pMapGenerator->m_ePrevEdgePos;
    }
    static Direction Exit(const PlayScene_Controller& run, int n) {
        return run.m_dStageMap.at(n).m_pMapGenerator->m_eNextEdgePos;
    }
};

inline bool RecordingPopulation::standIn = true;
inline bool RecordingPopulation::withExplorer = true;
inline bool RecordingPopulation::withBoxes = false;
inline int RecordingPopulation::boxLayer = 0;
inline std::vector<std::string> RecordingPopulation::calls;
