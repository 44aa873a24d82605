#include "university/double_degrees.h"

#include "data/data_store.h"
#include "data/report_printers.h"
#include "university/degree_lines.h"
#include "university/star_map_doubles.h"

namespace double_degrees {

namespace {

constexpr int kBranches = 5;
constexpr int kOwnNameWidth = 20;

using degree_lines::toBytes;

// Calls visit(university, partner) for every pair of every university that
// joins the degree with a known partner, in file order; a pair that names the
// degree twice visits twice.
template <typename Visit>
void forEachPartner(const DataStore& store, int degree, Visit visit)
{
    const int degrees = degree_lines::degreeCount(store);
    if (degree < 1 || degree > degrees)
        return;
    auto known = [degrees](int d) { return d >= 1 && d <= degrees; };
    const int universities = std::min(store.dobles.count, int(store.dobles.universities.size()) - 1);
    for (int u = 1; u <= universities; ++u) {
        const DoubleDegrees::University& university = store.dobles.universities[size_t(u)];
        for (int i = 1; i <= university.count; ++i) {
            const DoubleDegrees::Entry& pair = university.entries[size_t(i)];
            if (pair.firstDegree == degree && known(pair.secondDegree))
                visit(university, pair.secondDegree);
            if (pair.secondDegree == degree && known(pair.firstDegree))
                visit(university, pair.firstDegree);
        }
    }
}

} // namespace

QList<DegreeRow> degreesInDoubles(const DataStore& store, const QList<QByteArray>& branchNames)
{
    const int degrees = degree_lines::degreeCount(store);
    std::vector<bool> marked(size_t(degrees) + 1, false);
    const int universities = std::min(store.dobles.count, int(store.dobles.universities.size()) - 1);
    for (int u = 1; u <= universities; ++u) {
        const DoubleDegrees::University& university = store.dobles.universities[size_t(u)];
        for (int i = 1; i <= university.count; ++i)
            for (int d : {university.entries[size_t(i)].firstDegree, university.entries[size_t(i)].secondDegree})
                if (d >= 1 && d <= degrees)
                    marked[size_t(d)] = true;
    }
    QList<DegreeRow> rows;
    for (int branch = 1; branch <= kBranches; ++branch) {
        rows.append({"- " + branchNames.value(branch - 1).trimmed(), 0});
        for (int d = 1; d <= degrees; ++d)
            if (marked[size_t(d)] && store.datgrados.field(d, 1) == branch)
                rows.append({toBytes(store.carreran[d]), d});
    }
    return rows;
}

QList<ListingLine> doublesOfDegree(const DataStore& store, int degree)
{
    QList<ListingLine> lines;
    const std::string_view name = text::trim(store.carreran[degree]);
    const QByteArray whole = degree_lines::wholeIfShortened(name, kOwnNameWidth);
    // The ellipsis of a shortened name ends it; a whole name ends in the dot.
    const QByteArray own = " " + degree_lines::shortName(name, kOwnNameWidth) + (whole.isEmpty() ? ". + " : " + ");
    const DoubleDegrees::University* headed = nullptr;
    forEachPartner(store, degree, [&](const DoubleDegrees::University& university, int partner) {
        if (headed != &university) {
            if (!lines.isEmpty())
                lines.append({QByteArray(), false});
            lines.append({QByteArray(8, ' ') + toBytes(university.name), true});
            headed = &university;
        }
        const QByteArray partnerName = toBytes(store.carreran[partner]);
        lines.append({own + partnerName, false,
                      whole.isEmpty() ? QByteArray() : " " + whole + " + " + partnerName.trimmed()});
    });
    return lines;
}

Printout doublesPrintout(const DataStore& store, int degree, const QList<ListingLine>& listing)
{
    Printout printout;
    printout.title = toBytes(store.uiText.bytes(242)) + ": " + toBytes(store.carreran[degree]);
    for (const ListingLine& line : listing) {
        printout.lines.append(toBytes(text::shortened(line.text.toStdString(), report::kLineLength)));
        if (line.text.startsWith("   "))
            printout.boldLines.append(int(printout.lines.size()));
    }
    return printout;
}

DegreeGrid doublesGrid(const DataStore& store, int degree)
{
    DegreeGrid grid;
    const QByteArray name = toBytes(store.carreran[degree]);
    const QList<GridRow> pairs = doubleDegreeRows(store, degree, 0);
    if (pairs.isEmpty()) {
        grid.rows = {{"     " + toBytes(store.uiText.bytes(242)) + " de...", {}},
                     {"- " + name, {}},
                     {{}, {}},
                     {"     " + toBytes(store.uiText.bytes(393)), {}}};
        return grid;
    }
    forEachPartner(store, degree, [&grid](const DoubleDegrees::University& university, int) {
        if (university.region >= 1 && university.region <= 19)
            grid.communities[size_t(university.region)] = true;
    });
    grid.rows = {{"- " + name, {}}, {"     " + toBytes(store.uiText.bytes(593)) + "...", {}}, {{}, {}}};
    grid.rows.append(pairs);
    return grid;
}

} // namespace double_degrees
