// PlayScene_Controller: the run's end. The check after a death or a walk out (a revival by buffs,
// else the result screen), the result screen's buttons, the revivals paid by ad or rubies, the
// give-up, the way home with its interstitial ad and the run report, and the in-run shop and
// reward reveal that a ruby shortage leads to.
#include <cmath>
#include <string>

#include "data/GlobalManager.h"
#include "data/LanguageManager.h"
#include "data/ResourcesManager.h"
#include "data/SceneController.h"
#include "data/Seam.h"
#include "data/json/JsonObjectCollection.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Tweens.h"
#include "engine/core/Wait.h"
#include "engine/io/Settings.h"
#include "engine/ui/UiButton.h"
#include "explore/Character.h"
#include "explore/JoyStick.h"
#include "explore/PlayScene_Controller.h"
#include "explore/PlayScene_WebRequest.h"
#include "lobby/RewardResultOpener.h"
#include "model/CharacterManager.h"
#include "model/MapManager.h"
#include "model/PlayerManager.h"
#include "model/StageManager.h"
#include "model/TutorialManager.h"
#include "platform/JsonMap.h"
#include "shell/AdManager.h"
#include "shell/UI_FeedbackPanel.h"

namespace {

// Drives a run from its last moment to the lobby. GameOver waits, lets the explorer's buffs revive
// it, and otherwise raises the result screen, whose two buttons branch on whether the explorer is
// dead. Dialogs and ads started there come back through ReviveInFull, ExitGame or GoToLobbyScene.
// The exits meet in GoToLobbyScene, where m_isLeaving lets one exit report run at a time;
// ExitReportFailed lifts that latch so the player can try again. The shop and panel helpers share
// SlideIn and tolerate absent scene parts. BindEndParts has to run after the result panel is
// bound, since it hooks up that panel's buttons.
constexpr std::string_view kFirstExplore = "FirstExplore";
constexpr std::string_view kMarketListBack = "MarketListBack";
constexpr std::string_view kBlackBack = "BlackBack";
constexpr float kSlideFromY = -750;
constexpr float kSlideToY = -50;
constexpr float kSlideTime = 0.2f;
constexpr int kTutorialLivingResultStep = 1700;

// Gives the tutorial only while it is enabled, so callers need a single null test to tell a
// tutorial run from a normal one.
TutorialManager* RunningTutorial() {
    TutorialManager* tutorial = TutorialManager::Instance();
    return tutorial && tutorial->isEnable() ? tutorial : nullptr;
}

std::string Text(std::string_view key, const std::string& arg = {}) { return LanguageManager::GetInst().GetText(key, arg); }

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// A panel not on screen yet comes in from below, then shows.
void SlideIn(engine::GameObject* panel) {
    // A panel that is already active keeps its place and is not animated again. A hidden one is
    // moved to y -750 while still inactive, so it does not show at its old position first, then
    // travels to -50 in 0.2 seconds.
    if (!panel) return;
    if (!panel->ActiveSelf()) {
        engine::Transform* at = engine::Transform::Of(panel);
        at->SetLocalPosition({0, kSlideFromY, 0});
        engine::Tweens::MoveLocalY(at, kSlideToY, kSlideTime).SetEase(engine::Ease::OutQuad).SetLink(panel);
    }
    panel->SetActive(true);
}

// Takes a 64-bit dividend because the caller multiplies two 32-bit figures. A zero divisor, as
// from an unset constant, gives 0 instead of a division fault.
std::int32_t Quotient(std::int64_t dividend, std::int32_t divisor) {
    return divisor == 0 ? 0 : static_cast<std::int32_t>(dividend / divisor);
}

}  // namespace

// ---- The check ----

void PlayScene_Controller::GameOver(float delay) {
    // Stopping the pending check first means that a second call restarts the wait with its own
    // delay, and two checks cannot both open the result screen.
    engine::Tasks::Stop(m_hRevivalCheck);
    m_hRevivalCheck = StartTask(RevivalCheck(delay));
}

engine::Task PlayScene_Controller::RevivalCheck(float delay) {
    co_await engine::Wait::Seconds(delay);
    // The explorer is fetched after the wait, as it may have gone meanwhile. A revival by buffs
    // ends the check here; with no explorer at all the result screen still opens.
    if (Character* explorer = GetExplorer(); explorer && explorer->RevivalByBuffs()) co_return;
    ShowResultUI();
}

