/*
 * Builds the lines of two lists from the store's degree and place tables, as fixed-width
 * Windows-1252 bytes. The first list holds a degree's places grouped under community headers,
 * recording each community's header row. The second holds a place's degrees, grouped under branch
 * headers when long, followed by its double degrees. Names are padded or shortened at a word,
 * marks come from markText, entries start with '<' and headers with '-'.
 */
#include "university/where_to_study.h"

#include "data/data_store.h"
#include "data/map_regions.h"
#include "university/degree_lines.h"

#include <string>

namespace {

constexpr int kBranches = 5;
constexpr int kPlaceNameWidth = 35;
constexpr int kDegreeNameWidth = 55;
constexpr int kPartnerNameWidth = 51;
constexpr int kBranchNameWidth = 39;
constexpr int kTitleLineWidth = 38;
// A place teaching more than 15 degrees gets its list grouped by branch; 15 or fewer stay in
// degree order.
constexpr int kLinesWithoutBranches = 15;

constexpr int kUiFirstBranch = 515;


QByteArray blanks(int count)
{
    return QByteArray(count, ' ');
}

// A name in a column of `shown` characters within a field of `width`: cut at a
// word when it is longer, padded to the field.
QByteArray nameField(std::string_view name, int shown, int width)
{
    return degree_lines::toBytes(degree_lines::fixedWidth(text::shortened(name, shown), width));
}

struct PlaceEntry {
    QByteArray text;
    int community = 0;
};

// branches holds each line's branch at the same index. Branches 1..5 are walked in order, and each
// gets a header, its name cut to 39, before the first of its lines only, keeping the lines' order
// within it.
QList<PlaceDegreeLine> groupedByBranch(const DataStore& store, const QList<PlaceDegreeLine>& lines,
                                       const QList<int>& branches)
{
    QList<PlaceDegreeLine> grouped;
    for (int branch = 1; branch <= kBranches; ++branch) {
        bool headerAdded = false;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (branches[i] != branch)
                continue;
            if (!headerAdded) {
                const auto name = text::cut(store.uiText.bytes(kUiFirstBranch + branch - 1), kBranchNameWidth);
                grouped.append({"-   " + degree_lines::toBytes(name) + blanks(5), 0});
                headerAdded = true;
            }
            grouped.append(lines[i]);
        }
    }
    // A degree of no known branch is still listed, after the branches.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (branches[i] < 1 || branches[i] > kBranches)
            grouped.append(lines[i]);
    }
    return grouped;
}

// A place past the end of the double-degree table or past its count has none. The blank line and
// header come only with the first pair that is kept, so a place whose pairs are all left out gets
// no section.
void appendDoubleDegrees(const DataStore& store, int place, QList<PlaceDegreeLine>& lines)
{
    if (place >= static_cast<int>(store.dobles.universities.size()) || place > store.dobles.count)
        return;
    const auto& block = store.dobles.universities[static_cast<size_t>(place)];
    // A pair naming a degree code that no degree has is left out.
    const int degrees = degree_lines::degreeCount(store);
    auto known = [degrees](int degree) { return degree >= 1 && degree <= degrees; };
    bool headed = false;
    for (int i = 1; i <= block.count; ++i) {
        const auto& pair = block.entries[static_cast<size_t>(i)];
        if (!known(pair.firstDegree) || !known(pair.secondDegree))
            continue;
        if (!headed) {
            lines.append({QByteArray(), 0});
            lines.append({"-" + blanks(16) + degree_lines::toBytes(store.uiText.bytes(242)) + blanks(5), 0});
            headed = true;
        }
        const std::string_view first = degree_lines::nameAtPlace(store, pair.firstDegree, place);
        const std::string_view second = degree_lines::nameAtPlace(store, pair.secondDegree, place);
        // Each pair takes three lines: the first degree in 55 characters with its 4-character
        // mark, the partner after " + " in 51 characters, then a dashed separator.
        lines.append({nameField(first, kDegreeNameWidth, kDegreeNameWidth) +
                          degree_lines::toBytes(degree_lines::fixedWidth(pair.mark, 4)),
                      0, degree_lines::wholeIfShortened(first, kDegreeNameWidth)});
        lines.append({" + " + nameField(second, kPartnerNameWidth, kPartnerNameWidth) + blanks(4), 0,
                      degree_lines::wholeIfShortened(second, kPartnerNameWidth)});
        lines.append({blanks(17) + "-----" + blanks(5), 0});
    }
}

} // namespace

