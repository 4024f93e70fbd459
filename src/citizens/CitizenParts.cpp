/*
 * Works out how a citizen is shown: the frame for a grade, the level bar's fill, the icon of where
 * the citizen is, and the three equipment slots. The lookups read the managers' current data and
 * return names or numbers; only DrawEquipment touches widgets, taking the frames of equipped items
 * from FrameByGrade.
 */
#include "citizens/CitizenParts.h"

#include "citizens/SheetWidgets.h"
#include "model/MapManager.h"
#include "model/PlayerManager.h"
#include "model/PublicFunction.h"
#include "model/RoomManager.h"

using namespace sheetwidgets;

std::string CitizenParts::FrameByGrade(std::int32_t grade, std::string_view base) {
    switch (grade) {
        case 2: return std::string(base) + "_rare";
        case 3: return std::string(base) + "_uniq";
        default: return std::string(base);
    }
}

// The share of the way from the previous level's m_iNextExp to this level's. With 100 and 300 and
// a GetNowExp of 150 it is 50 / 200 = 0.25. A missing row counts as 0, and a span that is not
// positive gives 0, which avoids a division by zero.
float CitizenParts::ExpRatio(const Citizen& citizen) {
    const CharacterManager& characters = CharacterManager::GetInst();
    const std::int32_t level = characters.GetCitizenLevelByExp(citizen.GetExp());
    const auto* prev = characters.GetCitizenLevelData(level - 1);
    const auto* now = characters.GetCitizenLevelData(level);
    const float p = prev ? static_cast<float>(prev->m_iNextExp) : 0;
    const float n = now ? static_cast<float>(now->m_iNextExp) : 0;
    return n - p > 0 ? (static_cast<float>(characters.GetNowExp(citizen)) - p) / (n - p) : 0;
}

// A place on a floor wins over the explore queue. A floor whose room has no matching type gives no
// icon at all, while a citizen in neither place is shown walking.
std::optional<std::string> CitizenParts::PlaceSprite(const Citizen& citizen) {
    const RoomManager& rooms = RoomManager::GetInst();
    if (const auto floor = rooms.GetIsCharacterFloorData(citizen.m_iId)) {
        const auto* room = rooms.GetRoomData(floor->m_iShelterRoomId);
        switch (room ? room->m_iType : 0) {
            case RoomManager::kTypeLiving: return "lobby_icon_facilities_room";
            case RoomManager::kTypeGold: return "lobby_icon_facilities_" + std::to_string(room->m_iTypeKind);
            case RoomManager::kTypeGate: return "lobby_icon_facilities_bunkergate";
            case RoomManager::kTypeFactory: return "lobby_icon_facilities_workshop";
            default: return std::nullopt;
        }
    }
    for (const auto& queued : PlayerManager::GetInst().m_lExploreWaitList)
        if (queued && queued->m_iId == citizen.m_iId) return "lobby_icon_facilities_residence";
    return "lobby_icon_facilities_walk";
}

void CitizenParts::DrawEquipment(const engine::GameObject* root, const Citizen& citizen, bool challenge) {
    struct Slot {
        const char* name;
        std::int32_t type;
        const char* empty;
        const char* prefix;
    };
    const Slot slots[] = {{"Suit", 2, "inven_default_clothing", "inven_"},
                          {"Mask", 3, "inven_default_mask", "inven_mask_"},
                          {"Bot", 4, "inven_default_bot", "inven_pet_"}};
    const std::shared_ptr<MapManager::MapData> map = challenge ? MapManager::GetInst().GetNowSelectMap() : nullptr;
    for (const Slot& slot : slots) {
        engine::GameObject* widget = Part(root, slot.name);
        const auto frame = [&](const std::string& name) {
            if (PartOf<engine::UiButton>(root, slot.name)) {
                ButtonSprite(root, slot.name, name);
            } else {
                Sprite(root, slot.name, name);
            }
        };
        // Reset to the empty look first, because a slot without an item leaves the loop early and
        // must not keep the last citizen's picture.
        Sprite(widget, "Img", slot.empty);
        frame("lobby_content_profilebox_etc");
        Show(widget, "Lock", challenge);
        PublicFunction::IconSetting_Upgrade(static_cast<const ItemManager::Item*>(nullptr), widget);
        const std::shared_ptr<ItemManager::Item> item = citizen.GetEquipItem(slot.type);
        if (!item || !item->tableData) continue;
        const std::int32_t grade = item->tableData->m_iGrade;
        // Other grades keep the plain frame set above.
        if (grade >= 1 && grade <= 3) frame(FrameByGrade(grade));
        Sprite(widget, "Img", slot.prefix + item->tableData->m_strResName);
        // In a challenge the lock comes off only when the equipped item's serial equals the one
        // the selected map asks for; an empty slot, or any slot while no map is selected, stays
        // locked.
        if (map) {
            const std::int32_t required = slot.type == 2 ? map->m_iChallengeSuit : slot.type == 3 ? map->m_iChallengeMask
                                                                                                 : map->m_iChallengeBot;
            if (item->m_iSrl == static_cast<std::int64_t>(required)) Show(widget, "Lock", false);
        }
        PublicFunction::IconSetting_Upgrade(item.get(), widget);
    }
}
