// LobbyModule::RegisterAnswers: the lobby's request paths, each with its parser, its success and its
// fail handler on the lobby's request component.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "data/json/JsonRead.h"
#include "engine/Log.h"
#include "lobby/LobbyAnswerHost.h"
#include "lobby/LobbyFloorAnswers.h"
#include "lobby/LobbyModule.h"
#include "lobby/LobbySceneAnswers.h"
#include "model/CharacterManager.h"
#include "model/CollectionEventManager.h"
#include "model/CollectionRewardManager.h"
#include "model/InfinityShelterManager.h"
#include "model/InventoryManager.h"
#include "model/MapManager.h"
#include "model/MarketManager.h"
#include "model/MissionManager.h"
#include "model/PlayerManager.h"
#include "model/PvPManager.h"
#include "model/RewardManager.h"
#include "model/RoomManager.h"
#include "model/StorageManager.h"
#include "shell/AnswerRoutes.h"
#include "shell/InAppManager.h"
#include "shell/SceneDialogHost.h"
#include "shell/WebServer.h"

using TovikJson::JsonRead;

namespace {

using Lobby = LobbySceneAnswers;
using Request = AnswerRoutes::Request;
using Body = platform::JsonMap;

const TovikJson::JsonObjectCollection& Ret(const Request& r) { return AnswerRoutes::Ret(r); }
CharacterManager& Characters() { return CharacterManager::GetInst(); }
InventoryManager& Inventory() { return InventoryManager::GetInst(); }
MapManager& Maps() { return MapManager::GetInst(); }
RoomManager& Rooms() { return RoomManager::GetInst(); }
StorageManager& Mail() { return StorageManager::GetInst(); }
MissionManager& Missions() { return MissionManager::GetInst(); }
void Rewards(const Request& r, std::string_view key) { RewardManager::GetInst().ParseRewardData(Ret(r), key); }

// Handlers on the lobby's request component (through its answer interface T), given nothing, the
// body, or a value of the body.
template <class T>
AnswerRoutes::Success Done(void (T::*call)()) { return AnswerRoutes::OnScene(call); }
template <class T>
AnswerRoutes::Success WithBody(void (T::*call)(const Body&)) {
    return AnswerRoutes::OnScene<T>([call](T& lobby, Request& r) { (lobby.*call)(r.m_dData); });
}
template <class T>
AnswerRoutes::Success WithFlag(void (T::*call)(bool), std::string_view key) {
    return AnswerRoutes::OnScene<T>(
        [call, key](T& lobby, Request& r) { (lobby.*call)(JsonRead::Bool(r.m_dData, key).value_or(false)); });
}
template <class T>
AnswerRoutes::Success WithInt(void (T::*call)(std::int32_t), std::string_view key) {
    return AnswerRoutes::OnScene<T>(
        [call, key](T& lobby, Request& r) { (lobby.*call)(JsonRead::Int(r.m_dData, key).value_or(0)); });
}
AnswerRoutes::Success WithItems(void (Lobby::*call)(const platform::JsonList&)) {
    return AnswerRoutes::OnScene<Lobby>([call](Lobby& lobby, Request& r) {
        (lobby.*call)(JsonRead::List(r.m_dData, "items").value_or(platform::JsonList()));
    });
}
template <class T>
AnswerRoutes::Fail Failed(void (T::*call)(std::int32_t)) { return AnswerRoutes::OnSceneFail(call); }

bool CarriedByCitizen(const Request& r) { return r.m_dData.Contains("characterSrl"); }

void RegisterAutoExplore() {
    AnswerRoutes::Add(
        "autoExplore/check", [](Request& r) { Maps().ParseAutoExploresUpdateData(Ret(r)); },
        AnswerRoutes::OnScene<Lobby>(
            [](Lobby& lobby, Request& r) { lobby.AutoExploreUpdateComplete(Ret(r), r.m_dData); }),
        Failed(&Lobby::AutoExploreUpdateFail));
    AnswerRoutes::Add(
        "autoExplore/end", [](Request& r) { Maps().ParseAutoExploreEndData(r.m_dData); },
        WithBody(&Lobby::AutoExploreReturnEndComplete), Failed(&Lobby::AutoExploreReturnEndFail));
    AnswerRoutes::Add(
        "autoExplore/fastReturn", [](Request& r) { Maps().ParseAutoExploreEndData(r.m_dData); },
        WithBody(&Lobby::AutoExploreFastReturnEndComplete), Failed(&Lobby::AutoExploreFastReturnEndFail));
    AnswerRoutes::Add(
        "autoExplore/giveup", [](Request& r) { Maps().ParseAutoExploreGiveupData(r.m_dData); },
        WithBody(&Lobby::AutoExploreGiveUpComplete), Failed(&Lobby::AutoExploreGiveUpFail));
    AnswerRoutes::Add(
        "autoExplore/reExplore", [](Request& r) { Maps().ParseAutoExploreUpdateData(Ret(r)); },
        Done(&Lobby::AutoExploreReExploreComplete), Failed(&Lobby::AutoExploreReExploreFail));
    AnswerRoutes::Add(
        "autoExplore/resurrection", [](Request& r) { Maps().ParseAutoExploreStartData(Ret(r), r.m_dData); },
        Done(&Lobby::AutoExploreRevivalComplete), Failed(&Lobby::AutoExploreRevivalFail));
    AnswerRoutes::Add(
        "autoExplore/return", [](Request& r) { Maps().ParseAutoExploreUpdateData(Ret(r)); },
        Done(&Lobby::AutoExploreReturnStartComplete), Failed(&Lobby::AutoExploreReturnStartFail));
    AnswerRoutes::Add(
        "autoExplore/start", [](Request& r) { Maps().ParseAutoExploreStartData(Ret(r), r.m_dData); },
        WithBody(&Lobby::AutoExploreStartComplete), Failed(&Lobby::AutoExploreStartFail));
}

void RegisterCharacters() {
    AnswerRoutes::Add(
        "character/convertInside", [](Request& r) { Characters().ParseConvertInside(r.m_dData); },
        WithBody(&Lobby::CitizenConvertInsideComplete), Failed(&Lobby::CitizenConvertInsideFail));
    AnswerRoutes::Add(
        "character/cureAllRp", [](Request&) { Characters().ParseAllCureRpData(); },
        WithBody(&Lobby::AllCitizenRpCureComplete), Failed(&Lobby::AllCitizenRpCureFail));
    AnswerRoutes::Add(
        "character/cureRp", [](Request& r) { Characters().ParseCureRpData(r.m_dData); },
        WithBody(&Lobby::RpCureComplete), Failed(&Lobby::RpCureFail));
    AnswerRoutes::Add(
        "character/desireReset", [](Request& r) { Characters().ParseDesireReset(r.m_dData); },
        Done(&Lobby::DesireClearComplete), Failed(&Lobby::DesireClearFail));
    AnswerRoutes::Add(
        "character/desireSets", [](Request&) { Characters().ParseCharacterDesire(); }, nullptr, nullptr);
    AnswerRoutes::Add(
        "character/equipItem", [](Request& r) { Characters().ParseEquipItem(Ret(r), r.m_dData); },
        Done(&Lobby::EquipItemComplete), Failed(&Lobby::EquipItemFail));
    AnswerRoutes::Add(
        "character/lvUpByGold", [](Request& r) { Characters().ParseGoldLevelUpData(Ret(r), r.m_dData); },
        WithBody(&Lobby::GoldLevelUpComplete), Failed(&Lobby::GoldLevelUpFail));
    AnswerRoutes::Add(
        "character/remove", [](Request& r) { Characters().ParseRemoveCharacterData(r.m_dData); },
        AnswerRoutes::OnScene<Lobby>([](Lobby& lobby, Request& r) {
            const Body& body = r.m_dData;
            switch (JsonRead::Int(body, "type").value_or(0)) {
                case 1: lobby.RemoveInsideCitizenListComplete(body); break;
                case 2: lobby.RemoveWaitCitizenListComplete(body); break;
                case 3: lobby.RemoveWaitMutationListComplete(body); break;
                case 4: lobby.RemoveRescueMutationComplete(); break;
                case 5: lobby.RemoveInsideCitizenInfoComplete(body); break;
                case 6: lobby.RemoveChangeCitizenInfoComplete(); break;
                default: break;
            }
        }),
        Failed(&Lobby::RemoveCharacterFail));
    AnswerRoutes::Add(
        "character/skinChange", [](Request& r) { Characters().ParseCustomizeCharacter(Ret(r), r.m_dData); },
        Done(&Lobby::ChangeCharacterCustomizeSuccess), Failed(&Lobby::ChangeCharacterCustomizeFail));
    AnswerRoutes::Add(
        "character/updateName", [](Request& r) { Characters().ParseChangeName(r.m_dData); },
        Done(&Lobby::ChangeCharacterNameComplete), Failed(&Lobby::ChangeCharacterNameFail));
}

void RegisterItems() {
    AnswerRoutes::Add(
        "item/decompose", [](Request& r) { Inventory().ParseDecomposeItem(Ret(r), r.m_dData); },
        Done(&Lobby::DecomposeItemComplete), Failed(&Lobby::DecomposeItemFail));
    const AnswerRoutes::Success soldCarried = WithItems(&Lobby::CharacterSellsItemComplete);
    const AnswerRoutes::Success soldOwned = WithItems(&Lobby::InventorySellsItemComplete);
    AnswerRoutes::Add(
        "item/sells",
        [](Request& r) {
            if (CarriedByCitizen(r))
                Characters().ParseSellsHaveItem(r.m_dData);
            else
                Inventory().ParseSellsItem(r.m_dData);
        },
        [soldCarried, soldOwned](Request& r) { return CarriedByCitizen(r) ? soldCarried(r) : soldOwned(r); },
        Failed(&Lobby::SellItemsFail));
    AnswerRoutes::Add(
        "lobby/createFuels",
        [](Request& r) {
            if (CarriedByCitizen(r))
                Characters().ParseFuelsHaveItem(r.m_dData);
            else
                Inventory().ParseFuelItems(r.m_dData);
        },
        Done(&Lobby::FuelItemsComplete), Failed(&Lobby::FuelItemsFail));
    AnswerRoutes::Add(
        "lobby/levelupItem", [](Request& r) { Inventory().ParseLevelUpItem(Ret(r), r.m_dData); },
        Done(&Lobby::LevelUpItemComplete), nullptr);
    AnswerRoutes::Add(
        "lobby/upgradeItem", [](Request& r) { Inventory().ParseGradeUpItem(Ret(r), r.m_dData); },
        Done(&Lobby::GradeUpItemComplete), nullptr);
    AnswerRoutes::Add("lobby/upgradeInventory", nullptr, Done(&Lobby::InventoryLevelUpComlete),
                      Failed(&Lobby::InventoryLevelUpFail));
}

// A reward answer whose "rewards" are its only parse.
void RewardPath(std::string_view path, AnswerRoutes::Success success, AnswerRoutes::Fail fail) {
    AnswerRoutes::Add(
        path, [](Request& r) { Rewards(r, "rewards"); }, std::move(success), std::move(fail));
}

// "lobby/rewardCharacter" and "lobby/rewardSetCharacter": the rewards, then the book's record of
// the claim.
void ParseCharacterReward(Request& r) {
    Rewards(r, "rewards");
    if (const auto record = JsonRead::Map(JsonRead::MapOf(Ret(r)), "collection"))
        CollectionRewardManager::Instance().ParseEventOne(*record);
    else
        engine::Log::Warning(r.m_strApi + ": the answer has no collection record");
}

// "lobby/rewardCollection": an event whose cycle has changed takes back its free item; otherwise
// the rewards and the event's claim count.
void ParseRewardCollection(Request& r) {
    WebServer& web = *WebServer::Instance();
    const Body ret = JsonRead::MapOf(Ret(r));
    if (!ret.Contains("eventCycleChange")) {
        web.isCallSuccess = true;
        Rewards(r, "rewards");
        CollectionEventManager::Instance().ParseCollectionReward(JsonRead::Int(r.m_dData, "eventSrl").value_or(0),
                                                                 JsonRead::Int(ret, "eventCounter").value_or(0),
                                                                 JsonRead::Int(ret, "eventCycle").value_or(0));
        return;
    }
    web.isCallSuccess = false;
    const auto srl = JsonRead::Int64(ret, "eventCycleChange");
    ItemManager::ItemList& items = Inventory().m_lItemInventory;
    const auto item = std::find_if(items.begin(), items.end(), [&](const auto& i) { return srl && i->m_iSrl == *srl; });
    if (item == items.end()) return;
    items.erase(item);
    if (auto* driver = SceneController::Find<LobbyAnswerHost>()) driver->RefershCollectionEventPanel();
    if (SceneDialogHost* dialogs = SceneDialogHost::Find({SceneDialogHost::Scene::Lobby}))
        dialogs->OpenOkPanel(LanguageManager::GetInst().GetText("ERROR_FREEITEM_TIMEOVER"), UI_Ok::State::Normal);
}

void RegisterLobbyRewards() {
    RewardPath("lobby/rewardAd", WithInt(&Lobby::RewardAdExploreEndComplete, "adType"), Failed(&Lobby::RewardAdFail));
    RewardPath("lobby/rewardAdCollection", Done(&Lobby::GetAdItemSuccess), Failed(&Lobby::GetADItemFail));
    AnswerRoutes::Add("lobby/rewardAdPick", nullptr, Done(&Lobby::AdRewardPrepareBuffComplete),
                      Failed(&Lobby::AdRewardPrepareBuffFail));
    RewardPath("lobby/rewardBanish", Done(&Lobby::BanishPointGachaComplete), Failed(&Lobby::BanishPointGachaFail));
    AnswerRoutes::Add(
        "lobby/rewardChallenge",
        [](Request& r) {
            Rewards(r, "rewards");
            Maps().ParseChallengeReward(r.m_dData);
        },
        Done(&Lobby::ChallengeRewardGetComplete), Failed(&Lobby::ChallengeRewardGetFail));
    AnswerRoutes::Add("lobby/rewardCharacter", &ParseCharacterReward, Done(&Lobby::GetCharacterRewardSuccess),
                      Failed(&Lobby::GetCharacterRewardFail));
    AnswerRoutes::Add("lobby/rewardSetCharacter", &ParseCharacterReward, Done(&Lobby::GetSetCharacterRewardSuccess),
                      Failed(&Lobby::GetSetCharacterRewardFail));
    AnswerRoutes::Add("lobby/rewardCollection", &ParseRewardCollection,
                      AnswerRoutes::OnScene<Lobby>([](Lobby& lobby, Request& r) {
                          if (WebServer::Instance()->isCallSuccess) lobby.GetCollectionRewardSuccess(r.m_dData);
                      }),
                      Failed(&Lobby::GetCollectionRewardFail));
    AnswerRoutes::Add(
        "lobby/rewardRandomEvent", [](Request& r) { Characters().ParseRandomEvent(Ret(r)); },
        Done(&Lobby::RandomEventComplete), Failed(&Lobby::RandomEventFail));
    AnswerRoutes::Add(
        "lobby/rewardTutorial", [](Request& r) { Rewards(r, "reward"); },
        WithBody(&Lobby::GetGuideMissionRewardComplete), Failed(&Lobby::GetGuideMissionRewardFail));
}

void RegisterLobby() {
    AnswerRoutes::Add(
        "lobby/buyMarketSale",
        [](Request& r) {
            Rewards(r, "rewards");
            MarketManager::GetInst().ParseMarketBuy(Ret(r), JsonRead::Int(r.m_dData, "id").value_or(0));
            PlayerManager::GetInst().GoldLimitCheck();
        },
        WithBody(&Lobby::MarketBuyComplete),
        AnswerRoutes::OnSceneFail<Lobby>(
            [](Lobby& lobby, Request& r, std::int32_t failType) { lobby.MarketBuyFail(failType, r.m_dData); }));
    AnswerRoutes::Add(
        "lobby/rePayment",
        [](Request& r) {
            InAppManager::Instance()->m_lBuyProductData.clear();
            MarketManager::GetInst().ParseMarketRePayment(Ret(r));
        },
        WithBody(&Lobby::RemainInAppProductGetComplete), Failed(&Lobby::RemainInAppProductGetFail));
    AnswerRoutes::Add("lobby/refreshRandomAdTs", nullptr, Done(&Lobby::LobbyRandomAdReNewComplete),
                      Failed(&Lobby::LobbyRandomAdReNewFail));
    AnswerRoutes::Add("event/promoDhOpenWithTovik", nullptr, Done(&Lobby::PromoWithTovikComplete),
                      Failed(&Lobby::PromoWithTovikFail));
    RegisterLobbyRewards();
}

void RegisterExplore() {
    AnswerRoutes::Add(
        "explore/start", [](Request& r) { Characters().ParseExploreStart(Ret(r), r.m_dData); },
        Done(&Lobby::ExploreStartComplete), Failed(&Lobby::ExploreStartFail));
    AnswerRoutes::Add(
        "explore/unlockMap", [](Request& r) { Maps().ParseUnlockMapData(r.m_dData); },
        WithBody(&Lobby::UnlockMapComplete), Failed(&Lobby::UnlockMapFail));
    AnswerRoutes::Add(
        "character/reportExplore", [](Request& r) { Characters().ParseReportExploreData(Ret(r), r.m_dData); },
        WithBody(&Lobby::ExploreReturnComplete), Failed(&Lobby::ExploreReturnFail));
}

void RegisterBattles() {
    AnswerRoutes::Add(
        "monsterDefence/exit",
        [](Request& r) {
            const Body ret = JsonRead::MapOf(Ret(r));
            if (!ret.Contains("clearRewards")) return;
            Rewards(r, "clearRewards");
            if (const auto stage = JsonRead::Int(ret, "stageId"))
                PlayerManager::GetInst().m_MonsterDefenceStage = *stage;
            else
                engine::Log::Warning("monsterDefence/exit: the answer has no stage");
        },
        Done(&Lobby::MonsterDefenceExitSuccess), Failed(&Lobby::MonsterDefenceExitFail));
    AnswerRoutes::Add("monsterDefence/start", nullptr, Done(&Lobby::MonsterDefenceStartSuccess),
                      Failed(&Lobby::MonsterDefenceStartFail));
    AnswerRoutes::Add("occupation/captureStart", nullptr, WithBody(&Lobby::InvasionStartComplete),
                      Failed(&Lobby::InvasionStartFail));
    AnswerRoutes::Add(
        "pvp/getWeeklyRank", [](Request& r) { PvPManager::GetInst().ParsePvPRankData(Ret(r)); },
        Done(&Lobby::GetPvPRankComplete), Failed(&Lobby::GetPvPRankFail));
    AnswerRoutes::Add(
        "infinityExplore/getHighFloorPlayer",
        [](Request& r) { InfinityShelterManager::Instance()->ParseClearCharacterData(Ret(r)); },
        WithBody(&Lobby::GetInfinityShelterClearCharacterInfoSuccess),
        Failed(&Lobby::GetInfinityShelterClearCharacterInfoFail));
    AnswerRoutes::Add(
        "infinityExplore/getInfinityRank", [](Request& r) { InfinityShelterManager::Instance()->ParseData(Ret(r)); },
        Done(&Lobby::GetInfinityShelterInfoSuccess), Failed(&Lobby::GetInfinityShelterInfoFail));
}

void RegisterMissionsAndMail() {
    AnswerRoutes::Add(
        "mission/change", [](Request& r) { Missions().ParseMissionChangeData(r.m_dData); },
        Done(&Lobby::MissionChangeComplete), Failed(&Lobby::MissionChangeFail));
    AnswerRoutes::Add(
        "mission/updates", [](Request& r) { Missions().ParseMissionUpdateData(r.m_dData, Ret(r)); },
        WithBody(&Lobby::MissionCompleteComplete), Failed(&Lobby::MissionCompleteFail));
    AnswerRoutes::Add(
        "post/gets", [](Request& r) { Mail().ParseGetStorageData(Ret(r)); }, Done(&Lobby::StorageGetComplete),
        Failed(&Lobby::StorageGetFail));
    AnswerRoutes::Add(
        "post/removes", [](Request&) { Mail().ParseDeleteStorageData(); }, Done(&Lobby::StorageDeleteComplete),
        Failed(&Lobby::StorageDeleteFail));
    AnswerRoutes::Add(
        "post/reward", [](Request& r) { Mail().ParseRewardStorageData(Ret(r), r.m_dData); },
        WithBody(&Lobby::StorageRewardComplete), Failed(&Lobby::StorageRewardFail));
}

// The floor and work-slot paths, on the lobby's floor answers.
using Floor = LobbyFloorAnswers;

void RegisterShelter() {
    AnswerRoutes::Add(
        "shelterFloor/entry", [](Request& r) { Rooms().ParseFloorSlotEntry(Ret(r)); },
        WithFlag(&Floor::RoomSlotEntryComplete, "isSelectSlot"), Failed(&Floor::RoomSlotEntryFail));
    AnswerRoutes::Add(
        "shelterFloor/exit", [](Request& r) { Rooms().ParseFloorSlotExit(Ret(r), r.m_dData); },
        WithFlag(&Floor::RoomSlotExitComplete, "isDirect"), Failed(&Floor::RoomSlotExitFail));
    AnswerRoutes::Add(
        "shelterFloor/procCure", [](Request& r) { Characters().ParseCureData(Ret(r), r.m_dData); },
        WithFlag(&Floor::CureMutationComplete, "isDirect"), Failed(&Floor::CureMutationFail));
    AnswerRoutes::Add(
        "shelterFloor/procCureOkAndExit", [](Request& r) { Characters().ParseCitizenChanageData(Ret(r), r.m_dData); },
        WithFlag(&Floor::ChangeMutationComplete, "isDirect"), Failed(&Floor::ChangeMutationFail));
    AnswerRoutes::Add(
        "shelterFloor/procExpUp", [](Request& r) { Characters().ParseUpdateExp(Ret(r), r.m_dData); },
        WithBody(&Floor::UpdateExpComplete), Failed(&Floor::UpdateExpFail));
    // The driver keeps the list for its level-up sweep (which only animates); every citizen's new
    // values are written here, so none stays stale when the sweep misses it or the scene changes.
    AnswerRoutes::Add(
        "shelterFloor/procExpUpAll",
        [](Request& r) {
            if (auto* driver = SceneController::Find<LobbyAnswerHost>()) driver->ParseUpdateExpAll(Ret(r), r.m_dData);
            Characters().ParseUpdateExpAll(Ret(r));
        },
        Done(&Floor::UpdateExpAllComplete), Failed(&Floor::UpdateExpAllFail));
    AnswerRoutes::Add(
        "shelterFloor/procFactoryCreateItem", [](Request& r) { Inventory().ParseProductItem(Ret(r), r.m_dData); },
        WithInt(&Floor::ProductItemComplete, "itemRecipeId"), Failed(&Floor::ProductItemFail));
    AnswerRoutes::Add(
        "shelterFloor/procFactorySetItemRecipe",
        [](Request& r) { Characters().ParseProductItemStart(Ret(r), r.m_dData); },
        Done(&Floor::ProductItemStartComplete), Failed(&Floor::ProductItemStartFail));
    AnswerRoutes::Add(
        "shelterFloor/procProduction", [](Request&) { Rooms().ParseProcProduction(); },
        Done(&Floor::CreateGoldComplete), Failed(&Floor::CreateGoldFail));
    AnswerRoutes::Add("shelterFloor/repairGateHp", nullptr, Done(&Lobby::RepairGateHpComplete), nullptr);
    AnswerRoutes::Add(
        "shelterFloor/unlock", [](Request& r) { Rooms().ParseUnlockFloorData(Ret(r)); },
        WithBody(&Floor::UnlockFloorComplete), Failed(&Floor::UnlockFloorFail));
    AnswerRoutes::Add(
        "shelterFloor/upgrade", [](Request& r) { Rooms().ParseUpgradeFloorData(Ret(r), r.m_dData); },
        WithBody(&Floor::UpgradeFloorComplete), Failed(&Floor::UpgradeFloorFail));
}

void RegisterUser() {
    AnswerRoutes::Add("user/changeAccount", nullptr, Done(&Lobby::MappingLoginComplete),
                      Failed(&Lobby::MappingLoginFail));
    AnswerRoutes::Add("user/dropout", nullptr, Done(&Lobby::DropOutComplete), Failed(&Lobby::DropOutFail));
    AnswerRoutes::Add("user/findAccount", nullptr, AnswerRoutes::OnScene<Lobby>([](Lobby& lobby, Request& r) {
                          lobby.MappingGetComplete(Ret(r), r.m_dData);
                      }),
                      Failed(&Lobby::MappingGetFail));
    AnswerRoutes::Add(
        "user/getNameByChannel",
        [](Request& r) {
            if (const auto name = JsonRead::Text(JsonRead::MapOf(Ret(r)), "userName"))
                PlayerManager::GetInst().m_strTempNickName = *name;
            else
                engine::Log::Warning("user/getNameByChannel: the answer has no user name");
        },
        Done(&Lobby::GetUserComplete), Failed(&Lobby::GetUserFail));
    AnswerRoutes::Add("user/setIdPw", nullptr, Done(&Lobby::MappingRegistComplete), Failed(&Lobby::MappingRegistFail));
    AnswerRoutes::Add(
        "user/updateChannel", [](Request& r) { PlayerManager::GetInst().ParseUpdateChannel(r.m_dData); },
        Done(&Lobby::UpdateChannelComplete), Failed(&Lobby::UpdateChannelFail));
    // After the login scene's handlers, which the shell registered first.
    AnswerRoutes::Add("user/updateCountryCode", nullptr, Done(&Lobby::SetNationCodeComplete),
                      Failed(&Lobby::SetNationCodeFail));
    AnswerRoutes::Add("user/updateTutorialProcType", nullptr, WithFlag(&Lobby::ClearTutorialComplete, "isOnGoing"),
                      Failed(&Lobby::ClearTutorialFail));
}

}  // namespace

void LobbyModule::RegisterAnswers() {
    RegisterAutoExplore();
    RegisterCharacters();
    RegisterItems();
    RegisterLobby();
    RegisterExplore();
    RegisterBattles();
    RegisterMissionsAndMail();
    RegisterShelter();
    RegisterUser();
}
