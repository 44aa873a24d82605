// TForm1: the pages about a selected degree (requirements, profile, printout)
// and the master's page.
#include "university/degree_screen.h"

#include "data/data_store.h"
#include "kit/screen_kit.h"
#include "platform/cp1252.h"
#include "platform/open_service.h"
#include "platform/owner_drawn.h"
#include "platform/panel_transitions.h"
#include "platform/print_service.h"
#include "platform/regular_file.h"
#include "university/degree_lines.h"
#include "university/paragraph_text.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <memory>

namespace {

using degree_details::Paragraph;

const QColor kGreen{0, 128, 0};

QStringList displayed(const QList<QByteArray>& lines)
{
    QStringList shown;
    shown.reserve(lines.size());
    for (const QByteArray& line : lines)
        shown << kit::display(line);
    return shown;
}

} // namespace

// The language's own grados.txt is used when it is a regular file; otherwise the plain name
// "grados.txt" is opened.
QList<QByteArray> TForm1::degreeTexts() const
{
    const QString own = store_.languageFile("grados.txt");
    return textFileLines(regular_file::isRegular(own) ? own : QStringLiteral("grados.txt"));
}

// Works in three modes: compose-only (ComposeOnly), collecting for a printout (PrintCollect), or
// showing the lines in ListSel.
void TForm1::BotReqClick()
{
    GridNotas->hide();
    leaveDegreeDoubles();
    // A pending jump overrides the selected degree with jumpTarget_.
    if (JumpDegree)
        SelectedDegree = jumpTarget_;
    hideStarMap();
    RichSalidas->hide();
    showTitle(kit::display(text::trim(store_.carreran[SelectedDegree])));
    // The title is already set when degree 0 returns here, so entry 0's name stays shown.
    if (SelectedDegree == 0)
        return;
    QList<QByteArray> lines = degree_details::composeRequirements(store_, SelectedDegree);
    // Compose-only mode keeps the lines without the advice, records their count in composedEnd_,
    // and shows nothing.
    if (ComposeOnly) {
        ComposeOnly = false;
        ComposeLines = lines;
        composedEnd_ = int(lines.size());
        return;
    }
    lines.append(degree_details::requirementsAdvice(store_));
    ComposeLines = lines;
    // While collecting for a printout, the section is appended and nothing is shown.
    if (PrintCollect) {
        printout_.appendSection(lines);
        return;
    }
    // The list change happens between ShowWithCircle phases 0 and 1.
    ShowWithCircle(PanelSel, 0);
    ListSel->setLines(displayed(lines));
    ListSel->show();
    ShowWithCircle(PanelSel, 1);
}

// Returns the number of requirement lines for the selected degree, or 0 when there is none.
int TForm1::composeRequirements()
{
    ComposeOnly = true;
    composedEnd_ = 0;
    BotReqClick();
    // Without a selected degree nothing is composed, and the flag goes all the same.
    ComposeOnly = false;
    return composedEnd_;
}

void TForm1::BotSalClick()
{
    GridNotas->hide();
    hideStarMap();
    leaveDegreeDoubles();
    if (SelectedDegree < 1 || SelectedDegree > degree_lines::degreeCount(store_))
        return;
    RichSalidas->show();
    showTitle(kit::display(text::trim(store_.carreran[SelectedDegree])));
    // Field 10 of the degree's row chooses which block of the degree texts becomes its profile.
    const int code = store_.datgrados.field(SelectedDegree, 10);
    const QList<Paragraph> paragraphs =
        degree_details::profileParagraphs(degree_details::profileLines(degreeTexts(), code));

    ShowWithCircle(PanelSel, 0);
    fillRichText(*RichSalidas, paragraphs, {10, kGreen, {}});
    QTextCursor cursor(RichSalidas->document());
    const QString all = RichSalidas->toPlainText();
    QTextCharFormat red;
    red.setForeground(Qt::red);
    // Highlight offsets are found in the plain text and used as document positions; each block
    // break counts as one character in both.
    for (const auto& [start, length] : degree_details::highlightedWords(all)) {
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(red);
    }
    RichSalidas->moveCursor(QTextCursor::Start);
    ShowWithCircle(PanelSel, 1);
}

