// TFormCon: the careers of a group, printing and saving.
#include "questionnaires/advice_screen.h"

#include "data/data_store.h"
#include "kit/guide_panel.h"
#include "platform/cp1252.h"
#include "platform/message_service.h"
#include "platform/owner_drawn.h"
#include "platform/panel_transitions.h"
#include "platform/print_service.h"
#include "questionnaires/pupil_name.h"
#include "questionnaires/report_file.h"

#include <QListWidget>

namespace {

constexpr int kPrintSize = 12;

// UiText lines.
constexpr int kPrintTitlesLine = 274;

// Guide texts (0: an empty line).
constexpr std::initializer_list<int> kPrintedGuide = {0, 410, 411, 412, 413, 0, 0, 0};
constexpr std::initializer_list<int> kSavedGuide = {22, 23, 24, 25, 26, 27, 28, 0};

} // namespace

void TFormCon::ListResulDblClick(int row)
{
    if (row < 0 || row >= static_cast<int>(groupOrder_.size()))
        return;
    careers_ = advice::careersPanel(store_, groupOrder_[static_cast<size_t>(row)]);
    ShowWithRoll(PanelResul, 0);
    ListCarreras->clear();
    for (const std::string& line : careers_)
        ListCarreras->addItem(cp1252::decode(line));
    PanelResul->raise();
    ShowWithRoll(PanelResul, 1);
}

void TFormCon::BotCerrarClick()
{
    HideWithRollUp(PanelResul);
}

bool TFormCon::askName()
{
    const std::optional<std::string> name = askPupilName(exits_.questions, store_.uiText, lastName_);
    if (name)
        lastName_ = *name;
    return name.has_value();
}

advice::CareersDocument TFormCon::careersOfLeadingGroups() const
{
    return advice::careersDocument(store_, advice::leadingGroups(averageRanking_));
}

void TFormCon::ImpResulClick()
{
    if (!askName())
        return;
    const int lines = advice::fillResultsPrintout(store_, lastName_, advice::resultsDocument(store_, tables_));
    const Report report = store_.report(store_.reportBuffer);
    // Both documents are one printout: on a file the careers follow the results.
    const bool printed = printService().print(reportTitle(report), [&] {
        printPortraitReport(report, lines, ReportFont::Fixed, kPrintSize);
        const int careerLines = advice::fillCareersPrintout(store_, careersOfLeadingGroups());
        if (messageService().ask(store_.uiText[kPrintTitlesLine] + QStringLiteral(" ??")))
            printThreeColumnReport(report, careerLines, ReportFont::Fixed);
    });
    if (printed)
        guide(kPrintedGuide);
}

void TFormCon::grabarClick()
{
    if (!askName())
        return;
    const bool saved = saveReportFile(store_.run, store_.uiText, lastName_, [this] {
        ListResul->hide();
        return advice::savedAdvice(store_, advice::resultsDocument(store_, tables_), careersOfLeadingGroups());
    });
    if (saved)
        guide(kSavedGuide);
}
