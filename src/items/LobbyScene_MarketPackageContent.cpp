/*
 * Fills one package row in two stages. Init binds a sale and sets the parts that stay put: back,
 * image, name and contents. StateUpdate then works out a RowState from that sale and the server
 * time and applies it, at once from Init and afterwards from Update once each period. The
 * resulting m_isBuy decides whether SelectPackage lets a tap through to the shop's confirmation,
 * which gets the same description text the row shows. The row holds a pointer to the sale, so the
 * sale must stay at its address for as long as the row uses it.
 */
#include "items/LobbyScene_MarketPackageContent.h"

#include <charconv>

#include "citizens/SheetWidgets.h"
#include "data/LanguageManager.h"
#include "data/SubUtill.h"
#include "engine/core/Time.h"
#include "engine/ui/UiTemplates.h"
#include "items/LobbyScene_MarketPanel.h"
#include "model/CharacterManager.h"
#include "model/ItemManager.h"
#include "model/RewardManager.h"

using namespace sheetwidgets;

namespace {

using Row = LobbyScene_MarketPackageContent;
using Shop = LobbyScene_MarketPanel;
using Price = Row::RowState::Price;
using RewardType = RewardManager::Type;

std::string Txt(std::string_view key, std::string_view a1 = {}) { return LanguageManager::GetInst().GetText(key, a1); }

// Reads the leading digits of the reward's reference text and writes them back as a plain number:
// "007" gives "7" and "12a" gives "12". Text that is empty, does not start with a number or
// overflows 64 bits leaves the value at 0 and gives "0".
std::string Amount(const std::string& ref) {
    std::int64_t value = 0;
    std::from_chars(ref.data(), ref.data() + ref.size(), value);
    return std::to_string(value);
}

// Fills the first occurrence of the slot and no further ones. A pattern without the slot comes
// back unchanged.
std::string Replace(std::string pattern, std::string_view slot, const std::string& with) {
    if (const auto at = pattern.find(slot); at != std::string::npos) pattern.replace(at, slot.size(), with);
    return pattern;
}

std::string BotName(std::int32_t itemId) {
    return Replace(Replace("{0} {1}", "{0}", ItemManager::GetInst().GetItemName(itemId)), "{1}", Txt("BOT"));
}

// The named citizen's worn items a gacha reward shows: mask, suit, bot.
std::string ShownItems(std::int32_t namedId) {
    // Id 0 means the reward names no citizen, so the lookup is skipped.
    const auto named = namedId != 0 ? CharacterManager::GetInst().GetCitizenNamedData(namedId) : nullptr;
    // With nothing worn the result is empty, so the heading below never stands over an empty list.
    if (!named || (named->m_iMaskItemId == 0 && named->m_iSuitItemId == 0 && named->m_iBotItemId == 0)) return {};
    std::string names;
    // The comma goes in from the second name on, whichever of the three items is missing.
    const auto add = [&names](const std::string& name) { names += (names.empty() ? "" : ", ") + name; };
    if (named->m_iMaskItemId != 0) add(ItemManager::GetInst().GetItemName(named->m_iMaskItemId));
    if (named->m_iSuitItemId != 0) add(ItemManager::GetInst().GetItemName(named->m_iSuitItemId));
    if (named->m_iBotItemId != 0) add(BotName(named->m_iBotItemId));
    // The leading line break puts this block under the gacha's own line, and the bracketed tags
    // enclose both the heading and the names.
    return "\n[FFFF00]" + Replace("- {0} -", "{0}", Txt("SHOW_CHARACTER_ITEM")) + "\n" + names + "[-]";
}

// An end of sale (0: none): the time left, or the end reached.
void ShowEnd(Row::RowState& state, std::int32_t length, std::int64_t end, std::int32_t now) {
    // The length is passed apart from the end because a timed offer's end is its first view plus
    // the length. That sum is not 0 even when the length is, so the end alone could not tell that
    // there is no limit.
    if (length == 0) return;
    state.showTime = true;
    state.timeSale = true;
    state.timeLabel = Txt("MARKET_REMAIN_TIME");
    // The end second itself still counts as open: with an end of 1000 the row shows 0 seconds left
    // at 1000 and closes at 1001.
    if (end < now) {
        state.time = Txt("BUY_TIME_END");
        state.isBuy = false;
    } else {
        state.time = SubUtill::GetTimeBySecond(static_cast<float>(end - now));
    }
}

}  // namespace

void LobbyScene_MarketPackageContent::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_MarketPackageContent", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_MarketPackageContent>();
    });
}

// ---- Rules ----

