#pragma once
// The self-localising label for texts drawn in the scene rather than in a dialog (a TextMesh, or a
// label); it acts as UI_Langauge does, and layouts name it "UI_Langauge_TextMesh".
#include "shell/UI_Langauge.h"

class UI_Langauge_TextMesh final : public engine::Cloneable<UI_Langauge_TextMesh, UI_Langauge> {};
