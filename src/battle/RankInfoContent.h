#pragma once
// One row of the tower's ranking (a copy of "Obj/InfinityShelter/RankInfoContent", or the panel's
// own row "BackGround/MyRank"): rank, name, floor (map id mod 1000), the nation's flag and, for the
// top rows, a medal or alternating background. Children: "Rank", "Name", "Floor", "BG", "Nation".
#include <string>

#include "engine/core/Component.h"
#include "model/InfinityShelterManager.h"

class RankInfoContent : public engine::Cloneable<RankInfoContent> {
public:
    // Gold, silver and bronze for ranks 1 to 3, else "lobby_2_rankinfo_bg_1" or "_2" by toggleBG.
    static std::string BackgroundOf(std::int32_t rank, bool toggleBG);

    void SetUI(bool toggleBG, const InfinityShelterManager::RankData& _data);
    // The player's own row: the same without touching the background.
    void SetMyUI(const InfinityShelterManager::RankData& _data);

private:
    void Fill(const InfinityShelterManager::RankData& data);
};
