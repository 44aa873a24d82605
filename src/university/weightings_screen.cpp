// TForm6: the degrees with high cut-off marks, the weighting documents and the
// information pages.
#include "university/weightings_screen.h"

#include "data/data_store.h"
#include "kit/screen_kit.h"
#include "platform/open_service.h"
#include "platform/owner_drawn.h"
#include "platform/painting.h"
#include "university/information_pages.h"
#include "university/paragraph_text.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTextBrowser>
#include <QTimer>

namespace {

using kit::arial;

// Blanks after the banner text leave a gap between its repeats as TimermueveTimer rotates it.
constexpr int kBannerBlanks = 34;


QLabel* label(QWidget* parent, const QRect& geometry)
{
    auto* l = new QLabel(parent);
    l->setGeometry(geometry);
    l->setFont(arial(10));
    return l;
}

// Both grids have a 340-pixel name column and a 70-pixel column for a count or a mark, and start
// hidden.
OwnerDrawnGrid* grid(QWidget* parent, const QRect& geometry)
{
    auto* g = new OwnerDrawnGrid(parent);
    g->setGeometry(geometry);
    g->setColumnWidths({340, 70});
    g->setFont(arial(10));
    kit::setColours(g, ColorScreen, Qt::black);
    g->hide();
    return g;
}

// Turns each byte cell into display text through kit::display, in the same order, giving one grid
// row.
QStringList displayed(const QList<QByteArray>& cells)
{
    QStringList shown;
    for (const QByteArray& cell : cells)
        shown << kit::display(cell);
    return shown;
}

} // namespace

// The views are created before nameControls and setUpTexts, which use the controls they create;
// each panel covers the widget's rect and only one is shown at a time.
TForm6::TForm6(DataStore& store, QWidget* parent)
    : QWidget(parent)
    , store_(store)
{
    kit::setUpScreen(this, QStringLiteral("TForm6"));
    move(0, 0);
    createCutOffView();
    createWeightingsView();
    createInformationView();
    nameControls();
    setUpTexts();
}

void TForm6::createCutOffView()
{
    PanelCorte = kit::panel(this, rect(), ColorScreen);
    Imagecorte = new TiledPicture(painting::verticalGradientImage(size(), Qt::white, ColorGradientEnd), PanelCorte);
    Imagecorte->setGeometry(PanelCorte->rect());
    LabelCorteSelecti = label(PanelCorte, QRect(40, 20, 600, 24));
    LabelCorte1 = label(PanelCorte, QRect(40, 50, 900, 24));
    Buttoncorte6 = kit::button(PanelCorte, QRect(40, 80, 120, 34));
    Buttoncorte7 = kit::button(PanelCorte, QRect(170, 80, 120, 34));
    ButtonCorte8 = kit::button(PanelCorte, QRect(300, 80, 120, 34));
    LabelMasde = label(PanelCorte, QRect(440, 85, 200, 24));
    LabelCorte2 = label(PanelCorte, QRect(40, 122, 330, 22));
    LabelTotal = label(PanelCorte, QRect(380, 122, 90, 22));
    L = grid(PanelCorte, QRect(40, 146, 450, 550));
    L->setCursor(Qt::PointingHandCursor);
    LabelCorte3 = label(PanelCorte, QRect(520, 122, 460, 22));
    listcalc = grid(PanelCorte, QRect(520, 146, 450, 550));
    BotCerrar3 = kit::button(PanelCorte, QRect(40, 710, 130, 34));
    PanelCorte->hide();

    // Each threshold button passes itself, so LabelMasde echoes the caption of the button pressed,
    // along with a fixed threshold for cut_off_marks::degreesReaching.
    connect(Buttoncorte6, &QPushButton::clicked, this, [this] { ButtoncorteClick(Buttoncorte6, 60); });
    connect(Buttoncorte7, &QPushButton::clicked, this, [this] { ButtoncorteClick(Buttoncorte7, 80); });
    connect(ButtonCorte8, &QPushButton::clicked, this, [this] { ButtoncorteClick(ButtonCorte8, 100); });
    // Only the row matters: it indexes rows_, the result behind the grid.
    connect(L, &QTableWidget::cellClicked, this, [this](int row, int) { LClick(row); });
    connect(BotCerrar3, &QPushButton::clicked, this, &TForm6::BotCerrar3Click);
}

void TForm6::createWeightingsView()
{
    PanelPonderacion = kit::panel(this, rect(), ColorScreen);
    ImagePonderacion = new TiledPicture(painting::verticalGradientImage(size(), Qt::white, ColorGradientEnd), PanelPonderacion);
    ImagePonderacion->setGeometry(PanelPonderacion->rect());
    LabelPondera1 = label(PanelPonderacion, QRect(40, 30, 900, 24));
    LabelUnis = label(PanelPonderacion, QRect(40, 70, 400, 22));
    ListUnis = new QListWidget(PanelPonderacion);
    ListUnis->setGeometry(40, 96, 400, 600);
    ListUnis->setFont(arial(10));
    // The list keeps the document names sorted, so a row is read through its item's text rather
    // than a separate index.
    ListUnis->setSortingEnabled(true);
    ListUnis->setCursor(Qt::PointingHandCursor);
    kit::setColours(ListUnis, ColorScreen, Qt::black);
    Botcerrar4 = kit::button(PanelPonderacion, QRect(40, 710, 130, 34));
    PanelPonderacion->hide();

    connect(ListUnis, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { ListUnisDblClick(ListUnis->row(item)); });
    connect(Botcerrar4, &QPushButton::clicked, this, &TForm6::Botcerrar4Click);
}

