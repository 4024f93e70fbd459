/*
 * Reveals the rewards waiting in RewardManager's parsed list, one per touch, out of an animated
 * box. OpenPanel sets the state and the box; each accepted touch then runs UpdateRewardResult,
 * which takes the front reward off the list and, once the box animation has ended, has UpdatePanel
 * fill the card through the Fill method of its type. Gold and rubies enter the player's purse
 * while their card is filled, not when the list is made. A touch on an empty list closes the panel
 * and opens the screen its state leads to. That state also decides whether the gold cap holds and
 * which place analytics gets.
 */
#include "items/LobbyScene_RewardResultPanel.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <limits>
#include <utility>

#include "data/GlobalManager.h"
#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "data/SubUtill.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Tweens.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiProgressBar.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/UiTemplates.h"
#include "explore/PlaySceneHost.h"
#include "items/MarketOpener.h"
#include "items/RewardResultScene.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "model/AnalyticsManager.h"
#include "model/BuffManager.h"
#include "model/CharacterManager.h"
#include "model/ItemManager.h"
#include "model/PlayerManager.h"
#include "model/StorageManager.h"
#include "platform/Invariant.h"
#include "platform/JsonReader.h"
#include "shell/SoundManager.h"

namespace {

using Type = RewardManager::Type;
using State = LobbyScene_RewardResultPanel::PanelState;
using Box = LobbyScene_RewardResultPanel::BoxType;

constexpr float kCardGrowTime = 0.2f;

std::string Text(std::string_view key) { return LanguageManager::GetInst().GetText(key); }

std::int32_t LimitedGold() { return GlobalManager::GetInst().GetConstValue_Int("LIMITED_GOLD"); }

// Purchases from either shop: their gold ignores the cap and their closing notice differs.
bool IsMarket(State state) { return state == State::LobbyMarket || state == State::PlayMarket; }

// Sums are made in 64 bits and narrowed only here, so a large one stops at the int limit instead
// of wrapping: 3,000,000,000 becomes 2,147,483,647.
int ClampInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The first image whose bound the amount passes, else the last.
struct Step {
    // Exclusive bound: 49999 means the image starts at 50000.
    std::int64_t above;
    const char* image;
};
// The steps must stand from the highest bound to the lowest, since the first one passed wins. In
// rising order a huge amount would stop at the smallest step.
template <std::size_t N>
std::string ImageByAmount(std::int64_t n, const std::array<Step, N>& steps, const char* otherwise) {
    for (const Step& step : steps)
        if (n > step.above) return step.image;
    return otherwise;
}

// One ability or bonus line of an item card.
struct Line {
    std::string name, value;
};

// A bonus of zero gives no line. Callers widen their values to 64 bits because a plain int
// converts equally well to this overload and to the float one, and the call would be ambiguous.
void AddLine(std::vector<Line>& lines, std::string name, std::int64_t value) {
    if (value != 0) lines.push_back({std::move(name), platform::Invariant::FormatInt(value)});
}

void AddLine(std::vector<Line>& lines, std::string name, float value) {
    if (value != 0) lines.push_back({std::move(name), platform::Invariant::FormatDouble(value)});
}

// A template because mask and suit rows are separate types that share these field names. An item
// without such a row gets an empty list and so a card without bonus lines.
template <class Row>
std::vector<Line> BonusLines(const Row* row) {
    std::vector<Line> lines;
    if (!row) return lines;
    AddLine(lines, "Con", std::int64_t{row->m_iCon});
    AddLine(lines, "Dex", std::int64_t{row->m_iDex});
    AddLine(lines, "Str", std::int64_t{row->m_iStr});
    AddLine(lines, "Luck", std::int64_t{row->m_iLuck});
    AddLine(lines, "Speed", std::int64_t{row->m_iPlusSpeed});
    AddLine(lines, "Rp", std::int64_t{row->m_iPlusRp});
    return lines;
}

// The pointer leads into the manager's own list, so use it at once and don't keep it; null when no
// buff has the id.
const BuffManager::buffData* FindBuff(std::int32_t id) {
    for (const BuffManager::buffData& buff : BuffManager::GetInst().m_lBuffDataList)
        if (buff.m_iId == id) return &buff;
    return nullptr;
}

// The screen the state leads to once the panel is gone: the shop again through the scene's
// MarketOpener, the others through the scene's routes.
void OpenNextOf(State state, RewardResultScene* scene) {
    if (!scene) return;
    using Routes = RewardResultRoutes;
    // The scene is asked for its routes with the name of the wanted call; when it returns none,
    // the step is skipped and no screen opens.
    const auto route = [scene](std::string_view call, const std::function<void(Routes&)>& step) {
        if (Routes* routes = scene->Routes(call)) step(*routes);
    };
    // There is no default: a state missing from these cases opens nothing, so a new state that
    // should lead somewhere needs its case here.
    switch (state) {
        case State::StorageDefault:
        case State::StorageDaily:
        case State::StorageRePayment:
            // The storage list comes back only while it still has entries; after the last one the
            // player stays in the scene.
            if (StorageManager::GetInst().m_lStorageDataList.empty()) return;
            return route("OpenStorageListPanel", [](Routes& r) { r.OpenStorageListPanel(); });
        case State::LobbyRandomAdBox:
        case State::BossReward:
        case State::InvasionReward: return route("LobbySceneStepCheck", [](Routes& r) { r.LobbySceneStepCheck(); });
        case State::LobbyMarket:
        case State::PlayMarket:
            if (MarketOpener* market = SceneController::Find<MarketOpener>()) {
                market->OpenMarketPanel(MarketOpener::PanelTap::Default, MarketOpener::PanelState::None);
            } else {
                engine::Log::Warning("reward reveal: the scene has no shop to open again");
            }
            return;
        case State::PvPRankReward: return route("OpenPvPPanel", [](Routes& r) { r.OpenPvPPanel(); });
        case State::StaterLeadPopUp: return route("OpenMapSelectPanel", [](Routes& r) { r.OpenMapSelectPanel(); });
        case State::BanishPointGacha:
            return route("OpenBanishPointPanel", [](Routes& r) { r.OpenBanishPointPanel(Routes::kBanishPointMenu); });
        case State::ChallengeReward: return route("OpenChallengeRewardPanel", [](Routes& r) { r.OpenChallengeRewardPanel(); });
        case State::GuideMissionReward: return route("OpenMissionPanel", [](Routes& r) { r.OpenMissionPanel(false); });
        case State::CollectionEvent: return route("ShowCollectionEventPanel", [](Routes& r) { r.ShowCollectionEventPanel(); });
        case State::CollectionCharacter:
            return route("ShowCollectionRewardPanel", [](Routes& r) { r.ShowCollectionRewardPanel(); });
        case State::WorkShop: return route("OpenWorkshopPanel", [](Routes& r) { r.OpenWorkshopPanel(false); });
    }
}

}  // namespace

