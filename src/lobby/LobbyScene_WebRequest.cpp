/*
 * Turns lobby actions into JSON requests for the play server and brings the lobby's views up to
 * date once an answer has come. A sender builds its body and hands it to Send; the matching
 * Complete or Fail method runs on the answer. The Complete methods read no reply data themselves:
 * they work from the request's own values and from the player, room and item managers, so those
 * must already hold the new state. Both halves share the driver on the same game object, with its
 * selected floor, slot and citizen, so changing a selection between request and answer changes
 * what the answer acts on.
 */
#include "lobby/LobbyScene_WebRequest.h"

#include <algorithm>

#include "data/GlobalManager.h"
#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "data/Seam.h"
#include "data/SubUtill.h"
#include "data/json/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/Tweens.h"
#include "engine/io/Settings.h"
#include "engine/render/Camera.h"
#include "lobby/LobbyScene_CharacterUnit.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/LobbyScene_Room.h"
#include "lobby/LobbyScene_RoomPanel.h"
#include "model/AnalyticsManager.h"
#include "model/CharacterManager.h"
#include "model/ItemManager.h"
#include "model/MissionManager.h"
#include "model/PlayerManager.h"
#include "model/RoomManager.h"
#include "model/SocialManager.h"
#include "model/TutorialManager.h"
#include "platform/JsonList.h"
#include "platform/JsonMap.h"
#include "shell/SoundManager.h"
#include "shell/UI_FeedbackPanel.h"
#include "shell/WebServer.h"

void LobbyScene_WebRequest::Send(std::string api, platform::JsonMap body) {
    WebServer::Instance()->StartWebRequest(std::move(api), std::move(body), true, WebServer::Type::Play);
}

namespace {

// Only reports the spending to analytics under the given reason; no balance changes here. The
// senders call it as the request goes out, not when the answer arrives.
void SpendRuby(const char* type) { AnalyticsManager::GetInst().RetentionRubySpend(type); }

// Without a sound manager the clip is skipped silently, so the answers can call this
// unconditionally.
void PlaySound(std::string_view clip) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayShot(clip);
}

// The stored guide flags and steps are advanced only while this is false; the tutorial has its own
// course and must not use them up.
bool TutorialRuns() { return TutorialManager::Instance()->isEnable(); }

// A guide flag or step of the stored settings.
int Stored(std::string_view key) { return engine::Settings::GetInt(key, 0); }
// With nothing stored the guide is at step 1, while the flags read through Stored start at 0,
// meaning not done yet.
int GuideStep() { return engine::Settings::GetInt("GuideStep", 1); }

// The room panel's state for a room type, or -1 for a room without one.
int RoomPanelState(std::int32_t type) {
    switch (type) {
        case RoomManager::kTypeLiving: return LobbyScene_WebRequest::kRoomLive;
        case RoomManager::kTypeGold: return LobbyScene_WebRequest::kRoomCreate;
        case RoomManager::kTypeCure: return LobbyScene_WebRequest::kRoomCure;
        case RoomManager::kTypeGate: return LobbyScene_WebRequest::kRoomGate;
        case RoomManager::kTypeFactory: return LobbyScene_WebRequest::kRoomProduct;
        default: return -1;
    }
}

// The floor views under the driver's m_pRooms, in child order.
std::vector<LobbyScene_Room*> FloorViews(const LobbyScene_Controller& driver) {
    // Children without a room component are skipped, and a missing parent gives an empty list. The
    // pointers are borrowed from the scene, so use the list at once and do not store it.
    std::vector<LobbyScene_Room*> rooms;
    if (const engine::GameObject* parent = driver.m_pRooms.Get())
        for (engine::GameObject* child : parent->Children())
            if (auto* room = child->GetComponent<LobbyScene_Room>()) rooms.push_back(room);
    return rooms;
}

// The rooms whose slot answers move a citizen in or out; the cure room has its own branch. Each
// type accepted here also has a state in RoomPanelState, so the slot answers never pass -1 to
// OpenRoomPanel. Keep the two in step when adding a type.
bool WorkRoom(std::int32_t type) {
    return type == RoomManager::kTypeLiving || type == RoomManager::kTypeGold || type == RoomManager::kTypeGate ||
           type == RoomManager::kTypeFactory;
}

// The pair travels as a list, so its order carries the meaning: type 2 with id "abc" becomes
// {"channel": [2, "abc"]}. Linking a channel and looking a name up by channel share this form.
platform::JsonMap Channel(std::int32_t channelType, const std::string& channelId) {
    platform::JsonList channel;
    channel.Add(channelType);
    channel.Add(channelId);
    platform::JsonMap body;
    body.Set("channel", channel);
    return body;
}

