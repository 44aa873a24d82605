#include "support/report_columns.h"

#include <algorithm>
#include <tuple>
#include <vector>

PrintedColumns printedColumns(const RecordedJob& job, ReportFont font)
{
    const ColumnLayout layout = threeColumnLayout(1, font);
    std::vector<int> edges;
    for (int column = 0; column < 3; ++column)
        edges.push_back(qRound(double(layout.gridColumn(column)) * job.area.width() / layout.gridColumns));
    edges.push_back(job.area.width());
    // The header's frame ends 0.8 inch from the top.
    const int bodyTop = qRound(0.8 * job.dotsPerInch);

    PrintedColumns printed;
    std::vector<std::tuple<size_t, long, int, QString>> texts;
    for (size_t page = 0; page < job.pages.size(); ++page) {
        for (const PrintedItem& item : job.pages[page]) {
            const auto column = std::find(edges.begin(), edges.end() - 1, item.rect.left());
            if (item.kind != PrintedItem::Kind::Text || column == edges.end() - 1 || item.rect.top() < bodyTop)
                continue;
            if (item.rect.right() > *(column + 1))
                printed.pastTheirColumn << item.text;
            texts.emplace_back(page, column - edges.begin(), item.rect.top(), item.text);
        }
    }
    std::sort(texts.begin(), texts.end());
    for (const auto& text : texts)
        printed.reading += std::get<3>(text);
    printed.reading.remove(QLatin1Char(' '));
    printed.rows = static_cast<int>(texts.size());
    return printed;
}
