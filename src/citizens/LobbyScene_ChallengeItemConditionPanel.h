#pragma once
// The item conditions of the selected map's challenge run ("ui/ChallengeItemConditionPanel" under
// the lobby's "ChallengeItemConditionPanel"): the three required items (rows "Rows/Mask",
// "Rows/Suit", "Rows/Bot", each with the frame "BG" and its image "BG/Img", "Name" and the scroll
// view "View" around "View/Desc") with the themes in which each can be found.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

class LobbyScene_ChallengeItemConditionPanel : public engine::Cloneable<LobbyScene_ChallengeItemConditionPanel> {
public:
    static constexpr std::string_view kTemplate = "ui/ChallengeItemConditionPanel";
    static void RegisterLayout();

    // The description of an item found in those themes (their names, a line each), or the red
    // "EXPLORE_GET_IMPOSSIBLE" for none; an ad-only item adds the green "AD_ONLY_ITEM" line.
    static std::string Description(const std::vector<std::int32_t>& themes, bool isAd);

    // Shows the panel (no slide-in) and fills its rows.
    void OpenChallengeItemCondition();
    void CloseChallengeItemCondition();
    bool IsShown() const;
    void ItemSet();

private:
    engine::GameObject* Shown() const;
};
