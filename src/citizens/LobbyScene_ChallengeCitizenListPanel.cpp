/*
 * Picks the citizens who meet the selected map's challenge rules and shows the three items the run
 * requires. The base picker gets its rows, jobs and content type from the overrides Collect,
 * JobIds and ContentType, while OpenPanel adds the item slots through ItemSet. A tapped citizen
 * becomes the lobby's selection before the citizen sheet opens, because the sheet reads its
 * citizen from there. The rules work on the map selected in MapManager; without one the list is
 * empty and the slots keep what they show.
 */
#include "citizens/LobbyScene_ChallengeCitizenListPanel.h"

#include <algorithm>

#include "citizens/CitizenPickerRows.h"
#include "citizens/LobbyScene_ChallengeItemConditionPanel.h"
#include "citizens/SheetWidgets.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyScene_Controller.h"
#include "model/ItemManager.h"
#include "model/PlayerManager.h"
#include "model/PublicFunction.h"
#include "model/RoomManager.h"

using namespace sheetwidgets;

namespace {

// Passed to the lobby as a plain number, so it has to stay equal to the value of that enumerator.
constexpr int kSheetChallenge = 6;  // LobbyScene_CitizenInfoPanel::PanelState ChallengeExplore
// Same order as NeedItems returns, since ItemSet pairs the two arrays by index.
constexpr const char* kSlots[] = {"NeedItems/Mask", "NeedItems/Suit", "NeedItems/Bot"};

}  // namespace

void LobbyScene_ChallengeCitizenListPanel::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_ChallengeCitizenListPanel", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_ChallengeCitizenListPanel>();
    });
}

CitizenPickerPanel::CitizenList LobbyScene_ChallengeCitizenListPanel::Eligible(const CharacterManager::CharacterList& citizens,
                                                                            const MapManager::MapData& map) {
    const CharacterManager& rules = CharacterManager::GetInst();
    const RoomManager& rooms = RoomManager::GetInst();
    const MapManager& maps = MapManager::GetInst();
    CitizenList out;
    for (const auto& c : citizens) {
        if (!c || !c->m_pData || c->m_pData->m_iGrade != CharacterManager::kGradeCitizen || c->m_iExploreWaitType != 0) continue;
        // Only a factory room rules a citizen out. One without a floor, or whose room has no data
        // row, passes this test.
        if (const auto floor = rooms.GetIsCharacterFloorData(c->m_iId)) {
            const RoomManager::RoomsData* room = rooms.GetRoomData(floor->m_iShelterRoomId);
            if (room && room->m_iType == RoomManager::kTypeFactory) continue;
        }
        if (maps.IsAutoExploreCharacter(c->m_iId)) continue;
        const auto& jobs = map.m_aChallengeJob;
        // An empty job list matches nobody, so such a map lists no citizens.
        if (std::find(jobs.begin(), jobs.end(), c->m_pData->m_iJobId) == jobs.end()) continue;
        // The map's level itself is enough: for a level 10 map a citizen of level 9 is left out
        // and one of level 10 is listed.
        if (rules.GetCitizenLevelByExp(c->GetExp()) < map.m_iLevel) continue;
        out.push_back(c);
    }
    return out;
}

std::string_view LobbyScene_ChallengeCitizenListPanel::FrameOf(std::int32_t grade) {
    switch (grade) {
        case 3: return "lobby_content_profilebox_uniq";
        case 2: return "lobby_content_profilebox_rare";
        default: return "lobby_content_profilebox";
    }
}

std::string LobbyScene_ChallengeCitizenListPanel::ImageOf(std::int32_t type, const std::string& resName) {
    switch (type) {
        case 4: return "inven_pet_" + resName;
        case 3: return "inven_mask_" + resName;
        case 2: return "inven_" + resName;
        default: return "";
    }
}

void LobbyScene_ChallengeCitizenListPanel::OpenPanel(bool isInit) {
    Bind();
    OnClick(Owner(), "SpotBtn", [this] { OnClick_Spot(); });
    ShowSorted(isInit);
    ItemSet();
}

void LobbyScene_ChallengeCitizenListPanel::ItemSet() {
    const auto map = MapManager::GetInst().GetNowSelectMap();
    if (!map) return;
    const auto values = NeedItems(*map);
    for (std::size_t i = 0; i < values.size(); ++i) {
        engine::GameObject* slot = Part(Owner(), kSlots[i]);
        const auto row = ItemManager::GetInst().GetItemData(values[i]);
        // A slot missing from the layout or an item without a data row is skipped, and the other
        // slots are still drawn.
        if (!slot || !row) continue;
        if (auto* frame = slot->GetComponent<engine::UiSprite>()) frame->SetSpriteName(std::string(FrameOf(row->m_iGrade)));
        if (const std::string image = ImageOf(row->m_iType, row->m_strResName); !image.empty()) Sprite(slot, "Img", image);
        PublicFunction::IconSetting_Upgrade(row->m_iId, slot);
    }
}

CitizenPickerPanel::CitizenList LobbyScene_ChallengeCitizenListPanel::Collect() const {
    const auto map = MapManager::GetInst().GetNowSelectMap();
    return map ? Eligible(PlayerManager::GetInst().m_lCharacterList, *map) : CitizenList{};
}

const std::vector<std::int32_t>* LobbyScene_ChallengeCitizenListPanel::JobIds() const {
    // Returns a pointer into the selected map without holding the map, so a caller must not keep
    // it beyond a change of the selection.
    const auto& map = MapManager::GetInst().m_pNowSelectMap;
    return map ? &map->m_aChallengeJob : nullptr;
}

int LobbyScene_ChallengeCitizenListPanel::ContentType() const { return CitizenPickerRows::kChallengeExplore; }

void LobbyScene_ChallengeCitizenListPanel::PickCitizen(const std::shared_ptr<Citizen>& citizen) {
    LobbyScene_Controller* lobby = Lobby();
    if (!lobby || !citizen) return;
    lobby->m_pSelectCharacter = citizen;
    // Tested again at the tap, although Eligible already leaves out citizens on an expedition,
    // because the rows date from the last listing. The citizen is already selected by now, but the
    // picker stays open and no sheet appears.
    if (MapManager::GetInst().IsAutoExploreCharacter(citizen->m_iId)) return;
    // ClosePanel would also open the map selection, which must not come up together with the
    // sheet.
    CloseOnlyPanel();
    lobby->OpenCitizenInfoPanel(kSheetChallenge);
}

void LobbyScene_ChallengeCitizenListPanel::OnClick_Spot() {
    // The holder and the panel inside it may each be absent; the tap then does nothing and the
    // picker stays as it was.
    LobbyScene_Controller* lobby = Lobby();
    engine::GameObject* holder = lobby ? lobby->challengeItemConditionPanel.Get() : nullptr;
    auto* panel = holder ? holder->GetComponentInChildren<LobbyScene_ChallengeItemConditionPanel>(true) : nullptr;
    if (panel) panel->OpenChallengeItemCondition();
}

void LobbyScene_ChallengeCitizenListPanel::ClosePanel() {
    CloseOnlyPanel();
    if (LobbyScene_Controller* lobby = Lobby()) lobby->OpenMapSelectPanel();
}
