// LobbyCitizenSheet: the answers of the citizen requests, after their parsers and the "global"
// block have applied them.
#include "citizens/BanishPointOpener.h"
#include "citizens/LobbyCitizenLists.h"
#include "citizens/LobbyCitizenSheet.h"
#include "citizens/LobbyLookPanels.h"
#include "citizens/LobbyMutationList.h"
#include "citizens/LobbyScene_MutationListPanel.h"
#include "citizens/LobbyScene_CitizenInfoPanel.h"
#include "citizens/LobbyScene_OccuaptionCitizenPanel.h"
#include "citizens/LobbyScene_OccupationPanel.h"
#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "data/Seam.h"
#include "data/json/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "lobby/LobbyAlarmSteps.h"
#include "lobby/LobbyDialogs.h"
#include "lobby/LobbyScene_Controller.h"
#include "model/AnalyticsManager.h"
#include "model/PlayerManager.h"
#include "model/RoomManager.h"
#include "shell/SoundManager.h"

namespace {

using Sheet = LobbyScene_CitizenInfoPanel;
using Panel = UI_ImgOkCanel::LobbyHost::Panel;

// A key that gives no integer counts as 0. In the answers below a "type" of 0 matches no case, and
// a serial of 0 is simply looked up like any other.
std::int32_t IntOf(const platform::JsonMap& body, std::string_view key) {
    return TovikJson::JsonRead::Int(body, key).value_or(0);
}

// Serials keep the order of the body, duplicates included, and entries that are not integers are
// skipped. Without a "srls" list the result is empty, so the loops over it do nothing.
std::vector<std::int32_t> Srls(const platform::JsonMap& body) {
    std::vector<std::int32_t> srls;
    if (const auto list = TovikJson::JsonRead::List(body, "srls")) {
        for (std::size_t i = 0; i < list->Size(); ++i)
            if ((*list)[i].IsInteger()) srls.push_back(static_cast<std::int32_t>((*list)[i].AsInt64()));
    }
    return srls;
}

// Searches the characters inside the shelter, not the waiting ones, and returns a shared pointer,
// so the record stays alive while the caller uses it.
std::shared_ptr<CharacterManager::CharacterOwn> Inside(std::int32_t srl) {
    for (const auto& citizen : PlayerManager::GetInst().m_lCharacterList)
        if (citizen && citizen->m_iId == srl) return citizen;
    return nullptr;
}

void Play(std::string_view clip) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayShot(clip);
}

// Runs f on the alarm steps before returning, or not at all when none are found.
template <class F>
void Steps(F f) {
    if (LobbyAlarmSteps* steps = Seam::Find<LobbyAlarmSteps>("the citizen answers' alarms")) f(*steps);
}

// The call to f is finished before this returns, which is why the callers below may capture their
// local serial lists by reference.
template <class F>
void Lists(F f) {
    if (LobbyCitizenLists* lists = SceneController::Find<LobbyCitizenLists>()) f(*lists);
}

void OpenBanishPoint(BanishPointOpener::State state) {
    if (BanishPointOpener* opener = SceneController::Find<BanishPointOpener>()) {
        opener->OpenBanishPointPanel(state);
    } else {
        engine::Log::Info("banish point panel (state " + std::to_string(static_cast<int>(state)) +
                          "): not in the lobby yet");
    }
}

