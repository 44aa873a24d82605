#include "data/report_printers.h"

#include "platform/cp1252.h"
#include "platform/hard_copy.h"
#include "platform/print_service.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kPortraitGridColumns = 50;
constexpr int kLineColumn = 5;
constexpr int kFirstRow = 5;
constexpr int kColumnPointSize = 8;
constexpr int kPortraitFallbackSize = 10;
constexpr int kSinglePageLines = 150;
constexpr int kChunkLines = 50;

int roundedUpQuotient(int a, int b)
{
    // For positive a and b: 7 lines in 3 columns gives 3.
    return (a + b - 1) / b;
}

QFont reportFont(ReportFont font, int pointSize, bool bold)
{
    QFont shown(reportFontFamily(font));
    shown.setPointSize(pointSize);
    shown.setBold(bold);
    return shown;
}

void useFont(HardCopy& canvas, ReportFont font, int pointSize, bool bold)
{
    canvas.painter().setFont(reportFont(font, pointSize, bold));
}

void setFontSize(HardCopy& canvas, int pointSize)
{
    // Keeps the current family and weight and changes only the size.
    QFont font = canvas.painter().font();
    font.setPointSize(pointSize);
    canvas.painter().setFont(font);
}

// The frame, the logo and the course, right-aligned 0.05 inch inside the
// frame's right edge, in the report's font, bold. Leaves the font bold.
void drawFramedHeader(HardCopy& canvas, const ReportHeader& header, ReportFont font, double right)
{
    useFont(canvas, font, 10, true);
    canvas.painter().setBrush(Qt::white);
    // The white brush fills the frame, so it is drawn solid under the logo and the text.
    canvas.rectangle(0.5, 0.1, right, 0.8);
    canvas.stretchPicture(canvas.rectangleValue(0.6, 0.13, 0.95, 0.68), header.logo);
    setFontSize(canvas, 10);
    canvas.moveTo(right - 0.05, 0.2);
    canvas.textRightAligned(header.course);
    canvas.moveTo(right - 0.05, 0.5);
    canvas.textRightAligned(QStringLiteral("2016/17"));
}

void drawPortraitHeader(HardCopy& canvas, const ReportHeader& header, ReportFont font, const std::string& title)
{
    // The portrait frame's right edge is at 7.3, and the trimmed title is written at 12 points.
    drawFramedHeader(canvas, header, font, 7.3);
    setFontSize(canvas, 12);
    canvas.moveTo(1.0, 0.5);
    canvas.text(cp1252::decode(text::trim(title)));
}

void drawLandscapeHeader(HardCopy& canvas, const ReportHeader& header, ReportFont font, const std::string& title,
                         int pageNumber)
{
    drawFramedHeader(canvas, header, font, 10.2);
    canvas.ellipse(10.4, 0.1, 11.1, 0.8);
    // A page number of 0 leaves the ellipse empty.
    if (pageNumber != 0) {
        setFontSize(canvas, 16);
        canvas.moveTo(10.7, 0.3);
        canvas.text(QString::number(pageNumber));
    }
    setFontSize(canvas, 11);
    canvas.moveTo(1.0, 0.5);
    // Unlike the portrait header, this title is not trimmed.
    canvas.text(cp1252::decode(title));
}

void writeLine(HardCopy& canvas, std::string_view line)
{
    // An empty line draws nothing; the caller has already moved to its place.
    if (!line.empty())
        canvas.text(cp1252::decode(line));
}

void clearAfter(TextTable& buffer, int lineCount)
{
    // Blanks every line after the count, so that lines left from an earlier, longer report are not
    // printed.
    for (int line = lineCount + 1; line <= report::kLastLine; ++line)
        buffer.set(line, std::string_view());
}

bool printPortraitPages(PrintJob& job, const TextTable& buffer, int lineCount, ReportFont font, int pointSize,
                        const ReportBoldLines& boldLines, const ReportHeader& header)
{
    const int linesPerPage = portraitLinesPerPage(pointSize);
    HardCopy canvas(job.painter());
    // Rows run from kFirstRow + 1 to linesPerPage + kFirstRow + 1, which fits within linesPerPage
    // + 8.
    canvas.setup(kPortraitGridColumns, linesPerPage + 8, 1.0);
    // Only the first page gets the header; the loop never draws it again.
    drawPortraitHeader(canvas, header, font, buffer[0]);
    int page = 1;
    for (int line = 1; line <= lineCount; ++line) {
        const ReportPlace place = portraitPlace(line, linesPerPage);
        if (place.page != page) {
            // A failed new page stops the job and returns false.
            if (!job.newPage())
                return false;
            page = place.page;
        }
        useFont(canvas, font, pointSize, boldLines.contains(line));
        canvas.gridMove(place.column, place.row);
        writeLine(canvas, buffer[line]);
    }
    return true;
}

