/*
 * Splits and joins the request fuzz input, and gives each process its own scratch folder.
 * Splitting reverses joining only when the code has no newline and the teachers' body has no
 * separator.
 */
#include "fuzzinput.h"

#include <filesystem>

#include <unistd.h>

namespace fuzzing {

RequestInput SplitRequestInput(std::string_view data) {
  RequestInput input;
  const size_t code_end = data.find('\n');
  input.class_code = std::string(data.substr(0, code_end));
  // Without a newline, the whole input is the code and both bodies are empty.
  if (code_end == std::string_view::npos) return input;
  data.remove_prefix(code_end + 1);
  const size_t separator = data.find(kBodySeparator);
  input.prep_body = std::string(data.substr(0, separator));
  // Without a separator, the rest is all teachers' body and the pupils' body stays empty.
  if (separator != std::string_view::npos) input.pup_body = std::string(data.substr(separator + kBodySeparator.size()));
  return input;
}

std::string JoinRequestInput(const RequestInput& input) {
  return input.class_code + "\n" + input.prep_body + std::string(kBodySeparator) + input.pup_body;
}

std::string ScratchFolder() {
  // Created once per process; the pid in the name keeps concurrent fuzz processes apart.
  static const std::string folder = [] {
    const auto path = std::filesystem::temp_directory_path() / ("talveria-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path.string();
  }();
  return folder;
}

}  // namespace fuzzing
