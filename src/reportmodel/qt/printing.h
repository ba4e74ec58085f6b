// Printing a report document: a copy of it is laid out for the printer's page (20 mm margins)
// and printed page by page under the report's job title, all pages, one copy. The text prints
// at its own size; an item wider than the page is fitted on its own: a chart or picture is
// scaled down, a table gets narrower columns or is cut into parts. Charts print as vector
// drawings by the handler that paints them on screen.
#pragma once

#include <QString>
#include <string>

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

// Runs the print dialog, which offers ~/<job title>.pdf for printing to a file (HomeFilePath);
// a cancelled dialog prints nothing and gives false. A file is written as every file the program
// writes (platform/safefile.h): a PDF that could not be written whole throws
// platform::FileWriteError ("Ошибка записи файла <path>", or "Не удается создать файл <path>")
// and leaves the old file as it was, with nothing beside it. Without a home folder the dialog
// offers no file and a print to a file is refused ("Не удается создать файл <path>"); a printer
// still prints. So is a file the dialog cannot name to the PDF writer as it stands on disk (a
// name that is no text, shown with U+FFFD): nothing is written, the file stays as it was. A
// printer's own errors are the platform's to report.
bool PrintWithDialog(const QTextDocument& shown, const reportmodel::PrintSettings& settings, QWidget* parent);
bool PrintWithDialog(const reportmodel::RichDocument& doc, const reportmodel::PrintSettings& settings, QWidget* parent);

// Prints into a PDF file the same way; false when the file could not be written whole (the old
// file is then as it was).
bool PrintToPdf(const QTextDocument& shown, const reportmodel::PrintSettings& settings, const QString& path);
bool PrintToPdf(const reportmodel::RichDocument& doc, const reportmodel::PrintSettings& settings, const QString& path);

// Whether the file at `path` is a PDF written to its end: it ends in its trailer, and its
// cross-reference table starts where the trailer says and reaches the trailer. A writer that
// lost bytes on the way (a full disk, a file-size limit) leaves neither true.
bool PdfWrittenWhole(const std::string& path);

}  // namespace reportmodel::qt
