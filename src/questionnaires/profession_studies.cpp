/*
 * Links each profession to degrees, higher and intermediate titles and other studies, and turns
 * those links into screen and print lines. buildStudyLinks scans the degree and title records,
 * where any positive field in a given range names a profession, and adds a fixed table of other
 * studies. The resulting StudyLinks is then passed to studyLines, which gives a heading and
 * entries per kind, and to resultsPrintout, which assembles the printed results around them.
 */
#include "questionnaires/profession_studies.h"

#include "data/data_store.h"
#include "questionnaires/profession_phrases.h"

namespace professions {

namespace {

// Other studies of the professions that lead to artistic, master's and
// doctoral studies.
struct OtherStudies {
    int profession;
    std::vector<int> studies;
};
// Each pair gives a profession and the other-studies entries added to it.
const OtherStudies kFixedOtherStudies[] = {{32, {7}}, {33, {6}}, {35, {5, 8}}, {36, {6, 9}}, {52, {49}}, {53, {50}}};

constexpr int kHeadingLines[kStudyKinds] = {627, 47, 113, 628};
constexpr int kMasterLine = 609;
constexpr int kDoctorateLine = 610;
constexpr int kAccordingLine = 124;
constexpr int kActivitiesLine = 642;
constexpr int kActivityProfessionsLine = 624;

const std::string kBullet = "\x95 ";

// Profession numbers outside 1 to rows.size() - 1 are dropped.
void link(std::vector<std::vector<int>>& rows, int profession, int line)
{
    if (profession >= 1 && profession < static_cast<int>(rows.size()))
        rows[static_cast<size_t>(profession)].push_back(line);
}

// Records 1..lines are read over fields first..last inclusive, so a field value of 12 in degree
// record 4 links degree 4 to profession 12. A record naming one profession in two fields links it
// twice.
void linkByFields(std::vector<std::vector<int>>& rows, const IntRecords& records, int lines, int first, int last)
{
    for (int line = 1; line <= lines; ++line)
        for (int f = first; f <= last; ++f)
            if (const int profession = records.field(line, f); profession > 0)
                link(rows, profession, line);
}

std::string trimRightSpaces(std::string_view text)
{
    return std::string(text::trimRight(text));
}

std::string entryName(const DataStore& store, StudyKind kind, int entry)
{
    switch (kind) {
    case kDegrees: return trimRightSpaces(store.carreran[entry]);
    case kHigherTitles: return trimRightSpaces(store.fp[entry]);
    case kIntermediateTitles: return trimRightSpaces(store.fp2[entry]);
    // For other studies, two entries take their names from UI lines and the rest from the otros
    // records.
    default:
        if (entry == kMasterStudies)
            return uiLine(store, kMasterLine);
        if (entry == kDoctorateStudies)
            return uiLine(store, kDoctorateLine);
        return trimRightSpaces(store.otros[entry]);
    }
}

} // namespace

const std::vector<int>& StudyLinks::of(StudyKind kind, int profession) const
{
    // Out-of-range professions get a static empty list, so the returned reference stays valid.
    static const std::vector<int> none;
    const auto& kindRows = rows[static_cast<size_t>(kind)];
    return profession >= 1 && profession < static_cast<int>(kindRows.size()) ? kindRows[static_cast<size_t>(profession)]
                                                                             : none;
}

StudyLinks buildStudyLinks(const DataStore& store)
{
    StudyLinks links;
    for (auto& kindRows : links.rows)
        kindRows.resize(static_cast<size_t>(store.profesio.count + 1));
    linkByFields(links.rows[kDegrees], store.datgrados, store.carreran.count, 5, 8);
    linkByFields(links.rows[kHigherTitles], store.datfps, store.fp.count, 18, 23);
    linkByFields(links.rows[kIntermediateTitles], store.datfpm, store.fp2.count, 1, 3);
    for (const OtherStudies& other : kFixedOtherStudies)
        for (int studies : other.studies)
            link(links.rows[kOtherStudies], other.profession, studies);
    return links;
}

std::vector<StudyLine> studyLines(const DataStore& store, const StudyLinks& links, int profession)
{
    std::vector<StudyLine> lines;
    for (int kind = 0; kind < kStudyKinds; ++kind) {
        const std::vector<int>& entries = links.of(static_cast<StudyKind>(kind), profession);
        // Kinds with no entries get no heading, so a profession without studies gives no lines.
        if (entries.empty())
            continue;
        lines.push_back({true, "      " + uiLine(store, kHeadingLines[kind]) + ":"});
        for (int entry : entries)
            lines.push_back({false, entryName(store, static_cast<StudyKind>(kind), entry)});
    }
    return lines;
}

Printout resultsPrintout(const DataStore& store, const StudyLinks& links, const ProfessionResults& results)
{
    Printout out;
    auto add = [&out](std::string line, bool bold = false) {
        out.lines.push_back(std::move(line));
        if (bold)
            out.boldLines.push_back(static_cast<int>(out.lines.size()));
    };
    add(results.title, true);
    add("");
    add(uiLine(store, kAccordingLine));
    add(results.phraseHeading1, true);
    add("      - " + results.phraseHeading2);
    for (int profession : results.phraseProfessions) {
        add(kBullet + professionName(store, profession), true);
        for (const StudyLine& line : studyLines(store, links, profession))
            add("    " + (line.heading ? line.text : "- " + line.text));
    }
    add("");
    add(uiLine(store, kActivitiesLine), true);
    for (const std::string& row : results.activityRows)
        add(row);
    add("");
    add("     " + uiLine(store, kActivityProfessionsLine) + " 1\xBA:");
    for (int profession : results.bestActivityProfessions)
        add("  " + kBullet + professionName(store, profession));
    return out;
}

} // namespace professions
