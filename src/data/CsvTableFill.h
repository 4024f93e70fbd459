#pragma once
// How parsers fill their holders: a holder changes only once every row of its table has read,
// so a fault leaves it empty (Refill) or as it was (AppendAll).
#include <iterator>
#include <utility>

#include "data/AssetBundle.h"
#include "data/CsvRowReader.h"

// Empties list, then fills it with make(row) of every row, in row order.
template <class List, class Make>
void Refill(List& list, const AssetBundle::Asset& csv, Make&& make) {
    list.clear();
    CsvRowReader row(csv);
    list = row.ReadAll(std::forward<Make>(make));
}

// Appends make(row) of every row to list, in row order.
template <class List, class Make>
void AppendAll(List& list, const AssetBundle::Asset& csv, Make&& make) {
    CsvRowReader row(csv);
    auto records = row.ReadAll(std::forward<Make>(make));
    list.insert(list.end(), std::make_move_iterator(records.begin()), std::make_move_iterator(records.end()));
}
