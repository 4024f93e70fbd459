#pragma once
// The citizen-collection book's tables: the sets and the named citizens in them, each with its
// reward. A service object kept for the whole run: every table load empties and refills both lists.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/SingleInstance.h"

class CollectionRewardManager : public SingleInstance<CollectionRewardManager> {
public:
    // Not dropped at login.
    static constexpr GameState::Life kLife = GameState::Life::Run;

    // One citizen of a set ("character_collection").
    struct CharacterData {
        std::int32_t id = 0;  // its set
        std::int32_t characterId = 0;
        std::int32_t reward_Type = 0;
        std::int32_t reward_RefId = 0;
        std::int32_t reward_Ref = 0;
    };

    // One set ("character_collection_set").
    struct ThemaData {
        std::int32_t id = 0;
        std::int32_t reward_Type = 0;
        std::int32_t reward_RefId = 0;
        std::int32_t reward_Ref = 0;
        // The set's citizens in row order, shared with the manager's list_Character.
        std::vector<std::shared_ptr<CharacterData>> list_Character{};
    };

    static CollectionRewardManager& Instance() { return GetInst(); }

    std::vector<std::shared_ptr<ThemaData>> list_ThemaData;
    std::vector<std::shared_ptr<CharacterData>> list_Character;

private:
    friend class SingleInstance<CollectionRewardManager>;
    CollectionRewardManager() = default;
};
