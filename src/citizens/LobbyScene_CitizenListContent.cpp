/*
 * Draws one row of the citizen list and decides what a click on it does, both depending on the
 * kind of list the row belongs to. UpdateData binds a cell's data and redraws the row, and Update
 * then refreshes only Hp and experience. A click gathers facts about the citizen, turns them into
 * a Route without side effects, and carries that route out. The clicked citizen is stored in the
 * lobby controller first, since the panels opened afterwards share that selection. Rows are
 * rebound to other citizens, so drawing must reset whatever an earlier binding may have left.
 */
#include "citizens/LobbyScene_CitizenListContent.h"

#include <algorithm>

#include "citizens/CitizenParts.h"
#include "citizens/CitizenPickerRows.h"
#include "citizens/CitizenRowActions.h"
#include "citizens/LobbyCitizenList.h"
#include "citizens/LobbyScene_CitizenInfoPanel.h"
#include "citizens/LobbyScene_CitizenListPanel.h"
#include "citizens/SheetWidgets.h"
#include "data/GlobalManager.h"
#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "engine/core/Log.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "model/MapManager.h"
#include "model/PlayerManager.h"
#include "model/PublicFunction.h"
#include "model/TutorialManager.h"
#include "shell/SoundManager.h"
#include "shell/UI_FeedbackPanel.h"
#include "shell/UI_ImgOkCanel.h"

using namespace sheetwidgets;

namespace {

using Kind = LobbyScene_CitizenListContent::State;
using Act = LobbyScene_CitizenListContent::Act;

std::string Num(std::int64_t value) { return std::to_string(value); }
std::string Text(std::string_view key) { return LanguageManager::GetInst().GetText(key); }
std::int32_t Const(std::string_view name) { return GlobalManager::GetInst().GetConstValue_Int(name); }
// A maximum of 0 or less gives an empty bar instead of a division by zero.
float Ratio(float value, float max) { return max > 0 ? value / max : 0; }

// The row's places are measured from its top left corner; the row object sits at its middle.
constexpr float kLeft = -460, kTop = 115;
// Turns corner coordinates into ones from the row's middle: (79, -88) becomes (-381, 27).
void PlaceFromCorner(const engine::GameObject* row, std::string_view path, float x, float y) { Place(row, path, kLeft + x, kTop + y); }

// These kinds show a room's work slots. SlotPlace is not among them: its rows are citizens to
// choose from, so they are clickable and drawn like ordinary ones.
bool IsSlotKind(Kind kind) {
    return kind == Kind::SlotCreate || kind == Kind::SlotProduct || kind == Kind::SlotLive || kind == Kind::SlotGate;
}

void Play(std::string_view clip) {
    // Without a sound manager the click is just silent.
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayShot(clip);
}

// True only if a tutorial manager exists, so OnClick may use Existing() without a check
// afterwards.
bool TutorialRuns() {
    const TutorialManager* tutorial = TutorialManager::Existing();
    return tutorial && tutorial->isEnable();
}

}  // namespace

// Ties the template name to this component, so an object built from that template receives the
// row's behaviour.
void LobbyScene_CitizenListContent::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_CitizenListContent", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_CitizenListContent>();
    });
}

// ---- Rules ----

