#include "statistics/fp_statistics.h"

#include "data/data_store.h"
#include "data/load_context.h"
#include "platform/cp1252.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace fp_statistics {

namespace {

constexpr int kTotalWorkersRow = 27;
constexpr int kCentresLeft = 450;
constexpr int kFamiliesLeft = 350;
constexpr int kComparisonLeft = 400;
constexpr int kWorkersBoxWidth = 70;
// The rows above the highlighted one when a view opens.
constexpr int kRowsAbove = 8;
constexpr int kComparisonRowsAbove = 5;

// The lines up to the first empty one, each trimmed at both ends.
std::vector<std::string> trimmedLines(const std::vector<std::string>& lines)
{
    std::vector<std::string> kept;
    for (const std::string& line : lines) {
        const std::string_view trimmed = text::trim(line);
        if (trimmed.empty())
            break;
        kept.emplace_back(trimmed);
    }
    return kept;
}

int rounded(double value)
{
    const double r = std::nearbyint(value); // halves to the even neighbour
    return static_cast<int>(std::clamp(r, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

// Digits grouped by thousands with dots, as every language of the program
// writes them and as the heading's total comes written: never the machine's
// locale.
QString groupedDigits(int value)
{
    QString digits = QString::number(std::abs(qint64(value)));
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char('.'));
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

std::string field(std::string_view line, int first, int length)
{
    return std::string(text::trim(text::columns(line, first, length)));
}

// A share in % as tenths; a field that is not a number is recorded as a
// problem and counts 0.
int tenths(const std::string& figure, const std::string& family, std::vector<std::string>& problems)
{
    double value = 0;
    if (!parseFigure(figure, value)) {
        problems.push_back(family + ": " + figure);
        return 0;
    }
    return rounded(value * 10);
}

QString oneDecimal(int tenthsValue)
{
    return QString::number(tenthsValue / 10.0, 'f', 1) + QLatin1Char('%');
}

// Family f's row: its name and its icon.
Row familyRow(const Data& data, int f)
{
    Row row;
    row.label = data.familyNames[static_cast<size_t>(f - 1)];
    row.family = f;
    return row;
}

void settleScroll(Chart& chart, int windowRows, int rowsAbove)
{
    chart.scrollMax = std::max(1, static_cast<int>(chart.rows.size()) - windowRows);
    chart.scrollPosition = clampedScroll(chart, chart.highlighted - rowsAbove);
}

} // namespace

std::string Catalogue::entry(int k) const
{
    return k >= 1 && k <= static_cast<int>(lines.size()) ? lines[static_cast<size_t>(k - 1)] : std::string();
}

Catalogue readCatalogue(const std::vector<std::string>& rawLines)
{
    Catalogue catalogue;
    int families = 0;
    int sportsLine = 0;
    for (std::string line : trimmedLines(rawLines)) {
        if (line.rfind("-!", 0) == 0 && sportsLine == 0)
            sportsLine = static_cast<int>(catalogue.lines.size()) + 1;
        if (line.rfind("-|", 0) == 0)
            line.erase(1, 1);
        if (line.rfind('-', 0) == 0)
            ++families;
        catalogue.lines.push_back(std::move(line));
        catalogue.family.push_back(families);
    }
    // The lines after the sports teachings are kept to name a title that is not listed.
    catalogue.count = sportsLine > 0 ? sportsLine - 1 : static_cast<int>(catalogue.lines.size());
    return catalogue;
}

bool parseFigure(const std::string& figure, double& value)
{
    const std::string_view trimmed = text::trim(figure);
    const bool digitsAndPoint = !trimmed.empty() && std::all_of(trimmed.begin(), trimmed.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '.';
    });
    if (!digitsAndPoint || std::count(trimmed.begin(), trimmed.end(), '.') > 1 || trimmed == ".")
        return false;
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    return error == std::errc() && end == trimmed.data() + trimmed.size();
}

Data readData(const std::vector<std::string>& catalogue, const std::vector<std::string>& familias,
              const std::vector<std::string>& statistics)
{
    Data data;
    data.catalogue = readCatalogue(catalogue);
    const std::vector<std::string> names = trimmedLines(familias);
    const std::vector<std::string> figures = trimmedLines(statistics);
    for (int f = 1; f <= kFamilies; ++f) {
        const size_t i = static_cast<size_t>(f - 1);
        if (i < names.size())
            data.familyNames[i] = std::string(text::cut(text::from(names[i], 2), 60));
        if (i < figures.size())
            data.figures[i] = {field(figures[i], 1, 4), field(figures[i], 6, 5), field(figures[i], 11, 7)};
    }
    if (figures.size() >= kTotalWorkersRow)
        data.totalWorkers = figures[kTotalWorkersRow - 1];
    return data;
}

Data load(const DataStore& store, const LoadContext& ctx)
{
    const auto read = [&ctx](const QString& path) {
        const auto lines = ctx.readLines(path);
        return lines ? lines->strings() : std::vector<std::string>();
    };
    return readData(read(store.languageFile("fp")), read(store.languageFile("familias")),
                    read(QStringLiteral("fami_estad.txt")));
}

Chart centresView(const DataStore& store, const Data& data, int title)
{
    Chart chart;
    chart.view = View::Centres;
    chart.left = kCentresLeft;
    const Catalogue& catalogue = data.catalogue;
    std::vector<int> centres(static_cast<size_t>(catalogue.count) + 1, 0);
    for (int block = 1; block <= CentreTitles::kBlocks; ++block) {
        const int lines = std::min(store.lu[static_cast<size_t>(block)].count, CentreTitles::kRowsPerBlock);
        for (int row = 1; row <= lines; ++row)
            for (int i = 1; i <= store.datluggs.titleCount(block, row); ++i) {
                const int t = store.datluggs.title(block, row, i);
                if (t >= 1 && t <= catalogue.count)
                    ++centres[static_cast<size_t>(t)];
            }
    }
    for (int k = 1; k <= catalogue.count; ++k) {
        Row row;
        row.label = catalogue.entry(k);
        row.value = centres[static_cast<size_t>(k)];
        row.heading = row.label.rfind('-', 0) == 0;
        row.family = row.heading ? catalogue.family[static_cast<size_t>(k - 1)] : 0;
        row.box = row.value > 0 ? QString::number(row.value) : QStringLiteral("----");
        chart.rows.push_back(std::move(row));
    }
    chart.highlighted = title >= 1 && title <= catalogue.count ? title : 0;
    settleScroll(chart, kWindowRows, kRowsAbove);
    return chart;
}

Chart familiesView(const Data& data, int family, bool workers)
{
    Chart chart;
    chart.view = workers ? View::Workers : View::Studies;
    chart.left = kFamiliesLeft;
    chart.boxWidth = workers ? kWorkersBoxWidth : chart.boxWidth;
    for (int f = 1; f <= kFamilies; ++f) {
        const FamilyFigures& figures = data.figures[static_cast<size_t>(f - 1)];
        Row row = familyRow(data, f);
        if (workers) {
            double value = 0;
            if (parseFigure(figures.workers, value))
                row.value = static_cast<int>(std::min(value, double(std::numeric_limits<int>::max())));
            else
                chart.problems.push_back(row.label + ": " + figures.workers);
            row.box = groupedDigits(row.value);
        } else {
            row.value = tenths(figures.studies, row.label, chart.problems);
            row.box = cp1252::decode(figures.studies) + QLatin1Char('%');
        }
        chart.rows.push_back(std::move(row));
    }
    if (workers)
        std::stable_sort(chart.rows.begin(), chart.rows.end(), [](const Row& a, const Row& b) { return a.value > b.value; });
    chart.highlighted = workers ? 1 : (family >= 1 && family <= kFamilies ? family : 0);
    settleScroll(chart, kWindowRows, kRowsAbove);
    return chart;
}

Chart comparisonView(const Data& data, int family)
{
    Chart chart;
    chart.view = View::Comparison;
    chart.left = kComparisonLeft;
    for (int f = 1; f <= kFamilies; ++f) {
        const FamilyFigures& figures = data.figures[static_cast<size_t>(f - 1)];
        Row row = familyRow(data, f);
        row.value = tenths(figures.studies, row.label, chart.problems);
        row.jobs = tenths(figures.jobs, row.label, chart.problems);
        row.box = cp1252::decode(figures.studies) + QLatin1Char('%');
        row.jobsBox = oneDecimal(row.jobs);
        chart.rows.push_back(std::move(row));
    }
    chart.highlighted = family >= 1 && family <= kFamilies ? family : 0;
    settleScroll(chart, kComparisonWindowRows, kComparisonRowsAbove);
    return chart;
}

int barEnd(const Chart& chart, const Row& row)
{
    switch (chart.view) {
    case View::Centres: return chart.left + rounded((row.value + 40) / 3.4);
    case View::Studies: return chart.left + row.value + 11;
    case View::Workers: return chart.left + row.value / 10000 + 11;
    case View::Comparison: break;
    }
    return jobsBarEnd(chart, row);
}

int studiesBarEnd(const Chart& chart, const Row& row)
{
    return chart.left + row.value + 11;
}

int jobsBarEnd(const Chart& chart, const Row& row)
{
    return chart.left + row.jobs + 11;
}

int clampedScroll(const Chart& chart, int position)
{
    return std::clamp(position, 1, chart.scrollMax);
}

int wheelScroll(const Chart& chart, int position, int delta)
{
    return clampedScroll(chart, position - delta / 120);
}

Growth grow(int start, int end, int offset, int overshoot)
{
    Growth growth;
    growth.offset = offset + std::max(end - start, 30) / 10;
    growth.end = start + growth.offset;
    if (growth.end > end + overshoot) {
        growth.done = true;
        growth.end = end;
    }
    return growth;
}

} // namespace fp_statistics
