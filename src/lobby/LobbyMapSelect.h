#pragma once
// The map selection panel as the lobby's panel hub reaches it (the panel lives in src/explore;
// its part on "SceneController" implements this).
class LobbyMapSelect {
public:
    virtual ~LobbyMapSelect() = default;
    // Slides the panel in over the dark background (unless shown) and opens it.
    virtual void OpenMapSelectPanel() = 0;
    // Hides it and the dark background.
    virtual void CloseMapSelectPanel() = 0;
    virtual bool IsMapSelectPanelOpen() const = 0;
    // The back key's share while it is open: the challenge rewards, else the explore type panel,
    // else the whole panel closes.
    virtual void MapSelectPanelBackKey() = 0;
};
