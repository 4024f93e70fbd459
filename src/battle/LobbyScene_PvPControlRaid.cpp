// LobbyScene_PvPControl: the raid in the lobby, its figures and what the raid's rules decide.
#include <string>

#include "battle/LobbyBattleRequests.h"
#include "battle/LobbyScene_BattleResultPanel.h"
#include "battle/LobbyScene_PvPControl.h"
#include "citizens/SheetWidgets.h"
#include "data/GlobalManager.h"
#include "data/SceneController.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "lobby/LobbyScene_CharacterUnit.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/LobbyScene_Room.h"
#include "model/PlayerManager.h"
#include "model/PvPManager.h"
#include "model/RoomManager.h"
#include "model/SceneTransManager.h"
#include "model/SocialManager.h"
#include "shell/SoundManager.h"
#include "shell/WebServer.h"

using namespace sheetwidgets;

namespace {

using ViewPoint = SceneTransManager::ViewPoint;

ViewPoint View() { return SceneTransManager::GetInst().GetLobbyViewPoint(); }

void SetName(engine::GameObject* bar, std::size_t child, const std::string& name) {
    // A missing bar or one with too few children is skipped, so the index below stays in range.
    if (!bar || bar->Children().size() <= child) return;
    if (auto* label = bar->Children()[child]->GetComponent<engine::UiLabel>()) label->SetText(LobbyScene_Controller::PeerName(name));
}

}  // namespace

void LobbyScene_PvPControl::BattleCreation() {
    if (!m_pLobbyScene) m_pLobbyScene = SceneController::Find<LobbyScene_Controller>();
    LobbyScene_Controller* lobby = m_pLobbyScene.Get();
    // The reset comes before the view test, so a lobby built in the player's own view also drops
    // the last raid, its figures and the reporting flag.
    m_pRaid.reset();
    m_lBattleUnitList.clear();
    m_bGameOver = false;
    m_isReporting = false;
    m_fSecondTimer = 0;
    if (!lobby || View() == ViewPoint::ePlayerView) return;
    lobby->SetActiveUI(false);
    if (engine::GameObject* bar = m_pPvPInfo.Get()) {
        bar->SetActive(true);
        const PvPManager& pvp = PvPManager::GetInst();
        const std::string& me = PlayerManager::GetInst().GetNickName();
        const bool attacker = View() == ViewPoint::eAttackerView;
        // Child 0 holds the attacker's name and child 1 the defender's in both views; only the
        // side that is "me" changes. Without a matched opponent the defender's name is passed as
        // empty.
        SetName(bar, 0, attacker ? me : pvp.m_strStrikerName);
        SetName(bar, 1, attacker ? (pvp.m_pMachedData ? pvp.m_pMachedData->m_strName : std::string()) : me);
    }
    const SceneTransManager::CharacterList* raiders = SceneTransManager::GetInst().GetBattleUnitList();
    // Without raiders m_pRaid stays null, which keeps BattleTimeCheck idle.
    if (!raiders) return;
    std::vector<PvPRaid::Raider> records;
    for (const auto& own : *raiders) {
        if (!own) continue;
        const auto resource = lobby->m_pCharacterUnitRes;
        if (!resource) {
            engine::Log::Warning("the lobby has no citizen figure template for the raiders");
            break;
        }
        engine::GameObject* object = engine::GameObject::Instantiate(resource->Root(), nullptr);
        auto* figure = object->GetComponent<LobbyScene_CharacterUnit>();
        // A template without the unit component gets one here, so Init below always has a figure
        // to work on.
        if (!figure) figure = object->AddComponent<LobbyScene_CharacterUnit>();
        figure->Init(own, lobby);
        figure->SetStartState();
        m_lBattleUnitList.emplace_back(figure);
        // The record shares the raider's own data with the figure; FigureOf relies on that to
        // match the two by address.
        records.push_back({own});
    }
    m_pRaid = std::make_unique<PvPRaid>(std::move(records), PvPRaid::GateDefenders(),
                                        GlobalManager::GetInst().GetConstValue_Int("DEFAULT_PVP_AIR_DMG"));
    // From here the raid reports back through the Field methods such as GateHit, RaiderHurt and
    // RaidDecided. The control owns the raid, so the raw pointer to it suffices.
    m_pRaid->SetField(this);
}

void LobbyScene_PvPControl::BattleTimeCheck() {
    if (View() == ViewPoint::ePlayerView || !m_pRaid) return;
    // Arrive is called again on each frame for a figure that stays in the attacking step, so it
    // has to accept repeats.
    for (const auto& ref : m_lBattleUnitList) {
        const LobbyScene_CharacterUnit* figure = ref.Get();
        if (figure && figure->m_iBattleStep == PvPRaid::kAttacking && figure->GetCharacterOwn())
            m_pRaid->Arrive(*figure->GetCharacterOwn());
    }
    // Kept outside both loops because it can call RaiderHurt, which erases figures from
    // m_lBattleUnitList and would break an iteration over it.
    m_pRaid->Frame(engine::Time::UnscaledDeltaTime());
    // Copies the raid's timers to the figures after the rules have run, so the figures show this
    // frame's values.
    for (const auto& ref : m_lBattleUnitList) {
        LobbyScene_CharacterUnit* figure = ref.Get();
        const PvPRaid::Raider* raider = figure && figure->GetCharacterOwn() ? m_pRaid->RaiderOf(*figure->GetCharacterOwn()) : nullptr;
        if (raider) figure->m_fBattleTimer = raider->m_fBattleTimer;
    }
}

