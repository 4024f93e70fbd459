#pragma once
// One cell of the collection book: an item (its picture, name and ability lines, the mark of an
// item that raids cannot take), a named citizen (its portrait, name, job and abilities) or a
// monster (its picture and name), each in the frame of its rarity; an entry not collected yet
// shows the grey placeholder of its kind and the lock. The cell has no action of its own.
//
// Named children: "Lock"; "Item" with "Pillage", "ImgBack" ("Img"), "Name", "AbilityName1",
// "AbilityValue1"; "NamedCitizen" with "CitizenImg" ("Hair", "Body", "Suit", "Mask", "Face"),
// "Name", "Job", "AbilityGrid" ("Con", "Dex", "Str", "Luck", each "Slider" and "Label"); "Monster"
// with "MonsterImg" ("Img") and "Name". The layout names the atlases ("lobbyAtlas",
// "characterThumbnailAtlas", "invenAtlas", "itemAtlas", "monsterThumbnailAtlas").
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "model/ItemManager.h"

class LobbyScene_CollectionContent : public engine::Cloneable<LobbyScene_CollectionContent> {
public:
    enum class CellType { Item = 1, NamedCitizen = 2, Monster = 3 };
    static constexpr std::string_view kTemplate = "ui/CollectionContent";
    static void RegisterLayout();

    // The grey picture of an item not collected yet; "" for a type without one.
    static std::string PlaceholderOf(std::int32_t itemType);
    // "[" + the item's reward name + "]".
    static std::string ItemName(std::int32_t itemId);

    // Draws the cell; other cell types draw nothing but the hidden sets.
    void Init(int cellType, std::int32_t id);

    std::int32_t m_iRefId = 0;
    engine::WeakRef<engine::GameObject> m_pItemSet, m_pNamedCitizenSet, m_pMonsterSet;
    std::string m_pLobbyAtlas, m_pCharacterThumbnailAtlas, m_pInvenAtlas, m_pItemAtlas, m_pMonsterThumbnilaAtlas;

private:
    void InitItem(std::int32_t id);
    void InitNamedCitizen(std::int32_t id);
    void InitMonster(std::int32_t id);
};
