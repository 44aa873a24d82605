/*
 * Turns the basic FP tables in the store into field lists, catalogue rows, detail sections and a
 * printable sheet. fields splits each field line into its code characters and name, and fieldRows
 * lists the catalogue lines whose first character matches one of those codes. The preview and
 * section functions take fixed ranges of a title's detail lines, framed by shared informa texts.
 * titlePrint chains the same sections under bold headings and ends with the centres where the
 * title is taught.
 */
#include "vocational/basic_fp.h"

#include "data/data_store.h"
#include "vocational/fp_catalogue.h"
#include "vocational/fp_grade.h"
#include "vocational/fp_titles.h"

namespace basic_fp {

namespace {

// UiText lines.
constexpr int kJobsHeadingLine = 271;
constexpr int kRequirementsLine = 29;
constexpr int kStudiesLine = 312;
constexpr int kAfterLine = 199;
constexpr int kTaughtInLine = 323;
constexpr int kBasicLine = 263;

constexpr int kCodeColumns = 3;
constexpr int kNameColumn = 5;
constexpr int kJobLines = 5;
constexpr int kFirstStudyLine = 6;
constexpr int kLastStudyLine = 25;

// Lines first..last of a title's detail text with trailing blanks trimmed; first above last gives
// none.
std::vector<std::string> detailLines(const DataStore& store, int title, int first, int last)
{
    std::vector<std::string> lines;
    for (int line = first; line <= last; ++line)
        lines.emplace_back(text::trimRight(store.asignaba.line(title, line)));
    return lines;
}

void append(std::vector<std::string>& to, const std::vector<std::string>& lines)
{
    to.insert(to.end(), lines.begin(), lines.end());
}

} // namespace

std::vector<Field> fields(const DataStore& store)
{
    std::vector<Field> list;
    for (int line = 1; line <= store.fpbaFields.count; ++line) {
        const std::string& text = store.fpbaFields[line];
        list.push_back({std::string(text::columns(text, 1, kCodeColumns)),
                        std::string(text::trim(text::from(text, kNameColumn)))});
    }
    return list;
}

bool nearHome(const Field& field)
{
    return !field.codes.empty() && field.codes.front() == '0';
}

std::vector<Row> fieldRows(const DataStore& store, const Field& field)
{
    std::vector<Row> rows;
    // Rows follow the order of the field's codes, then catalogue order; blank codes are skipped,
    // and a code given twice lists its lines twice.
    for (char code : field.codes) {
        if (code == ' ')
            continue;
        for (int line = 1; line <= store.fpba.count; ++line) {
            const std::string& text = store.fpba[line];
            if (text.empty() || text.front() != code)
                continue;
            // The shown text starts at column 2, past the code character; a family heading also
            // loses the first of these characters.
            std::string shown(text::trimRight(text::from(text, 2)));
            if (isFamilyHeading(store, line))
                shown.erase(0, 1);
            rows.push_back({line, std::move(shown)});
        }
    }
    return rows;
}

bool isFamilyHeading(const DataStore& store, int line)
{
    const std::string& text = store.fpba[line];
    return text.size() > 1 && text[1] == '-';
}

// The catalogue line number also serves as the title number for the detail lines. A heading, or a
// line outside 1..count, gives an empty preview, and isFamilyHeading is reached only after the
// range check.
std::vector<std::string> jobPreview(const DataStore& store, int line)
{
    if (line < 1 || line > store.fpba.count || isFamilyHeading(store, line))
        return {};
    std::vector<std::string> rows{"    " + std::string(store.uiText.bytes(kJobsHeadingLine))};
    append(rows, detailLines(store, line, 1, kJobLines));
    return rows;
}

std::vector<std::string> requirementRows(const DataStore& store)
{
    return fp_catalogue::informaTexts(store, " 8");
}

std::vector<std::string> studyRows(const DataStore& store, int title)
{
    std::vector<std::string> rows = fp_catalogue::informaTexts(store, " 9");
    rows.emplace_back();
    append(rows, detailLines(store, title, kFirstStudyLine, kLastStudyLine));
    return rows;
}

std::vector<std::string> afterRows(const DataStore& store, int title)
{
    std::vector<std::string> rows{{}, "  " + std::string(store.uiText.bytes(kAfterLine))};
    append(rows, detailLines(store, title, 1, kJobLines));
    rows.emplace_back();
    append(rows, fp_catalogue::informaTexts(store, "10"));
    return rows;
}

// A row is blue when it starts with a blank, isn't all blanks, and either opens a block (the first
// row or one after a blank row) or sits under a blue row. For "", "  A", "  B", "C", "  D", only "
// A" and "  B" are blue.
std::vector<bool> blueRows(const std::vector<std::string>& rows)
{
    std::vector<bool> blue(rows.size(), false);
    for (size_t row = 0; row < rows.size(); ++row) {
        const std::string& text = rows[row];
        if (text.empty() || text.front() != ' ' || text.find_first_not_of(' ') == std::string::npos)
            continue;
        const bool opens = row == 0 || text::trim(rows[row - 1]).empty();
        blue[row] = opens || blue[row - 1];
    }
    return blue;
}

TitlePrint titlePrint(const DataStore& store, const std::string& titleHeading, int title, int community,
                      const std::vector<fp_centres::Row>& gridRows)
{
    const UiText& t = store.uiText;
    TitlePrint print;
    print.heading = titleHeading + " (" + std::string(t.bytes(kBasicLine)) + ")";
    auto bold = [&print](std::string line) {
        print.lines.push_back(std::move(line));
        print.boldLines.push_back(static_cast<int>(print.lines.size()));
    };
    auto section = [&](int line) { bold("** " + std::string(t.bytes(line)) + " **"); };
    section(kRequirementsLine);
    append(print.lines, requirementRows(store));
    print.lines.emplace_back();
    section(kStudiesLine);
    append(print.lines, studyRows(store, title));
    print.lines.emplace_back();
    // Unlike afterRows, this section has no blank row or indented heading before its detail lines.
    section(kAfterLine);
    append(print.lines, detailLines(store, title, 1, kJobLines));
    print.lines.emplace_back();
    append(print.lines, fp_catalogue::informaTexts(store, "10"));
    print.lines.emplace_back();
    bold(std::string(t.bytes(kTaughtInLine)));
    bold(fp_titles::communityHeading(store, basicGrade(), community));
    // Each centre row is its text, two blanks and its phone.
    for (const fp_centres::Row& row : gridRows)
        print.lines.push_back(row.text + "  " + row.phone);
    return print;
}

} // namespace basic_fp
