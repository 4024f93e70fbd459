/*
 * Turns a reward's three numbers into a sprite and a name through OccupationRules and writes them
 * into the row's children.
 */
#include "battle/InvasionScene_RewardContent.h"

#include "citizens/OccupationRules.h"
#include "citizens/SheetWidgets.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/UiTemplates.h"

using namespace sheetwidgets;

void InvasionScene_RewardContent::RegisterTemplateType() {
    engine::UiTemplates::Register("InvasionScene_RewardContent", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<InvasionScene_RewardContent>();
    });
}

void InvasionScene_RewardContent::Init(std::int32_t type, std::int32_t refId, std::int32_t ref) {
    const OccupationRules::RewardLook look = OccupationRules::RewardLookOf(type, refId, ref);
    Sprite(Owner(), "Sprite", look.sprite);
    Text(Owner(), "Name", look.name);
    // Must follow the change of sprite above: the size is taken from the current image, and
    // earlier it would be that of the template's.
    if (auto* sprite = PartOf<engine::UiSprite>(Owner(), "Sprite")) sprite->MakePixelPerfect();
}
