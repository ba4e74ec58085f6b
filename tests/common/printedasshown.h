// A report printed to a PDF file as "Печать" prints it: the document a report window shows (made
// by RenderDocument, pictures and all), not one made anew for the page.
#pragma once

#include <QString>
#include <QTextDocument>
#include <memory>
#include <string>

#include "reportdoc/reportdocument.h"
#include "reportmodel/qt/documentrenderer.h"
#include "reportmodel/qt/printing.h"
#include "reportmodel/richdocument.h"

namespace reporttest {

// False when the file could not be written whole.
inline bool PrintAsShown(const reportmodel::RichDocument& doc, const std::string& title, const QString& pdf) {
  const std::unique_ptr<QTextDocument> shown(reportmodel::qt::RenderDocument(doc));
  return reportmodel::qt::PrintToPdf(*shown, reportdoc::ReportPrintSettings(title), pdf);
}

}  // namespace reporttest
