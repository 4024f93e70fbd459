// The run HUD's bars and counters: the layout by hand, HP, RP and experience with its queue and
// level-up, the drain, the counters, the pick-up log, the stage label, the timer and the glow.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "data/LanguageManager.h"
#include "data/ResourcesManager.h"
#include "data/SubUtill.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Tweens.h"
#include "engine/io/Settings.h"
#include "engine/render/Light2D.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiProgressBar.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/UiTweenScale.h"
#include "explore/Character.h"
#include "explore/HudFill.h"
#include "explore/JoyStick.h"
#include "explore/PlayScene_Controller.h"
#include "explore/PlayScene_ExploreInfoContent.h"
#include "model/AnalyticsManager.h"
#include "model/BonusEventManager.h"
#include "model/CharacterManager.h"
#include "model/ItemManager.h"
#include "model/MissionManager.h"
#include "model/PlayerManager.h"
#include "model/StageManager.h"
#include "shell/SoundManager.h"

namespace {

// Turns the run's figures into the HUD's bars, labels and effects. BindHud finds the parts, InitUI
// lays them out for the chosen hand and fills them, and the Set and Update methods then rewrite
// single parts from current state. Experience takes a longer path: AddExpBar queues gains, and
// UpdateExpAddEffect applies them one at a time, with m_bExpAning holding back the next until the
// bar's animation and any level-up are done. Static helpers such as ExpBarView and PollutionText
// compute the texts apart from the scene. Missing parts are skipped, so an incomplete HUD still
// runs.
constexpr std::string_view kInGameUi = "InGameUI";
constexpr std::string_view kMax = "MAX";
constexpr std::string_view kLevelUpSound = "dh_snd_levelup";
constexpr std::string_view kHeartbeat = "dh_snd_heartbeat";
constexpr std::string_view kGlowRed = "ingame_gloweffect_red";
constexpr std::string_view kGlowGreen = "ingame_gloweffect_green";
constexpr int kHeartbeatSource = 3;
constexpr float kExpStep = 0.3f;
constexpr float kExpLevelStep = 0.15f;
constexpr engine::ColorF kExpText{1, 0.929f, 0, 1};
constexpr engine::ColorF kExpOutline{0.157f, 0.157f, 0, 1};

engine::GameObject* Child(engine::GameObject* object, std::string_view path) {
    return object ? object->FindChild(path) : nullptr;
}

engine::UiLabel* LabelOf(engine::GameObject* object) { return object ? object->GetComponent<engine::UiLabel>() : nullptr; }

engine::UiLabel* LabelAt(engine::GameObject* object, std::string_view path) { return LabelOf(Child(object, path)); }

// The label of a widget's first child (the bars' texts).
engine::UiLabel* FirstChildLabel(engine::GameObject* object) {
    return object && !object->Children().empty() ? LabelOf(object->Children().front()) : nullptr;
}

// Texts from the tables and the figures are shown as they are.
void SetText(engine::UiLabel* label, const std::string& text) {
    if (!label) return;
    label->SetMarkup(false);
    label->SetText(text);
}

void SetBar(engine::GameObject* object, float value) {
    if (auto* bar = object ? object->GetComponent<engine::UiProgressBar>() : nullptr) bar->SetValue(value);
}

// A float as a whole number toward zero (0 for what is not finite).
std::string Whole(float value) {
    if (!std::isfinite(value)) return "0";
    return std::to_string(static_cast<std::int64_t>(value));
}

// A level row holds the total experience at which that level ends, not the amount needed within
// it. The fallback stands in where there is no row, such as below the first level or past the
// last.
std::int32_t NextExp(std::int32_t level, std::int32_t fallback) {
    const CharacterManager::CitizenLevelData* row = CharacterManager::GetInst().GetCitizenLevelData(level);
    return row ? row->m_iNextExp : fallback;
}

void PlayShot(std::string_view clip) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayShot(clip);
}

