#pragma once
// An item or reward row (template "Obj/Etc/ItemContent"), for the run's result panel and the
// reward lists: its frame and icon, count, name in brackets, first ability line, NEW mark and,
// for sellable items, the sell price. The parts are found by name when the row wakes. Layouts
// name it "PlayScene_ItemContent" with the atlases "invenAtlas", "itemAtlas" and "lobbyAtlas".
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"

class PlayScene_ItemContent : public engine::Cloneable<PlayScene_ItemContent> {
public:
    static constexpr std::string_view kTemplate = "Obj/Etc/ItemContent";

    static void RegisterTemplateType();

    // An item picked up: NEW while not collected, its grade and level marks, the sell price of
    // its grade row when the item is sellable.
    void InitContent(std::int32_t itemId, std::int32_t count);
    // A reward of any kind: no NEW mark, no price; the ability line and marks only for items (7).
    void InitReward(std::int32_t rewardType, std::int64_t refId, std::int32_t ref);

    std::string m_pInvenAtlas, m_pItemAtlas, m_pLobbyAtlas;
    engine::WeakRef<engine::UiSprite> sp_BG, sp_Icon, goldIcon;
    engine::WeakRef<engine::UiLabel> lb_Count, lb_Name, lb_AblilityName, lb_AblilityValue, gold;
    engine::WeakRef<engine::GameObject> newAlram;

protected:
    void Awake() override { Bind(); }

private:
    void Bind();
    void ShowPrice(std::int32_t price, bool shown);
};