// What the floor answers do while no alarm bar is on "SceneController" (an unbound seam, reported):
// nothing.
class NoAlarms final : public LobbyAlarmSteps {
public:
    // Answering false keeps the guide's focus calls from being made at all, since the callers ask
    // this before pointing at an alarm.
    bool HasAlarm(std::int32_t) override { return false; }
    void GuideFocusOnAlarm(std::int32_t) override {}
    void GuideFocusOffAlarm(std::int32_t) override {}
    void NextMapUnlockCheck() override {}
    void WaitMutationCheck() override {}
    void WaitCitizenCheck() override {}
    void CompleteCureCheck() override {}
    void CompleteCreateCheck() override {}
    void LevelUpCharacterCheck() override {}
    void InitAlarms() override {}
    void LobbySceneStepCheck() override {}
    void RandomEventCheck() override {}
    void CitizenHpCheck() override {}
    void CheckSpecialProduct() override {}
    void SpecialProductCheck() override {}
    void DesireTimeCheck() override {}
};

}  // namespace

void LobbyScene_WebRequest::RoomSlotExit(std::int32_t characterSrl, bool isDirect, bool isAccel) {
    if (isAccel) SpendRuby("CitizenHpCure");
    platform::JsonMap body;
    body.Set("isDirect", isDirect);
    body.Set("characterSrl", characterSrl);
    // Only its presence counts: the stay was finished at once for rubies.
    if (isAccel) body.Set("onAccelIfEffect", nullptr);
    Send("shelterFloor/exit", body);
}

void LobbyScene_WebRequest::CureMutation(std::int32_t characterSrl, bool isAccel, bool isDirect) {
    if (isAccel) SpendRuby("MutationCure");
    platform::JsonMap body;
    body.Set("characterSrl", characterSrl);
    // Here the flag is part of the body whether true or false, unlike the slot exit, where a key
    // is either present or absent.
    body.Set("isAccel", isAccel);
    body.Set("isDirect", isDirect);
    Send("shelterFloor/procCure", body);
}

void LobbyScene_WebRequest::ProductItem(std::int32_t characterSrl, bool isAccel, std::int32_t recipeId) {
    if (isAccel) SpendRuby("RecipeComplete");
    platform::JsonMap body;
    body.Set("characterSrl", characterSrl);
    body.Set("isAccel", isAccel);
    body.Set("itemRecipeId", recipeId);
    Send("shelterFloor/procFactoryCreateItem", body);
}

void LobbyScene_WebRequest::RepairGateReq() { Send("shelterFloor/repairGateHp", {}); }

void LobbyScene_WebRequest::MissionChange(std::int32_t closeId, std::int32_t openId, bool isFree) {
    platform::JsonMap body;
    body.Set("closeId", closeId);
    body.Set("openId", openId);
    body.Set("isFree", isFree);
    Send("mission/change", body);
}

void LobbyScene_WebRequest::EquipItem(std::int32_t characterSrl, std::int32_t itemType, std::int64_t itemId,
                                      bool isUnEquip) {
    // Taking an item off is what counts as a ruby spend; putting one on reports nothing.
    if (isUnEquip) SpendRuby("ClearItem");
    platform::JsonMap body;
    // This route names the character "srl", while character/skinChange takes "characterSrl". The
    // keys are part of the exchange with the server and cannot be unified on this side alone.
    body.Set("srl", characterSrl);
    body.Set("itemType", itemType);
    body.Set("itemId", itemId);
    body.Set("isUnequip", isUnEquip);
    Send("character/equipItem", body);
}

void LobbyScene_WebRequest::RpCure(std::int32_t srl, std::int32_t type) {
    platform::JsonMap body;
    body.Set("srl", srl);
    body.Set("type", type);
    Send("character/cureRp", body);
}

void LobbyScene_WebRequest::AllCitizenRpCure(std::int32_t type) {
    platform::JsonMap body;
    body.Set("type", type);
    Send("character/cureAllRp", body);
}

void LobbyScene_WebRequest::DesireClear(std::int32_t srl) {
    // Reported without a condition, as this request has no free variant to tell apart.
    SpendRuby("ClearDesire");
    platform::JsonMap body;
    body.Set("srl", srl);
    Send("character/desireReset", body);
}

void LobbyScene_WebRequest::RemoveCharacter(const std::vector<std::int32_t>& srls, std::int32_t type) {
    // All characters go in one request, in the caller's order. Duplicates and an empty list are
    // passed on as they are.
    platform::JsonList list;
    list.Reserve(srls.size());
    for (const std::int32_t srl : srls) list.Add(srl);
    platform::JsonMap body;
    body.Set("srls", list);
    body.Set("type", type);
    Send("character/remove", body);
}