// The pivot sits on the side facing the row's middle, so longer texts grow outward. For x 27 the
// right hand gives a left pivot at 27, the left hand a right pivot at -27. The height is kept.
void Anchor(engine::UiLabel* label, bool right, float x) {
    if (!label) return;
    label->SetPivot(right ? engine::UiPivot::Left : engine::UiPivot::Right);
    engine::Transform* at = engine::Transform::Of(label->Owner());
    const engine::Vector3 p = at->LocalPosition();
    at->SetLocalPosition({right ? x : -x, p.y, 0});
}

void Place(engine::GameObject* object, float x, float y) {
    if (object) engine::Transform::Of(object)->SetLocalPosition({x, y, 0});
}

}  // namespace

// ---- Figures ----

std::string PlayScene_Controller::BarText(float value, float max) { return Whole(value) + " / " + Whole(max); }

// Measures progress within the level: its start is the total at which the level before ended. With
// level 2 ending at 100 and level 3 at 250, 160 experience at level 3 gives 60 out of 150. With no
// row for the level the span is 0, and HudFill has to cope with that.
float PlayScene_Controller::ExpFill(std::int32_t exp, std::int32_t level) {
    const std::int32_t prev = NextExp(level - 1, 0);
    return HudFill(static_cast<float>(exp - prev), static_cast<float>(NextExp(level, prev) - prev), 1);
}

PlayScene_Controller::ExpView PlayScene_Controller::ExpBarView(std::int32_t exp) {
    const CharacterManager& citizens = CharacterManager::GetInst();
    const std::int32_t level = citizens.GetCitizenLevelByExp(exp);
    ExpView view;
    // Filled in before the maximum test, so the view for the last level has a bar value too, while
    // both of its texts read "MAX".
    view.fill = ExpFill(exp, level);
    if (citizens.IsMaxLevel(exp)) {
        view.level = view.exp = kMax;
        return view;
    }
    const std::int32_t prev = NextExp(level - 1, 0);
    view.level = std::to_string(level);
    // Shows the same level-relative figures as the bar: with a level running from 100 to 250, a
    // total of 160 reads "60 / 150".
    view.exp = std::to_string(exp - prev) + " / " + std::to_string(NextExp(level, prev) - prev);
    return view;
}

std::string PlayScene_Controller::PollutionText(bool cleared, float sufferDamage, float sufferDamageTime, float stimulant) {
    float perSecond = 0;
    if (!cleared && sufferDamageTime > 0) {
        // Damage per second after protection: 5 damage each 2 seconds with a stimulant of 20 gives
        // 0.5 * (5 - 1), shown as "2.00". The clamp keeps a stimulant above 100 from turning
        // damage into healing and a negative one from raising it. A cleared stage or a time of 0
        // or less skips this and shows "0.00".
        perSecond = (1 / sufferDamageTime) * (sufferDamage - sufferDamage * std::clamp(stimulant / 100, 0.0f, 1.0f));
    }
    if (!std::isfinite(perSecond) || perSecond == 0) perSecond = 0;  // no "-0.00"
    // Even the largest finite float needs only 39 digits, a point, two decimals and a sign, so 48
    // characters are enough and the conversion cannot run out of room.
    char text[48];
    const auto end = std::to_chars(text, text + sizeof text, perSecond, std::chars_format::fixed, 2).ptr;
    return std::string(text, end);
}

std::string PlayScene_Controller::StageText(std::int32_t mapId, int stageNum, int stageCount) {
    const LanguageManager& texts = LanguageManager::GetInst();
    // Map ids above 1000 are shown as a floor from their last three digits: 1012 gives floor 12.
    // The id 1000 itself still takes the named-map form below.
    if (mapId > 1000) return texts.GetText("INFINITY_CURRENT_FLOOR", std::to_string(mapId % 1000));
    return texts.GetText("MAP_" + std::to_string(mapId)) + " [" + std::to_string(stageNum) + " - " +
           std::to_string(stageCount) + "]";
}