LobbyScene_CitizenListContent::Route LobbyScene_CitizenListContent::RouteOf(State kind, const Facts& facts) {
    // Slot rows and citizens away on an expedition react to no click. This comes first, so it
    // holds for every kind of list.
    if (IsSlotKind(kind) || facts.onExpedition) return {};
    const bool low = IsLowHp(facts.hp, facts.maxHp);
    switch (kind) {
        case Kind::Normal:
            // The workshop is asked before the waiting loot, so a citizen with loot still opens
            // the workshop sheet there.
            if (facts.listInWorkshop) return {Act::Sheet, kSheetWorkshop};
            if (facts.waitingAfterRun) return {Act::Loot};
            return {Act::Sheet, kSheetListSelect};
        case Kind::SlotPlace: return {Act::SlotEntry};
        case Kind::Explore:
            // Low Hp puts a warning dialog in place of the sheet. The route still names the sheet,
            // but OnClick opens only the dialog for it.
            if (low) return {Act::Warning, kSheetExploreSelect, static_cast<int>(UI_ImgOkCanel::State::ExploreLackHp), true, true};
            return {Act::Sheet, kSheetExploreSelect, -1, true, true};
        case Kind::ExploreWait: return {Act::Loot, -1, -1, false, true};
        case Kind::PvP: return {Act::TogglePvP, -1, -1, true};
        case Kind::AutoExploreAlram:
        case Kind::AutoExploreMapSelect:
        // These three kinds leave the choice to CitizenPickers, which is handed the kind and the
        // citizen.
        case Kind::ChallengeExplore: return {Act::Picker};
        case Kind::InfinityTower:
            if (low) return {Act::Warning, kSheetInfinityTower, static_cast<int>(UI_ImgOkCanel::State::InfinityLackHP), true};
            return {Act::Sheet, kSheetInfinityTower, -1, true};
        default: return {};
    }
}

// Adds the citizen to the raid party or takes it out, and returns whether it is a member
// afterwards. False therefore covers a removal, a full party and a null citizen alike, which is
// just what the row's mark needs.
bool LobbyScene_CitizenListContent::TogglePvP(std::vector<std::shared_ptr<Citizen>>& party, const std::shared_ptr<Citizen>& citizen) {
    if (!citizen) return false;
    // Compares shared pointers, so it looks for the same object and not for an equal id.
    const auto it = std::find(party.begin(), party.end(), citizen);
    // Tested before the size limit, so a member of a full party can still be taken out.
    if (it != party.end()) {
        party.erase(it);
        return false;
    }
    if (party.size() >= kMaxRaidParty) return false;
    party.push_back(citizen);
    return true;
}

// Reads everything RouteOf needs from the managers, which leaves the decision itself free of
// global state.
LobbyScene_CitizenListContent::Facts LobbyScene_CitizenListContent::FactsOf(const Citizen& citizen) {
    const CharacterManager& characters = CharacterManager::GetInst();
    Facts facts;
    facts.onExpedition = MapManager::GetInst().IsAutoExploreCharacter(citizen.m_iId);
    for (const auto& waiting : PlayerManager::GetInst().m_lExploreWaitList)
        facts.waitingAfterRun = facts.waitingAfterRun || (waiting && waiting->m_iId == citizen.m_iId);
    facts.hp = characters.GetNowHp(citizen);
    facts.maxHp = characters.GetMaxHp(citizen);
    const LobbyScene_CitizenListPanel* list = LobbyCitizenList::Panel();
    // Without an open list panel this is false, and a Normal row follows the ordinary path.
    facts.listInWorkshop = list && list->GetPanelState() == LobbyScene_CitizenListPanel::PanelState::Workshop;
    return facts;
}

std::shared_ptr<LobbyScene_CitizenListContent::CitizenListItemCellData> LobbyScene_CitizenListContent::MakeCellData(
    int index, std::shared_ptr<Citizen> citizen, State kind) {
    auto row = std::make_shared<CitizenListItemCellData>();
    row->m_iIndex = index;
    row->m_pCharacterOwn = std::move(citizen);
    row->m_eListType = kind;
    return row;
}

// ---- Row ----

void LobbyScene_CitizenListContent::Awake() {
    if (auto* button = Owner()->GetComponent<engine::UiButton>()) button->SetOnClick([this] { OnClick(); });
    // A waiting citizen's move-in control.
    sheetwidgets::OnClick(Owner(), "WaitState/InRoomBtn", [this] {
        // Looked up at the press and not kept, and the citizen comes from the cell data bound at
        // that time, so a rebound row acts on its new citizen.
        LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>();
        if (lobby && m_pCellData) CitizenRowActions::InComeRoom(*lobby, m_pCellData->m_pCharacterOwn);
    });
}

