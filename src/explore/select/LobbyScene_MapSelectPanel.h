#pragma once
// The lobby's map selection panel: the maps as icons in theme rows, the chosen map's name and level
// with either its unlock conditions and price or the jobs and materials met there, the unlock of
// the next map for gold, and the way on to a normal or a challenge run through the explore type
// panel; each theme row carries its expedition button and its challenge rewards. It owns no game
// data: every redraw reads the managers afresh.
//
// The panel is the layout "ui/MapSelectPanel" (root "MapSelectBack", carrying this component),
// placed by the explore folder's lobby part under the lobby's "MapSelectPanel". Its theme rows and
// map icons are made from the tables when the panel wakes: one row per theme of the maps of the
// main line but map 100, in table order, each with the icons of its maps (one toggle group). The
// templates of rows, icons, condition rows, job and material entries and star slots are the
// hidden children of "Templates".
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tasks.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/UiToggle.h"
#include "model/MapManager.h"

class LobbyScene_Controller;

class LobbyScene_MapSelectPanel : public engine::Cloneable<LobbyScene_MapSelectPanel> {
public:
    using Map = MapManager::MapData;
    using Object = engine::WeakRef<engine::GameObject>;

    static constexpr std::string_view kTemplate = "ui/MapSelectPanel";
    static constexpr std::string_view kObjectName = "MapSelectBack";
    static constexpr std::int32_t kToggleGroup = 112;
    // Slots of the challenge reward panel: rows of 4 and 5 by turns.
    static constexpr float kRewardStarTop = 220, kRewardStarStep = 60;

    // Registers the layout type "LobbyScene_MapSelectPanel".
    static void RegisterLayout();

    // ---- Rules (no scene needed) ----
    // Star slots of a map with that many challenge records: ceil((records + 1) / 2).
    static int StarSlotCount(std::size_t records);
    // The sprite of each of n slots showing h2 half stars: "challenge_star_full",
    // "challenge_star_half", or "" for a hidden star.
    static std::vector<std::string> StarSprites(int slots, std::int32_t halfStars);
    struct Point {
        float x = 0, y = 0;
    };
    // Where the n slots of the challenge reward panel stand.
    static std::vector<Point> RewardStarPositions(int slots);
    // A theme row's expedition button: its sprite and its label's text key.
    struct ThemaButton {
        std::string_view sprite, textKey;
    };
    static ThemaButton ThemaButtonOf(const MapManager::ThemaData& thema);
    // The refusal of an expedition to a theme not cleared: "AUTO_EXPLORE_CONDITION_NOT" naming the
    // theme's boss map (the first map of the theme with a boss rate; map 0 for none) and the theme.
    static std::string AutoExploreConditionText(std::int32_t themaId);
    // A map icon's sprite.
    static std::string_view MapIconSprite(const Map& map);
    // The map after the last map of the unlocked chain from map 100, or null.
    static std::shared_ptr<Map> NextMap();
    static bool IsNextMap(const Map& map);
    // The icon of a locked next map pulses while its conditions hold and the gold covers it.
    static bool IconPulses(const Map& map);
    // The jobs of the citizens and mutants met on the map's stages, each once, in stage order.
    static std::vector<std::int32_t> GetAppearJob(const Map& map);
    // The materials found on the map (boxes, monsters, the boss's clear drops), each once, lowest
    // grade first.
    static std::vector<std::int32_t> GetAppearItem(const Map& map);
    // The monsters of a stage's monster sets, each once.
    static std::vector<std::int32_t> GetAppearStageMonster(std::int32_t stageId);
    // The items of a monster's drop sets, in order (repeats kept).
    static std::vector<std::int32_t> GetMonsterDropItem(std::int32_t monsterId);
    // A condition row: its text and whether its tick shows.
    struct ConditionRow {
        std::string text;
        bool met = false;
    };
    static ConditionRow ConditionRowOf(std::int32_t conditionId);
    // What the unlock button does for the selected map.
    enum class UnlockAction { None, Send, LackGold };
    static UnlockAction UnlockActionOf(const Map* map);

    // ---- The panel ----
    // Shows the panel on the stored choice ("LastSelectMapId", default 1; 1 while the tutorial
    // runs) with both sub-panels closed.
    void OpenPanel();
    // Hides the dark background and the panel.
    void ClosePanel();
    bool IsOpen() const;
    // The icon of that map switched on (through its toggle), which selects it.
    void SelectMap(std::int32_t mapId);
    // A map icon's toggle changed: an icon switched on becomes the choice (stored outside the
    // tutorial) and the panel redraws.
    void SelectToggle(engine::UiToggle& toggle, std::int32_t mapId, bool value);
    // Every row and icon redrawn, then the chosen map's part; the list is centred on the chosen
    // map's row one frame later.
    void UpdatePanel();
    // The unlock button: the request for the next map whose conditions hold, or the shop offer.
    void UnlockMap();
    void NormalExploreBtn();
    void ChallengeExploreBtn();
    void OpenExploreTypeSelectPanel();
    void CloseExploreTypeSelectPanel();
    void OpenChallengeRewardPanel(std::int32_t themaId);
    void CloseChallengeRewardPanel();
    // The back key's share: the challenge rewards, else the explore type panel, else the panel.
    void BackKey();
    // A theme row's expedition button.
    void AutoExploreBtn(std::int32_t themaId);

    // The icon object of a map, or null.
    engine::GameObject* MapIcon(std::int32_t mapId) const;
    engine::GameObject* Part(std::string_view path) const;

    engine::WeakRef<LobbyScene_Controller> m_pLobbyScene;
    engine::WeakRef<engine::UiToggle> m_pCurrentToggle;
    Object m_pMapListTable, m_pUnlockConditionGrid, m_pJobGrid, m_pMaterialGrid, m_pChallengeStarGrid;
    Object m_pUnlockConditionContent, m_pJobContent, m_pMaterialContent, m_pThemaContent, m_pMapContent;
    Object m_pExploreTypeSelectPanel, m_pChallengeRewardPanel, m_pChallengeRewardGrid, m_pChaalengeRewardContent;
    Object m_pTotalStarGrid, m_pChallengeStarContent;
    std::int32_t m_iSelectThemaId = 0;

    // Star slots under parent from the star template, each at that scale, showing h2 half stars.
    void AddStars(engine::GameObject& parent, int slots, std::int32_t halfStars, float scale) const;

protected:
    void Awake() override;

private:
    // The theme rows and their map icons from the tables; once.
    void BuildRows();
    void BindButtons();
    // Outside the tutorial, while "ExploreStart" is 0 and "GuideStep" 1, an open map also gets the
    // lobby's guide cursor on "Event/GuidePos".
    void UpdateSelectedMap(const Map& map);
    // At the end of the frame, the map list (a scroll view) centred on the theme row of the map,
    // unless the whole list is shown.
    engine::Task CenterOnSelected(std::int32_t mapId);
    engine::TaskHandle m_cCenter;
    bool m_isBuilt = false;
};
