#pragma once
// What the world state registers at start: the parsers of the tables it holds.
class ModelModule {
public:
    static void Register();
};
