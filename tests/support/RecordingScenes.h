#pragma once
// Scene components that write down every answer handler called on them ("Lobby.UpgradeFloorComplete
// {"id":3}", "Login.LoginFail 5"), one class per scene's answer interface, and a lobby driver that
// writes down what the answer routing asks of the lobby itself. Put them on "SceneController" (the
// PvP controller on "PvPController") to stand for the scenes that are not built yet.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/InvasionSceneAnswers.h"
#include "battle/PvPControlAnswers.h"
#include "engine/Component.h"
#include "explore/PlaySceneAnswers.h"
#include "lobby/LobbyAnswerHost.h"
#include "lobby/LobbyFloorAnswers.h"
#include "lobby/LobbySceneAnswers.h"
#include "platform/JsonWriter.h"
#include "shell/LoginSceneAnswers.h"
#include "shell/SceneDialogHost.h"
#include "shell/WebServer.h"

namespace recording {

class Recorder : public engine::Component {
public:
    Recorder(std::string scene, std::vector<std::string>* log) : m_scene(std::move(scene)), m_log(log) {}
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

protected:
    template <class... Args>
    void Record(const char* name, const Args&... args) {
        std::string line = m_scene + "." + name;
        ((line += " " + Text(args)), ...);
        m_log->push_back(line);
    }

private:
    static std::string Text(std::int32_t value) { return std::to_string(value); }
    static std::string Text(bool value) { return value ? "true" : "false"; }
    static std::string Text(const std::string& value) { return value; }
    static std::string Text(const platform::JsonMap& value) {
        return platform::JsonWriter::Write(platform::JsonValue(value));
    }
    static std::string Text(const platform::JsonList& value) {
        return platform::JsonWriter::Write(platform::JsonValue(value));
    }
    static std::string Text(const TovikJson::JsonObjectCollection& value) { return value.ToString(); }

