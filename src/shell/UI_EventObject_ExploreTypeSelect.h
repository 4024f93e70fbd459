#pragma once
// The bonus-event badge of the choice of the run's type: it lists every one of its event kinds
// that runs, a line each, with the text "BONUS_EVENT_<kind>" and the event's value, in its label.
#include "shell/UI_EventObject.h"

class UI_EventObject_ExploreTypeSelect final : public engine::Cloneable<UI_EventObject_ExploreTypeSelect, UI_EventObject> {
public:
    void Init() override;
};