// A new figure comes in on floor 1 from the left (x -4, on its walking line) and walks to a random
// open floor other than floor 1.
void WalkIn(LobbyScene_Controller& lobby, const std::shared_ptr<CharacterManager::CharacterOwn>& citizen) {
    using Unit = LobbyScene_CharacterUnit;
    // Without the figure's resource nothing is created and the lobby's figure list stays as it
    // was.
    if (!lobby.m_pCharacterUnitRes) return;
    engine::GameObject* object = engine::GameObject::Instantiate(lobby.m_pCharacterUnitRes->Root(), nullptr);
    auto* unit = object->GetComponent<Unit>();
    // The unit component is added when the instantiated layout does not carry one, so unit is set
    // from here on.
    if (!unit) unit = object->AddComponent<Unit>();
    unit->Init(citizen, &lobby);
    unit->m_iNowFloor = 1;
    unit->SetUnitState(Unit::CharacterMoveState::Normal);
    // Stays 0 when floor 1 has no room; the figure then gets no parent and keeps the position it
    // was created with.
    float walk = 0;
    if (LobbyScene_Room* first = lobby.GetRoomByNowFloor(1)) {
        walk = first->GetWalkYPos();
        // The parent is set first because the position that follows is local to the room. The
        // depth is derived from the walking line, so rooms with different lines give different
        // depths.
        object->SetParent(first->Owner());
        engine::Transform::Of(object)->SetLocalPosition({Unit::kOutsideX, walk, walk + Unit::kBaseZPos});
    }
    const std::int32_t floor = RoomManager::GetInst().GetRandomFloor();
    // The target height comes from the room on the drawn floor; if there is none, the figure keeps
    // the height of its starting line. The target x is drawn between minus and plus
    // kStrollHalfWidth.
    const LobbyScene_Room* to = lobby.GetRoomByNowFloor(floor);
    unit->SetNextPos({Unit::Destination::FreeMove, floor,
                      {engine::Random::Range(-Unit::kStrollHalfWidth, Unit::kStrollHalfWidth), to ? to->GetWalkYPos() : walk}});
    // GoldLevelUpComplete searches this list for a citizen's figure, so a figure left out of it
    // would miss its update after a level-up.
    lobby.m_lCharacterUnitList.emplace_back(unit);
}

}  // namespace

void LobbyCitizenSheet::ReopenSheet() {
    // Reads the sheet's present state and has the lobby controller open it again with that same
    // state. It needs both the controller and the sheet, otherwise nothing happens.
    LobbyScene_Controller* lobby = Driver();
    const Sheet* sheet = Panel();
    if (lobby && sheet) lobby->OpenCitizenInfoPanel(static_cast<int>(sheet->GetPanelState()));
}

void LobbyCitizenSheet::KeyedError(const char* prefix, std::int32_t failType) {
    // The type is appended to the prefix to form the text key: EquipItemFail(3) looks up
    // "EQUIP_ITEM_ERROR_3".
    if (LobbyScene_Controller* lobby = Driver())
        lobby->OpenOkPanel(LanguageManager::GetInst().GetText(std::string(prefix) + std::to_string(failType)),
                           UI_Ok::State::Normal);
}

void LobbyCitizenSheet::RawError(const char* path, std::int32_t failType) {
    if (LobbyScene_Controller* lobby = Driver())
        lobby->OpenOkPanel(LobbyDialogs::RefusalText(path, failType), UI_Ok::State::Normal);
}

void LobbyCitizenSheet::FiguresLeave(const Body& request) {
    // Handles the figures and the citizen count and leaves the list rows alone; the callers remove
    // those themselves.
    LobbyScene_Controller* lobby = Driver();
    if (!lobby) return;
    lobby->CitizenExitShelterMove(Srls(request));
    lobby->SetCitizenCount();
}

// ---- Equipment and looks ----

void LobbyCitizenSheet::EquipItemComplete() {
    LobbyScene_Controller* lobby = Driver();
    if (!lobby) return;
    // The selected citizen may have no figure, or the figure no skeleton; then the costume step is
    // skipped and the sound, the goods display and the closing of the item list still follow.
    if (const auto& citizen = lobby->m_pSelectCharacter) {
        LobbyScene_CharacterUnit* figure = lobby->GetCharacterUnitByCharOwn(*citizen);
        if (engine::Skeleton* skeleton = figure ? figure->m_pSkeletonAnim.Get() : nullptr)
            CharacterManager::GetInst().SetEquipItemCostume(*skeleton, *citizen->m_pData, citizen->m_lEquipItem);
    }
    Play("dh_snd_change");
    lobby->SetGoodsUI();
    lobby->ClosePanel(Panel::EquipItemList);  // back to the sheet in its state
}

