/*
 * Checks cut_off_marks against degrees built in the fixture's store, and the PDF listing of
 * information_pages. Marks are stored in tenths, and the value 10 counts as no mark, so a degree
 * whose places all hold 10 is never listed.
 */
#include "university/cut_off_marks.h"
#include "university/information_pages.h"

#include "degree_fixture.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

class CutOffMarks : public DegreeFixture {};

TEST_F(CutOffMarks, ThresholdsAreInclusiveAndPlacesWithoutMarkCountNowhere)
{
    const int a = addPlace(1, "Alfa");
    const int b = addPlace(2, "Beta");
    const int c = addPlace(3, "Gamma");
    addDegree("Sin notas", 1, {{a, 10}, {b, 10}}); // no place has a mark: listed at no threshold
    // Marks are tenths: 60 reads as 6,0 and 59 as 5,9.
    const int six = addDegree("Seis", 1, {{a, 60}, {b, 10}, {c, 59}});
    const int high = addDegree("Alta", 1, {{c, 100}, {a, 85}, {b, 125}});
    commit();
    struct Case {
        int threshold;
        std::vector<std::pair<int, QByteArray>> rows; // degree, count column
    };
    // The count column gives the places reaching the threshold, then in brackets the places with a
    // mark. At 60, Seis keeps only 60 of its marks 60 and 59, giving " 1  ( 2)". At 100, Alta
    // keeps 100 and 125, because the threshold is inclusive.
    const std::vector<Case> cases = {
        {10, {{six, " 2  ( 2)"}, {high, " 3  ( 3)"}}}, // 10 is no mark, not a mark of 1,0
        {60, {{six, " 1  ( 2)"}, {high, " 3  ( 3)"}}},
        {80, {{high, " 3  ( 3)"}}},
        {100, {{high, " 2  ( 3)"}}},
        {130, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<int, QByteArray>> rows;
        for (const cut_off_marks::Row& row : cut_off_marks::degreesReaching(store(), c.threshold))
            rows.emplace_back(row.degree, row.count);
        EXPECT_EQ(rows, c.rows) << c.threshold;
    }

    const auto rows = cut_off_marks::degreesReaching(store(), 80);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].name, padded("Alta", 50));
    QList<QByteArray> places;
    // Places come in the order the degree lists them, with names padded to 35 and marks shown with
    // a decimal comma.
    for (const auto& place : cut_off_marks::placesOf(store(), rows[0]))
        places.append(place.place + "|" + place.mark);
    EXPECT_EQ(places, (QList<QByteArray>{padded("Gamma", 35) + "|10,0", padded("Alfa", 35) + "| 8,5",
                                         padded("Beta", 35) + "|12,5"}));
}

TEST(WeightingDocuments, PdfFilesInAnyCaseSortedWithoutSubfolders)
{
    FixtureFolder folder;
    // Only names ending in .pdf, in any case, count. The list is sorted without regard to case and
    // skips a folder whose name ends in .pdf.
    for (const char* name : {"b.PDF", "Andalucia.pdf", "c.txt", "D.Pdf", "notes.pdf.txt"})
        folder.writeBytes(name, "x");
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("est.pdf")));
    EXPECT_EQ(information_pages::weightingDocuments(folder.path()),
              (QStringList{QStringLiteral("Andalucia.pdf"), QStringLiteral("b.PDF"), QStringLiteral("D.Pdf")}));

    FixtureFolder empty;
    EXPECT_TRUE(information_pages::weightingDocuments(empty.path()).isEmpty());
    // Both an empty folder and a path that does not exist give an empty list.
    EXPECT_TRUE(information_pages::weightingDocuments(empty.filePath(QStringLiteral("absent"))).isEmpty());
}

} // namespace
