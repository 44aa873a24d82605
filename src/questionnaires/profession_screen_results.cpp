// Tprofe: the results, the pointer over them and the printout.
#include "questionnaires/profession_screen.h"

#include "data/data_store.h"
#include "platform/cp1252.h"
#include "platform/print_service.h"
#include "questionnaires/pupil_name.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

namespace {

// Labels slide kSlideStep pixels left per TimerAyu tick until they reach x = kSlideEnd; LabelActi
// only starts moving after kActivitySlideAfter ticks.
constexpr int kSlideStep = 4;
constexpr int kSlideEnd = 20;
constexpr int kActivitySlideAfter = 70;
constexpr int kPrintSize = 12;
constexpr int kRowHeight = 24;

// UiText lines.
constexpr int kLikeLine = 625;
constexpr int kActivityProfessionsLine = 624;

const QString kBullet = QStringLiteral("\u2022 ");

QString decoded(const std::string& bytes)
{
    return cp1252::decode(bytes);
}

// Rows here count from 1, with row 1 the heading or blank line, so row 2 is the first entry; a row
// with no item leaves nothing selected.
void selectOnly(QListWidget* list, int row)
{
    list->clearSelection();
    if (QListWidgetItem* item = list->item(row - 1))
        item->setSelected(true);
}

} // namespace

// Ranks the activities for the final phrases and the chosen one, listing a heading and at most the
// best two. The chosen phrase's professions are listed under a blank row, so row 2 is the first
// entry in both lists.
void Tprofe::showResults()
{
    activities_ = professions::rankActivities(store_, finalPhrases_, chosen_);
    ListResulAct->clear();
    ListResulAct->addItem(QString(9, QLatin1Char(' ')) + store_.uiText[kLikeLine]);
    for (size_t i = 0; i < activities_.size() && i < 2; ++i)
        ListResulAct->addItem(QStringLiteral("%1\u00BA ").arg(i + 1) +
                              decoded(std::string(text::trimRight(
                                  professions::activityAt(store_, activities_[i].activity).text))));

    phraseProfessions_ = professions::professionsOfPhrase(store_, chosen_);
    ListResulProf->clear();
    if (!phraseProfessions_.empty()) {
        ListResulProf->addItem(QString());
        for (int profession : phraseProfessions_)
            ListResulProf->addItem(kBullet + decoded(professions::professionName(store_, profession)));
    }
    for (QListWidget* list : {ListResulAct, ListResulProf})
        for (int row = 0; row < list->count(); ++row)
            list->item(row)->setSizeHint(QSize(0, kRowHeight));
    // The profession list is sized to its rows: a blank row plus 3 professions gives 4 × 24 + 6 =
    // 102 pixels.
    ListResulProf->resize(ListResulProf->width(), ListResulProf->count() * kRowHeight + 6);

    // Each showing resets the pointer state, empties the detail areas and preselects row 2 of both
    // lists.
    interactive_ = false;
    frozen_ = false;
    lastActivityRow_ = 0;
    lastProfessionRow_ = 0;
    ListTit->clear();
    ListResProf->clear();
    LabelTit3->clear();
    selectOnly(ListResulAct, 2);
    selectOnly(ListResulProf, 2);
    // The labels start at half and at a third of the panel width, and TimerAyu slides them in.
    LabelActi->move(PanelResul->width() / 2, LabelActi->y());
    LabelTit1->move(PanelResul->width() / 3, LabelTit1->y());
    slideTicks_ = 0;
    view_ = View::Results;
    PanelResul->show();
    PanelResul->raise();
    BotImp->show();
    TimerAyu->start();
}

void Tprofe::TimerAyuTimer()
{
    ++slideTicks_;
    // With a 600-wide panel LabelTit1 starts at 200 and reaches 20 after 45 ticks. LabelActi
    // starts at 300, moves from tick 71 and arrives at tick 140, when the timer stops.
    LabelTit1->move(std::max(LabelTit1->x() - kSlideStep, kSlideEnd), LabelTit1->y());
    if (slideTicks_ > kActivitySlideAfter)
        LabelActi->move(std::max(LabelActi->x() - kSlideStep, kSlideEnd), LabelActi->y());
    if (LabelTit1->x() == kSlideEnd && LabelActi->x() == kSlideEnd)
        TimerAyu->stop();
}

void Tprofe::hideResults()
{
    TimerAyu->stop();
    for (QWidget* hidden : std::initializer_list<QWidget*>{PanelResul, BotImp, ListResProf, ListTit})
        hidden->hide();
}