void TForm6::createInformationView()
{
    Panelinfo = kit::panel(this, rect(), ColorScreen);
    Labelinfo = label(Panelinfo, QRect(40, 12, 520, 30));
    kit::setColours(Labelinfo, ColorScreen, ColorTitle);
    ComboInfo = new QComboBox(Panelinfo);
    ComboInfo->setGeometry(600, 12, 380, 30);
    ComboInfo->setFont(arial(10));
    ComboInfo->setCursor(Qt::PointingHandCursor);
    // The combo is editable so that a text outside its items can be set as its edit text.
    ComboInfo->setEditable(true);
    WebBrowser1 = new QTextBrowser(Panelinfo);
    WebBrowser1->setGeometry(40, 50, 944, 650);
    WebBrowser1->setReadOnly(true);
    // The browser doesn't follow links itself; a clicked link goes to openService() instead.
    WebBrowser1->setOpenLinks(false);
    ButtonRetroN = kit::button(Panelinfo, QRect(40, 710, 130, 34));
    ButtonRetroN->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    Timermueve = new QTimer(this);
    Timermueve->setInterval(100);
    Panelinfo->hide();

    connect(ComboInfo, &QComboBox::activated, this, &TForm6::ComboInfoChange);
    connect(WebBrowser1, &QTextBrowser::anchorClicked, this, [](const QUrl& url) { openService().open(url); });
    connect(ButtonRetroN, &QPushButton::released, this, &TForm6::ButtonRetroNMouseUp);
    connect(Timermueve, &QTimer::timeout, this, &TForm6::TimermueveTimer);
}

void TForm6::nameControls()
{
    kit::nameControls({
        {PanelCorte, "PanelCorte"}, {Imagecorte, "Imagecorte"}, {LabelCorteSelecti, "LabelCorteSelecti"},
        {LabelCorte1, "LabelCorte1"}, {LabelCorte2, "LabelCorte2"}, {LabelTotal, "LabelTotal"},
        {Buttoncorte6, "Buttoncorte6"}, {Buttoncorte7, "Buttoncorte7"}, {ButtonCorte8, "ButtonCorte8"},
        {LabelMasde, "LabelMasde"}, {L, "L"}, {LabelCorte3, "LabelCorte3"}, {listcalc, "listcalc"},
        {BotCerrar3, "BotCerrar3"}, {PanelPonderacion, "PanelPonderacion"}, {ImagePonderacion, "ImagePonderacion"},
        {LabelPondera1, "LabelPondera1"}, {LabelUnis, "LabelUnis"}, {ListUnis, "ListUnis"},
        {Botcerrar4, "Botcerrar4"}, {Panelinfo, "Panelinfo"}, {WebBrowser1, "WebBrowser1"}, {Labelinfo, "Labelinfo"},
        {ComboInfo, "ComboInfo"}, {ButtonRetroN, "ButtonRetroN"}, {Timermueve, "Timermueve"},
    });
}

void TForm6::setUpTexts()
{
    const UiText& t = store_.uiText;
    auto cut = [&t](int line, int length) { return t[line].left(length); };
    // Over cut-off marks that are illustrative, the edition's note.
    const QString note = store_.figureSources.noteFor(FigureDomain::CutOffMarks);
    // Each label takes a UiText line cut to a fixed length; the cut-off title adds the note in
    // parentheses only when it isn't empty.
    LabelCorteSelecti->setText(cut(696, 40) + QStringLiteral("  2016/17") +
                               (note.isEmpty() ? QString() : QStringLiteral("  (") + note + QLatin1Char(')')));
    LabelCorte1->setText(cut(695, 70));
    LabelCorte2->setText(cut(694, 30));
    LabelTotal->setText(cut(693, 15));
    Buttoncorte6->setText(cut(690, 10));
    Buttoncorte7->setText(cut(691, 10));
    ButtonCorte8->setText(cut(692, 10));
    BotCerrar3->setText(cut(13, 11));
    LabelPondera1->setText(cut(689, 70));
    // 25 characters, a blank and 20 more make at most 46, so the final left(46) never shortens the
    // text.
    LabelUnis->setText((cut(678, 25) + QLatin1Char(' ') + cut(239, 20)).left(46));
    Botcerrar4->setText(t[13]);
    ButtonRetroN->setText(t[13]);
    // At most 30 characters plus 34 blanks, this is the text the banner rotates.
    Labelinfo->setText(cut(348, 30) + QString(kBannerBlanks, QLatin1Char(' ')));
}

