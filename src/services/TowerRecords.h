#pragma once
// What the account's drop-out asks of the endless tower's service object (InfinityShelterManager,
// on the kept object of that name): it implements it.
#include <string_view>

class TowerRecords {
public:
    static constexpr std::string_view kObjectName = "InfinityShelterManager";

    virtual ~TowerRecords() = default;
    // ClearData: forgets the fetched clear record, starts an empty list of shown citizens and
    // deletes the current user's two tower files.
    virtual void ClearData() = 0;
};