// Layouts create the panel by this name. Each atlas field falls back to the value the member
// already has, so a layout names only those it changes.
void LobbyScene_RewardResultPanel::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_RewardResultPanel", [](engine::GameObject& object, const engine::UiTemplateFields& f) {
        auto* panel = object.AddComponent<LobbyScene_RewardResultPanel>();
        panel->m_pShopAtlas = f.String("shopAtlas", panel->m_pShopAtlas);
        panel->m_pLobbyAtlas = f.String("lobbyAtlas", panel->m_pLobbyAtlas);
        panel->m_pInvenAtlas = f.String("invenAtlas", panel->m_pInvenAtlas);
        panel->m_pItemAtlas = f.String("itemAtlas", panel->m_pItemAtlas);
    });
}

// The position in the table is the box's enum value, so both must keep the same order: 2 gives
// "nomal", 9 gives "halloween". A value outside the table gives an empty skin, and OpenPanel then
// leaves the skeleton's skin alone.
std::string_view LobbyScene_RewardResultPanel::BoxSkin(BoxType box) {
    static constexpr std::array<std::string_view, 10> kSkins = {"starter1", "starter2", "nomal", "rare", "uniq",
                                                                "coin",     "cube",     "basic", "ad",  "halloween"};
    const auto index = static_cast<std::int32_t>(box);
    return index >= 0 && index < static_cast<std::int32_t>(kSkins.size()) ? kSkins[static_cast<std::size_t>(index)]
                                                                         : std::string_view();
}

// An empty place means that no event is sent. The shops report only gold here, so a bought ruby or
// citizen reward gives an empty place.
std::string_view LobbyScene_RewardResultPanel::AnalyticsPlace(PanelState state, RewardManager::Type type) {
    switch (state) {
        case State::StorageDefault: return "StorageDefualt";
        case State::StorageDaily: return "StorageDaliy";
        case State::StorageRePayment: return "StorageRePayment";
        case State::LobbyRandomAdBox: return "LobbyAdReward";
        case State::LobbyMarket:
        case State::PlayMarket: return type == Type::Gold ? "Market" : "";
        case State::BossReward: return "BossClearReward";
        case State::InvasionReward: return "OccupationReward";
        case State::PvPRankReward: return "PvPReward";
        case State::BanishPointGacha: return "BanishPointReward";
        case State::ChallengeReward: return "ChallengeReward";
        case State::GuideMissionReward: return "GuideMissionReward";
        default: return "";
    }
}

