/*
 * Keeps one table of button actions under the pair of dialog state type and state number, and runs
 * them. Put fills it, Get looks an entry up, and Run picks the action for the pressed button and
 * calls it under the exception guard. The readers at the end let an action take values from the
 * dialog's data without testing for null themselves.
 */
#include "shell/DialogActions.h"

#include "data/GameState.h"
#include "engine/core/ExceptionReport.h"
#include "engine/core/Log.h"
#include "platform/Invariant.h"

namespace {

std::map<std::pair<std::type_index, int>, DialogActions::Buttons>& Table() {
    // Built on the first call, so it exists whichever module registers first.
    static std::map<std::pair<std::type_index, int>, DialogActions::Buttons> table;
    return table;
}

}  // namespace

void DialogActions::Put(std::type_index dialog, int state, Buttons buttons) {
    GameState::TrackRegistry(&Clear);
    Table().insert_or_assign({dialog, state}, std::move(buttons));
}

const DialogActions::Buttons* DialogActions::Get(std::type_index dialog, int state) {
    // A lookup with find adds no empty entry for a state nobody registered.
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
    // Covers both a state without an entry and an entry whose function is empty.
    if (!action || !*action) {
        if (button == Button::Ok) engine::Log::Warning("OK of " + name + " has no action");
        return;
    }
    // Copied: the action may register states or reopen its dialog.
    const Action run = *action;
    engine::ExceptionReport::Guard("the action of " + name, [&] { run(data); });
}

std::optional<std::string> DialogActions::Text(const Data& data, std::string_view key) {
    const TovikJson::JsonNode node = data ? (*data)[key] : nullptr;
    if (!node) return std::nullopt;
    const platform::JsonValue& value = node->GetValue();
    // Only single values pass; Int32 and Int64 read through here, so they give none for null, maps
    // and lists too.
    if (value.IsNull() || value.IsMap() || value.IsList()) return std::nullopt;
    return value.Text();
}

std::optional<std::int32_t> DialogActions::Int32(const Data& data, std::string_view key) {
    const std::optional<std::string> text = Text(data, key);
    return text ? platform::Invariant::ParseInt32(*text) : std::nullopt;
}

std::optional<std::int64_t> DialogActions::Int64(const Data& data, std::string_view key) {
    const std::optional<std::string> text = Text(data, key);
    return text ? platform::Invariant::ParseInt64(*text) : std::nullopt;
}

void DialogActions::Clear() { Table().clear(); }
