#include "questionnaires/advice_report.h"

#include "data/data_store.h"
#include "questionnaires/career_studies.h"

namespace advice {

namespace {

constexpr int kPanelWidth = 60;
constexpr int kRuleLength = 29;
constexpr int kLeadingGroups = 3;

// UiText lines.
constexpr int kNameLine = 284;
constexpr int kQualitiesLine = 279;
constexpr int kInterestsLine = 280;
constexpr int kAverageHeadingLine = 285;
constexpr int kResultsLine1 = 596;
constexpr int kResultsLine2 = 597;
constexpr int kFollowsLine = 598;
constexpr int kCareersHeadingLine = 340;
constexpr int kWithExamLine = 327;
constexpr int kWithoutExamLine = 326;

std::string spaces(int n)
{
    return std::string(static_cast<size_t>(n), ' ');
}

std::string panelHeading(const DataStore& store, int line)
{
    return std::string(text::cut(uiLine(store, line) + spaces(12), kPanelWidth));
}

void append(std::vector<std::string>& lines, const std::vector<std::string>& more, const std::string& prefix = {})
{
    for (const std::string& line : more)
        lines.push_back(prefix + line);
}

} // namespace

std::vector<std::string> careersPanel(const DataStore& store, int group)
{
    std::vector<std::string> lines{store.itinerar[group], spaces(kPanelWidth), panelHeading(store, kWithExamLine)};
    const career_studies::GroupStudies studies = career_studies::studiesOf(store, group);
    append(lines, studies.degrees);
    if (studies.engineeringNotes.empty()) {
        lines.push_back(spaces(kPanelWidth));
        lines.push_back(panelHeading(store, kWithoutExamLine));
    }
    append(lines, studies.engineeringNotes);
    append(lines, studies.higherTitles);
    return lines;
}

std::vector<std::string> resultsDocument(const DataStore& store, const ResultTables& tables)
{
    std::vector<std::string> lines{uiLine(store, kResultsLine1) + " " + uiLine(store, kResultsLine2), ""};
    auto section = [&](int indent, int heading, const std::vector<std::string>& table) {
        lines.push_back(spaces(indent) + uiLine(store, heading));
        lines.emplace_back();
        for (size_t row = 0; row < static_cast<size_t>(kGroups); ++row)
            lines.push_back(spaces(5) + (row < table.size() ? table[row] : std::string()));
    };
    section(26, kQualitiesLine, tables.qualities);
    lines.insert(lines.end(), 2, std::string());
    section(26, kInterestsLine, tables.interests);
    lines.insert(lines.end(), 2, std::string());
    section(11, kAverageHeadingLine, tables.average);
    lines.emplace_back();
    lines.push_back(spaces(44) + uiLine(store, kFollowsLine));
    return lines;
}

CareersDocument careersDocument(const DataStore& store, const std::vector<int>& groups)
{
    CareersDocument document;
    std::vector<std::string>& l = document.lines;
    for (int group : groups) {
        l.push_back(store.itinerar[group]);
        document.groupLines.push_back(static_cast<int>(l.size()));
        l.emplace_back();
        l.push_back(uiLine(store, kWithExamLine));
        const career_studies::GroupStudies studies = career_studies::studiesOf(store, group);
        append(l, studies.degrees, " ");
        if (studies.engineeringNotes.empty()) {
            l.emplace_back();
            l.push_back(uiLine(store, kWithoutExamLine));
        }
        append(l, studies.engineeringNotes);
        append(l, studies.higherTitles, " ");
        l.emplace_back();
        l.push_back(std::string(kRuleLength, '_'));
        l.emplace_back();
    }
    return document;
}

std::vector<int> leadingGroups(const std::vector<ResultRow>& ranking)
{
    std::vector<int> groups;
    for (size_t i = 0; i < ranking.size() && i < static_cast<size_t>(kLeadingGroups); ++i)
        groups.push_back(ranking[i].group);
    return groups;
}

std::string nameHeader(const DataStore& store, const std::string& name)
{
    return uiLine(store, kNameLine) + " " + name;
}

int fillResultsPrintout(DataStore& store, const std::string& name, const std::vector<std::string>& results)
{
    return fillReport(store.report(store.reportBuffer), nameHeader(store, name), results, kResultsBoldLines);
}

int fillCareersPrintout(DataStore& store, const CareersDocument& careers)
{
    std::vector<std::string> lines{""};
    lines.insert(lines.end(), careers.lines.begin(), careers.lines.end());
    std::vector<int> bold;
    for (int line : careers.groupLines)
        bold.push_back(line + 1);
    return fillReport(store.report(store.reportBuffer), uiLine(store, kCareersHeadingLine), lines, bold);
}

std::string savedAdvice(const DataStore& store, const std::vector<std::string>& results,
                        const CareersDocument& careers)
{
    std::string bytes;
    auto add = [&bytes](const std::string& line) { bytes += line + "\r\n"; };
    for (const std::string& line : results)
        add(line);
    add(uiLine(store, kCareersHeadingLine));
    add("");
    for (const std::string& line : careers.lines)
        add(line);
    return bytes;
}

} // namespace advice