// Gold from a shop is added in full; other gold fills the purse up to the cap. With a cap of 1000
// and 900 held, a reward of 300 gives 1000, but 1200 from a shop.
std::int64_t LobbyScene_RewardResultPanel::CreditedGold(PanelState state, std::int64_t gold, std::int64_t n,
                                                        std::int64_t cap) {
    if (IsMarket(state)) return gold + n;
    // A purse may already be over the cap through a purchase. Without this line the minimum below
    // would cut it down: 1100 held under a cap of 1000 would become 1000.
    if (gold >= cap) return gold;
    return std::min(gold + n, cap);
}

// 24999 still shows "shop_gold_1" and 25000 the second image; 250000 passes 249999 and shows
// "shop_gold_4".
std::string LobbyScene_RewardResultPanel::GoldImage(std::int64_t n) {
    static constexpr std::array<Step, 4> kSteps = {
        {{499999, "shop_gold_5"}, {249999, "shop_gold_4"}, {49999, "shop_gold_3"}, {24999, "shop_gold_2"}}};
    return ImageByAmount(n, kSteps, "shop_gold_1");
}

// 59 rubies show the first image, 60 the second, 405 the fourth and 1500 the sixth.
std::string LobbyScene_RewardResultPanel::RubyImage(std::int64_t n) {
    static constexpr std::array<Step, 5> kSteps = {
        {{1499, "shop_ruby_6"}, {699, "shop_ruby_5"}, {404, "shop_ruby_4"}, {129, "shop_ruby_3"}, {59, "shop_ruby_2"}}};
    return ImageByAmount(n, kSteps, "shop_ruby_1");
}

// 4999 shows the first image, 5000 the second and 100000 the fifth.
std::string LobbyScene_RewardResultPanel::FuelImage(std::int64_t n) {
    static constexpr std::array<Step, 4> kSteps = {
        {{99999, "shop_fuel_5"}, {49999, "shop_fuel_4"}, {9999, "shop_fuel_3"}, {4999, "shop_fuel_2"}}};
    return ImageByAmount(n, kSteps, "shop_fuel_1");
}

// The bounds lie one second under 5, 10 and 30 days: 432000 seconds, exactly 5 days, already show
// the second image, and 2592000 seconds the fourth.
std::string LobbyScene_RewardResultPanel::ShieldImage(std::int64_t seconds) {
    static constexpr std::array<Step, 3> kSteps = {{{2591999, "shop_shield_4"}, {863999, "shop_shield_3"}, {431999, "shop_shield_2"}}};
    return ImageByAmount(seconds, kSteps, "shop_shield_1");
}

// The children are looked up once and may be missing; later uses check for null and skip that
// part. The button on "TouchArea" is what drives the reveal, so without it neither the next reward
// nor the closing is reached by touch.
void LobbyScene_RewardResultPanel::Awake() {
    engine::GameObject* owner = Owner();
    m_pRewardContent = owner->FindChild("RewardContent");
    m_pRemainReward = owner->FindChild("RemainReward");
    if (engine::GameObject* label = owner->FindChild("MessageLabel")) m_pMessageLabel = label->GetComponent<engine::UiLabel>();
    if (engine::GameObject* box = owner->FindChild("BoxAnim")) m_pBoxAnim = box->GetComponent<engine::Skeleton>();
    const engine::GameObject* touch = owner->FindChild("TouchArea");
    if (auto* button = touch ? touch->GetComponent<engine::UiButton>() : nullptr) {
        button->SetOnClick([this] { UpdateRewardResult(); });
    }
}

