/*
 * Draws one look entry and turns its two buttons into confirmation panels. Init stores the look
 * kind, its id and the citizen's id and name, then fills the widgets through the static rules for
 * name, picture, price and current value. The click handlers work from those stored values, so
 * Init has to run before a click can mean anything. Entries are reused for other looks, which is
 * why Init resets every part before it draws. Nothing here changes the citizen or the ruby
 * balance.
 */
#include "citizens/CustomizeCharacterContent.h"

#include <memory>
#include <string>

#include "citizens/SheetWidgets.h"
#include "data/GlobalManager.h"
#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "data/SubUtill.h"
#include "data/json/JsonObjectCollection.h"
#include "engine/core/Log.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyScene_Controller.h"
#include "model/PlayerManager.h"
#include "model/PublicFunction.h"
#include "platform/JsonMap.h"
#include "shell/UI_OkCancel.h"

using namespace sheetwidgets;

namespace {

std::string Txt(std::string_view key) { return LanguageManager::GetInst().GetText(key); }

constexpr std::int32_t kCitizenGrade = 2;  // the body thumbnail of a citizen, never a mutant's

}  // namespace

// Ties the layout name to this component, so that an object built from the layout carries it;
// CustomizeCharacterPanel looks for the component on every entry it instantiates.
void CustomizeCharacterContent::RegisterLayout() {
    engine::UiTemplates::Register("CustomizeCharacterContent", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<CustomizeCharacterContent>();
    });
}

// Looks up the children by path once and keeps them as weak references, so each use has to test
// Get() first. Both click handlers capture this and read the members at click time, so they follow
// whatever look Init stored last.
void CustomizeCharacterContent::Awake() {
    const engine::GameObject* root = Owner();
    lb_Name = PartOf<engine::UiLabel>(root, "Name");
    sp_Img = PartOf<engine::UiSprite>(root, "ImgBack/Img");
    sp_randomImg = PartOf<engine::UiSprite>(root, "ImgBack/RandomImg");
    btn_AD = PartOf<engine::UiButton>(root, "AD");
    btn_Cube = PartOf<engine::UiButton>(root, "Cube");
    lb_Cost = PartOf<engine::UiLabel>(root, "Cube/Cost");
    applying = Part(root, "Applying");
    newAlram = Part(root, "NewAlram");
    OnClick(root, "Cube", [this] { OnClick_Cube(); });
    OnClick(root, "AD", [this] { OnClick_AD(); });
}

// ---- Rules ----

std::int32_t CustomizeCharacterContent::HairSeries(std::string_view citizenResName) {
    // The whole name has to read as a number; the result is tested before Value() is taken.
    const auto number = SubUtill::GetIntCell(citizenResName);
    if (!number) {
        engine::Log::Warning("the hair resource name \"" + std::string(citizenResName) + "\" is no whole number");
        return 1;
    }
    // Integer division drops the last three digits: "3012" gives series 3, while "450" gives 0 and
    // is shown as series 1.
    const std::int32_t series = number.Value() / 1000;
    return series == 0 ? 1 : series;
}

// Texts come from the language table, the numbers from the look. A hair with sortIndex 5 and
// resource name "2007" reads "[ STYLE 5 - 2 ]", with the translated word in place of STYLE.
std::string CustomizeCharacterContent::NameOf(Type type, std::int32_t id) {
    switch (type) {
        case Type::Hair: {
            const CharacterManager::HairData* hair = CharacterManager::GetInst().GetHairData(id);
            // An id without a hair row gives an empty name, so the label is cleared and does not
            // keep the previous look's text.
            if (!hair) return "";
            return "[ " + Txt("STYLE") + " " + std::to_string(hair->sortIndex) + " - " +
                   std::to_string(HairSeries(hair->m_strCitizenResName)) + " ]";
        }
        case Type::Skin: return "[ " + Txt("SKIN") + " " + std::to_string(id) + " ]";
        case Type::Gender: return "[ " + Txt("GENDER") + " " + std::to_string(id) + " ]";
        case Type::Random: break;
    }
    return "[ " + Txt("STYLE_RANDOM") + " ]";
}

// Only the skin branch uses sex, since the body thumbnail differs by it; hair and gender pictures
// depend on the id alone.
std::string CustomizeCharacterContent::PictureOf(Type type, std::int32_t id, std::int32_t sex) {
    switch (type) {
        case Type::Hair: {
            const CharacterManager::HairData* hair = CharacterManager::GetInst().GetHairData(id);
            return hair ? "thumbnail_hair_" + hair->m_strCitizenResName : "";
        }
        case Type::Skin: return PublicFunction::GetCharacterSkinName(id, sex, kCitizenGrade);
        case Type::Gender: return "thumbnail_gender_" + std::to_string(id);
        case Type::Random: break;
    }
    return "";
}

// An empty result means the look cannot be bought: Init then sets no price and OnClick_Cube stops.
// The views point at string literals, so they stay valid after the return.
std::optional<std::string_view> CustomizeCharacterContent::PriceConstOf(Type type, std::int32_t id) {
    switch (type) {
        case Type::Hair: return "CUSTOMIZE_PRICE_HAIR";
        case Type::Skin: return id == kNewSkin ? "CUSTOMIZE_PRICE_NEW_SKIN" : "CUSTOMIZE_PRICE_SKIN";
        case Type::Gender: return "CUSTOMIZE_PRICE_GENDER";
        case Type::Random: break;
    }
    return std::nullopt;
}