// For example, 123 gives "12" + ',' + "3" = "12,3", and 7 gives " 0,7".
QByteArray markText(int tenths)
{
    if (tenths == 10)
        return "  - ";
    return QByteArray::number(tenths / 10).rightJustified(2, ' ') + ',' + QByteArray::number(tenths % 10);
}

WhereToStudyList composeWhereToStudy(const DataStore& store, int degree)
{
    QList<PlaceEntry> entries;
    QList<int> listed; // a place repeated in the data is listed once
    // Row 1 of datcarn holds the degree's places and row 2 their marks in tenths, at the same
    // position k.
    const int places = store.datcarn.length(1, degree);
    for (int k = 1; k <= places; ++k) {
        const int place = store.datcarn.value(1, degree, k);
        if (place < 1 || place > store.lugar.count || listed.contains(place))
            continue;
        listed.append(place);
        // An entry is the place name padded or cut to 35 characters plus its 4-character mark,
        // keeping the place's community for grouping.
        entries.append({degree_lines::toBytes(degree_lines::fixedWidth(store.lugar.names[place], kPlaceNameWidth)) +
                            markText(store.datcarn.value(2, degree, k)),
                        store.lugar.regions[static_cast<size_t>(place)]});
    }

    WhereToStudyList list;
    list.lines.append(
        degree_lines::toBytes(text::cut("-" + std::string(17, ' ') + std::string(store.uiText.bytes(593)), kTitleLineWidth)));
    list.lines.append("Not.");
    // Communities are walked in number order, and each gets its header only when one of its places
    // is met; entries whose community lies outside 1..kCommunities are never listed.
    for (int community = 1; community <= kCommunities; ++community) {
        const qsizetype headerIndex = list.lines.size();
        for (const PlaceEntry& entry : entries) {
            if (entry.community != community)
                continue;
            if (!list.marks.flags[community]) {
                list.marks.flags[community] = true;
                // headerIndex counts lines from 0 and is taken before the header is appended, so
                // it is the header's own row; after the title and "Not." the first header lands on
                // row 2.
                list.marks.firstRow[community] = static_cast<int>(headerIndex);
                list.lines.append("- " + degree_lines::toBytes(text::from(store.comunida[community], 3)));
            }
            list.lines.append("<" + entry.text);
        }
    }
    return list;
}

QList<int> placesOfCommunity(const DataStore& store, int community)
{
    const int wanted = (community == 18 || community == 19) ? 1 : community;
    QList<int> places;
    for (int place = 1; place <= store.lugar.count; ++place) {
        if (store.lugar.regions[static_cast<size_t>(place)] == wanted)
            places.append(place);
    }
    return places;
}

QList<PlaceDegreeLine> composePlaceDegrees(const DataStore& store, int place)
{
    QList<PlaceDegreeLine> lines;
    QList<int> branches;
    const int degreeCount = degree_lines::degreeCount(store);
    // A degree is listed once at a place, and so is a name, whatever the data
    // repeats: the first of its entries counts.
    QList<QByteArray> names;
    for (int degree = 1; degree <= degreeCount; ++degree) {
        const int places = store.datcarn.length(1, degree);
        // The first entry matching the place decides, and the break ends the search even when that
        // name was already listed, so later entries of the same degree are never tried.
        for (int k = 1; k <= places; ++k) {
            if (store.datcarn.value(1, degree, k) != place)
                continue;
            const std::string_view name = degree_lines::nameAtPosition(store, degree, k);
            const QByteArray whole = degree_lines::toBytes(text::trim(name));
            if (!names.contains(whole)) {
                names.append(whole);
                // The grid's column holds the marker and one character less of the name.
                lines.append({"<" + nameField(name, kDegreeNameWidth - 1, kDegreeNameWidth) +
                                  markText(store.datcarn.value(2, degree, k)),
                              degree, degree_lines::wholeIfShortened(name, kDegreeNameWidth - 1)});
                branches.append(store.datgrados.field(degree, 1));
            }
            break;
        }
    }
    if (lines.size() > kLinesWithoutBranches)
        lines = groupedByBranch(store, lines, branches);
    appendDoubleDegrees(store, place, lines);
    return lines;
}