void LobbyScene_WebRequest::ChangeCharacterCustomize(std::int32_t characterSrl, CustomizeType type, std::int32_t id,
                                                     std::int32_t isAD) {
    platform::JsonMap body;
    body.Set("characterSrl", characterSrl);
    // Only the feature being changed is put in the body, so a hair change carries no skin or
    // gender key. The random case fills all three and ignores the id argument.
    switch (type) {
        case CustomizeType::Hair: body.Set("hairId", id); break;
        case CustomizeType::Skin: body.Set("skinColorId", id); break;
        case CustomizeType::Gender: body.Set("sexType", id); break;
        case CustomizeType::Random: {
            const auto& hairs = CharacterManager::GetInst().m_lHairDataList;
            // Checked first because an index cannot be drawn from an empty table. The request
            // still goes out then, with a skin and a gender but no hair key.
            if (hairs.empty()) {
                engine::Log::Warning("character/skinChange: no hair rows to draw a random look from");
            } else {
                // The upper bound of the draw has to be exclusive for this index to stay in range:
                // 3 rows give 0, 1 or 2. The row's own id is sent, not its index.
                body.Set("hairId", hairs[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(hairs.size())))].m_iId);
            }
            // With the same exclusive bound this gives 1 to 4, and the gender draw below gives 1
            // or 2.
            body.Set("skinColorId", engine::Random::Range(1, 5));
            body.Set("sexType", engine::Random::Range(1, 3));
            break;
        }
    }
    body.Set("ad", isAD);
    Send("character/skinChange", body);
}

void LobbyScene_WebRequest::AutoExploreGiveUp(std::int32_t characterSrl, std::int32_t themaId) {
    AnalyticsManager::GetInst().RetentionAutoExploreGiveUp(themaId);
    platform::JsonMap body;
    body.Set("characterSrl", characterSrl);
    body.Set("themaId", themaId);
    Send("autoExplore/giveup", body);
}

void LobbyScene_WebRequest::ClearTutorial(bool isSkip, bool isOnGoing) {
    // One flag picks both the reported event and the value sent, so the two agree: a skip goes out
    // as 1, a completed tutorial as 2.
    AnalyticsManager::GetInst().FirstTimeExperience(isSkip ? "TutorialSkip" : "TutorialComplete");
    platform::JsonMap body;
    body.Set("tutorialProcType", isSkip ? 1 : 2);
    body.Set("isOnGoing", isOnGoing);
    Send("user/updateTutorialProcType", body);
}

void LobbyScene_WebRequest::DecomposeItem(std::int64_t itemId) {
    platform::JsonMap body;
    body.Set("id", itemId);
    Send("item/decompose", body);
}

void LobbyScene_WebRequest::InventoryLevelUp() { Send("lobby/upgradeInventory", {}); }

void LobbyScene_WebRequest::DropOut() { Send("user/dropout", {}); }

void LobbyScene_WebRequest::UpdateChannel(std::int32_t channelType, const std::string& channelId) {
    Send("user/updateChannel", Channel(channelType, channelId));
}

void LobbyScene_WebRequest::GetUser(std::int32_t channelType, const std::string& channelId) {
    Send("user/getNameByChannel", Channel(channelType, channelId));
}

void LobbyScene_WebRequest::MappingLogin(const std::string& id, const std::string& pw) {
    platform::JsonMap body;
    body.Set("id", id);
    body.Set("pw", pw);
    Send("user/changeAccount", body);
}

// ---- Floors and work slots ----

LobbyAlarmSteps& LobbyScene_WebRequest::Alarms() {
    // A function-local static, so the reference handed out stays valid for any caller. The alarms
    // are looked up anew on each call, so an alarm bar bound later is picked up without a restart.
    static NoAlarms none;
    LobbyAlarmSteps* alarms = Seam::Find<LobbyAlarmSteps>("the floor answers' alarms");
    return alarms ? *alarms : none;
}

LobbyScene_Controller* LobbyScene_WebRequest::Driver() const {
    // Looked up on every call rather than kept, and null when the owner or its controller is
    // absent. Each user has to check it.
    return Owner() ? Owner()->GetComponent<LobbyScene_Controller>() : nullptr;
}

namespace {

// The selected floor's record, or null (with a warning naming the request).
const RoomManager::RoomFloorData* SelectedFloor(const LobbyScene_Controller* driver, std::string_view api) {
    // A missing driver, a room view that is gone and a view without a floor record all end in the
    // same warning. The pointer returned is borrowed from the view's record and is meant for
    // filling a body at once.
    const LobbyScene_Room* room = driver ? driver->m_pSelectRoom.Get() : nullptr;
    if (!room || !room->m_pFloorData) {
        engine::Log::Warning(std::string(api) + ": no floor is selected; nothing sent");
        return nullptr;
    }
    return room->m_pFloorData.get();
}

const CharacterManager::CharacterOwn* SelectedCitizen(const LobbyScene_Controller* driver, std::string_view api) {
    // Same contract as SelectedFloor: null means the warning has been logged and the caller just
    // returns.
    if (!driver || !driver->m_pSelectCharacter) {
        engine::Log::Warning(std::string(api) + ": no citizen is selected; nothing sent");
        return nullptr;
    }
    return driver->m_pSelectCharacter.get();
}

}  // namespace

void LobbyScene_WebRequest::UpgradeFloor() {
    const auto* floor = SelectedFloor(Driver(), "shelterFloor/upgrade");
    if (!floor) return;
    platform::JsonMap body;
    body.Set("id", floor->m_iId);
    Send("shelterFloor/upgrade", body);
}

