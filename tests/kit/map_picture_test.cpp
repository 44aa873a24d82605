#include "kit/map_picture.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

TEST(MapPicture, ReportsMovesAndLeftClicksInsideItInMapCoordinates)
{
    MapPicture map(nullptr);
    map.setCanvas(QImage(100, 80, QImage::Format_RGB32));
    map.resize(100, 80);
    map.show();
    QSignalSpy moved(&map, &MapPicture::mouseMoved);
    QSignalSpy clicked(&map, &MapPicture::clicked);

    QTest::mouseMove(&map, QPoint(30, 40));
    QTest::mouseClick(&map, Qt::LeftButton, {}, QPoint(12, 7));
    QTest::mouseClick(&map, Qt::RightButton, {}, QPoint(20, 20));

    ASSERT_FALSE(moved.isEmpty());
    ASSERT_EQ(clicked.size(), 1) << "the right button does not click";
    EXPECT_EQ(clicked[0][0].toInt(), 12);
    EXPECT_EQ(clicked[0][1].toInt(), 7);
    EXPECT_EQ(map.canvas().format(), QImage::Format_RGB32);
}