// The colon faces the icon, which lies on the other side for the left hand: ": 5" against "5 :".
// Anchor mirrors the label's position to match.
std::string PlayScene_Controller::HandText(const std::string& value, bool right) {
    return right ? ": " + value : value + " :";
}

std::string PlayScene_Controller::ItemCountText(int count, int limit) {
    // Reaching the limit already counts as full: 19 of 20 reads "19 / 20", 20 reads "MAX". A limit
    // of 0, as with no citizen selected, reads "MAX" as well.
    if (count >= limit) return std::string(kMax);
    return std::to_string(count) + " / " + std::to_string(limit);
}

// The right hand is the default when nothing is stored; only a stored 0 selects the left.
bool PlayScene_Controller::RightHanded() { return engine::Settings::GetInt(kInGameUi, 1) != 0; }

// ---- Binding and layout ----

void PlayScene_Controller::BindHud(engine::GameObject* hud) {
    const auto part = [hud](std::string_view path) -> engine::GameObject* {
        engine::GameObject* found = hud ? hud->FindChild(path) : nullptr;
        if (!found) engine::Log::Warning("the run HUD has no \"" + std::string(path) + "\"");
        return found;
    };
    m_pHpBar = part("HudTop/HpBar");
    m_pShieldBar = part("HudTop/ShieldBar");
    m_pExpBar = part("HudTop/ExpBar");
    m_pStageNum = part("HudTop/StageNum");
    m_pMessageGrid = part("HudTop/ExploreInfo/InfoGrid");
    m_pNowGrid = part("HudTop/ExploreInfo/NowGrid");
    m_pHPEffect = part("HPEffect");
    m_pFirstNavigator = part("FirstNavigator");
    m_pMissionStateTable = part("MissionStateTable");
    m_pMissionCompleteLabel = part("MissionCompleteLabel");
    m_pRemainMonsterRader = part("RemainMonsterRader");
    m_pRemainMonsterRaderPoint = part("RemainMonsterRader/Point");
    m_pRemainMonsterArrowGrid = part("RemainMonsterArrowGrid");
    m_pRemainMonsterArrow = part("RemainMonsterArrow");
    m_pStageClearLabel = part("StageClearLabel");
    m_pStageClearEffect = part("StageClearEffect");
    if (engine::GameObject* tracer = part("BoxTracer")) {
        boxTracer = tracer;
        // The HUD root is remembered as the tracer's parent only when the tracer exists, so the
        // two are set together.
        boxTracerParent = hud;
    }
    if (engine::GameObject* start = Child(m_pMissionList.Get(), "StartBtn")) {
        if (auto* button = start->GetComponent<engine::UiButton>()) button->SetOnClick([] {
                if (Instance) Instance->OkCheckMission();
            });
    }
    // The sight belongs to the camera in the world and not to the HUD, so it is searched for by
    // its scene path. If it is not found, the member keeps its former value.
    if (engine::GameObject* sight = engine::GameObject::Find("PlayWorld/Main Camera/Sight")) m_pSight = sight;
}