void LobbyScene_WebRequest::UnlockFloor(std::int32_t id) {
    // The floor comes from the caller, so no selection is needed here, unlike the upgrade.
    platform::JsonMap body;
    body.Set("id", id);
    Send("shelterFloor/unlock", body);
}

void LobbyScene_WebRequest::RoomSlotEntry(bool isSelectSlot) {
    constexpr std::string_view api = "shelterFloor/entry";
    const LobbyScene_Controller* driver = Driver();
    const auto* floor = SelectedFloor(driver, api);
    // The citizen is looked up only once a floor was found, so one missing selection gives one
    // warning, and the single null check below covers both.
    const auto* citizen = floor ? SelectedCitizen(driver, api) : nullptr;
    if (!citizen) return;
    // The driver can be used unchecked from here on: SelectedFloor returns a floor only if there
    // is a driver.
    if (!driver->m_pSelectSlot) {
        engine::Log::Warning("shelterFloor/entry: no slot is selected; nothing sent");
        return;
    }
    platform::JsonMap body;
    body.Set("id", floor->m_iId);
    body.Set("slot", driver->m_pSelectSlot->m_iSlot);
    body.Set("characterSrl", citizen->m_iId);
    body.Set("isSelectSlot", isSelectSlot);
    Send(std::string(api), body);
}

void LobbyScene_WebRequest::CreateGold() { Send("shelterFloor/procProduction", {}); }

void LobbyScene_WebRequest::UpdateExp(std::int32_t srl) {
    platform::JsonMap body;
    body.Set("characterSrl", srl);
    Send("shelterFloor/procExpUp", body);
}

void LobbyScene_WebRequest::UpdateExpAll() {
    platform::JsonList srls;
    if (LobbyScene_Controller* driver = Driver())
        for (const std::int32_t srl : driver->GetLevelUpCharacters()) srls.Add(srl);
    // The list is empty both when there is no driver and when nobody is ready; either way the
    // server is not asked.
    if (srls.Empty()) {
        engine::Log::Warning("shelterFloor/procExpUpAll: no citizen is ready to level up; nothing sent");
        return;
    }
    platform::JsonMap body;
    body.Set("characterSrls", srls);
    Send("shelterFloor/procExpUpAll", body);
}

void LobbyScene_WebRequest::ProductItemStart(std::int32_t recipeId) {
    const auto* citizen = SelectedCitizen(Driver(), "shelterFloor/procFactorySetItemRecipe");
    if (!citizen) return;
    platform::JsonMap body;
    body.Set("characterSrl", citizen->m_iId);
    body.Set("itemRecipeId", recipeId);
    Send("shelterFloor/procFactorySetItemRecipe", body);
}

void LobbyScene_WebRequest::ChangeMutation(bool isDirect) {
    const auto* citizen = SelectedCitizen(Driver(), "shelterFloor/procCureOkAndExit");
    if (!citizen) return;
    platform::JsonMap body;
    body.Set("characterSrl", citizen->m_iId);
    body.Set("isDirect", isDirect);
    Send("shelterFloor/procCureOkAndExit", body);
}

// ---- Answers ----

LobbyScene_CharacterUnit* LobbyScene_WebRequest::SelectedFigure() const {
    // The figure is matched by the citizen's id and not by record pointer, so it is found even if
    // the two hold different record objects. Dead references and figures without a record are
    // skipped, and null means the citizen has no figure in the lobby.
    const LobbyScene_Controller* driver = Driver();
    if (!driver || !driver->m_pSelectCharacter) return nullptr;
    const std::int32_t srl = driver->m_pSelectCharacter->m_iId;
    for (const auto& ref : driver->m_lCharacterUnitList) {
        LobbyScene_CharacterUnit* figure = ref.Get();
        if (figure && figure->m_pCharacterOwn && figure->m_pCharacterOwn->m_iId == srl) return figure;
    }
    return nullptr;
}

std::int32_t LobbyScene_WebRequest::SelectedRoomType() const {
    const LobbyScene_Controller* driver = Driver();
    const LobbyScene_Room* room = driver ? driver->m_pSelectRoom.Get() : nullptr;
    // 0 stands for no selected room.
    return room ? room->RoomType() : 0;
}

void LobbyScene_WebRequest::ShowError(std::string_view prefix, std::int32_t failType) const {
    LobbyScene_Controller* driver = Driver();
    if (!driver) return;
    // The fail code becomes part of the text key: "ROOM_UPGRADE_ERROR_" with code 3 looks up
    // "ROOM_UPGRADE_ERROR_3". A new code therefore needs a text under the matching key.
    driver->OpenOkPanel(LanguageManager::GetInst().GetText(std::string(prefix) + std::to_string(failType)),
                        UI_Ok::State::Normal);
}

