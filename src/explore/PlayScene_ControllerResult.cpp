// PlayScene_Controller: the result screen and the challenge result, drawn afresh each time they
// show, and the guide pointers a citizen's first run puts on the result buttons.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "data/GlobalManager.h"
#include "data/LanguageManager.h"
#include "data/ResourcesManager.h"
#include "data/SubUtill.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Tweens.h"
#include "engine/io/Settings.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/UiGrid.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/UiTable.h"
#include "engine/ui/UiTemplates.h"
#include "engine/ui/UiWidget.h"
#include "explore/Character.h"
#include "explore/CharacterObj.h"
#include "explore/PlayScene_CharacterContent.h"
#include "explore/PlayScene_Controller.h"
#include "explore/PlayScene_ItemContent.h"
#include "model/BonusEventManager.h"
#include "model/CharacterManager.h"
#include "model/MapManager.h"
#include "model/PlayerManager.h"
#include "model/TutorialManager.h"

namespace {

// Fills the result panel and the challenge panel from the state of the run. ShowResultUI lets a
// running tutorial act first, since that can call the screen off, then sets up the figure and
// buttons for a dead or a living explorer, and last the goods and the rows of finds.
// ShowChallengeResult decides success, then draws times and stars. The small rule functions only
// compute values or texts from their arguments, while the panel helpers pass over absent parts.
// Guide pointers are tracked in m_lGuideTransList, which GuideFocusOn and GuideFocusOff keep to
// one entry per target.
constexpr std::string_view kFirstExplore = "FirstExplore";
constexpr std::string_view kDeadGuide = "Dead";
// Runs of this play type show the resurrection count and its limit, and leave the gold event out
// of the result.
constexpr int kTowerPlayType = 3;
// At this step a living explorer must pass the tutorial's CheckCondition before the result opens;
// a dead one is sent on to kTutorialDeadStep instead.
constexpr int kTutorialBoxStep = 1225;
constexpr int kTutorialDeadStep = 1250;
constexpr engine::Vector3 kDeadFigureAt{160, 218, 0};
constexpr engine::Vector3 kAliveFigureAt{205, 218, 0};
constexpr int kGuideDepth = 8;
constexpr engine::ColorF kBestReached{1, 1, 0, 1};
constexpr engine::ColorF kBestNotReached{0.94f, 0.94f, 0.94f, 1};

std::string Text(std::string_view key, const std::string& a = {}, const std::string& b = {}) {
    return LanguageManager::GetInst().GetText(key, a, b);
}

// Null stands both for no tutorial and for one that is not enabled, so callers need a single test.
TutorialManager* RunningTutorial() {
    TutorialManager* tutorial = TutorialManager::Instance();
    return tutorial && tutorial->isEnable() ? tutorial : nullptr;
}

// Null when the panel is gone or has no such part. Show, LabelOf and SetLabel build on this, so a
// panel lacking a part simply goes without that change.
engine::GameObject* Child(const engine::WeakRef<engine::GameObject>& panel, std::string_view path) {
    engine::GameObject* root = panel.Get();
    return root ? root->FindChild(path) : nullptr;
}

void Show(const engine::WeakRef<engine::GameObject>& panel, std::string_view path, bool shown) {
    if (engine::GameObject* part = Child(panel, path)) part->SetActive(shown);
}

engine::UiLabel* LabelOf(const engine::WeakRef<engine::GameObject>& panel, std::string_view path) {
    engine::GameObject* part = Child(panel, path);
    return part ? part->GetComponent<engine::UiLabel>() : nullptr;
}

void SetLabel(const engine::WeakRef<engine::GameObject>& panel, std::string_view path, const std::string& text) {
    if (engine::UiLabel* label = LabelOf(panel, path)) label->SetPlainText(text);
}

void SetColor(engine::GameObject* part, engine::ColorF color) {
    if (auto* widget = part ? part->GetComponent<engine::UiWidget>() : nullptr) widget->SetColor(color);
}

void DestroyChildren(engine::GameObject* parent) {
    if (!parent) return;
    // A copy of the list, so that destroying children cannot disturb the loop. Each child is
    // hidden before it is destroyed, which keeps old rows from showing beside the new ones.
    const std::vector<engine::GameObject*> children = parent->Children();
    for (engine::GameObject* child : children) {
        child->SetActive(false);
        engine::GameObject::Destroy(child);
    }
}

// The shortest text that reads back as the value: 1.5 stays "1.5", 2 reads "2".
std::string ShortNumber(float value) {
    std::array<char, 32> buffer{};
    // to_chars writes no terminating zero, so the string is cut at the end pointer it returns.
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return error == std::errc() ? std::string(buffer.data(), end) : "0";
}

}  // namespace

