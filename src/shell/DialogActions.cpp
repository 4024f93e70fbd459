#include "shell/DialogActions.h"

#include "data/GameState.h"
#include "engine/ExceptionReport.h"
#include "engine/Log.h"

namespace {

std::map<std::pair<std::type_index, int>, DialogActions::Buttons>& Table() {
    static std::map<std::pair<std::type_index, int>, DialogActions::Buttons> table;
    return table;
}

}  // namespace

void DialogActions::Put(std::type_index dialog, int state, Buttons buttons) {
    GameState::TrackRegistry(&Clear);
    Table().insert_or_assign({dialog, state}, std::move(buttons));
}

const DialogActions::Buttons* DialogActions::Get(std::type_index dialog, int state) {
    const auto it = Table().find({dialog, state});
    return it == Table().end() ? nullptr : &it->second;
}

void DialogActions::Run(const Buttons* buttons, Button button, const Data& data, const std::string& name) {
    const Action* action = nullptr;
    if (buttons) {
        switch (button) {
            case Button::Ok: action = &buttons->ok; break;
            case Button::Cancel: action = &buttons->cancel; break;
            case Button::Back: action = buttons->back ? &buttons->back : &buttons->cancel; break;
        }
    }
    if (!action || !*action) {
        if (button == Button::Ok) engine::Log::Warning("OK of " + name + " has no action");
        return;
    }
    // Copied: the action may register states or reopen its dialog.
    const Action run = *action;
    engine::ExceptionReport::Guard("the action of " + name, [&] { run(data); });
}

void DialogActions::Clear() { Table().clear(); }
