#pragma once

#include <QString>

// The file a printed document is proposed to go to: a new file named after the
// document, so that printing never replaces a file by accident.

// The document's title as a PDF file name: runs of blanks as one space,
// folder separators, control characters and the characters other systems
// refuse in names replaced by "-" (a colon by " -"), no blanks or dots at either end, at most 80
// characters before ".pdf"; "Trazela.pdf" when nothing is left.
QString printFileName(const QString& title);

// The title's file name in `folder`, or when a file of that name exists the
// same with " (2)", " (3)", ... before the extension: a path no file holds.
QString freshPrintPath(const QString& folder, const QString& title);