void LobbyScene_WebRequest::GoldLimitedCheck() {
    const GlobalManager& globals = GlobalManager::GetInst();
    // Reaching the limit exactly counts: with a limit of 1000, 999 gold returns here and 1000 goes
    // on.
    if (PlayerManager::GetInst().GetGold() < globals.GetConstValue_Int("LIMITED_GOLD")) return;
    if (Stored("GOLD_LIMITED") != 0) return;
    // Stored before the notice opens, so later gold answers stay quiet for as long as the setting
    // is kept.
    engine::Settings::SetInt("GOLD_LIMITED", 1);
    GoldLimitedNotice("GOLD_LIMITED2");
}

void LobbyScene_WebRequest::GoldLimitedNotice(std::string_view textKey) const {
    const LobbyScene_Controller* driver = Driver();
    UI_FeedbackPanel* dialogs = driver ? driver->FeedBackPanel() : nullptr;
    if (!dialogs) return;
    const LanguageManager& texts = LanguageManager::GetInst();
    // The limit is put into the warning in its text form from the constants, while the check above
    // compares it as a number.
    dialogs->OpenImgOkPanel(texts.GetText(textKey),
                            texts.GetText("GOLD_LIMITED_WARNING", GlobalManager::GetInst().GetConstValue("LIMITED_GOLD")),
                            "caution_7", UI_ImgOk::State::Normal);
}

// The common end of slot entry and slot exit. It runs after their own moves and panels, so the
// touch state, the timers and the room are refreshed from the final state.
void LobbyScene_WebRequest::SlotAnswerEnd(LobbyScene_Controller& driver) {
    driver.CitizenTouchAbleUpdate();
    driver.CreateTimeCheck();
    const LobbyScene_Room* selected = driver.m_pSelectRoom.Get();
    // The view redrawn is the one the driver finds under the selected floor's id. With no
    // selection, or a view without floor data, the redraw is left out.
    if (LobbyScene_Room* room = selected && selected->m_pFloorData ? driver.GetRoomById(selected->m_pFloorData->m_iId) : nullptr)
        room->SetRoom();
}

void LobbyScene_WebRequest::UpgradeFloorComplete(const Body& request) {
    LobbyScene_Controller* driver = Driver();
    if (!driver) return;
    PlaySound("dh_snd_roomup");
    driver->SetGoodsUI();
    driver->SetCitizenCount();
    driver->ClosePanel(LobbyScene_Controller::Panel::Room);
    if (LobbyScene_Room* room = driver->m_pSelectRoom.Get()) room->UpgradeAnim();
    Alarms().NextMapUnlockCheck();
    const std::int32_t id = TovikJson::JsonRead::Int(request, "id").value_or(0);
    // The level is read from the room manager at this point, so the manager has to hold the new
    // level already for that one to be reported. An unknown floor is reported with level 0.
    const auto floor = RoomManager::GetInst().GetRoomFloorData(id);
    AnalyticsManager::GetInst().RetentionUpgradeFloor(std::to_string(id), std::to_string(floor ? floor->m_iLevel : 0));
}

void LobbyScene_WebRequest::UpgradeFloorFail(std::int32_t failType) { ShowError("ROOM_UPGRADE_ERROR_", failType); }

void LobbyScene_WebRequest::UnlockFloorComplete(const Body& request) {
    LobbyScene_Controller* driver = Driver();
    if (!driver) return;
    PlaySound("dh_snd_roomup");
    // Collected once, before AddNextRoom below, so both loops cover the floors present when the
    // answer came. Nothing uses these pointers after that call.
    const std::vector<LobbyScene_Room*> rooms = FloorViews(*driver);
    for (LobbyScene_Room* room : rooms) room->SetRoom();
    // The guide's pointer at unlocking a floor: at step 5 the first unlock takes the focus off all
    // floors and sets the flag, so this runs once. The step itself stays at 5.
    if (!TutorialRuns() && Stored("CreateGold") == 0 && GuideStep() == 5) {
        for (LobbyScene_Room* room : rooms) driver->GuideFocusOffRoom(*room);
        engine::Settings::SetInt("CreateGold", 1);
    }
    driver->SetGoodsUI();
    driver->AddNextRoom();
    driver->FloorUnlockStateCheck();
    driver->CloseUnLockRoomPanel();
    Alarms().NextMapUnlockCheck();
    const std::int32_t id = TovikJson::JsonRead::Int(request, "id").value_or(0);
    AnalyticsManager& analytics = AnalyticsManager::GetInst();
    if (const auto floor = RoomManager::GetInst().GetRoomFloorData(id)) {
        // Chosen by the kind of room the floor holds, not by the floor's id. Other rooms send no
        // first-time event, but the unlock itself is still reported below under the floor id.
        switch (floor->m_iShelterRoomId) {
            case 2: analytics.FirstTimeExperience("UnlockFloor_Mine"); break;
            case 6: analytics.FirstTimeExperience("UnlockFloor_Workroom"); break;
            case 5: analytics.FirstTimeExperience("UnlockFloor_MushroomFarm"); break;
            default: break;
        }
    }
    analytics.RetentionUnlockFloor(std::to_string(id));
}

