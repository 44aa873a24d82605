#pragma once

#include "university/degree_details.h"

#include <QColor>

class QString;
class QTextEdit;

// The lines of a text file of the data folder (Windows-1252, line ends
// removed); none when it cannot be read.
QList<QByteArray> textFileLines(const QString& path);

// How a page of paragraphs is written into a rich-text view.
struct ParagraphStyle {
    int pointSize = 10;
    QColor heading;
    QColor bullet;
    // Plain paragraphs, and list items without a colour of their own: the
    // default text colour, whatever the view's panel gives its children.
    QColor text = Qt::black;
};

// Empties the view and writes the paragraphs in Arial: the title in bold
// maroon, headings bold, bulleted list items, plain paragraphs in the text
// colour, links underlined in blue with their address as the anchor. The view
// is scrolled to its beginning.
void fillRichText(QTextEdit& view, const QList<degree_details::Paragraph>& paragraphs, const ParagraphStyle& style);
