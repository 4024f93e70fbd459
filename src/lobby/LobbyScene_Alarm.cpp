/*
 * Keeps a row of alarm buttons in step with the player's data. Each check computes one condition
 * and hands it to Show, which leads to UpdateAlarm (redraw, or create and slide in) or RemoveAlarm
 * (shrink, destroy, close the gap). The order of m_lAlarmList is the order on screen, and a button
 * that is shrinking stays in it, marked as deleting, until its tween ends. Checks run from Init,
 * from the answers, and from the frame and one-second clocks. The remaining steps are passed on to
 * the driver on the same object.
 */
#include "lobby/LobbyScene_Alarm.h"

#include <algorithm>

#include "data/SubUtill.h"
#include "engine/core/Ease.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Tweens.h"
#include "engine/io/Settings.h"
#include "engine/ui/UiButton.h"
#include "lobby/LobbyScene_Controller.h"
#include "model/CharacterManager.h"
#include "model/GuideManager.h"
#include "model/MapManager.h"
#include "model/MissionManager.h"
#include "model/PlayerManager.h"
#include "model/RoomManager.h"
#include "model/TutorialManager.h"
#include "shell/SoundManager.h"

namespace {

using Kind = LobbyScene_AlarmContent::Kind;

bool TutorialRuns() {
    const TutorialManager* tutorial = TutorialManager::Instance();
    return tutorial && tutorial->isEnable();
}

// Null entries and entries without character data are skipped, so they never raise an alarm.
std::int32_t CountWaiting(std::int32_t grade) {
    std::int32_t count = 0;
    for (const auto& own : PlayerManager::GetInst().m_lWaitCharacterList)
        if (own && own->m_pData && own->m_pData->m_iGrade == grade) ++count;
    return count;
}

std::int32_t CountAutoExploreThemes() {
    std::int32_t count = 0;
    for (const auto& theme : MapManager::GetInst().m_lThemaDataList)
        if (theme && theme->m_iAECharacterSrl != 0) ++count;
    return count;
}

std::int32_t GuideStepCount() { return static_cast<std::int32_t>(GuideManager::GetInst().m_lGuideStep.size()); }

}  // namespace

// ---- Conditions ----

std::vector<std::int32_t> LobbyScene_Alarm::CuredMutants() {
    const CharacterManager& characters = CharacterManager::GetInst();
    const std::int64_t now = SubUtill::GetServerTime();
    std::vector<std::int32_t> cured;
    for (const auto& own : PlayerManager::GetInst().m_lCharacterList) {
        if (!own || !own->m_pData || own->m_pData->m_iGrade != CharacterManager::kGradeMutant) continue;
        // A mutant is done once its cure count equals its starting pollution level, for example 3
        // of 3. Otherwise a running slot (start time not 0) is measured against the row of the
        // next cure: with a count of 1, row 2 is read, and the mutant counts once that row's
        // m_iCureTime has passed. Without a row it is not done.
        bool done = own->m_iCureCount == own->m_pData->m_iStartPollutionLevel;
        if (!done && own->m_iSlotStartTime != 0) {
            const CharacterManager::MutationCureData* row = characters.GetMutationCureData(own->m_iCureCount + 1);
            done = row && now - own->m_iSlotStartTime >= row->m_iCureTime;
        }
        if (done) cured.push_back(own->m_iId);
    }
    return cured;
}

std::int32_t LobbyScene_Alarm::LabelCount(std::int32_t kind) {
    switch (kind) {
        case Kind::kCure: return static_cast<std::int32_t>(CuredMutants().size());
        case Kind::kWaitMutation: return CountWaiting(CharacterManager::kGradeMutant);
        case Kind::kWaitCitizen: return CountWaiting(CharacterManager::kGradeCitizen);
        case Kind::kAutoExplore: return CountAutoExploreThemes();
        // The steps left, counting the current one: with 10 steps, step 3 gives 8 and step 10
        // gives 1. At step 11 it would give 0, but GuideStepClearCheck removes the alarm by then.
        case Kind::kGuideStep: return GuideStepCount() - PlayerManager::GetInst().m_iGuideStep + 1;
        default: return -1;
    }
}

// The production and level-up checks run here even during the tutorial, when SecondUpdate holds
// them back.
void LobbyScene_Alarm::Init() {
    WaitMutationCheck();
    WaitCitizenCheck();
    ExploreWaitCharacterCheck();
    CompleteCreateCheck();
    CompleteCureCheck();
    CompleteMissionCheck();
    AutoExploreCheck();
    GuideStepClearCheck();
    NextMapUnlockCheck();
    LevelUpCharacterCheck();
}

