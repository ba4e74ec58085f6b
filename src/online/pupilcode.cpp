/*
 * Splits a typed code into its class part and person part, counting characters rather than bytes.
 * The person part is chosen by the total length.
 */
#include "online/pupilcode.h"

#include <algorithm>

#include "platform/text.h"

namespace online {

std::optional<PupilCodeParts> DecodePupilCode(const std::string& code) {
  using platform::CharSubstr;
  const size_t length = platform::CharCount(code);
  if (length < static_cast<size_t>(kMinCodeLength)) return std::nullopt;
  PupilCodeParts parts;
  parts.region = CharSubstr(code, 0, 2);
  const std::string digits = CharSubstr(code, 2, 6);  // S3..S8
  if (digits.size() != 6) return std::nullopt;
  for (char ch : digits)
    if (ch < '0' || ch > '9') return std::nullopt;
  parts.school_digits = digits.substr(0, 4);
  const size_t first = parts.school_digits.find_first_not_of('0');
  // Keeps at most three leading zeros away from the last digit. For example, "0042" gives "42",
  // "1234" stays "1234", and "0000" has no non-zero digit, so it gives "0".
  parts.school_text = parts.school_digits.substr(first == std::string::npos ? 3 : std::min<size_t>(first, 3));
  parts.grade_text = digits.substr(4, 1);
  const int grade_digit = digits[4] - '0';
  // The mapping works like this: '0' gives 10, '1' gives 11, and '7' gives 7.
  parts.grade = grade_digit == 0 ? 10 : (grade_digit == 1 ? 11 : grade_digit);
  parts.letter_index = digits[5] - '0';
  parts.class_code = parts.region + digits;
  if (length >= 15 && length <= 17) {
    parts.has_pupil_key = true;
    parts.pupil_key = CharSubstr(code, 8);
  }
  if (length == 12 || length == 13) parts.teacher_part = CharSubstr(code, 8);
  return parts;
}

}  // namespace online
