#pragma once
// One stat row of the room panel's level grids: "lobby_checkbox" on its own sprite and its child
// "Label" reading the stat's text, " : " and the value.
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"

class LobbyScene_RoomInfoContent : public engine::Cloneable<LobbyScene_RoomInfoContent> {
public:
    enum class Type { Population = 0, Slot = 1, Happiness = 2, Output = 3, Hp = 4 };

    // The text key of a type ("SLOT", "OUTPUT", ...), empty for another value.
    static std::string_view TextKey(Type type);
    // A type outside the list leaves the row untouched.
    void Init(Type type, std::int32_t value);
};