void LobbyScene_Alarm::CompleteCureCheck() { Show(Kind::kCure, !CuredMutants().empty()); }

void LobbyScene_Alarm::CompleteCreateCheck() {
    const RoomManager& rooms = RoomManager::GetInst();
    if (!rooms.isCreateRoomCheck()) return;  // no work room: the alarm stays as it is
    const PlayerManager& player = PlayerManager::GetInst();
    const std::int64_t since = static_cast<std::int64_t>(SubUtill::GetServerTime()) - player.m_iLastCreateTime;
    Show(Kind::kCreate, rooms.GetCreateGoldTime(player.m_iCreateGoldCount) < since);
}

void LobbyScene_Alarm::CompleteMissionCheck() {
    const auto& missions = PlayerManager::GetInst().m_pMissionList;
    // Reaching the target exactly is enough, for example 5 of 5. An empty list removes the alarm.
    Show(Kind::kMission, std::any_of(missions.begin(), missions.end(), [](const auto& mission) {
             return mission && mission->m_iProgress >= mission->m_iMissionRef;
         }));
}

void LobbyScene_Alarm::ExploreWaitCharacterCheck() {
    const auto& list = PlayerManager::GetInst().m_lCharacterList;
    Show(Kind::kExploreWait, std::any_of(list.begin(), list.end(), [](const auto& own) {
             return own && (own->m_iExploreWaitType == 1 || own->m_iExploreWaitType == 2);
         }));
}

void LobbyScene_Alarm::WaitMutationCheck() { Show(Kind::kWaitMutation, CountWaiting(CharacterManager::kGradeMutant) > 0); }

void LobbyScene_Alarm::WaitCitizenCheck() { Show(Kind::kWaitCitizen, CountWaiting(CharacterManager::kGradeCitizen) > 0); }

void LobbyScene_Alarm::AutoExploreCheck() { Show(Kind::kAutoExplore, CountAutoExploreThemes() > 0); }

void LobbyScene_Alarm::GuideStepClearCheck() {
    // During the tutorial the guide alarm is neither added nor removed; it stays as it was.
    if (TutorialRuns()) return;
    Show(Kind::kGuideStep, PlayerManager::GetInst().m_iGuideStep <= GuideStepCount());
}

void LobbyScene_Alarm::NextMapUnlockCheck() {
    const MapManager& maps = MapManager::GetInst();
    const auto last = maps.GetLastOpenMapData();
    // Without a last open map, or without a map after it, next is null and the alarm is removed.
    // The null test must come first below, because the later tests read through next.
    const auto next = last ? maps.GetMapData(last->m_iNextId) : nullptr;
    Show(Kind::kNextMap,
         next && PlayerManager::GetInst().GetGold() >= next->m_iUnlockGold && maps.IsUnlockConditionCheck(*next));
}

void LobbyScene_Alarm::LevelUpCharacterCheck() {
    const CharacterManager& characters = CharacterManager::GetInst();
    const auto& list = PlayerManager::GetInst().m_lCharacterList;
    Show(Kind::kLevelUp, std::any_of(list.begin(), list.end(), [&](const auto& own) {
             // Characters at the maximum level are left out before their level row is read; one
             // with no level row does not count either.
             if (!own || characters.IsMaxLevel(own->m_iExp)) return false;
             const auto* level = characters.GetCitizenLevelData(characters.GetCitizenLevelByExp(own->m_iExp));
             return level && characters.GetNowExp(*own) >= level->m_iNextExp;
         }));
}

// ---- The bar ----

void LobbyScene_Alarm::Bind() {
    // Runs on each new alarm but searches only while either reference is empty, so a bar that is
    // destroyed or not yet built is looked for again.
    if (m_pAlarmGrid.Get() && m_pAlarmContent.Get()) return;
    const LobbyScene_Controller* driver = Driver();
    const engine::Transform* basic = driver ? driver->m_pBasicPanel.Get() : nullptr;
    if (!basic) return;
    m_pAlarmGrid = basic->Owner()->FindChild(kGridPath);
    m_pAlarmContent = basic->Owner()->FindChild(kContentPath);
    if (!m_pAlarmGrid.Get() || !m_pAlarmContent.Get()) engine::Log::Warning("the lobby has no alarm bar");
}

LobbyScene_Controller* LobbyScene_Alarm::Driver() const { return GetComponent<LobbyScene_Controller>(); }

