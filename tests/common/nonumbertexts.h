// Texts that are no number, as a table or a class data file may hold them where a number is
// read: each must be refused there, as its reader would refuse it.
#pragma once

namespace nonumbers {

inline constexpr const char* kNoNumberTexts[] = {"nan", "NaN", "inf", "-inf", "infinity", "1e5x", "abc", "0x10"};

}  // namespace nonumbers
