// Printing a report document: a copy of it is laid out for the printer's page (20 mm margins)
// and printed page by page under the report's job title, all pages, one copy. The text prints
// at its own size; an item wider than the page is fitted on its own: a chart or picture is
// scaled down, a table gets narrower columns or is cut into parts. Charts print as vector
// drawings by the handler that paints them on screen.
#pragma once

#include <QString>

#include "reportmodel/richdocument.h"

class QPrinter;
class QTextDocument;
class QWidget;

namespace reportmodel::qt {

// Job title, margins, all pages, copies and collation from `settings`.
void ApplyPrintSettings(QPrinter& printer, const reportmodel::PrintSettings& settings);

// Prints on a printer that is already set up (ApplyPrintSettings). `shown` is a document made by
// RenderDocument, as a view shows it; it is copied, not changed.
void PrintDocument(const QTextDocument& shown, QPrinter& printer);
// The same for a report that is not rendered yet.
void PrintDocument(const reportmodel::RichDocument& doc, QPrinter& printer);

// Runs the print dialog; a cancelled dialog prints nothing and gives false.
bool PrintWithDialog(const QTextDocument& shown, const reportmodel::PrintSettings& settings, QWidget* parent);
bool PrintWithDialog(const reportmodel::RichDocument& doc, const reportmodel::PrintSettings& settings, QWidget* parent);

// Prints into a PDF file the same way; false when the file cannot be written.
bool PrintToPdf(const QTextDocument& shown, const reportmodel::PrintSettings& settings, const QString& path);
bool PrintToPdf(const reportmodel::RichDocument& doc, const reportmodel::PrintSettings& settings, const QString& path);

}  // namespace reportmodel::qt
