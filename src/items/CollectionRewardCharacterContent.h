#pragma once
// One citizen of a citizen-collection card: its portrait (NamedCitizenThumb), name, abilities
// against their maxima, and either its reward button (the reward's icon and amount) or, once its
// reward was taken, the done mark; a citizen not collected yet lies under a cover, and its reward
// button does nothing. The preview button shows the citizen's explanation.
//
// Named children: "Label_Name", "CitizenImg" with "Body", "Hair", "Suit", "Mask", "Face",
// "AbilityGrid/<Con|Dex|Str|Luck>/Stat" and ".../Slider" (filled sprites), "Button_Progress" with
// "Sprite" and "Label", "Button_Complete", "Block", "Button_Priview".
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "model/CharacterManager.h"
#include "model/CollectionRewardManager.h"

namespace engine {
class GameObject;
class UiLabel;
class UiSprite;
}  // namespace engine

class CollectionRewardCharacterContent : public engine::Cloneable<CollectionRewardCharacterContent> {
public:
    using Character = CollectionRewardManager::CharacterData;

    // Finds its parts and binds its buttons.
    void Init();
    // Drawn for the citizen of c, rewarded or not.
    void Fill(const std::shared_ptr<Character>& c, bool rewarded);
    // "lobby/rewardCharacter" unless the citizen is under its cover.
    void OnClick_Reward();
    // The named citizen's explanation.
    void OnClick_Priview();
    bool IsBlocked() const;

    std::shared_ptr<Character> data;
    std::shared_ptr<CharacterManager::CitizenNamedData> characterData;
    engine::WeakRef<engine::UiLabel> lb_Name, lb_CON, lb_DEX, lb_STR, lb_LUCK, lb_Reward;
    engine::WeakRef<engine::UiSprite> sp_CitizenImg, sp_CON, sp_DEX, sp_STR, sp_LUCK, sp_Reward;
    engine::WeakRef<engine::GameObject> go_Progress, go_Complete, go_Block;
};