// The row keeps ownership; the pointer may dangle after the next UpdateData.
LobbyScene_CitizenListContent::CitizenListItemCellData* LobbyScene_CitizenListContent::GetCellData() const {
    return m_pCellData.get();
}

std::shared_ptr<LobbyScene_CitizenListContent::Citizen> LobbyScene_CitizenListContent::GetCharacterOwn() const {
    return m_pCellData ? m_pCellData->m_pCharacterOwn : nullptr;
}

LobbyScene_CitizenListContent::State LobbyScene_CitizenListContent::GetCotentType() const {
    // An unbound row reports Normal, so callers that must tell the two apart should check
    // GetCellData.
    return m_pCellData ? m_pCellData->m_eListType : State::Normal;
}

void LobbyScene_CitizenListContent::UpdateData(const std::shared_ptr<engine::UiCellData>& data) {
    // Null or data of another type leaves a null pointer, and the row then stays cleared.
    m_pCellData = std::dynamic_pointer_cast<CitizenListItemCellData>(data);
    engine::GameObject* row = Owner();
    // All optional parts go off first, because a reused row still shows those of its last citizen.
    for (const char* part : {"ShowState", "WaitState", "SlotState", "Mask", "Suit", "Bot", "selected", "LockState"})
        Show(row, part, false);
    if (!m_pCellData) return;
    const State kind = m_pCellData->m_eListType;
    const std::shared_ptr<Citizen> citizen = m_pCellData->m_pCharacterOwn;
    if (IsSlotKind(kind)) {
        // The work-slot drawing is the room-slot rows'; a filled slot shows its worker.
        if (citizen && citizen->m_pData) DrawCitizen(*citizen, kind);
    } else if (citizen && citizen->m_pData) {
        DrawCitizen(*citizen, kind);
        // A citizen waiting to move in gets the move-in control in place of the state block.
        if (kind == State::InComeWait) {
            Show(row, "WaitState", true);
        } else {
            DrawState(*citizen, kind);
        }
    }
    // Slot rows get equipment too, provided they hold a citizen. Expedition rows do not, as their
    // layout is a reduced one.
    if (citizen && citizen->m_pData && !MapManager::GetInst().IsAutoExploreCharacter(citizen->m_iId))
        DrawEquipment(*citizen, kind);
}