// L and listcalc keep whatever the last threshold showed.
void TForm6::ShowCutOffMarks()
{
    Panelinfo->hide();
    PanelPonderacion->hide();
    PanelCorte->show();
}

// The document list is read afresh from the pdf folder under the data folder on each showing, and
// its first row is selected when there is one.
void TForm6::ShowWeightings()
{
    Panelinfo->hide();
    PanelCorte->hide();
    PanelPonderacion->hide();
    PanelPonderacion->show();
    ListUnis->clear();
    ListUnis->addItems(information_pages::weightingDocuments(QDir(store_.run.dataFolder).filePath(QStringLiteral("pdf"))));
    if (ListUnis->count() > 0)
        ListUnis->setCurrentRow(0);
}

// The information panel is stretched over the screen and raised above the other panels; the combo
// is refilled with the page titles and the banner starts rotating.
void TForm6::ShowInformation(int page)
{
    PanelCorte->hide();
    PanelPonderacion->hide();
    Panelinfo->setGeometry(rect());
    Panelinfo->show();
    Panelinfo->raise();
    ComboInfo->clear();
    ComboInfo->addItems(information_pages::pageTitles(store_.uiText));
    ComboInfo->setEditText(QStringLiteral("Importante"));
    Timermueve->start();
    ComboInfo->setCurrentIndex(page);
    // Setting the index from code doesn't emit QComboBox::activated, so the page is loaded with a
    // direct call.
    ComboInfoChange(page);
}

// The places grid and its title are emptied first, so places from an earlier threshold's degree
// don't stay beside the new list. rows_ keeps the result so that LClick can map a grid row back to
// its degree.
void TForm6::ButtoncorteClick(QPushButton* button, int threshold)
{
    listcalc->setRows({});
    listcalc->hide();
    LabelCorte3->clear();
    LabelMasde->setText(button->text());
    L->show();
    rows_ = cut_off_marks::degreesReaching(store_, threshold);
    QList<QStringList> cells;
    for (const cut_off_marks::Row& row : rows_)
        cells.append(displayed({row.name, row.count}));
    L->setRows(cells);
    // A shortened name shows whole under the pointer.
    for (int r = 0; r < rows_.size(); ++r)
        if (rows_[r].name.trimmed() != rows_[r].wholeName)
            L->item(r, 0)->setToolTip(kit::display(rows_[r].wholeName));
    L->scrollToTop();
}

void TForm6::LClick(int row)
{
    // L's rows come from rows_ one for one, so a row outside rows_ has no entry to show.
    if (row < 0 || row >= rows_.size())
        return;
    // The title over the places has room for the whole name.
    LabelCorte3->setText(kit::display(rows_[row].wholeName));
    QList<QStringList> cells;
    for (const cut_off_marks::PlaceMark& place : cut_off_marks::placesOf(store_, rows_[row]))
        cells.append(displayed({place.place, place.mark}));
    listcalc->setRows(cells);
    listcalc->scrollToTop();
    listcalc->show();
}

void TForm6::ListUnisDblClick(int row)
{
    if (row < 0 || row >= ListUnis->count())
        return;
    // The file is the item's trimmed text inside the pdf folder of the data folder, handed to
    // openService() as a local file URL.
    const QString file = QDir(store_.run.dataFolder).filePath(QStringLiteral("pdf/") + ListUnis->item(row)->text().trimmed());
    openService().open(QUrl::fromLocalFile(file));
}

void TForm6::ComboInfoChange(int page)
{
    // A page with no file leaves the browser showing its previous text.
    const QString file = information_pages::pageFile(page);
    if (file.isEmpty())
        return;
    // The page's language file is read line by line, joined into paragraphs and painted at size 10
    // in the title and list colours.
    fillRichText(*WebBrowser1, degree_details::informationParagraphs(textFileLines(store_.languageFile(file.toLatin1().constData()))),
                 {10, ColorTitle, ColorListText});
    WebBrowser1->setFocus();
}

void TForm6::TimermueveTimer()
{
    const QString text = Labelinfo->text();
    // Moves the first character to the end, so "abc  " becomes "bc  a"; empty text is skipped
    // because front() needs a character.
    if (!text.isEmpty())
        Labelinfo->setText(text.mid(1) + text.front());
}

// Every way back hides this screen and then calls the degree screen exit if one was set; with none
// set, the screen only hides.
void TForm6::backToDegreeScreen()
{
    hide();
    if (exits_.showDegreeScreen)
        exits_.showDegreeScreen();
}

void TForm6::BotCerrar3Click()
{
    PanelCorte->hide();
    backToDegreeScreen();
}

void TForm6::Botcerrar4Click()
{
    PanelPonderacion->hide();
    backToDegreeScreen();
}

void TForm6::ButtonRetroNMouseUp()
{
    Panelinfo->hide();
    Timermueve->stop();
    backToDegreeScreen();
}

// The close is refused so that closing the window takes the same way back as the Back buttons,
// with the banner timer stopped.
void TForm6::closeEvent(QCloseEvent* event)
{
    event->ignore();
    Timermueve->stop();
    backToDegreeScreen();
}