void LobbyScene_WebRequest::UnlockFloorFail(std::int32_t failType) { ShowError("ROOM_UNLOCK_ERROR_", failType); }

void LobbyScene_WebRequest::RoomSlotEntryComplete(bool isSelectSlot) {
    LobbyScene_Controller* driver = Driver();
    if (!driver) return;
    PlaySound("slot");
    // Read up front, so the branches use the room selected when the answer came, whatever the
    // driver's calls below do to the selection.
    const std::int32_t type = SelectedRoomType();
    if (LobbyScene_CharacterUnit* figure = SelectedFigure()) figure->UpdateState();
    if (WorkRoom(type)) {
        driver->CitizenSlotEntryMove();
        driver->ClosePanel(LobbyScene_Controller::Panel::CitizenList);
        if (TutorialRuns()) {
            driver->OpenRoomPanel(RoomPanelState(type));
        } else if (Stored("HpCure") == 0 && GuideStep() == 3) {
            const std::vector<LobbyScene_Room*> rooms = FloorViews(*driver);
            // The guide pointed at a living room, so the first one in child order is the one to
            // release. If there is none, the step stays at 3 and the check comes round again at
            // the next entry.
            const auto rest = std::find_if(rooms.begin(), rooms.end(),
                                           [](const LobbyScene_Room* room) { return room->RoomType() == RoomManager::kTypeLiving; });
            if (rest != rooms.end()) {
                engine::Settings::SetInt("GuideStep", 4);
                engine::Settings::SetInt("HpCure", 1);
                driver->GuideFocusOffRoom(**rest);
                // The step is read again after the write above, so it is now 4 and the next hint
                // can start within the same answer: from step 3 with a mutant waiting, the focus
                // goes straight from the living room to the alarm.
                if (Stored("MutationGet") == 0 && GuideStep() == 4 && Alarms().HasAlarm(kWaitMutationAlarm))
                    Alarms().GuideFocusOnAlarm(kWaitMutationAlarm);
            }
        }
    } else if (type == RoomManager::kTypeCure && driver->m_pSelectCharacter) {
        // Has to come before the first-cure zoom below, which looks for this character's figure
        // among the driver's units.
        driver->AddCharacterUnit(driver->m_pSelectCharacter);
        // Moves the guide from step 4 to 5, the step the floor unlock answer waits for before it
        // releases its own focus.
        if (!TutorialRuns() && Stored("MutationGet") == 0 && GuideStep() == 4) {
            engine::Settings::SetInt("GuideStep", 5);
            engine::Settings::SetInt("MutationGet", 1);
            if (Alarms().HasAlarm(kWaitMutationAlarm)) Alarms().GuideFocusOffAlarm(kWaitMutationAlarm);
        }
        Alarms().WaitMutationCheck();
        // A slot chosen first leads back to the cure room's panel. Otherwise the player came from
        // the list of mutants, which is reopened for the next one as long as any are waiting.
        if (isSelectSlot) {
            driver->CloseMutationListPanel();
            driver->OpenRoomPanel(kRoomCure);
        } else {
            const auto& waiting = PlayerManager::GetInst().m_lWaitCharacterList;
            // Null entries pass the first check and are turned down by the last one; entries
            // without data are logged and do not count. One broken entry thus neither stops the
            // search nor keeps the list open.
            const bool mutantsWait = std::any_of(waiting.begin(), waiting.end(), [](const auto& own) {
                if (own && !own->m_pData) {
                    engine::Log::Warning("waiting character " + std::to_string(own->m_iId) + " has no data; left out");
                    return false;
                }
                return own && own->m_pData->m_iGrade == CharacterManager::kGradeMutant;
            });
            if (mutantsWait)
                driver->OpenMutationListPanel(true, kMutationListInComeWait);
            else
                driver->CloseMutationListPanel();
        }
        if (!TutorialRuns()) {
            // The very first mutant placed gets the camera zoom, later ones the text popup; never
            // both.
            if (Stored("FirstMutationCure") != 0) {
                const auto& data = driver->m_pSelectCharacter->m_pData;
                driver->OpenOkPanel(LanguageManager::GetInst().GetText("MUTATION_SLOT_ENTRY",
                                                                       SubUtill::NameMarkup(data ? data->m_strName : "")),
                                    UI_Ok::State::Normal);
            } else {
                PlayFirstCureZoom(*driver, isSelectSlot);
            }
        }
    }
    // Runs for every room type, also while the first-cure zoom is still playing, since the zoom
    // only queues tweens and returns.
    SlotAnswerEnd(*driver);
}