// ---- Rules ----

std::vector<PlayScene_Controller::Star> PlayScene_Controller::ChallengeStars(const std::vector<std::int32_t>& records,
                                                                              std::int32_t seconds, bool success) {
    // Each record is worth half a star and clearing the challenge another half, rounded up to
    // whole slots: 3 records give 2 slots, 4 give 3, and none still gives 1.
    const int slots = static_cast<int>(std::ceil((static_cast<double>(records.size()) + 1) * 0.5));
    double s = 0;
    if (success) {
        // The search relies on the records rising from the strictest time to the loosest. A time
        // equal to a record counts as reaching it.
        const auto first = std::find_if(records.begin(), records.end(), [seconds](std::int32_t r) { return r >= seconds; });
        // With records 60, 90, 120 and a time of 75, the first match is at index 1, so d is 3 and
        // s 1.5. A time of 60 gives d 4 and s 2; a time over 120 matches nothing and earns the 0.5
        // for clearing.
        const std::size_t d = first == records.end() ? 0 : records.size() - static_cast<std::size_t>(first - records.begin()) + 1;
        s = d == 0 ? 0.5 : static_cast<double>(d) * 0.5;
    }
    std::vector<Star> stars;
    // Each slot uses up one whole star: s of 1.5 over two slots gives Full, then Half. A failed
    // run starts at 0 and gets only Empty.
    for (int k = 0; k < slots; ++k, s -= 1) stars.push_back(s >= 1 ? Star::Full : s > 0 ? Star::Half : Star::Empty);
    return stars;
}

// A stored time of 0 means there is no record yet; without that test 0 would win as the fastest
// time. Stored 80 against 95 now gives 80, stored 0 gives 95.
std::int32_t PlayScene_Controller::BestChallengeTime(std::int32_t stored, std::int32_t now) {
    return stored != 0 && stored <= now ? stored : now;
}

// The event's factor is written out, not applied: 1200 gold with a value of 1.5 reads "1200 x
// 1.5".
std::string PlayScene_Controller::ResultGoldText(std::int32_t gold, std::optional<float> eventValue) {
    if (!eventValue) return std::to_string(gold);
    return std::to_string(gold) + " x " + ShortNumber(*eventValue);
}

// The half is a whole-number division: a maximum of 101 gives 50, so 50 hp is not below it while
// 49.5 is. Any item found is enough by itself.
bool PlayScene_Controller::FirstRunPointsAtOk(float hp, std::int32_t maxHp, bool anyItem) {
    return hp < static_cast<float>(maxHp / 2) || anyItem;
}

// The limit itself already counts as used up, so 3 of 3 is red. The "[-]" ends the colour that the
// hex prefix starts.
std::string PlayScene_Controller::ResurrectionText(std::int32_t count, std::int32_t limit) {
    const std::string text = Text("INFINITY_RESURRECTION_CNT", std::to_string(count), std::to_string(limit));
    return count >= limit ? SubUtill::GetHexColor(ColorPreset::Red) + text + "[-]" : text;
}

// ---- The result screen ----

