/*
 * Checks HardCopy against the recording print service. SetUp opens a portrait job and wraps its
 * painter, each test moves and draws in inches or grid cells, and printed() ends the job so the
 * recorded pages can be compared in device pixels. On this printer one inch is 600 pixels, so
 * (0.5, 0.1) inches is (300, 60). The last test drives the recorder through printService()
 * directly, checking the dialog answer and that a job is recorded only once it ends.
 */
#include "platform/hard_copy.h"

#include "platform/print_service.h"
#include "support/scripted_dialogs.h"

#include <QDialog>
#include <QImage>
#include <QPrintDialog>
#include <gtest/gtest.h>

namespace {

// A portrait job on the recording printer: 600 dpi, 4800 x 6600 pixels.
class HardCopyOnRecorder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The recorder answers printService() while it exists; with no job there is no painter, so
        // the assertion stops the test before the canvas is built.
        job = printer.startJob(QStringLiteral("job"), QPageLayout::Portrait);
        ASSERT_TRUE(job);
        canvas = std::make_unique<HardCopy>(job->painter());
    }

    // Ends the job and returns its first page.
    const PrintedPage& printed()
    {
        // The canvas draws with the job's painter, so it is destroyed first; resetting the job
        // then ends it, and only an ended job appears in printer.jobs.
        canvas.reset();
        job.reset();
        return printer.jobs.at(0).pages.at(0);
    }

    RecordingPrintService printer;
    std::unique_ptr<PrintJob> job;
    std::unique_ptr<HardCopy> canvas;
};

} // namespace

TEST_F(HardCopyOnRecorder, UnitsAndGridCellsBecomeDevicePixels)
{
    struct Case {
        double unitsPerInch;
        double x, y;
        QPoint device;
    };
    // A device coordinate is units divided by unitsPerInch times 600, rounded: with 2.54 units per
    // inch, x = 1.0 gives 1 / 2.54 * 600 = 236.2, so 236.
    for (const Case& c : {Case{1.0, 0.5, 0.1, {300, 60}}, Case{1.0, 7.25, 0.2, {4350, 120}},
                          Case{2.54, 1.0, 2.54, {236, 600}}, Case{1.0, 0.0, 0.0, {0, 0}}}) {
        canvas->setup(50, 58, c.unitsPerInch);
        EXPECT_EQ(canvas->toDevice(c.x, c.y), c.device) << c.unitsPerInch << " " << c.x << "," << c.y;
        // moveTo must land on the same point that toDevice reports.
        canvas->moveTo(c.x, c.y);
        EXPECT_EQ(canvas->position(), c.device);
    }

    struct GridCase {
        int columns, rows, column, row;
        QPoint device;
    };
    // Grid cells split the 4800 x 6600 page into equal parts whatever unitsPerInch is: 6600 / 58 *
    // 6 = 682.8 rounds to 683, and 4800 / 130 * 86 = 3175.4 rounds to 3175.
    for (const GridCase& c : {GridCase{50, 58, 5, 6, {480, 683}}, GridCase{150, 33, 100, 30, {3200, 6000}},
                              GridCase{130, 58, 86, 55, {3175, 6259}}}) {
        canvas->setup(c.columns, c.rows, 1.0);
        canvas->gridMove(c.column, c.row);
        EXPECT_EQ(canvas->position(), c.device) << c.columns << "x" << c.rows;
    }
}

TEST_F(HardCopyOnRecorder, SetupResetsThePosition)
{
    canvas->setup(50, 58, 1.0);
    canvas->moveTo(2.0, 3.0);
    // A second setup returns the position to the page's corner even after a move.
    canvas->setup(50, 58, 1.0);
    EXPECT_EQ(canvas->position(), QPoint(0, 0));
}