void LobbyCitizenSheet::EquipItemFail(std::int32_t failType) { KeyedError("EQUIP_ITEM_ERROR_", failType); }

void LobbyCitizenSheet::ChangeCharacterCustomizeSuccess() {
    LobbyScene_Controller* lobby = Driver();
    if (!lobby) return;
    if (const auto& citizen = lobby->m_pSelectCharacter) {
        LobbyScene_CharacterUnit* figure = lobby->GetCharacterUnitByCharOwn(*citizen);
        if (engine::Skeleton* skeleton = figure ? figure->m_pSkeletonAnim.Get() : nullptr) {
            // The base costume goes on first and the equipment after it. EquipItemComplete does
            // the second step alone, so keep both here, in this order.
            CharacterManager::GetInst().SetBaseCostume(*skeleton, *citizen->m_pData);
            CharacterManager::GetInst().SetEquipItemCostume(*skeleton, *citizen->m_pData, citizen->m_lEquipItem);
        }
    }
    // The looks panel hides itself when it is there; otherwise the lobby's own panel object is
    // switched off, if it has one.
    if (CustomizeCharacterPanel* looks = LobbyLookPanels::Customize())
        looks->Hide();
    else if (lobby->customizeCharacterPanel.Get())
        lobby->customizeCharacterPanel->SetActive(false);
    lobby->SetGoodsUI();
}

void LobbyCitizenSheet::ChangeCharacterCustomizeFail(std::int32_t failType) { RawError("character/skinChange", failType); }

// ---- Into the shelter ----

void LobbyCitizenSheet::CitizenConvertInsideComplete(const Body& request) {
    LobbyScene_Controller* lobby = Driver();
    if (!lobby) return;
    const std::int32_t srl = IntOf(request, "srl");
    // The citizen is looked up among the characters inside, so the answer must already have moved
    // it there. If it is not found no figure walks in, but the steps below still run.
    if (const auto citizen = Inside(srl)) WalkIn(*lobby, citizen);
    lobby->FloorUnlockStateCheck();
    lobby->SetCitizenCount();
    lobby->CitizenTouchAbleUpdate();
    // Runs before the early return below, so the alarm is checked also when the list is about to
    // close.
    Steps([](LobbyAlarmSteps& s) { s.WaitCitizenCheck(); });
    // Counts the waiting list as the answer left it. If two citizens waited, one is left and its
    // list loses one row; if one waited, the count is 0 and the whole list closes, with no row to
    // take out.
    if (WaitingCount(CharacterManager::kGradeCitizen) == 0) {
        lobby->ClosePanel(Panel::CitizenList);
        return;
    }
    Lists([srl](LobbyCitizenLists& lists) {
        // The count label is redrawn only if a row really went, so a list without that serial is
        // left untouched.
        if (lists.RemoveCitizenRow(srl)) lists.SetCitizenWaitCount();
    });
}

void LobbyCitizenSheet::CitizenConvertInsideFail(std::int32_t failType) { KeyedError("CONVERT_INSIDE_ERROR_", failType); }

// ---- RP ----

void LobbyCitizenSheet::RpCureComplete(const Body& request) {
    const std::int32_t srl = IntOf(request, "srl");
    // Type 1 refreshes the sheet, type 2 the citizen's cell in the list. With another type, or
    // none, only the sound and the goods display follow.
    switch (IntOf(request, "type")) {
        case 1: ReopenSheet(); break;
        case 2: Lists([srl](LobbyCitizenLists& lists) { lists.UpdateCitizenCell(srl); }); break;
        default: break;
    }
    Play("etc-sound0005");
    if (LobbyScene_Controller* lobby = Driver()) lobby->SetGoodsUI();
}

void LobbyCitizenSheet::RpCureFail(std::int32_t failType) { KeyedError("CURE_RP_ERROR_", failType); }

