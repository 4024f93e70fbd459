// LobbyScene_WebRequest: the mission and random-event builders and the answers of the figures'
// random event, the gate repair and the tutorial's end (LobbyEventAnswers).
// Their refusals show the raw error text (path and error type), so the player knows the action
// failed.
#include <string>

#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "engine/Ease.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "lobby/LobbyDialogs.h"
#include "lobby/LobbyGoldEffects.h"
#include "lobby/LobbyScene_CharacterUnit.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/LobbyScene_Room.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "model/AnalyticsManager.h"
#include "model/PlayerManager.h"
#include "model/TutorialManager.h"
#include "platform/JsonList.h"
#include "platform/JsonMap.h"

namespace {

constexpr engine::ColorF kEventText{1, 0.92f, 0, 1};
constexpr engine::ColorF kEventOutline{0.15f, 0.15f, 0, 1};
constexpr float kEventOutlineWidth = 0.02f;

platform::JsonList One(std::int32_t value) {
    platform::JsonList list;
    list.Add(value);
    return list;
}

engine::ColorF WithAlpha(engine::ColorF color, float alpha) {
    color.a = alpha;
    return color;
}

// "+250N" over the figure: shown at (0, 1.1), rising to 1.5 in 1.5 s, then fading out in 1 s and
// hidden.
void ShowEventGain(LobbyScene_CharacterUnit& figure, std::int32_t gain) {
    engine::TextMesh* text = figure.m_pTextMesh.Get();
    if (!text) return;
    text->SetText("+" + std::to_string(gain) + "N");
    text->SetColor(kEventText);
    text->SetOutline(text->Outline() > 0 ? text->Outline() : kEventOutlineWidth, kEventOutline);
    engine::GameObject* object = text->Owner();
    engine::Transform* at = engine::Transform::Of(object);
    at->SetLocalPosition({0, 1.1f, 0});
    at->SetLocalScale(engine::Vector3{1.2f, 1.2f, 1});
    object->SetActive(true);
    engine::WeakRef<engine::TextMesh> label(text);
    engine::Tweens::Kill(at);
    engine::Tweens::Sequence()
        .Append(engine::Tweens::MoveLocalY(at, 1.5f, LobbyScene_WebRequest::kEventTextRise))
        .Append(engine::Tweens::FromTo<float>(1.0f, 0.0f, LobbyScene_WebRequest::kEventTextFade,
                                              [label](float alpha) {
                                                  if (engine::TextMesh* t = label.Get()) {
                                                      t->SetColor(WithAlpha(kEventText, alpha));
                                                      t->SetOutline(t->Outline(), WithAlpha(kEventOutline, alpha));
                                                  }
                                              })
                    .SetEase(engine::Ease::Linear))
        .AppendCallback([label] {
            if (engine::TextMesh* t = label.Get()) t->Owner()->SetActive(false);
        })
        .SetLink(object);
}

}  // namespace

void LobbyScene_WebRequest::MissionComplete(std::int32_t completeId, std::int32_t openId) {
    platform::JsonMap body;
    body.Set("completeIds", One(completeId));
    body.Set("openIds", One(openId));
    Send("mission/updates", body);
}

void LobbyScene_WebRequest::RandomEvent(std::int32_t srl) {
    platform::JsonMap body;
    body.Set("characterSrl", srl);
    Send("lobby/rewardRandomEvent", body);
}

void LobbyScene_WebRequest::LobbyRandomAdReNew() { Send("lobby/refreshRandomAdTs", {}); }

void LobbyScene_WebRequest::LobbyRandomAdReNewComplete() {
    if (LobbyScene_Controller* driver = Driver()) driver->MakeLobbyRandomAdBox();
}

void LobbyScene_WebRequest::LobbyRandomAdReNewFail(std::int32_t failType) {
    LobbyDialogs::RawError("lobby/refreshRandomAdTs", failType);
    if (LobbyScene_Controller* driver = Driver()) driver->LobbySceneStepCheck();
}

// ---- LobbyEventAnswers ----

void LobbyScene_WebRequest::RandomEventComplete() {
    if (LobbyScene_CharacterUnit* figure = SelectedFigure()) {
        if (auto* gold = SceneController::Find<LobbyGoldEffects>()) gold->RandomCreateGold(*figure);
        const std::int32_t gain = PlayerManager::GetInst().m_iRandomEventGold;
        AnalyticsManager::GetInst().RetentionGoldGet("CitizenBonusEvent", gain);
        figure->ClearRandomEvent();
        figure->UpdateState();
        if (figure->GetUnitState() == LobbyScene_CharacterUnit::CharacterMoveState::SlotEntry)
            figure->StartShotAnimation(0, "jump");
        ShowEventGain(*figure, gain);
    }
    GoldLimitedCheck();
}

void LobbyScene_WebRequest::RandomEventFail(std::int32_t failType) {
    LobbyDialogs::RawError("lobby/rewardRandomEvent", failType);
}

void LobbyScene_WebRequest::RepairGateHpComplete() {
    LobbyScene_Controller* driver = Driver();
    if (!driver) return;
    driver->SetGoodsUI();
    driver->OpenRoomPanel(kRoomGate);
    if (LobbyScene_Room* room = driver->m_pSelectRoom.Get()) room->UpdateGateState();
}

void LobbyScene_WebRequest::RepairGateHpFail(std::int32_t failType) {
    LobbyDialogs::RawError("shelterFloor/repairGateHp", failType);
}

void LobbyScene_WebRequest::ClearTutorialComplete(bool isOnGoing) {
    if (isOnGoing) {
        TutorialManager::Instance()->SkipTutorial();
        return;
    }
    LobbyDialogs::Message("TUTORIAL_FIRST_CANCEL");
}

void LobbyScene_WebRequest::ClearTutorialFail(std::int32_t failType) {
    LobbyDialogs::RawError("user/updateTutorialProcType", failType);
}
