// TForm1: the artistic studies and the other studies.
#include "university/degree_screen.h"

#include "data/data_store.h"
#include "kit/screen_kit.h"
#include "platform/cp1252.h"
#include "platform/open_service.h"
#include "platform/owner_drawn.h"
#include "platform/panel_transitions.h"
#include "platform/print_service.h"
#include "university/degree_lines.h"
#include "university/paragraph_text.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace {

using arts_sections::Art;

// Each line of an art's file is cut to its first 60 bytes before it is split into sections, so
// ComposeLines and the lists never hold longer lines.
constexpr int kArtFileWidth = 60;
// Both arrays are indexed by int(art), so their order must follow the order of the values of
// arts_sections::Art.
constexpr const char* kArtFiles[] = {"artesplas", "musica", "danza", "dramatico"};
constexpr int kArtTitles[] = {529, 530, 531, 532};

// Copies each line's bytes unchanged into a std::string, in the same order, for fillReport.
std::vector<std::string> stdLines(const QList<QByteArray>& lines)
{
    std::vector<std::string> result;
    for (const QByteArray& line : lines)
        result.push_back(line.toStdString());
    return result;
}

// The lines of a printout that begin with "-", as report lines (1-based).
std::vector<int> dashLines(const QList<QByteArray>& lines)
{
    // Numbers count from 1 within the list passed in; for example, {"Title", "-Head", "x"} gives
    // {2}.
    std::vector<int> bold;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i].startsWith('-'))
            bold.push_back(int(i) + 1);
    return bold;
}

} // namespace

// Replaces everything ListSel shows, passing each byte line through kit::display first.
void TForm1::fillListSel(const QList<QByteArray>& lines)
{
    QStringList shown;
    for (const QByteArray& line : lines)
        shown << kit::display(line);
    ListSel->setLines(shown);
}

bool TForm1::plasticArtsOpen() const
{
    return view_ == View::Arts && art_ == Art::Plastic;
}

// ComposeLines takes the trimmed file before it is split, so composed output matches what the
// sections were built from; the first section is shown straight away.
void TForm1::openArt(Art art)
{
    view_ = View::Arts;
    art_ = art;
    PanelMenu->hide();
    PanelMenu4->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{PanelSel, PanelSelTit, ListSel, BotRetroceder, BotImprimirN,
                                                      BotArtesTit, BotArtesEsp, BotArtesLug, PanelCarSel})
        w->show();
    for (QWidget* w : std::initializer_list<QWidget*>{GridNotas, RichSalidas, listSel2})
        w->hide();
    PanelSelTit->clear();
    PanelCarSel->setText(store_.uiText[kArtTitles[int(art)]]);
    QList<QByteArray> file;
    for (const QByteArray& line : textFileLines(store_.languageFile(kArtFiles[int(art)])))
        file.append(line.left(kArtFileWidth));
    ComposeLines = file;
    artSections_ = arts_sections::split(file);
    fillListSel(artSections_.first);
}

void TForm1::BotArtesPlasClick()
{
    openArt(Art::Plastic);
}

void TForm1::BotMusicaClick()
{
    openArt(Art::Music);
}

void TForm1::BotDanzaClick()
{
    openArt(Art::Dance);
}

void TForm1::BotDramaticoClick()
{
    openArt(Art::Drama);
}

// Returns to the first section, hiding the specialty list and the map that the other two section
// buttons may have left open.
void TForm1::BotArtesTitClick()
{
    ListSel->setCursor(Qt::ForbiddenCursor);
    ListComunidad->hide();
    PanelEstrellas->hide();
    ListSel->show();
    fillListSel(artSections_.first);
}

// The content changes between the two ShowWithCircle phases. Plastic arts list their specialty
// names in ListComunidad, while the other arts show their second section in ListSel.
void TForm1::BotArtesEspClick()
{
    ListSel->setCursor(Qt::ForbiddenCursor);
    PanelEstrellas->hide();
    ShowWithCircle(PanelSel, 0);
    if (art_ == Art::Plastic) {
        QStringList names;
        for (const QByteArray& name : arts_sections::specialtyNames(artSections_))
            names << kit::display(name);
        ListComunidad->setLines(names);
        ListComunidad->show();
        ListComunidad->raise();
    } else {
        fillListSel(artSections_.second);
    }
    ShowWithCircle(PanelSel, 1);
}

// For plastic arts the map panel is shown so a community can be picked, and ListSel gets the
// forbidden cursor because its rows lead nowhere. For the other arts the places are listed with a
// pointing cursor; drama clears the title first.
void TForm1::BotArtesLugClick()
{
    if (art_ == Art::Plastic) {
        ListComunidad->hide();
        PanelMenu->hide();
        for (QWidget* w : std::initializer_list<QWidget*>{PanelEstrellas, PanelSel, PanelSelTit, ListSel, BotRetroceder})
            w->show();
        ListSel->setCursor(Qt::ForbiddenCursor);
        return;
    }
    if (art_ == Art::Drama)
        showTitle(QString());
    ShowWithCircle(PanelSel, 0);
    fillListSel(arts_sections::wherePlaces(store_, art_, artSections_));
    ListSel->setCursor(Qt::PointingHandCursor);
    ShowWithCircle(PanelSel, 1);
}