void LobbyCitizenSheet::AllCitizenRpCureComplete(const Body& request) {
    // The area list's header shows the cured DP at once.
    if (IntOf(request, "type") == 1) {
        // The area list is updated only while it is shown; the roster for type 2 below is updated
        // whenever it is found.
        if (LobbyScene_OccupationPanel* list = LobbyScene_OccupationPanel::Find(); list && list->IsShown()) list->UpdateMyGroupInfo();
    }
    if (IntOf(request, "type") == 2) {
        if (LobbyScene_OccuaptionCitizenPanel* roster = LobbyScene_OccuaptionCitizenPanel::Find()) {
            roster->UpdateMyGroupInfo();
            roster->UpdateCitizenList();
        }
    }
    if (LobbyScene_Controller* lobby = Driver()) lobby->SetGoodsUI();
}

void LobbyCitizenSheet::AllCitizenRpCureFail(std::int32_t failType) { RawError("character/cureAllRp", failType); }

// ---- Name, wish, level ----

void LobbyCitizenSheet::ChangeCharacterNameComplete() {
    // The name entry is closed first, because ReopenSheet only opens the sheet again and does not
    // ask for that entry to close.
    if (Sheet* sheet = Panel()) sheet->CloseChangeName();
    ReopenSheet();
}

void LobbyCitizenSheet::ChangeCharacterNameFail(std::int32_t failType) { KeyedError("CHANGE_NAME_ERROR_", failType); }

void LobbyCitizenSheet::DesireClearComplete() {
    if (LobbyScene_Controller* lobby = Driver()) {
        lobby->SetGoodsUI();
        lobby->CreateTimeCheck();
    }
    ReopenSheet();
}

// The wish reset shares the rename's texts.
void LobbyCitizenSheet::DesireClearFail(std::int32_t failType) { KeyedError("CHANGE_NAME_ERROR_", failType); }

void LobbyCitizenSheet::GoldLevelUpComplete(const Body& request) {
    LobbyScene_Controller* lobby = Driver();
    if (!lobby) return;
    // This request names its citizen "characterSrl", while the cure and admission requests use
    // "srl".
    const std::int32_t srl = IntOf(request, "characterSrl");
    // The outcome is read from the player's fail count, not from the request: 0 means the level-up
    // worked, any other value that it did not. The answer must therefore have been applied before
    // this line.
    const bool success = PlayerManager::GetInst().m_iLevelUpFailCount == 0;
    for (const auto& ref : lobby->m_lCharacterUnitList) {
        LobbyScene_CharacterUnit* figure = ref.Get();
        // Skips entries whose figure is gone or has no citizen, then those with another serial.
        if (!figure || !figure->GetCharacterOwn() || figure->GetCharacterOwn()->m_iId != srl) continue;
        figure->UpdateState();
        // The analytics event goes out only for a success whose figure was found in the lobby,
        // with the level worked out from the experience after the answer.
        if (success)
            AnalyticsManager::GetInst().RetentionCitizenLevelUp(
                "GoldLevelUp", CharacterManager::GetInst().GetCitizenLevelByExp(figure->GetCharacterOwn()->GetExp()));
        // Stops at the first figure of the citizen, so the event is sent at most once per answer.
        break;
    }
    ReopenSheet();
    lobby->SetGoodsUI();
    // Comes after the reopening, so the result is applied to the sheet as it was just opened
    // again.
    if (Sheet* sheet = Panel()) sheet->UpdateLevelUpInfoCount(success);
}

void LobbyCitizenSheet::GoldLevelUpFail(std::int32_t failType) { RawError("character/lvUpByGold", failType); }

// ---- Banishment ----

// Refused banishments say so (the lists and panels stay as they were): the path and the error type.
void LobbyCitizenSheet::RemoveCharacterFail(std::int32_t failType) { RawError("character/remove", failType); }

