/*
 * Shows what a locked floor needs before it opens, and starts the unlocking. OpenPanel takes the
 * driver's selected room, keeps its floor record and builds the item and job rows from the
 * record's conditions. The buttons and the two explanations then work from that kept record, so
 * OpenPanel must come first. Unlocking goes through a web request, or during the tutorial through
 * local changes alone. Update closes the panel once the record is no longer locked.
 */
#include "lobby/LobbyScene_UnlockFloorPanel.h"

#include <algorithm>
#include <string>

#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "data/SceneParts.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiGrid.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/PanelParts.h"
#include "lobby/LobbyScene_UnlockFloorItemContent.h"
#include "lobby/LobbyScene_UnlockFloorJobContent.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "model/CharacterManager.h"
#include "model/MapManager.h"
#include "model/PlayerManager.h"
#include "model/StageManager.h"
#include "model/TutorialManager.h"
#include "platform/JsonMap.h"
#include "shell/SoundManager.h"

namespace {

using P = PanelParts;

// The shelter room id whose panel uses the taller layout with the "Explain" part.
constexpr std::int32_t kExplainedRoom = 2;
constexpr engine::ColorF kBright{1, 1, 1, 1};
constexpr engine::ColorF kDim{0.6f, 0.6f, 0.6f, 1};

// A scene without a tutorial manager counts as one where no tutorial runs.
bool TutorialRuns() {
    const TutorialManager* tutorial = TutorialManager::Instance();
    return tutorial && tutorial->isEnable();
}

void Place(engine::GameObject* object, float x, float y) {
    if (object) engine::Transform::Of(object)->SetLocalPosition({x, y, 0});
}

// Reuses the component when the copied row template already carries it, so a row does not end up
// with two of the same kind.
template <class T>
T& ComponentOf(engine::GameObject& object) {
    T* component = object.GetComponent<T>();
    return component ? *component : *object.AddComponent<T>();
}

// Each row's first column is the id looked up in the default character data; the other columns are
// not read. A set without columns, or an id without data, offers no job.
bool HasJob(const CharacterManager& characters, const IntGrid& set, std::int32_t job) {
    for (int row = 0; row < set.Rows(); ++row) {
        const auto* gen = set.Columns() > 0 ? characters.GetDefaultGenData(set.At(row, 0)) : nullptr;
        if (gen && std::find(gen->m_aJobId.begin(), gen->m_aJobId.end(), job) != gen->m_aJobId.end()) return true;
    }
    return false;
}

}  // namespace

// Registers two things: the type name, so a layout can attach this component, and the scene part
// that builds the panel under the lobby's "UnLockRoomPanel". Without that holder the part logs a
// warning and builds nothing.
void LobbyScene_UnlockFloorPanel::RegisterPart() {
    engine::UiTemplates::Register("LobbyScene_UnlockFloorPanel", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_UnlockFloorPanel>();
    });
    SceneParts::Register(LobbyScene_Controller::kSceneName, "the floor unlock panel", [] {
        engine::GameObject* holder =
            engine::GameObject::Find("UI Root/" + std::string(LobbyScene_Controller::kBasicPanel) + "/UnLockRoomPanel");
        if (!holder) {
            engine::Log::Warning("the lobby has no \"UnLockRoomPanel\" for the floor unlock panel");
            return;
        }
        // The new object gets a fixed name, whatever the template calls it.
        if (engine::GameObject* panel = engine::UiTemplates::Instantiate(kTemplate, holder)) panel->SetName(kObjectName);
    });
}

// Resolves the row templates and grids that OpenPanel and OpenJobExplain fill, and binds the
// buttons.
void LobbyScene_UnlockFloorPanel::Awake() {
    m_pItemConditionContent = Part("Templates/ItemRow");
    m_pJobConditionContent = Part("Templates/JobRow");
    m_pLabelContent = Part("Templates/ThemaLabel");
    m_pItemConditionGrid = Part("RoomInfo/ItemCondition/Grid");
    m_pJobConditionGrid = Part("RoomInfo/JobCondition/Grid");
    m_pJobConditionExplainPanel = Part("JobExplain");
    m_pJobConditionExplainGrid = Part("JobExplain/JobGrid");
    m_pJobConditionThemaGrid = Part("JobExplain/ThemaGrid");
    // The originals under "Templates" are hidden because they serve only as sources for the copies
    // placed in the grids.
    P::Show(Part("Templates"), false);
    P::OnClick(Part("RoomInfo/OpenBtn"), [this] { UnLockFloorBtn(); });
    P::OnClick(Part("CloseBtn"), [this] { ClosePanel(); });
    P::OnClick(Part("RoomInfo/JobCondition/ExplainBtn"), [this] { OpenJobExplain(); });
    P::OnClick(Part("RoomInfo/ItemCondition/ExplainBtn"), [this] { OpenItemExplain(); });
    P::OnClick(Part("JobExplain/CloseBtn"), [this] { CloseJobExplain(); });
}

