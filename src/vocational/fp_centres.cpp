#include "vocational/fp_centres.h"

#include "data/data_store.h"
#include "data/map_regions.h"
#include "platform/cp1252.h"

namespace fp_centres {

namespace {

constexpr int kTownLength = 17;
constexpr int kCityTownLength = 35;
constexpr int kPhoneColumn = 46;
constexpr int kPhoneLength = 9;
constexpr int kTitleLength = 60;
constexpr int kBasicTitleLine = 263;

bool fromSource(const DataStore& store, const FpGrade& grade, const Source& source, int line)
{
    if (source.byZoneCode) {
        const auto& codes = source.table == 4 ? store.centreZoneCodes.lu4 : store.centreZoneCodes.lu2;
        return line < static_cast<int>(codes.size()) && codes[static_cast<size_t>(line)] == source.key;
    }
    const std::string& text = grade.centreTable(store, source.table)[line];
    return !text.empty() && !source.key.empty() && text.front() == source.key.front();
}

std::string townOf(const std::string& line, bool city)
{
    return std::string(text::columns(line, 2, city ? kCityTownLength : kTownLength));
}

Row centreRow(const std::string& line)
{
    return {"-" + std::string(text::columns(line, 2, 44)), std::string(text::columns(line, kPhoneColumn, kPhoneLength)), 0};
}

// A row per title the grade's record of the centre lists, after the prefix;
// with the title's number when it is the own grade's.
void addTitles(std::vector<Row>& rows, const DataStore& store, const FpGrade& grade, int table, int line,
               const std::string& prefix, bool ownGrade)
{
    const CentreTitles& records = grade.records(store);
    for (int k = 1; k <= records.titleCount(table, line); ++k) {
        const int title = records.title(table, line, k);
        rows.push_back({prefix + std::string(text::cut(grade.titleText(store, title), kTitleLength)), {},
                        ownGrade ? title : 0});
    }
}

} // namespace

Source placeSource(const FpGrade& grade, int place)
{
    const std::string_view code = centre_codes::code(place);
    if (code.size() < 2)
        return {};
    return {code.front() - '0', false, std::string(1, code[1]), grade.isCity(code)};
}

Source comarcaSource(const DataStore& store, int comarca)
{
    if (comarca < 1 || comarca > store.comarcas.count)
        return {};
    return {4, true, store.comarcas.entries[static_cast<size_t>(comarca)].code, false};
}

Source madridZoneSource(const DataStore& store, int zone)
{
    if (zone < 1 || zone > MadridZones::kZones)
        return {};
    const int first = store.comarcasm.zoneEntries[static_cast<size_t>(zone)][0];
    if (first < 1)
        return {};
    return {2, true, store.comarcasm.entries[static_cast<size_t>(first)].code, false};
}

std::vector<int> candidateLines(const DataStore& store, const FpGrade& grade, const Source& source)
{
    std::vector<int> lines;
    if (source.table < 1 || source.table > 4 || source.key.empty())
        return lines;
    const TextTable& table = grade.centreTable(store, source.table);
    const int last = std::min(table.count, CentreTitles::kRowsPerBlock);
    for (int line = 1; line <= last; ++line)
        if (fromSource(store, grade, source, line))
            lines.push_back(line);
    return lines;
}

bool teaches(const DataStore& store, const FpGrade& grade, int table, int line, int title)
{
    const CentreTitles& records = grade.records(store);
    for (int k = 1; k <= records.titleCount(table, line); ++k)
        if (records.title(table, line, k) == title)
            return true;
    return false;
}

std::vector<TownRun> townList(const DataStore& store, const FpGrade& grade, const Source& source, bool allFp)
{
    std::vector<TownRun> towns;
    const TextTable& table = grade.centreTable(store, source.table);
    for (int line : candidateLines(store, grade, source)) {
        if (!allFp && grade.records(store).titleCount(source.table, line) == 0)
            continue;
        const std::string town = townOf(table[line], source.city);
        if (!towns.empty() && towns.back().town == town)
            continue;
        if (static_cast<int>(towns.size()) == kMaxTownRuns)
            break;
        towns.push_back({town, line});
    }
    return towns;
}

CentreList centreList(const DataStore& store, const FpGrade& grade, const Source& source, bool allFp,
                      int chosenTownLine)
{
    CentreList list;
    const TextTable& table = grade.centreTable(store, source.table);
    const int t = source.table;
    bool topFound = false;
    for (int line : candidateLines(store, grade, source)) {
        std::vector<Row> block{centreRow(table[line])};
        if (!allFp) {
            addTitles(block, store, grade, t, line, {}, true);
        } else {
            addTitles(block, store, higherGrade(), t, line, "GS ", false);
            if (block.size() > 1)
                block.push_back({" -----", {}, 0});
            addTitles(block, store, intermediateGrade(), t, line, "GM ", false);
            if (block.size() > 1)
                block.push_back({" -----", {}, 0});
            const std::string basic = std::string(store.uiText.bytes(kBasicTitleLine)) + " ";
            addTitles(block, store, basicGrade(), t, line, basic, false);
        }
        const bool teachesAny = std::any_of(block.begin() + 1, block.end(),
                                            [](const Row& row) { return row.text != " -----"; });
        if (!teachesAny)
            continue;
        block.push_back({});
        if (static_cast<int>(list.rows.size() + block.size()) > kMaxRows)
            break;
        // The chosen town's first centre (or the next one listed, when it teaches nothing).
        if (chosenTownLine > 0 && line >= chosenTownLine && !topFound) {
            list.topRow = static_cast<int>(list.rows.size());
            topFound = true;
        }
        list.rows.insert(list.rows.end(), block.begin(), block.end());
        list.addOfferOf(table[line]);
    }
    return list;
}

void CentreList::addOfferOf(const std::string& centreLine)
{
    // The mark after the telephone: blank for the offer of the course, L for
    // a later course's; anything else (or none) is illustrative.
    const size_t at = CentreTitles::kOfferMarkColumn - 1;
    const char mark = at < centreLine.size() ? centreLine[at] : CentreTitles::kIllustrativeMark;
    laterCourse = laterCourse || mark == CentreTitles::kLaterCourseMark;
    illustrative = illustrative || (mark != ' ' && mark != CentreTitles::kLaterCourseMark);
}

QStringList listNotes(const DataStore& store, const CentreList& list)
{
    QStringList notes;
    if (list.illustrative)
        notes << store.figureSources.noteFor(FigureDomain::FpCentres);
    if (list.laterCourse)
        notes << store.figureSources.laterCourseNote();
    notes.removeAll(QString());
    return notes;
}

PlacePrint placePrint(const DataStore& store, const FpGrade& grade, const std::string& placeName,
                      const CentreList& list)
{
    constexpr int kHeadingLine = 289;
    constexpr int kRowColumns = 44;
    constexpr int kLineLength = 65;
    PlacePrint print;
    print.heading = std::string(store.uiText.bytes(kHeadingLine)) + ": " + std::string(text::trimRight(placeName));
    if (grade.placePrintSuffixLine > 0)
        print.heading += " - " + std::string(store.uiText.bytes(grade.placePrintSuffixLine));
    for (const QString& note : listNotes(store, list))
        print.lines.push_back(cp1252::encode(note));
    for (const Row& row : list.rows) {
        const std::string text = std::string(text::fill(row.text, kRowColumns)) + row.phone;
        print.lines.emplace_back(text::trimRight(text::cut(text, kLineLength)));
        if (grade.boldCentreRows && row.text.rfind('-', 0) == 0)
            print.boldLines.push_back(static_cast<int>(print.lines.size()));
    }
    return print;
}

} // namespace fp_centres
