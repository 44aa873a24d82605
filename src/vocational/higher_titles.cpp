#include "vocational/higher_titles.h"

#include "data/data_store.h"

namespace higher_titles {

namespace {

constexpr int kFirstRequirementField = 5;
constexpr int kLastRequirementField = 17;
constexpr int kFamilyField = 24;
constexpr int kNoFamily = 5;
constexpr int kLomceLine = 438;
constexpr int kModulesLine = 271;
constexpr int kDurationSlot = 6;
constexpr int kDetailLines = 25;
constexpr int kShortestModuleList = 14;
constexpr int kPrintGradeLine = 47;
constexpr int kRequirementsLine = 277;
constexpr int kModulesHeadingLine = 312;
constexpr int kUniversityHeadingLine = 717;

std::vector<std::string> rowsOf(const DataStore& store, std::initializer_list<int> lines)
{
    std::vector<std::string> rows;
    for (int line : lines)
        rows.push_back(uiLine(store, line));
    return rows;
}

} // namespace

std::vector<std::string> requirementRows(const DataStore& store, int title)
{
    std::vector<std::string> rows;
    for (int field = kFirstRequirementField; field <= kLastRequirementField; ++field)
        if (const int line = store.datfps.field(title, field); line > 0)
            rows.emplace_back(text::trimRight(store.reqfp[line]));
    if (fp_catalogue::titleKind(store, higherGrade(), title) != fp_catalogue::TitleKind::Ordinary)
        return rows;
    rows.emplace_back();
    rows.push_back("      **  " + uiLine(store, kLomceLine) + " LOMCE **");
    for (int n = 0; n < store.informa_l.count; ++n)
        if (text::columns(store.informa_l[n], 1, 2) == "18")
            rows.push_back(" " + std::string(text::trimRight(text::columns(store.informa_l[n], 3, 58))));
    return rows;
}

std::vector<std::string> moduleRows(const DataStore& store, int title)
{
    std::vector<std::string> rows{"     " + uiLine(store, kModulesLine)};
    for (int line = 1; line <= kDetailLines; ++line) {
        if (line == kDurationSlot && !text::isBlank(rows.back()))
            rows.emplace_back();
        rows.emplace_back(text::trimRight(store.asignafp.line(title, line)));
    }
    while (static_cast<int>(rows.size()) > kShortestModuleList && text::isBlank(rows.back()))
        rows.pop_back();
    return rows;
}

std::vector<std::string> universityRows(const DataStore& store)
{
    return rowsOf(store, {711, 712, 713, 714, 715});
}

int statisticsFamily(const DataStore& store, int title)
{
    const int family = store.datfps.field(title, kFamilyField);
    return family != 0 ? family : kNoFamily;
}

fp_catalogue::TitlePrint titlePrint(const DataStore& store, int title, const std::vector<int>& communities)
{
    fp_catalogue::TitlePrint print;
    print.heading = std::string(text::trimRight(store.fp[title])) + " (" + uiLine(store, kPrintGradeLine) + ")";
    auto section = [&](int headingLine, const std::vector<std::string>& rows) {
        print.lines.push_back("- " + uiLine(store, headingLine));
        print.boldLines.push_back(static_cast<int>(print.lines.size()));
        print.lines.insert(print.lines.end(), rows.begin(), rows.end());
        print.lines.emplace_back();
    };
    section(kRequirementsLine, requirementRows(store, title));
    section(kModulesHeadingLine, moduleRows(store, title));
    section(kUniversityHeadingLine, universityRows(store));
    fp_catalogue::appendWhereToStudy(print, store, higherGrade(), title, communities,
                                     std::string(6, ' ') + std::string(24, '_'), true);
    return print;
}

} // namespace higher_titles