// A missing explorer counts as not dead, so the result buttons then take their branches for a
// living one.
bool PlayScene_Controller::ExplorerDead() const {
    const UnitBase* explorer = m_pChar.Get();
    return explorer && explorer->GetUnitState() == UnitBase::UnitState::Dead;
}

void PlayScene_Controller::RevivalStart() {
    ResumeGame();
    if (Character* explorer = GetExplorer()) {
        explorer->SetSkeletonAnimationLoop(true);
        explorer->StartInvincible(1);
    }
    SetStart(true);
    SetJoyStickShown(true);
}

// The stick is released before the explorer moves again, so a drag held from before the pause does
// not carry over. The speed is restored from the base move speed, and the walk goes on in the last
// direction.
void PlayScene_Controller::ResumeGame() {
    if (JoyStick* stick = m_pJoyStick.Get()) stick->Release();
    if (UnitBase* explorer = m_pChar.Get()) {
        explorer->SetNowSpeed(explorer->GetMoveSpeed());
        explorer->Move(explorer->GetMoveDir());
    }
}

// The result panel is hidden even when there is no explorer to revive. wholePoints drops the
// fractions, so a maximum of 120.7 HP revives with 120. Only paid revivals raise
// resurrectionCount; the tutorial's free one does not.
void PlayScene_Controller::ReviveInFull(bool paid, bool wholePoints) {
    SetShown(m_pResultPanel.Get(), false);
    Character* explorer = GetExplorer();
    if (!explorer) return;
    float hp = explorer->GetMaxHp();
    float rp = explorer->m_fMaxRp;
    if (wholePoints) {
        hp = std::trunc(hp);
        rp = std::trunc(rp);
    }
    explorer->StartRevival(hp, rp);
    if (paid) ++resurrectionCount;
}

// ---- The revival price ----

std::int32_t PlayScene_Controller::RevivalPrice(std::int32_t stageRuby, std::int32_t maxHp, std::int32_t accelRuby,
                                                std::int32_t oneCureSecond, std::int32_t accelSecond) {
    // Worked example: 100 HP at 30 seconds each is 3000 seconds. With 600 seconds per step that is
    // 5 steps, plus 1, so 6 steps at 2 rubies make 12, and a stage price of 10 brings it to 22.
    // The added step is charged even when the division is exact. Widening before the
    // multiplication keeps large products from overflowing.
    const std::int64_t seconds = static_cast<std::int64_t>(maxHp) * oneCureSecond;
    return stageRuby + accelRuby * (Quotient(seconds, accelSecond) + 1);
}

// Gathers the inputs for the static overload. Without a stage row its share is 0, and without a
// selected citizen the HP is 0, which still leaves one acceleration step to pay.
std::int32_t PlayScene_Controller::RevivalPrice() const {
    const StageManager::StageData* row = m_pNowStage ? StageManager::GetInst().GetStageById(m_pNowStage->m_iId) : nullptr;
    const auto& citizen = PlayerManager::GetInst().m_pSelectCharacter;
    const GlobalManager& constants = GlobalManager::GetInst();
    return RevivalPrice(row ? row->m_iRevivalRuby : 0, citizen ? CharacterManager::GetInst().GetMaxHp(*citizen) : 0,
                        constants.GetConstValue_Int("HP_CURE_ACCEL_RUBY"),
                        constants.GetConstValue_Int("HP_ONE_CURE_BY_SECOND"),
                        constants.GetConstValue_Int("HP_CURE_ACCEL_SECOND"));
}

// True when any one reason holds: the player's skip flag, no ad manager, no ad ready, or a skip
// count other than 0. A false result therefore also means that the ad manager exists, which
// ResultOk relies on when it plays the ad without a null test.
bool PlayScene_Controller::SkipsInterstitial() {
    const PlayerManager& player = PlayerManager::GetInst();
    const AdManager* ads = AdManager::Instance();
    return player.m_isSkipAdFoward || !ads || !ads->isReadyInterstitial() || player.m_skipAdCount != 0;
}

// ---- The result screen's buttons ----