TEST_F(HardCopyOnRecorder, TextIsPlacedByItsCornerCentreOrEnd)
{
    canvas->setup(50, 58, 1.0);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(12);
    canvas->painter().setFont(font);
    // (2, 1) inches is (1200, 600): left text starts there, centred text has its middle there and
    // right-aligned text ends there, all with their tops at 600.
    canvas->moveTo(2.0, 1.0);
    canvas->text(QStringLiteral("Izquierda"));
    canvas->textCentred(QStringLiteral("Centro"));
    canvas->textRightAligned(QStringLiteral("Derecha"));

    const PrintedPage& page = printed();
    ASSERT_EQ(page.size(), 3u);
    for (const PrintedItem& item : page) {
        EXPECT_EQ(item.kind, PrintedItem::Kind::Text);
        EXPECT_NEAR(item.rect.top(), 600, 1) << item.text.toStdString();
        EXPECT_GT(item.rect.width(), 100);
    }
    EXPECT_EQ(page[0].text, "Izquierda");
    EXPECT_EQ(page[0].rect.left(), 1200);
    EXPECT_NEAR(page[1].rect.left() + page[1].rect.width() / 2, 1200, 1);
    EXPECT_NEAR(page[2].rect.left() + page[2].rect.width(), 1200, 1);
    EXPECT_EQ(page[0].font.family(), "Arial");
    EXPECT_EQ(page[0].font.pointSize(), 12);
}

TEST_F(HardCopyOnRecorder, ShapesAndPicturesCoverTheirDeviceRectangles)
{
    canvas->setup(50, 58, 1.0);
    // The arguments are two corners, so the width is 0.95 * 600 - 0.6 * 600 = 570 - 360 = 210 and
    // the height 408 - 78 = 330.
    EXPECT_EQ(canvas->rectangleValue(0.6, 0.13, 0.95, 0.68), QRect(360, 78, 210, 330));
    canvas->rectangle(0.5, 0.1, 7.3, 0.8);
    // Drawing a shape leaves the position at its first corner.
    EXPECT_EQ(canvas->position(), QPoint(300, 60));
    canvas->ellipse(1.0, 1.0, 2.0, 1.5);
    EXPECT_EQ(canvas->position(), QPoint(600, 600));
    canvas->stretchPicture(canvas->rectangleValue(0.6, 0.13, 0.95, 0.68), QImage(52, 120, QImage::Format_RGB32));

    const PrintedPage& page = printed();
    ASSERT_EQ(page.size(), 3u);
    EXPECT_EQ(page[0].kind, PrintedItem::Kind::Rectangle);
    EXPECT_EQ(page[0].rect, QRect(300, 60, 4080, 420));
    EXPECT_EQ(page[1].kind, PrintedItem::Kind::Ellipse);
    EXPECT_EQ(page[1].rect, QRect(600, 600, 600, 300));
    EXPECT_EQ(page[2].kind, PrintedItem::Kind::Picture);
    EXPECT_EQ(page[2].rect, QRect(360, 78, 210, 330));
    EXPECT_EQ(page[2].pictureSize, QSize(52, 120));
}

TEST(RecordingPrintService, RecordsJobsPagesAndTheDialogAnswer)
{
    RecordingPrintService printer;
    EXPECT_EQ(&printService(), &printer);
    printer.acceptDialog = false;
    // With the dialog refused, print returns false without running the callback, yet the dialog
    // still counts as shown and the proposed name is kept.
    EXPECT_FALSE(printService().print(QStringLiteral("Informe"), [] { FAIL() << "printed after a cancel"; }));
    EXPECT_EQ(printer.dialogsShown, 1);
    EXPECT_EQ(printer.proposedNames, QStringList{QStringLiteral("Informe")});

    {
        auto job = printService().startJob(QStringLiteral("el Trazela"), QPageLayout::Landscape);
        HardCopy canvas(job->painter());
        canvas.setup(10, 10, 1.0);
        canvas.text(QStringLiteral("uno"));
        // newPage starts a second page of the same job; the canvas keeps drawing through the same
        // painter.
        ASSERT_TRUE(job->newPage());
        canvas.text(QStringLiteral("dos"));
        EXPECT_TRUE(printer.jobs.empty()); // recorded when the job ends
    }
    ASSERT_EQ(printer.jobs.size(), 1u);
    const RecordedJob& job = printer.jobs[0];
    EXPECT_EQ(job.title, "el Trazela");
    EXPECT_EQ(job.orientation, QPageLayout::Landscape);
    // Landscape swaps the page, giving 6600 x 4800 pixels.
    EXPECT_EQ(job.area, QSize(6600, 4800));
    ASSERT_EQ(job.pages.size(), 2u);
    ASSERT_EQ(job.pages[1].size(), 1u);
    EXPECT_EQ(job.pages[1][0].text, "dos");
}
