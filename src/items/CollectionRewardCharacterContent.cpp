/*
 * Shows one citizen of a collection set and handles its reward and preview buttons. The card calls
 * Init once on each copied row, then Fill whenever the card itself is filled. Fill joins two
 * sources: the set's entry, which carries the reward and ids, and the named citizen's data, which
 * carries the looks and the collected state. Its outcome lives in the cover object, which the
 * reward click later reads back through IsBlocked.
 */
#include "items/CollectionRewardCharacterContent.h"

#include "citizens/SheetWidgets.h"
#include "data/SceneController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "items/LobbyRewardRequests.h"
#include "items/NamedCitizenThumb.h"
#include "lobby/LobbyScene_Controller.h"
#include "model/PublicFunction.h"

using namespace sheetwidgets;

// Must run before Fill, which skips any part whose reference is empty.
void CollectionRewardCharacterContent::Init() {
    engine::GameObject* row = Owner();
    lb_Name = PartOf<engine::UiLabel>(row, "Label_Name");
    sp_CitizenImg = PartOf<engine::UiSprite>(row, "CitizenImg");
    lb_CON = PartOf<engine::UiLabel>(row, "AbilityGrid/Con/Stat");
    lb_DEX = PartOf<engine::UiLabel>(row, "AbilityGrid/Dex/Stat");
    lb_STR = PartOf<engine::UiLabel>(row, "AbilityGrid/Str/Stat");
    lb_LUCK = PartOf<engine::UiLabel>(row, "AbilityGrid/Luck/Stat");
    sp_CON = PartOf<engine::UiSprite>(row, "AbilityGrid/Con/Slider");
    sp_DEX = PartOf<engine::UiSprite>(row, "AbilityGrid/Dex/Slider");
    sp_STR = PartOf<engine::UiSprite>(row, "AbilityGrid/Str/Slider");
    sp_LUCK = PartOf<engine::UiSprite>(row, "AbilityGrid/Luck/Slider");
    go_Progress = Part(row, "Button_Progress");
    sp_Reward = PartOf<engine::UiSprite>(row, "Button_Progress/Sprite");
    lb_Reward = PartOf<engine::UiLabel>(row, "Button_Progress/Label");
    go_Complete = Part(row, "Button_Complete");
    go_Block = Part(row, "Block");
    OnClick(row, "Button_Progress", [this] { OnClick_Reward(); });
    OnClick(row, "Button_Priview", [this] { OnClick_Priview(); });
}

// c is kept as a shared pointer, so the clicks can still use its ids after this call.
void CollectionRewardCharacterContent::Fill(const std::shared_ptr<Character>& c, bool rewarded) {
    data = c;
    characterData = c ? CharacterManager::GetInst().GetCitizenNamedData(c->characterId) : nullptr;
    // Logged just when there was an id to look up; a null c gives no warning.
    if (!characterData && c) engine::Log::Warning("citizen collection: no named citizen " + std::to_string(c->characterId));
    engine::GameObject* row = Owner();
    // Without named data the name, portrait and abilities are left as they were, and the cover set
    // at the end lies over them.
    if (characterData) {
        if (engine::UiLabel* name = lb_Name.Get()) name->SetText(characterData->m_strName);
        NamedCitizenThumb::Draw(Part(row, "CitizenImg"), *characterData);
        NamedCitizenThumb::DrawAbilities(Part(row, "AbilityGrid"), *characterData, "Stat", " / ");
    }
    if (engine::GameObject* progress = go_Progress.Get()) progress->SetActive(!rewarded);
    if (engine::GameObject* complete = go_Complete.Get()) complete->SetActive(rewarded);
    // The amount and icon belong to the reward button, which is hidden once the reward was taken,
    // so they are written just for an unrewarded citizen.
    if (!rewarded && c) {
        if (engine::UiLabel* amount = lb_Reward.Get()) amount->SetText(std::to_string(c->reward_Ref));
        if (engine::UiSprite* icon = sp_Reward.Get()) icon->SetSpriteName(PublicFunction::GetIconName(c->reward_Type, c->reward_RefId));
    }
    // An unknown citizen is covered like an uncollected one, which also stops its reward click.
    if (engine::GameObject* block = go_Block.Get()) block->SetActive(!characterData || !characterData->m_isCollect);
}

// Reads the cover's own flag as Fill left it, so what the player sees and what the button allows
// follow one rule. A row with no "Block" part counts as not blocked.
bool CollectionRewardCharacterContent::IsBlocked() const {
    const engine::GameObject* block = go_Block.Get();
    return block && block->ActiveSelf();
}

void CollectionRewardCharacterContent::OnClick_Reward() {
    if (IsBlocked() || !data) return;
    // Sends two ids from the set's entry: the citizen's and the entry's own.
    LobbyRewardRequests::GetCharacterReward(data->characterId, data->id);
}

// Does not ask IsBlocked, so a citizen under the cover can still be previewed.
void CollectionRewardCharacterContent::OnClick_Priview() {
    if (!data) return;
    if (LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>())
        lobby->OpenHubPanel(LobbyHubPanel::Id::CharacterExplain, {.id = data->characterId});
}