void PlayScene_Controller::ResultOk() {
    TutorialManager* tutorial = RunningTutorial();
    // For a dead explorer the order decides who pays: the tutorial revives for free, then an
    // available ad revival is used, and only then are rubies asked for. Holding exactly the price
    // is enough; one ruby less leads to the market dialog.
    if (ExplorerDead()) {
        if (tutorial) {
            ReviveInFull(false, true);
            TutorialManager::UnlockAllUIBtn();
        } else if (m_isAdRevival) {
            if (AdManager* ads = AdManager::Instance()) ads->PlayAd(AdManager::State::AdRevival);
        } else if (const std::int32_t price = RevivalPrice(); PlayerManager::GetInst().GetRuby() < price) {
            platform::JsonMap data;
            data.Set("TapType", "Ruby");
            OpenOkCancelPanel(Text("LACK_RUBY_GO_MARKET"), UI_OkCancel::State::GoMarket, true,
                              std::make_shared<TovikJson::JsonObjectCollection>(platform::JsonText(), data));
        } else {
            OpenOkCancelPanel(Text("RUBY_REVIVAL", std::to_string(price)), UI_OkCancel::State::Revival, true, nullptr);
        }
        return;
    }
    if (tutorial) {
        // During the tutorial OK never leaves the run: it moves the tutorial on at this one step
        // and does nothing at others.
        if (tutorial->GetNowStep() == kTutorialLivingResultStep) tutorial->NextStep();
        return;
    }
    if (SkipsInterstitial()) {
        ExitGame();
        return;
    }
    AdManager::Instance()->PlayAd(AdManager::State::Interstitial);
}

void PlayScene_Controller::ResultCancel() {
    if (ExplorerDead()) {
        if (PlayerManager::GetInst().m_isChallengeExplore) {
            ShowChallengeResult();
        } else {
            OpenOkCancelPanel(Text("DEAD_NOT_RIVIVAL"), UI_OkCancel::State::Dead, true, nullptr);
        }
    } else {
        // For a living explorer Cancel means playing on: movement restarts, the lock is lifted and
        // the stick returns. The result panel is hidden below for the dead and the living alike.
        ResumeGame();
        if (Character* explorer = GetExplorer()) explorer->SetMoveLock(false);
        SetJoyStickShown(true);
        if (TutorialManager* tutorial = RunningTutorial()) tutorial->NextStep();
    }
    SetShown(m_pResultPanel.Get(), false);
}

void PlayScene_Controller::ExitGame() {
    if (PlayerManager::GetInst().m_isChallengeExplore) {
        ShowChallengeResult();
        return;
    }
    GoToLobbyScene();
}

void PlayScene_Controller::ChallengeResultOkBtn() { GoToLobbyScene(); }

// ---- Ads ----

void PlayScene_Controller::GrantEndAdReward(AdManager::State state, const AdManager::Data& data) {
    switch (state) {
        case AdManager::State::AdRevival:
            // Clearing the flag uses up the ad revival, so a later OK on a dead explorer goes on
            // to the ruby price unless the flag is set again.
            m_isAdRevival = false;
            ReviveInFull(true, false);
            break;
        case AdManager::State::Interstitial:
            // With data the way leads straight to the lobby. Without it ExitGame decides, and a
            // challenge run shows its own result first.
            if (data) {
                GoToLobbyScene();
            } else {
                ExitGame();
            }
            break;
        default: break;
    }
}

// ---- Home ----

void PlayScene_Controller::GoToLobbyScene() {
    if (m_isLeaving) return;
    // Set before the report starts, so a repeated tap returns above and a failure reported from
    // within the call can still clear it.
    m_isLeaving = true;
    if (engine::Settings::GetInt(kFirstExplore, 0) == 0 && m_isFirstExplore) engine::Settings::SetInt(kFirstExplore, 1);
    PlayScene_WebRequest::ExploreExit(*this);
}

void PlayScene_Controller::ExitReportFailed() {
    m_isLeaving = false;
    // With no stages there is no run to return to, so the way home does not depend on a second
    // report.
    if (m_dStageMap.empty()) {
        StartTask(GoHomeAfterDialog());
        return;
    }
    // Given up, nothing on screen sends the report again: the result screen comes back once the
    // message is closed, and its Cancel offers the give-up again.
    const auto shown = [](const Object& panel) { return panel && panel->ActiveInHierarchy(); };
    if (!shown(m_pResultPanel) && !shown(m_pChallengePanel)) StartTask(ResultAfterDialog());
}

engine::Task PlayScene_Controller::ResultAfterDialog() {
    const auto closed = [this] {
        const UI_FeedbackPanel* host = FeedBackPanel();
        return !host || !host->IsOpen(UI_FeedbackPanel::kOkBack);
    };
    co_await engine::Wait::Until(closed);
    // Another exit may have begun while the dialog was open, and the result screen must not come
    // up over it. A missing dialog host counts as closed, which keeps the wait from hanging.
    if (!m_isLeaving) ShowResultUI();
}