void PlayScene_Controller::ShowResultUI() {
    const auto& citizen = PlayerManager::GetInst().m_pSelectCharacter;
    UnitBase* explorer = m_pChar.Get();
    const bool dead = ExplorerDead();
    // An explorer that no longer exists counts as 0 hp, which takes the tutorial down its death
    // path below.
    const float hp = explorer ? explorer->GetHp() : 0;
    if (TutorialManager* tutorial = RunningTutorial()) {
        if (hp <= 0) {
            // The next step has to be redirected before NextStep moves on. At other steps a death
            // simply advances the tutorial.
            if (tutorial->GetNowStep() == kTutorialBoxStep) tutorial->SetNextStep(kTutorialDeadStep);
            tutorial->NextStep();
        } else if (tutorial->GetNowStep() == kTutorialBoxStep) {
            // The condition is not met, so the run goes on: the game resumes, the explorer can
            // move, the joystick returns, and the result panel is left untouched.
            if (!tutorial->CheckCondition()) {
                OpenOkPanel(Text("TUTORIAL_CONDISION_ERROR_12"), UI_Ok::State::Normal);
                ResumeGame();
                if (Character* unit = GetExplorer()) unit->SetMoveLock(false);
                SetJoyStickShown(true);
                return;
            }
            tutorial->NextStep();
        }
    }
    SetJoyStickShown(false);
    engine::GameObject* panel = m_pResultPanel.Get();
    if (!panel) {
        engine::Log::Warning("the run has no result panel");
        return;
    }
    panel->SetActive(true);
    // The cast drops the fraction, so 95.8 seconds are shown as 95.
    SetLabel(m_pResultPanel, "Time",
             Text("EXPLORE_TIME") + " : " + SubUtill::GetStringTimeBySecond(static_cast<std::int32_t>(m_fGameTimer)));

    engine::GameObject* figureObject = Child(m_pResultPanel, "CharacterAnimation");
    engine::Skeleton* figure = figureObject ? figureObject->GetComponent<engine::Skeleton>() : nullptr;
    const CharacterManager& characters = CharacterManager::GetInst();
    if (figure && citizen) {
        // The base look goes on first and the equipped items after it; the face follows in the
        // branch for dead or alive.
        characters.SetBaseCostume(*figure, *citizen->m_pData);
        characters.SetEquipItemCostume(*figure, *citizen->m_pData, citizen->m_lEquipItem);
    }
    // Cleared on every showing, because only the branch for kTowerPlayType turns these on again
    // and an earlier showing may have left them visible.
    Show(m_pResultPanel, "ResurrectionPanel", false);
    Show(m_pResultPanel, "OkBtn/Block", false);

    if (dead) {
        if (figure && citizen) characters.SetFaceCostume(*figure, *citizen->m_pData, "sad");
        SetLabel(m_pResultPanel, "GameState", Text("EXPLORE_END_REVIVAL"));
        Show(m_pResultPanel, "OkBtn/Alive", false);
        Show(m_pResultPanel, "OkBtn/Dead", true);
        // Both price marks go off first, then one comes on: rubies at "0" in the tutorial,
        // otherwise the ad if m_isAdRevival is set, or else rubies at RevivalPrice.
        Show(m_pResultPanel, "OkBtn/Dead/Ruby", false);
        Show(m_pResultPanel, "OkBtn/Dead/Ad", false);
        // Asked anew rather than kept from above, since NextStep has run in between.
        if (RunningTutorial()) {
            Show(m_pResultPanel, "OkBtn/Dead/Ruby", true);
            SetLabel(m_pResultPanel, "OkBtn/Dead/Ruby/Label", "0");
        } else {
            if (m_isAdRevival) {
                Show(m_pResultPanel, "OkBtn/Dead/Ad", true);
            } else {
                Show(m_pResultPanel, "OkBtn/Dead/Ruby", true);
                SetLabel(m_pResultPanel, "OkBtn/Dead/Ruby/Label", std::to_string(RevivalPrice()));
            }
            // The setting makes this hint appear once. A death during the tutorial does not reach
            // this line and so does not use it up.
            if (engine::Settings::GetInt(kDeadGuide, 0) == 0) {
                engine::Settings::SetInt(kDeadGuide, 1);
                OpenOkPanel(Text("DEAD_GUIDE"), UI_Ok::State::Normal);
            }
            if (MapManager::GetInst().selectPlayType == kTowerPlayType) {
                const std::int32_t limit = GlobalManager::GetInst().GetConstValue_Int("INFINITY_MAX_RESURRECTION");
                Show(m_pResultPanel, "ResurrectionPanel", true);
                if (engine::UiLabel* label = LabelOf(m_pResultPanel, "ResurrectionPanel/Label"))
                    label->SetText(ResurrectionText(resurrectionCount, limit));
                Show(m_pResultPanel, "OkBtn/Block", resurrectionCount >= limit);
            }
        }
        if (figureObject) engine::Transform::Of(figureObject)->SetLocalPosition(kDeadFigureAt);
        if (figure) figure->SetAnimation(0, "dead", false);
    } else {
        if (figure && citizen) characters.SetFaceCostume(*figure, *citizen->m_pData, "happy");
        Show(m_pResultPanel, "OkBtn/Alive", true);
        Show(m_pResultPanel, "OkBtn/Dead", false);
        if (figureObject) engine::Transform::Of(figureObject)->SetLocalPosition(kAliveFigureAt);
        SetLabel(m_pResultPanel, "GameState", Text("EXPLORE_END"));
        if (figure) figure->SetAnimation(0, "run", true);
        engine::Transform* ok = engine::Transform::Of(Child(m_pResultPanel, "OkBtn"));
        engine::Transform* cancel = engine::Transform::Of(Child(m_pResultPanel, "CancelBtn"));
        // Old pointers go first: GuideFocusOn ignores a button that already has one, and the
        // choice may differ from the last showing.
        GuideFocusOff(ok);
        GuideFocusOff(cancel);
        // Outside the tutorial and only while the stored flag is still 0; the flag is read here,
        // not written.
        if (!RunningTutorial() && engine::Settings::GetInt(kFirstExplore, 0) == 0 && m_isFirstExplore && citizen) {
            const bool toOk = FirstRunPointsAtOk(hp, characters.GetMaxHp(*citizen), !m_dGetItemList.empty());
            GuideFocusOn(toOk ? ok : cancel, true, kGuideDepth);
        }
    }

    // Left empty, this gives the plain amount in the usual colour; with an event, the label shows
    // the factor and turns yellow.
    std::optional<float> goldEvent;
    if (MapManager::GetInst().selectPlayType != kTowerPlayType) {
        if (const BonusEventManager* events = BonusEventManager::Instance()) {
            if (const auto event = events->FindEventItem(BonusEventType::EXPLORE_GOLD)) goldEvent = event->value;
        }
    }
    if (engine::UiLabel* gold = LabelOf(m_pResultPanel, "GetGold")) {
        gold->SetPlainText(ResultGoldText(m_iGetGold, goldEvent));
        gold->SetColor(goldEvent ? SubUtill::GetColor(ColorPreset::Yellow) : result_goldColor);
    }
    SetLabel(m_pResultPanel, "GetRuby", std::to_string(m_iGetRuby));
    SetNowGoods();

    engine::GameObject* table = Child(m_pResultPanel, "Scroll View/Table");
    DestroyChildren(table);
    // Set only once a row's content has really been filled in, so a template that fails to load
    // does not hide the "Empty" text.
    bool any = false;
    if (table) {
        for (const Object& rescued : m_lGetCharacterList) {
            const auto* obj = rescued ? rescued->GetComponent<CharacterObj>() : nullptr;
            // A rescued entry without its CharacterObj or its citizen data gets no row.
            if (!obj || !obj->m_pTempCharacterOwn) continue;
            engine::GameObject* row = engine::UiTemplates::Instantiate(PlayScene_CharacterContent::kTemplate, table);
            if (auto* content = row ? row->GetComponent<PlayScene_CharacterContent>() : nullptr) {
                content->Init(*obj->m_pTempCharacterOwn);
                any = true;
            }
        }
        for (const auto& [id, count] : m_dGetItemList) {
            engine::GameObject* row = engine::UiTemplates::Instantiate(PlayScene_ItemContent::kTemplate, table);
            if (auto* content = row ? row->GetComponent<PlayScene_ItemContent>() : nullptr) {
                content->InitContent(id, count);
                any = true;
            }
        }
        // Laid out once, after both kinds of rows are in the table.
        if (auto* layout = table->GetComponent<engine::UiTable>()) layout->Reposition();
    }
    // Gold and rubies taken count as found too: they show above the rows.
    if (m_iGetGold > 0 || m_iGetRuby > 0) any = true;
    Show(m_pResultPanel, "Empty", !any);
    if (!any) SetLabel(m_pResultPanel, "Empty", Text("EXPLORE_RETURN_EMPTY"));
    engine::GameObject* scroll = Child(m_pResultPanel, "Scroll View");
    // Back to the start of the list, so that a scroll position from an earlier showing is not
    // kept.
    if (auto* view = scroll ? scroll->GetComponent<engine::UiScrollView>() : nullptr) view->SetDragAmount(0, 0);
}

