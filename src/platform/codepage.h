// Code page conversion at the program's edges: CP1251 in files and downloads, CP866 for pupil
// names in class data files. Inside the program text is UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace platform::codepage {

// Every byte is read, 0x98 (undefined in CP1251) as U+0098.
std::string Cp1251ToUtf8(std::string_view bytes);
// Characters that CP1251 cannot hold become '?'; U+0098 becomes 0x98 again, so every byte
// survives a read and a write.
std::string Utf8ToCp1251(std::string_view utf8);
std::string Cp866ToUtf8(std::string_view bytes);

}  // namespace platform::codepage
