#pragma once
// A new player's tutorial played headless against the local server that keeps its accounts, as a
// player would: each page leafed through, the pointed control pressed, the pointed room tapped,
// the run played (the explorer taken to the boxes and citizens to find, killed once and revived
// through the death pages, then back out the way it came and the result screen's OK pressed)
// until the closing request brings the real shelter back.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "engine/EngineFixture.h"
#include "engine/core/Config.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/io/Device.h"
#include "engine/io/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRoot.h"
#include "explore/BoxObj.h"
#include "explore/CharacterObj.h"
#include "explore/JoyStick.h"
#include "explore/MapCreator.h"
#include "explore/PlayScene_Controller.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/LobbyScene_Room.h"
#include "model/PlayerManager.h"
#include "model/RoomManager.h"
#include "model/SceneTransManager.h"
#include "model/TutorialManager.h"
#include "platform/Services.h"
#include "services/TutorialScript.h"
#include "services/Tutorial_PagePanel.h"
#include "shell/AutoFade.h"
#include "shell/LoginScene_Controller.h"
#include "shell/UI_FeedbackPanel.h"
#include "shell/WebServer.h"
#include "stubserver/StubGameServer.h"
#include "support/ColdStartFixture.h"
#include "support/FeedbackDialogs.h"
#include "support/GameReset.h"
#include "support/ScopedEnv.h"
#include "support/StoredAccounts.h"
#include "support/TempFolder.h"

class TutorialPlayFixture : public ColdStartFixture {
protected:
    bool InstallAnswers() override {
        const testing::AssertionResult installed = m_accounts.Install(m_server, m_dir / "server");
        EXPECT_TRUE(installed);
        return installed;
    }

    static bool Settled(std::string_view scene) {
        const WebServer* web = WebServer::Existing();
        return engine::SceneManager::CurrentName() == scene && !AutoFade::Fading() &&
               !(web && (web->GetIsRequesting() || web->QueuedCount() > 0));
    }
    static TutorialManager* Tutorial() { return TutorialManager::Existing(); }
    static int Step() { return Tutorial() ? Tutorial()->GetNowStep() : 0; }

    static bool Press(engine::GameObject* object) {
        auto* button = object ? object->GetComponent<engine::UiButton>() : nullptr;
        if (!button || !button->Enabled() || !object->ActiveInHierarchy()) return false;
        if (!s_byTouch) {
            button->Click();
            return true;
        }
        TouchAt(engine::UiRoot::WorldToScreen(engine::Transform::Of(object)->Position()));
        return true;
    }
    // A touch through the input layer at a point of the screen, and its frames.
    static void TouchAt(engine::Vector2 at) {
        engine::Input::Feed({{engine::InputEvent::Type::PointerDown, at.x, at.y}});
        Frame();
        engine::Input::Feed({{engine::InputEvent::Type::PointerUp, at.x, at.y}});
        Frame();
        engine::Input::Feed({});
    }
    // Presses and room choices go through the input layer as touches (else buttons are clicked
    // and rooms chosen directly).
    inline static bool s_byTouch = false;
    // The page panel on screen, or null.
    static Tutorial_PagePanel* Page() {
        engine::GameObject* holder = engine::GameObject::Find(TutorialManager::kPanelName);
        if (!holder) return nullptr;
        for (engine::GameObject* child : holder->Children()) {
            auto* panel = child->GetComponent<Tutorial_PagePanel>();
            if (panel && child->ActiveInHierarchy() && !child->IsDestroyPending()) return panel;
        }
        return nullptr;
    }
    // What the last cursor points at, or null.
    static engine::GameObject* Pointed() {
        const TutorialManager* tutorial = Tutorial();
        if (!tutorial) return nullptr;
        for (auto it = tutorial->CursorList().rbegin(); it != tutorial->CursorList().rend(); ++it)
            if (const engine::GameObject* cursor = it->Get()) return cursor->Parent();
        return nullptr;
    }

    // The screen as it shows now, written to the build folder.
    void Shot(const std::string& name) {
        m_renderer->BeginFrame(true);
        m_renderer->Clear({16, 18, 26, 255});
        engine::Camera::DrawWorld(*m_renderer);
        engine::UiRoot::DrawAll(*m_renderer);
        m_renderer->EndFrame();
        EXPECT_TRUE(m_renderer->SaveFramePng(std::string(DH_BUILD_DIR) + "/" + name));
    }
    // The steps whose screen is written on their first frames.
    inline static const std::set<int> kShots = {200, 1050, 1225, 1700, 3100, 4550};

