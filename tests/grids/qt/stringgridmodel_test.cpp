#include "grids/qt/stringgridmodel.h"

#include <gtest/gtest.h>

#include <string>

#include "common/hostiletexts.h"
#include "grids/stringgrid.h"
#include "platform/qt/plaintext.h"

namespace grids::qt {
namespace {

using testing_hostile::kHostile;

TEST(StringGridModel, CellsShowDownloadedTextAsWritten) {
  for (const std::string& cell : kHostile) {
    SCOPED_TRACE(cell);
    StringGrid grid(2, 2);
    grid.SetCell(1, 1, cell);
    StringGridModel model(grid);
    const QModelIndex index = model.index(1, 1);
    EXPECT_EQ(model.data(index, Qt::DisplayRole).toString(), platform::qt::FromUtf8(cell));
    // Tool tips would be read as rich text: a cell offers none.
    EXPECT_FALSE(model.data(index, Qt::ToolTipRole).isValid());
    EXPECT_FALSE(model.data(index, Qt::WhatsThisRole).isValid());
  }
}

}  // namespace
}  // namespace grids::qt
