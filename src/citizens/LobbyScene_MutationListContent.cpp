/*
 * Draws a mutant in one of three forms: waiting outside, lying in a cure slot, or offered as a
 * choice for a slot. UpdateData reduces two record classes to the same members, and the drawing
 * methods and handlers work from those. In a slot, the cure state is derived from server time both
 * when drawing and when a button is tapped. Most handlers first store the row's citizen on the
 * lobby through Select, then open a dialog or send a request. A running tutorial changes several
 * of these paths, moving on a step in place of the normal action or after it.
 */
#include "citizens/LobbyScene_MutationListContent.h"

#include <string>

#include "citizens/MutantLook.h"
#include "citizens/MutationCureRules.h"
#include "citizens/RoomSlotRules.h"
#include "citizens/SheetWidgets.h"
#include "data/GlobalManager.h"
#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "data/SubUtill.h"
#include "engine/core/Log.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/LobbyScene_RoomSlotContent.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "model/PlayerManager.h"
#include "model/TutorialManager.h"
#include "shell/SoundManager.h"
#include "shell/UI_FeedbackPanel.h"

using namespace sheetwidgets;

namespace {

using Cure = MutationCureRules::CureState;
using Record = LobbyScene_MutationListContent::MutationListItemCellData;
using RoomRecord = LobbyScene_RoomSlotContent::CellData;
constexpr int kMutationListCure = 1;  // LobbyScene_MutationListPanel::PanelState

std::string Txt(std::string_view key, std::string_view arg1 = {}, std::string_view arg2 = {}) {
    return LanguageManager::GetInst().GetText(key, arg1, arg2);
}

// Null both when no tutorial exists and when it is not enabled, so callers need a single test.
TutorialManager* RunningTutorial() {
    TutorialManager* tutorial = TutorialManager::Existing();
    return tutorial && tutorial->isEnable() ? tutorial : nullptr;
}

}  // namespace

void LobbyScene_MutationListContent::RegisterTemplateType() {
    engine::UiTemplates::Register("LobbyScene_MutationListContent", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_MutationListContent>();
    });
}

LobbyScene_Controller* LobbyScene_MutationListContent::Lobby() const { return SceneController::Find<LobbyScene_Controller>(); }

// Makes this row the lobby's selection and returns the lobby, or null without one. The citizen may
// be null, as on an empty slot, so callers check it themselves. Just a slot row writes
// m_pSelectSlot; a row in the choice list leaves the slot that was tapped earlier in place.
LobbyScene_Controller* LobbyScene_MutationListContent::Select() {
    LobbyScene_Controller* lobby = Lobby();
    if (!lobby) return nullptr;
    lobby->m_pSelectCharacter = m_pCharacter;
    if (m_eListType == State::Slot) lobby->m_pSelectSlot = m_pSlotData;
    return lobby;
}

void LobbyScene_MutationListContent::Awake() {
    const engine::GameObject* row = Owner();
    sheetwidgets::OnClick(row, "WaitState/InRoomBtn", [this] { InRoom(); });
    sheetwidgets::OnClick(row, "WaitState/RemoveBtn", [this] { RemoveWaitCharacter(); });
    sheetwidgets::OnClick(row, "SlotState/RemoveBtn", [this] { RemoveSlotCharacter(); });
    sheetwidgets::OnClick(row, "SlotState/RubyCureBtn", [this] { RubyCure(); });
    // This button and "CitizenChangeBtn" share one handler, which works out the cure state itself
    // and does not depend on which of the two was tapped.
    sheetwidgets::OnClick(row, "SlotState/NextCureBtn", [this] { Cure(); });
    sheetwidgets::OnClick(row, "SlotState/CitizenChangeBtn", [this] { Cure(); });
    if (auto* tap = Owner()->GetComponent<engine::UiButton>()) tap->SetOnClick([this] { OnClick(); });
}

