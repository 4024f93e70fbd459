#pragma once
// What the game data registers at start: the parsers of the text and constant tables.
class DataModule {
public:
    static void Register();
};
