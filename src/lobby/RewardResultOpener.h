#pragma once
// The reward reveal as its openers reach it: a component on "SceneController" of the lobby and of
// the run opens a fresh reveal of the reward list (RewardManager::m_lParseRewardDataList) saying
// where the rewards came from and which box shows them. The reveal lives in src/items.
#include <cstdint>

#include "model/MarketManager.h"

class RewardResultOpener {
public:
    // LobbyScene_RewardResultPanel::PanelState: where the rewards came from.
    enum class PanelState : std::int32_t {
        StorageDefault = 0,
        StorageDaily = 1,
        StorageRePayment = 2,
        LobbyRandomAdBox = 3,
        LobbyMarket = 4,
        PlayMarket = 5,
        BossReward = 6,
        InvasionReward = 7,
        PvPRankReward = 8,
        StaterLeadPopUp = 9,
        BanishPointGacha = 10,
        ChallengeReward = 11,
        GuideMissionReward = 12,
        CollectionEvent = 13,
        CollectionCharacter = 14,
        WorkShop = 15,
    };
    // LobbyScene_RewardResultPanel::BoxType: the box's skin.
    enum class BoxType : std::int32_t {
        Starter1 = 0,
        Starter2 = 1,
        Normal = 2,
        Rare = 3,
        Uniq = 4,
        Gold = 5,
        Ruby = 6,
        Default = 7,
        AdBox = 8,
        Halloween = 9,
    };

    virtual ~RewardResultOpener() = default;

    // A new reveal slides in over the black back; one still open is destroyed without its close.
    virtual void OpenRewardResultPanel(PanelState state, BoxType box) = 0;
    // The open reveal closes as after its last reward (crediting, notice, next screen).
    virtual void CloseRewardResultPanel() = 0;
    virtual bool IsRewardResultOpen() const = 0;
    // One touch on the open reveal (the back key's share of it); nothing when none is open.
    virtual void UpdateRewardResult() = 0;

    // The box of a sale's reveal: gold, ruby, a gacha by the sale's grade (1 Normal, 2 Rare,
    // higher Uniq), a package by its reference id (1 Starter1, else Starter2), else Default.
    static BoxType BoxTypeOfSale(const MarketManager::MarketSaleData& sale);
};