std::string_view LobbyScene_MarketPackageContent::BackSprite(std::int32_t productType) {
    return productType == MarketManager::kProductTimed ? "shop_contents_popup_special" : "shop_contents_popup_bg";
}

// Works from the sale and the given moment alone and touches no part of the row. The state starts
// as buyable with no price. The product type may then close it, and the price is chosen last
// because it depends on that outcome.
LobbyScene_MarketPackageContent::RowState LobbyScene_MarketPackageContent::StateOf(const Sale& p, std::int32_t now) {
    RowState state;
    // One bought out of a limit of 3 ends in "1 / 3".
    const std::string count = Txt("MARKET_REMAIN_COUNT") + " " + std::to_string(p.m_iNowBuyCnt) + " / " +
                              std::to_string(p.m_iProductTypeValue2);
    switch (p.m_iProductType) {
        case MarketManager::kProductUntil:
            // A second value of 0 means no purchase limit, so the count line stays empty and
            // hidden.
            if (p.m_iProductTypeValue2 != 0) state.count = count;
            ShowEnd(state, p.m_iProductTypeValue1, p.m_iProductTypeValue1, now);
            break;
        case MarketManager::kProductLimited: state.count = count; break;
        case MarketManager::kProductRenewed: {
            state.count = count;
            // The first value is the waiting time in seconds after the refresh stamp, added in 64
            // bits so that the sum cannot overflow. A stamp of 1000 and a wait of 600 give 1600:
            // at 1500 the row is closed with 100 seconds left, and at 1600 it can be bought again
            // with no time shown.
            const std::int64_t renew = static_cast<std::int64_t>(p.m_iRefreshTs) + p.m_iProductTypeValue1;
            if (now < renew) {
                state.isBuy = false;
                state.showTime = true;
                state.timeLabel = Txt("MARKET_RENEW_TIME");
                state.time = SubUtill::GetTimeBySecond(static_cast<float>(renew - now));
            }
            break;
        }
        case MarketManager::kProductTimed:
            if (p.m_iProductTypeValue2 != 0) state.count = count;
            // The offer runs from the moment it was first seen, so the same product may end at
            // different times for different players.
            ShowEnd(state, p.m_iProductTypeValue1, static_cast<std::int64_t>(p.m_iFirstViewTs) + p.m_iProductTypeValue1, now);
            break;
        default: break;
    }
    // Tested before the buy type, so a closed sale shows the sold out text in place of its price,
    // whatever it is paid with.
    if (!state.isBuy) {
        state.price = Price::SoldOut;
        state.priceText = std::string(kSoldOut);
    } else if (p.m_iBuyType == Shop::kBuyInApp) {
        state.price = Price::InApp;
        // The store price is a text key looked up in the language table, while ruby and gold
        // prices are shown as they stand in the sale.
        state.priceText = Txt(p.m_strAosPrice);
    } else if (p.m_iBuyType == Shop::kBuyRuby || p.m_iBuyType == Shop::kBuyGold) {
        state.price = p.m_iBuyType == Shop::kBuyRuby ? Price::Ruby : Price::Gold;
        state.priceText = p.m_strPrice;
    }
    return state;
}

std::string LobbyScene_MarketPackageContent::Description(const Sale& p) {
    const std::vector<RewardManager::RewardData>* rewards = RewardManager::GetInst().GetRewardPackgeComponent(p.m_iRewardRefId);
    if (!rewards) return {};
    std::string text;
    for (std::size_t i = 0; i < rewards->size(); ++i) {
        const RewardManager::RewardData& reward = (*rewards)[i];
        // The break depends on the index and not on the text so far, which keeps one line per
        // reward even where a reward adds nothing.
        if (i > 0) text += "\n";
        const std::string amount = " x " + Amount(reward.m_strRef);
        switch (reward.m_eType) {
            case RewardType::Gold: text += Txt("NORMAL_GOODS") + amount; break;
            case RewardType::Ruby: text += Txt("SPECIAL_GOODS") + amount; break;
            case RewardType::Gacha:
                text += Txt("REWARD_GACHA_NAME_" + std::to_string(reward.m_iRefId)) + amount + ShownItems(reward.m_iShowNameID);
                break;
            case RewardType::Item: {
                const auto row = ItemManager::GetInst().GetItemData(reward.m_iRefId);
                // An item without a data row is treated as no bot and gets its plain name.
                const bool bot = row && row->m_iType == ItemManager::kTypeBot;
                text += (bot ? BotName(static_cast<std::int32_t>(reward.m_iRefId))
                             : ItemManager::GetInst().GetItemName(reward.m_iRefId)) +
                        amount;
                break;
            }
            default: break;
        }
    }
    return text;
}

