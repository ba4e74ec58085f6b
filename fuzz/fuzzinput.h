// How the fuzz targets and the seed writer lay their inputs out.
#pragma once

#include <string>
#include <string_view>

namespace fuzzing {

// The request's input: the class code on the first line, then the teachers' body, this
// separator and the pupils' body.
inline constexpr std::string_view kBodySeparator = "\n=17s=\n";

struct RequestInput {
  std::string class_code;
  std::string prep_body;
  std::string pup_body;
};

RequestInput SplitRequestInput(std::string_view data);
std::string JoinRequestInput(const RequestInput& input);

// The class data file's name in the fuzz targets' folder: grade 9, letter 1.
inline constexpr std::string_view kClassFileName = "91.16";

// A folder of this process for the files a target writes (created on first use).
std::string ScratchFolder();

}  // namespace fuzzing
