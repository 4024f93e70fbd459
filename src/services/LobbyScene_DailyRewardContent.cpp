/*
 * Fills one calendar row from its reward data and sets its tick to one of three looks: hidden,
 * plain or stamped in. Init can run again on the same row, so it first stops the tick's earlier
 * tweens and then sets scale and alpha anew.
 */
#include "services/LobbyScene_DailyRewardContent.h"

#include <string>

#include "citizens/SheetWidgets.h"
#include "data/LanguageManager.h"
#include "engine/core/Transform.h"
#include "engine/core/Tweens.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/UiTemplates.h"
#include "model/PlayerManager.h"

using namespace sheetwidgets;

void LobbyScene_DailyRewardContent::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_DailyRewardContent", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_DailyRewardContent>();
    });
}

void LobbyScene_DailyRewardContent::Init(const RewardManager::DailyRewardData& data, bool isTodayGet) {
    engine::GameObject* row = Owner();
    const LanguageManager& texts = LanguageManager::GetInst();
    const std::string day = std::to_string(data.m_iDay);
    Sprite(row, "RewardImg", "lobby_content_profilebox_etc");
    Text(row, "Title", "[ " + texts.GetText("DAILY_REWARD_TITLE", day) + " ]");
    // Day 3 reads its text from "DAILY_REWARD_EXPLAIN_3" and is labelled "DAY3".
    Text(row, "Label", texts.GetText("DAILY_REWARD_EXPLAIN_" + day));
    Text(row, "Day", "DAY" + day);
    Text(row, "RewardImg/Count", std::to_string(data.m_iRef));
    using Type = RewardManager::Type;
    const char* image = data.m_eType == Type::Gold      ? "lobby_icon_gold"
                        : data.m_eType == Type::Ruby    ? "lobby_icon_ruby"
                        : data.m_eType == Type::Package ? "lobby_icon_packagebox"
                        : data.m_eType == Type::Gacha   ? "lobby_icon_randombox"
                                                        : nullptr;
    // A reward type outside the four above leaves the picture as the layout or an earlier Init set
    // it.
    if (image) Sprite(row, "RewardImg/Img", image);
    if (auto* img = PartOf<engine::UiSprite>(row, "RewardImg/Img")) img->MakePixelPerfect();

    engine::GameObject* checker = row->FindChild("Checker");
    auto* tick = checker ? checker->GetComponent<engine::UiWidget>() : nullptr;
    if (!checker || !tick) return;
    engine::Transform* at = engine::Transform::Of(checker);
    // A stamp still running from an earlier opening would go on changing the scale and alpha set
    // below. The two tweens have different targets, so both are killed.
    engine::Tweens::Kill(at);
    engine::Tweens::Kill(tick);
    if (!isTodayGet) {
        // With a last rewarded day of 5, days 1 to 5 show the tick and day 6 hides it.
        checker->SetActive(PlayerManager::GetInst().m_iLastDailyRewardDay >= data.m_iDay);
        // Full size and opacity are restored because a killed stamp may have stopped halfway.
        at->SetLocalScale({1, 1, 1});
        tick->SetAlpha(1);
        return;
    }
    checker->SetActive(true);
    tick->SetAlpha(0);
    at->SetLocalScale({2, 2, 1});
    // Join runs the fade alongside the scaling, so both end after kStampSeconds; the link ties the
    // sequence to the tick's object.
    engine::Tweens::Sequence()
        .Append(engine::Tweens::ScaleTo(at, 1.0f, kStampSeconds))
        .Join(engine::Tweens::Fade(tick, 1.0f, kStampSeconds))
        .SetLink(checker);
}