// The title is the community's comunida entry from position 3, with trailing spaces trimmed.
// Communities 18 and 19 are listed with the schools of community 1.
void TForm1::listPlasticSchools(int community)
{
    showTitle(kit::display(text::trimRight(text::from(store_.comunida[community], 3))));
    const QList<QByteArray> lines = arts_sections::communitySchools(
        arts_sections::plasticSchools(artSections_), arts_sections::specialtyNames(artSections_),
        community == 18 || community == 19 ? 1 : community);
    ShowWithRoll(PanelSel, 0);
    fillListSel(lines);
    ListSel->setCursor(Qt::PointingHandCursor);
    ShowWithRoll(PanelSel, 1);
}

// Serves clicks on ListComunidad in two views: in Arts, a row is a specialty whose schools are
// listed; otherwise it is a row of the other studies.
void TForm1::listArtsOrOtherStudies(int row)
{
    if (row < 0 || row >= ListComunidad->count())
        return;
    const QString rowText = ListComunidad->item(row)->text();
    if (view_ == View::Arts) {
        showTitle(rowText.trimmed());
        const QList<QByteArray> lines =
            arts_sections::specialtySchools(store_, arts_sections::plasticSchools(artSections_), row);
        ShowWithRoll(PanelSel, 0);
        fillListSel(lines);
        ListSel->setCursor(Qt::PointingHandCursor);
        ShowWithRoll(PanelSel, 1);
        return;
    }
    // BotImprimir stays hidden unless the row turns out to be an item whose text is listed below.
    BotImprimir->hide();
    const QByteArray line = QByteArray::fromStdString(store_.otros[row + 1]);
    switch (arts_sections::otherStudiesRow(row, line)) {
    case arts_sections::OtherRow::SportsCentres:
        openService().open(
            QUrl::fromLocalFile(QDir(store_.run.dataFolder).filePath(QStringLiteral("pdf/est/DeportesCentros.pdf"))));
        return;
    case arts_sections::OtherRow::Nothing:
        return;
    case arts_sections::OtherRow::Link:
        openService().open(QUrl(arts_sections::otherStudiesLink(line)));
        return;
    case arts_sections::OtherRow::Item:
        break;
    }
    // Remembered so that printOtherStudiesItem prints the item now shown.
    otherStudiesItem_ = row + 1;
    showTitle(rowText.trimmed());
    ListSel->show();
    BotImprimir->show();
    ShowWithRoll(PanelSel, 0);
    fillListSel(arts_sections::otherStudiesText(store_, otherStudiesItem_));
    ShowWithRoll(PanelSel, 1);
}

// Lists every line of otros, 1..count, and resets the chosen item to 0, so printing does nothing
// until a row is picked.
void TForm1::BotMenuDeporClick()
{
    view_ = View::OtherStudies;
    otherStudiesItem_ = 0;
    PanelMenu->hide();
    HideSubMenusMouseMove();
    for (QWidget* w : std::initializer_list<QWidget*>{ListSel, PanelSel, PanelSelTit, BotRetroceder})
        w->show();
    for (QWidget* w : std::initializer_list<QWidget*>{GridNotas, RichSalidas, listSel2})
        w->hide();
    PanelSelTit->clear();
    ListSel->clear();
    QStringList rows;
    for (int line = 1; line <= store_.otros.count; ++line)
        rows << store_.otros.text(line);
    ListComunidad->setLines(rows);
    ListComunidad->show();
    ListComunidad->raise();
}

// Acts only in the Arts view: a row whose trimmed text begins with "http" is opened as a URL, and
// any other row is ignored.
void TForm1::ListSelDblClick(int row)
{
    if (view_ != View::Arts || row < 0 || row >= ListSel->count())
        return;
    const QString text = ListSel->item(row)->text().trimmed();
    if (text.startsWith(QLatin1String("http")))
        openService().open(QUrl(text));
}

// PrintCollect is true only while arts_sections::printout runs. The first line of its result
// becomes the report title, and the body's dash lines are the ones marked.
void TForm1::printArtSection()
{
    PrintCollect = true;
    QList<QByteArray> lines = arts_sections::printout(
        store_, art_, artSections_, degree_lines::toBytes(store_.uiText.bytes(kArtTitles[int(art_)])));
    PrintCollect = false;
    fillListSel(lines);
    ListSel->show();
    const Report report = store_.report(store_.reportBuffer);
    const QList<QByteArray> body = lines.mid(1);
    const int count = fillReport(report, lines.value(0).toStdString(), stdLines(body), dashLines(body));
    printService().print(reportTitle(report),
                         [&] { printPortraitReport(report, count, ReportFont::Proportional, 12); });
}

// The title joins UI text 290, ": " and the item's otros line; the report is printed in a fixed
// font at size 10.
void TForm1::printOtherStudiesItem()
{
    if (otherStudiesItem_ < 1)
        return;
    const std::string title =
        std::string(store_.uiText.bytes(290)) + ": " + std::string(store_.otros[otherStudiesItem_]);
    const QList<QByteArray> lines = arts_sections::otherStudiesText(store_, otherStudiesItem_);
    const Report report = store_.report(store_.reportBuffer);
    const int count = fillReport(report, title, stdLines(lines), dashLines(lines));
    printService().print(reportTitle(report), [&] { printPortraitReport(report, count, ReportFont::Fixed, 10); });
}