LobbyScene_AlarmContent* LobbyScene_Alarm::GetAlarm(std::int32_t id) const {
    // A button that is shrinking away is passed over. If its condition turns true again meanwhile,
    // UpdateAlarm makes a new button instead of redrawing the one about to be destroyed.
    for (const auto& ref : m_lAlarmList) {
        LobbyScene_AlarmContent* alarm = ref.Get();
        if (alarm && alarm->m_iId == id && !alarm->m_isDeleting) return alarm;
    }
    return nullptr;
}

void LobbyScene_Alarm::UpdateAlarm(std::int32_t id) {
    // A shown alarm is only redrawn. The checks repeat, some each second, and would otherwise add
    // a second button of the same kind, replay the sound and ask for the guide focus again.
    if (LobbyScene_AlarmContent* shown = GetAlarm(id)) {
        shown->SetAlarm();
        return;
    }
    Bind();
    engine::GameObject* grid = m_pAlarmGrid.Get();
    const engine::GameObject* content = m_pAlarmContent.Get();
    if (!grid || !content) return;
    engine::GameObject* object = engine::GameObject::Instantiate(content, grid);
    object->SetActive(true);
    engine::Transform* transform = engine::Transform::Of(object);
    transform->SetLocalPosition({kStartX, kRowY, 0});
    // The template may already carry the component, in which case the copy has it too and no
    // second one is added.
    auto* alarm = object->GetComponent<LobbyScene_AlarmContent>();
    if (!alarm) alarm = object->AddComponent<LobbyScene_AlarmContent>();
    alarm->m_iId = id;
    alarm->m_pAlarm = this;
    // Must come before the slide-in, which takes the target slot from the list's size: the third
    // alarm moves to (3 - 1) x 100 - 300 = -100.
    m_lAlarmList.emplace_back(alarm);
    if (auto* button = object->GetComponent<engine::UiButton>()) {
        // The click holds a weak reference, so it does nothing once the alarm is gone.
        engine::WeakRef<LobbyScene_AlarmContent> self(alarm);
        button->SetOnClick([self] {
            if (LobbyScene_AlarmContent* a = self.Get()) a->SelectAlarm();
        });
    }
    alarm->SetAlarm();
    SetAlarm(*transform);

    if (TutorialRuns()) return;
    // Outside the tutorial, a new button of these two kinds gets the guide focus while its stored
    // flag is still 0 and the stored guide step matches: 4 for waiting mutants, 2 for returned
    // explorers. A missing "GuideStep" reads as 1, which matches neither.
    const bool mutantGuide = id == Kind::kWaitMutation && engine::Settings::GetInt("MutationGet", 0) == 0 &&
                             engine::Settings::GetInt("GuideStep", 1) == 4;
    const bool returnGuide = id == Kind::kExploreWait && engine::Settings::GetInt("ExploreReturn", 0) == 0 &&
                             engine::Settings::GetInt("GuideStep", 1) == 2;
    if (mutantGuide || returnGuide) {
        if (LobbyScene_Controller* driver = Driver()) driver->GuideFocusOn(transform, true);
    }
}

void LobbyScene_Alarm::SetAlarm(engine::Transform& button) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayShot("dh_alarm");
    // Needs a list that already holds the button; with an empty one, size() - 1 would wrap around.
    // Buttons still shrinking are counted, and RemainAlarmMove corrects the position when they go.
    engine::Tweens::MoveLocalX(&button, SlotX(m_lAlarmList.size() - 1), kMoveTime)
        .SetEase(engine::Ease::OutQuad)
        .SetLink(button.Owner());
}

void LobbyScene_Alarm::RemoveAlarm(std::int32_t id) {
    if (LobbyScene_AlarmContent* shown = GetAlarm(id)) DeleteAlarm(*shown);
}