// ---- The in-run shop and the reward reveal ----

void PlayScene_Controller::OpenMarketPanel(int tap, int state) {
    engine::GameObject* back = m_pMarketBackPanel.Get();
    const ResourcesManager::Resource shop = ResourcesManager::GetInst().GetUIResources(kMarketListBack);
    if (!back || !shop) {
        engine::Log::Warning("the run's shop (tab " + std::to_string(tap) + ", state " + std::to_string(state) +
                             ") has no \"MarketListBack\" to open");
        return;
    }
    // The old shop is closed only once the new one is known to be available, so a failed open
    // leaves it in place. Closing also hides the black backdrop, so it has to come before the
    // backdrop is shown below.
    CloseMarketPanel();
    engine::GameObject* copy = engine::GameObject::Instantiate(shop->Root(), back);
    // SlideIn animates only inactive panels, so the fresh copy is switched off first.
    copy->SetActive(false);
    SlideIn(copy);
    SetShown(back->FindChild(kBlackBack), true);
    m_pMarketPanel = copy;
}

void PlayScene_Controller::CloseMarketPanel() {
    if (engine::GameObject* back = m_pMarketBackPanel.Get()) SetShown(back->FindChild(kBlackBack), false);
    engine::GameObject* shop = m_pMarketPanel.Get();
    // The member is cleared before the object is destroyed, so IsMarketOpen already answers false.
    // Calling this with no shop open only hides the backdrop.
    m_pMarketPanel = nullptr;
    if (!shop) return;
    shop->SetActive(false);
    engine::GameObject::Destroy(shop);
}

bool PlayScene_Controller::IsMarketOpen() const { return m_pMarketPanel && !m_pMarketPanel->IsDestroyPending(); }

void PlayScene_Controller::OpenRewardResultPanel(RewardResultOpener::PanelState panelType,
                                                 RewardResultOpener::BoxType boxType) {
    if (RewardResultOpener* reveal = Seam::Find<RewardResultOpener>("OpenRewardResultPanel"))
        reveal->OpenRewardResultPanel(panelType, boxType);
}

void PlayScene_Controller::CloseRewardResultPanel() {
    if (RewardResultOpener* reveal = SceneController::Find<RewardResultOpener>()) reveal->CloseRewardResultPanel();
}

bool PlayScene_Controller::IsRewardResultOpen() const {
    const RewardResultOpener* reveal = SceneController::Find<RewardResultOpener>();
    return reveal && reveal->IsRewardResultOpen();
}

void PlayScene_Controller::OpenPanelAnimation(engine::GameObject* panel) {
    SetShown(m_pUIBlackBack.Get(), true);
    SlideIn(panel);
}

// ---- Scene parts ----

void PlayScene_Controller::BindEndParts(engine::GameObject* hud) {
    const auto part = [hud](std::string_view path) -> engine::GameObject* {
        engine::GameObject* found = hud ? hud->FindChild(path) : nullptr;
        if (!found) engine::Log::Warning("the run has no \"" + std::string(path) + "\"");
        return found;
    };
    // The handler looks up Instance at click time and holds no pointer to this controller, so a
    // click after the scene's controller has gone does nothing.
    const auto onClick = [](engine::GameObject* button, void (PlayScene_Controller::*act)()) {
        auto* widget = button ? button->GetComponent<engine::UiButton>() : nullptr;
        if (widget) widget->SetOnClick([act] {
                if (Instance) (Instance->*act)();
            });
    };
    m_pChallengePanel = part("ChallengePanel");
    m_pChallengeStarContent = part("ChallengePanel/Templates/Star");
    m_pMarketBackPanel = part("MarketBackPanel");
    m_pRewardBackPanel = part("RewardBackPanel");
    m_pUIBlackBack = part("UIBlackBack");
    if (engine::GameObject* result = m_pResultPanel.Get()) {
        onClick(result->FindChild("OkBtn"), &PlayScene_Controller::ResultOk);
        onClick(result->FindChild("CancelBtn"), &PlayScene_Controller::ResultCancel);
    }
    if (engine::GameObject* challenge = m_pChallengePanel.Get())
        onClick(challenge->FindChild("OkBtn"), &PlayScene_Controller::ChallengeResultOkBtn);
}
