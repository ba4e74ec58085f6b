// A report table with room to give when a view is narrower than it: a subject column designed
// narrower than its bold heading "Характеристика" (so made as wide as that word, with nothing to
// spare), a column of marks with a little room, and a wide comment column of short words, some
// of them joined by a hyphen.
#pragma once

#include <memory>
#include <string>

#include "reportmodel/richdocument.h"

namespace reportmodel::qt::testing {

inline std::shared_ptr<reportmodel::GridControl> CommentGrid() {
  auto grid = std::make_shared<reportmodel::GridControl>();
  const char* rows[][3] = {
      {"Характеристика", "Оценка", "Комментарий"},
      {"Литература", "4.5", "Знания за единицу нагрузки выше среднего по классу"},
      {"Информатика", "3.8", "Тревожность на уроке ниже среднего, интерес к предмету высокий"},
      {"Физика", "4.1", "Рекомендация: больше самостоятельной работы дома, выбор 3-ой группы Физ-мат"},
  };
  grid->grid = grids::StringGrid(3, 4);
  grid->col_widths = {40, 70, 420};
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 3; ++c) {
      grid->grid.SetCell(c, r, rows[r][c]);
      reportmodel::CellLook look;
      look.bold = r == 0;
      grid->SetLook(c, r, look);
    }
  }
  return grid;
}

}  // namespace reportmodel::qt::testing