    // What the cursor points at, for failure messages.
    static std::string Pointing() {
        const engine::GameObject* target = Pointed();
        std::string page = Page() ? "page " + Page()->Owner()->Path() + " " + std::to_string(Page()->NowContent()) + "; " : "";
        if (!target) return page + "no cursor";
        const auto* button = target->GetComponent<engine::UiButton>();
        return page + target->Path() + (target->ActiveInHierarchy() ? " shown" : " hidden") +
               (button ? (button->Enabled() ? ", enabled" : ", disabled") : ", no button");
    }

    // The next start of the program on the same data folder, to the lobby: the returning guest's
    // tap on the login screen.
    void StartAgain() {
        Launch();
        ASSERT_TRUE(RunUntil([] {
            const LoginScene_Controller* login = SceneController::Find<LoginScene_Controller>();
            const engine::UiLabel* state = login ? login->m_pStateLabel.Get() : nullptr;
            return state && state->Text() == LanguageManager::GetInst().GetText("TOUCH_SCREEN");
        }));
        auto* tap = SceneController::Find<LoginScene_Controller>()->m_pRootPanel.Get()->FindChild("Main/BackGround");
        tap->GetComponent<engine::UiButton>()->Click();
        ASSERT_TRUE(RunUntil([] { return Settled(SceneTransManager::kLobbyScene); }));
    }
    // The running tutorial played step by step until its closing request's answer ends it (at
    // most 240 s of real time); a step with nothing to do for 100 moves fails.
    void PlayTutorial();
    // The run of steps 1200 to 1600: the explorer taken to each box and citizen to find, each
    // found in turn; then it dies once (the death pages, 1250 and 1275, revive it at 1225).
    void PlayRun();
    // Back out of the run the way the explorer came in, to the run's result screen.
    void WalkOut(PlayScene_Controller* run);
    static engine::Vector2 Middle(const PlayScene_Controller::Stage& stage);
    // One move of the player for the step in force; false when nothing could be done.
    bool Move();

    StoredAccounts m_accounts;
    std::vector<int> m_steps;  // each step seen, in order
    bool m_runPlayed = false;
    bool m_walkedOut = false;
};

inline void TutorialPlayFixture::PlayRun() {
    PlayScene_Controller* run = SceneController::Find<PlayScene_Controller>();
    ASSERT_NE(run, nullptr);
    UnitBase* explorer = run->m_pChar.Get();
    ASSERT_NE(explorer, nullptr);
    engine::Transform* self = engine::Transform::Of(explorer->Owner());
    int found = 0;
    for (auto& [n, stage] : run->m_dStageMap) {
        std::vector<engine::GameObject*> finds;
        for (const auto& box : stage.m_pItemBoxObjs)
            if (box.Get()) finds.push_back(box.Get());
        for (const auto& citizen : stage.m_pCharacterObjs)
            if (citizen.Get()) finds.push_back(citizen.Get());
        for (engine::GameObject* find : finds) {
            if (found >= 3) break;
            self->SetPosition(engine::Transform::Of(find)->Position());
            const auto opened = [find] {
                if (const auto* box = find->GetComponent<BoxObj>()) return box->GetIsOpen();
                if (const auto* citizen = find->GetComponent<CharacterObj>()) return citizen->GetIsRescue();
                return true;
            };
            if (RunUntil(opened, 15)) ++found;
        }
    }
    EXPECT_GE(found, 3) << "the tutorial map holds three finds";
    m_runPlayed = true;
    explorer->SetHp(0);
    ASSERT_TRUE(RunUntil([] { return Step() == 1250; }, 15)) << "a death in the run turns to the death pages";
}

