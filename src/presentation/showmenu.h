// The menu "Вывести на экран": one chart on screen per item, while no run is on.
#pragma once

#include <string>
#include <vector>

namespace presentation {

enum class MenuRoutine { Norm, Distribution, Prep, Pupil, Pupil2, Sociology };

struct ShowMenuItem {
  std::string handler;   // the item's handler name, e.g. "N12Click"
  std::string submenu;   // "Распределение отметок", or "Показатели учащихся /Психология" for a nested one
  std::string caption;   // the item's text in the menu
  MenuRoutine routine = MenuRoutine::Norm;
  int column = 0;        // chart column, or subject 1..10
  int min = 0;
  int max = 0;
  // The chart title; for the norm items it is title + grade + title_end, the caption
  // title + grade + caption_end.
  std::string title;
  std::string title_end;
  std::string caption_end;
};

// The submenus in their order; a nested submenu's name holds its parent, " / ", then its own.
const std::vector<std::string>& ShowMenuGroups();
// The 58 items in menu order.
const std::vector<ShowMenuItem>& ShowMenuItems();

}  // namespace presentation