// Finds the maps where at least one of the jobs can turn up, and their themes. A map counts as
// soon as one stage offers one job among its mutants or citizens. Themes are listed once, in order
// of first appearance: matching maps 4, 5 and 6 with themes 2, 2 and 3 give maps 4, 5, 6 and
// themes 2, 3. An empty job list matches no map.
LobbyScene_UnlockFloorPanel::JobMaps LobbyScene_UnlockFloorPanel::JobMapsOf(const std::vector<std::int32_t>& jobs) {
    JobMaps found;
    const CharacterManager& characters = CharacterManager::GetInst();
    for (const auto& map : MapManager::GetInst().m_lMapDataList) {
        // The first map is left out even if its stages offer the job.
        if (!map || map->m_iId == MapManager::kFirstMapId) continue;
        const bool offers = std::any_of(map->m_aStageData.begin(), map->m_aStageData.end(), [&](std::int32_t stageId) {
            const auto* stage = StageManager::GetInst().GetStageById(stageId);
            return stage && std::any_of(jobs.begin(), jobs.end(), [&](std::int32_t job) {
                       return HasJob(characters, stage->m_aMutationDefault, job) || HasJob(characters, stage->m_aCitizenDefault, job);
                   });
        });
        if (!offers) continue;
        found.maps.push_back(map->m_iId);
        if (std::find(found.themas.begin(), found.themas.end(), map->m_iThemaId) == found.themas.end())
            found.themas.push_back(map->m_iThemaId);
    }
    return found;
}

// Both flags matter because ClosePanel switches off the holder as well as the panel.
bool LobbyScene_UnlockFloorPanel::IsOpen() const {
    const engine::GameObject* parent = Owner()->Parent();
    return Owner()->ActiveSelf() && (!parent || parent->ActiveSelf());
}

