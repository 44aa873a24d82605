#include "university/cut_off_marks.h"

#include "data/data_store.h"
#include "university/degree_lines.h"
#include "university/where_to_study.h"

namespace cut_off_marks {

namespace {

constexpr int kNoMark = 10;
constexpr int kNameWidth = 50;
constexpr int kPlaceWidth = 35;

} // namespace

QList<Row> degreesReaching(const DataStore& store, int threshold)
{
    QList<Row> rows;
    const int degrees = degree_lines::degreeCount(store);
    for (int degree = 1; degree <= degrees && rows.size() < kMaxRows; ++degree) {
        Row row;
        int total = 0;
        const int places = store.datcarn.length(1, degree);
        for (int k = 1; k <= places; ++k) {
            const int mark = store.datcarn.value(2, degree, k);
            if (mark == kNoMark)
                continue;
            ++total;
            if (mark >= threshold && int(row.entries.size()) < kMaxEntries)
                row.entries.push_back({store.datcarn.value(1, degree, k), mark});
        }
        if (row.entries.empty())
            continue;
        row.degree = degree;
        row.name = degree_lines::shortName(store.carreran[degree], kNameWidth);
        row.wholeName = degree_lines::toBytes(text::trim(store.carreran[degree]));
        row.count = QByteArray::number(qsizetype(row.entries.size())).rightJustified(2, ' ') + "  (" +
                    QByteArray::number(total).rightJustified(2, ' ') + ")";
        rows.append(row);
    }
    return rows;
}

QList<PlaceMark> placesOf(const DataStore& store, const Row& row)
{
    QList<PlaceMark> places;
    for (const Entry& entry : row.entries)
        places.append({degree_lines::toBytes(degree_lines::fixedWidth(store.lugar.names[entry.place], kPlaceWidth)),
                       markText(entry.mark)});
    return places;
}

} // namespace cut_off_marks
