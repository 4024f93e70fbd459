/*
 * Runs the invasion battle scene: Build creates the HUD, the world and the controller, Awake binds
 * the named parts, and Start forms both teams, fills their DP pools and sorts them. Update
 * advances the units every frame, and the buff bar as well once AllAttackCheck has found every
 * unit in the Attack state. SufferAp takes damage from a team's shared pool, not from single
 * units, and fells as many units as the remaining ratio demands. An empty pool leads to Gameover,
 * which starts the result task; from then on m_isGameOver turns further hits and checks away.
 */
#include "battle/InvasionScene_Controller.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/InvasionDraws.h"
#include "battle/InvasionRules.h"
#include "battle/InvasionScene_Buff.h"
#include "battle/InvasionScene_PaneltyCitizenContent.h"
#include "battle/InvasionScene_RewardContent.h"
#include "battle/InvasionScene_Unit.h"
#include "battle/InvasionScene_WebRequest.h"
#include "citizens/LobbyScene_OccupationPanel.h"
#include "citizens/SheetWidgets.h"
#include "data/SceneController.h"
#include "data/SceneParts.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiTemplates.h"
#include "model/InvasionManager.h"
#include "model/ItemManager.h"
#include "model/PlayerManager.h"
#include "shell/SoundManager.h"
#include "shell/UI_FeedbackPanel.h"

using namespace sheetwidgets;

namespace {

using Unit = InvasionScene_Unit;
using State = Unit::UnitState;

constexpr engine::Vector2 kMeetingPoint{0, 2.1f};
constexpr engine::Vector2 kPlayerCamp{-3, -2.4f};
constexpr engine::Vector2 kEnemyCamp{2.6f, 6.6f};
constexpr engine::ColorF kTeamGreen{0.2f, 0.8f, 0.3f, 1};
constexpr engine::ColorF kTeamRed{0.85f, 0.2f, 0.2f, 1};

// The HUD and the world are created and named before the driver is added, because BindScene looks
// them up by those names.
void Build() {
    engine::GameObject* root = engine::GameObject::Create("UI Root");
    root->AddComponent<engine::UiRoot>();
    UI_FeedbackPanel* feedback = UI_FeedbackPanel::Create(root);
    if (engine::GameObject* hud = engine::UiTemplates::Instantiate(InvasionScene_Controller::kUiLayout, root))
        hud->SetName(InvasionScene_Controller::kInGamePanel);
    if (engine::GameObject* world = engine::UiTemplates::Instantiate(InvasionScene_Controller::kWorldLayout))
        world->SetName("InvasionWorld");
    engine::GameObject* controller = engine::GameObject::Create(SceneController::kObjectName);
    auto* web = controller->AddComponent<InvasionScene_WebRequest>();
    auto* driver = controller->AddComponent<InvasionScene_Controller>();
    driver->m_pInvasionWebRequest = web;
    driver->SetFeedBackPanel(feedback);
    SceneParts::Build(InvasionScene_Controller::kSceneName);
}

// The up vector turned counter-clockwise by an angle in degrees.
engine::Vector2 Turned(double degrees) {
    // 0 degrees gives (0, 1) and 90 degrees gives (-1, 0).
    const double radians = degrees * std::numbers::pi / 180.0;
    return {static_cast<float>(-std::sin(radians)), static_cast<float>(std::cos(radians))};
}

engine::Vector2 Plus(engine::Vector2 a, engine::Vector2 b, float scale) { return {a.x + b.x * scale, a.y + b.y * scale}; }

// A whole number of degrees from 0 to 360 (SubUtill::GetRandomMoveDir through the battle's draws).
engine::Vector2 RandomMoveDir() { return Turned(InvasionDraws::Int(0, 361)); }

// A team without a maximum has a ratio of 0 instead of a division by zero.
float Ratio(std::int32_t now, std::int32_t max) { return max > 0 ? static_cast<float>(now) / static_cast<float>(max) : 0; }

// A reference whose unit is gone is not counted, although it still counts in the size of the list.
std::int32_t CountIn(const InvasionScene_Controller::Group& group, State state) {
    return static_cast<std::int32_t>(std::count_if(group.m_lUnitList.begin(), group.m_lUnitList.end(), [&](const auto& ref) {
        const Unit* unit = ref.Get();
        return unit && unit->GetUnitState() == state;
    }));
}

// Every unit of the attacking group, not Dead, aimed at the fallen one runs to another.
void Retarget(InvasionScene_Controller::Group& attackers, const Unit& fallen) {
    for (const auto& ref : attackers.m_lUnitList) {
        Unit* unit = ref.Get();
        if (unit && unit->GetUnitState() != State::Dead && unit->m_pMyTempTargetUnit.Is(&fallen))
            unit->SetUnitState(State::TargetMove);
    }
}

}  // namespace

