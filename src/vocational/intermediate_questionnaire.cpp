// TForm3: the questionnaire the ESO screen hands over.
#include "vocational/intermediate_screen.h"

#include "data/data_store.h"
#include "kit/arrow_icon.h"
#include "kit/question_asker.h"
#include "kit/screen_kit.h"
#include "platform/cp1252.h"
#include "platform/image_lists.h"
#include "platform/owner_drawn.h"
#include "platform/painting.h"
#include "platform/print_service.h"
#include "platform/sound_service.h"
#include "vocational/field_list.h"
#include "vocational/fp_where_view.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <string_view>

namespace {

// UiText lines.
constexpr int kLeaveLine = 54;
constexpr int kPrintLine = 36;
constexpr int kFieldsHelpLine = 163;
constexpr int kQuestionsHelpLine = 164;
constexpr int kProposalsHelpLine = 189;
constexpr int kOtherTitlesLine = 395;
constexpr int kNameLine = 339;

constexpr int kNameLength = 45;
constexpr int kScreenWidth = 1024;
constexpr int kRowHeight = field_list::kRowHeight;
const QRect kListArea(330, 200, 660, kRowHeight * fp_questionnaire::kFields + 4);
constexpr int kHelpStopsBefore = 300;
constexpr int kSmallListBelowMap = 30;
constexpr int kFootMargin = 8;
constexpr int kBulletIcon = 3;
// The family code character each field's icon shows, in the fields' order:
// agriculture, mechanics, building, computing, business, hospitality, care,
// personal image, sport, arts; "0" studying near home.
constexpr std::string_view kFieldFamilyCodes = "3A7G2BLC150";
static_assert(kFieldFamilyCodes.size() == fp_questionnaire::kFields);

std::vector<int> selectedRows(const QListWidget* list)
{
    std::vector<int> rows;
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->isSelected())
            rows.push_back(row);
    return rows;
}

} // namespace

