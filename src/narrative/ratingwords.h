// Single rating words for the individual pupil report's table, and the minutes-to-hours text of
// its examination table. Every value gets a word.
#pragma once

#include <string>
#include <string_view>

namespace narrative {

std::string WordLevel(int value);
std::string WordKnowledge(int value);
std::string WordNorm(int value);
// value: the pupil's share; reference: the class reference it is measured against.
std::string WordSociometry(int value, int reference);
std::string WordAuthority(int value, int reference);

// "2 ч 15 м" for "135". Text that is no whole number raises platform::ConversionError.
std::string MinutesToHoursText(std::string_view minutes);

}  // namespace narrative