// The component types are registered ahead of the scene, so they are known by the time Build
// instantiates the layouts that use them.
void InvasionScene_Controller::RegisterScene() {
    InvasionScene_Unit::RegisterTemplateType();
    InvasionScene_Buff::RegisterTemplateType();
    InvasionScene_RewardContent::RegisterTemplateType();
    InvasionScene_PaneltyCitizenContent::RegisterTemplateType();
    engine::SceneManager::Register(kSceneName, &Build);
}

void InvasionScene_Controller::BindScene() {
    engine::GameObject* hud = engine::GameObject::Find("UI Root/" + std::string(kInGamePanel));
    engine::GameObject* world = engine::GameObject::Find("InvasionWorld");
    const auto part = [](engine::GameObject* root, std::string_view path) -> engine::GameObject* {
        engine::GameObject* found = root ? root->FindChild(path) : nullptr;
        // A missing part is only logged and its member stays empty, so code that uses these
        // members has to test them first.
        if (!found) engine::Log::Warning("the invasion scene has no \"" + std::string(path) + "\"");
        return found;
    };
    m_pInvasionUnitRes = part(world, "UnitRes");
    m_pAttackEffect = part(world, "AttackEffect");
    m_pUnitEffect = part(world, "UnitEffect");
    m_pBackGround = part(world, "BackGround");
    m_pMyTeamObj = part(hud, "MyTeam");
    m_pEnemyTeamObj = part(hud, "EnemyTeam");
    m_pMyTeamDpLabel = part(hud, "MyTeam/Dp");
    m_pEnemyTeamDpLabel = part(hud, "EnemyTeam/Dp");
    m_pInGamePanel = part(hud, "InGamePanel");
    m_pBuffDestination = part(hud, "InGamePanel/BuffDestination");
    m_pActiveBuffEffect = part(hud, "ActiveBuffEffect");
    m_pBuffRes = part(hud, "Templates/BuffIcon");
    m_pBuffEffect = part(hud, "Templates/BuffEffect");
    m_pGameResultImg = part(hud, "GameResult");
    m_pRewardGrid = part(hud, "GameResult/RewardGrid");
    m_pPaneltyCitizenGrid = part(hud, "GameResult/PaneltyCitizenGrid");
    m_pRewardContent = part(hud, "Templates/RewardContent");
    m_pPaneltyCitizenContent = part(hud, "Templates/PaneltyCitizenContent");
    m_pBoxTouchEffect = part(world, "BoxtouchEffect");
    // The button handlers hold a weak reference, so a click after the controller is gone has no
    // effect.
    engine::WeakRef<InvasionScene_Controller> self(this);
    OnClick(m_pInGamePanel.Get(), "TouchBtn", [self] {
        if (InvasionScene_Controller* scene = self.Get()) scene->TouchBuff();
    });
    OnClick(m_pGameResultImg.Get(), "EndBtn", [self] {
        if (InvasionScene_Controller* scene = self.Get()) scene->InvasionEndBtn();
    });
}

void InvasionScene_Controller::Awake() { BindScene(); }