void LobbyScene_WebRequest::PlayFirstCureZoom(LobbyScene_Controller& driver, bool isSelectSlot) {
    // Set before anything can turn the zoom down, so it is tried once only, even when there is no
    // camera or figure.
    engine::Settings::SetInt("FirstMutationCure", 1);
    // The controls are hidden here and the scroll is locked below. Both must be undone on each way
    // out: at once when there is nothing to zoom onto, otherwise in the sequence's last callback.
    if (engine::Transform* basic = driver.m_pBasicPanel.Get()) basic->Owner()->SetActive(false);
    // Closes the panel the entry answer has just opened or kept open, so that it does not cover
    // the zoom.
    if (isSelectSlot)
        driver.ClosePanel(LobbyScene_Controller::Panel::Room);
    else
        driver.CloseMutationListPanel();
    driver.SetRoomScrollLock(true);
    engine::Camera* camera = engine::Camera::Main();
    LobbyScene_CharacterUnit* figure = SelectedFigure();
    if (!camera || !figure) {
        // Nothing to zoom onto: the lobby goes back to its controls at once.
        driver.SetRoomScrollLock(false);
        if (engine::Transform* basic = driver.m_pBasicPanel.Get()) basic->Owner()->SetActive(true);
        return;
    }
    engine::Transform* view = engine::Transform::Of(camera->Owner());
    // Position and size are kept for the way back. The target takes only x and y from the figure
    // and z from here: from (0, 5, -10) to a figure at (3, -2, 0) the camera goes to (3, -2, -10).
    const engine::Vector3 home = view->Position();
    const float size = camera->OrthographicSize();
    const engine::Vector3 target = engine::Transform::Of(figure->Owner())->Position();
    // The lobby is held weakly because it may be gone before the sequence ends. The view and
    // camera are captured as plain pointers and rely on the link to the camera's object at the
    // end.
    engine::WeakRef<LobbyScene_Controller> lobby(&driver);
    // Each joined size change runs along with the move before it, so the whole takes twice
    // kCureZoomMove plus kCureZoomPause.
    engine::Tweens::Sequence()
        .Append(engine::Tweens::Move(view, {target.x, target.y, home.z}, kCureZoomMove))
        .Join(engine::Tweens::OrthoSizeTo(camera, kCureZoomSize, kCureZoomMove))
        .AppendInterval(kCureZoomPause)
        .Append(engine::Tweens::Move(view, home, kCureZoomMove))
        .Join(engine::Tweens::OrthoSizeTo(camera, size, kCureZoomMove))
        .AppendCallback([lobby, view, camera, home, size] {
            // Puts back the exact starting values, so no rounding from the tweens stays in the
            // camera.
            view->SetPosition(home);
            camera->SetOrthographicSize(size);
            if (LobbyScene_Controller* back = lobby.Get()) {
                back->SetRoomScrollLock(false);
                if (engine::Transform* basic = back->m_pBasicPanel.Get()) basic->Owner()->SetActive(true);
            }
        })
        .SetLink(camera->Owner());
}

void LobbyScene_WebRequest::RoomSlotEntryFail(std::int32_t failType) { ShowError("SLOT_ENTRY_ERROR_", failType); }

void LobbyScene_WebRequest::RoomSlotExitComplete(bool isDirect) {
    LobbyScene_Controller* driver = Driver();
    if (!driver) return;
    const std::int32_t type = SelectedRoomType();
    LobbyScene_CharacterUnit* figure = SelectedFigure();
    if (figure) {
        // The event is cleared before the state update, so the figure is refreshed without it.
        figure->ClearRandomEvent();
        figure->UpdateState();
    }
    if (WorkRoom(type)) {
        driver->CitizenSlotExitMove();
        // Only a direct exit from a living room leaves the panel closed. A living room exit that
        // is not direct reopens it, and so does any exit from a gold, gate or factory room.
        if (type != RoomManager::kTypeLiving || !isDirect) driver->OpenRoomPanel(RoomPanelState(type));
    } else if (type == RoomManager::kTypeCure) {
        driver->MutationSlotDelete();
        Alarms().CompleteCureCheck();
        driver->OpenRoomPanel(kRoomCure);
    }
    // The goods are redrawn for every exit, as one finished at once is paid for in rubies.
    driver->SetGoodsUI();
    SlotAnswerEnd(*driver);
}

void LobbyScene_WebRequest::RoomSlotExitFail(std::int32_t failType) { ShowError("SLOT_EXIT_ERROR_", failType); }

void LobbyScene_WebRequest::CreateGoldComplete() {
    LobbyScene_Controller* driver = Driver();
    // Read once, so analytics and the mission count get the same amount. Both are served even
    // without a driver; only the lobby's own checks need one.
    const std::int32_t amount = RoomManager::GetInst().GetTotalProductionAmount();
    AnalyticsManager::GetInst().RetentionGoldGet("GoldProduction", amount);
    MissionManager::GetInst().IncreaseActiveMissionData(MissionManager::MissionType::ProductionGold, 0, amount, 0);
    if (driver) driver->ShelterCreateGoldRoomCheck();
    Alarms().CompleteCreateCheck();
    if (driver) driver->CreateTimeCheck();
    // Compares the player's gold with the limit, so the amount just collected must already be in
    // the player's data.
    GoldLimitedCheck();
}

void LobbyScene_WebRequest::CreateGoldFail(std::int32_t failType) { ShowError("CREATE_GOLD_ERROR_", failType); }

