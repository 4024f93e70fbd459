#pragma once
// One card of the citizen-collection rewards panel: a set's title with how many of its citizens
// were rewarded, up to four citizen rows (CollectionRewardCharacterContent; citizens past the
// fourth are neither shown nor counted), the set's reward and its claim button, "GET" or, once
// taken, "COMPLETE". The card is taller for more than two citizens.
//
// Named children: "Title/Label_Title", "BG" (its height set) with "ItemImg" ("Img", "Count"),
// "ItemDesc", "ResiveButton" ("Label") and "Grid" (the citizen rows).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "items/RewardIconAtlases.h"
#include "model/CollectionRewardManager.h"

namespace engine {
class UiLabel;
class UiSprite;
}  // namespace engine

class CollectionRewardCharacterContent;

class CollectionRewardContent : public engine::Cloneable<CollectionRewardContent> {
public:
    using Set = CollectionRewardManager::ThemaData;
    using Record = CollectionRewardManager::CharacterCollectionData;
    static constexpr std::size_t kRows = 4;
    static constexpr float kTallHeight = 546, kShortHeight = 350;

    // What the set's claim button does.
    enum class Claim { Send, AlreadyTaken, NotYet };

    // ---- Rules ----
    // The set's title text, two blanks, and "(rewarded/count)".
    static std::string TitleText(std::int32_t setId, std::int32_t rewarded, std::size_t count);
    // 546 for more than two citizens, else 350.
    static float CardHeight(std::size_t count) { return count > 2 ? kTallHeight : kShortHeight; }
    // "COMPLETE" once the set's reward was taken, else "GET".
    static std::string ReciveLabel(const Record* record);
    // Send with a record and every citizen rewarded, unless its reward was taken already.
    static Claim ClaimOf(const Record* record, std::int32_t rewarded, std::size_t count);

    // Its four rows made from the template under its grid.
    void Init(const engine::WeakRef<engine::GameObject>& rowTemplate, const RewardIconAtlases& atlases);
    void Fill(const std::shared_ptr<Set>& set);
    // "lobby/rewardSetCharacter", or the dialog of why not.
    void OnClick_Recive();

    std::shared_ptr<Set> data;
    std::optional<Record> findServerData;  // the player's record of the set at the last fill
    std::int32_t getRewardCount = 0;
    engine::WeakRef<engine::UiLabel> lb_Title, lb_itemCount, lb_itemDesc, lb_Recive;
    engine::WeakRef<engine::UiSprite> sp_BG, sp_itemBG, sp_itemIcon;
    engine::WeakRef<engine::GameObject> gr_Character;
    std::vector<engine::WeakRef<CollectionRewardCharacterContent>> li_Content;
    RewardIconAtlases m_atlases;
};