void InvasionScene_Controller::Start() {
    if (SoundManager* sound = SoundManager::Instance()) sound->Play("battle", SoundManager::kMusicSource, true);
    // Both sources are needed before the battle: the first plays the opening sound here, and
    // AllAttackCheck uses the pair only when there are exactly two.
    m_aInvasionAudio = {Owner()->AddComponent<engine::AudioSource>(), Owner()->AddComponent<engine::AudioSource>()};
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudioSource(*m_aInvasionAudio[0], "invasion_start", false);

    const InvasionManager::OccupationData* area = ChosenArea();
    if (!area)
        engine::Log::Error("the invasion scene: area " + std::to_string(InvasionManager::GetInst().m_pNowSelectOccupation) +
                           " is not in the occupation table");
    // Ids 1 to 6 map to indexes 0 to 5 of the array; with another id the layout's own background
    // stays.
    if (area && area->m_iBackGroundId >= 1 && area->m_iBackGroundId <= 6) {
        const std::string* sprites[] = {&m_pBackGround1, &m_pBackGround2, &m_pBackGround3,
                                        &m_pBackGround4, &m_pBackGround5, &m_pBackGround6};
        if (auto* back = m_pBackGround ? m_pBackGround->GetComponent<engine::SpriteRenderer>() : nullptr)
            back->SetSprite(*sprites[area->m_iBackGroundId - 1]);
    }
    // The groups start from zero because MyTeamSetting appends units and adds to the pool totals.
    m_pMyTeams = {};
    m_pEnemyTeams = {};
    // The list is emptied in place, not replaced, since icons hold weak pointers to this very
    // list.
    m_lBuffIconList->clear();
    MyTeamSetting();
    EnemyTeamSetting();
    UpdateDpBar();

    std::int64_t ap = 0;
    for (const auto& ref : m_pMyTeams.m_lUnitList)
        if (const Unit* unit = ref.Get()) ap += unit->m_iAp;
    Text(m_pMyTeamObj.Get(), "Name", LobbyScene_OccupationPanel::GroupName());
    Text(m_pMyTeamObj.Get(), "Ap", std::to_string(ap));
    if (area) {
        Text(m_pEnemyTeamObj.Get(), "Name", LobbyScene_OccupationPanel::AreaGroupName(area->m_iId));
        // Widened before the multiplication, so a large AP times the unit count does not overflow
        // 32 bits.
        Text(m_pEnemyTeamObj.Get(), "Ap", std::to_string(std::int64_t{area->m_iAp} * area->m_iUnitCount));
    }
    NowBuffUpdate();
    // Sorting comes after the units have their AP and DP, and it decides who falls first in the
    // second pass of SufferAp.
    SortGroupByApDp(m_pMyTeams);
    SortGroupByApDp(m_pEnemyTeams);
    m_isAttacking = false;
    // With an empty side no blow could ever empty a pool, so the battle has to be ended here.
    if (m_pMyTeams.m_lUnitList.empty() || m_pEnemyTeams.m_lUnitList.empty()) EndWithoutBattle();
}

void InvasionScene_Controller::EndWithoutBattle() {
    engine::Log::Warning("the invasion scene: a team without units, the battle ends at once");
    // If both teams are empty the player's is taken as the loser, as it is tested first.
    Group& loser = m_pMyTeams.m_lUnitList.empty() ? m_pMyTeams : m_pEnemyTeams;
    Group& winner = &loser == &m_pMyTeams ? m_pEnemyTeams : m_pMyTeams;
    loser.m_iNowDp = 0;
    for (const auto& ref : winner.m_lUnitList)
        if (Unit* unit = ref.Get()) unit->SetUnitState(State::Victory);
    UpdateDpBar();
    Gameover();
}

// Looked up again on each call; null when the selected id has no entry, which the callers check.
const InvasionManager::OccupationData* InvasionScene_Controller::ChosenArea() {
    InvasionManager& invasion = InvasionManager::GetInst();
    return invasion.GetOccupationData(invasion.m_pNowSelectOccupation);
}

// Does the part of the setup both teams share and returns null when the template is missing or
// carries no Unit; the caller then skips that fighter. Team, AP, DP, rates and position are left
// to the caller.
engine::GameObject* InvasionScene_Controller::NewUnit(const CharacterManager::CharacterOwn& character) {
    engine::GameObject* res = m_pInvasionUnitRes.Get();
    if (!res) return nullptr;
    engine::GameObject* copy = engine::GameObject::Instantiate(res);
    copy->SetActive(true);
    Unit* unit = copy->GetComponent<Unit>();
    if (!unit) {
        engine::Log::Error("the invasion scene's unit template carries no InvasionScene_Unit");
        engine::GameObject::Destroy(copy);
        return nullptr;
    }
    unit->Init(character, *this);
    // Each unit gets its own spot 0.5 to 1.5 away from the meeting point, so they do not all run
    // to one place. An angle of 0 with a distance of 1 gives (0, 3.1).
    unit->m_vFirstDestinationPos = Plus(kMeetingPoint, GetRandomDir(0, 360), InvasionDraws::Float(0.5f, 1.5f));
    unit->m_fMoveSpeed = m_fUnitMoveSpeed;
    return copy;
}

