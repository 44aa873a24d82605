#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Checks on the pictures and PDF files that screen tests leave for a
// developer to look at (in TRAZELA_GRAB_DIR when it is set).
namespace screen_grabs {

// Saves the screen's picture as a PNG file and checks what was written: it
// reads back at the screen's size, and `shown` is seen in it, uncovered (its
// area of the picture changes when it is hidden).
void expectGrabbed(QWidget& screen, const QString& file, QWidget& shown);

// The text of each page of a PDF file, read by poppler's pdftotext; a failure
// of the test when it cannot be read.
QStringList pdfPages(const QString& file);

// The pages' text with every run of blanks and line ends made one space, so
// that a printed line is found whatever its layout.
QString flattened(const QStringList& pages);

// Whether the words of `phrase` appear in `text` in their order: a line that
// wraps inside a column of a three-column page is read back interleaved with
// its neighbours' lines.
bool containsWordsInOrder(const QString& text, const QString& phrase);

} // namespace screen_grabs
