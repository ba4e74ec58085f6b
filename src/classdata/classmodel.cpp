/*
 * Turns a class letter number into its letter by table lookup, checking the range 1 to 10 first.
 */
#include "classdata/classmodel.h"

namespace classdata {

std::string ClassLetter(int letter_index) {
  static const char* const kLetters[] = {"А", "Б", "В", "Г", "Д", "Е", "Ж", "З", "И", "К"};
  if (letter_index < 1 || letter_index > 10) return {};
  return kLetters[letter_index - 1];
}

}  // namespace classdata
