#include "statistics/chart_layout.h"
#include "statistics/fp_statistics.h"

#include "data/data_store.h"
#include "platform/cp1252.h"
#include "support/fixture_folder.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <map>

namespace {

using fp_statistics::Chart;
using fp_statistics::Data;
using fp_statistics::View;

// Families 1..26 with their statistics lines; `figures` replaces some lines.
Data familyData(const std::map<int, std::string>& figures = {})
{
    std::vector<std::string> familias, statistics;
    for (int f = 1; f <= 26; ++f) {
        familias.push_back(std::string(1, char('A' + f - 1)) + "Familia " + std::to_string(f));
        const auto given = figures.find(f);
        statistics.push_back(given != figures.end() ? given->second : "1.0  2.00  100000");
    }
    familias.emplace_back();
    statistics.push_back("16.555.788");
    statistics.push_back("Cifras ilustrativas");
    return fp_statistics::readData({}, familias, statistics);
}

std::vector<std::string> labels(const Chart& chart)
{
    std::vector<std::string> result;
    for (const auto& row : chart.rows)
        result.push_back(row.label);
    return result;
}

} // namespace

TEST(FpStatisticsCatalogue, ListsTheLinesBeforeTheSportsTeachingsWithTheirFamilies)
{
    struct Case {
        const char* says;
        std::vector<std::string> lines;
        std::vector<std::string> listed;
        std::vector<int> families;
    };
    const Case cases[] = {
        {"the sports teachings end the list; arts headings lose their bar",
         {"-Agraria", "  Paisajismo  ", "-|Diseño", "Joyería", "-!Enseñanzas Deportivas", "Fútbol"},
         {"-Agraria", "Paisajismo", "-Diseño", "Joyería"},
         {1, 1, 2, 2}},
        {"an empty line ends the reading",
         {"-Agraria", "Paisajismo", "   ", "-!Enseñanzas Deportivas"},
         {"-Agraria", "Paisajismo"},
         {1, 1}},
        {"without the sports teachings every line read is listed",
         {"-Agraria", "Paisajismo", "-Sanidad", "Dietética"},
         {"-Agraria", "Paisajismo", "-Sanidad", "Dietética"},
         {1, 1, 2, 2}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines;
        for (const std::string& line : c.lines)
            lines.push_back(cp1252::encode(QString::fromStdString(line)));
        const auto catalogue = fp_statistics::readCatalogue(lines);
        ASSERT_EQ(catalogue.count, static_cast<int>(c.listed.size())) << c.says;
        for (int k = 1; k <= catalogue.count; ++k) {
            EXPECT_EQ(cp1252::decode(catalogue.entry(k)).toStdString(), c.listed[size_t(k - 1)]) << c.says;
            EXPECT_EQ(catalogue.family[size_t(k - 1)], c.families[size_t(k - 1)]) << c.says;
        }
    }
}

TEST(FpStatisticsViews, TheStudiesViewShowsTenthsOfAPercentAsBars)
{
    const Data data = familyData({{3, "14.4 17.682900000"}, {5, "0.25 0.24   40000"}, {6, "0.75 0.24   40000"}});
    const Chart chart = fp_statistics::familiesView(data, 3, false);
    ASSERT_EQ(chart.rows.size(), 26u);
    const auto& row = chart.rows[2];
    EXPECT_EQ(row.value, 144);
    EXPECT_EQ(row.box, QStringLiteral("14.4%"));
    const auto drawn = chart_layout::drawnRows(chart, 1);
    EXPECT_EQ(drawn[2].bars[0].rect.left(), 350 + 10);
    EXPECT_EQ(drawn[2].bars[0].rect.right(), 350 + 155);
    EXPECT_EQ(drawn[2].bars[0].box.left(), 350 + 155 + 15);
    EXPECT_EQ(chart.rows[4].value, 2) << "halves go to the even neighbour";
    EXPECT_EQ(chart.rows[5].value, 8);
    EXPECT_EQ(chart.highlighted, 3);
    EXPECT_EQ(chart.scrollMax, 12);
    EXPECT_EQ(chart.scrollPosition, 1) << "a family of 8 or less shows the list from the top";
    EXPECT_EQ(fp_statistics::familiesView(data, 20, false).scrollPosition, 12);
    EXPECT_TRUE(chart.problems.empty());
}

TEST(FpStatisticsViews, AFigureThatIsNoNumberIsReportedAndCountsNothing)
{
    const Data data = familyData({{2, "4,1  0.91  150000"}, {7, "4.1  0,91  15O000"}});
    const Chart studies = fp_statistics::familiesView(data, 1, false);
    EXPECT_EQ(studies.problems.size(), 1u);
    EXPECT_EQ(studies.rows[1].value, 0) << "never a figure left over from another view";
    EXPECT_EQ(fp_statistics::comparisonView(data, 1).problems.size(), 2u) << "the studies of 2 and the jobs of 7";
    const Chart workers = fp_statistics::familiesView(data, 1, true);
    ASSERT_EQ(workers.problems.size(), 1u);
    EXPECT_EQ(workers.rows.back().value, 0) << "the family without a number of workers ends the list";
}

TEST(FpStatisticsViews, WorkersAreSortedMostFirstAndTiesKeepTheirFamilyOrder)
{
    const QLocale machine;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const Data data = familyData({{4, "1.0  2.00  900000"}, {9, "1.0  2.00  900000"}, {2, "1.0  2.00 1250000"}});
    const Chart chart = fp_statistics::familiesView(data, 9, true);
    const auto names = labels(chart);
    EXPECT_EQ(names[0], "Familia 2");
    EXPECT_EQ(names[1], "Familia 4");
    EXPECT_EQ(names[2], "Familia 9");
    EXPECT_EQ(names[3], "Familia 1") << "the equal rest in family order";
    EXPECT_EQ(chart.rows[2].family, 9) << "icons move with their rows";
    EXPECT_EQ(chart.highlighted, 1);
    EXPECT_EQ(chart.boxWidth, 70);
    QLocale::setDefault(machine);
    EXPECT_EQ(chart.rows[0].box, "1.250.000") << "dots as the pupil writes them, not the machine's commas";
    EXPECT_EQ(chart.rows[1].box, "900.000");
    EXPECT_EQ(fp_statistics::barEnd(chart, chart.rows[0]), 350 + 125 + 11);
    EXPECT_EQ(data.totalWorkers, "16.555.788");
}

TEST(FpStatisticsViews, TheComparisonShowsBothSharesTenFamiliesAtATime)
{
    const Data data = familyData({{17, "2.1  0.12  780000"}});
    const Chart chart = fp_statistics::comparisonView(data, 17);
    EXPECT_EQ(chart.scrollMax, 17);
    EXPECT_EQ(chart.scrollPosition, 12);
    const auto drawn = chart_layout::drawnRows(chart, 17);
    ASSERT_EQ(drawn.size(), 10u) << "families 17 to 26";
    EXPECT_EQ(drawn.front().item, 17);
    EXPECT_EQ(drawn.back().item, 26);
    const auto& bars = drawn.front().bars;
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0].rect, QRect(QPoint(410, 20), QPoint(400 + 21 + 11, 40)));
    EXPECT_EQ(bars[1].rect, QRect(QPoint(410, 40), QPoint(400 + 1 + 11, 60)));
    EXPECT_EQ(bars[0].text, QStringLiteral("2.1%"));
    EXPECT_EQ(bars[1].text, QStringLiteral("0.1%")) << "the jobs share to one decimal";
    const auto highlight = chart_layout::highlight(chart, 17);
    EXPECT_TRUE(highlight.drawn);
    EXPECT_EQ(highlight.top, 40) << "the jobs bar grows";
}