void LobbyScene_Alarm::DeleteAlarm(LobbyScene_AlarmContent& button) {
    // Set first, so that GetAlarm stops finding this button and a repeated RemoveAlarm does not
    // restart the shrink.
    button.m_isDeleting = true;
    if (auto* press = button.GetComponent<engine::UiButton>()) {
        press->SetPressReaction(false);
        press->SetPressScaling(false);
    }
    engine::Transform* transform = engine::Transform::Of(button.Owner());
    // Stops a slide still under way before the shrink starts on the same transform.
    engine::Tweens::Kill(transform);
    // The bar or the button may be destroyed before the tween ends, so the completion checks both
    // weak references.
    engine::WeakRef<LobbyScene_AlarmContent> gone(&button);
    engine::WeakRef<LobbyScene_Alarm> self(this);
    engine::Tweens::ScaleTo(transform, 0.0f, kShrinkTime)
        .SetEase(engine::Ease::OutQuad)
        .SetLink(button.Owner())
        .OnComplete([self, gone] {
            LobbyScene_Alarm* bar = self.Get();
            LobbyScene_AlarmContent* alarm = gone.Get();
            if (!bar || !alarm) return;
            auto& list = bar->m_lAlarmList;
            // The entry is erased while its reference still resolves, as it is matched by pointer.
            // The others move only afterwards, when their indexes have closed up.
            list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& ref) { return ref.Get() == alarm; }),
                       list.end());
            engine::GameObject::DestroyImmediate(alarm->Owner());
            bar->RemainAlarmMove();
        });
}

void LobbyScene_Alarm::RemainAlarmMove() {
    // Dropping dead references first keeps the indexes dense and lets the loop use each entry
    // without a null test.
    std::erase_if(m_lAlarmList, [](const auto& ref) { return !ref.Get(); });
    for (std::size_t i = 0; i < m_lAlarmList.size(); ++i) {
        engine::Transform* transform = engine::Transform::Of(m_lAlarmList[i]->Owner());
        // A shrinking button must keep its tween, because the tween's completion is what takes it
        // off the list and destroys it. Until then it still holds its slot.
        if (m_lAlarmList[i]->m_isDeleting) continue;
        engine::Tweens::Kill(transform);
        engine::Tweens::MoveLocalX(transform, SlotX(i), kMoveTime).SetEase(engine::Ease::OutQuad).SetLink(transform->Owner());
    }
}

void LobbyScene_Alarm::GuideFocusOnAlarm(std::int32_t alarm) {
    LobbyScene_AlarmContent* shown = GetAlarm(alarm);
    if (LobbyScene_Controller* driver = Driver(); driver && shown) driver->GuideFocusOn(engine::Transform::Of(shown->Owner()), true);
}

void LobbyScene_Alarm::GuideFocusOffAlarm(std::int32_t alarm) {
    LobbyScene_AlarmContent* shown = GetAlarm(alarm);
    if (LobbyScene_Controller* driver = Driver(); driver && shown) driver->GuideFocusOff(engine::Transform::Of(shown->Owner()));
}

// ---- Clocks ----

void LobbyScene_Alarm::Update() {
    const float dt = engine::Time::DeltaTime();
    m_fSecondTimer += dt;
    // The timer restarts from 0 and drops the excess, so a single frame of 3.5 s runs SecondUpdate
    // once, not three times.
    if (m_fSecondTimer >= 1.0f) {
        SecondUpdate();
        m_fSecondTimer = 0;
    }
    MissionManager& missions = MissionManager::GetInst();
    if (!TutorialRuns()) missions.Update(dt);
    // Handles at most one completed mission per frame, during the tutorial too, although the
    // mission clock itself stands still then.
    if (const auto complete = missions.GetCheckedMissionComplete()) {
        complete->m_bCheckedComp = true;
        CompleteMissionCheck();
    }
}

void LobbyScene_Alarm::SecondUpdate() {
    if (!TutorialRuns()) {
        CompleteCreateCheck();
        LevelUpCharacterCheck();
    }
    CompleteCureCheck();
}

// ---- The driver's own steps ----

void LobbyScene_Alarm::LobbySceneStepCheck() {
    // This and the steps below reach the driver as a component of the same object and do nothing
    // when it is absent.
    if (LobbyScene_Controller* driver = Driver()) driver->LobbySceneStepCheck();
}
void LobbyScene_Alarm::RandomEventCheck() {
    if (LobbyScene_Controller* driver = Driver()) driver->RandomEventCheck();
}
void LobbyScene_Alarm::CitizenHpCheck() {
    if (LobbyScene_Controller* driver = Driver()) driver->CitizenHpCheck();
}
void LobbyScene_Alarm::CheckSpecialProduct() {
    if (LobbyScene_Controller* driver = Driver()) driver->CheckSpecialProduct();
}
void LobbyScene_Alarm::SpecialProductCheck() {
    if (LobbyScene_Controller* driver = Driver()) driver->SpecialProductCheck();
}
void LobbyScene_Alarm::DesireTimeCheck() {
    if (LobbyScene_Controller* driver = Driver()) driver->DesireTimeCheck();
}
