#pragma once
// The ruby price of finishing a timed task at once (a workshop item, a rest-room cure, a mutant's
// cure step, an expedition's return): the price constant times (seconds left divided by the
// seconds constant, remainder dropped, plus one), so any time left below one step costs one
// step's price. A seconds constant of 0 divides to 0: the price is one step's.
#include <cstdint>
#include <string_view>

class RubyAccel {
public:
    static std::int32_t Price(std::int32_t ruby, std::int32_t stepSeconds, std::int64_t secondsLeft);
    // The same with both constants read by name from the "global" table.
    static std::int32_t Price(std::string_view rubyConst, std::string_view secondsConst, std::int64_t secondsLeft);
};