// Needs a selected room with floor data; otherwise it logs a warning and leaves the panel as it
// was. Everything is rebuilt from the record, so opening again also refreshes the rows.
void LobbyScene_UnlockFloorPanel::OpenPanel() {
    LobbyScene_Controller* driver = SceneController::Find<LobbyScene_Controller>();
    LobbyScene_Room* room = driver ? driver->m_pSelectRoom.Get() : nullptr;
    if (!room || !room->m_pFloorData) {
        engine::Log::Warning("the floor unlock panel: no floor is selected");
        return;
    }
    // ClosePanel turns the holder off too, so turning on the panel alone would leave it invisible.
    if (engine::GameObject* parent = Owner()->Parent()) parent->SetActive(true);
    Owner()->SetActive(true);
    // Kept for Update and the buttons, which go on using this floor even if the driver's selection
    // changes.
    m_pRoomFloorData = room->m_pFloorData;
    const RoomManager::RoomFloorData& floor = *m_pRoomFloorData;
    // Both backgrounds go off before one goes on, so no background from an earlier opening
    // remains.
    P::Show(Part("NormalBackGround"), false);
    P::Show(Part("ExplainBackGround"), false);
    const bool explained = floor.m_iShelterRoomId == kExplainedRoom;
    P::Show(Part("Explain"), explained);
    P::Show(explained ? Part("ExplainBackGround") : Part("NormalBackGround"), true);
    // Each position is set in both layouts, because the same objects are reused: after an
    // explained room, "RoomInfo" must return from -240 to 0.
    Place(Part("RoomInfo"), 0, explained ? -240 : 0);
    Place(Part("CloseBtn"), 315, explained ? 600 : 255);
    Place(Part("RoomName"), 0, explained ? 560 : 290);
    if (auto* sprite = Part("RoomName") ? Part("RoomName")->GetComponent<engine::UiSprite>() : nullptr) sprite->SetEnabled(!explained);

    const LanguageManager& texts = LanguageManager::GetInst();
    const std::string roomId = std::to_string(floor.m_iShelterRoomId);
    P::SetText(Part("RoomName/Label"), texts.GetText("SHELTER_ROOM_NAME_" + roomId));
    P::SetText(Part("RoomInfo/RoomExplain"), texts.GetText("SHELTER_ROOM_EXPLAIN_" + roomId));
    P::SetText(Part("RoomInfo/OpenBtn/Gold"), std::to_string(floor.m_iUnlockGold));

    engine::GameObject* items = m_pItemConditionGrid.Get();
    engine::GameObject* jobs = m_pJobConditionGrid.Get();
    // Rows of the previous opening would otherwise stay and mix with the new ones.
    P::Clear(items);
    P::Clear(jobs);
    const RoomManager& rooms = RoomManager::GetInst();
    bool anyJob = false, anyItem = false;
    for (const std::int32_t id : floor.m_aUnlockConditionId) {
        const RoomManager::FloorUnlockCondition* condition = rooms.GetFloorUnlockCondition(id);
        // An id missing from the condition table is skipped and gets no row.
        if (!condition) continue;
        // Type 2 is an item and type 1 a job; in both, m_iRefId says which one and m_iRef how
        // many. Other types are not drawn.
        if (condition->m_iType == 2) {
            if (engine::GameObject* row = P::AddCopy(m_pItemConditionContent, items, kRowScale)) {
                ComponentOf<LobbyScene_UnlockFloorItemContent>(*row).Init(condition->m_iRefId, condition->m_iRef);
                // Set only when a row was really added, so the "Empty" text below matches what the
                // grid shows.
                anyItem = true;
            }
        } else if (condition->m_iType == 1) {
            if (engine::GameObject* row = P::AddCopy(m_pJobConditionContent, jobs, kRowScale)) {
                ComponentOf<LobbyScene_UnlockFloorJobContent>(*row).Init(*condition);
                anyJob = true;
            }
        }
    }
    // Laid out once, after all rows are in.
    P::Reposition(items);
    P::Reposition(jobs);
    P::Show(Part("RoomInfo/JobCondition/Empty"), !anyJob);
    P::Show(Part("RoomInfo/ItemCondition/Empty"), !anyItem);

    // An unmet floor dims the button and shows "IsLock", but the button is not disabled here;
    // UnLockFloorBtn tests the conditions again and ignores the press.
    const bool met = rooms.IsFloorUnlock(floor);
    P::Show(Part("RoomInfo/IsLock"), !met);
    const engine::ColorF color = met ? kBright : kDim;
    if (auto* button = Part("RoomInfo/OpenBtn") ? Part("RoomInfo/OpenBtn")->GetComponent<engine::UiButton>() : nullptr)
        button->SetDefaultColor(color);
    // The picture, label and price are coloured one by one to match the button's own default
    // colour.
    for (const char* path : {"RoomInfo/OpenBtn/Img", "RoomInfo/OpenBtn/Label", "RoomInfo/OpenBtn/Gold"}) P::SetColor(Part(path), color);
}

// UnLockFloorBtn leaves the panel open after sending its request; this closes it when the record's
// lock flag is cleared. The IsOpen test is needed because the record is kept after closing:
// without it, each later Update would hide the lobby's dimmer and the holder again.
void LobbyScene_UnlockFloorPanel::Update() {
    if (m_pRoomFloorData && !m_pRoomFloorData->m_isLock && IsOpen()) ClosePanel();
}

// Hides the dimmer when the driver is found, then the panel and its holder. The floor record is
// not reset.
void LobbyScene_UnlockFloorPanel::ClosePanel() {
    if (const LobbyScene_Controller* driver = SceneController::Find<LobbyScene_Controller>()) P::Show(driver->m_pBlackBG.Get(), false);
    Owner()->SetActive(false);
    if (engine::GameObject* parent = Owner()->Parent()) parent->SetActive(false);
}

// The order of the checks matters. The conditions come first and apply in the tutorial too. The
// tutorial branch comes before the price test, so a tutorial player short of gold still gets the
// floor.
void LobbyScene_UnlockFloorPanel::UnLockFloorBtn() {
    if (!m_pRoomFloorData || !RoomManager::GetInst().IsFloorUnlock(*m_pRoomFloorData)) return;
    if (TutorialRuns()) {
        TutorialUnlock();
        return;
    }
    LobbyScene_Controller* driver = SceneController::Find<LobbyScene_Controller>();
    if (!driver) return;
    // Gold equal to the price is enough: 500 pays for a floor of 500, while 499 leads to the
    // market question. Nothing is deducted here; only the request is sent.
    if (PlayerManager::GetInst().GetGold() >= m_pRoomFloorData->m_iUnlockGold) {
        if (LobbyScene_WebRequest* request = driver->m_pLobbyWebRequest.Get()) request->UnlockFloor(m_pRoomFloorData->m_iId);
        return;
    }
    platform::JsonMap data;
    // Handed along with the confirmation: which panel asked and the market's gold tab.
    data.Set("State", "UnlockRoom");
    data.Set("TapType", "Gold");
    driver->OpenOkCancelPanel(LanguageManager::GetInst().GetText("LACK_GOLD_GO_MARKET"), UI_OkCancel::State::GoMarket, true,
                              std::make_shared<TovikJson::JsonObjectCollection>(platform::JsonText(), data));
}

