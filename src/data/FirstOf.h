#pragma once
// The first element of a list that satisfies a test, as a pointer into the list; null when none
// does. The table lookups of every holder are this linear search in table order.
#include <algorithm>

template <class List, class Pred>
auto FirstOf(List& list, Pred pred) -> decltype(&*list.begin()) {
    const auto it = std::find_if(list.begin(), list.end(), pred);
    return it == list.end() ? nullptr : &*it;
}
