/*
 * Prices the time left in started steps; the overload by name only fetches the two constants and
 * passes them to the numeric one.
 */
#include "citizens/RubyAccel.h"

#include <algorithm>
#include <limits>

#include "data/GlobalManager.h"

std::int32_t RubyAccel::Price(std::int32_t ruby, std::int32_t stepSeconds, std::int64_t secondsLeft) {
    // Time already passed counts as 0. At 10 rubies per 60 seconds, 59 left cost 10, 60 cost 20
    // and 125 cost 30.
    const std::int64_t steps = stepSeconds > 0 ? std::max<std::int64_t>(secondsLeft, 0) / stepSeconds : 0;
    const std::int64_t price = static_cast<std::int64_t>(ruby) * (steps + 1);
    // The product is held in 64 bits and clamped, so a huge price stops at the limit and does not
    // wrap.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(price, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

std::int32_t RubyAccel::Price(std::string_view rubyConst, std::string_view secondsConst, std::int64_t secondsLeft) {
    const GlobalManager& constants = GlobalManager::GetInst();
    return Price(constants.GetConstValue_Int(rubyConst), constants.GetConstValue_Int(secondsConst), secondsLeft);
}