void LobbyScene_CitizenListContent::DrawCitizen(const Citizen& citizen, State kind) {
    const CharacterManager& characters = CharacterManager::GetInst();
    const CharacterManager::CharacterBaseData& data = *citizen.m_pData;
    engine::GameObject* row = Owner();
    // A citizen on an expedition gets a compact look: no bars or abilities, another background,
    // and the portrait and name centred.
    const bool away = MapManager::GetInst().IsAutoExploreCharacter(citizen.m_iId);
    for (const char* part : {"Rp", "Hp", "Exp", "Level", "Job", "Happiness", "AbilityGrid"}) Show(row, part, !away);
    if (auto* back = PartOf<engine::UiSprite>(row, "BackGround")) {
        // The atlas is set before the name, since the name has to belong to the atlas in use.
        back->SetAtlas(away ? m_pAutoAtlas : m_pLobbyAtlas);
        back->SetSpriteName(away ? "auto_content_box_auto" : CitizenParts::FrameByGrade(data.m_iRareType, "lobby_content_box_big"));
    }
    if (away) {
        PlaceFromCorner(row, "CitizenImg", 294.5f, -125);
        PlaceFromCorner(row, "Name", 294.5f, -29);
        // The pivot is set in both branches. Otherwise a row that once showed an expedition would
        // keep its centred name.
        if (auto* name = PartOf<engine::UiWidget>(row, "Name")) name->SetPivot(engine::UiPivot::Center);
    } else {
        PlaceFromCorner(row, "CitizenImg", 79, -88);
        PlaceFromCorner(row, "Name", 216, -29);
        if (auto* name = PartOf<engine::UiWidget>(row, "Name")) name->SetPivot(engine::UiPivot::Left);
    }

    engine::GameObject* img = Part(row, "CitizenImg");
    Sprite(row, "CitizenImg", CitizenParts::FrameByGrade(data.m_iRareType, "lobby_content_profilebox"));
    Sprite(img, "Body", PublicFunction::GetCharacterSkinName(data.m_iSkinColorId, data.m_iSexType, 2));
    // Hair is shown only for a non-zero id that has a row. Hiding it first keeps the last
    // citizen's hair from a bald one.
    Show(img, "Hair", false);
    if (data.m_iHairId != 0) {
        if (const auto* hair = characters.GetHairData(data.m_iHairId)) {
            Show(img, "Hair", true);
            Sprite(img, "Hair", "thumbnail_hair_" + hair->m_strCitizenResName);
        }
    }
    PublicFunction::SetEquipItemSprite(citizen.m_lEquipItem, PartOf<engine::UiSprite>(img, "Mask"), PartOf<engine::UiSprite>(img, "Suit"),
                                       data.m_iSexType == 2 ? "_w" : "", false);
    Show(img, "Job", true);
    Sprite(img, "Job", "lobby_icon_facilities_" + Num(data.m_iJobId));
    const std::int32_t rate = characters.GetNowHappinessRate(citizen);
    const std::int32_t sad = Const("SAD_HAPPINESS");
    const auto* face = characters.GetFaceData(data.m_iFaceId);
    // The suffix depends on whether there is a desire and on happiness against the limit, the same
    // rule the level-up box uses for its portrait.
    Sprite(img, "Face", "thumbnail_" + (face ? face->m_strCitizenResName : std::string()) +
                            std::string(LobbyScene_CitizenInfoPanel::MoodSuffix(citizen.m_iDesireId != 0, rate, sad)));

    Text(row, "Name", data.m_strName);
    const std::int32_t maxRp = characters.GetMaxRp(citizen);
    Slider(row, "Rp/Slider", Ratio(static_cast<float>(characters.GetNowRp(citizen)), static_cast<float>(maxRp)));
    Text(row, "Rp/Label", Num(characters.GetNowRp(citizen)) + " / " + Num(maxRp));
    const std::int32_t maxHp = characters.GetMaxHp(citizen);
    Slider(row, "Hp/Slider", Ratio(static_cast<float>(citizen.m_iHp), static_cast<float>(maxHp)));
    Text(row, "Hp/Label", Num(citizen.m_iHp) + " / " + Num(maxHp));
    // Writes the Hp bar and label once more from GetNowHp, the value Update also uses, so the
    // first frame already agrees with the later ones.
    HpExpSet(citizen);
    Text(row, "Level", characters.IsMaxLevel(citizen.GetExp()) ? "MAX" : "Lv." + Num(characters.GetCitizenLevelByExp(citizen.GetExp())));

    const engine::ColorF grey(0.94f, 0.94f, 0.94f), gold(1, 0.92f, 0);
    Text(row, "Job", Text("JOB_" + Num(data.m_iJobId)));
    Color(row, "Job", grey);
    // The order matters: the values and maximum names below, and the room's ability type, are
    // matched to this list by position.
    const char* abilities[] = {"Con", "Dex", "Str", "Luck"};
    for (const char* name : abilities) Color(row, std::string("AbilityGrid/") + name + "/AbilityLabel", grey);
    // Only when a citizen is being chosen for a room, or for a created slot, does the room's
    // preferred job and ability stand out. The labels were set to grey just before, so a reused
    // row loses old highlights.
    if (kind == State::SlotPlace || kind == State::SlotCreate) {
        const LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>();
        const LobbyScene_Room* room = lobby ? lobby->m_pSelectRoom.Get() : nullptr;
        const auto* row2 = room && room->m_pFloorData ? RoomManager::GetInst().GetRoomData(room->m_pFloorData->m_iShelterRoomId) : nullptr;
        if (row2 && row2->m_iType == RoomManager::kTypeGold) {
            if (row2->m_iRelationJobId == data.m_iJobId) Color(row, "Job", gold);
            // Types count from 1 and the array from 0: type 3 picks index 2, "Str". A type outside
            // 1 to 4 highlights no ability.
            if (row2->m_iRelationAbilityType >= 1 && row2->m_iRelationAbilityType <= 4)
                Color(row, std::string("AbilityGrid/") + abilities[row2->m_iRelationAbilityType - 1] + "/AbilityLabel", gold);
        }
    }
    Text(row, "Happiness", Num(rate) + "%");
    // A rate equal to the limit counts as bad: with a limit of 30, 30 shows the bad face and 31
    // the smile.
    Sprite(row, "Happiness/Img", rate > sad ? "lobby_icon_happy_smile" : "lobby_icon_happy_bad");

    const std::int32_t values[] = {citizen.GetCon(), citizen.GetDex(), citizen.GetStr(), citizen.GetLuck()};
    const char* maxes[] = {"ABILITY_CON_MAX", "ABILITY_DEX_MAX", "ABILITY_STR_MAX", "ABILITY_LUCK_MAX"};
    for (int i = 0; i < 4; ++i) {
        const std::string path = std::string("AbilityGrid/") + abilities[i];
        Slider(row, path + "/Slider", Ratio(static_cast<float>(values[i]), GlobalManager::GetInst().GetConstValue_Float(maxes[i])));
        Text(row, path + "/Label", Num(values[i]) + "/" + GlobalManager::GetInst().GetConstValue(maxes[i]));
    }
}

