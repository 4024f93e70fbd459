#pragma once
// The one registry of the game's global state: every plain single instance (SingleInstance), every
// kept service object (KeptInstance, on its engine object) and every table of registrations (answer
// routes, dialog actions, table readers) that a module fills at start.
//
// DropLoginState is the login scene's drop: the single instances that hold per-login state, in the
// order of their names, so that the next use of each builds a new, empty one. Reset brings the
// whole game back to the state of a fresh process (tests): the engine's objects (the kept ones too)
// and the platform stand-ins; the engine's stored settings (dropped unsaved, the file forgotten),
// config, device overrides, wall clock, random source, screen settings, template types and audio
// output; the server time offset, every single instance, every registration (the billing store
// among them). Log hooks stay.
#include <string>
#include <string_view>
#include <vector>

class GameState {
public:
    // How long a single instance lives: dropped by every login, or kept for the whole run.
    enum class Life { Login, Run };

    // Called by SingleInstance when it makes and when it drops an instance.
    static void Track(std::string_view name, Life life, void (*destroy)());
    static void Untrack(void (*destroy)());
    // Called by every registration table when it takes an entry; clear empties the table.
    static void TrackRegistry(void (*clear)());

    static void DropLoginState();
    static void Reset();

    // The names of the single instances that exist now, in name order.
    static std::vector<std::string> LiveInstances();
};
