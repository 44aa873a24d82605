#include "vocational/fp_title_pages.h"

#include "data/data_store.h"
#include "data/screen_files.h"
#include "platform/owner_drawn.h"
#include "platform/print_service.h"
#include "support/bundled_edition.h"
#include "support/recording_messages.h"
#include "vocational/centre_zones.h"
#include "vocational/fp_where_view.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

using fp_pages::Page;

// A row's look in short: "H" heading, "b" bullet, "d" the bullet in place of
// the first two characters; "." plain.
std::string look(const fp_pages::RowLook& row)
{
    const std::string shown = std::string(row.heading ? "H" : "") + (row.dashCut ? "d" : row.bullet ? "b" : "");
    return shown.empty() ? "." : shown;
}

const QStringList kPage = {
    QStringLiteral("     Modules"),       // 0
    QStringLiteral("-Early dash"),        // 1: a "-" row before the higher grade looks
    QStringLiteral("a-b second dash"),    // 2
    QString(),                            // 3
    QStringLiteral("  continues"),        // 4
    QStringLiteral("Duration"),           // 5
    QStringLiteral("x"),                  // 6
    QStringLiteral("-Modules:"),          // 7
    QStringLiteral("1. First"),           // 8
    QStringLiteral(" first, continued"),  // 9
    QStringLiteral("2. Second"),          // 10
};

} // namespace

// The grades differ only in data: where the module heading is looked for,
// whether the modules page opens with a heading row, and the dash bullets.
TEST(FpTitlePages, TheGradesShowTheSameRowsAsTheirDataSays)
{
    struct Case {
        const char* name;
        FpGrade grade;
        int moduleHeading;
        std::vector<std::string> modules;
        std::vector<std::string> plain;
    };
    const Case cases[] = {
        {"intermediate", intermediateGrade(), 1,
         {".", "H", "b", ".", ".", "b", "b", "b", "b", ".", "b"},
         {".", ".", ".", ".", ".", ".", ".", ".", ".", ".", "."}},
        {"higher", higherGrade(), 7,
         {"H", ".", "d", ".", ".", ".", ".", "H", "b", ".", "b"},
         {".", ".", "d", ".", ".", ".", ".", ".", ".", ".", "."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int heading = fp_pages::moduleHeadingRow(c.grade, kPage);
        EXPECT_EQ(heading, c.moduleHeading);
        std::vector<std::string> modules, plain;
        for (int row = 0; row < kPage.size(); ++row) {
            modules.push_back(look(fp_pages::rowLook(c.grade, Page::Modules, heading, row, kPage[row])));
            plain.push_back(look(fp_pages::rowLook(c.grade, Page::Plain, -1, row, kPage[row])));
        }
        EXPECT_EQ(modules, c.modules);
        EXPECT_EQ(plain, c.plain);
    }
    EXPECT_EQ(fp_pages::moduleHeadingRow(higherGrade(), kPage.mid(0, 7)), -1) << "no module heading";
    EXPECT_EQ(look(fp_pages::rowLook(higherGrade(), Page::Modules, -1, 8, kPage[8])), ".")
        << "without a module heading no row is a module";
}

// The piece over the bundled edition, with the tables the higher-grade
// screen loads first.
class FpTitlePagesOverEdition : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(store->run.startupAborted);
        screen_files::loadHigherFpTables(*store);
        prepareCentreZones(*store);
        screen.resize(1024, 768);
    }
    std::unique_ptr<FpWhereView> whereView(const FpGrade& grade)
    {
        return std::make_unique<FpWhereView>(*store, grade, &screen, QRect(24, 420, 281, 220),
                                             QRect(24, 120, 281, 250), &screen, QRect(330, 130, 660, 560));
    }
    int firstTitle(const FpGrade& grade) const
    {
        int title = 1;
        while (grade.catalogue(*store)[title].front() == '-')
            ++title;
        return title;
    }

    RecordingMessages messages;
    std::unique_ptr<DataStore> store = bundledEdition(QStringLiteral(TRAZELA_BUILD_FOLDER));
    QWidget screen;
};

// Each grade previews its own printout in its own size: the higher grade's
// grows with the run's font size step.
TEST_F(FpTitlePagesOverEdition, EachGradePreviewsItsOwnPrintoutInItsOwnSize)
{
    store->run.fontSizeDelta = 2;
    struct Case {
        const char* name;
        FpGrade grade;
        int points;
        QString firstRow;
    };
    const Case cases[] = {
        {"intermediate", intermediateGrade(), 9, QStringLiteral("** ") + store->uiText[29] + QStringLiteral(" **")},
        {"higher", higherGrade(), 12, QStringLiteral("- ") + store->uiText[277]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto where = whereView(c.grade);
        FpTitlePages pages(*store, c.grade, *where);
        RecordingPrintService printer;
        pages.printTitle(firstTitle(c.grade), {});
        ASSERT_EQ(printer.jobs.size(), 1u);
        ASSERT_GT(pages.contentList()->count(), 0);
        EXPECT_EQ(pages.contentList()->item(0)->text(), c.firstRow);
        EXPECT_EQ(pages.contentList()->font().pointSize(), c.points);
        EXPECT_FALSE(pages.contentList()->isHidden());
    }
}

// A title's open content list stays under the centres of a clicked community.
TEST_F(FpTitlePagesOverEdition, TheCentreGridShowsOverTheContentList)
{
    const FpGrade grade = intermediateGrade();
    const auto where = whereView(grade);
    FpTitlePages pages(*store, grade, *where);
    EXPECT_EQ(pages.contentList()->geometry(), where->grid()->geometry());
    screen.show();
    pages.open(firstTitle(grade));
    where->grid()->show();
    const QWidget* atCentre = screen.childAt(where->grid()->geometry().center());
    EXPECT_TRUE(atCentre == where->grid() || where->grid()->isAncestorOf(atCentre));
}
