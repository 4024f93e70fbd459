#pragma once
// The ways most table parsers fill their holder: a list replaced by one record per row, a list
// that another table filled with one record per row appended, and a dictionary from an integer key
// column to the list of that key's records. A fault leaves a replaced holder empty and an
// appended one as it was (the records appended before the fault are taken out again).
#include <string_view>
#include <utility>

#include "data/AssetBundle.h"
#include "data/CsvRowReader.h"

namespace CsvFill {

// list becomes make(row) for each row, in row order.
template <class List, class Make>
void Replace(List& list, const AssetBundle::Asset& csv, Make&& make) {
    list.clear();
    CsvRowReader row(csv);
    list = row.ReadAll(make);
}

// groups becomes keyColumn's value to the records of its rows, each list in row order; the first
// row of a key makes its list.
template <class Groups, class Make>
void ReplaceGrouped(Groups& groups, const AssetBundle::Asset& csv, std::string_view keyColumn, Make&& make) {
    groups.clear();
    CsvRowReader row(csv);
    Groups read;
    while (row.Next()) {
        const auto key = row.Int(keyColumn);
        read[key].push_back(make(row));
    }
    groups = std::move(read);
}

// make(row) for each row appended to list, in row order.
template <class List, class Make>
void Append(List& list, const AssetBundle::Asset& csv, Make&& make) {
    CsvRowReader row(csv);
    row.AppendAll(list, make);
}

}  // namespace CsvFill