namespace {

// The team's slot attachment, and the mark under its feet that shows it.
void ShowTeam(engine::GameObject* object, std::string_view slot, engine::ColorF color) {
    // One name serves as the skeleton's slot, as the attachment in it and as the mark's sprite, so
    // all three have to exist under it.
    if (auto* skeleton = object->GetComponent<engine::Skeleton>()) skeleton->SetAttachment(slot, slot);
    if (engine::GameObject* mark = object->FindChild("TeamMark")) {
        if (auto* sprite = mark->GetComponent<engine::SpriteRenderer>()) {
            sprite->SetSprite(std::string(slot));
            sprite->SetColor(color);
        }
    }
}

}  // namespace

void InvasionScene_Controller::MyTeamSetting() {
    const CharacterManager& characters = CharacterManager::GetInst();
    for (const auto& own : PlayerManager::GetInst().m_lCharacterList) {
        // Only citizens fight; null entries and those without base data are passed over.
        if (!own || !own->m_pData || own->m_pData->m_iGrade != CharacterManager::kGradeCitizen) continue;
        engine::GameObject* object = NewUnit(*own);
        Unit* unit = object ? object->GetComponent<Unit>() : nullptr;
        if (!unit) continue;
        unit->m_iTeam = Unit::kTeamPlayer;
        unit->m_iAp = characters.GetCharacterAp(*own);
        unit->m_iDp = characters.GetCharacterNowDp(*own);
        const auto* dex = characters.GetDexData(own->GetDex());
        const auto* luck = characters.GetLuckData(own->GetLuck());
        if (!dex || !luck)
            engine::Log::Warning("the invasion scene: no DEX row " + std::to_string(own->GetDex()) + " or LUCK row " +
                                 std::to_string(own->GetLuck()) + " for citizen " + std::to_string(own->m_iId));
        // A missing table row costs the citizen the avoid or critical rate, not the place in the
        // team.
        unit->m_iAvoidRate = dex ? dex->m_iInvasionAvoidRate : 0;
        unit->m_iCriticalRate = luck ? luck->m_iInvasionCriticalRate : 0;
        ShowTeam(object, "teamgreen", kTeamGreen);
        unit->tempSrl = own->m_iId;
        // A negative distance merely flips the direction, so the unit lands at most 1.5 from the
        // camp's centre.
        unit->SetPosition(Plus(kPlayerCamp, RandomMoveDir(), InvasionDraws::Float(-1.5f, 1.5f)));
        m_pMyTeams.m_lUnitList.emplace_back(unit);
        // The pool is the sum over units that were really created: citizens with 30 of 50 and 20
        // of 40 DP give 50 of 90. A citizen whose unit failed adds neither AP nor DP.
        m_pMyTeams.m_iNowDp += unit->m_iDp;
        m_pMyTeams.m_iMaxDp += characters.GetCharacterMaxDp(*own);
    }
}

// Builds a throwaway character for one enemy from the area's id lists: a random base, then at most
// one mask and one suit. Without an area it comes back as constructed.
std::shared_ptr<CharacterManager::CharacterOwn> InvasionScene_Controller::MakeEnemy() const {
    const InvasionManager::OccupationData* area = ChosenArea();
    auto own = std::make_shared<CharacterManager::CharacterOwn>();
    if (!area) return own;
    const auto pick = [](const std::vector<std::int32_t>& ids) { return ids[InvasionDraws::Int(0, static_cast<int>(ids.size()))]; };
    if (!area->m_aDefaultGenIds.empty()) {
        if (auto base = CharacterManager::GetInst().CreateCharacterBase(pick(area->m_aDefaultGenIds))) own->m_pData = std::move(base);
    }
    own->m_pData->m_iGrade = CharacterManager::kGradeCitizen;
    own->m_lEquipItem.clear();
    for (const std::vector<std::int32_t>* ids : {&area->m_aMaskIds, &area->m_aSuitIds}) {
        // The list must not be empty when pick runs: Int(0, 0) returns 0, and ids[0] would then be
        // read past the end.
        if (ids->empty()) continue;
        // An id of 0 in the list stands for wearing nothing in that place.
        if (const std::int32_t id = pick(*ids); id != 0) own->m_lEquipItem.push_back(std::make_shared<ItemManager::Item>(id, 1));
    }
    return own;
}

