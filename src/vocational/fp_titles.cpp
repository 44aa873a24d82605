#include "vocational/fp_titles.h"

#include "data/data_store.h"
#include "data/map_regions.h"
#include "platform/cp1252.h"
#include "vocational/fp_places.h"

namespace fp_titles {

namespace {

constexpr int kPlaceHeading = 35;
constexpr int kPrintedName = 30;
constexpr int kLineLength = 65;

// The places of community i: from its first place to the place before the
// next community's first (community 19: its first place only).
std::vector<int> placeNumbers(const DataStore& store, int community)
{
    const int first = fp_places::placesOf(store, community).firstPlace;
    int last = first;
    if (community < fp_places::kCommunities) {
        const int next = fp_places::placesOf(store, community + 1).firstPlace;
        last = next > first ? next - 1 : first;
    }
    std::vector<int> places;
    for (int place = first; place >= 1 && place <= last; ++place)
        places.push_back(place);
    return places;
}

bool placeTeaches(const DataStore& store, const FpGrade& grade, int place, int title)
{
    const fp_centres::Source source = fp_centres::placeSource(grade, place);
    for (int line : fp_centres::candidateLines(store, grade, source))
        if (fp_centres::teaches(store, grade, source.table, line, title))
            return true;
    return false;
}

std::string upper(const std::string& name)
{
    return cp1252::encode(cp1252::decode(name).toUpper());
}

} // namespace

CommunityFlags titleCommunities(const DataStore& store, const FpGrade& grade, int title)
{
    CommunityFlags flags{};
    for (int community = 1; community <= fp_places::kCommunities; ++community)
        for (int place : placeNumbers(store, community))
            if (placeTeaches(store, grade, place, title)) {
                flags[static_cast<size_t>(community)] = true;
                break;
            }
    return flags;
}

fp_centres::CentreList titleInCommunity(const DataStore& store, const FpGrade& grade, int title, int community)
{
    fp_centres::CentreList list;
    std::vector<fp_centres::Row>& rows = list.rows;
    const fp_places::CommunityPlaces places = fp_places::placesOf(store, community);
    for (int position = 1; position <= places.count(); ++position) {
        const fp_centres::Source source = fp_centres::placeSource(grade, places.place(position));
        const TextTable& table = grade.centreTable(store, source.table);
        std::vector<fp_centres::Row> block;
        if (places.count() > 1)
            block.push_back({"- " + std::string(text::fill(places.shortName(position), kPlaceHeading)) + "       ", {}, 0});
        const size_t heading = block.size();
        for (int line : fp_centres::candidateLines(store, grade, source))
            if (fp_centres::teaches(store, grade, source.table, line, title)) {
                block.push_back({std::string(text::columns(table[line], 2, 44)),
                                 std::string(text::columns(table[line], 46, 9)), 0});
                list.addOfferOf(table[line]);
            }
        if (block.size() == heading)
            continue;
        block.push_back({});
        rows.insert(rows.end(), block.begin(), block.end());
    }
    return list;
}

std::vector<std::string> titlePrintSections(const DataStore& store, const FpGrade& grade, int title,
                                            const std::vector<int>& communities)
{
    std::vector<std::string> lines;
    for (int community : communities) {
        const fp_centres::CentreList list = titleInCommunity(store, grade, title, community);
        const std::vector<fp_centres::Row>& rows = list.rows;
        if (rows.empty())
            continue;
        lines.push_back(communityHeading(store, grade, community));
        for (const QString& note : fp_centres::listNotes(store, list))
            lines.push_back(cp1252::encode(note));
        lines.emplace_back();
        for (const fp_centres::Row& row : rows)
            lines.emplace_back(text::cut(row.text + row.phone, kLineLength));
    }
    return lines;
}

std::string communityHeading(const DataStore& store, const FpGrade& grade, int community)
{
    return "***  " + upper(fp_places::communityName(store, community, kPrintedName)) +
           std::string(grade.communityHeadingEnd);
}

bool asksForCommunities(int printedLines, bool allCommunities)
{
    return allCommunities && printedLines > kLongTitlePrint;
}

} // namespace fp_titles
