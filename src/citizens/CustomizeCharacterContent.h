#pragma once
// One entry of the look customisation panel: a hair row, a skin colour, a sex or the random look,
// with its picture, its name and either the mark of the look the citizen has now, the buy button
// with its ruby price, or (the random look) the watch-an-ad button. Its buttons only ask: the
// confirmation's OK sends the request.
//
// Named children: "Name", "ImgBack/Img", "ImgBack/RandomImg", "AD", "Cube", "Cube/Cost",
// "Applying", "NewAlram".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ColorF.h"
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "model/CharacterManager.h"

namespace engine {
class UiLabel;
class UiSprite;
class UiButton;
}  // namespace engine
class LobbyScene_Controller;

class CustomizeCharacterContent : public engine::Cloneable<CustomizeCharacterContent> {
public:
    using Type = LobbyScene_WebRequest::CustomizeType;
    using Citizen = CharacterManager::CharacterOwn;

    static void RegisterLayout();

    // ---- Rules the entry draws and buys by ----
    // The series of a hair: its citizen resource name read as a whole number, divided by 1000,
    // or 1 when that is 0. A name that is no whole number reads as 0 (logged).
    static std::int32_t HairSeries(std::string_view citizenResName);
    // "[ STYLE sortIndex - series ]" (the texts of "STYLE"), "[ SKIN id ]", "[ GENDER id ]",
    // "[ STYLE_RANDOM ]"; a hair id without a row names nothing.
    static std::string NameOf(Type type, std::int32_t id);
    // The picture: "thumbnail_hair_" + the row's citizen resource name, the body thumbnail of that
    // skin colour for the citizen's sex, "thumbnail_gender_" + id; none for the random look.
    static std::string PictureOf(Type type, std::int32_t id, std::int32_t sex);
    // The price constant's name ("CUSTOMIZE_PRICE_..."), skin colour 4 priced as a new skin; none
    // for the random look.
    static std::optional<std::string_view> PriceConstOf(Type type, std::int32_t id);
    // The key of the look kind's name in the confirmation: "HAIR", "SKIN", "GENDER".
    static std::string_view KindKeyOf(Type type);
    // The citizen's current value of that look (hair id, skin colour, sex); none for the random look.
    static std::optional<std::int32_t> CurrentOf(Type type, const CharacterManager::CharacterBaseData& base);
    static constexpr std::int32_t kNewSkin = 4;
    static engine::ColorF PriceColorOf(Type type, std::int32_t id);

    // Draws the entry for the citizen and shows it.
    void Init(Type type, std::int32_t id, const Citizen& citizen);
    // Short of the price: "LACK_RUBY"; else the confirmation "CUSTOMIZE_CUBE" (state Customize_Cube).
    void OnClick_Cube();
    // The confirmation "CUSTOMIZE_AD" + "CUSTOMIZE_AD_DESC" (state Customize_AD), whose OK plays the ad.
    void OnClick_AD();

    Type GetType() const { return type; }
    std::int32_t SelectID() const { return selectID; }

    engine::WeakRef<engine::UiLabel> lb_Name, lb_Cost;
    engine::WeakRef<engine::UiSprite> sp_Img, sp_randomImg;
    engine::WeakRef<engine::UiButton> btn_AD, btn_Cube;
    engine::WeakRef<engine::GameObject> applying, newAlram;
    engine::WeakRef<LobbyScene_Controller> lobbyScene;
    Type type = Type::Random;
    std::int32_t characterID = 0;
    std::int32_t selectID = 0;
    std::string characterName;

protected:
    void Awake() override;
};