    std::string m_scene;
    std::vector<std::string>* m_log;
};

class RecordingLogin : public Recorder, public LoginSceneAnswers {
public:
    explicit RecordingLogin(std::vector<std::string>* log) : Recorder("Login", log) {}
    void GetAssetBundleVerComplete() override { Record("GetAssetBundleVerComplete"); }
    void GetAssetBundleVerFail(std::int32_t failType) override { Record("GetAssetBundleVerFail", failType); }
    void LoginComplete() override { Record("LoginComplete"); }
    void LoginFail(std::int32_t failType) override { Record("LoginFail", failType); }
    void RegistComplete() override { Record("RegistComplete"); }
    void RegistFail(std::int32_t failType) override { Record("RegistFail", failType); }
    void SetNationCodeComplete() override { Record("SetNationCodeComplete"); }
    void SetNationCodeFail(std::int32_t failType) override { Record("SetNationCodeFail", failType); }
};

class RecordingLobby : public Recorder, public LobbySceneAnswers, public LobbyFloorAnswers {
public:
    using Body = LobbySceneAnswers::Body;
    explicit RecordingLobby(std::vector<std::string>* log) : Recorder("Lobby", log) {}
    void AutoExploreUpdateComplete(const Ret& data, const Body& request) override {
        Record("AutoExploreUpdateComplete", data, request);
    }
    void AutoExploreUpdateFail(std::int32_t failType) override { Record("AutoExploreUpdateFail", failType); }
    void AutoExploreReturnEndComplete(const Body& request) override { Record("AutoExploreReturnEndComplete", request); }
    void AutoExploreReturnEndFail(std::int32_t failType) override { Record("AutoExploreReturnEndFail", failType); }
    void AutoExploreFastReturnEndComplete(const Body& request) override {
        Record("AutoExploreFastReturnEndComplete", request);
    }
    void AutoExploreFastReturnEndFail(std::int32_t failType) override {
        Record("AutoExploreFastReturnEndFail", failType);
    }
    void AutoExploreGiveUpComplete(const Body& request) override { Record("AutoExploreGiveUpComplete", request); }
    void AutoExploreGiveUpFail(std::int32_t failType) override { Record("AutoExploreGiveUpFail", failType); }
    void AutoExploreReExploreComplete() override { Record("AutoExploreReExploreComplete"); }
    void AutoExploreReExploreFail(std::int32_t failType) override { Record("AutoExploreReExploreFail", failType); }
    void AutoExploreRevivalComplete() override { Record("AutoExploreRevivalComplete"); }
    void AutoExploreRevivalFail(std::int32_t failType) override { Record("AutoExploreRevivalFail", failType); }
    void AutoExploreReturnStartComplete() override { Record("AutoExploreReturnStartComplete"); }
    void AutoExploreReturnStartFail(std::int32_t failType) override { Record("AutoExploreReturnStartFail", failType); }
    void AutoExploreStartComplete(const Body& request) override { Record("AutoExploreStartComplete", request); }
    void AutoExploreStartFail(std::int32_t failType) override { Record("AutoExploreStartFail", failType); }
    void CitizenConvertInsideComplete(const Body& request) override { Record("CitizenConvertInsideComplete", request); }
    void CitizenConvertInsideFail(std::int32_t failType) override { Record("CitizenConvertInsideFail", failType); }
    void AllCitizenRpCureComplete(const Body& request) override { Record("AllCitizenRpCureComplete", request); }
    void AllCitizenRpCureFail(std::int32_t failType) override { Record("AllCitizenRpCureFail", failType); }
    void RpCureComplete(const Body& request) override { Record("RpCureComplete", request); }
    void RpCureFail(std::int32_t failType) override { Record("RpCureFail", failType); }
    void DesireClearComplete() override { Record("DesireClearComplete"); }
    void DesireClearFail(std::int32_t failType) override { Record("DesireClearFail", failType); }
    void EquipItemComplete() override { Record("EquipItemComplete"); }
    void EquipItemFail(std::int32_t failType) override { Record("EquipItemFail", failType); }
    void GoldLevelUpComplete(const Body& request) override { Record("GoldLevelUpComplete", request); }
    void GoldLevelUpFail(std::int32_t failType) override { Record("GoldLevelUpFail", failType); }
    void RemoveInsideCitizenListComplete(const Body& request) override {
        Record("RemoveInsideCitizenListComplete", request);
    }
    void RemoveWaitCitizenListComplete(const Body& request) override {
        Record("RemoveWaitCitizenListComplete", request);
    }
    void RemoveWaitMutationListComplete(const Body& request) override {
        Record("RemoveWaitMutationListComplete", request);
    }
    void RemoveRescueMutationComplete() override { Record("RemoveRescueMutationComplete"); }
    void RemoveInsideCitizenInfoComplete(const Body& request) override {
        Record("RemoveInsideCitizenInfoComplete", request);
    }
    void RemoveChangeCitizenInfoComplete() override { Record("RemoveChangeCitizenInfoComplete"); }
    void RemoveCharacterFail(std::int32_t failType) override { Record("RemoveCharacterFail", failType); }
    void ExploreReturnComplete(const Body& request) override { Record("ExploreReturnComplete", request); }
    void ExploreReturnFail(std::int32_t failType) override { Record("ExploreReturnFail", failType); }
    void ChangeCharacterCustomizeSuccess() override { Record("ChangeCharacterCustomizeSuccess"); }
    void ChangeCharacterCustomizeFail(std::int32_t failType) override {
        Record("ChangeCharacterCustomizeFail", failType);
    }
    void ChangeCharacterNameComplete() override { Record("ChangeCharacterNameComplete"); }
    void ChangeCharacterNameFail(std::int32_t failType) override { Record("ChangeCharacterNameFail", failType); }
    void PromoWithTovikComplete() override { Record("PromoWithTovikComplete"); }
    void PromoWithTovikFail(std::int32_t failType) override { Record("PromoWithTovikFail", failType); }
    void ExploreStartComplete() override { Record("ExploreStartComplete"); }
    void ExploreStartFail(std::int32_t failType) override { Record("ExploreStartFail", failType); }
    void UnlockMapComplete(const Body& request) override { Record("UnlockMapComplete", request); }
    void UnlockMapFail(std::int32_t failType) override { Record("UnlockMapFail", failType); }
    void GetInfinityShelterClearCharacterInfoSuccess(const Body& request) override {
        Record("GetInfinityShelterClearCharacterInfoSuccess", request);
    }
    void GetInfinityShelterClearCharacterInfoFail(std::int32_t failType) override {
        Record("GetInfinityShelterClearCharacterInfoFail", failType);
    }
    void GetInfinityShelterInfoSuccess() override { Record("GetInfinityShelterInfoSuccess"); }
    void GetInfinityShelterInfoFail(std::int32_t failType) override { Record("GetInfinityShelterInfoFail", failType); }
    void DecomposeItemComplete() override { Record("DecomposeItemComplete"); }
    void DecomposeItemFail(std::int32_t failType) override { Record("DecomposeItemFail", failType); }
    void CharacterSellsItemComplete(const platform::JsonList& items) override {
        Record("CharacterSellsItemComplete", items);
    }
    void InventorySellsItemComplete(const platform::JsonList& items) override {
        Record("InventorySellsItemComplete", items);
    }
    void SellItemsFail(std::int32_t failType) override { Record("SellItemsFail", failType); }
    void MarketBuyComplete(const Body& request) override { Record("MarketBuyComplete", request); }
    void MarketBuyFail(std::int32_t failType, const Body& request) override {
        Record("MarketBuyFail", failType, request);
    }
    void FuelItemsComplete() override { Record("FuelItemsComplete"); }
    void FuelItemsFail(std::int32_t failType) override { Record("FuelItemsFail", failType); }
    void LevelUpItemComplete() override { Record("LevelUpItemComplete"); }
    void RemainInAppProductGetComplete(const Body& request) override {
        Record("RemainInAppProductGetComplete", request);
    }
    void RemainInAppProductGetFail(std::int32_t failType) override { Record("RemainInAppProductGetFail", failType); }
    void LobbyRandomAdReNewComplete() override { Record("LobbyRandomAdReNewComplete"); }
    void LobbyRandomAdReNewFail(std::int32_t failType) override { Record("LobbyRandomAdReNewFail", failType); }
    void RewardAdExploreEndComplete(std::int32_t adType) override { Record("RewardAdExploreEndComplete", adType); }
    void RewardAdFail(std::int32_t failType) override { Record("RewardAdFail", failType); }
    void GetAdItemSuccess() override { Record("GetAdItemSuccess"); }
    void GetADItemFail(std::int32_t failType) override { Record("GetADItemFail", failType); }
    void AdRewardPrepareBuffComplete() override { Record("AdRewardPrepareBuffComplete"); }
    void AdRewardPrepareBuffFail(std::int32_t failType) override { Record("AdRewardPrepareBuffFail", failType); }
    void BanishPointGachaComplete() override { Record("BanishPointGachaComplete"); }
    void BanishPointGachaFail(std::int32_t failType) override { Record("BanishPointGachaFail", failType); }
    void ChallengeRewardGetComplete() override { Record("ChallengeRewardGetComplete"); }
    void ChallengeRewardGetFail(std::int32_t failType) override { Record("ChallengeRewardGetFail", failType); }
    void GetCharacterRewardSuccess() override { Record("GetCharacterRewardSuccess"); }
    void GetCharacterRewardFail(std::int32_t failType) override { Record("GetCharacterRewardFail", failType); }
    void GetCollectionRewardSuccess(const Body& request) override { Record("GetCollectionRewardSuccess", request); }
    void GetCollectionRewardFail(std::int32_t failType) override { Record("GetCollectionRewardFail", failType); }
    void RandomEventComplete() override { Record("RandomEventComplete"); }
    void RandomEventFail(std::int32_t failType) override { Record("RandomEventFail", failType); }
    void GetSetCharacterRewardSuccess() override { Record("GetSetCharacterRewardSuccess"); }
    void GetSetCharacterRewardFail(std::int32_t failType) override { Record("GetSetCharacterRewardFail", failType); }
    void GetGuideMissionRewardComplete(const Body& request) override {
        Record("GetGuideMissionRewardComplete", request);
    }
    void GetGuideMissionRewardFail(std::int32_t failType) override { Record("GetGuideMissionRewardFail", failType); }
    void InventoryLevelUpComlete() override { Record("InventoryLevelUpComlete"); }
    void InventoryLevelUpFail(std::int32_t failType) override { Record("InventoryLevelUpFail", failType); }
    void GradeUpItemComplete() override { Record("GradeUpItemComplete"); }
    void MissionChangeComplete() override { Record("MissionChangeComplete"); }
    void MissionChangeFail(std::int32_t failType) override { Record("MissionChangeFail", failType); }
    void MissionCompleteComplete(const Body& request) override { Record("MissionCompleteComplete", request); }
    void MissionCompleteFail(std::int32_t failType) override { Record("MissionCompleteFail", failType); }
    void MonsterDefenceExitSuccess() override { Record("MonsterDefenceExitSuccess"); }
    void MonsterDefenceExitFail(std::int32_t failType) override { Record("MonsterDefenceExitFail", failType); }
    void MonsterDefenceStartSuccess() override { Record("MonsterDefenceStartSuccess"); }
    void MonsterDefenceStartFail(std::int32_t failType) override { Record("MonsterDefenceStartFail", failType); }
    void InvasionStartComplete(const Body& request) override { Record("InvasionStartComplete", request); }
    void InvasionStartFail(std::int32_t failType) override { Record("InvasionStartFail", failType); }
    void StorageGetComplete() override { Record("StorageGetComplete"); }
    void StorageGetFail(std::int32_t failType) override { Record("StorageGetFail", failType); }
    void StorageDeleteComplete() override { Record("StorageDeleteComplete"); }
    void StorageDeleteFail(std::int32_t failType) override { Record("StorageDeleteFail", failType); }
    void StorageRewardComplete(const Body& request) override { Record("StorageRewardComplete", request); }
    void StorageRewardFail(std::int32_t failType) override { Record("StorageRewardFail", failType); }
    void GetPvPRankComplete() override { Record("GetPvPRankComplete"); }
    void GetPvPRankFail(std::int32_t failType) override { Record("GetPvPRankFail", failType); }
    void RoomSlotEntryComplete(bool isSelectSlot) override { Record("RoomSlotEntryComplete", isSelectSlot); }
    void RoomSlotEntryFail(std::int32_t failType) override { Record("RoomSlotEntryFail", failType); }
    void RoomSlotExitComplete(bool isDirect) override { Record("RoomSlotExitComplete", isDirect); }
    void RoomSlotExitFail(std::int32_t failType) override { Record("RoomSlotExitFail", failType); }
    void CureMutationComplete(bool isDirect) override { Record("CureMutationComplete", isDirect); }
    void CureMutationFail(std::int32_t failType) override { Record("CureMutationFail", failType); }
    void ChangeMutationComplete(bool isDirect) override { Record("ChangeMutationComplete", isDirect); }
    void ChangeMutationFail(std::int32_t failType) override { Record("ChangeMutationFail", failType); }
    void UpdateExpComplete(const Body& request) override { Record("UpdateExpComplete", request); }
    void UpdateExpFail(std::int32_t failType) override { Record("UpdateExpFail", failType); }
    void UpdateExpAllComplete() override { Record("UpdateExpAllComplete"); }
    void UpdateExpAllFail(std::int32_t failType) override { Record("UpdateExpAllFail", failType); }
    void ProductItemComplete(std::int32_t itemRecipeId) override { Record("ProductItemComplete", itemRecipeId); }
    void ProductItemFail(std::int32_t failType) override { Record("ProductItemFail", failType); }
    void ProductItemStartComplete() override { Record("ProductItemStartComplete"); }
    void ProductItemStartFail(std::int32_t failType) override { Record("ProductItemStartFail", failType); }
    void CreateGoldComplete() override { Record("CreateGoldComplete"); }
    void CreateGoldFail(std::int32_t failType) override { Record("CreateGoldFail", failType); }
    void RepairGateHpComplete() override { Record("RepairGateHpComplete"); }
    void UnlockFloorComplete(const Body& request) override { Record("UnlockFloorComplete", request); }
    void UnlockFloorFail(std::int32_t failType) override { Record("UnlockFloorFail", failType); }
    void UpgradeFloorComplete(const Body& request) override { Record("UpgradeFloorComplete", request); }
    void UpgradeFloorFail(std::int32_t failType) override { Record("UpgradeFloorFail", failType); }
    void MappingLoginComplete() override { Record("MappingLoginComplete"); }
    void MappingLoginFail(std::int32_t failType) override { Record("MappingLoginFail", failType); }
    void DropOutComplete() override { Record("DropOutComplete"); }
    void DropOutFail(std::int32_t failType) override { Record("DropOutFail", failType); }
    void MappingGetComplete(const Ret& data, const Body& request) override {
        Record("MappingGetComplete", data, request);
    }
    void MappingGetFail(std::int32_t failType) override { Record("MappingGetFail", failType); }
    void GetUserComplete() override { Record("GetUserComplete"); }
    void GetUserFail(std::int32_t failType) override { Record("GetUserFail", failType); }
    void MappingRegistComplete() override { Record("MappingRegistComplete"); }
    void MappingRegistFail(std::int32_t failType) override { Record("MappingRegistFail", failType); }
    void UpdateChannelComplete() override { Record("UpdateChannelComplete"); }
    void UpdateChannelFail(std::int32_t failType) override { Record("UpdateChannelFail", failType); }
    void SetNationCodeComplete() override { Record("SetNationCodeComplete"); }
    void SetNationCodeFail(std::int32_t failType) override { Record("SetNationCodeFail", failType); }
    void ClearTutorialComplete(bool isOnGoing) override { Record("ClearTutorialComplete", isOnGoing); }
    void ClearTutorialFail(std::int32_t failType) override { Record("ClearTutorialFail", failType); }
};

class RecordingPlay : public Recorder, public PlaySceneAnswers {
public:
    explicit RecordingPlay(std::vector<std::string>* log) : Recorder("Play", log) {}
    void ExploreExitComplete(bool isDropout) override { Record("ExploreExitComplete", isDropout); }
    void ExploreExitFail(std::int32_t failType) override { Record("ExploreExitFail", failType); }
    void ExploreResurrectionComplete() override { Record("ExploreResurrectionComplete"); }
    void ExploreResurrectionFail(std::int32_t failType) override { Record("ExploreResurrectionFail", failType); }
    void MarketBuyComplete(std::int32_t id, bool isInAppPaid) override { Record("MarketBuyComplete", id, isInAppPaid); }
    void MarketBuyFail(std::int32_t failType, const platform::JsonMap& request) override {
        Record("MarketBuyFail", failType, request);
    }
    void ClearTutorialComplete() override { Record("ClearTutorialComplete"); }
    void ClearTutorialFail(std::int32_t failType) override { Record("ClearTutorialFail", failType); }
};

class RecordingInvasion : public Recorder, public InvasionSceneAnswers {
public:
    explicit RecordingInvasion(std::vector<std::string>* log) : Recorder("Invasion", log) {}
    void InvasionEndComplete() override { Record("InvasionEndComplete"); }
    void InvasionEndFail(std::int32_t failType) override { Record("InvasionEndFail", failType); }
};

class RecordingPvP : public Recorder, public PvPControlAnswers {
public:
    explicit RecordingPvP(std::vector<std::string>* log) : Recorder("PvP", log) {}
    void PvPMatchingComplete() override { Record("PvPMatchingComplete"); }
    void PvPMatchingFail(std::int32_t failType) override { Record("PvPMatchingFail", failType); }
    void PvPAttackComplete() override { Record("PvPAttackComplete"); }
    void PvPBattleEndComplete(bool isWin) override { Record("PvPBattleEndComplete", isWin); }
};

// The lobby's driver: its dialogs (the OK dialog's text and state), the refreshes the answers ask
// of it and the guide alarm.
class RecordingLobbyDriver : public Recorder,
                             public SceneDialogHost,
                             public LobbyAnswerHost,
                             public WebServer::LobbyHost,
                             public WebServer::GuideAlarmHost {
public:
    explicit RecordingLobbyDriver(std::vector<std::string>* log) : Recorder("Driver", log) {}
    Scene DialogScene() const override { return Scene::Lobby; }
    void OpenLoadingPanel(const std::string&) override {}
    void CloseLoadingPanel() override {}
    void OpenOkPanel(const std::string& text, UI_Ok::State state) override {
        Record("OpenOkPanel", text, static_cast<std::int32_t>(state));
    }
    void OpenOkCancelPanel(const std::string&, UI_OkCancel::State, bool, Data) override {}
    void ParseUpdateExpAll(const TovikJson::JsonObjectCollection& data, const platform::JsonMap& request) override {
        Record("ParseUpdateExpAll", data, request);
    }
    void RefershCollectionEventPanel() override { Record("RefershCollectionEventPanel"); }
    void StorageCountUpdate() override { Record("StorageCountUpdate"); }
    void GuideStepClearCheck() override { Record("GuideStepClearCheck"); }
};

}  // namespace recording
