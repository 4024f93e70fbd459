#pragma once
// The look customisation panel, from the layout kTemplate under the lobby's
// "CustomizeCharacterPanel": four tabs (hair, skin colour, sex, a random look) over one list of
// entries (CustomizeCharacterContent, made once at the first showing) for the lobby's selected
// citizen. It closes the citizen sheet it was opened from and reopens it, in the state it had,
// when it is hidden. A change is one request ("character/skinChange"); the look changes only when
// its answer comes.
//
// Named children: "Tap/Hair", "Tap/Skin", "Tap/Gender", "Tap/Random" (each a button with its
// marker "On"), "Scroll View" and its "Table", "CloseBtn".
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "citizens/LobbyScene_CitizenInfoPanel.h"
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "model/CharacterManager.h"

namespace engine {
class UiScrollView;
}
class CustomizeCharacterContent;
class LobbyScene_Controller;

class CustomizeCharacterPanel : public engine::Cloneable<CustomizeCharacterPanel> {
public:
    // The tab, the kind of every entry and the request's look key.
    using Type = LobbyScene_WebRequest::CustomizeType;
    using SheetState = LobbyScene_CitizenInfoPanel::PanelState;

    static constexpr std::string_view kTemplate = "ui/CustomizeCharacterPanel";
    static constexpr std::string_view kContentTemplate = "Obj/CustomizeCharacter/CustomizeCharacterContent";
    static constexpr std::size_t kSkinColours = 4, kSexes = 2;

    static void RegisterLayout();

    // The look ids a tab draws, one per entry in entry order: every hair row's id (in the table's
    // order), the skin colours 1 to 4, the sexes 1 and 2, or 0 for the random look.
    static std::vector<std::int32_t> LookIdsOf(Type type, const std::vector<CharacterManager::HairData>& hairs);
    // The entries made at the first showing: one per hair row, and never fewer than the skin tab
    // draws.
    static std::size_t EntryCount(std::size_t hairRows);

    // Closes the sheet (without reopening anything), shows the dimmer and the panel on that tab.
    void Show(SheetState state, Type type);
    // Shows tab marker t alone and fills the entries of that tab for the selected citizen.
    void UpdateType(Type type);
    void OnClick_Hair() { UpdateType(Type::Hair); }
    void OnClick_Skin() { UpdateType(Type::Skin); }
    void OnClick_Gender() { UpdateType(Type::Gender); }
    void OnClick_Random() { UpdateType(Type::Random); }
    // Hides the panel and reopens the sheet in the state it was opened in.
    void Hide();
    bool IsShown() const;
    SheetState LastCitizenPanelState() const { return lastCitizenPanelState; }

    engine::WeakRef<LobbyScene_Controller> lobbyScene;
    engine::WeakRef<engine::UiScrollView> scView;
    engine::WeakRef<engine::GameObject> table;
    std::vector<engine::WeakRef<CustomizeCharacterContent>> list_Content;
    std::vector<engine::WeakRef<engine::GameObject>> list_Tap;  // one per Type, in its order

protected:
    void Awake() override;

private:
    void MakeEntries();
    engine::GameObject* Holder() const;
    SheetState lastCitizenPanelState = SheetState::ListSelect;
    bool m_isMade = false;
};