void LobbyCitizenSheet::RemoveInsideCitizenListComplete(const Body& request) {
    FiguresLeave(request);
    const std::vector<std::int32_t> srls = Srls(request);
    Lists([&srls](LobbyCitizenLists& lists) {
        // A serial without a row makes RemoveCitizenRow return false, which is ignored here, so
        // serials missing from the list do no harm.
        for (const std::int32_t srl : srls) lists.RemoveCitizenRow(srl);
    });
    if (LobbyScene_Controller* lobby = Driver()) lobby->ClosePanel(Panel::CitizenList);
    OpenBanishPoint(BanishPointOpener::State::InsideCitizenList);
}

void LobbyCitizenSheet::RemoveWaitCitizenListComplete(const Body& request) {
    // Rows are taken out only while citizens still wait. When the last one is gone this is
    // skipped; the list is closed below in both cases.
    if (WaitingCount(CharacterManager::kGradeCitizen) > 0) {
        const std::vector<std::int32_t> srls = Srls(request);
        Lists([&srls](LobbyCitizenLists& lists) {
            for (const std::int32_t srl : srls) lists.RemoveCitizenRow(srl);
        });
    }
    if (LobbyScene_Controller* lobby = Driver()) lobby->ClosePanel(Panel::CitizenList);
    OpenBanishPoint(BanishPointOpener::State::waitCitizenList);
    Steps([](LobbyAlarmSteps& s) { s.WaitCitizenCheck(); });
}

void LobbyCitizenSheet::RemoveWaitMutationListComplete(const Body& request) {
    // Unlike the citizen list above, the mutant list stays open while mutants still wait and only
    // loses its rows; it closes once the count reaches 0.
    if (WaitingCount(CharacterManager::kGradeMutant) > 0) {
        if (LobbyScene_MutationListPanel* list = LobbyMutationList::Panel())
            for (const std::int32_t srl : Srls(request)) list->RemoveMutationRow(srl);
    } else if (LobbyScene_Controller* driver = Driver()) {
        driver->CloseMutationListPanel();
    }
    Steps([](LobbyAlarmSteps& s) { s.WaitMutationCheck(); });
}

void LobbyCitizenSheet::RemoveRescueMutationComplete() {
    if (LobbyScene_Controller* driver = Driver()) driver->ReopenExploreFindListPanel();
}

void LobbyCitizenSheet::RemoveInsideCitizenInfoComplete(const Body& request) {
    // The figures leave and the rows go even when there is no sheet; only the closing and the
    // banish point panel further down depend on it.
    FiguresLeave(request);
    const std::vector<std::int32_t> srls = Srls(request);
    Lists([&srls](LobbyCitizenLists& lists) {
        // The banishment comes from the sheet here, so the list may hold no data; its rows are
        // then left alone.
        if (!lists.HasCitizenRows()) return;
        for (const std::int32_t srl : srls) lists.RemoveCitizenRow(srl);
    });
    Sheet* sheet = Panel();
    if (!sheet) return;
    // The state tells how the sheet was opened and so picks the state of the banish point panel.
    // It is read before the sheet closes. In other states the sheet stays open and no banish point
    // panel appears.
    switch (sheet->GetPanelState()) {
        case Sheet::PanelState::ListSelect:
            sheet->OnlyClosePanel();
            OpenBanishPoint(BanishPointOpener::State::InsideCitizenList);
            break;
        case Sheet::PanelState::DirectSelect:
            sheet->OnlyClosePanel();
            OpenBanishPoint(BanishPointOpener::State::Menu);
            break;
        default: break;
    }
}

void LobbyCitizenSheet::RemoveChangeCitizenInfoComplete() {
    // Closes through ClosePanel, while RemoveInsideCitizenInfoComplete uses OnlyClosePanel; the
    // banish point panel is opened here even if there was no sheet.
    if (Sheet* sheet = Panel()) sheet->ClosePanel();
    OpenBanishPoint(BanishPointOpener::State::ChangeCitizenInfo);
    Steps([](LobbyAlarmSteps& s) { s.WaitCitizenCheck(); });
}
