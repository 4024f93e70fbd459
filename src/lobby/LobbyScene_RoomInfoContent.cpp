/*
 * Fills one stat row with a checkbox sprite and a line of localized text plus value, for the room
 * panel, which creates a row per non-zero stat.
 */
#include "lobby/LobbyScene_RoomInfoContent.h"

#include <string>

#include "data/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"

std::string_view LobbyScene_RoomInfoContent::TextKey(Type type) {
    switch (type) {
        case Type::Slot: return "SLOT";
        case Type::Output: return "OUTPUT";
        case Type::Population: return "PLUS_POPULATION";
        case Type::Happiness: return "PLUS_HAPPINESS";
        case Type::Hp: return "GATE_HP";
    }
    // Reached when an integer outside the enum was cast to Type; Init takes the empty key as its
    // signal to stop.
    return {};
}

void LobbyScene_RoomInfoContent::Init(Type type, std::int32_t value) {
    const std::string_view key = TextKey(type);
    // Checked before the sprite is touched, so an unknown type changes neither part.
    if (key.empty()) return;
    if (auto* sprite = Owner()->GetComponent<engine::UiSprite>()) sprite->SetSpriteName("lobby_checkbox");
    const engine::GameObject* label = Owner()->FindChild("Label");
    if (auto* text = label ? label->GetComponent<engine::UiLabel>() : nullptr)
        text->SetText(LanguageManager::GetInst().GetText(key) + " : " + std::to_string(value));
}
