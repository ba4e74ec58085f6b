// The pupil summary table of the pupils' window (7 columns × 30 rows): one pupil's indicators
// beside the national and class reference values, as the spreadsheet and word-processor
// exports write it.
#pragma once

#include <string>

#include "classdata/classmodel.h"
#include "classdata/norms.h"
#include "grids/stringgrid.h"

namespace views {

constexpr int kSummaryCols = 7;
constexpr int kSummaryRows = 30;

// An empty summary table of its size.
grids::StringGrid MakeSummaryGrid();

// Row 0, the labels of column 0 and the national values of column 2.
void WriteSummaryLabels(grids::StringGrid& grid, const classdata::NationalNorms& norms);

// The rating word of a value on the 20-point scale.
std::string Quality(int value);

// The spreadsheet name of a 1-based row and column ("A1", "G30"); columns 1 to 26.
std::string CellRef(int row, int column);

// Writes pupil `pupil`'s values into columns 1, 3 and 4. Psychology rows read "-" below data
// version 2, sociometry rows below version 4.
void ASG_ExportInfo(grids::StringGrid& grid, const classdata::ClassModel& model, int pupil);

// The caption written above each copy of the table in the word-processor export.
inline constexpr const char* kWordCaption = "Внешние данные.";
// How many copies of the table the word-processor export writes.
inline constexpr int kWordCopies = 3;
// Shown when the desktop cannot open the written document: where it was saved.
std::string WordSavedMessage(const std::string& path);

}  // namespace views