// Lays out the HUD for one hand. It reads the grid and stage label that BindHud stores, so it must
// run after that. It moves labels but does not rewrite them: the counters that use HandText have
// to be set again after a change of hand for the colon to switch sides.
void PlayScene_Controller::ApplyHand(bool right) {
    engine::GameObject* stick = m_pJoyStick ? m_pJoyStick->Owner() : nullptr;
    engine::GameObject* rightMove = Child(stick, "RightMove");
    engine::GameObject* leftMove = Child(stick, "LeftMove");
    // Both guides are hidden first, so a change of hand cannot leave the old one showing. The
    // chosen guide is only remembered here.
    if (rightMove) rightMove->SetActive(false);
    if (leftMove) leftMove->SetActive(false);
    m_pJoyStickGuide = right ? rightMove : leftMove;

    engine::GameObject* top = Child(m_pInGamePanel.Get(), "HudTop");
    engine::GameObject* info = Child(top, "ExploreInfo");
    // Positions that mirror exactly are multiplied by this sign: -230 becomes 230 for the left
    // hand. Those with two written values below are not symmetric and have to be adjusted
    // separately for each hand.
    const float side = right ? 1.0f : -1.0f;
    Place(info, -230 * side, 0);
    if (engine::GameObject* back = Child(info, "BackGround")) engine::Transform::Of(back)->SetMirrored(!right);
    Place(Child(info, "InfoGrid"), right ? -110.0f : -75.0f, -530);
    Place(Child(info, "NowPollution"), right ? 60.0f : -55.0f, -420);
    Place(Child(info, "NowItemCount"), right ? -45.0f : 45.0f, -420);
    Place(Child(info, "NowGrid"), -100 * side, -335);
    engine::GameObject* grid = m_pNowGrid.Get();
    Anchor(LabelAt(grid, "NowEvent_EXP/Label"), right, 27);
    Anchor(LabelAt(grid, "NowEvent_Gold/Label"), right, 27);
    Anchor(LabelAt(grid, "NowMonster/Label"), right, 33);
    Anchor(LabelAt(grid, "NowGold/Label"), right, 33);
    Anchor(LabelAt(grid, "NowRuby/Label"), right, 33);
    if (engine::UiLabel* stage = LabelOf(m_pStageNum.Get())) {
        stage->SetPivot(right ? engine::UiPivot::Right : engine::UiPivot::Left);
        Place(stage->Owner(), 350 * side, -615);
    }
    // The grid is arranged last, after its labels have their new pivots and positions.
    if (auto* cells = grid ? grid->GetComponent<engine::UiGrid>() : nullptr) cells->Reposition();
}

void PlayScene_Controller::InitUI() {
    // The hook captures this controller, so it must not be called after the controller is gone. It
    // lets a change of the drain refresh the label without a poll.
    m_fnPollutionDrainChanged = [this] { SetPollutionLabel(); };
    // The layout comes before the labels are filled. Both read the same setting, so positions and
    // colon sides agree from the start.
    ApplyHand(RightHanded());
    if (engine::GameObject* guide = m_pJoyStickGuide.Get()) guide->SetActive(false);
    SetHpBar();
    SetShieldBar();
    UpdateCurrentExpBar();
    RefreshMissionStatePosition();
    SetMissionList();
    SetPollutionLabel();
    SetGoldLabel();
    SetRubyLabel();
    SetMonsterLabel();
    SetItemCntLabel();
    ClearExploreInfo();
    MasterKeyCountUpdate();
    StageNumUpdate();
    if (engine::GameObject* navigator = m_pFirstNavigator.Get()) navigator->SetActive(false);
    if (engine::GameObject* warning = m_pHpWarning.Get()) warning->SetActive(false);
}

// ---- Bars ----

void PlayScene_Controller::SetHpBar() {
    const UnitBase* explorer = m_pChar.Get();
    // Without an explorer both figures are 0, so the text becomes "0 / 0" instead of keeping an
    // old value.
    const float hp = explorer ? explorer->GetHp() : 0, max = explorer ? explorer->GetMaxHp() : 0;
    SetBar(m_pHpBar.Get(), HudFill(hp, max, 0));
    SetText(FirstChildLabel(m_pHpBar.Get()), BarText(hp, max));
}

void PlayScene_Controller::SetShieldBar() {
    const Character* explorer = GetExplorer();
    const float rp = explorer ? explorer->GetRp() : 0, max = explorer ? explorer->GetMaxRp() : 0;
    SetBar(m_pShieldBar.Get(), HudFill(rp, max, 0));
    SetText(FirstChildLabel(m_pShieldBar.Get()), BarText(rp, max));
}

