/*
 * Checks the drawing helpers in painting on small in-memory images by reading back single pixels:
 * the colour of each gradient line, the fill of a rectangle line by line, tiling from the top-left
 * corner, and turning a picture's background colour transparent.
 */
#include "platform/painting.h"

#include <QPainter>
#include <gtest/gtest.h>

TEST(Gradient, LinesStepFromStartTowardsEnd)
{
    struct Case {
        QColor start;
        QColor end;
        int height;
        int line;
        QColor expected;
    };
    for (const Case& c : {
             Case{Qt::white, QColor(0, 0, 128), 1, 0, Qt::white},
             Case{QColor(0, 0, 0), QColor(3, 1, 5), 2, 1, QColor(2, 0, 2)}, // 1.5 -> 2, 0.5 -> 0, 2.5 -> 2
             Case{QColor(255, 255, 255), QColor(0, 0, 128), 100, 50, QColor(128, 128, 192)},
             Case{QColor(10, 20, 30), QColor(10, 20, 30), 7, 6, QColor(10, 20, 30)},
         })
        EXPECT_EQ(painting::gradientLine(c.start, c.end, c.height, c.line), c.expected)
            << c.height << " " << c.line;
}

TEST(Gradient, FillsTheRectangleLineByLine)
{
    QImage canvas(6, 4, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    // The rectangle covers rows 1 and 2 from column 1 to column 4; the pixels outside it must stay
    // black.
    painting::verticalGradient(painter, QRect(1, 1, 4, 2), Qt::white, QColor(0, 0, 0));
    painter.end();
    EXPECT_EQ(canvas.pixelColor(1, 1), QColor(Qt::white));
    EXPECT_EQ(canvas.pixelColor(4, 2), QColor(128, 128, 128)); // 255 - 127.5 -> 128 (even)
    EXPECT_EQ(canvas.pixelColor(0, 1), QColor(Qt::black));
    EXPECT_EQ(canvas.pixelColor(1, 3), QColor(Qt::black));
}

TEST(Tile, CoversTheAreaFromTheCorner)
{
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.setPixelColor(0, 0, Qt::blue);
    QImage canvas(7, 5, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    // The 3 x 2 picture repeats every 3 pixels across and every 2 down, so its blue corner falls
    // at x 0, 3, 6 and y 0, 2, 4, including the clipped tile at (6, 4).
    painting::tile(painter, canvas.size(), picture);
    painter.end();
    for (const QPoint corner : {QPoint(0, 0), QPoint(3, 0), QPoint(6, 4), QPoint(0, 2)})
        EXPECT_EQ(canvas.pixelColor(corner), QColor(Qt::blue)) << corner.x() << "," << corner.y();
    EXPECT_EQ(canvas.pixelColor(5, 3), QColor(Qt::red));
}

TEST(WithoutBackground, TheBottomLeftColourTurnsTransparentEverywhereElseStays)
{
    QImage picture(4, 3, QImage::Format_RGB888);
    picture.fill(QColor(250, 250, 250));
    picture.setPixelColor(1, 1, Qt::red);
    picture.setPixelColor(2, 1, QColor(251, 250, 250));
    // The bottom-left pixel (0, 2) gives the background colour; an RGB888 input must come back
    // with an alpha channel for the transparency to exist.
    const QImage clear = painting::withoutBackground(picture);
    ASSERT_EQ(clear.size(), picture.size());
    EXPECT_TRUE(clear.hasAlphaChannel());
    for (const QPoint background : {QPoint(0, 0), QPoint(3, 2), QPoint(0, 2)})
        EXPECT_EQ(clear.pixelColor(background).alpha(), 0) << background.x() << "," << background.y();
    EXPECT_EQ(clear.pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(clear.pixelColor(2, 1), QColor(251, 250, 250)) << "only the exact colour";
}