void InvasionScene_Controller::EnemyTeamSetting() {
    const InvasionManager::OccupationData* area = ChosenArea();
    if (!area) return;
    for (std::int32_t i = 0; i < area->m_iUnitCount; ++i) {
        auto own = MakeEnemy();
        engine::GameObject* object = NewUnit(*own);
        Unit* unit = object ? object->GetComponent<Unit>() : nullptr;
        if (!unit) continue;
        unit->m_iTeam = Unit::kTeamEnemy;
        unit->m_iAp = area->m_iAp;
        // Enemies carry no DP of their own, because their pool is the area's total set after the
        // loop. Their AP is equal too, so the stable sort leaves them in the order of creation.
        unit->m_iDp = 0;
        unit->m_iAvoidRate = area->m_iAvoidRate;
        unit->m_iCriticalRate = area->m_iCriticalRate;
        ShowTeam(object, "teamred", kTeamRed);
        // Here the serial is the index in the team, while a player's unit carries its citizen's
        // id.
        unit->tempSrl = i;
        unit->SetPosition(Plus(kEnemyCamp, RandomMoveDir(), InvasionDraws::Float(-1.5f, 1.5f)));
        m_pEnemyTeams.m_lUnitList.emplace_back(unit);
    }
    // The full total applies even if some units could not be created.
    m_pEnemyTeams.m_iMaxDp = area->m_iTotalDp;
    m_pEnemyTeams.m_iNowDp = area->m_iTotalDp;
}

void InvasionScene_Controller::UpdateDpBar() {
    const auto draw = [](const Group& group, const Object& label, const Object& header) {
        if (auto* text = label ? label->GetComponent<engine::UiLabel>() : nullptr)
            text->SetText(std::to_string(group.m_iNowDp) + "/" + std::to_string(group.m_iMaxDp));
        // The slider takes the same two numbers as the label, as a fraction: 45 of 90 sets it to
        // 0.5.
        Slider(header.Get(), "Slider", Ratio(group.m_iNowDp, group.m_iMaxDp));
    };
    draw(m_pMyTeams, m_pMyTeamDpLabel, m_pMyTeamObj);
    draw(m_pEnemyTeams, m_pEnemyTeamDpLabel, m_pEnemyTeamObj);
}

// Ascending by AP plus DP, so the weakest units come first; a lost reference counts as 0. The sum
// is made in 64 bits so that it cannot overflow and upset the order.
void InvasionScene_Controller::SortGroupByApDp(Group& group) {
    std::stable_sort(group.m_lUnitList.begin(), group.m_lUnitList.end(), [](const auto& a, const auto& b) {
        const Unit* x = a.Get();
        const Unit* y = b.Get();
        const std::int64_t sx = x ? std::int64_t{x->m_iAp} + x->m_iDp : 0;
        const std::int64_t sy = y ? std::int64_t{y->m_iAp} + y->m_iDp : 0;
        return sx < sy;
    });
}

engine::Vector2 InvasionScene_Controller::GetRandomDir(float minAngle, float maxAngle) {
    return Turned(InvasionDraws::Float(minAngle, maxAngle));
}

void InvasionScene_Controller::Update() {
    SceneDialogDriver::Update();
    const float dt = engine::Time::DeltaTime();
    for (Group* group : {&m_pMyTeams, &m_pEnemyTeams}) {
        // The loop runs over a copy, so a change to the group's list during UnitUpdate cannot
        // invalidate it.
        const auto units = group->m_lUnitList;
        for (const auto& ref : units)
            if (Unit* unit = ref.Get()) unit->UnitUpdate(dt);
    }
    if (m_isAttacking) BuffFrame(dt);
}