// Clears the members first, so a record of an unknown class leaves the row without citizen or cell
// data, and Update and the taps then do nothing.
void LobbyScene_MutationListContent::UpdateData(const std::shared_ptr<engine::UiCellData>& data) {
    m_pCellData = nullptr;
    m_pCharacter = nullptr;
    m_pSlotData = nullptr;
    m_pFloorData = nullptr;
    m_isSlotOpen = false;
    if (const auto* own = dynamic_cast<const Record*>(data.get())) {
        m_eListType = own->m_eListType;
        m_pCharacter = own->m_pCharacterOwn;
        m_pSlotData = own->m_pSlotData;
        // This record class has no floor of its own, so the floor comes from the lobby's selected
        // room. Without a selected room it stays null and a slot row is drawn as locked.
        if (const LobbyScene_Controller* lobby = Lobby(); lobby && lobby->m_pSelectRoom.Get())
            m_pFloorData = lobby->m_pSelectRoom->m_pFloorData;
    } else if (const auto* room = dynamic_cast<const RoomRecord*>(data.get());
               room && room->m_eListType == LobbyScene_RoomSlotContent::ListType::MutationSlot) {
        // The room panel's record brings its slot and floor but is given no citizen here; SlotSet
        // looks the occupant up.
        m_eListType = State::Slot;
        m_pSlotData = room->m_pSlotData;
        m_pFloorData = room->m_pFloorData;
    } else {
        return;
    }
    m_pCellData = data;
    const engine::GameObject* row = Owner();
    Show(row, "WaitState", false);
    Show(row, "SlotState", false);
    // For a waiting mutant, BaseSet fills the row before WaitSet hides the "Job" label and shows
    // the buttons. A row of the choice list gets neither "WaitState" nor "SlotState".
    switch (m_eListType) {
        case State::InComeWait:
            BaseSet();
            WaitSet();
            break;
        case State::Slot: SlotSet(); break;
        case State::SlotCure: BaseSet(); break;
    }
}

// The job id forms both the text key and the icon name: id 3 gives "JOB_3" and
// "lobby_icon_facilities_3". Without a citizen nothing is drawn.
void LobbyScene_MutationListContent::BaseSet() {
    const engine::GameObject* row = Owner();
    if (!m_pCharacter) return;
    const std::string job = std::to_string(m_pCharacter->m_pData->m_iJobId);
    Sprite(row, "CitizenImg", "lobby_content_profilebox_etc");
    MutantLook::Draw(row, *m_pCharacter, Part(row, "PollutionGrid"), Part(row, "PollutionPip"));
    Text(row, "Job", Txt("JOB_" + job));
    Text(row, "JobIcon/Label", Txt("JOB_" + job));
    Show(row, "CitizenImg/Job", true);
    Sprite(row, "CitizenImg/Job", "lobby_icon_facilities_" + job);
}

void LobbyScene_MutationListContent::WaitSet() {
    Show(Owner(), "Job", false);
    Show(Owner(), "WaitState", true);
}

void LobbyScene_MutationListContent::SlotSet() {
    const engine::GameObject* row = Owner();
    Show(row, "SlotState", true);
    // A missing floor or slot counts as locked, so the lookup below can use both pointers.
    m_isSlotOpen = m_pFloorData && m_pSlotData && RoomSlotRules::IsSlotOpen(*m_pFloorData, m_pSlotData->m_iSlot);
    for (const char* part : {"RubyCureBtn", "NextCureBtn", "CitizenChangeBtn", "EmptySlot", "LockSlot", "RemoveBtn", "CureTimeBar"})
        Show(row, std::string("SlotState/") + part, false);
    // The citizen parts are hidden before the checks because a locked or empty slot returns early
    // and must not show the row's previous mutant.
    for (const char* part : {"CitizenImg", "Name", "Job", "JobIcon", "PollutionLabel", "PollutionGrid"}) Show(row, part, false);
    if (!m_isSlotOpen) {
        Show(row, "SlotState/LockSlot", true);
        return;
    }
    // The floor's work-slot map decides who lies here, not the citizen in the record. No entry and
    // an entry holding null both mean an empty slot.
    const auto occupant = m_pFloorData->m_dWorkSlotList.find(m_pSlotData->m_iSlot);
    m_pCharacter = occupant == m_pFloorData->m_dWorkSlotList.end() ? nullptr : occupant->second;
    // Writes the result back, so that this record agrees with the floor the next time it is drawn.
    if (auto* own = dynamic_cast<Record*>(m_pCellData.get())) own->m_pCharacterOwn = m_pCharacter;
    if (!m_pCharacter) {
        Show(row, "SlotState/EmptySlot", true);
        Text(row, "SlotState/EmptySlot/Label", Txt("CURE_EMPTY_SLOT"));
        return;
    }
    for (const char* part : {"CitizenImg", "Name", "Job", "PollutionLabel", "PollutionGrid"}) Show(row, part, true);
    Show(row, "SlotState/RemoveBtn", true);
    Show(row, "SlotState/CureTimeBar", true);
    BaseSet();
    // A slot row names the job with the "Job" text and not with "JobIcon", the reverse of "Job" in
    // a waiting row.
    Show(row, "Job", true);
    Show(row, "JobIcon", false);
    // This view serves the error message alone. The check sits here and not in CureStateCheck,
    // which Update runs every frame and which would fill the log with the same line.
    const MutationCureRules::CureView view = MutationCureRules::CureOf(*m_pCharacter, SubUtill::GetServerTime());
    if (view.missingStep != 0)
        engine::Log::Error("the mutation cure table has no step " + std::to_string(view.missingStep) + " (citizen " +
                           std::to_string(m_pCharacter->m_iId) + "): the step shows as finished");
    CureStateCheck();
}

