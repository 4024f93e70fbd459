#pragma once
// The tower mode's stored clear records (its device files), dropped when a run clears a tower
// floor. The tower's state and files belong to the battle modes, above this folder, so their
// module registers the drop (SetClearer) at start; without one a drop is skipped with a warning.
class TowerRecords {
public:
    using Clearer = void (*)();

    static void SetClearer(Clearer clearer);
    // Drops the records; false, with a warning, when no clearer is registered.
    static bool ClearData();
};