TEST(FpStatisticsViews, TheWheelScrollsWholeNotchesOnly)
{
    const Chart chart = fp_statistics::familiesView(familyData(), 10, false);
    struct Case {
        int delta;
        int position;
    };
    for (const Case c : {Case{119, 5}, Case{-119, 5}, Case{120, 4}, Case{-240, 7}, Case{-2400, 12}, Case{600, 1}})
        EXPECT_EQ(fp_statistics::wheelScroll(chart, 5, c.delta), c.position) << c.delta;
}

TEST(FpStatisticsViews, TheHighlightedBarOvershootsThenSettlesAtItsEnd)
{
    for (const int overshoot : {20, 10}) {
        const int start = 360, end = 505;
        int offset = 0;
        int widest = 0;
        fp_statistics::Growth growth;
        for (int tick = 0; tick < 100 && !growth.done; ++tick) {
            growth = fp_statistics::grow(start, end, offset, overshoot);
            offset = growth.offset;
            widest = std::max(widest, growth.end);
        }
        ASSERT_TRUE(growth.done);
        EXPECT_EQ(growth.end, end);
        EXPECT_GT(widest, end) << "it grows past its end";
        EXPECT_LE(widest, end + overshoot);
    }
    EXPECT_EQ(fp_statistics::grow(360, 365, 0, 20).offset, 3) << "a short bar still grows three pixels a tick";
}