void LobbyScene_WebRequest::UpdateExpComplete(const Body& request) {
    if (LobbyScene_Controller* driver = Driver())
        driver->CharacterOneLevelUp(TovikJson::JsonRead::Int(request, "characterSrl").value_or(0));
}

void LobbyScene_WebRequest::UpdateExpFail(std::int32_t failType) { ShowError("PROC_EXP_UP_ERROR_", failType); }

void LobbyScene_WebRequest::UpdateExpAllComplete() {
    if (LobbyScene_Controller* driver = Driver()) driver->ShelterLevelUpRoomCheck();
    Alarms().LevelUpCharacterCheck();
}

void LobbyScene_WebRequest::UpdateExpAllFail(std::int32_t failType) { ShowError("PROC_EXP_UP_ALL_ERROR_", failType); }

void LobbyScene_WebRequest::ProductItemStartComplete() {
    if (LobbyScene_Controller* driver = Driver()) {
        driver->SetGoodsUI();
        driver->CloseItemRecipeListPanel();
    }
}

void LobbyScene_WebRequest::ProductItemStartFail(std::int32_t failType) {
    ShowError("SELECT_PRODUCT_ITEM_ERROR_", failType);
}

void LobbyScene_WebRequest::ProductItemComplete(std::int32_t itemRecipeId) {
    // The report and the achievement go out before the driver and the recipe are checked, so they
    // do not depend on either.
    AnalyticsManager::GetInst().RetentionItemProductComplete(std::to_string(itemRecipeId));
    SocialManager::GetInst().ReportProgress("Achievement_7", 100);
    LobbyScene_Controller* driver = Driver();
    if (driver) {
        driver->SetGoodsUI();
        driver->ClosePanel(LobbyScene_Controller::Panel::Room);
    }
    // The request knows only the recipe, while the result panel wants the item made, hence this
    // lookup. An unknown recipe leaves the room panel closed and opens no result.
    if (const auto recipe = ItemManager::GetInst().GetItemRecipeData(itemRecipeId)) {
        if (driver) driver->OpenProductItemResultPanel(recipe->m_iProductItemId);
    }
    else
        engine::Log::Warning("shelterFloor/procFactoryCreateItem: no recipe " + std::to_string(itemRecipeId));
}

void LobbyScene_WebRequest::ProductItemFail(std::int32_t failType) { ShowError("PRODUCT_ITEM_ERROR_", failType); }

void LobbyScene_WebRequest::CureMutationComplete(bool isDirect) {
    LobbyScene_Controller* driver = Driver();
    if (!driver) return;
    // A direct cure has no effect to play, so goods and alarm are refreshed at once. Otherwise
    // both wait on the room panel showing the effect for this citizen; without it only the figure
    // below is updated.
    if (isDirect) {
        driver->SetGoodsUI();
        Alarms().CompleteCureCheck();
    } else if (driver->m_pSelectCharacter) {
        const std::int32_t srl = driver->m_pSelectCharacter->m_iId;
        LobbyScene_RoomPanel* panel = driver->RoomPanel();
        if (panel && panel->ShowCureEffect(srl)) {
            driver->SetGoodsUI();
            Alarms().CompleteCureCheck();
            panel->UpdateCureCell(srl);
        }
    }
    if (LobbyScene_CharacterUnit* figure = SelectedFigure()) figure->UpdateState();
}

void LobbyScene_WebRequest::CureMutationFail(std::int32_t failType) { ShowError("MUTATION_CURE_ERROR_", failType); }

void LobbyScene_WebRequest::ChangeMutationComplete(bool isDirect) {
    LobbyScene_Controller* driver = Driver();
    if (!driver) return;
    PlaySound("dh_snd_rebirth");
    if (LobbyScene_CharacterUnit* figure = SelectedFigure()) {
        auto& figures = driver->m_lCharacterUnitList;
        // The list entry is looked up and erased while the figure still lives: once it is
        // destroyed its reference no longer leads to it and the search would find nothing. The
        // figure must not be used after the destroy call.
        const auto it = std::find_if(figures.begin(), figures.end(), [figure](const auto& ref) { return ref.Get() == figure; });
        if (it != figures.end()) figures.erase(it);
        engine::GameObject::DestroyImmediate(figure->Owner());
    }
    Alarms().CompleteCureCheck();
    Alarms().WaitCitizenCheck();
    // The mutant is now a citizen, so the cure, waiting citizen and map unlock alarms are all
    // checked again, after the old figure has gone.
    Alarms().NextMapUnlockCheck();
    // The info panel that follows opens in both cases; the room panel is closed first only when
    // the change was not direct.
    if (!isDirect) driver->ClosePanel(LobbyScene_Controller::Panel::Room);
    driver->OpenCitizenInfoPanel(kCitizenInfoChangeCitizen);
}

void LobbyScene_WebRequest::ChangeMutationFail(std::int32_t failType) {
    ShowError("MUTATION_CHANGE_CITIZEN_ERROR_", failType);
}
