#pragma once
// What the buttons of the shared dialogs do, by the state the dialog was opened in. The module that
// owns a state registers its actions from its own folder (in its module registration at start);
// the dialog looks them up when a button is pressed, after it has closed. A button of a state
// with no action only closes the dialog (OK also logs a warning, as the state was opened without
// the module that serves it).
//
//     DialogActions::Register(UI_OkCancel::State::Exit, {.ok = [](const auto&) { SubUtill::Quit(); }});
//
// The state types are the dialogs' own enums (UI_Ok::State, UI_OkCancel::State, ...), so the same
// number of two dialogs are two entries. Registering a state again replaces its actions.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "data/TypeName.h"
#include "data/json/JsonObjectCollection.h"

class DialogActions {
public:
    // The data the opener attached to the dialog, or null.
    using Data = std::shared_ptr<TovikJson::JsonObjectCollection>;
    using Action = std::function<void(const Data& data)>;

    struct Buttons {
        Action ok = {};
        Action cancel = {};
        // The back key on the open dialog; unset, it acts as Cancel.
        Action back = {};
    };

    template <class State>
    static void Register(State state, Buttons buttons) {
        Put(std::type_index(typeid(State)), static_cast<int>(state), std::move(buttons));
    }
    // The actions of the state, or null.
    template <class State>
    static const Buttons* Find(State state) {
        return Get(std::type_index(typeid(State)), static_cast<int>(state));
    }

    // A member of the data read as the actions read it: its value's text, or that text as an integer
    // in the invariant culture. None when there is no data, no such member, or no such value.
    static std::optional<std::string> Text(const Data& data, std::string_view key);
    static std::optional<std::int32_t> Int32(const Data& data, std::string_view key);
    static std::optional<std::int64_t> Int64(const Data& data, std::string_view key);

    // Runs the button's action of the state: OK, Cancel, or the back key (which falls back to
    // Cancel). An action that throws is reported through the engine's exception guard.
    enum class Button { Ok, Cancel, Back };
    template <class State>
    static void Run(State state, Button button, const Data& data) {
        Run(Find(state), button, data, std::string(TypeName<State>()) + " " + std::to_string(static_cast<int>(state)));
    }

private:
    static void Put(std::type_index dialog, int state, Buttons buttons);
    static const Buttons* Get(std::type_index dialog, int state);
    static void Run(const Buttons* buttons, Button button, const Data& data, const std::string& name);
    static void Clear();
};