void PlayScene_Controller::UpdateCurrentExpBar() {
    const auto& citizen = PlayerManager::GetInst().m_pSelectCharacter;
    const ExpView view = ExpBarView(citizen ? citizen->GetExp() : 0);
    SetBar(m_pExpBar.Get(), view.fill);
    SetText(FirstChildLabel(m_pExpBar.Get()), view.level);
    SetText(LabelAt(m_pExpBar.Get(), "ExpLabel"), view.exp);
}

// ---- Experience ----

void PlayScene_Controller::AddExpBar(std::int32_t iAddExp) {
    const auto& citizen = PlayerManager::GetInst().m_pSelectCharacter;
    if (!citizen || CharacterManager::GetInst().IsMaxLevel(citizen->GetExp())) return;
    std::int32_t amount = iAddExp;
    // Event bonuses do not apply to play type 3. Elsewhere the adjusted amount replaces the raw
    // one, so the floating text, the run's total and the queue agree.
    if (MapManager::GetInst().selectPlayType != 3) {
        if (const BonusEventManager* events = BonusEventManager::Existing())
            amount = events->CalcEventApplyValue(BonusEventType::EXPLORE_EXP, iAddExp);
    }
    if (UnitBase* explorer = m_pChar.Get()) {
        ShowUpStringEffect(engine::Transform::Of(explorer->Owner()), {0, 1.2f, 0}, {0.5f, 0.5f, 1},
                           {"EXP +" + std::to_string(amount), ShowUpMessageType::Normal}, kExpText, kExpOutline);
    }
    m_iGetExp += amount;
    m_pExpAddList.push_back(amount);
}