// Opens the floor after the last open one by changing the local data directly, without a web
// request. The button calls this only after TutorialRuns has found a manager, which the last line
// relies on.
void LobbyScene_UnlockFloorPanel::TutorialUnlock() {
    RoomManager& rooms = RoomManager::GetInst();
    PlayerManager& player = PlayerManager::GetInst();
    if (const auto next = rooms.GetRoomFloorDataByFloor(rooms.GetLastOpenFloor() + 1)) {
        // The sandbox's gold may not cover it (there is no gold check): it stops at 0.
        player.SetGold(std::max(0, player.GetGold() - next->m_iUnlockGold));
        // Gold and lock flag change before the lobby is redrawn below, so the room views and the
        // goods display read the new values.
        next->m_isLock = false;
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayShot("dh_snd_roomup");
    if (LobbyScene_Controller* driver = SceneController::Find<LobbyScene_Controller>()) {
        // Each room view is set again, children without a room component being passed over; the
        // next locked room is added after that.
        if (const engine::GameObject* views = driver->m_pRooms.Get())
            for (engine::GameObject* child : views->Children())
                if (auto* view = child->GetComponent<LobbyScene_Room>()) view->SetRoom();
        driver->SetGoodsUI();
        driver->AddNextRoom();
        driver->FloorUnlockStateCheck();
    }
    ClosePanel();
    // The panel is closed first, so the next tutorial step starts with it out of the way.
    TutorialManager::Instance()->NextStep();
}

// Fills the popup with the floor's job rows and, below them, the themes of the maps where those
// jobs can be found. Both grids are cleared first, since the popup is reused.
void LobbyScene_UnlockFloorPanel::OpenJobExplain() {
    engine::GameObject* popup = m_pJobConditionExplainPanel.Get();
    if (!popup || !m_pRoomFloorData) return;
    popup->SetActive(true);
    engine::GameObject* grid = m_pJobConditionExplainGrid.Get();
    P::Clear(grid);
    std::vector<std::int32_t> jobs;
    for (const std::int32_t id : m_pRoomFloorData->m_aUnlockConditionId) {
        const RoomManager::FloorUnlockCondition* condition = RoomManager::GetInst().GetFloorUnlockCondition(id);
        if (!condition || condition->m_iType != 1) continue;
        if (engine::GameObject* row = P::AddCopy(m_pJobConditionContent, grid, kRowScale))
            ComponentOf<LobbyScene_UnlockFloorJobContent>(*row).Init(*condition);
        // Collected even when no row could be copied, so the theme list does not depend on the row
        // template. A job named twice does no harm, as JobMapsOf only asks whether one of them
        // matches.
        jobs.push_back(condition->m_iRefId);
    }
    P::Reposition(grid);
    engine::GameObject* themas = m_pJobConditionThemaGrid.Get();
    P::Clear(themas);
    const LanguageManager& texts = LanguageManager::GetInst();
    // One label per theme, not per map, so several maps of one theme give a single line.
    for (const std::int32_t thema : JobMapsOf(jobs).themas) {
        if (engine::GameObject* label = P::AddCopy(m_pLabelContent, themas, 1))
            P::SetText(label, texts.GetText("MAP_THEMA_NAME_" + std::to_string(thema)));
    }
    P::Reposition(themas);
}

// Passes the floor record's own id, not its shelter room id. If the driver has an owner for the
// item popup it is opened directly; otherwise the driver's general way of opening is used.
void LobbyScene_UnlockFloorPanel::OpenItemExplain() {
    LobbyScene_Controller* driver = SceneController::Find<LobbyScene_Controller>();
    if (!driver || !m_pRoomFloorData) return;
    // A popup over this panel: shown as it is, without the slide-in.
    const LobbyHubPanel::Args args{.type = LobbyHubPanel::kExplainRoom, .id = m_pRoomFloorData->m_iId};
    if (LobbyHubPanel* popup = driver->HubOwner(LobbyHubPanel::Id::ItemExplain))
        popup->OpenPanel(LobbyHubPanel::Id::ItemExplain, args);
    else
        driver->OpenHubPanel(LobbyHubPanel::Id::ItemExplain, args);
}

// The floor panel stays open beneath, and the popup's rows stay in place until OpenJobExplain
// clears them.
void LobbyScene_UnlockFloorPanel::CloseJobExplain() { P::Show(m_pJobConditionExplainPanel.Get(), false); }
