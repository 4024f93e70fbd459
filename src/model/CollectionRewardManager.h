#pragma once
// The citizen-collection book: the tables of the sets and the named citizens in them, each with
// its reward, and the server's record of what was claimed ("collectionCharacter" of the login, the
// "collection" of a citizen's or a set's claim). A citizen counts as claimed when its named id is
// in its set's record; a set's reward can be claimed once all its citizens are and it was not.
// A service object kept for the whole run: every table load empties and refills both tables.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/SingleInstance.h"
#include "platform/JsonList.h"
#include "platform/JsonMap.h"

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

    // The server's claims of one set.
    struct CharacterCollectionData {
        std::int32_t srl = 0;
        std::int32_t id = 0;                        // the set
        std::vector<std::int32_t> characterReward{};  // named ids whose citizen reward was claimed
        std::int32_t rewardComplete = 0;            // 1 once the set reward was claimed
    };

    static CollectionRewardManager& Instance() { return GetInst(); }

    // The login's "collectionCharacter": the records become its elements {"srl", "id",
    // "rewardComplete", "characterReward"}; an element without a set id is skipped with a warning.
    void ParseEvent(const platform::JsonList& records);
    // The "collection" of a claim: it replaces every record of its set in place, or is appended.
    void ParseEventOne(const platform::JsonMap& record);

    // The first record of that set, or null.
    const CharacterCollectionData* GetServerData(std::int32_t setId) const;
    // The citizen's reward of that set was claimed.
    bool IsCharacterRewarded(std::int32_t setId, std::int32_t characterId) const;
    // Every citizen of the set is claimed and the set reward is not.
    bool CanRewardThema(const ThemaData& thema) const;

    std::vector<std::shared_ptr<ThemaData>> list_ThemaData;
    std::vector<std::shared_ptr<CharacterData>> list_Character;
    std::vector<CharacterCollectionData> list_ServerData;

private:
    friend class SingleInstance<CollectionRewardManager>;
    CollectionRewardManager() = default;
};
