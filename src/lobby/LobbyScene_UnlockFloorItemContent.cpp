/*
 * Fills one item condition row and answers its daily or ad button. Init looks the item up,
 * compares the owned count with the need, and picks texts, colours and sprites through the static
 * helpers. It leaves itemData and isHaveItem behind: OnClick_AD reads the first, and IsHaveItem
 * reports the second. Init therefore has to run before either means anything.
 */
#include "lobby/LobbyScene_UnlockFloorItemContent.h"

#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "data/SubUtill.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "lobby/LobbyScene_Controller.h"
#include "model/InventoryManager.h"
#include "platform/JsonMap.h"
#include "shell/AdManager.h"

namespace {

void SetSprite(engine::GameObject* object, const std::string& name) {
    if (auto* sprite = object ? object->GetComponent<engine::UiSprite>() : nullptr) sprite->SetSpriteName(name);
}

}  // namespace

// Takes the first stack with that serial and does not add up further ones; no such stack counts as
// 0.
std::int32_t LobbyScene_UnlockFloorItemContent::OwnedCount(std::int64_t id) {
    for (const auto& stack : InventoryManager::GetInst().m_lItemInventory)
        if (stack && stack->m_iSrl == id) return stack->m_iCount;
    return 0;
}

// The views point at string literals, so they stay valid after the call. Any grade but 2 and 3,
// for example 1 or 4, gets the plain frame.
std::string_view LobbyScene_UnlockFloorItemContent::FrameSprite(std::int32_t grade) {
    switch (grade) {
        case 2: return "lobby_content_profilebox_rare";
        case 3: return "lobby_content_profilebox_uniq";
        default: return "lobby_content_profilebox";
    }
}

// The item type picks the sprite prefix: type 3 with the resource name "x" gives "inven_mask_x".
std::string LobbyScene_UnlockFloorItemContent::IconSprite(const ItemManager::ItemData& item) {
    switch (item.m_iType) {
        case 1: return "item_" + item.m_strResName;
        case 2: return "inven_" + item.m_strResName;
        case 3: return "inven_mask_" + item.m_strResName;
        case 4: return "inven_pet_" + item.m_strResName;
        default: return {};
    }
}

std::vector<std::string> LobbyScene_UnlockFloorItemContent::WhereLines(const ItemManager::ItemData& item,
                                                                       const std::optional<std::vector<std::int32_t>>& themas) {
    std::vector<std::string> lines;
    // No list and an empty list differ: without one the caller gets no lines, not even the ad
    // line, while an empty one means the item is found on no map and is explained below.
    if (!themas) return lines;
    const LanguageManager& texts = LanguageManager::GetInst();
    for (const std::int32_t id : *themas) lines.push_back(texts.GetText("MAP_THEMA_NAME_" + std::to_string(id)));
    if (themas->empty()) {
        lines.push_back(item.m_isDaily ? SubUtill::GetHexColor(ColorPreset::Green) + texts.GetText("DAILY_MISSION_ITEM") + "[-]"
                                       : SubUtill::GetHexColor(ColorPreset::Red) + texts.GetText("EXPLORE_GET_IMPOSSIBLE") + "[-]");
    }
    // Added after either kind of line, so an ad item with two themes yields three lines.
    if (item.m_isAD) lines.push_back("[00FF00FF]" + texts.GetText("AD_ONLY_ITEM") + "[-]");
    return lines;
}

void LobbyScene_UnlockFloorItemContent::Init(std::int64_t id, std::int32_t count, const std::optional<std::vector<std::int32_t>>& mapID) {
    itemData = ItemManager::GetInst().GetItemData(id);
    if (engine::GameObject* desc = Owner()->FindChild("Desc")) {
        // The description shows whenever a list was given, even an empty one, and is hidden
        // without one.
        desc->SetActive(mapID.has_value());
        std::string text;
        if (itemData) {
            for (const std::string& line : WhereLines(*itemData, mapID)) text += (text.empty() ? "" : "\n") + line;
        }
        if (auto* label = desc->GetComponent<engine::UiLabel>()) label->SetText(text);
    }
    const std::int32_t owned = OwnedCount(id);
    // Reaching the need exactly is enough: 5 owned of 5 gives "5/5" in green, 4 gives "4/5" in
    // red. A need of 0 is met with nothing owned.
    isHaveItem = owned >= count;
    if (engine::GameObject* label = Owner()->FindChild("Count")) {
        if (auto* l = label->GetComponent<engine::UiLabel>()) {
            l->SetText(std::to_string(owned) + "/" + std::to_string(count));
            l->SetColor(isHaveItem ? engine::ColorF{0, 1, 0, 1} : engine::ColorF{1, 0, 0, 1});
        }
    }
    // The count comes before this exit, so an item missing from the tables still shows its
    // numbers, while its frame, icon and badges stay as they were.
    if (!itemData) return;
    if (auto* frame = Owner()->GetComponent<engine::UiSprite>()) frame->SetSpriteName(std::string(FrameSprite(itemData->m_iGrade)));
    if (const std::string icon = IconSprite(*itemData); !icon.empty()) SetSprite(Owner()->FindChild("Sprite"), icon);
    if (engine::GameObject* badge = Owner()->FindChild("EventLimited")) badge->SetActive(itemData->m_isEvent);
    if (engine::GameObject* ad = Owner()->FindChild("AD")) {
        // Daily is tested before ad here and in OnClick_AD, so an item with both flags shows the
        // daily sprite and also acts as a daily one. Change both places together.
        ad->SetActive(itemData->m_isDaily || itemData->m_isAD);
        if (itemData->m_isDaily) SetSprite(ad, "lobby_item_checkbtn");
        else if (itemData->m_isAD) SetSprite(ad, "lobby_start_item_adbtn");
    }
}

// Does nothing until Init has found an item. The daily branch returns before the ad branch, so one
// press never does both.
void LobbyScene_UnlockFloorItemContent::OnClick_AD() {
    if (!itemData) return;
    if (itemData->m_isDaily) {
        LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>();
        if (!lobby) return;
        lobby->CloseHubPanel(LobbyHubPanel::Id::CollectionEvent);
        lobby->OpenMissionBtn();
        return;
    }
    if (!itemData->m_isAD) return;
    platform::JsonMap data;
    data.Set("id", itemData->m_iId);
    // The event serial comes from SetEventContentSrl and is 0 if that was not called.
    data.Set("eventSrl", srl);
    AdManager::Instance()->PlayAd(AdManager::State::EventItem,
                                  std::make_shared<TovikJson::JsonObjectCollection>(platform::JsonText(), data));
}
