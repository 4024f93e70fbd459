/*
 * Draws one product of the shop and routes a tap on it to the right way of buying. Init keeps a
 * pointer to the sale and fills the row; Update watches the sale's end and asks the shop to
 * refresh once it has passed. SelectProduct lets TapActionOf choose between the shop's confirm
 * panel, the store purchase and a question dialog. The static rules take the sale as an argument
 * and touch no row, so they can be used without one.
 */
#include "items/LobbyScene_MarketNormalContent.h"

#include <memory>

#include "citizens/SheetWidgets.h"
#include "data/LanguageManager.h"
#include "data/SubUtill.h"
#include "data/json/JsonObjectCollection.h"
#include "engine/ui/UiTemplates.h"
#include "items/LobbyScene_MarketPanel.h"
#include "model/PlayerManager.h"
#include "model/RewardManager.h"
#include "platform/JsonMap.h"
#include "platform/JsonText.h"
#include "shell/SceneDialogHost.h"

using namespace sheetwidgets;

namespace {

using Row = LobbyScene_MarketNormalContent;
using Shop = LobbyScene_MarketPanel;
constexpr std::string_view kNoAdsForever = "market_no_ad_3";

std::string Txt(std::string_view key, std::string_view a1 = {}, std::string_view a2 = {}) {
    return LanguageManager::GetInst().GetText(key, a1, a2);
}

bool IsEntity(const Row::Sale& p, std::int32_t refId) {
    return p.m_iRewardType == static_cast<std::int32_t>(RewardManager::Type::Entity) && p.m_iRewardRefId == refId;
}

}  // namespace

void LobbyScene_MarketNormalContent::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_MarketNormalContent", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_MarketNormalContent>();
    });
}

// ---- Rules ----

std::string_view LobbyScene_MarketNormalContent::BackSprite(std::int32_t grade) {
    // Any grade other than 2 and 3, unknown ones included, gets the normal back.
    if (grade == 2) return "shop_contents_bg_rare";
    if (grade == 3) return "shop_contents_bg_uniq";
    return "shop_contents_bg_nomal";
}

// The limited type is tested first, so a limited product shows that warning even if it is also the
// one matched by name. An empty result makes Init hide the label.
std::string LobbyScene_MarketNormalContent::WarningOf(const Sale& p, std::int32_t skipAdCount) {
    if (p.m_iProductType == MarketManager::kProductLimited) return Txt("MARKET_TYPE_3_WARNING");
    if (p.m_strInAppName == kNoAdsForever) return Txt("AD_SKIP_REMAIN", std::to_string(skipAdCount));
    return {};
}

// The reward is looked at before the currency: a gacha priced in rubies gives Confirm, not Ask.
LobbyScene_MarketNormalContent::TapAction LobbyScene_MarketNormalContent::TapActionOf(const Sale& p) {
    if (p.m_iRewardType == static_cast<std::int32_t>(RewardManager::Type::Gacha) || IsEntity(p, 4) || IsEntity(p, 1))
        return TapAction::Confirm;
    switch (p.m_iBuyType) {
        case Shop::kBuyInApp: return TapAction::Store;
        case Shop::kBuyRuby:
        case Shop::kBuyGold: return TapAction::Ask;
        default: return TapAction::None;
    }
}

// An end of 0 means the sale has none. The comparison is strict: with an end of 1000 the sale
// still runs at 1000 and has ended at 1001.
bool LobbyScene_MarketNormalContent::HasEnded(const Sale& p, std::int32_t now) {
    return p.m_iProductType == MarketManager::kProductUntil && p.m_iProductTypeValue1 != 0 && p.m_iProductTypeValue1 < now;
}

// ---- The row ----

void LobbyScene_MarketNormalContent::Awake() { OnClick(Owner(), "Back", [this] { SelectProduct(); }); }