// The reward list must be filled before this call, since the remaining count is taken from it
// here. No reward is revealed yet: the card stays hidden until the first touch.
void LobbyScene_RewardResultPanel::OpenPanel(PanelState state, BoxType box) {
    m_ePanelState = state;
    m_eBoxType = box;
    // Cleared so that the notice at closing depends only on gold revealed in this opening.
    m_isGetGold = false;
    Owner()->SetActive(true);
    // Empty outside the lobby. RefreshGoods then turns to the run's host, and ClosePanel gives no
    // gold notice.
    lobbyScene = SceneController::Find<LobbyScene_Controller>();
    m_isTouch = true;
    const std::string_view skin = BoxSkin(box);
    if (engine::Skeleton* anim = m_pBoxAnim.Get(); anim && !skin.empty()) anim->SetSkin(skin);
    if (engine::GameObject* card = m_pRewardContent.Get()) card->SetActive(false);
    SetRemainCount(RewardManager::GetInst().m_lParseRewardDataList.size());
    if (engine::UiLabel* prompt = m_pMessageLabel.Get()) prompt->Owner()->SetActive(true);
    SetPrompt("REWARD_BOX_TOUCH");
    m_isFirstOpen = true;
}

// One touch, one reward. The touch lock is taken first and given back by the last task below, so
// quick taps in between neither skip a card nor take two rewards.
void LobbyScene_RewardResultPanel::UpdateRewardResult() {
    if (!m_isTouch) return;
    m_isTouch = false;
    std::vector<RewardManager::RewardData>& rewards = RewardManager::GetInst().m_lParseRewardDataList;
    // The lock stays taken on this path, so a second tap in the same frame can't close the panel
    // twice while its object waits to be destroyed.
    if (rewards.empty()) {
        ClosePanel();
        return;
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayShot("boxopen");
    // A copy, because the entry is erased below while UpdatePanel reads the reward only after the
    // animation.
    m_pRewardData = rewards.front();
    // The front entry is still in the list, hence one less: with three waiting, the first touch
    // shows 2.
    SetRemainCount(rewards.size() - 1);
    // The first box of an opening plays "open", the following ones "open_re".
    const char* animation = m_isFirstOpen ? "open" : "open_re";
    m_isFirstOpen = false;
    // Without a skeleton the wait is zero and the card follows without an animation.
    float duration = 0;
    if (engine::Skeleton* box = m_pBoxAnim.Get()) {
        box->SetAnimation(0, animation, false);
        duration = box->AnimationDuration(animation);
    }
    engine::Tasks::Stop(m_cOpenCorutine);
    // The card waits until the box has finished opening. Its scale is set to zero before
    // UpdatePanel, so a card still visible from the previous reward doesn't show the new content
    // at full size.
    m_cOpenCorutine = engine::Tasks::After(Owner(), duration, [this] {
        if (engine::Skeleton* box = m_pBoxAnim.Get()) box->SetAnimation(0, "open_idle", true);
        if (engine::GameObject* card = m_pRewardContent.Get()) engine::Transform::Of(card)->SetLocalScale({0, 0, 0});
        UpdatePanel();
    });
    // Erased now and not in the task, so that UpdatePanel finds only the rewards still to come
    // when it picks the prompt. After the last reward the list is empty and the prompt is
    // "REWARD_BOX_ALL_TOUCH".
    rewards.erase(rewards.begin());
    // Counted from the touch, so it covers the animation, the showing of the card and a rest.
    // Crediting happens inside the delayed UpdatePanel: an earlier unlock would let the next touch
    // stop that task, and the reward already taken off the list would never be credited.
    engine::Tasks::After(Owner(), duration + kCardShowTime + kTouchRest, [this] { m_isTouch = true; });
}

void LobbyScene_RewardResultPanel::UpdatePanel() {
    SetPrompt(RewardManager::GetInst().m_lParseRewardDataList.empty() ? "REWARD_BOX_ALL_TOUCH" : "REWARD_BOX_TOUCH");
    // One card serves all rewards, so the parts that only some types use are hidden first.
    // Otherwise the ability lines of an item would still stand on the gold card after it.
    for (const char* part : {"Item", "Item/ItemAbilityName", "Item/ItemAbilityValue", "Item/Count", "Item/Message",
                             "Character", "NewAlram"})
        ShowCard(part, false);
    // The reference is text whose meaning depends on the type: an amount, seconds or a citizen's
    // JSON. What isn't a whole number reads as 0; the types that need the text itself take it from
    // the reward.
    const std::int64_t n = platform::Invariant::ParseInt64(m_pRewardData.m_strRef).value_or(0);
    switch (m_pRewardData.m_eType) {
        case Type::Gold: FillGold(n); break;
        case Type::Ruby: FillRuby(n); break;
        case Type::PrepareBuff: FillPrepareBuff(); break;
        case Type::Character: FillCharacter(); break;
        case Type::Item: FillItem(); break;
        case Type::Entity: FillEntity(n); break;
        case Type::Fuel: FillFuel(n); break;
        default: break;  // packages and gachas have no card of their own
    }
    // After the fill, since the size has to follow the image just set.
    if (auto* img = CardPart<engine::UiSprite>("Item/Img")) img->MakePixelPerfect();
    engine::GameObject* card = m_pRewardContent.Get();
    if (!card) return;
    card->SetActive(true);
    engine::Transform* t = engine::Transform::Of(card);
    // A tween left from the previous card would go on writing the same scale as the new one.
    engine::Tweens::Kill(t);
    t->SetLocalScale({0, 0, 0});
    engine::Tweens::ScaleTo(t, 1.0f, kCardGrowTime).SetEase(engine::Ease::OutBack).SetLink(card);
}

// Common card of gold, rubies, fuel and prepare buffs. The message shows the reference as it came,
// so "500" reads "+500", while the image was chosen by the caller. An empty image leaves the
// sprite untouched.
void LobbyScene_RewardResultPanel::FillAmount(const char* back, const char* typeKey, const std::string& name,
                                              const std::string& image, const std::string& atlas) {
    SetCardSprite("RewardBack", back);
    SetCardText("RewardTypeName", Text(typeKey));
    SetCardText("Name", name);
    ShowCard("Item", true);
    ShowCard("Item/Message", true);
    SetCardText("Item/Message", "+" + m_pRewardData.m_strRef);
    if (!image.empty()) SetCardSprite("Item/Img", image, atlas);
}

// Shows the card and credits the gold in one step, so it must run exactly once per reward.
void LobbyScene_RewardResultPanel::FillGold(std::int64_t n) {
    // Read by GoldNotice when the panel closes.
    m_isGetGold = true;
    FillAmount("shop_gacha_bg_coin", "GOODS", Text("NORMAL_GOODS"), GoldImage(n), m_pShopAtlas);
    PlayerManager& player = PlayerManager::GetInst();
    player.SetGold(ClampInt(CreditedGold(m_ePanelState, player.GetGold(), n, LimitedGold())));
    const std::string_view place = AnalyticsPlace(m_ePanelState, Type::Gold);
    // The event carries the reward's own amount, not the part that found room under the cap.
    if (!place.empty()) AnalyticsManager::GetInst().RetentionGoldGet(std::string(place), ClampInt(n));
    // Has to follow SetGold, so that the display is refreshed with the new purse.
    RefreshGoods();
}

// Rubies have no cap. The held amount is widened before the addition, so the sum can't overflow an
// int before it is clamped.
void LobbyScene_RewardResultPanel::FillRuby(std::int64_t n) {
    FillAmount("shop_gacha_bg_cube", "GOODS", Text("SPECIAL_GOODS"), RubyImage(n), m_pShopAtlas);
    PlayerManager& player = PlayerManager::GetInst();
    player.SetRuby(ClampInt(std::int64_t{player.GetRuby()} + n));
    const std::string_view place = AnalyticsPlace(m_ePanelState, Type::Ruby);
    if (!place.empty()) AnalyticsManager::GetInst().RetentionRubyGet(std::string(place), ClampInt(n));
    RefreshGoods();
}

// Buff ids count from 1 and the images from 0: id 3 takes "lobby_start_item_psychokinesis". Only
// the card is filled here; the player's buffs aren't changed.
void LobbyScene_RewardResultPanel::FillPrepareBuff() {
    static constexpr std::array<const char*, 5> kImages = {"lobby_start_item_radioactivity", "lobby_start_item_concentration",
                                                           "lobby_start_item_psychokinesis", "lobby_start_item_masterkey",
                                                           "lobby_start_item_gps"};
    const std::int64_t id = m_pRewardData.m_iRefId;
    // Other ids leave the image.
    const bool known = id >= 1 && id <= static_cast<std::int64_t>(kImages.size());
    FillAmount("shop_gacha_bg_buff", "PREPARE_BUFF", Text("PREPARE_BUFF_NAME_" + std::to_string(id)),
               known ? kImages[static_cast<std::size_t>(id - 1)] : "", m_pLobbyAtlas);
}

// The reference id picks the kind: 1 the front ad removal, 2 and 4 the video ad removal, 3 the PvP
// shield. The amount line of FillAmount isn't used, so "Item/Message" stays hidden as UpdatePanel
// left it.
void LobbyScene_RewardResultPanel::FillEntity(std::int64_t n) {
    ShowCard("Item", true);
    switch (m_pRewardData.m_iRefId) {
        case 1:
            SetCardSprite("RewardBack", "shop_gacha_bg_nomal_ad");
            SetCardText("RewardTypeName", Text("AD_DELETE"));
            SetCardText("Name", Text("FRONT_AD_DELETE"));
            SetCardSprite("Item/Img", "shop_ad_1", m_pShopAtlas);
            break;
        case 2:
        case 4:
            SetCardSprite("RewardBack", "shop_gacha_bg_nomal_ad");
            SetCardText("RewardTypeName", Text("AD_DELETE"));
            // Id 4 adds its reference to the name: a reference of "30" ends the name with " + 30".
            SetCardText("Name", m_pRewardData.m_iRefId == 2 ? Text("VIDEO_AD_DELETE")
                                                            : Text("VIDEO_AD_DELETE") + " + " + m_pRewardData.m_strRef);
            SetCardSprite("Item/Img", "shop_ad_2", m_pShopAtlas);
            break;
        case 3:
            SetCardSprite("RewardBack", "shop_gacha_bg_nomal_shield");
            SetCardText("RewardTypeName", Text("PVP_SHIELD"));
            // For the shield the amount is a time in seconds, shown as a duration in place of a
            // name.
            SetCardText("Name", SubUtill::GetStringTimeBySecond(ClampInt(n)));
            SetCardSprite("Item/Img", ShieldImage(n), m_pShopAtlas);
            break;
        default: break;
    }
}

// Unlike gold and rubies, no player value is written here; the card is filled and the goods
// display refreshed.
void LobbyScene_RewardResultPanel::FillFuel(std::int64_t n) {
    FillAmount("shop_gacha_bg_fuel", "GOODS", Text("FUEL"), FuelImage(n), m_pShopAtlas);
    RefreshGoods();
}

// The reference holds the citizen as a JSON map, from which an owned character is built for the
// card. A reference that doesn't read is logged and ends the fill before any text, costume or
// event.
void LobbyScene_RewardResultPanel::FillCharacter() {
    ShowCard("Character", true);
    const auto value = platform::JsonReader::Read(m_pRewardData.m_strRef);
    const auto own = value && value->IsMap() ? CharacterManager::CreateCharacterOwn(value->AsMap()) : nullptr;
    if (!own) {
        engine::Log::Error("reward reveal: a citizen reward whose reference does not read");
        return;
    }
    const CharacterManager::CharacterBaseData& data = *own->m_pData;
    SetCardText("Name", data.m_strName);
    SetCardSprite("RewardBack", data.m_iRareType == 3   ? "shop_gacha_bg_uniq"
                                : data.m_iRareType == 2 ? "shop_gacha_bg_rare"
                                                        : "shop_gacha_bg_nomal");
    // Hidden by default, since the card may still show the skill of an earlier citizen; only a
    // named citizen turns it on again below.
    ShowCard("Character/SkillBack", false);
    // Grade 1 is a mutant. Mutants show their figure and pollution, citizens theirs and the
    // ability grid, so each pair is switched both ways on every fill.
    const bool mutant = data.m_iGrade == 1;
    ShowCard("Character/MutantFigure", mutant);
    ShowCard("Character/CitizenFigure", !mutant);
    ShowCard("Character/AbilityGrid", !mutant);
    ShowCard("Character/PollutionImg", mutant);
    ShowCard("Character/PollutionLabel", mutant);
    if (mutant) {
        const std::string level = std::to_string(data.m_iStartPollutionLevel);
        // Replaces the background chosen by rarity above. A start level of 2 gives
        // "shop_gacha_bg_star2" and the label "2 / 2".
        SetCardSprite("RewardBack", "shop_gacha_bg_star" + level);
        SetCardText("RewardTypeName", Text("MUTATION"));
        SetCardText("Character/PollutionLabel", level + " / " + level);
    } else {
        SetCardText("RewardTypeName", Text("CITIZEN"));
        const GlobalManager& globals = GlobalManager::GetInst();
        const std::pair<const char*, std::int32_t> abilities[] = {
            {"Con", data.m_iCon}, {"Dex", data.m_iDex}, {"Str", data.m_iStr}, {"Luck", data.m_iLuck}};
        // Each name serves twice: as the child under "AbilityGrid" and, in capitals, within the
        // constant's key. "Con" leads to "Character/AbilityGrid/Con" and "ABILITY_CON_MAX".
        for (const auto& [name, v] : abilities) {
            std::string key = std::string("ABILITY_") + name + "_MAX";
            // The cast matters because toupper is undefined for a negative char.
            for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            const float max = globals.GetConstValue_Float(key);
            const std::string grid = std::string("Character/AbilityGrid/") + name;
            // The bar takes a share of the maximum: 30 of 120 gives 0.25. A maximum of zero gives
            // an empty bar instead of a division by zero.
            if (auto* slider = CardPart<engine::UiProgressBar>(grid + "/Slider")) slider->SetValue(max > 0 ? v / max : 0);
            SetCardText(grid + "/Label", std::to_string(v) + "/" + globals.GetConstValue(key));
        }
        // 0 means an ordinary citizen, who has neither a skill nor a new mark on the card.
        if (own->m_iNamedId != 0) {
            if (const auto named = CharacterManager::GetInst().GetCitizenNamedData(own->m_iNamedId)) {
                ShowCard("Character/SkillBack", true);
                for (const std::int32_t buffId : named->m_aBuffIds) {
                    SetCardText("Character/SkillBack/Name", Text("BUFF_NAME_" + std::to_string(buffId)));
                    SetCardText("Character/SkillBack/Explain", Text("BUFF_EXPLAIN_" + std::to_string(buffId)));
                    const BuffManager::buffData* buff = FindBuff(buffId);
                    SetCardSprite("Character/SkillBack/SkillImg/Sprite", "ingame_buff_item_" + (buff ? buff->m_strResName : ""));
                }
                ShowCard("NewAlram", !named->m_isCollect);
            }
        }
    }
    if (auto* figure = CardPart<engine::Skeleton>(mutant ? "Character/MutantFigure" : "Character/CitizenFigure")) {
        const CharacterManager& characters = CharacterManager::GetInst();
        characters.SetBaseCostume(*figure, data);
        characters.SetFaceCostume(*figure, data, "happy");
        characters.SetEquipItemCostume(*figure, data, own->m_lEquipItem);
    }
    const std::string_view place = AnalyticsPlace(m_ePanelState, Type::Character);
    // Citizens are reported by rarity, not by an amount.
    if (!place.empty()) AnalyticsManager::GetInst().RetentionCitizenGet(std::string(place), data.m_iRareType);
}

// Fills the card from the item's row. An id without a row leaves before any item part is shown.
// The item isn't put into the inventory here.
void LobbyScene_RewardResultPanel::FillItem() {
    const ItemManager& items = ItemManager::GetInst();
    const std::int64_t id = m_pRewardData.m_iRefId;
    const auto row = items.GetItemData(id);
    if (!row) return;
    for (const char* part : {"Item", "Item/Count", "Item/ItemAbilityName", "Item/ItemAbilityValue"}) ShowCard(part, true);
    SetCardText("Item/Count", "X " + m_pRewardData.m_strRef);
    SetCardSprite("RewardBack", row->m_iGrade == 3   ? "shop_gacha_bg_uniq"
                                : row->m_iGrade == 2 ? "shop_gacha_bg_rare"
                                                     : "shop_gacha_bg_nomal");
    SetCardText("Name", items.GetItemName(id));
    std::vector<Line> lines;
    std::string image;
    // The type picks the image prefix, the type name and the table the bonus lines come from.
    // Materials have no lines, and a bot without its own data row gets none either.
    switch (row->m_iType) {
        case 1:
            image = "item_" + row->m_strResName;
            SetCardText("RewardTypeName", Text("MATERIAL"));
            break;
        case 4:
            image = "inven_pet_" + row->m_strResName;
            SetCardText("RewardTypeName", Text("BOT"));
            if (const ItemManager::ItemBotData* bot = items.GetBotItemDataByItemId(id)) {
                AddLine(lines, Text("ATTACK_DAMAGE"), std::int64_t{bot->m_iAttackDamage});
                AddLine(lines, Text("ATTACK_DELAY"), bot->m_fAttackDelay);
                AddLine(lines, Text("DETECT_RANGE"), bot->m_fDetectRagne);
            }
            break;
        case 3:
            image = "inven_mask_" + row->m_strResName;
            SetCardText("RewardTypeName", Text("MASK"));
            lines = BonusLines(items.GetMaskItemDataByItemId(id));
            break;
        case 2:
            image = "inven_" + row->m_strResName;
            SetCardText("RewardTypeName", Text("SUIT"));
            lines = BonusLines(items.GetSuitItemDataByItemId(id));
            break;
        default: break;
    }
    // Materials, type 1, have their images in the item atlas; suits, masks and bots in the
    // inventory atlas.
    if (!image.empty()) SetCardSprite("Item/Img", image, row->m_iType == 1 ? m_pItemAtlas : m_pInvenAtlas);
    // Names and values go to two labels side by side. Both strings get one line break per entry,
    // so the rows stay level: Con 5 and Luck 2 give "Con" and "Luck" on the left, ": 5" and ": 2"
    // on the right.
    std::string names, values;
    for (const Line& line : lines) {
        names += line.name + "\n";
        values += ": " + line.value + "\n";
    }
    // Written even when empty, which clears the lines of the item shown before.
    SetCardText("Item/ItemAbilityName", names);
    SetCardText("Item/ItemAbilityValue", values);
    // The mark needs both: an item that the collection shows and that isn't collected yet.
    ShowCard("NewAlram", row->m_isCollectionShow && !row->m_isCollect);
}

// The order counts: the scene lets go of the panel first, then come the notice and the collection,
// then the panel goes, and the next screen opens last, when nothing of this one is visible.
void LobbyScene_RewardResultPanel::ClosePanel() {
    RewardResultScene* scene = SceneController::Find<RewardResultScene>();
    // Released only if the scene still holds this very panel, so another panel it has taken since
    // keeps its place.
    if (scene && scene->Panel() == this) scene->ReleasePanel();
    if (lobbyScene.Get()) GoldNotice();
    RewardManager::GetInst().NewCollectionAdd();
    const PanelState state = m_ePanelState;
    engine::GameObject* owner = Owner();
    // The delayed tasks hold this panel's pointer and must not run once it is closed.
    engine::Tasks::StopAll(owner);
    // Gone from the screen at once; the object itself goes at the end of the frame, since the
    // touch that closes it is still being delivered.
    owner->SetActive(false);
    engine::GameObject::Destroy(owner);
    OpenNextOf(state, scene);
}

// Speaks up only in the lobby, when this opening revealed gold and the purse is at the cap or over
// it. A purchase gets the plain "GOLD_LIMITED" notice; the other sources go through
// GoldLimitedCheck.
void LobbyScene_RewardResultPanel::GoldNotice() const {
    LobbyScene_Controller* driver = lobbyScene.Get();
    LobbyScene_WebRequest* request = driver ? driver->m_pLobbyWebRequest.Get() : nullptr;
    if (!request || !m_isGetGold || PlayerManager::GetInst().GetGold() < LimitedGold()) return;
    if (IsMarket(m_ePanelState)) {
        request->GoldLimitedNotice("GOLD_LIMITED");
    } else {
        request->GoldLimitedCheck();
    }
}

// The lobby's driver found at opening comes first, then the run's host; with neither, nothing is
// refreshed.
void LobbyScene_RewardResultPanel::RefreshGoods() const {
    if (LobbyScene_Controller* driver = lobbyScene.Get()) {
        driver->SetGoodsUI();
    } else if (PlaySceneHost* run = SceneController::Find<PlaySceneHost>()) {
        run->GameOver(0);
    }
}

// Paths start at "RewardContent", as in "Item/Img". Null for a missing card or child, which the
// setters below take as nothing to do, so a layout may leave parts out.
engine::GameObject* LobbyScene_RewardResultPanel::Card(std::string_view path) const {
    const engine::GameObject* card = m_pRewardContent.Get();
    return card ? card->FindChild(path) : nullptr;
}

void LobbyScene_RewardResultPanel::SetCardText(std::string_view path, const std::string& text) const {
    if (auto* label = CardPart<engine::UiLabel>(path)) label->SetPlainText(text);
}

void LobbyScene_RewardResultPanel::SetCardSprite(std::string_view path, const std::string& sprite,
                                                 const std::string& atlas) const {
    auto* image = CardPart<engine::UiSprite>(path);
    if (!image) return;
    image->SetSpriteName(sprite);
    // An empty atlas keeps the one the sprite already has.
    if (!atlas.empty()) image->SetAtlas(atlas);
}

void LobbyScene_RewardResultPanel::ShowCard(std::string_view path, bool shown) const {
    if (engine::GameObject* part = Card(path)) part->SetActive(shown);
}

void LobbyScene_RewardResultPanel::SetRemainCount(std::size_t count) const {
    const engine::GameObject* group = m_pRemainReward.Get();
    const engine::GameObject* label = group ? group->FindChild("RemainCount") : nullptr;
    if (auto* text = label ? label->GetComponent<engine::UiLabel>() : nullptr) text->SetPlainText(std::to_string(count));
}

void LobbyScene_RewardResultPanel::SetPrompt(std::string_view key) const {
    if (engine::UiLabel* prompt = m_pMessageLabel.Get()) prompt->SetPlainText(Text(key));
}