// The part of the row that moves with time. DrawCitizen calls it for the first drawing and Update
// in each frame, so it must stay cheap.
void LobbyScene_CitizenListContent::HpExpSet(const Citizen& citizen) {
    const CharacterManager& characters = CharacterManager::GetInst();
    engine::GameObject* row = Owner();
    const std::int32_t hp = characters.GetNowHp(citizen), maxHp = characters.GetMaxHp(citizen);
    Slider(row, "Hp/Slider", Ratio(static_cast<float>(hp), static_cast<float>(maxHp)));
    Text(row, "Hp/Label", Num(hp) + " / " + Num(maxHp));
    Slider(row, "Exp/Slider", CitizenParts::ExpRatio(citizen));
}

void LobbyScene_CitizenListContent::DrawState(const Citizen& citizen, State kind) {
    const CharacterManager& characters = CharacterManager::GetInst();
    engine::GameObject* row = Owner();
    engine::GameObject* state = Part(row, "ShowState");
    Show(row, "ShowState", true);
    const bool away = MapManager::GetInst().IsAutoExploreCharacter(citizen.m_iId);
    // Only an ordinary list offers removal, and not for a citizen who is away.
    Show(state, "RemoveBtn", kind == State::Normal && !away);
    Show(state, "RpCureBtn", kind == State::PvP && citizen.m_iRp < characters.GetMaxRp(citizen));
    Text(state, "StateLabel", characters.GetNowCharacterState(citizen));
    auto* sprite = PartOf<engine::UiSprite>(state, "StateSprite");
    // Set back first, because the branch below may have left the expedition atlas on this sprite
    // in an earlier drawing.
    if (sprite) sprite->SetAtlas(m_pLobbyAtlas);
    // An absent citizen who still holds a place on a floor falls through to the place icon; only
    // one without a floor gets the expedition icon.
    if (away && !RoomManager::GetInst().GetIsCharacterFloorData(citizen.m_iId)) {
        if (sprite) sprite->SetAtlas(m_pAutoAtlas);
        Sprite(state, "StateSprite", "auto_icon_auto");
    } else if (const std::optional<std::string> place = CitizenParts::PlaceSprite(citizen)) {
        Sprite(state, "StateSprite", *place);
    }
    if (kind == State::Normal) Show(row, "LockState", characters.isLockCitizen(citizen.m_iId));
    if (kind == State::PvP) {
        const LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>();
        // Without a lobby the party is taken as empty, so no row is marked.
        const auto& party = lobby ? lobby->m_pSelectCharacterList : decltype(lobby->m_pSelectCharacterList){};
        // Searches with the cell's own shared pointer, as the party holds pointers and the
        // reference passed in could not be compared with them.
        Show(row, "selected", std::find(party.begin(), party.end(), m_pCellData->m_pCharacterOwn) != party.end());
    }
}