void TForm3::createQuestionnaire()
{
    const UiText& t = store_.uiText;
    const QList<QImage> icons = field_list::icons();
    QList<QImage> fieldPictures;
    for (const char code : kFieldFamilyCodes)
        fieldPictures << icons.value(field_list::fieldIcon(std::string_view(&code, 1)));
    const QImage bullet = image_lists::imageList(QStringLiteral("ImageListSmall")).value(kBulletIcon);

    ListGM = new OwnerDrawnList(this);
    ListGM->setGeometry(kListArea);
    field_list::setUp(ListGM, {});
    ListGM->setFont(kit::arial(12));
    ListGM->setSelectionMode(QAbstractItemView::MultiSelection);
    // Fields with the menu's icons; proposals with a bullet.
    ListGM->setDrawItem([=, this](QPainter& painter, const QRect& rect, int index, const DrawState& state) {
        const bool proposals = view_ == View::Proposals || view_ == View::ProposalTitle;
        field_list::drawRow(ListGM, painter, rect, index, proposals ? bullet : fieldPictures.value(index),
                            state.selected);
    });
    ListGM2 = new QListWidget(this);
    ListGM2->setGeometry(kListArea);
    ListGM2->setFont(kit::arial(11));
    ListGM2->setSelectionMode(QAbstractItemView::MultiSelection);
    ListGM2->setCursor(Qt::PointingHandCursor);
    ListPeque = new OwnerDrawnList(this);
    ListPeque->setItemHeight(17);
    ListPeque->setFont(kit::arial(9));
    ListPeque->setCursor(Qt::PointingHandCursor);
    ListPeque->setDrawItem([=, this](QPainter& painter, const QRect& rect, int index, const DrawState& state) {
        painter.fillRect(rect, state.selected ? ColorAccent : ListPeque->palette().color(QPalette::Base));
        painter.drawImage(rect.left() + 2, rect.top() + (rect.height() - bullet.height()) / 2, bullet);
        painter.setPen(Qt::black);
        painter.drawText(rect.adjusted(22, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, ListPeque->item(index)->text());
    });
    for (QWidget* list : std::initializer_list<QWidget*>{ListGM, ListGM2, ListPeque})
        kit::setColours(list, ColorScreen, Qt::black);
    LabelPeque = new QLabel(t[kOtherTitlesLine], this);
    LabelPeque->setFont(kit::arial(10, true));
    kit::setColours(LabelPeque, Qt::transparent, ColorTitle);
    LabelPeque->setAutoFillBackground(false);

    // Along the bottom, clear of the lists and of the centre grid.
    const int buttonsTop = 700;
    BitFleGMiz = kit::button(this, QRect(kListArea.left(), buttonsTop, 56, 44));
    BitFleGMde = kit::button(this, QRect(kListArea.left() + 66, buttonsTop, 56, 44));
    BitFleGMiz->setIcon(kit::arrowIcon(kit::Arrow::Back));
    BitFleGMde->setIcon(kit::arrowIcon(kit::Arrow::Forward));
    for (QPushButton* b : {BitFleGMiz, BitFleGMde})
        b->setIconSize(QSize(40, 28));
    BotImprimirCuesGM = kit::button(this, QRect(kListArea.right() - 300, buttonsTop, 140, 40));
    BotSalirCues = kit::button(this, QRect(kListArea.right() - 150, buttonsTop, 150, 40));
    BotImprimirCuesGM->setText(t[kPrintLine]);
    BotSalirCues->setText(t[kLeaveLine]);

    LabAyuGM = new QLabel(this);
    LabAyuGM->setFont(kit::arial(12 + store_.run.fontSizeDelta, true));
    LabAyuGM->setWordWrap(true);
    kit::setColours(LabAyuGM, ColorYellow, Qt::black);
    LabAyuGM->setContentsMargins(8, 2, 8, 2);
    HeliPeque = new QLabel(this);
    HeliPeque->setPixmap(QPixmap::fromImage(
        painting::withoutBackground(store_.pictures.heli()).scaledToHeight(50, Qt::SmoothTransformation)));
    HeliPeque->adjustSize();
    TimerAyu = new QTimer(this);
    TimerAyu->setInterval(100);
    TimerReduce = new QTimer(this);
    TimerReduce->setInterval(100);

    kit::nameControls({{ListGM, "ListGM"}, {ListGM2, "ListGM2"}, {BitFleGMde, "BitFleGMde"}, {BitFleGMiz, "BitFleGMiz"},
                       {BotSalirCues, "BotSalirCues"}, {BotImprimirCuesGM, "BotImprimirCuesGM"}, {LabAyuGM, "LabAyuGM"},
                       {HeliPeque, "HeliPeque"}, {TimerAyu, "TimerAyu"}, {ListPeque, "ListPeque"},
                       {LabelPeque, "LabelPeque"}, {TimerReduce, "TimerReduce"}});
    connect(BitFleGMde, &QPushButton::clicked, this, &TForm3::BitFleGMdeClick);
    connect(BitFleGMiz, &QPushButton::clicked, this, &TForm3::BitFleGMizClick);
    connect(ListGM, &QListWidget::clicked, this, [this](const QModelIndex& i) { ListGMClick(i.row()); });
    connect(ListPeque, &QListWidget::clicked, this, [this](const QModelIndex& i) { ListPequeClick(i.row()); });
    connect(BotImprimirCuesGM, &QPushButton::clicked, this, &TForm3::BotImprimirCuesGMClick);
    connect(BotSalirCues, &QPushButton::clicked, this, &TForm3::BotSalirCuesClick);
    connect(TimerAyu, &QTimer::timeout, this, &TForm3::TimerAyuTimer);
    connect(TimerReduce, &QTimer::timeout, this, &TForm3::TimerReduceTimer);
    hideQuestionnaire();
}

void TForm3::hideQuestionnaire()
{
    for (QWidget* w : std::initializer_list<QWidget*>{ListGM, ListGM2, BitFleGMde, BitFleGMiz, BotSalirCues,
                                                      BotImprimirCuesGM, LabAyuGM, HeliPeque, ListPeque, LabelPeque})
        w->hide();
    TimerAyu->stop();
    TimerReduce->stop();
}

void TForm3::startQuestionnaire()
{
    for (QWidget* w : std::initializer_list<QWidget*>{botTit2, botLug2, botSalir})
        w->hide();
    view_ = View::Fields;
    fieldCodes_.clear();
    questions_.clear();
    proposals_.clear();
    ListGM->setGeometry(kListArea);
    fillFields();
    BotSalirCues->show();
    BitFleGMde->show();
    ListGM->show();
    slideHelp(store_.uiText[kFieldsHelpLine]);
}

void TForm3::fillFields()
{
    QStringList rows;
    for (int field = 1; field <= fp_questionnaire::kFields; ++field)
        rows << kit::display(fp_questionnaire::fieldText(store_, field));
    ListGM->setLines(rows);
}

// The help label and the small picture enter from the right edge.
void TForm3::slideHelp(const QString& text)
{
    LabAyuGM->setText(text);
    LabAyuGM->setGeometry(kScreenWidth - 30, ListGM2->y() - 50, 30, 44);
    HeliPeque->move(LabAyuGM->x() - 85, LabAyuGM->y() - 5 - HeliPeque->height());
    TimerAyu->start();
}

void TForm3::TimerAyuTimer()
{
    const int left = LabAyuGM->x() - 40;
    LabAyuGM->setGeometry(left, LabAyuGM->y(), kScreenWidth - left - 80, LabAyuGM->height());
    HeliPeque->move(left - 85, HeliPeque->y());
    LabAyuGM->show();
    HeliPeque->setVisible(view_ != View::ProposalTitle);
    LabAyuGM->raise();
    if (left < kHelpStopsBefore)
        TimerAyu->stop();
}

void TForm3::BitFleGMdeClick()
{
    proposals_.clear();
    if (view_ == View::Fields) {
        const std::vector<int> rows = selectedRows(ListGM);
        if (std::find(rows.begin(), rows.end(), fp_questionnaire::kNearHomeField - 1) != rows.end()) {
            // The pupil only wants to study near home: the places path.
            hideQuestionnaire();
            store_.run.fpQuestionnaireRequested = false;
            botLug2Click();
            return;
        }
        if (rows.empty()) {
            soundService().beep();
            return;
        }
        BitFleGMiz->show();
        std::vector<int> fields;
        fieldCodes_.clear();
        for (int row : rows) {
            fields.push_back(row + 1);
            fieldCodes_.push_back(fp_questionnaire::fieldCode(row + 1));
        }
        fp_questionnaire::recordFields(record_, store_, fields);
        view_ = View::Activities;
        slideHelp(store_.uiText[kQuestionsHelpLine] + QLatin1Char(' ') + store_.uiText[kQuestionsHelpLine + 1]);
        questions_ = fp_questionnaire::questionList(store_, fieldCodes_);
        QStringList texts;
        for (int question : questions_)
            texts << kit::display(fp_questionnaire::questionText(store_, question));
        ListGM2->clear();
        ListGM2->addItems(texts);
        ListGM->hide();
        ListGM2->show();
        return;
    }
    const std::vector<int> rows = selectedRows(ListGM2);
    if (rows.empty()) {
        soundService().beep();
        return;
    }
    BitFleGMiz->show();
    view_ = View::Proposals;
    slideHelp(store_.uiText[kProposalsHelpLine]);
    std::vector<int> chosen;
    for (int row : rows)
        chosen.push_back(questions_[static_cast<size_t>(row)]);
    fp_questionnaire::recordActivities(record_, store_, chosen);
    proposals_ = fp_questionnaire::proposals(store_, chosen);
    fp_questionnaire::recordTitles(record_, store_, proposals_);
    QStringList titles;
    for (int title : proposals_)
        titles << kit::display(text::trimRight(store_.fp2[title]));
    ListGM2->hide();
    BitFleGMde->hide();
    ListGM->setGeometry(kListArea);
    ListGM->setLines(titles);
    ListGM->show();
}

void TForm3::BitFleGMizClick()
{
    BotImprimirCuesGM->hide();
    switch (view_) {
    case View::ProposalTitle:
        eraseBubble();
        view_ = View::Proposals;
        TimerReduce->stop();
        TimerParpadeo->stop();
        where_->hideAll();
        for (QWidget* w : std::initializer_list<QWidget*>{PanelSelec, listSelFP, ListPeque, LabelPeque})
            w->hide();
        ListGM->setGeometry(kListArea);
        ListGM->clearSelection();
        ListGM->show();
        slideHelp(store_.uiText[kProposalsHelpLine]);
        return;
    case View::Proposals:
        BitFleGMde->show();
        ListGM2->show();
        ListGM->hide();
        view_ = View::Activities;
        return;
    case View::Activities:
        BitFleGMde->show();
        BitFleGMiz->hide();
        view_ = View::Fields;
        ListGM2->hide();
        fillFields();
        for (int code : fieldCodes_)
            ListGM->item(fp_questionnaire::fieldOfCode(code) - 1)->setSelected(true);
        ListGM->show();
        return;
    case View::Start:
    case View::Titles:
    case View::Places:
    case View::Fields:
        return;
    }
}

void TForm3::ListGMClick(int row)
{
    if (view_ != View::Proposals)
        return;
    chooseProposal(row);
    if (view_ != View::ProposalTitle)
        return;
    // The list shrinks into ListPeque under the map, its caption between
    // them; both end above the window's foot, left of the arrows.
    const QRect map = where_->mapPanel()->geometry();
    const int top = map.bottom() + 1 + kSmallListBelowMap;
    ListPeque->setGeometry(50, top, BitFleGMiz->x() - 10 - 50, height() - kFootMargin - top);
    LabelPeque->setGeometry(70, top - 26, 260, 24);
    reduceStep_ = 0;
    TimerReduce->start();
}

void TForm3::chooseProposal(int row)
{
    TimerAyu->stop();
    if (row < 0 || row >= static_cast<int>(proposals_.size()))
        return;
    const int title = proposals_[static_cast<size_t>(row)];
    view_ = View::ProposalTitle;
    BotImprimirCuesGM->show();
    const QString name = kit::display(text::trimRight(store_.fp2[title]));
    HeliPeque->hide();
    LabAyuGM->setText(name);
    LabAyuGM->setGeometry(where_->mapPanel()->x(), 120, 281, 60);
    LabAyuGM->show();
    openTitle(title);
    PanelSelec->setVisible(!ListPeque->isHidden());
}

void TForm3::TimerReduceTimer()
{
    reduceStep_ += 2;
    QRect shrinking = ListGM->geometry();
    shrinking.translate(0, reduceStep_);
    shrinking.setWidth(std::max(1, shrinking.width() - (reduceStep_ + reduceStep_ / 2)));
    shrinking.setHeight(std::max(1, shrinking.height() - reduceStep_));
    ListGM->setGeometry(shrinking);
    if (shrinking.top() <= ListPeque->y())
        return;
    TimerReduce->stop();
    reduceStep_ = 0;
    ListGM->hide();
    ListGM->setGeometry(ListGM2->geometry().adjusted(0, 0, 0, kRowHeight));
    ListPeque->move(50, ListPeque->y());
    LabelPeque->move(70, LabelPeque->y());
    QStringList titles;
    for (int title : proposals_)
        titles << kit::display(text::trimRight(store_.fp2[title]));
    ListPeque->setLines(titles);
    ListPeque->show();
    LabelPeque->show();
    PanelSelec->show();
    where_->blinkHeading(kit::display(text::trimRight(grade_.catalogue(store_)[title_])));
}

void TForm3::ListPequeClick(int row)
{
    if (view_ != View::ProposalTitle || row < 0 || row >= static_cast<int>(proposals_.size()))
        return;
    BotImprimirCuesGM->hide();
    chooseProposal(row);
    BotImprimirCuesGM->hide();
}

void TForm3::recordCommunity()
{
    if (view_ != View::ProposalTitle)
        return;
    BotImprimirCuesGM->show();
    fp_questionnaire::recordCentres(record_, store_, std::string(text::trimRight(store_.fp2[title_])),
                                    where_->titleRows());
}

void TForm3::BotImprimirCuesGMClick()
{
    if (!exits_.questions)
        return;
    QString name;
    while (name.trimmed().isEmpty()) {
        const std::optional<QString> answer = exits_.questions->askLine(store_.uiText[kNameLine]);
        if (!answer)
            return;
        name = answer->left(kNameLength);
    }
    const Report report = store_.report(store_.fpQuestionnaireReport);
    const int lines = fillReport(report, cp1252::encode(name), record_.lines, record_.boldLines());
    printService().print(reportTitle(report), [&] { printPortraitReport(report, lines, ReportFont::Fixed, 10); });
}

void TForm3::BotSalirCuesClick()
{
    store_.run.fpQuestionnaireRequested = false;
    showStart();
    hide();
    if (!store_.run.assistantActive && exits_.showEsoQuestionnaire)
        exits_.showEsoQuestionnaire();
    else
        goBack(exits_, store_.run);
}
