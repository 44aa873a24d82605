// TForm2: scoring, the short verdict, the full report and its result list.
#include "questionnaires/eso_questionnaire.h"

#include "data/data_store.h"
#include "kit/question_asker.h"
#include "kit/screen_kit.h"
#include "platform/cp1252.h"
#include "platform/panel_transitions.h"
#include "questionnaires/result_list.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>

namespace {

constexpr int kTextLeft = 24;
constexpr int kTextTop = 2;
constexpr int kVerdictFontSize = 13;
constexpr int kReportFontSize = 11;
constexpr int kPointerGap = 17;

// UiText lines.
constexpr int kShowResultsLine = 45;
constexpr int kReviewLine = 328;
constexpr int kPrintLine = 273;
constexpr int kResultsGuideLine = 213;
constexpr int kUnansweredLine = 750;
constexpr int kBackToFirstBlankLine = 751;

QStringList decoded(const std::vector<std::string>& lines)
{
    QStringList shown;
    for (const std::string& line : lines)
        shown << cp1252::decode(line);
    return shown;
}

// The 0-based index of report line n (1-based) among the ranked lines, or -1.
int rankedIndex(int line)
{
    const int i = line - eso::kFirstRankedLine;
    return i >= 0 && i < eso::kRankedLines ? i : -1;
}

} // namespace

void TForm2::BotResCuesClick()
{
    switch (view_) {
    case View::Questions:
        if (!goBackToBlanks())
            showResults();
        break;
    case View::Verdict:
    case View::Report:
        backToQuestions();
        break;
    case View::Menu:
        break;
    }
}

void TForm2::backToQuestions()
{
    ShowWithRoll(PanelCuestio, 0);
    Gcuestio->show();
    // The arrow stays: the pupil may look at the answers and still go on.
    hideAll({PanelCar, ListresCues, grabar, ImpResul, LabelAviso});
    BotResCues->setText(store_.uiText[kShowResultsLine]);
    view_ = View::Questions;
    ShowWithRoll(PanelCuestio, 1);
}

// With questions left blank the pupil is told how many and may go back to the
// first of them instead of seeing the results.
bool TForm2::goBackToBlanks()
{
    const int blanks = answers_.unansweredCount(questionsInUse_);
    if (blanks == 0 || !exits_.questions ||
        !exits_.questions->confirm(store_.uiText[kUnansweredLine] + QLatin1Char(' ') + QString::number(blanks),
                                   store_.uiText[kBackToFirstBlankLine]))
        return false;
    QTableWidgetItem* first = Gcuestio->item(answers_.firstUnanswered(questionsInUse_) - 1, 0);
    if (!first)
        return false;
    Gcuestio->setCurrentItem(first);
    Gcuestio->scrollToItem(first, QAbstractItemView::PositionAtCenter);
    if (!store_.run.assistantActive)
        Gcuestio->setFocus();
    return true;
}

void TForm2::showResults()
{
    if (mode_ == Mode::Full)
        showGuide(guideText(kResultsGuideLine, 8));
    PanelCar->hide();
    PanelMenu->hide();
    Gcuestio->hide();
    BotResCues->setText(store_.uiText[kReviewLine]);
    ImpResul->setText(store_.uiText[kPrintLine]);
    const eso::EsoScores scores = eso::scoreAnswers(store_, answers_, questionsInUse_);
    if (mode_ == Mode::Short)
        showShortVerdict(scores);
    else
        showFullReport(scores);
}

void TForm2::showShortVerdict(const eso::EsoScores& scores)
{
    const eso::ShortVerdict verdict = eso::shortVerdict(scores.overall, eso::hasWeakHabit(scores), reviewChance_);
    if (verdict.reviewChanceUsed)
        reviewChance_ = false;
    partTwo_ = verdict.partTwo;
    view_ = View::Verdict;
    resultLines_ = eso::verdictLines(store_, verdict);
    ListresCues->setFont(kit::courier(kVerdictFontSize + store_.run.fontSizeDelta));
    ListresCues->setLines(decoded(resultLines_));
    ListresCues->show();
    // The arrow leads on only where the verdict says so: to the second part,
    // or towards vocational training to the intermediate grade's questionnaire.
    BotContinuar->setVisible(verdict.arrowLine);
    BotContinuar->setEnabled(partTwo_ || exits_.openFpQuestionnaire);
    BotContinuar->raise();
}

void TForm2::showFullReport(const eso::EsoScores& scores)
{
    report_ = eso::composeReport(store_, scores);
    view_ = View::Report;
    resultLines_ = report_.lines;
    ListresCues->setFont(kit::courier(kReportFontSize + store_.run.fontSizeDelta));
    ShowWithRoll(PanelCuestio, 0);
    ListresCues->setLines(decoded(resultLines_));
    ListresCues->scrollToTop();
    ListresCues->show();
    ShowWithRoll(PanelCuestio, 1);
    grabar->show();
    ImpResul->show();
}

void TForm2::drawResultLine(QPainter& painter, const QRect& rect, int index)
{
    painter.fillRect(rect, ColorScreen);
    if (index < 0 || index >= static_cast<int>(resultLines_.size()))
        return;
    const std::string& line = resultLines_[static_cast<size_t>(index)];
    painter.setFont(ListresCues->font());
    painter.setPen(line.starts_with("  ") ? ColorTitle : QColor(Qt::black));
    painter.drawText(rect.adjusted(kTextLeft, kTextTop, 0, 0), Qt::AlignLeft | Qt::AlignTop, cp1252::decode(line));
    if (view_ != View::Report)
        return;

    const int n = index + 1;
    int group = 0;
    QRect target(rect.left(), rect.top(), 20, rect.height());
    if (n == eso::kFirstRecommendationLine) {
        group = report_.advice.bestGroup;
        target = QRect(rect.left() + 50, rect.top(), 25, rect.height());
    } else if (rankedIndex(n) >= 0) {
        group = report_.ranking[static_cast<size_t>(rankedIndex(n))].group;
    } else if (n == eso::kLikedIconLine) {
        group = eso::likedIconGroup(report_);
    }
    const int icon = eso::careerIcon(group);
    if (group > 0 && icon < ImageListIconos.size())
        painter.drawImage(target, ImageListIconos[icon]);
}

void TForm2::ListresCuesMouseMove(int line, QPoint viewportPos)
{
    if (view_ != View::Report || PanelCar->isVisible() || rankedIndex(line + 1) < 0) {
        LabelAviso->hide();
        return;
    }
    const QPoint at = ListresCues->viewport()->mapTo(this, viewportPos);
    LabelAviso->move(at.x(), at.y() + kPointerGap);
    LabelAviso->show();
    LabelAviso->raise();
}

void TForm2::ListresCuesClick(int line)
{
    const int i = rankedIndex(line + 1);
    if (view_ != View::Report || i < 0)
        return;
    openCareers(report_.ranking[static_cast<size_t>(i)].group);
}

void TForm2::BotContinuarClick()
{
    if (!partTwo_) {
        if (!exits_.openFpQuestionnaire)
            return;
        menuState();
        openFpQuestionnaire();
        return;
    }
    BotContinuar->hide();
    leftToMenu_ = false;
    answersLoaded_ = false;
    mode_ = Mode::Full;
    questionsInUse_ = questionCount_;
    openGrid();
}
