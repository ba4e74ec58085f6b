// Long file names in Cyrillic, as a user types them: two bytes a letter, so a cut by bytes can
// fall inside one.
#pragma once
#include <string>

namespace longnames {

// A report title whose file name has its 64th byte inside a letter.
inline const std::string kLongTitle = "Индивидуальный отчёт ученика девятого класса за вторую четверть";

// `text` `n` times.
inline std::string Repeated(const std::string& text, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += text;
  return out;
}

}  // namespace longnames
