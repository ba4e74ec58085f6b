// The typed code: S1 S2 region, S3..S6 school number, S7 grade, S8 class letter number (together
// the class code), then the person part, whose meaning depends on the code's length:
// 12 or 13 characters a teacher key, 15 to 17 a pupil key; any code may also be the class code
// followed by a pupil number key.
#pragma once

#include <optional>
#include <string>

namespace online {

constexpr int kMinCodeLength = 12;

struct PupilCodeParts {
  std::string region;         // S1 S2 as typed
  std::string school_digits;  // S3..S6
  std::string school_text;    // the school for the server path: leading zeros dropped, "0" for "0000"
  std::string grade_text;     // S7
  int grade = 0;              // "0" 10, "1" 11, another digit its own value
  int letter_index = 0;       // S8
  std::string class_code;     // S1..S8
  bool has_pupil_key = false; // a code of 15 to 17 characters
  std::string pupil_key;      // S9 to the end when has_pupil_key
  std::string teacher_part;   // S9..S12 or S9..S13 for a code of 12 or 13 characters, else empty
};

// Characters are counted, not bytes. No value for a code shorter than 12 characters or one
// whose characters S3 to S8 are not all digits.
std::optional<PupilCodeParts> DecodePupilCode(const std::string& code);

}  // namespace online