TEST(FpStatisticsViews, TheCentresViewCountsEveryCentreListingOfATitle)
{
    FixtureFolder folder;
    DataStore store;
    const std::vector<std::string> catalogue = {"-Agraria", "Paisajismo", "Ganadería", "-|Diseño", "Joyería",
                                                "-!Deportes", "Fútbol"};
    std::vector<std::string> encoded;
    for (const auto& line : catalogue)
        encoded.push_back(cp1252::encode(QString::fromStdString(line)));
    const Data data = fp_statistics::readData(encoded, {}, {});
    // Table 1: centre 1 teaches 2 and lists 3 twice, centre 2 teaches 2; the
    // records of table 2 lie past its lines and do not count.
    std::vector<int32_t> records(size_t(4 * 1100 * 26), 0);
    auto set = [&](int block, int line, std::vector<int32_t> titles) {
        const size_t at = size_t(((block - 1) * 1100 + line - 1) * 26);
        records[at] = static_cast<int32_t>(titles.size());
        std::copy(titles.begin(), titles.end(), records.begin() + long(at) + 1);
    };
    set(1, 1, {2, 3, 3});
    set(1, 2, {2, 7});
    set(2, 1, {5});
    const QByteArray bytes = integerBytes(records);
    store.datluggs.assign(bytes.constData());
    store.lu[1].count = 2;
    store.lu[2].count = 0;

    const Chart chart = fp_statistics::centresView(store, data, 3);
    ASSERT_EQ(chart.rows.size(), 5u);
    std::vector<int> values;
    for (const auto& row : chart.rows)
        values.push_back(row.value);
    EXPECT_EQ(values, (std::vector<int>{0, 2, 2, 0, 0}));
    EXPECT_EQ(chart.rows[0].box, QStringLiteral("----")) << "a heading no centre lists";
    EXPECT_TRUE(chart.rows[3].heading);
    EXPECT_EQ(chart.rows[3].label, "-Dise\xF1o");
    EXPECT_EQ(chart.rows[3].family, 2);
    EXPECT_EQ(chart.highlighted, 3);
    EXPECT_EQ(chart_layout::highlight(chart, chart.scrollPosition).top, 90) << "the title's own line";
    EXPECT_EQ(fp_statistics::barEnd(chart, chart.rows[1]), 450 + 12) << "(2 + 40) / 3.4";
    EXPECT_EQ(chart_layout::highlight(chart, 1).text, QStringLiteral("2"));

    const Chart sports = fp_statistics::centresView(store, data, 7);
    EXPECT_EQ(sports.highlighted, 0) << "a title not listed is highlighted nowhere";
    EXPECT_FALSE(chart_layout::highlight(sports, 1).drawn);
    EXPECT_EQ(data.catalogue.entry(7), "F\xFAtbol") << "but it can still be named";
}
