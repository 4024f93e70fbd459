#pragma once
// What the shell registers at start: the actions of the dialog states it owns (the one-button
// messages of restart, exit, update, the starter offer and the PvP unlock picture; the retry of a
// timed-out request), what its services own (ads), the layout types of its widgets (the
// self-localising labels, the outlined text) and the ending scene; and, for the world state below
// it, the scene loader of the carried lobby state and the request queue of the model's own
// requests.
class ShellModule {
public:
    static void Register();
};