// The report's lines as rows of its columns, measured in the column font on
// the job's page: a column's text keeps one blank's width clear of the next.
std::vector<ColumnRow> measuredColumnRows(QPainter& painter, const TextTable& buffer, int lineCount, ReportFont font,
                                          const ReportBoldLines& boldLines)
{
    const ColumnLayout grid = threeColumnLayout(lineCount, font);
    // Regular and bold metrics in the column size, measured at the print device's resolution.
    std::array<QFontMetricsF, 2> metrics{QFontMetricsF(reportFont(font, kColumnPointSize, false), painter.device()),
                                         QFontMetricsF(reportFont(font, kColumnPointSize, true), painter.device())};
    // Converts the narrowest column from grid cells to device pixels. In the proportional layout,
    // columns 4, 44 and 86 on a 130-cell grid give widths 40, 42 and 44, so 40 cells are used.
    const double columnWidth = double(grid.narrowestColumn()) * painter.device()->width() / grid.gridColumns;
    const int width = static_cast<int>(columnWidth - metrics[0].horizontalAdvance(QLatin1Char(' ')));
    return columnRows(buffer, lineCount, boldLines, width, [&](std::string_view text, bool bold) {
        // Rounded up so that a text never measures narrower than it prints.
        return static_cast<int>(std::ceil(metrics[bold ? 1 : 0].horizontalAdvance(cp1252::decode(text))));
    });
}

bool printColumnPages(PrintJob& job, const TextTable& buffer, int lineCount, ReportFont font,
                      const ReportBoldLines& boldLines, const ReportHeader& header)
{
    const std::vector<ColumnRow> rows = measuredColumnRows(job.painter(), buffer, lineCount, font, boldLines);
    // Column widths depend only on the font, so this layout, built from the wrapped row count, has
    // the same columns that measuredColumnRows used.
    const ColumnLayout layout = threeColumnLayout(static_cast<int>(rows.size()), font);
    HardCopy canvas(job.painter());
    canvas.setup(layout.gridColumns, layout.gridRows(), 1.0);
    for (int page = 1; page <= layout.pages; ++page) {
        if (page > 1 && !job.newPage())
            return false;
        drawLandscapeHeader(canvas, header, layout.font, buffer[0], layout.pageNumber(page));
        for (int row = 1; row <= layout.rows; ++row) {
            for (int column = 0; column < 3; ++column) {
                const auto index = static_cast<size_t>(layout.line(page, column, row) - 1);
                // Places past the last row stay empty on the last page.
                if (index >= rows.size())
                    continue;
                useFont(canvas, font, kColumnPointSize, rows[index].bold);
                canvas.gridMove(layout.gridColumn(column), row + kFirstRow);
                writeLine(canvas, rows[index].text);
            }
        }
    }
    return true;
}

template <typename PrintPages>
bool printJob(QPageLayout::Orientation orientation, PrintPages printPages)
{
    std::unique_ptr<PrintJob> job = printService().startJob(report::kJobTitle, orientation);
    // Without a job nothing is printed and the result is false.
    return job && printPages(*job);
}

} // namespace

TextTable reportTable()
{
    return TextTable(report::kLineLength, report::kLastLine + 1);
}

void ReportBoldLines::add(int line)
{
    // Lines beyond kCapacity are dropped without notice.
    if (count_ < kCapacity)
        lines_[count_++] = line;
}

bool ReportBoldLines::contains(int line) const
{
    return std::find(lines_.begin(), lines_.begin() + count_, line) != lines_.begin() + count_;
}

QString reportFontFamily(ReportFont font)
{
    return font == ReportFont::Fixed ? QStringLiteral("Courier New") : QStringLiteral("Arial");
}

int portraitLinesPerPage(int pointSize)
{
    // 12 points gives 50 lines per page; any other size gives 70.
    return pointSize == 12 ? 50 : 70;
}

ReportPlace portraitPlace(int line, int linesPerPage)
{
    const int perPage = linesPerPage + 1;
    return {(line - 1) / perPage + 1, kLineColumn, (line - 1) % perPage + 1 + kFirstRow};
}

bool threeColumnPrintsPortrait(int lineCount)
{
    // Reports of up to 74 lines go to the portrait fallback.
    return lineCount <= 74;
}

int ColumnLayout::gridColumn(int column) const
{
    switch (column) {
    case 0: return columnGap + 2;
    case 1: return columnWidth + 2 * columnGap;
    default: return 2 * columnWidth + 3 * columnGap;
    }
}

int ColumnLayout::narrowestColumn() const
{
    // The third column is measured up to the grid's right edge.
    return std::min({gridColumn(1) - gridColumn(0), gridColumn(2) - gridColumn(1), gridColumns - gridColumn(2)});
}

