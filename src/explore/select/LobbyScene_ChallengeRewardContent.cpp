/*
 * Draws one reward row and sends its claim. LookOf works out sprites, texts and colours without
 * touching the row; Init writes that result into the row's parts and binds the button to
 * GetReward. The row keeps a pointer to the reward, so the reward must outlive it.
 */
#include "explore/select/LobbyScene_ChallengeRewardContent.h"

#include "data/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "lobby/PanelParts.h"
#include "model/ItemManager.h"
#include "model/RewardManager.h"

namespace {

using P = PanelParts;

constexpr std::int32_t kBotType = 4;

std::string Txt(std::string_view key) { return LanguageManager::GetInst().GetText(key); }

}  // namespace

// The star test comes before the claimed test. For a reward of 6 stars, 4 stars give a dark label
// and a disabled button; 6 stars give the green button, or the blue one once claimed.
LobbyScene_ChallengeRewardContent::Look LobbyScene_ChallengeRewardContent::LookOf(std::int32_t nowStarCnt, const Reward& reward) {
    Look look{.star = "challenge_reward_star" + std::to_string(reward.m_iStar), .button = "challenge_btn_green", .labelKey = "REWARD_GET"};
    if (nowStarCnt < reward.m_iStar) {
        look.labelColor = engine::ColorF(0.2f, 0.2f, 0.2f);
        look.pressable = false;
    } else if (reward.m_isGet) {
        look.button = "challenge_btn_blue";
        look.labelKey = "REWARD_ALLREADY_GET";
    }
    switch (static_cast<RewardManager::Type>(reward.m_iRewardType)) {
        case RewardManager::Type::Gold: look.rewardSprite = "lobby_icon_gold", look.rewardText = Txt("NORMAL_GOODS"); break;
        case RewardManager::Type::Ruby: look.rewardSprite = "lobby_icon_ruby", look.rewardText = Txt("SPECIAL_GOODS"); break;
        case RewardManager::Type::Gacha:
            look.rewardSprite = "lobby_icon_packagebox";
            look.rewardText = Txt("REWARD_GACHA_NAME_" + std::to_string(reward.m_iRewardRefId));
            break;
        case RewardManager::Type::Item: {
            look.rewardSprite = "lobby_icon_packagebox";
            const ItemManager& items = ItemManager::GetInst();
            // An item the tables lack falls back to the reward's own reference id for its name.
            const auto row = items.GetItemData(reward.m_iRewardRefId);
            look.rewardText = items.GetItemName(row ? row->m_iId : reward.m_iRewardRefId);
            if (row && row->m_iType == kBotType) look.rewardText += " " + Txt("BOT");
            break;
        }
        // Other types leave the reward sprite empty, which makes Init skip the picture and its
        // label; the count is still written.
        default: break;
    }
    look.count = "x " + std::to_string(reward.m_iRewardRef);
    return look;
}

void LobbyScene_ChallengeRewardContent::Init(std::int32_t nowStarCnt, std::int32_t themaId, const Reward& rewardData) {
    m_iThemaId = themaId;
    m_pChallengeRewardData = &rewardData;
    engine::GameObject* row = Owner();
    const Look look = LookOf(nowStarCnt, rewardData);
    P::SetSprite(row->FindChild("Star"), look.star);
    engine::GameObject* button = row->FindChild("GetBtn");
    P::SetSprite(button, look.button);
    if (auto* b = button ? button->GetComponent<engine::UiButton>() : nullptr) {
        // The button gets the sprite as its normal one too, so its own state handling starts from
        // the same picture.
        b->SetNormalSprite(look.button);
        b->SetEnabled(look.pressable);
        b->SetOnClick([this] { GetReward(); });
    }
    engine::GameObject* label = button ? button->FindChild("Label") : nullptr;
    P::SetText(label, Txt(look.labelKey));
    P::SetColor(label, look.labelColor);
    // The picture is resized after the sprite change, so its size follows the new sprite.
    if (!look.rewardSprite.empty()) {
        engine::GameObject* img = row->FindChild("Img");
        P::SetSprite(img, look.rewardSprite);
        if (auto* sprite = img ? img->GetComponent<engine::UiSprite>() : nullptr) sprite->MakePixelPerfect();
        P::SetText(row->FindChild("Label"), look.rewardText);
    }
    P::SetText(row->FindChild("Count"), look.count);
}

void LobbyScene_ChallengeRewardContent::GetReward() {
    // A claimed reward's button stays pressable, so the stop is here. The flag is read through the
    // pointer at the press, not taken from the time of drawing.
    if (!m_pChallengeRewardData || m_pChallengeRewardData->m_isGet) return;
    LobbyScene_WebRequest::ChallengeRewardGet(m_iThemaId, m_pChallengeRewardData->m_iId);
}
