#include "vocational/fp_print.h"

#include "data/data_store.h"
#include "data/report_printers.h"
#include "kit/screen_kit.h"
#include "platform/owner_drawn.h"
#include "platform/print_service.h"

void printFpReport(DataStore& store, const std::string& heading, const std::vector<std::string>& lines,
                   const std::vector<int>& boldLines)
{
    const Report report = store.report(store.reportBuffer);
    const int count = fillReport(report, heading, lines, boldLines);
    printService().print(reportTitle(report), [&] { printThreeColumnReport(report, count, ReportFont::Fixed); });
}

void previewAndPrint(DataStore& store, OwnerDrawnList* list, const QFont& font, const fp_catalogue::TitlePrint& print)
{
    QStringList preview;
    for (const std::string& line : print.lines)
        preview << kit::display(line);
    list->setFont(font);
    list->unsetCursor();
    list->setLines(preview);
    list->show();
    printFpReport(store, print.heading, print.lines, print.boldLines);
}
