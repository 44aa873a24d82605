#include "support/screen_grabs.h"

#include <QImage>
#include <QProcess>
#include <QWidget>
#include <gtest/gtest.h>

namespace screen_grabs {

namespace {

// The share of the pixels of `area` that differ between two pictures.
double changedShare(const QImage& a, const QImage& b, const QRect& area)
{
    int changed = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            changed += a.pixel(x, y) != b.pixel(x, y);
    return area.isEmpty() ? 0 : double(changed) / (double(area.width()) * area.height());
}

} // namespace

void expectGrabbed(QWidget& screen, const QString& file, QWidget& shown)
{
    const std::string name = file.toStdString();
    ASSERT_TRUE(screen.grab().save(file, "PNG")) << name;
    const QImage written(file, "PNG");
    ASSERT_EQ(written.size(), screen.size()) << name;
    ASSERT_TRUE(shown.isVisibleTo(&screen)) << name << ": " << shown.objectName().toStdString() << " is hidden";
    const QRect area = QRect(shown.mapTo(&screen, QPoint(0, 0)), shown.size()) & screen.rect();
    shown.hide();
    const QImage without = screen.grab().toImage().convertToFormat(written.format());
    shown.show();
    EXPECT_GT(changedShare(written, without, area), 0.02)
        << name << ": " << shown.objectName().toStdString() << " is covered or shows nothing";
}

QStringList pdfPages(const QString& file)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitStatus() != QProcess::NormalExit ||
        pdftotext.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext (poppler-utils) cannot read " << file.toStdString() << ": "
                      << pdftotext.readAllStandardError().toStdString();
        return {};
    }
    QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\f'));
    pages.removeLast(); // every page ends with a form feed
    return pages;
}

QString flattened(const QStringList& pages)
{
    return pages.join(QLatin1Char(' ')).simplified();
}

bool containsWordsInOrder(const QString& text, const QString& phrase)
{
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    qsizetype at = 0;
    for (const QString& word : phrase.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        at = words.indexOf(word, at);
        if (at < 0)
            return false;
        ++at;
    }
    return true;
}

} // namespace screen_grabs