// Derives the state from server time on each call, so when a step runs out the row changes from
// the ruby button to the next-step button without a new UpdateData. Each of the three states shows
// exactly one button. The bar is filled just while a step runs; the other two states set it to 0
// and show a text in place of the time.
void LobbyScene_MutationListContent::CureStateCheck() {
    if (!m_pCharacter) return;
    const engine::GameObject* row = Owner();
    const MutationCureRules::CureView view = MutationCureRules::CureOf(*m_pCharacter, SubUtill::GetServerTime());
    Show(row, "SlotState/RubyCureBtn", view.state == Cure::Running);
    Show(row, "SlotState/NextCureBtn", view.state == Cure::Finished);
    Show(row, "SlotState/CitizenChangeBtn", view.state == Cure::Complete);
    switch (view.state) {
        case Cure::Complete:
            Slider(row, "SlotState/CureTimeBar/Slider", 0);
            Text(row, "SlotState/CureTimeBar/RemainTime", Txt("CITIZEN_CHANGE"));
            break;
        case Cure::Finished:
            Slider(row, "SlotState/CureTimeBar/Slider", 0);
            Text(row, "SlotState/CureTimeBar/RemainTime", Txt("COMPLETE"));
            break;
        case Cure::Running:
            Slider(row, "SlotState/CureTimeBar/Slider", view.slider);
            Text(row, "SlotState/CureTimeBar/RemainTime", SubUtill::GetStringTimeBySecond(static_cast<std::int32_t>(view.secondsLeft)));
            // During the tutorial the price reads 0, and RubyCure moves the tutorial on without
            // asking for rubies.
            Text(row, "SlotState/RubyCureBtn/RubyCount", RunningTutorial() ? "0" : std::to_string(view.price));
            break;
    }
}

void LobbyScene_MutationListContent::Update() {
    // A running tutorial stops the refresh, so the row keeps the button and time that SlotSet
    // drew.
    if (m_pCellData && m_eListType == State::Slot && m_isSlotOpen && m_pCharacter && !RunningTutorial()) CureStateCheck();
}

// Finds the slot itself instead of using the player's selection, and therefore does not go through
// Select. Room, slot and citizen must all be on the lobby before RoomSlotEntry, since the call
// names none of them.
void LobbyScene_MutationListContent::InRoom() {
    LobbyScene_Controller* lobby = Lobby();
    if (!lobby || !m_pCharacter) return;
    const MutationCureRules::SlotPick pick = MutationCureRules::FirstFreeCureSlot();
    if (pick.slot) {
        lobby->m_pSelectRoom = lobby->GetRoomById(pick.floor->m_iId);
        lobby->m_pSelectSlot = pick.slot;
        lobby->m_pSelectCharacter = m_pCharacter;
        if (LobbyScene_WebRequest* request = lobby->m_pLobbyWebRequest.Get()) request->RoomSlotEntry(false);
        return;
    }
    // With no free slot, the reason in the pick chooses the message.
    lobby->OpenOkPanel(Txt(MutationCureRules::NoSlotKey(pick.why)), UI_Ok::State::Normal);
    if (TutorialManager* tutorial = RunningTutorial()) tutorial->NextStep();
}

// Removes nothing itself: it stores the citizen on the lobby and asks for confirmation, with the
// dialog state telling what is being confirmed.
void LobbyScene_MutationListContent::RemoveWaitCharacter() {
    LobbyScene_Controller* lobby = Select();
    UI_FeedbackPanel* feedback = lobby ? lobby->FeedBackPanel() : nullptr;
    if (!feedback || !m_pCharacter) return;
    feedback->OpenBanishOkCancelPanel(Txt("MUTATION_BANISH"), Txt("MUTATION_BANISH_POINT_NOT_GET"),
                                      UI_BanishOkCancel::State::WaitMutationKick, nullptr);
}

// As with a waiting mutant, this just asks; the different dialog state marks the end of a cure in
// a slot.
void LobbyScene_MutationListContent::RemoveSlotCharacter() {
    LobbyScene_Controller* lobby = Select();
    if (!lobby || !m_pCharacter) return;
    lobby->OpenOkCancelPanel(Txt("MUTATION_CURE_CANCEL"), UI_OkCancel::State::CureMutationKick, true, nullptr);
}

