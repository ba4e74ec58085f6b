// What a narrative text looks like when a generator found no phrase for its input: nothing at
// all, a bare " (NN бл.)" frame, a sentence cut at "проявляют " or ending in "Таким образом".
#pragma once

#include <string>
#include <string_view>

namespace narrativetest {

inline std::string RightTrimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// True when the text opens with " (NN бл.)": a number frame without the phrase before it.
inline bool OpensWithBareFrame(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  if (!text.starts_with('(')) return false;
  text.remove_prefix(1);
  if (text.starts_with('-')) text.remove_prefix(1);
  size_t digits = 0;
  while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
  return digits > 0 && text.substr(digits).starts_with(" бл.)");
}

// What a result that lost its phrase looks like; empty when the text is whole.
inline std::string Fault(const std::string& text) {
  if (text.empty()) return "empty";
  if (OpensWithBareFrame(text)) return "bare (NN бл.) frame";
  if (text.ends_with("проявляют ")) return "ends at \"проявляют \"";
  if (RightTrimmed(text).ends_with("Таким образом")) return "ends in \"Таким образом\"";
  return "";
}

}  // namespace narrativetest
