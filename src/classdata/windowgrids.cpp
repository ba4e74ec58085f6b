/*
 * Builds the pupil menu with items 1 to 33 captioned by their own numbers; slot 0 stays default.
 */
#include "classdata/windowgrids.h"

#include "platform/numbertext.h"

namespace classdata {

PupilMenu MakePupilMenu() {
  PupilMenu menu{};
  for (int i = 1; i <= kPupilMenuItems; ++i) menu[i].caption = platform::IntegerText(i);
  return menu;
}

}  // namespace classdata
