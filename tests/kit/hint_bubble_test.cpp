#include "kit/hint_bubble.h"

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TMonHint* shownBubble()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* bubble = qobject_cast<TMonHint*>(window); bubble && bubble->isVisible())
            return bubble;
    return nullptr;
}

} // namespace

TEST(HintBubble, LongTextsWrapAtThreeHundredPixels)
{
    TMonHint bubble;
    const QString longText = QString("Pincha aquí para ver todos los grados de esta rama ").repeated(6);
    const QSize wide = bubble.sizeFor(longText);
    EXPECT_LE(wide.width(), TMonHint::kTextWidth + 10);
    EXPECT_GT(wide.height(), bubble.sizeFor("Ayuda").height());
    const QSize shortOne = bubble.sizeFor("Ayuda");
    EXPECT_LT(shortOne.width(), 100);
    EXPECT_EQ(shortOne.height(), bubble.fontMetrics().height() + 30);
}

TEST(HintBubble, ShapeIsAPointerOverARoundedBody)
{
    const QRegion shape = TMonHint::bubbleShape(QSize(120, 80));
    EXPECT_TRUE(shape.contains(QPoint(23, 1)));   // tip of the pointer
    EXPECT_FALSE(shape.contains(QPoint(5, 10)));  // beside the pointer
    EXPECT_FALSE(shape.contains(QPoint(0, 20)));  // rounded corner
    EXPECT_TRUE(shape.contains(QPoint(60, 50)));  // body
    EXPECT_FALSE(shape.contains(QPoint(119, 79)));
}

TEST(HintBubble, EachHintGetsItsOwnShape)
{
    TMonHint bubble;
    bubble.activate("Primera", QRect(QPoint(10, 10), bubble.sizeFor("Primera")));
    EXPECT_EQ(bubble.mask().boundingRect().bottomRight(), QPoint(bubble.width() - 1, bubble.height() - 1));

    const QString second = "Una segunda ayuda bastante más larga que la primera";
    bubble.activate(second, QRect(QPoint(10, 10), bubble.sizeFor(second)));
    QImage image(bubble.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    bubble.render(&image);
    EXPECT_EQ(bubble.mask().boundingRect().bottomRight() + QPoint(1, 1),
              QPoint(bubble.sizeFor(second).width(), bubble.sizeFor(second).height()));
    const QRgb edge = image.pixelColor(0, 20 + (bubble.height() - 20) / 2).rgb();
    EXPECT_TRUE(edge == QColor(160, 160, 160).rgb() || edge == QColor(96, 96, 96).rgb()) << std::hex << edge;
    EXPECT_EQ(image.pixelColor(3, 1).alpha(), 0); // outside the shape
}

TEST(HintBubble, TheTextAreaHoldsTheMeasuredTextInsideTheBody)
{
    TMonHint bubble;
    for (const QString& text : {QStringLiteral("Ayuda"), QStringLiteral("Pinchando aquí ves los grados. ").repeated(8)}) {
        const QSize size = bubble.sizeFor(text);
        const QRect area = TMonHint::textArea(size);
        const QRect needed = bubble.fontMetrics().boundingRect(QRect(0, 0, area.width(), 10000), Qt::TextWordWrap, text);
        EXPECT_GE(area.height(), needed.height()) << "descenders are not cut";
        EXPECT_EQ(area.top(), 25) << "5 pixels below the pointer";
        EXPECT_EQ(size.height() - area.bottom() - 1, 5);
    }
}

TEST(HintBubble, BubblesStayOnTheScreen)
{
    const QRect screen(0, 0, 1024, 768);
    struct Case {
        QRect bubble;
        QRect kept;
    };
    for (const Case& c : {Case{{900, 100, 200, 60}, {824, 100, 200, 60}}, Case{{-30, 740, 100, 60}, {0, 708, 100, 60}},
                          Case{{100, 100, 200, 60}, {100, 100, 200, 60}}})
        EXPECT_EQ(TMonHint::keptOnScreen(c.bubble, screen), c.kept);
}

TEST(HintBubble, AParentsHintShowsOverAChildWithoutOneAndGoesAfterItsPause)
{
    installHintBubbles();
    QWidget panel;
    panel.setToolTip(QStringLiteral("Clic~Clic"));
    panel.resize(200, 200);
    QWidget child(&panel);
    child.setGeometry(10, 10, 50, 50);
    panel.show();
    QHelpEvent hint(QEvent::ToolTip, QPoint(5, 5), child.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&child, &hint);
    TMonHint* bubble = shownBubble();
    ASSERT_NE(bubble, nullptr) << "the event travelled on to the panel";
    EXPECT_EQ(bubble->text(), "Clic~Clic");
    EXPECT_EQ(bubble->hidePause()->interval(), 30000);
    EXPECT_TRUE(bubble->hidePause()->isActive());
    bubble->hidePause()->start(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !bubble->isVisible(); }, 1000)) << "the pause over, the bubble goes";
}
