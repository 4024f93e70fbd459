#pragma once
// One line of the run HUD's pick-up log: its text on the object's label (or its child "Label")
// and an icon on its child "Sprite", hidden for Normal lines. Gold and rubies show the lobby
// atlas's coin and gem at scale 1; items their picture by item type at scale 1.3 (materials and
// type 5 from the thumbnails, suits, masks and bots from the inventory atlas); an item type
// without a picture keeps the icon it had. Layouts name it "ExploreInfoContent" with the atlases
// "invenAtlas", "lobbyAtlas" and "thumbnailAtlas".
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

class PlayScene_ExploreInfoContent : public engine::Cloneable<PlayScene_ExploreInfoContent> {
public:
    enum class Type : std::int32_t { Normal = 0, Gold = 1, Ruby = 2, Item = 3 };

    static void RegisterTemplateType();

    void Init(const std::string& text, Type type, std::int32_t itemId);

    // The icon's sprite and scale for a line (an empty name: keep the previous picture).
    struct Icon {
        std::string atlas, sprite;
        float scale = 1;
    };
    Icon IconFor(Type type, std::int32_t itemId) const;

    Type m_eType = Type::Normal;
    std::string m_strMessage;
    std::int32_t m_iItemId = 0;
    std::string m_pInvenAtlas, m_pLobbyAtlas, m_pThumbnailAtlas;
};
