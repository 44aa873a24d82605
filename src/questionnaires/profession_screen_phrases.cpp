// Tprofe: a run, the long phrases and the pages of short phrases.
#include "questionnaires/profession_screen.h"

#include "data/data_store.h"
#include "kit/screen_kit.h"
#include "platform/cp1252.h"
#include "platform/owner_drawn.h"
#include "platform/panel_transitions.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

namespace {

// The phrase panel opens from a strip kCollapsedHeight high and gains kGrowth pixels of height per
// TimerFrase tick, half above and half below its centre.
constexpr int kCollapsedHeight = 10;
constexpr int kGrowth = 10;
constexpr int kSlideStep = 4;
constexpr int kInstructionLeft = 80;

// UiText lines.
constexpr int kIntroHeadingLine = 631;
constexpr int kIntroLines[] = {632, 635, 633};
constexpr int kPhraseHeadingLine = 626;
constexpr int kEndOfPartLine = 639;
constexpr int kPagesLine = 629;
constexpr int kFinalLine = 630;

// Trailing blanks are trimmed, then the bytes are decoded from CP1252.
QString shortText(const DataStore& store, int phrase)
{
    return cp1252::decode(std::string(text::trimRight(professions::shortPhraseAt(store, phrase).text)));
}

} // namespace

// Refills ListCues with every long phrase, unselected and locked until the review, and clears the
// pages, picks, final choice and pupil name of any earlier run.
void Tprofe::open()
{
    ListCues->clear();
    for (int i = 0; i < professions::kLongPhrases; ++i)
        ListCues->addItem(
            cp1252::decode(std::string(text::trimRight(professions::longPhraseAt(store_, i).text))));
    ListCues->clearSelection();
    ListCues->setEnabled(false);
    ListCues->setCursor(Qt::ForbiddenCursor);
    ListCues->show();
    BotFraSig->setEnabled(false);
    BotFraSig->setCursor(Qt::ForbiddenCursor);
    BotFraSig->show();
    hideResults();
    ListSel->hide();
    PanelSelTit0->hide();
    // At -2 the answer(true) below steps to -1, the introduction, where the yes flag records
    // nothing.
    position_ = -2;
    page_ = 0;
    pages_ = professions::Pages{};
    picks_.clear();
    finalPhrases_.clear();
    chosen_ = 0;
    view_ = View::LongPhrases;
    pupilName_.clear();
    PanelFrase->show();
    PanelFrase->raise();
    answer(true);
    show();
    raise();
    activateWindow();
}

void Tprofe::BotSiClick()
{
    answer(true);
}

void Tprofe::BotNoClick()
{
    answer(false);
}

// Each press advances position_: -1 is the introduction, 0 to kLongPhrases - 1 are the long
// phrases, kLongPhrases is the review, and a press past that closes the panel. An answer is
// recorded on the next step as the selection of the phrase just left: Yes on phrase 3 moves to 4
// and selects row 3, while No leaves that row unchanged.
void Tprofe::answer(bool yes)
{
    BotNo->show();
    ++position_;
    if (position_ > professions::kLongPhrases) {
        TimerFrase->stop();
        PanelFrase->hide();
        return;
    }
    const UiText& t = store_.uiText;
    if (position_ == -1) {
        LabelFrase0->setText(t[kIntroHeadingLine]);
        QStringList lines;
        for (int line : kIntroLines)
            lines << t[line];
        LabelFrase->setText(lines.join(QLatin1Char('\n')));
        imageIcono->hide();
        BotNo->hide();
    } else if (position_ < professions::kLongPhrases) {
        LabelFrase0->setText(t[kPhraseHeadingLine]);
        LabelFrase->setText(ListCues->item(position_)->text());
        const int icon = professions::longPhraseIcon(position_);
        // An icon index past the loaded images keeps the previous picture.
        if (icon < icons_.size())
            imageIcono->setPixmap(QPixmap::fromImage(icons_[icon]));
        imageIcono->show();
        if (yes && position_ > 0)
            ListCues->item(position_ - 1)->setSelected(true);
    } else {
        // Reaching the review records the last phrase's answer and unlocks the list and BotFraSig;
        // the closing text depends on how many phrases are kept.
        if (yes)
            ListCues->item(professions::kLongPhrases - 1)->setSelected(true);
        LabelFrase0->setText(t[kEndOfPartLine]);
        ListCues->setEnabled(true);
        ListCues->setCursor(Qt::PointingHandCursor);
        BotFraSig->setEnabled(true);
        BotFraSig->setCursor(Qt::PointingHandCursor);
        imageIcono->hide();
        BotNo->hide();
        QStringList lines;
        for (int line : professions::endOfPartLines(keptCount()))
            lines << t[line];
        LabelFrase->setText(lines.join(QLatin1Char(' ')));
    }
    openPhrasePanel();
}

void Tprofe::openPhrasePanel()
{
    const QRect designed = phrasePanelPlace_;
    PanelFrase->show();
    PanelFrase->raise();
    // Without a real display the panel opens at once, as the panel transitions do.
    if (!panel_transitions::animated()) {
        PanelFrase->setGeometry(designed);
        return;
    }
    PanelFrase->setGeometry(designed.left(), designed.center().y() - kCollapsedHeight / 2, designed.width(),
                            kCollapsedHeight);
    TimerFrase->start();
}

// Top and height are clamped to the designed rect, so growth stays centred. A designed top of 100
// and height of 200 start at top 194, height 10; after 19 ticks the height is 200 and the top is
// clamped to 100.
void Tprofe::TimerFraseTimer()
{
    const QRect designed = phrasePanelPlace_;
    QRect now = PanelFrase->geometry();
    const int height = std::min(now.height() + kGrowth, designed.height());
    const int top = std::max(now.top() - kGrowth / 2, designed.top());
    PanelFrase->setGeometry(designed.left(), top, designed.width(), height);
    if (height == designed.height()) {
        PanelFrase->setGeometry(designed);
        TimerFrase->stop();
    }
}