// Takes one queued gain per call, and none while an earlier one is still animating. The experience
// is changed at once; the bar, the texts and the level-up follow in the levelUp callback. A gain
// taken while no citizen is selected is discarded.
void PlayScene_Controller::UpdateExpAddEffect() {
    if (m_pExpAddList.empty() || m_bExpAning) return;
    const std::int32_t gain = m_pExpAddList.front();
    m_pExpAddList.pop_front();
    // A copy, not a reference as elsewhere: the callback holds it too, so the effects go to the
    // citizen who earned the gain even if the selection changes during the animation.
    const auto citizen = PlayerManager::GetInst().m_pSelectCharacter;
    if (!citizen) return;
    m_bExpAning = true;
    const CharacterManager& citizens = CharacterManager::GetInst();
    const std::int32_t oldLevel = citizens.GetCitizenLevelByExp(citizen->m_iExp);
    // Read before the gain is added, since comparing it with the state afterwards is what shows
    // that the maximum was reached just now.
    const bool wasMax = citizens.IsMaxLevel(citizen->m_iExp);
    citizen->m_iExp += gain;
    const std::int32_t curLevel = citizens.GetCitizenLevelByExp(citizen->m_iExp);
    // At the maximum the total is cut back to the last level's end, so surplus experience is not
    // stored.
    if (citizens.IsMaxLevel(citizen->m_iExp)) citizen->m_iExp = NextExp(curLevel, citizen->m_iExp);
    // Measured against the old level, so that a level-up first fills the old bar to its end. For a
    // level from 100 to 250, going from 240 to 280 gives 180 of 150, limited to 1.
    const float target = std::min(1.0f, ExpFill(citizen->m_iExp, oldLevel));

    // The last level's number does not rise when its end is reached: reaching the maximum counts
    // as the level-up it is, once.
    const bool rose = curLevel > oldLevel || (!wasMax && citizens.IsMaxLevel(citizen->m_iExp));
    const auto levelUp = [this, citizen, oldLevel, curLevel, rose] {
        const CharacterManager& rules = CharacterManager::GetInst();
        const bool atMax = rules.IsMaxLevel(citizen->m_iExp);
        engine::UiProgressBar* bar = m_pExpBar ? m_pExpBar->GetComponent<engine::UiProgressBar>() : nullptr;
        // After a rise the bar starts again from empty and runs to the share of the new level.
        // With the old level ending at 250 and the new one at 450, a total of 280 gives 30 of 200.
        // At the maximum there is no next level to fill, so the bar stays at its end.
        if (rose && !atMax) {
            const std::int32_t from = NextExp(oldLevel, 0);
            const float share = HudFill(static_cast<float>(citizen->m_iExp - from),
                                        static_cast<float>(NextExp(curLevel, from) - from), 1);
            if (bar) {
                bar->SetValue(0);
                engine::Tweens::To<float>([bar] { return bar->Value(); }, [bar](float v) { bar->SetValue(v); }, share,
                                          kExpLevelStep)
                    .SetEase(engine::Ease::OutQuad)
                    .SetLink(bar->Owner());
            }
            PlayShot(kLevelUpSound);
        }
        if (rose) {
            if (Character* explorer = GetExplorer()) {
                // The maximum is set before the current value, because the refill reads the
                // explorer's maximum back. A level-up therefore restores HP and RP in full, and
                // the bars are redrawn only after that.
                explorer->SetMaxHp(static_cast<float>(rules.GetMaxHp(*citizen)));
                explorer->SetHp(explorer->GetMaxHp());
                explorer->SetMaxRp(static_cast<float>(rules.GetMaxRp(*citizen)));
                explorer->SetRp(explorer->GetMaxRp());
            }
            SetHpBar();
            SetShieldBar();
            LevelUpEffect();
            MissionManager::GetInst().IncreaseActiveMissionData(MissionManager::MissionType::TotalCitizenLvUp, 0, 1, 0);
            citizen->IncreaseDesireCondition(CharacterManager::DesireType::eLevelUp, 0);
        }
        const ExpView view = ExpBarView(citizen->m_iExp);
        SetText(FirstChildLabel(m_pExpBar.Get()), view.level);
        SetText(LabelAt(m_pExpBar.Get(), "ExpLabel"), view.exp);
        // Opens the queue for the next gain. It comes last, and each way through this callback
        // reaches it; if it were skipped, later gains would wait forever.
        m_bExpAning = false;
    };
    engine::UiProgressBar* bar = m_pExpBar ? m_pExpBar->GetComponent<engine::UiProgressBar>() : nullptr;
    // Without a bar there is nothing to wait for, so the callback runs at once. The level-up still
    // counts and the queue is not blocked.
    if (!bar) {
        levelUp();
        return;
    }
    // Kept by the driver: the continuation runs even when the bar goes first.
    const engine::WeakRef<engine::UiProgressBar> weak(bar);
    m_pExpTween = engine::Tweens::To<float>([weak] { return weak ? weak->Value() : 0.0f; },
                                            [weak](float v) {
                                                // A rise uses 0.15 seconds here and as much again
                                                // for the new level's bar, so it takes as long as a
                                                // plain gain's 0.3. The tween is linked to the
                                                // controller's own object, because its completion
                                                // callback uses the controller.
                                                if (engine::UiProgressBar* b = weak.Get()) b->SetValue(v);
                                            },
                                            target, rose ? kExpLevelStep : kExpStep)
                      .SetEase(engine::Ease::OutQuad)
                      .SetLink(Owner())
                      .OnComplete(levelUp);
}