LobbyScene_CharacterUnit* LobbyScene_PvPControl::FigureOf(const CharacterManager::CharacterOwn& raider) const {
    for (const auto& ref : m_lBattleUnitList) {
        LobbyScene_CharacterUnit* figure = ref.Get();
        // Compares addresses, not contents, so a copy of the raider's data finds no figure.
        // Raiders that died have left the list and give null.
        if (figure && figure->GetCharacterOwn().get() == &raider) return figure;
    }
    return nullptr;
}

LobbyScene_CharacterUnit* LobbyScene_PvPControl::FindEnemyTarget(std::int32_t iGateSlot) const {
    if (!m_pRaid) return nullptr;
    // The index counts the raid's own raiders. m_lBattleUnitList shrinks with each death, so its
    // positions cannot be used and the figure is looked up by its raider.
    const std::optional<std::size_t> index = PvPRaid::AimIndex(iGateSlot, m_pRaid->Raiders().size());
    return index ? FigureOf(*m_pRaid->Raiders()[*index].own) : nullptr;
}

bool LobbyScene_PvPControl::ApplyDmg(LobbyScene_CharacterUnit* pTarget, std::int32_t iDmg) {
    // False without a raid, a target or its data; otherwise the raid's own answer.
    return m_pRaid && pTarget && pTarget->GetCharacterOwn() && m_pRaid->ApplyDmg(*pTarget->GetCharacterOwn(), iDmg);
}

// ---- What the raid decides ----

namespace {

// The gate room on screen: the floor of the first of the player's floors whose room is the gate.
LobbyScene_Room* GateRoom(LobbyScene_Controller* lobby) {
    if (!lobby) return nullptr;
    const RoomManager& rooms = RoomManager::GetInst();
    for (const auto& floor : rooms.m_lRoomFloorData) {
        // Null floors and floors without room data are passed over. The room on screen can still
        // be null, so callers test the result.
        const RoomManager::RoomsData* room = floor ? rooms.GetRoomData(floor->m_iShelterRoomId) : nullptr;
        if (room && room->m_iType == RoomManager::kTypeGate) return lobby->GetRoomByNowFloor(floor->m_iNowFloor);
    }
    return nullptr;
}

}  // namespace

void LobbyScene_PvPControl::GateHit() {
    if (LobbyScene_Room* gate = GateRoom(m_pLobbyScene.Get())) gate->UpdateGateHpBar();
}

void LobbyScene_PvPControl::GateFell() {
    m_bGameOver = true;
    LobbyScene_Room* gate = GateRoom(m_pLobbyScene.Get());
    if (engine::Skeleton* door = gate ? gate->m_pElevatorDoorAnim.Get() : nullptr) {
        // Two tracks, so the opening does not replace the breaking; neither animation loops.
        door->SetAnimation(0, "broken", false);
        door->SetAnimation(1, "open", false);
    }
    // Figures of dead raiders were removed by RaiderHurt, so only those still standing retreat.
    for (const auto& ref : m_lBattleUnitList)
        if (LobbyScene_CharacterUnit* figure = ref.Get()) figure->RaidRetreat();
}

void LobbyScene_PvPControl::FireFromGate(std::int32_t iSlot) {
    // The shot is heard even when no gate room is on screen.
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayShot("weapon-sound3");
    LobbyScene_Room* gate = GateRoom(m_pLobbyScene.Get());
    if (engine::Skeleton* door = gate ? gate->m_pElevatorDoorAnim.Get() : nullptr)
        door->SetAnimation(iSlot, "fire_" + std::to_string(iSlot), false);
}

void LobbyScene_PvPControl::RaiderHurt(const CharacterManager::CharacterOwn& raider, bool dead) {
    LobbyScene_CharacterUnit* figure = FigureOf(raider);
    if (!figure) return;
    // Refreshed before the death step, so the bar shows the last hit as well.
    figure->RefreshHPBar();
    if (!dead) return;
    figure->RaidDeath();
    // Off the list, the figure no longer retreats, arrives or gets a timer, and FindEnemyTarget
    // returns null for it.
    std::erase_if(m_lBattleUnitList, [figure](const auto& ref) { return ref.Get() == figure; });
}

bool LobbyScene_PvPControl::BannerShowing() const {
    const LobbyScene_BattleResultPanel* banner = LobbyScene_BattleResultPanel::Find();
    return banner && banner->IsShown();
}

void LobbyScene_PvPControl::RaidDecided(bool gateFell) {
    m_bGameOver = true;
    if (View() == ViewPoint::eDefenderView) {
        // The defender wins when the gate holds, so the outcome is reversed: gateFell true gives
        // isWin false. This view shows the end directly and sends no report.
        PvPBattleEndComplete(!gateFell);
        return;
    }
    // One report at a time; a refused one is sent again at the next tick.
    const WebServer* web = WebServer::Instance();
    // Both conditions are needed: the flag alone would block a resend after a refusal, and a
    // running request alone may be some other one.
    if (m_isReporting && web && web->GetIsRequesting()) return;
    m_isReporting = true;
    LobbyBattleRequests::PvPBattleEnd();
    // Past the defender's branch, a fallen gate is the attacker's win.
    if (gateFell) SocialManager::GetInst().ReportProgress("Achievement_5", 100);
}