ColumnLayout threeColumnLayout(int lineCount, ReportFont font)
{
    ColumnLayout layout;
    layout.font = font;
    // Proportional replaces the struct's defaults; Fixed keeps them.
    if (font == ReportFont::Proportional) {
        layout.gridColumns = 130;
        layout.columnWidth = 40;
        layout.columnGap = 2;
    }
    if (lineCount <= kSinglePageLines) {
        // Up to 150 lines fit on one page: 100 lines give 34 rows.
        layout.rows = roundedUpQuotient(lineCount, 3);
        return layout;
    }
    layout.numbered = true;
    if (font == ReportFont::Fixed) {
        layout.rows = kChunkLines;
        // Fixed always uses 50-line columns: 400 lines give 3 pages.
        layout.pages = roundedUpQuotient(lineCount, 3 * kChunkLines);
    } else {
        const int chunks = roundedUpQuotient(lineCount, kChunkLines);
        // Proportional spreads the lines evenly over the chunks: 160 lines give 4 chunks of 40
        // rows on 2 pages, instead of columns of 50, 50, 50 and 10.
        layout.rows = roundedUpQuotient(lineCount, chunks);
        layout.pages = roundedUpQuotient(chunks, 3);
    }
    return layout;
}

namespace {

size_t leadingBlanks(std::string_view text)
{
    const size_t first = text.find_first_not_of(' ');
    // A line of blanks only, or an empty one, counts entirely as leading blanks.
    return first == std::string_view::npos ? text.size() : first;
}

// Appends the rows of one line: as much as fits, broken at a blank where it
// can be, then the rest, two blanks further in than the line so that it does
// not read as a line of its own.
void appendRows(std::vector<ColumnRow>& rows, std::string_view line, bool bold, int width,
                const std::function<int(std::string_view, bool)>& widthOf)
{
    // The continuation indent is the line's own indent plus two blanks.
    std::string indent(leadingBlanks(line) + 2, ' ');
    // An indent that takes half the column leaves too little beside it.
    if (widthOf(indent, bold) * 2 > width)
        indent.clear();
    std::string rest(line);
    while (widthOf(rest, bold) > width) {
        const size_t text = leadingBlanks(rest);
        size_t fits = rest.size();
        // Drops characters from the end until the text fits, always keeping at least one character
        // after the leading blanks so that each pass makes progress.
        while (fits > text + 1 && widthOf(std::string_view(rest).substr(0, fits), bold) > width)
            --fits;
        // Between fields padded with blanks rather than inside the last one,
        // unless that leaves the row less than half full; else at a blank.
        size_t end = fits;
        const size_t gap = rest.rfind("  ", fits);
        const size_t blank = rest.rfind(' ', fits);
        // For example, with fits = 40, a double blank at 25 is used, while one at 15 falls through
        // to the last single blank.
        if (gap != std::string::npos && gap > text && gap >= fits / 2)
            end = gap;
        else if (blank != std::string::npos && blank > text)
            end = blank;
        rows.push_back({std::string(text::trimRight(std::string_view(rest).substr(0, end))), bold});
        const size_t next = rest.find_first_not_of(' ', end);
        // When only blanks remain after the break, no further row is added.
        if (next == std::string::npos)
            return;
        rest = indent + rest.substr(next);
    }
    rows.push_back({std::move(rest), bold});
}

} // namespace

std::vector<ColumnRow> columnRows(const TextTable& buffer, int lineCount, const ReportBoldLines& boldLines,
                                  int width, const std::function<int(std::string_view, bool)>& widthOf)
{
    std::vector<ColumnRow> rows;
    for (int line = 1; line <= lineCount; ++line)
        appendRows(rows, text::trimRight(buffer[line]), boldLines.contains(line), width, widthOf);
    return rows;
}

int fillReport(const Report& report, const std::string& heading, const std::vector<std::string>& lines,
               const std::vector<int>& boldLines)
{
    // The old bold lines are cleared before the new ones are added; their numbers refer to body
    // lines, starting at 1.
    report.boldLines.clear();
    report.buffer.set(0, heading);
    // Lines beyond kLastLine are dropped, and the returned count is the number of lines stored.
    const int count = std::min(static_cast<int>(lines.size()), report::kLastLine);
    for (int line = 1; line <= count; ++line)
        report.buffer.set(line, lines[static_cast<size_t>(line - 1)]);
    for (int line : boldLines)
        report.boldLines.add(line);
    return count;
}

QString reportTitle(const Report& report)
{
    return cp1252::decode(text::trim(report.buffer[0]));
}

bool printPortraitReport(const Report& report, int lineCount, ReportFont font, int pointSize)
{
    const int count = std::clamp(lineCount, 0, report::kLastLine);
    clearAfter(report.buffer, count);
    const bool printed = printJob(QPageLayout::Portrait, [&](PrintJob& job) {
        return printPortraitPages(job, report.buffer, count, font, pointSize, report.boldLines, report.header);
    });
    // Cleared whether or not the job printed.
    report.boldLines.clear();
    return printed;
}

bool printThreeColumnReport(const Report& report, int lineCount, ReportFont font)
{
    const int count = std::clamp(lineCount, 0, report::kLastLine);
    if (threeColumnPrintsPortrait(count))
        return printPortraitReport(report, count, ReportFont::Fixed, kPortraitFallbackSize);
    clearAfter(report.buffer, count);
    const bool printed = printJob(QPageLayout::Landscape, [&](PrintJob& job) {
        return printColumnPages(job, report.buffer, count, font, report.boldLines, report.header);
    });
    report.boldLines.clear();
    return printed;
}
