/*
 * Checks how printing names its output file and how the Qt-backed print service behaves when
 * driven by scripted dialogs. The title-to-file-name rules and the numbering of fresh paths are
 * tested on their own. A real print to a PDF file is then read back with external tools, to check
 * that several jobs started within one print land in one file in order and that later prints
 * propose new names beside it. A cancelled dialog must run nothing.
 */
#include "platform/print_file_name.h"
#include "platform/print_service.h"
#include "support/printed_pdf.h"
#include "support/scripted_dialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(PrintFileName, ADocumentTitleBecomesAFileName)
{
    struct Case {
        QString title;
        QString name;
    };
    for (const Case& c : {
             // Colons become a spaced dash, slashes and other characters not allowed in file names
             // become dashes, runs of whitespace shrink to one space, outer dots and spaces are
             // dropped, a title with nothing left takes a fixed default name, and long titles are
             // cut to 80 characters before the extension.
             Case{QString::fromUtf8("Nombre: Lucía Pérez"), QString::fromUtf8("Nombre - Lucía Pérez.pdf")},
             Case{QStringLiteral("  LUGAR   ELEGIDO\t"), QStringLiteral("LUGAR ELEGIDO.pdf")},
             Case{QStringLiteral("Grado en A/B \\ C"), QStringLiteral("Grado en A-B - C.pdf")},
             Case{QStringLiteral("a*b?c\"d<e>f|g"), QStringLiteral("a-b-c-d-e-f-g.pdf")},
             Case{QStringLiteral("..hidden."), QStringLiteral("hidden.pdf")},
             Case{QStringLiteral(""), QStringLiteral("Trazela.pdf")},
             Case{QStringLiteral(" . "), QStringLiteral("Trazela.pdf")},
             Case{QString(100, QLatin1Char('x')), QString(80, QLatin1Char('x')) + QStringLiteral(".pdf")},
         })
        EXPECT_EQ(printFileName(c.title), c.name) << c.title.toStdString();
}

TEST(PrintFileName, AFreshPathNamesNoExistingFile)
{
    QTemporaryDir folder;
    EXPECT_EQ(freshPrintPath(folder.path(), QStringLiteral("Informe")), folder.filePath(QStringLiteral("Informe.pdf")));
    // With the plain name and (2) taken, the first free number, (3), is chosen.
    for (const char* existing : {"Informe.pdf", "Informe (2).pdf"}) {
        QFile file(folder.filePath(QLatin1String(existing)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(freshPrintPath(folder.path(), QStringLiteral("Informe")),
              folder.filePath(QStringLiteral("Informe (3).pdf")));
}

// One page with a word on it, as a document of its own.
void printWord(const QString& word, QPageLayout::Orientation orientation)
{
    // The job ends when the unique_ptr leaves scope, which is what makes each word a document of
    // its own.
    std::unique_ptr<PrintJob> job = printService().startJob(QStringLiteral("el Trazela"), orientation);
    ASSERT_TRUE(job);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(20);
    job->painter().setFont(font);
    job->painter().drawText(QPoint(600, 600), word);
}

// Through the print dialog and the printer it sets up, as the pupil prints.
TEST(QtPrintService, DocumentsPrintedInARowToAFileFollowOneAnotherInIt)
{
    // Pages are read back with pdftotext and pdfinfo, so without them nothing can be checked.
    if (!pdfToolsInstalled())
        GTEST_SKIP() << "pdftotext or pdfinfo is not installed";
    QTemporaryDir folder;
    const QString first = folder.filePath(QStringLiteral("chosen.pdf"));
    ScriptedDialogs dialogs;
    QString proposed;
    // The one dialog step chooses the file and records the path the dialog proposed, which is
    // built from the title.
    dialogs.steps = {printToFile(first, &proposed)};
    EXPECT_TRUE(printService().print(QString::fromUtf8("Nombre: Lucía"), [] {
        printWord(QStringLiteral("RESULTADOS"), QPageLayout::Portrait);
        printWord(QStringLiteral("CARRERAS"), QPageLayout::Landscape);
        printWord(QStringLiteral("FINAL"), QPageLayout::Portrait);
    }));
    EXPECT_EQ(QFileInfo(proposed).fileName(), QString::fromUtf8("Nombre - Lucía.pdf"));

    const std::vector<PdfPage> pages = pdfPages(first);
    ASSERT_EQ(pages.size(), 3u) << "every document of the printout is in the file";
    EXPECT_TRUE(pages[0].text.contains(QStringLiteral("RESULTADOS")));
    EXPECT_FALSE(pages[0].landscape());
    EXPECT_TRUE(pages[1].text.contains(QStringLiteral("CARRERAS")));
    EXPECT_TRUE(pages[1].landscape()) << "each document keeps its orientation";
    EXPECT_TRUE(pages[2].text.contains(QStringLiteral("FINAL")));
    EXPECT_FALSE(pages[2].landscape());

    // The next printout proposes a new file in that folder, named after its
    // document; the same document again gets a name of its own.
    QString second;
    QString third;
    // Each print uses up the next step: the second dialog accepts the proposed name, so that file
    // now exists and the third print must propose the numbered (2) name instead.
    dialogs.steps.push_back(printToFile(folder.filePath(QStringLiteral("Nombre - Lucía.pdf")), &second));
    dialogs.steps.push_back(printToFile(folder.filePath(QStringLiteral("other.pdf")), &third));
    for (int copy = 0; copy < 2; ++copy)
        printService().print(QString::fromUtf8("Nombre: Lucía"),
                             [] { printWord(QStringLiteral("OTRA"), QPageLayout::Portrait); });
    EXPECT_EQ(second, folder.filePath(QString::fromUtf8("Nombre - Lucía.pdf")));
    EXPECT_EQ(third, folder.filePath(QString::fromUtf8("Nombre - Lucía (2).pdf")));
    EXPECT_EQ(pdfPages(first).size(), 3u) << "the first file is left as it was";
}

TEST(QtPrintService, ACancelledDialogPrintsNothing)
{
    ScriptedDialogs dialogs;
    QString shownKind;
    // The step records which dialog class was shown before refusing it, so the test proves the
    // refusal came from a print dialog.
    dialogs.steps = {[&](QDialog& dialog) {
        shownKind = dialog.metaObject()->className();
        dialog.reject();
    }};
    bool printed = false;
    EXPECT_FALSE(printService().print(QStringLiteral("Informe"), [&] { printed = true; }));
    EXPECT_EQ(shownKind, "QPrintDialog");
    EXPECT_FALSE(printed);
}

} // namespace
