#pragma once
// The label colours of the game (SubUtill::GetColor, SubUtill::GetHexColor).
enum class ColorPreset { Green = 0, Sky = 1, Orange = 2, Yellow = 3, Red = 4, White = 5, Brown = 6 };
