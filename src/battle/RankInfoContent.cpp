/*
 * Fills one ranking row's widgets from a RankData record. SetUI and SetMyUI share Fill, and only
 * SetUI goes on to choose a background, so the player's own row keeps the one it has.
 */
#include "battle/RankInfoContent.h"

#include "citizens/SheetWidgets.h"
#include "lobby/LobbyScene_Controller.h"

using namespace sheetwidgets;

std::string RankInfoContent::BackgroundOf(std::int32_t rank, bool toggleBG) {
    switch (rank) {
        case 1: return "lobby_2_rankinfo_bg_gold";
        case 2: return "lobby_2_rankinfo_bg_silver";
        case 3: return "lobby_2_rankinfo_bg_bronze";
        // Rank 0 lands here too, so an unranked player gets a plain background.
        default: return toggleBG ? "lobby_2_rankinfo_bg_1" : "lobby_2_rankinfo_bg_2";
    }
}

void RankInfoContent::Fill(const InfinityShelterManager::RankData& data) {
    engine::GameObject* row = Owner();
    row->SetActive(true);
    // A player without a cleared floor has no rank (0): no number then.
    const bool ranked = data.rank > 0;
    Text(row, "Rank", ranked ? std::to_string(data.rank) : "-");
    Text(row, "Name", LobbyScene_Controller::PeerName(data.name));
    // Map id 2015 shows as floor 15.
    Text(row, "Floor", ranked ? std::to_string(data.mapId % 1000) : "-");
    Sprite(row, "Nation", std::to_string(data.countryCode));
}

void RankInfoContent::SetUI(bool toggleBG, const InfinityShelterManager::RankData& _data) {
    Fill(_data);
    Sprite(Owner(), "BG", BackgroundOf(_data.rank, toggleBG));
}

void RankInfoContent::SetMyUI(const InfinityShelterManager::RankData& _data) { Fill(_data); }
