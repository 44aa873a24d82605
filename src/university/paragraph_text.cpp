#include "university/paragraph_text.h"

#include "data/load_context.h"
#include "kit/screen_kit.h"
#include "platform/regular_file.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>

using degree_details::Paragraph;

QList<QByteArray> textFileLines(const QString& path)
{
    const std::optional<QByteArray> bytes = regular_file::read(path);
    QList<QByteArray> lines;
    if (!bytes)
        return lines;
    for (const std::string& line : text::splitLines(*bytes))
        lines.append(QByteArray::fromStdString(line));
    return lines;
}

using degree_details::ParagraphKind;

void fillRichText(QTextEdit& view, const QList<Paragraph>& paragraphs, const ParagraphStyle& style)
{
    view.clear();
    QTextDocument* document = view.document();
    document->setDefaultFont(kit::arial(style.pointSize));
    QTextCursor cursor(document);
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListDisc);
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        const Paragraph& paragraph = paragraphs[i];
        if (i > 0)
            cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        QTextCharFormat format;
        const QString text = kit::display(paragraph.text);
        switch (paragraph.kind) {
        case ParagraphKind::Title:
            format.setFontWeight(QFont::Bold);
            format.setForeground(ColorTitle);
            break;
        case ParagraphKind::Heading:
            format.setFontWeight(QFont::Bold);
            format.setForeground(style.heading);
            break;
        case ParagraphKind::Bullet:
            cursor.createList(bullets);
            format.setForeground(style.bullet.isValid() ? style.bullet : style.text);
            break;
        case ParagraphKind::Link:
            format.setAnchor(true);
            format.setAnchorHref(text);
            format.setForeground(ColorBlue);
            format.setFontUnderline(true);
            break;
        case ParagraphKind::Plain:
            format.setForeground(style.text);
            break;
        }
        cursor.insertText(text, format);
    }
    view.moveCursor(QTextCursor::Start);
    view.ensureCursorVisible();
}