void PlayScene_Controller::LevelUpEffect() {
    const auto& citizen = PlayerManager::GetInst().m_pSelectCharacter;
    const std::int32_t level = citizen ? CharacterManager::GetInst().GetCitizenLevelByExp(citizen->m_iExp) : 0;
    AnalyticsManager::GetInst().RetentionCitizenLevelUp("Explore", level);
    if (engine::UiLabel* label = FirstChildLabel(m_pExpBar.Get())) {
        engine::Transform* at = engine::Transform::Of(label->Owner());
        // A second level-up within half a second would leave two tweens scaling the same label, so
        // the running one is ended before the label jumps to double size.
        engine::Tweens::Kill(at);
        at->SetLocalScale(2);
        engine::Tweens::ScaleTo(at, 1, 0.5f).SetEase(engine::Ease::InQuad);
    }
    UnitBase* explorer = m_pChar.Get();
    const auto effect = ResourcesManager::GetInst().GetEtcResources("LevelUpEft");
    // The report and the label's bounce are already done at this point; only the effect in the
    // world needs the explorer and the resource.
    if (!explorer || !effect) return;
    engine::GameObject* copy = engine::GameObject::Instantiate(effect->Root(), explorer->Owner());
    engine::Transform* at = engine::Transform::Of(copy);
    at->SetLocalPosition({0.4f, 1, 0});
    // The sway between x 0.4 and 0.8 repeats without end. It is the sequence below that finishes
    // the effect: 2 seconds of rising, half a second of shrinking, then the copy is destroyed.
    engine::Tweens::MoveLocalX(at, 0.8f, 0.5f).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
    engine::Sequence rise = engine::Tweens::Sequence();
    rise.Append(engine::Tweens::MoveLocalY(at, 1.5f, 2))
        .Append(engine::Tweens::ScaleTo(at, 0, 0.5f).SetEase(engine::Ease::OutQuad))
        .AppendCallback([object = engine::WeakRef<engine::GameObject>(copy)] {
            engine::GameObject::Destroy(object.Get());
        });
    rise.SetLink(copy);
}

// ---- Counters ----

void PlayScene_Controller::SetPollutionLabel() {
    const Stage* stage = m_pNowStage;
    const StageManager::StageData* row = stage ? StageManager::GetInst().GetStageById(stage->m_iId) : nullptr;
    float stimulant = 0;
    if (UnitBase* explorer = m_pChar.Get()) {
        // The buffs' values add up: 30 and 40 give 70, which leaves 30 percent of the damage. A
        // sum above 100 is limited in PollutionText.
        for (const Buff* buff : explorer->GetBuffList(BuffManager::Type::PollutionStimulant, 0, false))
            stimulant += buff ? buff->m_fValue : 0;
    }
    // No stage and no table row are treated like a cleared stage, so the label reads "0.00".
    const bool cleared = !stage || stage->m_isClear || !row;
    SetText(LabelAt(m_pInGamePanel.Get(), "HudTop/ExploreInfo/NowPollution"),
            PollutionText(cleared, row ? row->m_fSufferDamage : 0, row ? row->m_fSufferDamageTime : 0, stimulant));
}

void PlayScene_Controller::SetMonsterLabel() {
    const std::size_t total = m_pNowStage ? m_pNowStage->m_pMonsters.size() : 0;
    const std::size_t living = m_pNowStage ? LivingMonsters(*m_pNowStage).size() : 0;
    // Shows the defeated count out of the total: 12 monsters with 5 living reads "7 / 12". The
    // subtraction is unsigned, so the living count is limited to the total to keep it from
    // wrapping to a huge number.
    SetText(LabelAt(m_pNowGrid.Get(), "NowMonster/Label"),
            HandText(std::to_string(total - std::min(total, living)) + " / " + std::to_string(total), RightHanded()));
}

// Adds up amounts, not kinds, and only for items marked as taking inventory room. Ids without item
// data are left out.
int PlayScene_Controller::GetItemCount() const {
    int count = 0;
    for (const auto& [id, n] : m_dGetItemList) {
        const auto item = ItemManager::GetInst().GetItemData(id);
        if (item && item->m_isInven) count += n;
    }
    return count;
}

void PlayScene_Controller::SetItemCntLabel() {
    const auto& citizen = PlayerManager::GetInst().m_pSelectCharacter;
    const int limit = citizen ? CharacterManager::GetInst().GetItemMaxCount(*citizen) : 0;
    SetText(LabelAt(m_pInGamePanel.Get(), "HudTop/ExploreInfo/NowItemCount"), ItemCountText(GetItemCount(), limit));
}

void PlayScene_Controller::SetGoldLabel() {
    SetText(LabelAt(m_pNowGrid.Get(), "NowGold/Label"), HandText(std::to_string(m_iGetGold), RightHanded()));
}

