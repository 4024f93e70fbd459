#pragma once
// The run's side of opening the shop (added to the run's "SceneController" by ItemsModule): a
// shortage question's OK and the close of a shop purchase's reveal open the run driver's in-run
// shop at the tab.
#include "engine/core/Component.h"
#include "items/MarketOpener.h"

class PlaySceneMarketHost : public engine::Cloneable<PlaySceneMarketHost>, public MarketOpener {
public:
    void OpenMarketPanel(PanelTap tap, PanelState state) override;
};
