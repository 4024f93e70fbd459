#pragma once
// The run's side of opening the shop (added to the run's "SceneController" by ItemsModule): a
// shortage question's OK and the close of a shop purchase's reveal have the run driver make its
// in-run shop, which then opens at the tab and state asked.
#include "engine/core/Component.h"
#include "items/MarketOpener.h"

class PlaySceneMarketHost : public engine::Cloneable<PlaySceneMarketHost>, public MarketOpener {
public:
    void OpenMarketPanel(PanelTap tap, PanelState state) override;
};
