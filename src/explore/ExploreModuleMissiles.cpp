// ExploreModule: the missiles' registrations.
#include "engine/ui/UiTemplates.h"
#include "explore/Bot.h"
#include "explore/ExploreModule.h"
#include "explore/ExplosionObj.h"
#include "explore/MissileObj.h"
#include "explore/MissileVolley.h"
#include "explore/Monster.h"

void ExploreModule::RegisterMissiles() {
    // The monster hands over a Volley and this hook unpacks it, so the monster's code needs no
    // knowledge of MissileVolley. The fields must follow the order of MissileFire's parameters.
    Monster::SetVolleyTask([](Monster::Volley volley) {
        return MissileVolley::MissileFire(volley.isPlayer, volley.missile, volley.source, volley.destination, volley.dir,
                                          volley.damage);
    });
    // This type and the two below ignore the layout's fields: naming the type in a layout just
    // adds the component.
    engine::UiTemplates::Register("MissileObj", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<MissileObj>();
    });
    engine::UiTemplates::Register("ExplosionObj", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<ExplosionObj>();
    });
    engine::UiTemplates::Register("Bot", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<Bot>();
    });
}
