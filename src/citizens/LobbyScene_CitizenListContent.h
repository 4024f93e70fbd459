#pragma once
// One row of the lobby's recycled citizen lists (layout "ui/CitizenListContent"): its record says
// the citizen and the row kind, and the kind decides what the row draws and what a tap does. The
// row draws the citizen (portrait, name, bars, job, happiness, abilities), its place ("ShowState"
// with "StateLabel", "StateSprite", "RemoveBtn", "RpCureBtn"), its lock or raid mark ("LockState",
// "selected") and its equipment ("Suit", "Mask", "Bot", each with "Img" and "Lock"); a citizen on
// an automatic expedition shows no bars and no equipment and ignores taps. The work-slot kinds and
// the row's buttons belong to the room-slot rows; this row only hides their sub-panels.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/UiCell.h"
#include "model/CharacterManager.h"
#include "model/RoomManager.h"

class LobbyScene_CitizenListContent : public engine::Cloneable<LobbyScene_CitizenListContent, engine::UiCell> {
public:
    using Citizen = CharacterManager::CharacterOwn;

    // The row kinds.
    enum class State {
        Normal = 0,
        InComeWait = 1,
        SlotCreate = 2,
        SlotProduct = 3,
        SlotLive = 4,
        SlotPlace = 5,
        Explore = 6,
        ExploreWait = 7,
        SlotGate = 8,
        PvP = 9,
        AutoExploreAlram = 10,
        AutoExploreMapSelect = 11,
        ChallengeExplore = 12,
        InfinityTower = 13,
    };

    struct CitizenListItemCellData : engine::UiCellData {
        std::int32_t m_iIndex = 0;
        std::shared_ptr<Citizen> m_pCharacterOwn;
        State m_eListType = State::Normal;
        const RoomManager::RoomSlotData* m_pSlotData = nullptr;

        int Index() const override { return m_iIndex; }
        void SetIndex(int index) override { m_iIndex = index; }
    };
    // The record of a citizen's row: its index, the citizen, no work slot, the row kind.
    static std::shared_ptr<CitizenListItemCellData> MakeCellData(int index, std::shared_ptr<Citizen> citizen, State kind);

    static constexpr std::string_view kTemplate = "ui/CitizenListContent";
    // The most citizens a raid party holds.
    static constexpr std::size_t kMaxRaidParty = 5;
    // LobbyScene_CitizenInfoPanel::PanelState values a tap opens the sheet in.
    static constexpr int kSheetListSelect = 0, kSheetExploreSelect = 2, kSheetAutoExpore = 5, kSheetChallengeExplore = 6,
                         kSheetInfinityTower = 7, kSheetWorkshop = 8;
    // LobbyScene_ExploreReturnPanel's type Normal and state ListSelect.
    static constexpr int kLootNormal = 2, kLootListSelect = 0;

    // Registers the layout type "LobbyScene_CitizenListContent".
    static void RegisterLayout();

    // ---- Rules ----
    // A run or tower start warns below half the maximum HP (the half rounded down).
    static bool IsLowHp(std::int32_t hp, std::int32_t maxHp) { return hp < maxHp / 2; }
    // What a tap on a row does.
    enum class Act {
        Nothing,
        Sheet,         // the list hidden, the sheet opened in sheetState
        Loot,          // the list hidden, the loot panel opened
        SlotEntry,     // "shelterFloor/entry" for the selected slot
        Warning,       // the low-HP picture dialog in warningState; its OK opens the sheet
        TogglePvP,     // in or out of the raid party
        Picker,        // the picker's own rule (CitizenPickers): an HP check, or the sheet
    };
    struct Route {
        Act act = Act::Nothing;
        int sheetState = -1;
        int warningState = -1;  // UI_ImgOkCanel::State
        bool sound = false;         // "dh_button"
        bool tutorialStep = false;  // the tutorial advances when it runs
        bool operator==(const Route&) const = default;
    };
    // The citizen's facts a tap looks at.
    struct Facts {
        bool onExpedition = false;
        bool waitingAfterRun = false;  // in the explore-wait list
        std::int32_t hp = 0, maxHp = 0;
        bool listInWorkshop = false;  // the citizen list is open in its Workshop state
    };
    static Route RouteOf(State kind, const Facts& facts);
    // The raid party with the citizen toggled: out when in it, else in while it holds fewer than
    // kMaxRaidParty. True when the citizen is in the party afterwards.
    static bool TogglePvP(std::vector<std::shared_ptr<Citizen>>& party, const std::shared_ptr<Citizen>& citizen);
    // The facts of a citizen now.
    static Facts FactsOf(const Citizen& citizen);

    // ---- Row ----
    void UpdateData(const std::shared_ptr<engine::UiCellData>& data) override;
    void OnClick();
    CitizenListItemCellData* GetCellData() const;
    std::shared_ptr<Citizen> GetCharacterOwn() const;
    State GetCotentType() const;

    bool m_isSlotOpen = false;
    std::string m_pLobbyAtlas = "lobby", m_pAutoAtlas = "auto";

protected:
    void Awake() override;
    void Update() override;

private:
    void DrawCitizen(const Citizen& citizen, State kind);
    void DrawState(const Citizen& citizen, State kind);
    void DrawEquipment(const Citizen& citizen, State kind);
    void HpExpSet(const Citizen& citizen);

    std::shared_ptr<CitizenListItemCellData> m_pCellData;
};