// The "RANDOM" fallback is not reached from OnClick_Cube, which has already returned for a look
// without a price.
std::string_view CustomizeCharacterContent::KindKeyOf(Type type) {
    switch (type) {
        case Type::Hair: return "HAIR";
        case Type::Skin: return "SKIN";
        case Type::Gender: return "GENDER";
        case Type::Random: break;
    }
    return "RANDOM";
}

// The value is of the same sort as the entry's id for that kind, so Init can compare the two
// directly to find the look being worn.
std::optional<std::int32_t> CustomizeCharacterContent::CurrentOf(Type type, const CharacterManager::CharacterBaseData& base) {
    switch (type) {
        case Type::Hair: return base.m_iHairId;
        case Type::Skin: return base.m_iSkinColorId;
        case Type::Gender: return base.m_iSexType;
        case Type::Random: break;
    }
    return std::nullopt;
}

// Yellow for the new skin colour, white for all other looks; the test matches the one that picks
// the new skin's price.
engine::ColorF CustomizeCharacterContent::PriceColorOf(Type type, std::int32_t id) {
    return type == Type::Skin && id == kNewSkin ? engine::ColorF(1, 1, 0) : engine::ColorF(1, 1, 1);
}

// ---- Drawing ----

void CustomizeCharacterContent::Init(Type t, std::int32_t id, const Citizen& citizen) {
    lobbyScene = SceneController::Find<LobbyScene_Controller>();
    type = t;
    characterID = citizen.m_iId;
    selectID = id;
    // The raw pointer is used only during this call. What a later click needs, the id and the
    // name, is copied into members.
    const CharacterManager::CharacterBaseData* base = citizen.m_pData.get();
    characterName = base ? base->m_strName : "";
    engine::GameObject* root = Owner();
    root->SetActive(true);
    // The entry may have shown another kind of look before, so all optional parts go off first and
    // the branches below switch on only what this look needs.
    for (const char* part : {"Applying", "AD", "Cube", "ImgBack/Img", "ImgBack/RandomImg", "NewAlram"}) Show(root, part, false);
    if (engine::UiLabel* cost = lb_Cost.Get()) cost->SetColor(engine::ColorF(1, 1, 1));

    if (t != Type::Random) {
        const auto current = base ? CurrentOf(t, *base) : std::nullopt;
        // Without character data there is no current value, so the entry counts as not worn and
        // offers the buy button. For a citizen with skin colour 2, entry 2 shows "Applying" and
        // entries 1, 3 and 4 show "Cube".
        const bool now = current && *current == id;
        Show(root, "Applying", now);
        Show(root, "Cube", !now);
        Show(root, "ImgBack/Img", true);
        // Sex falls back to 1 when the citizen has no data, so a skin thumbnail can still be
        // named.
        if (engine::UiSprite* img = sp_Img.Get()) img->SetSpriteName(PictureOf(t, id, base ? base->m_iSexType : 1));
        const auto price = PriceConstOf(t, id);
        if (engine::UiLabel* cost = lb_Cost.Get(); cost && price) {
            cost->SetText(GlobalManager::GetInst().GetConstValue(*price));
            cost->SetColor(PriceColorOf(t, id));
        }
        Show(root, "NewAlram", t == Type::Skin && id == kNewSkin);
    } else {
        Show(root, "ImgBack/RandomImg", true);
        Show(root, "AD", true);
    }
    if (engine::UiLabel* name = lb_Name.Get()) name->SetText(NameOf(t, id));
}

// ---- Buttons ----

void CustomizeCharacterContent::OnClick_Cube() {
    LobbyScene_Controller* lobby = lobbyScene.Get();
    const auto priceConst = PriceConstOf(type, selectID);
    // The random look has no price constant, so this handler does nothing for it.
    if (!lobby || !priceConst) return;
    const std::int32_t price = GlobalManager::GetInst().GetConstValue_Int(*priceConst);
    // Having exactly the price is enough: 50 rubies pass for a price of 50, 49 open the message
    // instead.
    if (PlayerManager::GetInst().GetRuby() < price) {
        lobby->OpenOkPanel(Txt("LACK_RUBY"), UI_Ok::State::Normal);
        return;
    }
    platform::JsonMap params;
    params.Set("characterSrl", characterID);
    // The kind travels as the enum's number, so renumbering CustomizeType would change what the
    // request says.
    params.Set("type", static_cast<std::int32_t>(type));
    params.Set("id", selectID);
    // The arguments fill the text in this order: price, citizen name, translated look kind. A
    // translation has to expect them that way.
    const std::string text =
        LanguageManager::GetInst().GetText("CUSTOMIZE_CUBE", std::to_string(price), characterName, Txt(KindKeyOf(type)));
    // The parameters ride along with the confirmation, fixed at the moment of the click, so a
    // later Init of this entry does not alter them.
    lobby->OpenOkCancelPanel(text, UI_OkCancel::State::Customize_Cube, false,
                             std::make_shared<TovikJson::JsonObjectCollection>(platform::JsonText(), params));
}

void CustomizeCharacterContent::OnClick_AD() {
    // No parameters are attached here; the state alone tells the confirmation what it is for.
    if (LobbyScene_Controller* lobby = lobbyScene.Get())
        lobby->OpenOkCancelPanel(Txt("CUSTOMIZE_AD") + Txt("CUSTOMIZE_AD_DESC"), UI_OkCancel::State::Customize_AD, false, nullptr);
}