void TForm1::BotMasterClick()
{
    view_ = View::MasterPage;
    PanelMenu->hide();
    PanelMenu2->hide();
    PanelSel->show();
    LabelMaster->show();
    LabelMaster2->show();
    LabelMaster2->setToolTip(QStringLiteral("Clic~Clic - ") + store_.uiText[174]);
    showTitle(store_.uiText[551]);
    PanelSelTit->show();
    // The text area starts 5 px below LabelMaster2 and reaches down to GridNotas's bottom edge.
    RichSalidas->move(RichSalidas->x(), LabelMaster2->geometry().bottom() + 1 + 5);
    RichSalidas->resize(RichSalidas->width(), GridNotas->geometry().bottom() - RichSalidas->y());
    RichSalidas->show();
    RichSalidas->setFocus();
    fillRichText(*RichSalidas, degree_details::masterParagraphs(textFileLines(store_.languageFile("master.txt"))),
                 {9, ColorTitle, ColorListText});
    BotRetroceder->show();
    BotImprimir->show();
}

void TForm1::LabelMaster2MouseUp()
{
    // The label's own text is opened as a URL.
    openService().open(QUrl(LabelMaster2->text()));
}

// Collects the degree's sections with PrintCollect set. BotSalClick runs after the flag is
// cleared, so its profile fills RichSalidas on screen. That text is then read back block by block
// as cp1252 bytes.
void TForm1::BotImprimirNClick()
{
    if (view_ == View::Arts) {
        printArtSection();
        return;
    }
    GridNotas->hide();
    if (SelectedDegree == 0)
        return;
    PrintCollect = true;
    printout_ = {};
    printout_.lines.append(degree_printout::title(store_, SelectedDegree));
    BotUniClick();
    BotReqClick();
    PrintCollect = false;
    BotSalClick();
    QList<QByteArray> shown;
    for (QTextBlock block = RichSalidas->document()->begin(); block.isValid(); block = block.next())
        shown.append(degree_lines::toBytes(cp1252::encode(block.text())));
    printout_.lines.append(degree_printout::profileLines(store_, shown));

    std::vector<std::string> lines;
    for (qsizetype i = 1; i < printout_.lines.size(); ++i)
        lines.push_back(printout_.lines[i].toStdString());
    const std::vector<int> bold(printout_.boldLines.begin(), printout_.boldLines.end());
    const Report report = store_.report(store_.reportBuffer);
    const int count = fillReport(report, printout_.lines.value(0).toStdString(), lines, bold);
    printService().print(reportTitle(report),
                         [&] { printThreeColumnReport(report, count, ReportFont::Proportional); });
}

void TForm1::printMasterPage()
{
    const QString title = QStringLiteral("Master");
    printService().print(title, [&] {
        std::unique_ptr<PrintJob> job = printService().startJob(title, QPageLayout::Portrait);
        if (!job)
            return;
        QPainter& painter = job->painter();
        const QRect page = painter.viewport();
        std::unique_ptr<QTextDocument> document(RichSalidas->document()->clone());
        // The page is laid out at the printer's resolution: the text keeps its
        // size in points.
        document->documentLayout()->setPaintDevice(painter.device());
        // A page size equal to the printer viewport makes pageCount split the text into printer
        // pages.
        document->setPageSize(QSizeF(page.size()));
        const int pages = document->pageCount();
        for (int n = 0; n < pages; ++n) {
            // The first page needs no newPage, and a failed newPage ends printing.
            if (n > 0 && !job->newPage())
                return;
            painter.save();
            // Page n draws the document band starting at n times the page height, moved up to the
            // page's top. With a height of 1000, page n=1 draws 1000 to 2000.
            const QRectF shown(0, n * page.height(), page.width(), page.height());
            painter.translate(0, -shown.top());
            document->drawContents(&painter, shown);
            painter.restore();
        }
    });
}