// ---- The row ----

void LobbyScene_MarketPackageContent::Awake() {
    OnClick(Owner(), "Back", [this] { SelectPackage(); });
    FindParts();
}

// Called from both Awake and Init, whichever comes first. Parts already found are kept, so a
// second call costs little and changes nothing.
void LobbyScene_MarketPackageContent::FindParts() {
    if (!sc_View) sc_View = PartOf<engine::UiScrollView>(Owner(), "InfoView");
    if (!lb_PackInfo) lb_PackInfo = PartOf<engine::UiLabel>(Owner(), "InfoView/Info");
}

void LobbyScene_MarketPackageContent::Init(const Sale& p, LobbyScene_MarketPanel* shop) {
    FindParts();  // a row made under a hidden section has not woken yet
    m_pMarketPanel = shop;
    m_pMarketSaleData = &p;
    const engine::GameObject* row = Owner();
    Sprite(row, "Back", std::string(BackSprite(p.m_iProductType)));
    ButtonSprite(row, "Back", std::string(BackSprite(p.m_iProductType)));
    if (auto* img = PartOf<engine::UiSprite>(row, "GradeBack/Img")) {
        img->SetSpriteName(p.m_strImgName);
        img->MakePixelPerfect();
    }
    Text(row, "GradeBack/Name", Shop::ProductName(p));
    // Kept in the row as well as shown, since SelectPackage hands it to the confirmation.
    m_strDescription = Description(p);
    if (engine::UiLabel* info = lb_PackInfo.Get()) info->SetText(m_strDescription);
    // This has to follow the new text, as whether the content fits depends on it. The label takes
    // touches for dragging only where the contents overflow the view.
    if (engine::UiScrollView* view = sc_View.Get()) {
        view->ResetPosition();
        if (engine::UiLabel* info = lb_PackInfo.Get()) info->SetTouchable(!view->ContentFits());
    }
    // A fresh timer and an immediate update keep the row from showing the layout's own texts for
    // the first period.
    m_fTimer = 0;
    StateUpdate();
}

// Counts unscaled time, so the countdown goes on while the game's time is slowed or stopped. The
// timer restarts from 0 and drops the excess, which does no harm because the time left is taken
// from the server time and not from this timer.
void LobbyScene_MarketPackageContent::Update() {
    m_fTimer += engine::Time::UnscaledDeltaTime();
    if (m_fTimer < kStatePeriod) return;
    m_fTimer = 0;
    StateUpdate();
}

void LobbyScene_MarketPackageContent::StateUpdate() {
    // A row that was never given a sale has nothing to show.
    if (!m_pMarketSaleData) return;
    const RowState state = StateOf(*m_pMarketSaleData, SubUtill::GetServerTime());
    m_isBuy = state.isBuy;
    const engine::GameObject* row = Owner();
    Show(row, "RemainCnt", !state.count.empty());
    Text(row, "RemainCnt", state.count);
    Show(row, "RemainTime", state.showTime);
    Show(row, "RemainTime/TimeSale", state.timeSale);
    Text(row, "RemainTime/Label", state.timeLabel);
    Text(row, "RemainTime/Time", state.time);
    // All prices are hidden first, so a change of state, such as ruby to sold out, cannot leave
    // two of them visible.
    for (const char* price : {"GradeBack/InAppPrice", "GradeBack/RubyPrice", "GradeBack/GoldPrice"}) Show(row, price, false);
    const char* shown = nullptr;
    switch (state.price) {
        case Price::InApp:
        // The sold out text borrows the store price's label, whatever the product is paid with.
        case Price::SoldOut: shown = "GradeBack/InAppPrice"; break;
        case Price::Ruby: shown = "GradeBack/RubyPrice"; break;
        case Price::Gold: shown = "GradeBack/GoldPrice"; break;
        case Price::None: break;
    }
    if (!shown) return;
    Show(row, shown, true);
    Text(row, std::string(shown) + "/Label", state.priceText);
}

// Relies on m_isBuy from the last update, so it can lag the server time by up to a period. The
// shop is looked up anew on each tap, and without an open one the tap does nothing.
void LobbyScene_MarketPackageContent::SelectPackage() {
    if (!m_isBuy || !m_pMarketSaleData) return;
    if (LobbyScene_MarketPanel* shop = LobbyScene_MarketPanel::Current()) shop->OpenBuyFeedBackPanel(*m_pMarketSaleData, m_strDescription);
}