void InvasionScene_Controller::AllAttackCheck() {
    if (m_isGameOver) return;
    if (SoundManager* sound = SoundManager::Instance(); sound && m_aInvasionAudio.size() == 2) {
        sound->PlayAudioSource(*m_aInvasionAudio[0], "invasion_battle_start", true);
        sound->PlayAudioSource(*m_aInvasionAudio[1], "invasion_battle", true);
    }
    const std::size_t all = m_pMyTeams.m_lUnitList.size() + m_pEnemyTeams.m_lUnitList.size();
    const std::size_t engaged = static_cast<std::size_t>(CountIn(m_pMyTeams, State::Attack) + CountIn(m_pEnemyTeams, State::Attack));
    // Every unit of both teams must be in the Attack state: with 4 against 5, eight engaged units
    // are not enough. Two empty teams would match as 0 of 0, hence the separate test.
    if (all == 0 || engaged != all) return;
    m_isAttacking = true;
    // The bar starts with a fresh timer and a newly drawn wait before its first icon.
    m_fBuffMakeTimer = 0;
    m_fBuffMakeTime = InvasionDraws::Float(m_fBuffIocnMakeMinTime, m_fBuffIocnMakeMaxTime);
}

// The team passed in is the one that strikes; the damage goes to its opponents' pool. The
// subtraction is done in 64 bits and stops at 0.
void InvasionScene_Controller::SufferAp(std::int32_t team, std::int32_t damage) {
    if (m_isGameOver) return;
    Group& attackers = TeamOf(team);
    Group& defenders = OpponentsOf(team);
    defenders.m_iNowDp = static_cast<std::int32_t>(std::max<std::int64_t>(std::int64_t{defenders.m_iNowDp} - damage, 0));
    // An empty pool fells every defender at once, so the gradual count below is skipped. Attackers
    // who fell earlier stay Dead and do not join the victory.
    if (defenders.m_iNowDp <= 0) {
        for (const auto& ref : defenders.m_lUnitList)
            if (Unit* unit = ref.Get(); unit && unit->GetUnitState() != State::Dead) unit->SetUnitState(State::Dead);
        for (const auto& ref : attackers.m_lUnitList)
            if (Unit* unit = ref.Get(); unit && unit->GetUnitState() != State::Dead) unit->SetUnitState(State::Victory);
        Gameover();
        UpdateDpBar();
        return;
    }
    const int count = static_cast<int>(defenders.m_lUnitList.size());
    // The target counts all the fallen, not just new ones. With 30 of 100 left and 4 units it is 4
    // - 1 - 1 = 2, so if one is already Dead a single unit falls now; a heavy blow can fell
    // several.
    const int target = InvasionRules::FallenTarget(defenders.m_iNowDp, defenders.m_iMaxDp, count);
    int fallen = CountIn(defenders, State::Dead);
    // Those fighting first, then the rest from the start of the sorted list.
    for (const auto& ref : attackers.m_lUnitList) {
        if (fallen >= target) break;
        Unit* unit = ref.Get();
        if (!unit || unit->GetUnitState() != State::Attack) continue;
        Unit* aimed = unit->m_pMyTempTargetUnit.Get();
        // Several attackers may aim at one unit, and a Dead one must not be counted twice.
        if (!aimed || aimed->GetUnitState() == State::Dead) continue;
        aimed->SetUnitState(State::Dead);
        // Called after the unit is marked Dead; it sends off the attacker itself and any others
        // with the same target, who would otherwise go on aiming at a fallen unit.
        Retarget(attackers, *aimed);
        ++fallen;
    }
    // Reached with units still to fell when too few attackers had a living target; the weakest
    // remaining defenders make up the number.
    for (const auto& ref : defenders.m_lUnitList) {
        if (fallen >= target) break;
        Unit* unit = ref.Get();
        if (!unit || unit->GetUnitState() == State::Dead) continue;
        unit->SetUnitState(State::Dead);
        Retarget(attackers, *unit);
        ++fallen;
    }
    UpdateDpBar();
}

void InvasionScene_Controller::Gameover() {
    // The guard lets the result task start only once, however many paths lead here.
    if (m_isGameOver) return;
    m_isGameOver = true;
    if (SoundManager* sound = SoundManager::Instance())
        for (engine::AudioSource* source : m_aInvasionAudio) sound->StopAudioSource(*source);
    // Update stops calling BuffFrame from now on, while the units themselves go on being updated
    // behind the result.
    m_isAttacking = false;
    StartTask(ShowGameResult(kResultDelay));
}
