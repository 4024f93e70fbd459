#pragma once
// The tower's ranking (layout kTemplate under the lobby's "InfinityPvPPanel"), over the floor
// panel: the leaderboard's top entries in a grid whose rows grow to the largest list seen and are
// hidden when not needed, and the player's own row. It leaves the black back to the floor panel.
//
// Named children: "BackGround/Scroll View" with "Grid", "BackGround/MyRank" (a rank row),
// "BackGround/CloseBtn" and the hidden row template "Obj/InfinityShelter/RankInfoContent".
#include <string_view>
#include <vector>

#include "battle/RankInfoContent.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"

class InfinityShelterPvPPanel : public engine::Cloneable<InfinityShelterPvPPanel> {
public:
    static constexpr std::string_view kTemplate = "ui/InfinityShelterPvPPanel";
    static void RegisterLayout();

    void Show();
    void Hide();
    bool IsShown() const;
    void OnClick_Close() { Hide(); }

    std::vector<engine::WeakRef<RankInfoContent>> topRank;
    engine::WeakRef<RankInfoContent> myRank;

protected:
    void Awake() override;

private:
    engine::GameObject* Holder() const;
    void Reposition() const;
    engine::WeakRef<engine::GameObject> sc_View, gr_Grid, go_Row;
};