// Only the address of the sale is kept, and Update and SelectProduct read through it later, so the
// sale must outlive the row or be replaced by another Init.
void LobbyScene_MarketNormalContent::Init(const Sale& p, LobbyScene_MarketPanel* shop) {
    m_pMarketPanel = shop;
    m_pMarketSaleData = &p;
    const engine::GameObject* row = Owner();
    Sprite(row, "Back", std::string(BackSprite(p.m_iGrade)));
    ButtonSprite(row, "Back", std::string(BackSprite(p.m_iGrade)));
    Text(row, "Name", Shop::ProductName(p));
    // The optional parts are hidden first, so a row filled again does not keep the price or marks
    // of its former product.
    for (const char* part : {"InAppPrice", "RubyPrice", "GoldPrice", "Hot", "Bonus"}) Show(row, part, false);
    m_isBuy = true;
    if (p.m_iBuyType == Shop::kBuyInApp) {
        Show(row, "InAppPrice", true);
        // The in-app price goes through the language table as a key, while ruby and gold prices
        // are shown as they stand.
        Text(row, "InAppPrice/Label", Txt(p.m_strAosPrice));
    } else if (p.m_iBuyType == Shop::kBuyRuby || p.m_iBuyType == Shop::kBuyGold) {
        const char* price = p.m_iBuyType == Shop::kBuyRuby ? "RubyPrice" : "GoldPrice";
        Show(row, price, true);
        Text(row, std::string(price) + "/Label", p.m_strPrice);
    }
    if (auto* img = PartOf<engine::UiSprite>(row, "Img")) {
        img->SetSpriteName(p.m_strImgName);
        img->MakePixelPerfect();
    }
    Show(row, "Hot", p.m_isHot);
    // The feature text can also hold the word "null", which counts as no text just like an empty
    // one.
    if (p.m_strFeatText != "null" && !p.m_strFeatText.empty()) {
        Show(row, "Bonus", true);
        Text(row, "Bonus/Label", p.m_strFeatText);
        Text(row, "Bonus/Bonus", p.m_strFeatValue);
    }
    const std::string warning = WarningOf(p, PlayerManager::GetInst().m_skipAdCount);
    Show(row, "Warning", !warning.empty());
    Text(row, "Warning", warning);
}

// The row hides itself before it asks for the refresh, so an ended sale disappears even when the
// shop is already gone. The refresh stays on the tab now open.
void LobbyScene_MarketNormalContent::Update() {
    if (!m_pMarketSaleData || !HasEnded(*m_pMarketSaleData, SubUtill::GetServerTime())) return;
    Owner()->SetActive(false);
    if (LobbyScene_MarketPanel* shop = m_pMarketPanel.Get()) shop->StartRefresh(shop->GetPanelTap());
}

// Does nothing until Init has set the sale, or once the shop is gone.
void LobbyScene_MarketNormalContent::SelectProduct() {
    LobbyScene_MarketPanel* shop = m_pMarketPanel.Get();
    if (!m_isBuy || !m_pMarketSaleData || !shop) return;
    const Sale& p = *m_pMarketSaleData;
    switch (TapActionOf(p)) {
        case TapAction::Confirm: shop->OpenBuyFeedBackPanel(p, ""); return;
        case TapAction::Store: shop->BuyProduct(p); return;
        case TapAction::Ask: {
            // The row can be used in the lobby and in play, so either scene's dialog host will do;
            // with neither, the tap is dropped.
            SceneDialogHost* dialogs = SceneDialogHost::Find({SceneDialogHost::Scene::Lobby, SceneDialogHost::Scene::Play});
            if (!dialogs) return;
            platform::JsonMap params;
            // Nothing is bought here: the product's id travels with the dialog for its confirm
            // state.
            params.Set("id", p.m_iId);
            // Ask arises only for rubies and gold, so whatever is not rubies here is gold.
            const char* key = p.m_iBuyType == Shop::kBuyRuby ? "MARKET_PRODUCT_ITEM_BUY_RUBY" : "MARKET_PRODUCT_ITEM_BUY_GOLD";
            dialogs->OpenOkCancelPanel(Txt(key, p.m_strPrice, Shop::ProductName(p)), UI_OkCancel::State::MarketProductConfirm, true,
                                       std::make_shared<TovikJson::JsonObjectCollection>(platform::JsonText(), params));
            return;
        }
        case TapAction::None: return;
    }
}
