#include "university/star_map_doubles.h"

#include "data/data_store.h"
#include "university/degree_lines.h"

#include <string>

namespace {

constexpr int kUniversityNameWidth = 42;
constexpr int kPartnerNameWidth = 45;
constexpr int kDegreeNameWidth = 62;
constexpr int kNameColumnWidth = 47;
constexpr int kMarkWidth = 4;

// A name within its width, shortened at a word; the whole name as the row's
// hint when it is shortened.
GridRow nameRow(const QByteArray& prefix, std::string_view name, int width)
{
    return {prefix + degree_lines::shortName(name, width), {}, degree_lines::wholeIfShortened(name, width)};
}

// The partner rows of one university, headed by its name.
QList<GridRow> universityRows(const DataStore& store, const DoubleDegrees::University& university, int degree)
{
    const int degrees = degree_lines::degreeCount(store);
    QList<GridRow> rows;
    for (int i = 1; i <= university.count; ++i) {
        const auto& pair = university.entries[static_cast<size_t>(i)];
        for (const auto& [chosen, partner] : {std::pair{pair.firstDegree, pair.secondDegree},
                                             std::pair{pair.secondDegree, pair.firstDegree}}) {
            if (chosen != degree || partner < 1 || partner > degrees)
                continue;
            if (rows.isEmpty()) {
                // The header's line has no mark: its second cell is the blank alone.
                GridRow header = nameRow("- ", university.name, kUniversityNameWidth);
                header.cell1 = " ";
                rows.append(header);
            }
            // The line: "+ ", the name in 45 characters and the mark; the
            // first 47 characters are the name's cell, the mark the other.
            GridRow row = nameRow("+ ", store.carreran[partner], kPartnerNameWidth);
            const QByteArray line = row.cell0 + QByteArray(kNameColumnWidth - row.cell0.size(), ' ') +
                                    degree_lines::toBytes(degree_lines::fixedWidth(pair.mark, kMarkWidth));
            row.cell0 = line.left(kNameColumnWidth);
            row.cell1 = " " + line.mid(kNameColumnWidth, kMarkWidth);
            rows.append(row);
        }
    }
    return rows;
}

} // namespace

QList<GridRow> doubleDegreeRows(const DataStore& store, int degree, int community)
{
    QList<GridRow> rows;
    // Pairs whose code no degree has hold degree 0: no degree must match them.
    if (degree < 1 || degree > degree_lines::degreeCount(store))
        return rows;
    const int universities = std::min(store.dobles.count, static_cast<int>(store.dobles.universities.size()) - 1);
    for (int u = 1; u <= universities; ++u) {
        const auto& university = store.dobles.universities[static_cast<size_t>(u)];
        if (community != 0 && university.region != community)
            continue;
        rows.append(universityRows(store, university, degree));
    }
    return rows;
}

QList<GridRow> composeStarMapDoubles(const DataStore& store, int community, int degree)
{
    QList<GridRow> rows;
    rows.append({"     " + degree_lines::toBytes(store.uiText.bytes(242)) + " de...", {}});
    rows.append(nameRow("- ", store.carreran[degree], kDegreeNameWidth));
    rows.append({"     " + degree_lines::toBytes(store.uiText.bytes(593)) + "...", {}});
    rows.append(doubleDegreeRows(store, degree, community));
    return rows;
}
