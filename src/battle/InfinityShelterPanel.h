#pragma once
// The tower's floor panel (layout kTemplate under the lobby's "InfinityShelterPanel"): a window of
// MAX_FLOOR floors from one below the player's current floor (the highest unlocked tower map, at
// least 1001), each a row marked cleared, current or locked, an end row after the tower's top
// floor, the current floor and the player's rank on top. Shown with the lobby's black back.
//
// Named children: "BackGround/CurrentFloor", "BackGround/CurrentRanking", "BackGround/CloseBtn",
// "BackGround/StartBtn", "BackGround/RankingBtn", "Scroll View" with "Table", and the hidden row
// template "Obj/InfinityShelter/InfinityShelterContent".
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/InfinityShelterContent.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "model/MapManager.h"

class InfinityShelterPanel : public engine::Cloneable<InfinityShelterPanel> {
public:
    static constexpr std::string_view kTemplate = "ui/InfinityShelterPanel";
    static constexpr std::int32_t kFirstFloor = 1001;
    static constexpr std::int32_t kTowerMaps = 1000;
    static constexpr std::size_t MAX_FLOOR = 6;
    static void RegisterLayout();

    using Map = std::shared_ptr<MapManager::MapData>;
    struct Row {
        InfinityShelterContent::State state = InfinityShelterContent::State::None;
        Map map;
    };
    struct Window {
        std::int32_t currentFloorID = kFirstFloor;
        std::vector<Row> rows;  // MAX_FLOOR + 1
    };
    // The rows of the floor list for a map list (the tower's maps are those from id 1000).
    static Window WindowOf(const std::vector<Map>& maps);

    // The panel and the black back shown, the ranking hidden, then Refersh.
    void Show();
    void Hide();
    bool IsShown() const;
    void Refersh();
    // The current floor selected for the next run and the citizen list opened for the tower.
    void OnClick_StartExplore();
    void OnClick_Ranking();
    void OnClick_Close() { Hide(); }

    std::vector<engine::WeakRef<InfinityShelterContent>> li_Content;
    std::int32_t currentFloorID = kFirstFloor;

protected:
    void Awake() override;

private:
    engine::GameObject* Holder() const;
    void Reposition() const;
    engine::WeakRef<engine::GameObject> tb_Content, go_Content, lb_CurrentFloor, lb_CurrentRanking;
};
