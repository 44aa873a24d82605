#include "support/printed_pdf.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

QString run(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(tool), arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

ScriptedDialogs::Step printToFile(const QString& path, QString* proposed)
{
    return [path, proposed](QDialog& dialog) {
        auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
        auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        if (!file || !printers || !buttons)
            return;
        printers->setCurrentIndex(printers->count() - 1); // "Print to File (PDF)"
        if (proposed)
            *proposed = file->text();
        file->setText(path);
        buttons->button(QDialogButtonBox::Ok)->click();
    };
}

bool pdfToolsInstalled()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

std::vector<PdfPage> pdfPages(const QString& path)
{
    const QString info = run(QStringLiteral("pdfinfo"),
                             {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("9999"), path});
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    std::vector<PdfPage> pages;
    static const QRegularExpression size(QStringLiteral(R"(^Page\s+\d+ size:\s+([\d.]+) x ([\d.]+))"),
                                         QRegularExpression::MultilineOption);
    for (auto match = size.globalMatch(info); match.hasNext();) {
        const QRegularExpressionMatch page = match.next();
        pages.push_back({{}, QSizeF(page.captured(1).toDouble(), page.captured(2).toDouble())});
    }
    // pdftotext ends every page with a form feed.
    const QStringList texts = text.split(QLatin1Char('\f'));
    for (size_t i = 0; i < pages.size() && i < size_t(texts.size()); ++i)
        pages[i].text = texts[qsizetype(i)];
    return pages;
}