void LobbyScene_CitizenListContent::DrawEquipment(const Citizen& citizen, State kind) {
    // UpdateData hid these slots, so they must be switched on before they are filled.
    for (const char* slot : {"Suit", "Mask", "Bot"}) Show(Owner(), slot, true);
    CitizenParts::DrawEquipment(Owner(), citizen, kind == State::ChallengeExplore);
}

// Only Hp and experience are kept live; other changes show after the next UpdateData.
void LobbyScene_CitizenListContent::Update() {
    if (!m_pCellData || !m_pCellData->m_pCharacterOwn || !m_pCellData->m_pCharacterOwn->m_pData) return;
    HpExpSet(*m_pCellData->m_pCharacterOwn);
}

void LobbyScene_CitizenListContent::OnClick() {
    LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>();
    if (!lobby || !m_pCellData) return;
    const std::shared_ptr<Citizen> citizen = m_pCellData->m_pCharacterOwn;
    // Stored before any check on the citizen, so a click on an empty row clears the selection
    // instead of leaving the previous citizen selected.
    lobby->m_pSelectCharacter = citizen;
    if (!citizen || !citizen->m_pData) return;
    const Route route = RouteOf(m_pCellData->m_eListType, FactsOf(*citizen));
    if (route.sound) Play("dh_button");
    // Called just for routes that put another panel in the list's place. A warning, a slot entry,
    // a party change or a picker leaves the list as it is.
    const auto hideList = [] {
        if (LobbyScene_CitizenListPanel* list = LobbyCitizenList::Panel()) list->CloseOnlyPanel();
    };
    switch (route.act) {
        case Act::Nothing: return;
        case Act::Sheet:
            hideList();
            lobby->OpenCitizenInfoPanel(route.sheetState);
            break;
        case Act::Loot:
            hideList();
            lobby->OpenExploreFindListPanel(true, kLootNormal, kLootListSelect);
            break;
        case Act::SlotEntry:
            if (LobbyScene_WebRequest* request = lobby->m_pLobbyWebRequest.Get()) request->RoomSlotEntry(true);
            break;
        case Act::Warning:
            // The dialog is told by its state which warning it stands for. The sheet is not opened
            // in this method.
            if (UI_FeedbackPanel* dialogs = lobby->FeedBackPanel())
                dialogs->OpenImgOkCancelPanel(Text("WARNING_OK_CANCEL_1_MAIN"), Text("WARNING_OK_CANCEL_1_WARNING"), "caution_1",
                                              static_cast<UI_ImgOkCanel::State>(route.warningState));
            break;
        case Act::TogglePvP: {
            const bool in = TogglePvP(lobby->m_pSelectCharacterList, citizen);
            // The mark follows the returned membership, so a refused entry to a full party leaves
            // the row unmarked.
            Show(Owner(), "selected", in);
            break;
        }
        case Act::Picker:
            if (CitizenPickers* pickers = SceneController::Find<CitizenPickers>())
                pickers->PickCitizen(static_cast<int>(m_pCellData->m_eListType), citizen);
            break;
    }
    // Last, so the tutorial moves on after the click has been carried out. Act::Nothing has
    // returned before this point and never advances it.
    if (route.tutorialStep && TutorialRuns()) TutorialManager::Existing()->NextStep();
}
