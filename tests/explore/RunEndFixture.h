#pragma once
// The run with a real explorer in the middle of its first stage (its clock stopped, the camera on
// it), and the ways a run ends: a death after its "dead" animation and the result screen it leads
// to, or a walk out.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Config.h"
#include "explore/Character.h"
#include "explore/CharacterObj.h"
#include "explore/JoyStick.h"
#include "explore/PlaySceneFixture.h"
#include "model/CharacterManager.h"
#include "model/PlayerManager.h"
#include "platform/ServiceKeys.h"
#include "platform/Services.h"
#include "shell/AdManager.h"
#include "shell/UI_FeedbackPanel.h"

class RunEndFixture : public PlaySceneFixture {
protected:
    void SetUp() override {
        PlaySceneFixture::SetUp();
        RecordingPopulation::withExplorer = false;
    }

    PlayScene_Controller* Start() {
        run = Run();
        if (!run) return nullptr;
        const MapCreator* stage = run->GetNowStage()->Generator();
        const engine::Vector2 cell = stage->CellSize();
        explorer = Character::Situate(*run, stage->m_iMapWidthSellSzie * cell.x / 2, stage->m_iMapHeightSellSize * cell.y / 2);
        engine::FrameLoop::Tick(0.001f);
        run->m_pFollowCamera->SetTarget(engine::Transform::Of(explorer->Owner()));
        run->m_lShowUpMessages.clear();
        return run;
    }
    static void Seconds(float s) {
        for (float t = 0; t < s - 1e-4f; t += 0.05f) engine::FrameLoop::Tick(0.05f);
    }
    // The explorer dies; the check after its "dead" animation opens the result screen.
    void Die() {
        explorer->SetHp(0);
        Seconds(3);
    }
    // The explorer arrived alive at the end of its walk out.
    void WalkedOut() {
        run->GameOver(0.5f);
        Seconds(0.6f);
    }
    engine::GameObject* Result(std::string_view path = {}) const {
        engine::GameObject* panel = run->m_pResultPanel.Get();
        return path.empty() || !panel ? panel : panel->FindChild(path);
    }
    bool Shown(std::string_view path) const {
        const engine::GameObject* part = Result(path);
        return part && part->ActiveInHierarchy();
    }
    static std::string LabelText(engine::GameObject* object) {
        const auto* label = object ? object->GetComponent<engine::UiLabel>() : nullptr;
        return label ? label->Text() : "<none>";
    }
    UI_FeedbackPanel& Host() const { return *run->FeedBackPanel(); }
    std::string OpenOkText() const {
        return Host().IsOpen(UI_FeedbackPanel::kOkBack) ? LabelText(Host().Owner()->FindChild("OkBack/Label")) : "";
    }
    std::string OpenQuestionText() const {
        return Host().IsOpen(UI_FeedbackPanel::kOkCancelBack) ? LabelText(Host().Owner()->FindChild("OkCancelBack/Label"))
                                                              : "";
    }
    // The last request queued or in flight of that path, as sent; empty when none was.
    std::string SentBody(const std::string& path) {
        std::string body;
        for (const auto& request : m_server.Requests())
            if (request.path == path) body = request.body;
        return body;
    }
    // An ad of each unit loaded.
    static void AdsReady() {
        engine::Config::Set(platform::ServiceKeys::kAdSdkKey, "sdk-key");
        engine::Config::Set(platform::ServiceKeys::kInterstitialAdUnit, "interstitial-unit");
        engine::Config::Set(platform::ServiceKeys::kRewardedAdUnit, "rewarded-unit");
        AdManager::Instance()->Init();
        for (int i = 0; i < 2; ++i) platform::Services::Pump(0.05f);
    }
    // A rescued character lying on the stage, already in the party.
    engine::GameObject* Rescued(std::int32_t grade, std::int32_t pollution, const std::string& name) {
        engine::GameObject* body = engine::GameObject::Create("Rescued", run->GetNowStage()->m_pMap.Get());
        auto* obj = body->AddComponent<CharacterObj>();
        auto character = std::make_shared<CharacterManager::TempCharacterOwn>();
        CharacterManager::CharacterBaseData& data = *character->m_pData;
        data.m_strName = name;
        data.m_iGrade = grade;
        data.m_iRareType = 2;
        data.m_iSexType = 2;
        data.m_iSkinColorId = 1;
        data.m_iHairId = 0;
        data.m_iFaceId = 1;
        data.m_iJobId = 1;
        data.m_iStartPollutionLevel = pollution;
        obj->m_pTempCharacterOwn = character;
        run->m_lGetCharacterList.emplace_back(body);
        return body;
    }

    PlayScene_Controller* run = nullptr;
    Character* explorer = nullptr;
};
