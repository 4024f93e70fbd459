#pragma once
// The reward reveal: one copy of the layout "ui/RewardResultBack" per opening, made by the
// scene's RewardResultScene. A box sits on screen; each accepted touch opens it on the next
// reward of RewardManager::m_lParseRewardDataList (taken from the front) and shows that reward on
// a card, crediting gold (under the cap "LIMITED_GOLD" but in the shop states) and rubies as they
// show; with the list empty, the next touch closes the panel, which then opens the screen of the
// place the rewards came from. It works in the lobby and in the run.
//
// Touch: armed at open, disarmed by each accepted touch, armed again d + 0.7 s later (d: the
// box's opening animation), 0.7 s after the card shows (BoxOpen runs after d).
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tasks.h"
#include "engine/core/WeakRef.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/UiLabel.h"
#include "lobby/RewardResultOpener.h"
#include "model/RewardManager.h"

class LobbyScene_Controller;

class LobbyScene_RewardResultPanel : public engine::Cloneable<LobbyScene_RewardResultPanel> {
public:
    using PanelState = RewardResultOpener::PanelState;
    using BoxType = RewardResultOpener::BoxType;

    static constexpr std::string_view kTemplate = "ui/RewardResultBack";
    // After the box's opening, then the card's show: the wait before the next touch.
    static constexpr float kCardShowTime = 0.2f;
    static constexpr float kTouchRest = 0.5f;

    // Registers the layout type "LobbyScene_RewardResultPanel" (fields: the four atlas names).
    static void RegisterLayout();

    // The skin of a box type; empty outside 0..9 (the template's skin stays).
    static std::string_view BoxSkin(BoxType box);
    // The place reported to analytics for a reward of that type shown in that state; empty for
    // none (the shop states report gold only).
    static std::string_view AnalyticsPlace(PanelState state, RewardManager::Type type);
    // The player's gold after a gold reward of n: no cap in the shop states; otherwise nothing
    // from the cap on, and never above it.
    static std::int64_t CreditedGold(PanelState state, std::int64_t gold, std::int64_t n, std::int64_t cap);
    // The card images by amount (shop atlas).
    static std::string GoldImage(std::int64_t n);
    static std::string RubyImage(std::int64_t n);
    static std::string FuelImage(std::int64_t n);
    static std::string ShieldImage(std::int64_t seconds);

    // On a fresh copy: the state and the box, touch armed, the card hidden, the count of rewards.
    void OpenPanel(PanelState state, BoxType box);
    // One touch (the touch area, the scene's back key): ignored while disarmed; closes the panel
    // when no reward is left; otherwise opens the box on the next one.
    void UpdateRewardResult();
    // Closes: the black back, the gold-cap notice (lobby), the collection marks, the copy
    // destroyed at once, then the next screen by the state.
    void ClosePanel();
    // Fills the card for m_pRewardData.
    void UpdatePanel();

    PanelState GetPanelState() const { return m_ePanelState; }
    bool IsTouchArmed() const { return m_isTouch; }

    PanelState m_ePanelState = PanelState::StorageDefault;
    BoxType m_eBoxType = BoxType::Default;
    std::string m_pShopAtlas = "ShopAtlas", m_pLobbyAtlas = "LobbyAtlas", m_pInvenAtlas = "InvenAtlas",
                m_pItemAtlas = "ItemAtlas";
    engine::WeakRef<engine::GameObject> m_pRewardContent, m_pRemainReward;
    engine::WeakRef<engine::UiLabel> m_pMessageLabel;
    engine::WeakRef<engine::Skeleton> m_pBoxAnim;
    bool m_isFirstOpen = true;
    engine::TaskHandle m_cOpenCorutine;
    RewardManager::RewardData m_pRewardData;
    bool m_isTouch = false;
    bool m_isGetGold = false;
    engine::WeakRef<LobbyScene_Controller> lobbyScene;

protected:
    void Awake() override;

private:
    // The card's part at that path under m_pRewardContent, or null.
    engine::GameObject* Card(std::string_view path) const;
    template <class T>
    T* CardPart(std::string_view path) const {
        engine::GameObject* part = Card(path);
        return part ? part->GetComponent<T>() : nullptr;
    }
    void SetCardText(std::string_view path, const std::string& text) const;
    void SetCardSprite(std::string_view path, const std::string& sprite, const std::string& atlas = {}) const;
    void ShowCard(std::string_view path, bool shown) const;
    void SetRemainCount(std::size_t count) const;
    void SetPrompt(std::string_view key) const;

    // A card of an amount: back, type name, name, "+" and the amount, and the image (none: kept).
    void FillAmount(const char* back, const char* typeKey, const std::string& name, const std::string& image,
                    const std::string& atlas);
    void FillGold(std::int64_t n);
    void FillRuby(std::int64_t n);
    void FillPrepareBuff();
    void FillEntity(std::int64_t n);
    void FillFuel(std::int64_t n);
    void FillCharacter();
    void FillItem();
    // The gold and ruby labels of the scene: the lobby's counting labels, or the run's result panel.
    void RefreshGoods() const;
    // The once-only or every-time gold-cap notice of the lobby.
    void GoldNotice() const;
};
