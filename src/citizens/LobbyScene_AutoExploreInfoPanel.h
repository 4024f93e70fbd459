#pragma once
// The expedition panel of one theme ("ui/AutoExplorePanel" under the lobby's "AutoExplorePanel"):
// the citizen's figure (and its bot) walking over the theme's scrolling backdrop, its level, EXP,
// HP and RP, what it has found against what it can carry, a time, and the buttons its state
// allows. The server runs the expedition; the panel polls it every half second while it explores
// (one check at a time: the poll lock) and sends the player's decisions.
//
// Layout: "Title", "Name", "Level", "Exp", "Hp", "Rp" (bars with "Label"), "ItemCnt", "Time",
// "ItemGrid" with the cell template "Templates/Item", "Figure" (the citizen's skeleton), the
// backdrop layers "Backdrop/Layer1" to "Layer3" (their children are the pieces) and the groups
// "ButtonState/Normal" ("ReturnBtn", "GiveUpBtn"), "ButtonState/Return" ("RubyReturnBtn",
// "ReExploreBtn") and "ButtonState/Rivaval" ("RevivalAdBtn", "GiveUpBtn"), and "CloseBtn".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/skeleton/Skeleton.h"
#include "model/CharacterManager.h"
#include "model/MapManager.h"

class LobbyScene_Controller;

class LobbyScene_AutoExploreInfoPanel : public engine::Cloneable<LobbyScene_AutoExploreInfoPanel> {
public:
    using Citizen = CharacterManager::CharacterOwn;
    enum class PanelState { List = 0, Explore = 1 };

    static constexpr std::string_view kTemplate = "ui/AutoExplorePanel";
    static constexpr float kPieceStep = 1278;  // backdrop pieces lie this far apart
    static constexpr float kWrapAt = 1000;     // a piece past this is put behind its layer
    static constexpr float kLayerSpeed[3] = {0.2f, 0.3f, 0.1f};
    static constexpr float kPollSeconds = 0.5f;
    static constexpr std::int32_t kCheckFromPanel = 3;
    static void RegisterLayout();

    // ---- Rules ----
    // What an expedition state shows; an unknown state shows no group and leaves the figure.
    struct StateLook {
        bool known = false;
        std::string_view face{}, animation{}, botAnimation{};
        bool turned = false;
        std::string_view group{};  // "Normal", "Return", "Rivaval"
        std::string_view timeKey{};  // "" leaves the time label
        int scroll = 0;            // +1 right, -1 left, 0 still
        bool red = false;          // title and time label
        bool operator==(const StateLook&) const = default;
    };
    static StateLook LookOf(std::int32_t state);
    // The fast return's price: ruby x ((returnTs - now) / seconds + 1), truncated, 0 when negative
    // (seconds of 0 count as a quotient of 0).
    static std::int64_t FastReturnRuby(std::int64_t seconds, std::int64_t ruby, std::int64_t returnTs, std::int64_t now);
    // The seconds the time label shows, or none for a state that leaves it.
    static std::optional<std::int64_t> ShownSeconds(const MapManager::ThemaData& thema, std::int64_t now);
    // The half-second step sends a check: unlocked, exploring, and the server's refresh at least
    // the theme's delay ago.
    static bool CheckDue(bool locked, const MapManager::ThemaData& thema, std::int64_t now);
    // One layer's pieces (local x, in order) moved by dx, then each one past the edge on its side
    // put a step behind the layer's other end piece.
    static void ScrollLayer(std::vector<float>& xs, float dx);
    // The piece with the smallest / largest x (the first one on a tie); -1 for none.
    static int FirstPiece(const std::vector<float>& xs);
    static int LastPiece(const std::vector<float>& xs);
    // The sum of the counts of the citizen's carried items.
    static std::int32_t CarriedCount(const Citizen& citizen);
    // The picture sheet of the theme's backdrop.
    static std::string_view BackdropAtlas(std::int32_t themaId);
    // A found item's cell: its sheet and picture by item type ("" keeps the template's picture).
    static std::string_view ItemAtlas(std::int32_t type) { return type == 1 ? "ThumbnailItem" : "Inven"; }
    static std::string ItemPicture(std::int32_t type, const std::string& resName);

    // ---- Panel ----
    // Opens on the theme's expedition. A theme whose expedition holds no citizen of the player's
    // (it ended meanwhile) closes the panel back to where it came from instead.
    void OpenPanel(PanelState state, std::int32_t themaId);
    PanelState GetPanelState() const { return m_ePanelState; }
    bool IsShown() const;
    // Everything redrawn from the records; a theme that no longer holds the panel's citizen closes it.
    void CharacterStateUpdate();
    void TimeUpdate();
    void SecondUpdate();
    void SetSecondUpdateLock(bool locked) { m_isSecondUpdateLock = locked; }
    bool IsSecondUpdateLock() const { return m_isSecondUpdateLock; }
    std::int64_t GetFastRetrunRuby() const;
    // The pieces of a backdrop layer (0 to 2), in order.
    std::vector<engine::GameObject*> Pieces(int layer) const;
    const std::shared_ptr<Citizen>& ShownCitizen() const { return m_pCharacterOwn; }
    const std::shared_ptr<MapManager::ThemaData>& ShownThema() const { return m_pThemaData; }

    // ---- Buttons ----
    void RetrunStartBtn();
    void ReExploreBtn();
    void RetrunRubyStartBtn();
    void RevivalAdBtn();
    void GirveUpBtn();
    // Hides the panel and returns to the expedition list or the map selection.
    void ClosePanel();
    // Hides the panel and the dark background; opens nothing.
    void CloseOnlyPanel();

protected:
    void Update() override;

private:
    engine::GameObject* Shown() const;
    void Bind();
    void ScrollBackdrop(float dt);
    void DrawBot(const Citizen& citizen);
    void DrawItems(const Citizen& citizen);
    void DrawBars(const Citizen& citizen);
    // The shown citizen still is the theme's expedition citizen.
    bool StillHeld() const;

    engine::WeakRef<engine::GameObject> m_pItemCntLabel, m_pExploreTimeLabel, m_pGetItemGrid, m_pGetItemContent, m_pName;
    engine::WeakRef<engine::Skeleton> m_pCitizenSkeleton;
    engine::WeakRef<engine::GameObject> m_pPetSkeleton;
    engine::WeakRef<engine::GameObject> m_pButtonState;
    PanelState m_ePanelState = PanelState::List;
    std::shared_ptr<MapManager::ThemaData> m_pThemaData;
    std::shared_ptr<Citizen> m_pCharacterOwn;
    bool m_isSecondUpdateLock = false;
    float m_fSecondTimer = 0;
    engine::WeakRef<LobbyScene_Controller> m_pLobbyScene;
    bool m_isBound = false;
};