void Tprofe::ListResulActMouseMove(int row)
{
    interactive_ = true;
    ListResProf->show();
    // takesRow decides from the row, the list size, the last row taken and frozen_ whether the
    // pointer's row replaces the one shown.
    if (!professions::takesRow(row, ListResulAct->count(), lastActivityRow_, frozen_))
        return;
    lastActivityRow_ = row;
    selectOnly(ListResulAct, row);
    showActivityProfessions(row);
}

void Tprofe::showActivityProfessions(int row)
{
    ListResProf->clear();
    // Row 2 is the best activity and row 3 the second; rows 0 and 1 wrap to a huge index, fail the
    // size check and leave the list empty.
    const size_t best = static_cast<size_t>(row - 2);
    if (best >= activities_.size())
        return;
    ListResProf->addItem(QString(5, QLatin1Char(' ')) + store_.uiText[kActivityProfessionsLine] +
                         (row == 2 ? QStringLiteral(" 1\u00BA") : QStringLiteral(" 2\u00BA")));
    const std::string code = professions::activityAt(store_, activities_[best].activity).code;
    for (int profession : professions::professionsOfActivity(store_, code))
        ListResProf->addItem(kBullet + decoded(professions::professionName(store_, profession)));
}

void Tprofe::ListResulProfMouseMove(int row)
{
    interactive_ = true;
    ListTit->show();
    if (!professions::takesRow(row, ListResulProf->count(), lastProfessionRow_, frozen_))
        return;
    lastProfessionRow_ = row;
    selectOnly(ListResulProf, row);
    showStudies(row);
}

void Tprofe::showStudies(int row)
{
    LabelTit3->setText(ListResulProf->item(row - 1)->text());
    // Row 2 is the first profession; rows 0 and 1 wrap and leave the studies empty.
    const size_t at = static_cast<size_t>(row - 2);
    ListTit->clear();
    if (at >= phraseProfessions_.size())
        return;
    QString html;
    for (const professions::StudyLine& line : professions::studyLines(store_, links_, phraseProfessions_[at])) {
        // Blanks become non-breaking spaces so the indentation of heading lines survives HTML;
        // headings are green and entries black.
        const QString shown = decoded(line.text).toHtmlEscaped().replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
        html += line.heading ? QStringLiteral("<div style=\"color:#008000\">%1</div>").arg(shown)
                             : QStringLiteral("<div style=\"color:#000000\">%1</div>").arg(shown);
    }
    ListTit->setHtml(html);
}

void Tprofe::ListMouseUp(QListWidget* list, int row)
{
    // Each release toggles frozen_, which takesRow consults; a release on a row below 1 changes no
    // selection.
    frozen_ = !frozen_;
    if (row >= 1)
        selectOnly(list, row);
}

void Tprofe::PanelResulMouseMove()
{
    // Any move over the panel itself unfreezes.
    frozen_ = false;
}

void Tprofe::BackgroundMouseMove()
{
    ListTit->hide();
    ListResProf->hide();
}

void Tprofe::BotImpClick()
{
    // The name is asked once per run, since open clears it; cancelling the question prints
    // nothing.
    if (pupilName_.empty()) {
        const std::optional<std::string> name = askPupilName(exits_.questions, store_.uiText);
        if (!name)
            return;
        pupilName_ = *name;
    }
    professions::ProfessionResults results;
    // The shown texts are encoded back to CP1252 for the printout.
    results.title = cp1252::encode(LabelTitulo->text());
    results.phraseHeading1 = cp1252::encode(LabelTit1->text());
    results.phraseHeading2 = cp1252::encode(Labeltit2->text());
    for (int row = 0; row < ListResulAct->count(); ++row)
        results.activityRows.push_back(cp1252::encode(ListResulAct->item(row)->text()));
    results.phraseProfessions = phraseProfessions_;
    // Only the best activity's professions are printed.
    if (!activities_.empty())
        results.bestActivityProfessions = professions::professionsOfActivity(
            store_, professions::activityAt(store_, activities_.front().activity).code);
    const professions::Printout printout = professions::resultsPrintout(store_, links_, results);
    const Report report = store_.report(store_.reportBuffer);
    const int lines = fillReport(report, pupilName_, printout.lines, printout.boldLines);
    printService().print(reportTitle(report),
                         [&] { printPortraitReport(report, lines, ReportFont::Proportional, kPrintSize); });
}
