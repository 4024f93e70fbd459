#pragma once
// The settings panel and the side panels it opens, as parts of the lobby (a scene part of
// ServicesModule): their layouts under the lobby's holders ("SettingPanel", "LanguagePanel",
// "MappingRegistPanel", "MappingLoginPanel", "NationSelectPanel"), the hub's side of those panels
// (LobbyHubPanel), and what the account answers ask of them (AccountPanels). The promotion code
// and the credits are the hub's own panels: their layouts go under "PromoCodeInputPanel" and
// "CreditsPanel" with their buttons bound to the hub's operations.
#include "engine/core/Component.h"
#include "lobby/LobbyHubPanel.h"
#include "services/AccountPanels.h"

class LobbyScene_SettingPanel;
class LobbyScene_MappingRegistPanel;
class LobbyScene_MappingLoginPanel;
class LobbyScene_FlagSelectPanel;
class LobbyScene_LanguagePanel;

class LobbyAccountPanelHost : public engine::Cloneable<LobbyAccountPanelHost>, public LobbyHubPanel, public AccountPanels {
public:
    static constexpr std::string_view kPromoTemplate = "ui/PromoCodeInputPanel";
    static constexpr std::string_view kCreditsTemplate = "ui/CreditsPanel";

    static void RegisterLayouts();
    static void Build();

    // The lobby's panels, or null.
    static LobbyScene_SettingPanel* SettingPanel();
    static LobbyScene_MappingRegistPanel* MappingRegistPanel();
    static LobbyScene_MappingLoginPanel* MappingLoginPanel();
    static LobbyScene_FlagSelectPanel* FlagSelectPanel();
    static LobbyScene_LanguagePanel* LanguagePanel();

    // ---- LobbyHubPanel ----
    bool OwnsPanel(Id panel) const override;
    void OpenPanel(Id panel, const Args& args) override;
    void ClosePanel(Id panel) override;

    // ---- AccountPanels ----
    void OpenSettingPanel() override;
    void CloseMappingRegistPanel() override;
    void ClosePromoCodePanel() override;
    void NowFlagSet() override;

private:
    // fn(the panel of that hub id) when the lobby holds it.
    template <class Fn>
    static void WithPanel(Id panel, Fn&& fn);
};