inline void TutorialPlayFixture::WalkOut(PlayScene_Controller* run) {
    engine::GameObject* result = run->m_pResultPanel.Get();
    ASSERT_NE(result, nullptr);
    const auto pos = [run] {
        const engine::Vector3 at = engine::Transform::Of(run->m_pChar->Owner())->Position();
        return engine::Vector2{at.x, at.y};
    };
    // The stick held toward a point until done().
    const auto walk = [run, pos](engine::Vector2 to, const std::function<bool()>& done) {
        const bool reached = RunUntil([&] {
            if (done()) return true;
            const engine::Vector2 d = to - pos();
            run->m_pJoyStick->Dir = d.Length() > 0 ? d / d.Length() : engine::Vector2{};
            return false;
        }, 15);
        run->m_pJoyStick->Dir = {};
        return reached;
    };
    // The tutorial's stages have no exit door: the way out of the run is back through the first
    // stage's entry tile, stage by stage.
    for (int stages = 0; stages < 10 && !result->ActiveSelf(); ++stages) {
        const int stage = run->GetNowStageNum();
        const engine::Vector2 middle = Middle(*run->GetNowStage());
        ASSERT_TRUE(walk(middle, [run] { return run->IsStart(); })) << "off the entry tile of stage " << stage;
        const engine::Vector2 entry = run->m_vStartPos;
        const engine::Vector2 near = entry + (middle - entry) / (middle - entry).Length();
        engine::Transform::Of(run->m_pChar->Owner())->SetPosition({near.x, near.y, near.y * UnitBase::kDepthPerHeight});
        ASSERT_TRUE(walk(entry, [&] { return run->GetNowStageNum() != stage || !run->IsStart(); }))
            << "onto the entry tile of stage " << stage << " at " << pos().x << "," << pos().y;
        ASSERT_TRUE(RunUntil([&] { return result->ActiveSelf() || run->GetNowStageNum() != stage; }, 10))
            << "out of stage " << stage;
    }
    EXPECT_TRUE(result->ActiveSelf()) << "the way out shows the result screen";
}

inline engine::Vector2 TutorialPlayFixture::Middle(const PlayScene_Controller::Stage& stage) {
    const MapCreator* generator = stage.Generator();
    const engine::Vector2 cell = generator->CellSize();
    const engine::Vector3 at = engine::Transform::ToWorld(
        stage.m_pMap.Get(), {generator->m_iMapWidthSellSzie * cell.x / 2, generator->m_iMapHeightSellSize * cell.y / 2, 0});
    return {at.x, at.y};
}

inline bool TutorialPlayFixture::Move() {
    const int step = Step();
    if (Tutorial_PagePanel* page = Page()) return Press(page->Owner()->FindChild("NextStepBtn"));
    if (step == 1225 && !m_runPlayed) {
        PlayRun();
        return true;
    }
    if (step == 1225 && !m_walkedOut) {  // the death pages' OK on the result screen revives
        PlayScene_Controller* run = SceneController::Find<PlayScene_Controller>();
        if (!run || !run->m_pChar.Get() || !run->m_pResultPanel.Get()) return false;
        if (run->m_pResultPanel->ActiveInHierarchy()) return Press(run->m_pResultPanel->FindChild("OkBtn"));
        if (run->m_pChar->GetHp() <= 0) return false;
        m_walkedOut = true;
        WalkOut(run);
        return true;
    }
    if (engine::GameObject* target = Pointed()) {
        if (auto* room = target->GetComponent<LobbyScene_Room>()) {
            LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>();
            if (!lobby) return false;
            if (s_byTouch) {
                const engine::Vector3 at = engine::Transform::Of(room->Owner())->Position();
                TouchAt(engine::Camera::Main()->WorldToScreen({at.x, at.y - 0.3f, 0}));
            } else {
                lobby->SelectRoom(*room);
            }
            return true;
        }
        return Press(target);
    }
    return false;
}

inline void TutorialPlayFixture::PlayTutorial() {
    const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(240);
    int stuck = 0;
    while (Tutorial() && Tutorial()->isEnable() && std::chrono::steady_clock::now() < bound) {
        const int step = Step();
        if (m_steps.empty() || m_steps.back() != step) {
            m_steps.push_back(step);
            stuck = 0;
            if (kShots.count(step)) {
                RunFor(0.5f);
                Shot("tutorial_step_" + std::to_string(step) + ".png");
            }
        }
        if (!Move()) ++stuck;
        RunFor(0.1f);
        ASSERT_LT(stuck, 100) << "nothing to do at step " << step << " (" << Pointing() << "); steps: " << testing::PrintToString(m_steps);
    }
    ASSERT_FALSE(Tutorial() && Tutorial()->isEnable()) << "steps: " << testing::PrintToString(m_steps);
}
