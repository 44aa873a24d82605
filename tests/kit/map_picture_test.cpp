/*
 * Checks the map picture and its caption. The first test sends a move, a left click and a right
 * click to a shown picture and reads the mouseMoved and clicked signals with QSignalSpy. The
 * second test checks that mapCaptionWidth keeps a given design width unless the text needs more
 * room inside the label's frame.
 */
#include "kit/map_picture.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

TEST(MapPicture, ReportsMovesAndLeftClicksInsideItInMapCoordinates)
{
    MapPicture map(nullptr);
    // The canvas is the same size as the widget, 100 by 80, so the coordinates the signals report
    // can be compared directly with the widget positions sent below.
    map.setCanvas(QImage(100, 80, QImage::Format_RGB32));
    map.resize(100, 80);
    map.show();
    QSignalSpy moved(&map, &MapPicture::mouseMoved);
    QSignalSpy clicked(&map, &MapPicture::clicked);

    // The move is sent as a raw event with no button held, so exactly one mouseMoved (30, 40) is
    // expected and no click.
    QMouseEvent move(QEvent::MouseMove, QPointF(30, 40), map.mapToGlobal(QPointF(30, 40)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&map, &move);
    QTest::mouseClick(&map, Qt::LeftButton, {}, QPoint(12, 7));
    // A right click at (20, 20) must emit nothing, so clicked should hold only the left click at
    // (12, 7).
    QTest::mouseClick(&map, Qt::RightButton, {}, QPoint(20, 20));

    ASSERT_EQ(moved.size(), 1);
    EXPECT_EQ(moved[0][0].toInt(), 30);
    EXPECT_EQ(moved[0][1].toInt(), 40);
    ASSERT_EQ(clicked.size(), 1) << "the right button does not click";
    EXPECT_EQ(clicked[0][0].toInt(), 12);
    EXPECT_EQ(clicked[0][1].toInt(), 7);
    // Setting the canvas keeps the image's own format rather than converting it.
    EXPECT_EQ(map.canvas().format(), QImage::Format_RGB32);
}

TEST(MapCaption, KeepsTheDesignWidthAndGrowsOnlyForALongerName)
{
    QLabel caption;
    caption.setFont(QFont(QStringLiteral("Liberation Sans"), 8, QFont::Bold));
    caption.setFrameShape(QFrame::Box);
    // A short name fits within 115 pixels, so the design width comes back unchanged.
    EXPECT_EQ(mapCaptionWidth(caption, QStringLiteral("Murcia"), 115), 115);
    const QString longName = QStringLiteral("Comunidade Valenciana de proba longa");
    const int width = mapCaptionWidth(caption, longName, 115);
    caption.setGeometry(0, 0, width, 18);
    // contentsRect leaves out the box frame, so this checks that the grown width fits the whole
    // text inside the frame, not just inside the outer geometry.
    EXPECT_GT(caption.contentsRect().width(), caption.fontMetrics().horizontalAdvance(longName));
}