int Tprofe::keptCount() const
{
    return static_cast<int>(keptPhrases().size());
}

// ListCues keeps its selection while the pages show, so this still counts the kept long phrases
// there.
std::vector<int> Tprofe::keptPhrases() const
{
    std::vector<int> kept;
    for (int i = 0; i < ListCues->count(); ++i)
        if (ListCues->item(i)->isSelected())
            kept.push_back(i);
    return kept;
}

void Tprofe::BotFraSigClick()
{
    switch (view_) {
    case View::FinalList:
    case View::Results:
        showResults();
        return;
    case View::LongPhrases:
    case View::Pages:
        break;
    }
    // When canLeaveFirstPart refuses the kept count, setting position_ one before the review makes
    // answer(false) show the review text again without touching the selection.
    if (!professions::canLeaveFirstPart(keptCount())) {
        position_ = professions::kLongPhrases - 1;
        PanelFrase->show();
        answer(false);
        return;
    }
    TimerFrase->stop();
    PanelFrase->hide();
    // Before any pages exist pages_.count is 0, so the first press lands on 1 and builds them.
    // With 3 pages, later presses give 2, 3 and then 4, the final list. Returning to page 0 and
    // coming forward again rebuilds the pages and drops the picks.
    page_ = std::min(page_ + 1, pages_.count + 1);
    if (page_ == 1)
        buildPages();
    else if (page_ <= pages_.count)
        showPage(page_);
    else
        showFinalList();
}

void Tprofe::buildPages()
{
    pages_ = professions::dealPages(professions::candidatePhrases(store_, professions::keptCodes(store_, keptPhrases())));
    // One empty pick list per page, indexed by page - 1.
    picks_.assign(static_cast<size_t>(pages_.count), {});
    ListCues->hide();
    slideInstruction(store_.uiText[kPagesLine]);
    showPage(1);
}

void Tprofe::showSelection(const std::vector<int>& phrases, const std::vector<int>& selectedRows)
{
    ListSel->clear();
    for (int phrase : phrases) {
        auto* item = new QListWidgetItem(shortText(store_, phrase), ListSel);
        item->setSizeHint(QSize(0, 30));
    }
    // Rows beyond the list are skipped.
    for (int row : selectedRows)
        if (QListWidgetItem* item = ListSel->item(row))
            item->setSelected(true);
    ListSel->show();
}

void Tprofe::showPage(int page)
{
    const auto k = static_cast<size_t>(page - 1);
    showSelection(pages_.phrases[k], picks_[k]);
    view_ = View::Pages;
}

void Tprofe::showFinalList()
{
    slideInstruction(store_.uiText[kFinalLine]);
    finalPhrases_ = professions::finalList(pages_, picks_);
    chosen_ = 0;
    showSelection(finalPhrases_, {});
    view_ = View::FinalList;
}

// The instruction slides in from the right edge of the window, whole and
// readable all the way: it starts flush with that edge.
void Tprofe::slideInstruction(const QString& text)
{
    LabelTit0->setText(text);
    // Starts flush with the right edge but never left of kInstructionLeft. An 800-wide window and
    // a 400-wide panel start it at x 400, and TimerAyu0 then takes 80 steps of kSlideStep to reach
    // 80.
    PanelSelTit0->move(std::max(width() - PanelSelTit0->width(), kInstructionLeft), PanelSelTit0->y());
    PanelSelTit0->show();
    TimerAyu0->start();
}

void Tprofe::TimerAyu0Timer()
{
    const int left = std::max(PanelSelTit0->x() - kSlideStep, kInstructionLeft);
    PanelSelTit0->move(left, PanelSelTit0->y());
    if (left == kInstructionLeft)
        TimerAyu0->stop();
}

void Tprofe::ListSelClick(int row)
{
    if (row < 0)
        return;
    std::vector<int> selected;
    switch (view_) {
    case View::FinalList:
    case View::Results: // the final list lies under the results
        // A row past the final list makes chosen_ 0.
        chosen_ = row < static_cast<int>(finalPhrases_.size()) ? finalPhrases_[static_cast<size_t>(row)] : 0;
        selected = {row};
        break;
    case View::Pages: {
        // The click has toggled the item already: the rule works from the picks before it.
        std::vector<int>& picks = picks_[static_cast<size_t>(page_ - 1)];
        // pickOnPage derives the page's new picks from the old ones and the row, and the list is
        // then made to show exactly those.
        picks = professions::pickOnPage(picks, row);
        selected = picks;
        break;
    }
    case View::LongPhrases:
        break;
    }
    // Rebuilding the selection overrides the list's own toggling; on the long phrases it is left
    // empty.
    ListSel->clearSelection();
    for (int r : selected)
        ListSel->item(r)->setSelected(true);
}

void Tprofe::BotFraRetClick()
{
    // The final list still lies under the results, so hiding them is enough and page_ is kept.
    if (view_ == View::Results) {
        hideResults();
        view_ = View::FinalList;
        return;
    }
    BotFraSig->show();
    // From the final list (pages_.count + 1) this lands on the last page. Page 0 returns to the
    // long-phrase review with its selection intact, and other pages get the instruction back
    // without sliding.
    page_ = std::max(page_ - 1, 0);
    if (page_ == 0) {
        ListSel->hide();
        PanelSelTit0->hide();
        ListCues->show();
        view_ = View::LongPhrases;
    } else {
        LabelTit0->setText(store_.uiText[kPagesLine]);
        PanelSelTit0->show();
        showPage(page_);
    }
}
