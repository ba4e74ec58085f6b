// Printing a report document: a copy of it is laid out for the printer's page (20 mm margins)
// and printed page by page with QTextDocument::print, under the report's job title, all pages,
// one copy. Charts print as vector drawings.
#pragma once

#include <QString>

#include "platform/richdocument.h"

class QPrinter;
class QWidget;

namespace platform::qt {

// Job title, margins, all pages, copies and collation from `settings`.
void ApplyPrintSettings(QPrinter& printer, const PrintSettings& settings);
// Prints on a printer that is already set up (ApplyPrintSettings).
void PrintDocument(const RichDocument& doc, QPrinter& printer);
// Runs the print dialog; a cancelled dialog prints nothing and gives false.
bool PrintWithDialog(const RichDocument& doc, const PrintSettings& settings, QWidget* parent);
// Prints into a PDF file the same way; false when the file cannot be written.
bool PrintToPdf(const RichDocument& doc, const PrintSettings& settings, const QString& path);

}  // namespace platform::qt