void PlayScene_Controller::SetRubyLabel() {
    SetText(LabelAt(m_pNowGrid.Get(), "NowRuby/Label"), HandText(std::to_string(m_iGetRuby), RightHanded()));
}

// ---- Pick-up log ----

namespace {

// Collects the grid's lines in child order, skipping children that are not log lines. The pointers
// are borrowed from the scene, so callers fetch them anew for each use and do not keep them.
std::vector<PlayScene_ExploreInfoContent*> LogLines(engine::GameObject* grid) {
    std::vector<PlayScene_ExploreInfoContent*> lines;
    if (!grid) return lines;
    for (engine::GameObject* child : grid->Children()) {
        if (auto* line = child->GetComponent<PlayScene_ExploreInfoContent>()) lines.push_back(line);
    }
    return lines;
}

}  // namespace

void PlayScene_Controller::ClearExploreInfo() {
    const auto lines = LogLines(m_pMessageGrid.Get());
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) (*it)->Init("", PlayScene_ExploreInfoContent::Type::Normal, 0);
}

void PlayScene_Controller::UpdateExploreInfo(const std::string& strMsg, std::int32_t type, std::int32_t ItemId) {
    const auto lines = LogLines(m_pMessageGrid.Get());
    if (lines.empty()) return;
    // Moves the messages up one line: A, B, C with a new D becomes B, C, D. It has to run from the
    // first line on, since each line is read before its own turn to be overwritten. Writing the
    // bound as i + 1 also makes a single line skip the loop.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const PlayScene_ExploreInfoContent& next = *lines[i + 1];
        lines[i]->Init(next.m_strMessage, next.m_eType, next.m_iItemId);
    }
    lines.back()->Init(strMsg, static_cast<PlayScene_ExploreInfoContent::Type>(type), ItemId);
}

// ---- Stage, timer, glow ----

void PlayScene_Controller::StageNumUpdate() {
    const auto map = MapManager::GetInst().GetNowSelectMap();
    // With no map selected the id is 0, and the text is built from the key "MAP_0". The stage
    // count comes from the run's stage map.
    SetText(LabelOf(m_pStageNum.Get()),
            StageText(map ? map->m_iId : 0, m_iNowStage, static_cast<int>(m_dStageMap.size())));
}

void PlayScene_Controller::ChallengeTimerUpdate() {
    SetText(m_pChallengeTimer.Get(), SubUtill::GetMinLimitTimeBySecond(m_fGameTimer));
}

void PlayScene_Controller::UpdateHpEffect(bool bWarning) {
    engine::GameObject* glow = m_pHPEffect.Get();
    auto* sprite = glow ? glow->GetComponent<engine::UiSprite>() : nullptr;
    if (!sprite) return;
    const std::string_view want = bWarning ? kGlowRed : kGlowGreen;
    // The sprite's name serves as the stored state. Calling this repeatedly with the same warning
    // value changes nothing, so neither the pulse nor the heartbeat starts over.
    if (sprite->SpriteName() == want) return;
    if (auto* pulse = glow->GetComponent<engine::UiTweenScale>()) {
        // The warning pulses at twice the pace, half a second against one. An inactive glow only
        // takes the new length and is not switched on here.
        pulse->SetDuration(bWarning ? 0.5f : 1.0f);
        // The tween takes its new length when it starts again.
        if (glow->ActiveSelf()) {
            glow->SetActive(false);
            glow->SetActive(true);
        }
    }
    sprite->SetSpriteName(std::string(want));
    // Reached only when the state changes, so the heartbeat starts once on entering the warning
    // and is stopped once on leaving it.
    if (SoundManager* sound = SoundManager::Instance()) {
        if (bWarning) {
            sound->Play(kHeartbeat, kHeartbeatSource, true);
        } else {
            sound->Stop(kHeartbeat);
        }
    }
}
