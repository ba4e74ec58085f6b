// A small report that uses every kind of document item: contents with jumps, checkpoints,
// headings, rules, a picture, links, an embedded grid and charts (one beside another). Used to
// check rendering, jumps and printing.
#pragma once

#include <string>
#include <vector>

#include "reportdoc/reportdocument.h"

namespace reportdoc {

struct DemoReport {
  ReportViews views;
  std::vector<std::string> checkpoint_by_tag;  // contents tag -> checkpoint
  std::string job_title;
};

// `picture_path` names a JPEG; a missing one is left out.
DemoReport BuildDemoReport(const std::string& picture_path);

}  // namespace reportdoc