// These are the player's totals from PlayerManager, not the amounts found in this run.
void PlayScene_Controller::SetNowGoods() {
    SetLabel(m_pResultPanel, "NowGoods/GoldLabel", std::to_string(PlayerManager::GetInst().GetGold()));
    SetLabel(m_pResultPanel, "NowGoods/RubyLabel", std::to_string(PlayerManager::GetInst().GetRuby()));
}

// ---- The challenge result ----

void PlayScene_Controller::ShowChallengeResult() {
    engine::GameObject* panel = m_pChallengePanel.Get();
    if (!panel) {
        engine::Log::Warning("the run has no challenge panel");
        return;
    }
    panel->SetActive(true);
    Show(m_pChallengePanel, "Success", false);
    Show(m_pChallengePanel, "Fail", false);
    engine::GameObject* grid = Child(m_pChallengePanel, "Grid");
    DestroyChildren(grid);

    const std::shared_ptr<MapManager::MapData> map = MapManager::GetInst().GetNowSelectMap();
    // Without a map the records are empty: the goal reads as 0 and ChallengeStars still returns
    // one slot.
    const std::vector<std::int32_t> records = map ? map->m_aChallengeRecordData : std::vector<std::int32_t>{};
    int cleared = 0;
    for (const auto& [n, stage] : m_dStageMap) cleared += stage.m_isClear ? 1 : 0;
    // Needs a living explorer and every stage in m_dStageMap cleared. With no stages at all, 0 >=
    // 0 holds and the explorer's state alone decides.
    const bool success = !ExplorerDead() && cleared >= static_cast<int>(m_dStageMap.size());
    const auto seconds = static_cast<std::int32_t>(m_fGameTimer);
    if (!success) {
        Show(m_pChallengePanel, "Fail", true);
    } else {
        Show(m_pChallengePanel, "Success", true);
        const std::int32_t best = BestChallengeTime(map ? map->m_iNowChallengeRecord : 0, seconds);
        // The colour judges the best time, the stars below this run's. With a first record of 60,
        // a stored 55 and 80 now, the best time is yellow although the stars are counted from 80.
        const engine::ColorF color = !records.empty() && best <= records.front() ? kBestReached : kBestNotReached;
        SetColor(Child(m_pChallengePanel, "Success/BestScore"), color);
        SetColor(Child(m_pChallengePanel, "Success/BestScore/Sprite"), color);
        SetLabel(m_pChallengePanel, "Success/GoalScore",
                 SubUtill::GetTimeBySecond(static_cast<float>(records.empty() ? 0 : records.front())));
        SetLabel(m_pChallengePanel, "Success/BestScore", SubUtill::GetTimeBySecond(static_cast<float>(best)));
        SetLabel(m_pChallengePanel, "Success/NowScore", SubUtill::GetTimeBySecond(m_fGameTimer));
    }
    const engine::GameObject* slot = m_pChallengeStarContent.Get();
    // Checked only now, so a missing grid or star template costs the stars but not the times
    // above.
    if (!grid || !slot) return;
    for (const Star star : ChallengeStars(records, seconds, success)) {
        engine::GameObject* copy = engine::GameObject::Instantiate(slot, grid);
        copy->SetName("Star");
        copy->SetActive(true);
        engine::GameObject* sprite = copy->FindChild("Sprite");
        if (!sprite) continue;
        // An empty star keeps its slot and only hides the sprite, so the half-star name it gets
        // below is not seen.
        sprite->SetActive(star != Star::Empty);
        if (auto* image = sprite->GetComponent<engine::UiSprite>())
            image->SetSpriteName(star == Star::Full ? "challenge_star_full" : "challenge_star_half");
    }
    if (auto* layout = grid->GetComponent<engine::UiGrid>()) layout->Reposition();
}

