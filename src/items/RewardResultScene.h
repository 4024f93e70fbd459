#pragma once
// The scene's side of the reward reveal, a component on "SceneController" of the lobby and of the
// run (added by the items module's scene parts): it makes each reveal from "ui/RewardResultBack"
// under the scene's "RewardBackPanel", slides the copy in from local y -750 to -50 in 0.2 s
// (out-quad) over the back panel's "BlackBack", opens it and keeps it as the live reveal (in the
// lobby also as the driver's m_pRewardResultPanel) until its close clears it. It holds the routes
// of the screens the close opens (RewardResultRoutes; the lobby's are LobbyRewardRoutes).
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "items/RewardResultRoutes.h"
#include "lobby/RewardResultOpener.h"

class LobbyScene_RewardResultPanel;

class RewardResultScene : public engine::Cloneable<RewardResultScene>, public RewardResultOpener {
public:
    static constexpr std::string_view kBackPanel = "RewardBackPanel";
    static constexpr std::string_view kBlackBack = "BlackBack";
    static constexpr float kSlideFromY = -750;
    static constexpr float kSlideToY = -50;
    static constexpr float kSlideTime = 0.2f;

    // ---- RewardResultOpener ----
    void OpenRewardResultPanel(PanelState state, BoxType box) override;
    void CloseRewardResultPanel() override;
    bool IsRewardResultOpen() const override;
    void UpdateRewardResult() override;

    // The live reveal, or null.
    LobbyScene_RewardResultPanel* Panel() const;
    // The close's share: the back panel's "BlackBack" hidden, the live reference cleared.
    void ReleasePanel();

    // Where the screens are reached; null, reported as an unbound seam of that call, when the
    // scene has set none.
    RewardResultRoutes* Routes(std::string_view call);
    // The routes the scene's part sets (they outlive the reveal: a component of the same object,
    // or a test's); null unbinds them.
    void SetRoutes(RewardResultRoutes* routes) { m_pRoutes = routes; }

private:
    // The scene's "RewardBackPanel": the lobby driver's, else the first of that name.
    engine::GameObject* BackPanel() const;
    void ShowBlackBack(bool shown) const;

    engine::WeakRef<engine::GameObject> m_pRewardResultPanel;
    RewardResultRoutes* m_pRoutes = nullptr;
};
