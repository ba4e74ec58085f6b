// Code page conversion at the program's edges: CP1251 in files and downloads, CP866 for pupil
// names in class data files. Inside the program text is UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace platform::codepage {

std::string Cp1251ToUtf8(std::string_view bytes);
// Characters that CP1251 cannot hold become '?'.
std::string Utf8ToCp1251(std::string_view utf8);
std::string Cp866ToUtf8(std::string_view bytes);

}  // namespace platform::codepage
