// Texts the user reads, written out in full so that a test compares with the words on the screen
// rather than with the program's own constant.
#pragma once

#include <string>

namespace usertexts {

// Every failed online request; two blanks before "или".
inline const std::string kRequestFailed = "Проверьте правильность введенных данных  или соединение с интернет";

}  // namespace usertexts
