#include "lobby/LobbyScene_WebRequest.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "model/AnalyticsManager.h"
#include "model/CharacterManager.h"
#include "platform/JsonList.h"
#include "platform/JsonMap.h"
#include "shell/WebServer.h"

namespace {

void Send(std::string api, platform::JsonMap body) {
    WebServer::Instance()->StartWebRequest(std::move(api), std::move(body), true, WebServer::Type::Play);
}

void SpendRuby(const char* type) { AnalyticsManager::GetInst().RetentionRubySpend(type); }

platform::JsonMap Channel(std::int32_t channelType, const std::string& channelId) {
    platform::JsonList channel;
    channel.Add(channelType);
    channel.Add(channelId);
    platform::JsonMap body;
    body.Set("channel", channel);
    return body;
}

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
    if (isUnEquip) SpendRuby("ClearItem");
    platform::JsonMap body;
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
    SpendRuby("ClearDesire");
    platform::JsonMap body;
    body.Set("srl", srl);
    Send("character/desireReset", body);
}

void LobbyScene_WebRequest::RemoveCharacter(const std::vector<std::int32_t>& srls, std::int32_t type) {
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
    switch (type) {
        case CustomizeType::Hair: body.Set("hairId", id); break;
        case CustomizeType::Skin: body.Set("skinColorId", id); break;
        case CustomizeType::Gender: body.Set("sexType", id); break;
        case CustomizeType::Random: {
            const auto& hairs = CharacterManager::GetInst().m_lHairDataList;
            if (hairs.empty()) {
                engine::Log::Warning("character/skinChange: no hair rows to draw a random look from");
            } else {
                body.Set("hairId", hairs[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(hairs.size())))].m_iId);
            }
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
