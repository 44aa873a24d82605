#pragma once

#include "support/scripted_dialogs.h"

#include <QSizeF>
#include <QString>
#include <vector>

// Printing to a real PDF file through the print dialog, and reading it back.

// Answers the print dialog as a pupil printing to a file: notes the file name
// the dialog proposes in `proposed` (when given), chooses the PDF file, types
// `path` and presses the dialog's print button.
ScriptedDialogs::Step printToFile(const QString& path, QString* proposed = nullptr);

struct PdfPage {
    QString text;   // as pdftotext reads it
    QSizeF points;  // the page's size
    bool landscape() const { return points.width() > points.height(); }
};

// Whether pdftotext and pdfinfo, which read the pages, are installed.
bool pdfToolsInstalled();

// The pages of a PDF file; none when it cannot be read.
std::vector<PdfPage> pdfPages(const QString& path);