void LobbyScene_MutationListContent::RubyCure() {
    LobbyScene_Controller* lobby = Select();
    if (!lobby || !m_pCharacter) return;
    // The price is computed at the tap and not read from the label, so the ruby check and the
    // dialog use the same current value.
    const MutationCureRules::CureView view = MutationCureRules::CureOf(*m_pCharacter, SubUtill::GetServerTime());
    // Leaves before the ruby check, so the tutorial step works whatever the player owns.
    if (TutorialManager* tutorial = RunningTutorial()) return tutorial->NextStep();
    // Owning exactly the price is enough: at a price of 30, 29 rubies give the "LACK_RUBY" message
    // and 30 open the dialog.
    if (PlayerManager::GetInst().GetRuby() < view.price) {
        lobby->OpenOkPanel(Txt("LACK_RUBY"), UI_Ok::State::Normal);
        return;
    }
    lobby->OpenOkCancelPanel(Txt("MUTATION_POLLUTION_LEVEL_ACCEL_CURE", std::to_string(view.price),
                                 SubUtill::NameMarkup(m_pCharacter->m_pData->m_strName)),
                             UI_OkCancel::State::MutationPollutionLevelAccelCure, true, nullptr);
}

// Handles two stages. A complete cure turns the mutant into a citizen if there is room outside; a
// finished step sends the request for the citizen's cure. While a step is still running, the tap
// does no more than select.
void LobbyScene_MutationListContent::Cure() {
    LobbyScene_Controller* lobby = Select();
    if (!lobby || !m_pCharacter) return;
    const MutationCureRules::CureView view = MutationCureRules::CureOf(*m_pCharacter, SubUtill::GetServerTime());
    if (view.state == Cure::Complete) {
        // Counts just those waiting whose grade is kGradeCitizen, so waiting mutants of another
        // grade take no place under the limit. Entries without data are skipped.
        std::int32_t waiting = 0;
        for (const auto& own : PlayerManager::GetInst().m_lWaitCharacterList)
            waiting += own && own->m_pData && own->m_pData->m_iGrade == CharacterManager::kGradeCitizen ? 1 : 0;
        if (TutorialManager* tutorial = RunningTutorial()) return tutorial->NextStep();
        // The limit itself is already full: with a limit of 10, 9 waiting citizens let the change
        // go ahead, while 10 open the warning.
        if (waiting < GlobalManager::GetInst().GetConstValue_Int("MAX_OUTSIDE_CHARACTER_CNT")) {
            if (LobbyScene_WebRequest* request = lobby->m_pLobbyWebRequest.Get()) request->ChangeMutation(false);
            return;
        }
        if (UI_FeedbackPanel* feedback = lobby->FeedBackPanel())
            feedback->OpenImgOkCancelPanel(Txt("WAIT_CITIZEN_LIST_FULL"), Txt("WAIT_CITIZEN_LIST_FULL_WARNING"), "caution_5",
                                           UI_ImgOkCanel::State::LackCitizenList);
        return;
    }
    if (view.state == Cure::Finished) LobbyScene_WebRequest::CureMutation(m_pCharacter->m_iId, false, false);
}

// Select runs before the switch, so a tap on a waiting row, which does nothing else, still makes
// its citizen the lobby's selection.
void LobbyScene_MutationListContent::OnClick() {
    LobbyScene_Controller* lobby = Select();
    if (!lobby || !m_pCellData) return;
    switch (m_eListType) {
        case State::SlotCure:
            // At this one tutorial step the tap moves the tutorial on and sends no request; at
            // other steps the request goes out as usual.
            if (TutorialManager* tutorial = RunningTutorial(); tutorial && tutorial->GetNowStep() == kTutorialSlotCureStep)
                return tutorial->NextStep();
            if (LobbyScene_WebRequest* request = lobby->m_pLobbyWebRequest.Get()) request->RoomSlotEntry(true);
            return;
        case State::Slot:
            if (SoundManager* sound = SoundManager::Instance()) sound->PlayShot("dh_button");
            // A locked or occupied slot stops here, after the sound and the selection.
            if (!m_isSlotOpen || m_pCharacter) return;
            // Checked before the room panel closes, so with no mutant waiting the player gets a
            // message and stays in the room.
            if (MutationCureRules::WaitingMutants().empty()) {
                lobby->OpenOkPanel(Txt("MUTATION_NOT_EXIST"), UI_Ok::State::Normal);
                return;
            }
            lobby->m_pSelectSlot = m_pSlotData;
            lobby->CloseRoomPanel();
            lobby->OpenMutationListPanel(true, kMutationListCure);
            // Comes last, so the tutorial moves on after the call that opens the mutation list.
            if (TutorialManager* tutorial = RunningTutorial()) tutorial->NextStep();
            return;
        case State::InComeWait: return;
    }
}
