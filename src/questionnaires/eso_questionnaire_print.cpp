// TForm2: the pupil's name, printing and saving the report.
#include "questionnaires/eso_questionnaire.h"

#include "data/data_store.h"
#include "platform/print_service.h"
#include "questionnaires/pupil_name.h"
#include "questionnaires/report_file.h"

#include <QFrame>

namespace {

// UiText lines.
constexpr int kSavedGuideLine = 22;
constexpr int kSavedGuideLines = 7;

} // namespace

bool TForm2::askPupilName()
{
    if (!pupilName_.empty())
        return true;
    const std::optional<std::string> name = ::askPupilName(exits_.questions, store_.uiText);
    if (name)
        pupilName_ = eso::pupilNameWithCourse(*name);
    return name.has_value();
}

void TForm2::ImpResulClick()
{
    if (report_.lines.empty() || !askPupilName())
        return;
    const int lines = eso::fillPrintedReport(store_, pupilName_, report_.lines);
    const Report report = store_.report(store_.reportBuffer);
    printService().print(reportTitle(report), [&] { printPortraitReport(report, lines, ReportFont::Fixed, 12); });
}

void TForm2::grabarClick()
{
    if (report_.lines.empty() || !askPupilName())
        return;
    const bool saved = saveReportFile(store_.run, store_.uiText, pupilName_, [this] {
        eso::fillPrintedReport(store_, pupilName_, report_.lines);
        PanelCar->hide();
        return eso::savedReport(pupilName_, report_.lines);
    });
    if (saved)
        showGuide(guideText(kSavedGuideLine, kSavedGuideLines));
}