// ---- Guide pointers ----

void PlayScene_Controller::GuideFocusOn(engine::Transform* trans, bool onWidget, int depth) {
    // A target that already has a pointer is left as it is, even if another depth is asked for.
    // Entries whose target is gone yield null and cannot match, because trans is not null here.
    if (!trans || std::any_of(m_lGuideTransList.begin(), m_lGuideTransList.end(),
                              [trans](const GuideFocus& focus) { return focus.m_pTrans.Get() == trans; }))
        return;
    const ResourcesManager::Resource resource =
        ResourcesManager::GetInst().GetUIResources(onWidget ? "UiGuideCursor" : "SpriteTutorialCursor");
    if (!resource) {
        engine::Log::Warning("the guide pointer's resource is missing");
        return;
    }
    // The cursor becomes a child of its target, so it moves and hides along with it.
    engine::GameObject* cursor = engine::GameObject::Instantiate(resource->Root(), trans->Owner());
    engine::Transform* at = engine::Transform::Of(cursor);
    // The depth matters only for a target on a widget; otherwise the cursor just gets a fixed
    // local position.
    if (onWidget) {
        if (auto* widget = cursor->GetComponent<engine::UiWidget>()) widget->SetDepth(depth);
        at->SetLocalPosition(TutorialManager::ClearOffset(*cursor, *trans->Owner(), {0, 60, 0}));
    } else {
        at->SetLocalPosition({0, 0, -7});
    }
    GuideFocus focus;
    focus.m_pTrans = trans;
    focus.m_pCursorObj = cursor;
    m_lGuideTransList.push_back(std::move(focus));
}

// Does nothing for null or a target without a pointer, so callers need not check first. The cursor
// is destroyed at once, which lets a new one be placed straight afterwards.
void PlayScene_Controller::GuideFocusOff(engine::Transform* trans) {
    if (!trans) return;
    const auto it = std::find_if(m_lGuideTransList.begin(), m_lGuideTransList.end(),
                                 [trans](const GuideFocus& focus) { return focus.m_pTrans.Get() == trans; });
    if (it == m_lGuideTransList.end()) return;
    if (engine::GameObject* cursor = it->m_pCursorObj.Get()) engine::GameObject::DestroyImmediate(cursor);
    m_lGuideTransList.erase(it);
}
