#pragma once

#include "data/report_printers.h"
#include "platform/print_service.h"

#include <QString>
#include <QStringList>

// The body of a three-column report as printed: the texts of its columns.
struct PrintedColumns {
    QStringList pastTheirColumn; // texts whose right edge passes the next column's left edge (or the page's)
    QString reading;             // every text, page by page, column by column, row by row, blanks removed
    int rows = 0;                // texts printed in the columns
};

PrintedColumns printedColumns(const RecordedJob& job, ReportFont font);
